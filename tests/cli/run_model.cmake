# SPDX-License-Identifier: GPL-3.0-or-later
# The real veldrin-cli writing the 3D solid through the model program: no file and the
# reason on stderr without a complete "Расчет", without the model program or into a
# folder that is a file; after a "Расчет", a STEP file of one solid and a binary STL whose
# size matches its triangle count.
set(step ${WORK_DIR}/tap.step)
set(stl ${WORK_DIR}/tap.stl)
include(${CMAKE_CURRENT_LIST_DIR}/expect_failure.cmake)
set(outputs model-step ${step} model-stl ${stl})
# The tool finds the model program beside it, as installed.
set(beside ENV --unset=VELDRIN_MODEL_HELPER)
expect_failure("before any Расчет" ARGS ${outputs} ${beside} STDERR_HAS "Нет модели: " NO_FILES ${step} ${stl})
expect_failure("after a failed Расчет" ARGS Button1Click ComboBox3=0 Button1Click ${outputs} ${beside}
               STDERR_HAS "Нет модели: " NO_FILES ${step} ${stl})
expect_failure("without the model program" ARGS Button1Click ${outputs}
               ENV VELDRIN_MODEL_HELPER=${WORK_DIR}/no-such-program
               STDERR_HAS "установите пакет veldrin-model" NO_FILES ${step} ${stl})
# A file the model cannot be saved to is refused before the build, with the system's reason.
file(WRITE ${WORK_DIR}/plain "a file, not a folder")
expect_failure("into a folder that is a file" ARGS Button1Click model-step ${WORK_DIR}/plain/tap.step ${beside}
               STDERR_IS "${WORK_DIR}/plain/tap.step: не удалось сохранить: часть пути не папка\n")

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VELDRIN_MODEL_HELPER
                        ${CLI} --separator , Button1Click ${outputs}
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
