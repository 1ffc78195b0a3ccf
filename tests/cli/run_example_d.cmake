# The real veldrin-cli on worked example D: every written field as the window shows it.
execute_process(COMMAND ${CLI} --separator , Edit2=10 ComboBox3=1 "ComboBox8=3х шт/черновой" Button1Click sheet
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit status ${rc}")
endif()
foreach(expected "Edit8=4,5" "Edit15=18" "Edit17=6" "Edit18=12,21" "Edit19=12" "Edit21=6,9" "Edit24=1"
                 "Edit28=5,74" "Edit30=2,42" "Edit34=9,5" "Edit37=9,2005" "Edit40=8,9175" "Edit16=" "Edit25=")
  string(FIND "${out}" "\n${expected}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing '${expected}' in:\n${out}")
  endif()
endforeach()
