# SPDX-License-Identifier: GPL-3.0-or-later
# Which programs need OpenCASCADE's libraries (libTK*) to start, by their dynamic section:
# none of OCCT_FREE, and OCCT_USER does (so the check sees them where they are).
# Usage: cmake -DOCCT_FREE="a;b" -DOCCT_USER=c -P linked_libraries.cmake
function(needed_opencascade program out)
  execute_process(COMMAND readelf --dynamic ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE dynamic)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf ${program}: exit status ${rc}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[libTK[^]]*\\]" needed "${dynamic}")
  set(${out} "${needed}" PARENT_SCOPE)
endfunction()

foreach(program ${OCCT_FREE})
  needed_opencascade(${program} needed)
  if(needed)
    message(FATAL_ERROR "${program} needs OpenCASCADE: ${needed}")
  endif()
endforeach()
needed_opencascade(${OCCT_USER} needed)
if(NOT needed MATCHES "libTKernel")
  message(FATAL_ERROR "${OCCT_USER} does not need libTKernel: '${needed}'")
endif()
