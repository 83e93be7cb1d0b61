# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when the catalogue lags behind the code: lupdate, run over the sources into a copy of
# the .ts file, must leave the copy exactly as it is (no new text, none vanished).
# INCLUDE is the include root, where lupdate finds the headers that declare the classes.
#   cmake -DLUPDATE=... -DSOURCES=<dir> -DINCLUDE=<dir> -DTS=<file> -DWORK=<dir> -P TranslationsCurrent.cmake
# SOURCES names the folders to read, separated by "|".
string(REPLACE "|" ";" SOURCES "${SOURCES}")
get_filename_component(name ${TS} NAME)
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${TS} ${WORK}/${name})
execute_process(
  COMMAND ${LUPDATE} -silent -no-obsolete -locations none -source-language pl_PL -target-language en_US
          -I ${INCLUDE} ${SOURCES} -ts ${WORK}/${name}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS} ${WORK}/${name} RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${TS} ${WORK}/${name})
  message(FATAL_ERROR "${name} is not up to date with the code: run the target update_translations and translate the new texts")
endif()
