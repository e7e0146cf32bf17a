// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// calc-eval's whole-process cost beside a bare C++ program: runs
// `calc-eval 1/3+1/3` and bare_gmp_mpfr_program (which links the same
// libraries and does nothing) one after the other, in pairs, the order
// alternating, and prints the medians of each one's wall time, CPU time
// (user + system) and peak resident memory, and the median of the pairs'
// ratios. The aim is a wall-time ratio of at most 1.1.
//
// usage: build/bench/calc_eval_startup_bench [BUILD_DIR] [PAIRS]
// (defaults: the build folder this program is in, 30 pairs)
//
// A program of its own rather than a script: a child's peak memory counts
// the memory of the process it was forked from, which must stay smaller
// than the programs measured (a Python interpreter would not).

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Run {
  double wallMs;
  double cpuMs;
  double peakMiB;
};

double seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// One run of `argv` with its standard output thrown away.
Run run(const std::vector<const char*>& argv) {
  const double start = now();
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double wall = now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
    std::exit(1);
  }
  return {wall * 1e3, (seconds(usage.ru_utime) + seconds(usage.ru_stime)) * 1e3,
          usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string build;
  if (argc > 1) {
    build = argv[1];
  } else {
    // This program lies in BUILD/bench.
    std::array<char, 4096> self{};
    const ssize_t length =
        readlink("/proc/self/exe", self.data(), self.size() - 1);
    build = std::string(self.data(), length > 0 ? length : 0);
    build = build.substr(0, build.rfind('/'));
    build = build.substr(0, build.rfind('/'));
  }
  const int pairs = argc > 2 ? std::atoi(argv[2]) : 30;
  const std::string calcEval = build + "/calc_eval/calc-eval";
  const std::string bare = build + "/bench/bare_gmp_mpfr_program";
  const std::array<std::vector<const char*>, 2> programs = {
      std::vector<const char*>{calcEval.c_str(), "1/3+1/3", nullptr},
      std::vector<const char*>{bare.c_str(), nullptr}};
  const std::array<const char*, 2> names = {"calc-eval 1/3+1/3",
                                            "bare gmpxx+MPFR program"};
  for (const auto& program : programs) run(program);  // warm the page cache

  std::array<std::vector<Run>, 2> runs;
  for (int pair = 0; pair < pairs; ++pair) {
    const int first = pair % 2;
    runs[first].push_back(run(programs[first]));
    runs[1 - first].push_back(run(programs[1 - first]));
  }
  std::printf("%d paired runs, medians\n%-26s %9s %9s %9s\n", pairs, "program",
              "wall ms", "CPU ms", "peak MiB");
  for (int i = 0; i < 2; ++i) {
    std::vector<double> wall, cpu, peak;
    for (const Run& r : runs[i]) {
      wall.push_back(r.wallMs);
      cpu.push_back(r.cpuMs);
      peak.push_back(r.peakMiB);
    }
    std::printf("%-26s %9.2f %9.2f %9.2f\n", names[i], median(wall),
                median(cpu), median(peak));
  }
  std::vector<double> wallRatios, cpuRatios, peakRatios;
  for (int k = 0; k < pairs; ++k) {
    wallRatios.push_back(runs[0][k].wallMs / runs[1][k].wallMs);
    if (runs[1][k].cpuMs > 0)
      cpuRatios.push_back(runs[0][k].cpuMs / runs[1][k].cpuMs);
    peakRatios.push_back(runs[0][k].peakMiB / runs[1][k].peakMiB);
  }
  std::printf(
      "median ratio of the pairs: wall x%.2f, CPU x%.2f, peak x%.2f "
      "(aim: wall at most x1.1)\n",
      median(wallRatios), cpuRatios.empty() ? 0.0 : median(cpuRatios),
      median(peakRatios));
  return 0;
}
