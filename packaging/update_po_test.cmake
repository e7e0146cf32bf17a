# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)

# po/update.sh (the update_po target), run on a scratch copy of what it
# reads, leaves every catalogue as it is in the tree: the catalogues are
# current, and a run with nothing to merge changes no file (not even a date
# in a header).
# Called with -DSOURCE_DIR -DPO4A_CONFIG (the build's man/po4a.cfg)
# -DMAN_FOLDER (the build folder that configuration names) -DWORK_DIR.

set(tree "${WORK_DIR}/tree")
set(work "${WORK_DIR}/work")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${tree}/docs" "${tree}/main" "${tree}/packaging"
     "${work}/man")
file(COPY "${SOURCE_DIR}/po" "${SOURCE_DIR}/calc_eval" DESTINATION "${tree}")
file(COPY "${SOURCE_DIR}/docs/man" DESTINATION "${tree}/docs")
file(GLOB entries "${SOURCE_DIR}/main/*.desktop")
file(COPY ${entries} DESTINATION "${tree}/main")
file(GLOB templates "${SOURCE_DIR}/packaging/*.in")
file(COPY ${templates} DESTINATION "${tree}/packaging")

# The build's po4a configuration, naming the copies.
file(READ "${PO4A_CONFIG}" config)
string(REPLACE "${MAN_FOLDER}/" "<man>/" config "${config}")
string(REPLACE "${SOURCE_DIR}/" "${tree}/" config "${config}")
string(REPLACE "<man>/" "${work}/man/" config "${config}")
file(WRITE "${work}/man/po4a.cfg" "${config}")

execute_process(COMMAND "${tree}/po/update.sh" "${work}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "po/update.sh failed (${status}):\n${out}${err}")
endif()

file(GLOB_RECURSE before RELATIVE "${SOURCE_DIR}/po" "${SOURCE_DIR}/po/*")
file(GLOB_RECURSE after RELATIVE "${tree}/po" "${tree}/po/*")
if(NOT before STREQUAL after)
  message(SEND_ERROR "po/update.sh leaves the files [${after}] in po/, "
                     "not [${before}]")
endif()
foreach(file ${before})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          "${SOURCE_DIR}/po/${file}" "${tree}/po/${file}"
                  RESULT_VARIABLE different)
  if(different)
    execute_process(COMMAND diff -u "${SOURCE_DIR}/po/${file}"
                            "${tree}/po/${file}" OUTPUT_VARIABLE changes)
    message(SEND_ERROR "po/update.sh changes po/${file} (run the update_po "
                       "target and translate what it marks):\n${changes}")
  endif()
endforeach()
