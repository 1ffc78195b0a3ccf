# SPDX-License-Identifier: GPL-3.0-or-later
# expect_failure(WHY ARGS args... [ENV settings...] [STDERR_HAS text | STDERR_IS text]
#                [NO_FILES files...]):
# runs the real veldrin-cli (CLI) with "--separator ," and ARGS, in the environment changed
# by ENV (as `cmake -E env` takes them), and fails the test named
# by WHY unless the tool exits with status 1, its stderr holds STDERR_HAS or is exactly
# STDERR_IS, and none of NO_FILES is left behind.
function(expect_failure why)
  cmake_parse_arguments(PARSE_ARGV 1 expected "" "STDERR_HAS;STDERR_IS" "ARGS;ENV;NO_FILES")
  if(expected_NO_FILES)
    file(REMOVE ${expected_NO_FILES})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${expected_ENV} ${CLI} --separator , ${expected_ARGS} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${why}: exit status ${rc}, expected 1")
  endif()
  if(DEFINED expected_STDERR_IS AND NOT err STREQUAL expected_STDERR_IS)
    message(FATAL_ERROR "${why}: unexpected stderr: '${err}'")
  endif()
  if(DEFINED expected_STDERR_HAS)
    string(FIND "${err}" "${expected_STDERR_HAS}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${why}: no '${expected_STDERR_HAS}' on stderr: '${err}'")
    endif()
  endif()
  foreach(file ${expected_NO_FILES})
    if(EXISTS ${file})
      message(FATAL_ERROR "${why}: ${file} was written")
    endif()
  endforeach()
endfunction()
