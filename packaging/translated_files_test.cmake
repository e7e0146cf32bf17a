# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)

# The installed files speak every language that has translations for them:
# the desktop entry's Name, GenericName, Comment and Keywords, the metainfo's
# name, summary and every paragraph and item of its description, and the man
# pages; and every .po file is complete (nothing untranslated or fuzzy).
# Called with -DMSGFMT -DDESKTOP_ENTRY -DMETAINFO -DLANGUAGES (desktop entry
# and metainfo) -DMAN_LANGUAGES -DMAN_FOLDER -DPO_FILES.

foreach(po ${PO_FILES})
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${po}
    ERROR_VARIABLE statistics RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR statistics MATCHES "fuzzy|untranslated")
    message(SEND_ERROR "${po} is not complete: ${statistics}")
  endif()
endforeach()

file(STRINGS ${DESKTOP_ENTRY} entry ENCODING UTF-8)
file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<p>" english_paragraphs "${metainfo}")
string(REGEX MATCHALL "<li>" english_items "${metainfo}")
foreach(language ${LANGUAGES})
  foreach(key Name GenericName Comment Keywords)
    set(pair ${entry})
    list(FILTER pair INCLUDE REGEX "^${key}(\\[${language}\\])?=")
    list(LENGTH pair count)
    if(NOT count EQUAL 2)
      message(SEND_ERROR "desktop entry: no ${key}[${language}] beside ${key}: [${pair}]")
      continue()
    endif()
    list(GET pair 0 english)
    list(GET pair 1 translated)
    string(REGEX REPLACE "^[^=]*=" "" english "${english}")
    string(REGEX REPLACE "^[^=]*=" "" translated "${translated}")
    if(translated STREQUAL "" OR translated STREQUAL english)
      message(SEND_ERROR "desktop entry: ${key}[${language}] is [${translated}]")
    endif()
  endforeach()
  foreach(element name summary)
    if(NOT metainfo MATCHES "<${element} xml:lang=\"${language}\">[^<]+</${element}>")
      message(SEND_ERROR "metainfo: no ${element} in ${language}")
    endif()
  endforeach()
  foreach(element p li)
    string(REGEX MATCHALL "<${element}>" english "${metainfo}")
    string(REGEX MATCHALL "<${element} xml:lang=\"${language}\">" translated "${metainfo}")
    list(LENGTH english english_count)
    list(LENGTH translated translated_count)
    if(english_count EQUAL 0 OR NOT translated_count EQUAL english_count)
      message(SEND_ERROR "metainfo: ${translated_count} <${element}> in ${language} for ${english_count} in English")
    endif()
  endforeach()
endforeach()

# The man pages: each section heading translated, the command names kept.
foreach(language ${MAN_LANGUAGES})
  foreach(page calculator calc-eval)
    file(STRINGS ${MAN_FOLDER}/${page}.1 english REGEX "^\\.SH ")
    file(STRINGS ${MAN_FOLDER}/${language}/${page}.1 translated REGEX "^\\.SH "
      ENCODING UTF-8)
    list(LENGTH english english_count)
    list(LENGTH translated translated_count)
    if(NOT translated_count EQUAL english_count)
      message(SEND_ERROR "${language}/${page}.1: ${translated_count} sections for ${english_count}")
    endif()
    foreach(heading ${translated})
      if(heading IN_LIST english)
        message(SEND_ERROR "${language}/${page}.1: untranslated heading ${heading}")
      endif()
    endforeach()
    file(STRINGS ${MAN_FOLDER}/${language}/${page}.1 title REGEX "^\\.TH "
      ENCODING UTF-8)
    string(REPLACE "\\-" "-" title "${title}")
    string(TOUPPER "${page}" upper)
    if(NOT title MATCHES "^\\.TH ${upper} 1 ")
      message(SEND_ERROR "${language}/${page}.1: title line [${title}]")
    endif()
  endforeach()
endforeach()
