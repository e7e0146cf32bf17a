# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later

# calc-eval's catalogues are current: every message xgettext finds in today's
# source has its translation (run the update_po target, then translate).
# That each is complete, and that msgfmt --check finds no fault in it (the
# printf formats of each translation agree with the English), is checked
# with every other .po file by packaging/translated_files_test.cmake.
# Called with -DXGETTEXT -DMSGCMP -DSOURCE -DPO_FILES -DWORK_DIR.

list(LENGTH PO_FILES count)
if(count EQUAL 0)
  message(SEND_ERROR "no catalogue of calc-eval at all")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++
                        --keyword=translated --no-location
                        -o "${WORK_DIR}/calc-eval.pot" "${SOURCE}"
  ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "xgettext failed (${status}): ${err}")
endif()
file(STRINGS "${WORK_DIR}/calc-eval.pot" msgids REGEX "^msgid \".")
list(LENGTH msgids count)
if(count LESS 5)
  message(SEND_ERROR "xgettext finds ${count} messages in ${SOURCE}")
endif()
foreach(po ${PO_FILES})
  execute_process(COMMAND ${MSGCMP} ${po} "${WORK_DIR}/calc-eval.pot"
    ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(SEND_ERROR "${po} lacks messages of ${SOURCE} (run the update_po target):\n${err}")
  endif()
endforeach()
