# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# calc-eval's start-up beside a bare program with the same libraries:
# build/bench/calc_eval_startup_bench runs both in pairs.
add_executable(bare_gmp_mpfr_program
  ${CMAKE_CURRENT_LIST_DIR}/calc_eval_startup/bare_program.cpp)
target_link_libraries(bare_gmp_mpfr_program PRIVATE PkgConfig::GMPXX PkgConfig::MPFR)
add_executable(calc_eval_startup_bench
  ${CMAKE_CURRENT_LIST_DIR}/calc_eval_startup/paired_runs.cpp)
add_dependencies(calc_eval_startup_bench calc-eval bare_gmp_mpfr_program)
