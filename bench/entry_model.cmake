# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Entry model: handler cost with a huge answer in the expression.
if(TARGET calculator_screen_state)
  add_executable(entry_model_bench ${CMAKE_CURRENT_LIST_DIR}/entry_model_bench.cpp)
  target_link_libraries(entry_model_bench PRIVATE calculator_screen_state benchmark::benchmark)
endif()
