# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install puts the program, its desktop entry, its AppStream metadata, its icon and
# its design files' type where a desktop finds them; the desktop entry, the metadata and the
# type's XML are valid, and the type is known by its name's end and by its first line. The
# installed tool finds the installed model program: without a "Расчет" it is the model
# program that refuses, not a missing one.
# Usage: cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P install_check.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
set(metainfo share/metainfo/invalid.developers.veldrin.metainfo.xml)
foreach(f bin/veldrin bin/veldrin-cli libexec/veldrin/veldrin-model share/applications/veldrin.desktop ${metainfo}
         share/icons/hicolor/scalable/apps/veldrin.svg share/mime/packages/veldrin.xml)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/veldrin.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "veldrin.desktop: ${out}")
endif()
file(STRINGS ${PREFIX}/share/applications/veldrin.desktop entry ENCODING UTF-8)
if(NOT "Name=Veldrin" IN_LIST entry OR NOT "Name[ru]=Велдрин" IN_LIST entry)
  message(FATAL_ERROR "veldrin.desktop lacks the English or the Russian name")
endif()
if(NOT "Exec=veldrin %f" IN_LIST entry OR NOT "Icon=veldrin" IN_LIST entry
   OR NOT "MimeType=application/x-veldrin-design;" IN_LIST entry)
  message(FATAL_ERROR "veldrin.desktop does not open design files in veldrin with its icon")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VELDRIN_MODEL_HELPER
                        ${PREFIX}/bin/veldrin-cli model-step ${PREFIX}/tap.step
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^Нет модели: ")
  message(FATAL_ERROR "the installed veldrin-cli did not reach the installed model program: ${rc}, ${err}")
endif()

# Offline: the check of the addresses it names needs no network.
execute_process(COMMAND appstreamcli validate --no-net ${PREFIX}/${metainfo}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${metainfo}: ${out}")
endif()

set(mime ${PREFIX}/share/mime)
execute_process(COMMAND xmllint --noout ${mime}/packages/veldrin.xml RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "veldrin.xml: ${out}")
endif()
execute_process(COMMAND xmllint --xpath "string(//*[local-name()='glob']/@pattern)" ${mime}/packages/veldrin.xml
                OUTPUT_VARIABLE glob OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT glob STREQUAL "*.veldrin")
  message(FATAL_ERROR "veldrin.xml: glob '${glob}'")
endif()
# The database built from the prefix's packages alone, as a desktop builds its own. It
# notes on stderr that the prefix is not among the desktop's folders, which is no error.
execute_process(COMMAND update-mime-database ${mime} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "update-mime-database: ${out}")
endif()
file(STRINGS ${mime}/globs2 globs)
if(NOT "50:application/x-veldrin-design:*.veldrin" IN_LIST globs)
  message(FATAL_ERROR "*.veldrin not in globs2: ${globs}")
endif()
file(READ ${mime}/magic magic HEX)
string(HEX "[80:application/x-veldrin-design]\n>0=" header)
string(HEX "veldrin-design " first_line)
string(FIND "${magic}" "${header}" at_header)
string(FIND "${magic}" "${first_line}" at_line)
if(at_header EQUAL -1 OR at_line EQUAL -1)
  message(FATAL_ERROR "the first line is not in the magic database")
endif()
file(REMOVE_RECURSE ${PREFIX})
