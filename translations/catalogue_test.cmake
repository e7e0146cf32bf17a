# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every catalogue is complete and current: no message unfinished, vanished or
# obsolete, English (en_US) as its source language and the language its name
# gives; and lupdate run on today's sources, into a copy, leaves it so.
# Called with -DLUPDATE -DLUPDATE_OPTIONS
# -DINCLUDE_DIRECTORIES -DTS_FILES -DSOURCES -DWORK_DIR.

# check(LABEL FILE): the catalogue FILE holds only finished messages.
function(check label file)
  file(READ "${file}" text)
  foreach(state unfinished vanished obsolete)
    string(REGEX MATCHALL "<translation type=\"${state}\"" found "${text}")
    list(LENGTH found count)
    if(count GREATER 0)
      string(REGEX MATCHALL "<source>[^<]*</source>\n *<translation type=\"${state}\""
        messages "${text}")
      string(REGEX REPLACE "\n *<translation[^;]*" "" messages "${messages}")
      message(SEND_ERROR "${label}: ${count} ${state} message(s): ${messages}")
    endif()
  endforeach()
  string(REGEX MATCHALL "<message" all "${text}")
  list(LENGTH all count)
  if(count EQUAL 0)
    message(SEND_ERROR "${label}: no message at all")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# lupdate's include options, the same for every catalogue.
set(include_options ${INCLUDE_DIRECTORIES})
list(TRANSFORM include_options PREPEND "-I")
foreach(ts ${TS_FILES})
  get_filename_component(name "${ts}" NAME)
  string(REGEX REPLACE "^calculator_(.*)\\.ts$" "\\1" language "${name}")
  file(READ "${ts}" text)
  if(NOT text MATCHES "<TS version=\"[0-9.]+\" language=\"${language}(_[A-Z]+)?\" sourcelanguage=\"en_US\">")
    message(SEND_ERROR "${name}: not a catalogue from en_US into ${language}")
  endif()
  check("${name}" "${ts}")

  configure_file("${ts}" "${WORK_DIR}/${name}" COPYONLY)
  execute_process(COMMAND "${LUPDATE}" ${LUPDATE_OPTIONS} ${include_options} ${SOURCES}
                          -ts "${WORK_DIR}/${name}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(SEND_ERROR "lupdate failed (${status}):\n${out}${err}")
  endif()
  check("${name} after lupdate on the sources (run the update_translations target)"
    "${WORK_DIR}/${name}")
endforeach()
