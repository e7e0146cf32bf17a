// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation runner on its own, with an event loop and no window: the
// result comes back on the runner's thread while the loop keeps running, a
// cancelled evaluation stops and delivers nothing, and no worker outlives
// the runner. Also built with ThreadSanitizer (see tests/CMakeLists.txt).

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "calculator_screen/evaluation/cancellable_evaluation.h"
#include "calculator_screen/evaluation/evaluation_runner.h"

namespace {

using namespace std::chrono_literals;

// What a cooperative slow evaluation saw, shared with the test's thread.
struct Probe {
  std::atomic<bool> started = false;
  std::atomic<bool> sawStop = false;
  std::atomic<bool> ended = false;
  std::atomic<Qt::HANDLE> thread = nullptr;
};

// Works for `length` in short steps, checking the token between them as the
// engine checks it between the steps of its fold; gives "<text> done".
EvaluationRunner::Evaluate slowEvaluation(std::shared_ptr<Probe> probe,
                                          std::chrono::milliseconds length) {
  return
      [probe, length](std::string_view text, std::stop_token stop,
                      EvaluationRunner::Share&) -> std::optional<std::string> {
        probe->thread = QThread::currentThreadId();
        probe->started = true;
        const auto end = std::chrono::steady_clock::now() + length;
        std::optional<std::string> result = std::string(text) + " done";
        while (std::chrono::steady_clock::now() < end) {
          if (stop.stop_requested()) {
            probe->sawStop = true;
            result.reset();
            break;
          }
          std::this_thread::sleep_for(1ms);
        }
        probe->ended = true;
        return result;
      };
}

}  // namespace

class EvaluationRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  void engineResultArrivesWhileTheLoopRuns() {
    // The engine starts once the runner's thread has served a timer tick, or
    // after ten seconds without one: a thread held by start() or by the
    // evaluation shows as an evaluation that started without a tick, however
    // fast the engine and however the threads are scheduled.
    std::atomic<int> ticks = 0;
    std::atomic<bool> tickedFirst = false;
    EvaluationRunner runner(
        [&ticks, &tickedFirst](std::string_view text, std::stop_token stop,
                               EvaluationRunner::Share& done) {
          const auto giveUp = std::chrono::steady_clock::now() + 10s;
          while (ticks == 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(1ms);
          tickedFirst = ticks > 0;
          return evaluateCancellable(text, std::move(stop), done);
        });
    QSignalSpy finished(&runner, &EvaluationRunner::finished);
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    runner.start(QStringLiteral("20000!*20000!+12"));
    QVERIFY(runner.running());
    QVERIFY(finished.wait(60'000));
    QVERIFY(!runner.running());
    QCOMPARE(finished.size(), 1);
    const QString result = finished.at(0).at(0).toString();
    QVERIFY2(result.size() > 150'000 && result.endsWith(u'2'),
             qPrintable(result.left(40)));
    QVERIFY2(tickedFirst, "the window's thread was held during the evaluation");
    QTRY_VERIFY(!runner.hasWorkers());
  }

  void resultOfTheRunningTextOnTheRunnersThread() {
    auto probe = std::make_shared<Probe>();
    EvaluationRunner runner(slowEvaluation(probe, 50ms));
    QSignalSpy finished(&runner, &EvaluationRunner::finished);
    QSignalSpy ended(&runner, &EvaluationRunner::workersEnded);
    Qt::HANDLE deliveredOn = nullptr;
    connect(&runner, &EvaluationRunner::finished,
            [&] { deliveredOn = QThread::currentThreadId(); });
    runner.start(QStringLiteral("12+30"));
    QVERIFY(finished.wait(10'000));
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("12+30 done"));
    QVERIFY(probe->thread.load() != QThread::currentThreadId());
    QCOMPARE(deliveredOn, QThread::currentThreadId());
    QCOMPARE(ended.size(), 1);
    QVERIFY(!runner.hasWorkers());
  }

  void quickResultIsDeliveredWithoutTheEventLoop() {
    // "slow" takes 300 ms; everything else goes to the engine.
    auto probe = std::make_shared<Probe>();
    EvaluationRunner runner(
        [probe, slow = slowEvaluation(probe, 300ms)](
            std::string_view text, std::stop_token stop,
            EvaluationRunner::Share& done) -> std::optional<std::string> {
          if (text == "slow") return slow(text, std::move(stop), done);
          return evaluateCancellable(text, std::move(stop), done);
        });
    QSignalSpy finished(&runner, &EvaluationRunner::finished);
    runner.start(QStringLiteral("12+30"));
    // Returned before any event was served.
    QCOMPARE(runner.resultWithin(std::chrono::seconds(10)),
             std::optional<QString>(QStringLiteral("42")));
    QVERIFY(!runner.running());
    QVERIFY(!runner.hasWorkers());
    QCoreApplication::processEvents();  // the worker's own notice: no repeat
    QCOMPARE(finished.size(), 0);

    runner.start(QStringLiteral("slow"));
    QVERIFY(!runner.resultWithin(1ms));
    QVERIFY(runner.running());
    QVERIFY(finished.wait(10'000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("slow done"));
  }

  void cancelledEvaluationStopsAndDeliversNothing() {
    auto probe = std::make_shared<Probe>();
    EvaluationRunner runner(slowEvaluation(probe, 60s));
    QSignalSpy finished(&runner, &EvaluationRunner::finished);
    QSignalSpy ended(&runner, &EvaluationRunner::workersEnded);
    runner.start(QStringLiteral("1"));
    QTRY_VERIFY(probe->started);
    runner.cancel();
    QVERIFY(!runner.running());
    // Ended within the wait, and because it was asked to: left alone, it
    // would run for a minute.
    QVERIFY(ended.wait(10'000));
    QVERIFY(probe->sawStop);
    QVERIFY(!runner.hasWorkers());
    QTest::qWait(20);
    QCOMPARE(finished.size(), 0);
  }

  void newEvaluationAfterACancelledOneGetsOnlyItsOwnResult() {
    // The cancelled worker ignores its token here and ends after the new
    // one has started; its result must not arrive.
    auto ignoring = std::make_shared<Probe>();
    auto honest = std::make_shared<Probe>();
    EvaluationRunner runner(
        [ignoring, honestly = slowEvaluation(honest, 10ms)](
            std::string_view text, std::stop_token stop,
            EvaluationRunner::Share& done) -> std::optional<std::string> {
          if (text == "new") return honestly(text, std::move(stop), done);
          ignoring->started = true;
          std::this_thread::sleep_for(150ms);
          ignoring->ended = true;
          return "stale";
        });
    QSignalSpy finished(&runner, &EvaluationRunner::finished);
    runner.start(QStringLiteral("old"));
    QTRY_VERIFY(ignoring->started);
    runner.cancel();
    runner.start(QStringLiteral("new"));
    QVERIFY(finished.wait(10'000));
    QTRY_VERIFY(!runner.hasWorkers());
    QTest::qWait(20);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("new done"));
    QVERIFY(ignoring->ended);
  }

  void destroyingTheRunnerStopsAndJoinsItsWorkers() {
    auto probe = std::make_shared<Probe>();
    {
      EvaluationRunner runner(slowEvaluation(probe, 60s));
      runner.start(QStringLiteral("1"));
      QTRY_VERIFY(probe->started);
    }
    // Joined, not left behind: the evaluation has ended when the destructor
    // returns, and it ended because it was asked to, not at the end of its
    // minute.
    QVERIFY(probe->ended);
    QVERIFY(probe->sawStop);
    // The end notice the worker posted died with the runner.
    QCoreApplication::processEvents();
  }
};

QTEST_GUILESS_MAIN(EvaluationRunnerTest)
#include "evaluation_runner_test.moc"
