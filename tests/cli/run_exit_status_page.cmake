# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages' EXIT STATUS names every file argument of the real veldrin-cli under
# the status it gives: 2 without its file name, 1 when its file cannot be made or read.
# The English and the Russian page under MAN_DIR alike, so an argument added to the tool
# without its place in that section fails here.
foreach(language en ru)
  file(READ ${MAN_DIR}/${language}/veldrin-cli/50-exit-status.md text)
  string(FIND "${text}" "**1**" one)
  string(FIND "${text}" "**2**" two)
  math(EXPR length "${two} - ${one}")
  # Kept one variable a page, as the texts hold semicolons that a list would split at.
  string(SUBSTRING "${text}" ${one} ${length} status1.${language})
  string(SUBSTRING "${text}" ${two} -1 status2.${language})
endforeach()

foreach(argument report-pdf drawing-svg drawing-dxf drawing-pdf model-step model-stl load save)
  foreach(status 1 2)
    set(args ${argument})
    if(status EQUAL 1)
      list(APPEND args ${WORK_DIR}/no-such-folder/file)
    endif()
    execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT rc EQUAL status)
      message(FATAL_ERROR "'${args}': exit status ${rc}, expected ${status}")
    endif()
    foreach(language en ru)
      string(FIND "${status${status}.${language}}" "**${argument}**" found)
      if(found EQUAL -1)
        message(FATAL_ERROR "${language}: ${argument} is not named under status ${status}")
      endif()
    endforeach()
  endforeach()
endforeach()
