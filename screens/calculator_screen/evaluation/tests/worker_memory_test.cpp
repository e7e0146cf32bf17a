// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's worker threads leave no memory behind: evaluations with the
// engine that go through MPFR (roots of long radicands, powers with a
// fractional base) and through GMP alone (factorials), finished and
// cancelled, and afterwards GMP holds no more than before them. Under
// AddressSanitizer the test also asks LeakSanitizer, which must find
// nothing (scripts/test.sh runs it so).

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <cstddef>

#include "calculator_screen/evaluation/evaluation_runner.h"
#include "gmp_memory_meter/gmp_memory_meter.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

class WorkerMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Before the first number of the process.
    gmp_memory_meter::install();
  }

  void finishedAndCancelledEvaluationsLeaveNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cancelled");
    // MPFR's n-th root, its logarithm and exponential (a degree past a
    // machine word) and its powers; a factorial, a sum of them; and
    // evaluations stopped in the middle of MPFR's and GMP's work.
    QTest::newRow("square root") << "root(2;)" << false;
    QTest::newRow("root through MPFR") << "root(2;3000)+root(7;3)" << false;
    QTest::newRow("root of a huge degree")
        << "root(5;100000000000000000000000)" << false;
    QTest::newRow("power of a fraction") << "pow(1.5;1000)" << false;
    QTest::newRow("power past the exact bound")
        << "pow(1.0000001;23025860000)" << false;
    QTest::newRow("factorials") << "300!+25!*3-root(6;2)" << false;
    // Sums that take seconds, cancelled once their first term is done: in
    // the middle of MPFR's powers, and of GMP's factorials.
    QString powers = QStringLiteral("pow(1.0000001;2302586000000)");
    QString factorials = QStringLiteral("200000!%7");
    for (int k = 1; k < 30; ++k) {
      powers += QStringLiteral("+pow(1.0000001;%1)").arg(2302586000000 + k);
      factorials += QStringLiteral("+%1!%7").arg(200000 + k);
    }
    QTest::newRow("cancelled powers") << powers << true;
    QTest::newRow("cancelled factorials") << factorials << true;
  }

  void finishedAndCancelledEvaluationsLeaveNothing() {
    QFETCH(QString, text);
    QFETCH(bool, cancelled);
    const std::size_t before = gmp_memory_meter::current();
    {
      EvaluationRunner runner;
      QSignalSpy finished(&runner, &EvaluationRunner::finished);
      QSignalSpy ended(&runner, &EvaluationRunner::workersEnded);
      // Each evaluation on a worker of its own: several rounds, so that what
      // one thread leaves would add up.
      constexpr int kRounds = 5;
      for (int round = 0; round < kRounds; ++round) {
        runner.start(text);
        if (cancelled) {
          QTRY_VERIFY_WITH_TIMEOUT(runner.progress() > 0, 60'000);
          QVERIFY(runner.running());
          runner.cancel();
        } else {
          QVERIFY(finished.wait(60'000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!runner.hasWorkers(), 60'000);
      }
      QCOMPARE(finished.size(), cancelled ? 0 : kRounds);
      QCOMPARE(ended.size(), kRounds);
      if (!cancelled) {
        const QString result = finished.at(0).at(0).toString();
        QVERIFY2(!result.isEmpty() && result.front().isDigit(),
                 qPrintable(result.left(40)));
      }
    }
    QCOMPARE(gmp_memory_meter::current(), before);
#if defined(__SANITIZE_ADDRESS__)
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
  }
};

QTEST_GUILESS_MAIN(WorkerMemoryTest)
#include "worker_memory_test.moc"
