// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What evaluations on the window's worker threads leave behind: runs them
// through EvaluationRunner as the window does, one worker each (roots and
// powers through MPFR, factorials, every tenth cancelled in the middle), and
// prints the process's resident memory and the bytes GMP holds after 100
// of them and after 10,000 (or the count given). With every worker freeing
// what it used, both stay flat.
//
// usage: build/bench/worker_memory_bench [EVALUATIONS]

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "calculator_screen/evaluation/evaluation_runner.h"
#include "gmp_memory_meter/gmp_memory_meter.h"

namespace {

// Resident memory now, in KiB (VmRSS).
long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void report(int evaluations) {
  std::printf(
      "after %6d evaluations: resident %8.2f MiB, GMP holds %8zu bytes\n",
      evaluations, residentKiB() / 1024.0, gmp_memory_meter::current());
  std::fflush(stdout);
}

// Runs the event loop until `done` holds.
template <typename Condition>
void waitUntil(Condition done) {
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
}

}  // namespace

int main(int argc, char** argv) {
  gmp_memory_meter::install();
  QCoreApplication application(argc, argv);
  const int total = argc > 1 ? std::atoi(argv[1]) : 10'000;
  const QStringList texts = {
      QStringLiteral("root(2;3000)+root(7;3)"),
      QStringLiteral("pow(1.5;1000)*root(5;100000000000000000000000)"),
      QStringLiteral("300!+25!*3-root(3!;2)"),
      QStringLiteral("pow(1.0000001;23025860000)"),
  };
  // Cancelled once its first terms are done, in the middle of the rest.
  QString heavy = QStringLiteral("pow(1.0000001;230258600000)");
  for (int k = 1; k < 40; ++k) {
    heavy += QStringLiteral("+pow(1.0000001;%1)+%2!%7")
                 .arg(230258600000 + k)
                 .arg(5000 + k);
  }
  EvaluationRunner runner;
  int finished = 0;
  QObject::connect(&runner, &EvaluationRunner::finished,
                   [&finished] { ++finished; });
  for (int i = 1; i <= total; ++i) {
    if (i % 10 == 0) {
      runner.start(heavy);
      waitUntil([&] { return runner.progress() > 0; });
      runner.cancel();
    } else {
      const int before = finished;
      runner.start(texts[i % texts.size()]);
      waitUntil([&] { return finished > before; });
    }
    waitUntil([&] { return !runner.hasWorkers(); });
    if (i == 100 || i == total) report(i);
  }
  return 0;
}
