# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Memory after many evaluations on the window's worker threads.
if(TARGET evaluation_runner)
  add_executable(worker_memory_bench ${CMAKE_CURRENT_LIST_DIR}/worker_memory.cpp)
  target_link_libraries(worker_memory_bench PRIVATE evaluation_runner gmp_memory_meter)
endif()
