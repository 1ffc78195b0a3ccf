# SPDX-License-Identifier: GPL-3.0-or-later
# The real veldrin-cli writing the drawing: no file and the reason on stderr without a
# complete "Расчет", the file's own reason where it cannot be written; the whole sheet as an SVG that parses, sized as the A3 sheet in
# millimetres, with the dimensions' and the blocks' texts; a DXF that ezdxf reads back
# with the views in model space and the sheet in paper space; a one-page A3 landscape PDF
# with the title block's, the table's and the requirements' texts.
set(svg ${WORK_DIR}/drawing.svg)
set(dxf ${WORK_DIR}/drawing.dxf)
set(pdf ${WORK_DIR}/drawing.pdf)
include(${CMAKE_CURRENT_LIST_DIR}/expect_failure.cmake)
set(outputs drawing-svg ${svg} drawing-dxf ${dxf} drawing-pdf ${pdf})
expect_failure("before any Расчет" ARGS ${outputs} STDERR_HAS "Нет эскиза: " NO_FILES ${svg} ${dxf} ${pdf})
expect_failure("after a failed Расчет" ARGS Button1Click ComboBox3=0 Button1Click ${outputs}
               STDERR_HAS "Нет эскиза: " NO_FILES ${svg} ${dxf} ${pdf})
# A drawing there is but a file that cannot be written: the file's failure, not "Нет эскиза".
set(nowhere ${WORK_DIR}/no-such-folder/drawing.svg)
expect_failure("into a missing folder" ARGS Button1Click drawing-svg ${nowhere}
               STDERR_IS "veldrin-cli: ${nowhere}: не удалось сохранить: нет такого файла или папки\n")

execute_process(COMMAND ${CLI} --separator , Button1Click ${outputs}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit status ${rc}")
endif()

execute_process(COMMAND xmllint --noout ${svg} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the SVG does not parse")
endif()
file(READ ${svg} text)
if(NOT text MATCHES "<svg [^>]*width=\"420mm\" height=\"297mm\" viewBox=\"0 0 420 297\"")
  message(FATAL_ERROR "the SVG is not the A3 sheet in millimetres")
endif()
# Sizes rounded as drawings show them, angles in degrees and minutes, Lk a reference size,
# the thread's designation on its outer diameter; section Б-Б with the relief angle alfa.
# The sizes the default design leaves empty ("Lр+Lx", "Lр+X") show their symbols and are
# listed on the sheet; d1 is given once, in the table (13,294), not on the view.
set(labels "5" "30*" "35" "16°44′" "⌀12,99" "M16×2,5" "L" "Lx" "4,8" "⌀6" "R2,91" "7°" "R6"
           "А–А (2:1)" "Б–Б (4:1)" "6°49′")
set(sheet_texts "Масштаб" "1:1" "Реж. часть: Р6М5 ГОСТ 19265-73" "Хвостовик: Сталь 45" "Разраб." "Средний диаметр d2"
                "14,376" "13,294")
foreach(label ${labels} ${sheet_texts})
  string(FIND "${text}" ">${label}<" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "'${label}' missing from the SVG")
  endif()
endforeach()
string(FIND "${text}" ">⌀13,29<" found)
if(NOT found EQUAL -1)
  message(FATAL_ERROR "d1 is given on the view besides the table")
endif()

list(JOIN sheet_texts ";" sheet_list)
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_dxf.py ${dxf} 1:1 "${sheet_list}" -- ${labels}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the DXF file does not read back as written:\n${err}")
endif()

execute_process(COMMAND pdfinfo ${pdf} OUTPUT_VARIABLE info RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT info MATCHES "Pages: +1\n" OR NOT info MATCHES "Page size: +1191 x 842 pts")
  message(FATAL_ERROR "not one A3 landscape page:\n${info}")
endif()
execute_process(COMMAND pdftotext ${pdf} - OUTPUT_VARIABLE words RESULT_VARIABLE rc)
foreach(expected "Метчик M16×2,5" "Масштаб" "1:1" "Реж. часть: Р6М5 ГОСТ 19265-73" "Хвостовик: Сталь 45" "Разраб."
                 "Средний диаметр d2" "14,376" "Размеры для справок" "Не заполнено: Длина Lx, мм" "Б–Б (4:1)"
                 "Общие допуски по ГОСТ 30893.1-m.")
  string(FIND "${words}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "'${expected}' missing from the PDF's text:\n${words}")
  endif()
endforeach()
