# SPDX-License-Identifier: GPL-3.0-or-later
# The real veldrin-cli writing PDF files, with no runtime folder in its environment (which
# Qt would complain of): stderr stays empty when every file is written, and a file that
# cannot be written gives the tool's one line with the system's reason, nothing of Qt's.
set(first ${WORK_DIR}/stderr-first.pdf)
set(second ${WORK_DIR}/stderr-second.pdf)
file(REMOVE ${first} ${second})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR
                        ${CLI} --separator , Button1Click report-pdf ${first} report-pdf ${second}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "exit status ${rc}, stderr:\n${err}")
endif()
if(NOT EXISTS ${first} OR NOT EXISTS ${second})
  message(FATAL_ERROR "a PDF file is missing")
endif()

set(missing ${WORK_DIR}/no-such-folder/report.pdf)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR ${CLI} report-pdf ${missing}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^veldrin-cli: ${missing}: не удалось сохранить: [^\n]+\n$")
  message(FATAL_ERROR "exit status ${rc}, stderr:\n${err}")
endif()
