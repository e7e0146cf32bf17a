# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry, the metainfo and the Debian changelog name the same
# application, programs and version as the build.
# Called with -DAPP_ID -DVERSION -DPACKAGE -DBINARIES (a list)
# -DDESKTOP_ENTRY -DMETAINFO -DCHANGELOG.

function(expect label actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${label}: expected [${expected}] got [${actual}]")
  endif()
endfunction()

# Desktop entry: named by the ID, shows the ID's icon, starts the calculator.
get_filename_component(entry_name ${DESKTOP_ENTRY} NAME)
expect("desktop entry file" "${entry_name}" "${APP_ID}.desktop")
file(STRINGS ${DESKTOP_ENTRY} icon REGEX "^Icon=")
expect("desktop entry icon" "${icon}" "Icon=${APP_ID}")
file(STRINGS ${DESKTOP_ENTRY} exec REGEX "^Exec=")
list(GET BINARIES 0 window_program)
expect("desktop entry command" "${exec}" "Exec=${window_program}")

# Metainfo: the same ID and desktop entry, both programs, this version first.
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<id>([^<]*)</id>" _ "${metainfo}")
expect("metainfo id" "${CMAKE_MATCH_1}" "${APP_ID}")
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo}")
expect("metainfo launchable" "${CMAKE_MATCH_1}" "${APP_ID}.desktop")
string(REGEX MATCHALL "<binary>[^<]*</binary>" provided "${metainfo}")
string(REGEX REPLACE "</?binary>" "" provided "${provided}")
expect("metainfo binaries" "${provided}" "${BINARIES}")
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
expect("newest metainfo release" "${CMAKE_MATCH_1}" "${VERSION}")

# Debian changelog: this package and version on top.
foreach(field Source Version)
  execute_process(COMMAND dpkg-parsechangelog -l ${CHANGELOG} -S ${field}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  expect("dpkg-parsechangelog status" "${status}" "0")
  set(changelog_${field} "${value}")
endforeach()
expect("changelog package" "${changelog_Source}" "${PACKAGE}")
expect("newest changelog entry" "${changelog_Version}" "${VERSION}")
