# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The kept history's store: reading and writing a file at its bounds, and
# what the window's thread pays.
if(TARGET history_store)
  add_executable(history_store_bench ${CMAKE_CURRENT_LIST_DIR}/history_store_bench.cpp)
  target_link_libraries(history_store_bench PRIVATE history_store benchmark::benchmark)
  set_target_properties(history_store_bench PROPERTIES AUTOMOC OFF)
endif()
