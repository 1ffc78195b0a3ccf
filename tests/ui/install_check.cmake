# cmake --install puts the program, its desktop entry and its icon where a desktop finds
# them, and the desktop entry is valid.
# Usage: cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P install_check.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/veldrin share/applications/veldrin.desktop share/icons/hicolor/scalable/apps/veldrin.svg)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/veldrin.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "veldrin.desktop: ${out}")
endif()
file(STRINGS ${PREFIX}/share/applications/veldrin.desktop entry)
if(NOT "Exec=veldrin" IN_LIST entry OR NOT "Icon=veldrin" IN_LIST entry)
  message(FATAL_ERROR "veldrin.desktop does not start veldrin with its icon")
endif()
file(REMOVE_RECURSE ${PREFIX})
