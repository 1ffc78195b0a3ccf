# SPDX-License-Identifier: GPL-3.0-or-later
# The real veldrin-cli writing the 3D solid through the model program: no file and the
# reason on stderr without a complete "Расчет" or without the model program; after a
# "Расчет", a STEP file of one solid and a binary STL whose size matches its triangle
# count.
set(step ${WORK_DIR}/tap.step)
set(stl ${WORK_DIR}/tap.stl)
file(REMOVE ${step} ${stl})

function(expect_refusal why reason)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${HELPER_SETTING} ${CLI} --separator , ${ARGN}
                          model-step ${step} model-stl ${stl}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${why}: exit status ${rc}, expected 1")
  endif()
  string(FIND "${err}" "${reason}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${why}: no reason on stderr: '${err}'")
  endif()
  if(EXISTS ${step} OR EXISTS ${stl})
    message(FATAL_ERROR "${why}: a file was written")
  endif()
endfunction()
# The tool finds the model program beside it, as installed.
set(HELPER_SETTING --unset=VELDRIN_MODEL_HELPER)
expect_refusal("before any Расчет" "Нет модели: ")
expect_refusal("after a failed Расчет" "Нет модели: " Button1Click ComboBox3=0 Button1Click)
set(HELPER_SETTING VELDRIN_MODEL_HELPER=${WORK_DIR}/no-such-program)
expect_refusal("without the model program" "установите пакет veldrin-model" Button1Click)

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VELDRIN_MODEL_HELPER
                        ${CLI} --separator , Button1Click model-step ${step} model-stl ${stl}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit status ${rc}: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "the tool printed on stdout: '${out}'")
endif()
file(STRINGS ${step} head LIMIT_COUNT 1)
if(NOT head MATCHES "^ISO-10303-21")
  message(FATAL_ERROR "not a STEP file: '${head}'")
endif()
file(STRINGS ${step} solids REGEX "MANIFOLD_SOLID_BREP")
list(LENGTH solids count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${count} solids in the STEP file")
endif()

file(SIZE ${stl} size)
file(READ ${stl} triangles OFFSET 80 LIMIT 4 HEX)
string(SUBSTRING "${triangles}" 0 2 b0)
string(SUBSTRING "${triangles}" 2 2 b1)
string(SUBSTRING "${triangles}" 4 2 b2)
string(SUBSTRING "${triangles}" 6 2 b3)
math(EXPR n "0x${b3}${b2}${b1}${b0}")
math(EXPR expected "84 + 50 * ${n}")
if(n LESS 1000 OR NOT size EQUAL expected)
  message(FATAL_ERROR "STL of ${size} bytes for ${n} triangles")
endif()
