// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

// Runs evaluations on worker threads for an object on the window's thread.
// `start` hands a text to a new worker and returns at once; the result comes
// back as `finished`, delivered through the window's event loop. `cancel`
// asks the running evaluation to stop and drops its result. Each worker is a
// std::jthread that owns the stop source the evaluation watches; a cancelled
// one may still run until the evaluation notices, and is joined when it
// reports its end, or at the latest by the destructor, which asks every
// worker to stop and waits for it: no thread outlives the runner.
//
// Qt Core only, no widgets: the thread hand-off is tested on its own, under
// ThreadSanitizer too. The result passes through a std::mutex rather than
// through the event that announces it, and the end notice itself is posted
// and served under a std::mutex (see event()), so that the sanitizer sees
// every hand-off (Qt's own libraries are not instrumented).
class EvaluationRunner : public QObject {
  Q_OBJECT

 public:
  // How far an evaluation has got, from 0 to 1: stored by its worker, read
  // by the runner's thread.
  using Share = std::atomic<float>;
  // The evaluation: text in, result out, or nothing once `stop` is
  // requested; it may move `done` on as it goes. Called on a worker thread,
  // so it must share no other state.
  using Evaluate = std::function<std::optional<std::string>(
      std::string_view, std::stop_token stop, Share& done)>;

  // Evaluates with the engine (evaluateCancellable).
  explicit EvaluationRunner(QObject* parent = nullptr);
  explicit EvaluationRunner(Evaluate evaluate, QObject* parent = nullptr);
  ~EvaluationRunner() override;

  // Evaluates `text` on a new worker; no evaluation may be running.
  void start(const QString& text);
  // Waits up to `limit` in all for the running evaluation; when its result
  // is there by then, returns it (and `finished` is not emitted for it),
  // else nothing, and `finished` follows through the event loop. Most
  // evaluations take microseconds: they then cost no round trip through the
  // event loop and no extra paint, while a long one holds the caller no
  // longer than `limit`.
  std::optional<QString> resultWithin(std::chrono::microseconds limit);
  // Asks the running evaluation to stop; its result, if one still comes, is
  // dropped. Nothing when none runs.
  void cancel();

  // An evaluation whose result is awaited.
  bool running() const { return awaited_ != 0; }
  // The share of the awaited evaluation done so far (0 when none runs).
  double progress() const;
  // Worker threads that have not ended yet, cancelled ones included.
  bool hasWorkers() const { return !workers_.empty(); }

 signals:
  // The awaited evaluation's result, on the runner's thread.
  void finished(const QString& result);
  // Every worker has ended and been joined.
  void workersEnded();

 protected:
  // Serves an event, a worker's end notice among them, once any worker
  // posting one has let go of `noticeMutex_`.
  bool event(QEvent* event) override;

 private:
  // What a worker hands back; written by the worker, read after its end
  // notice.
  struct Outcome {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    std::optional<QString> result;
    Share share{0};  // not under the mutex: read while the worker runs
  };
  struct Worker {
    quint64 id;
    std::shared_ptr<Outcome> outcome;
    std::jthread thread;
  };

  // A worker's end notice, on the runner's thread.
  void collect(quint64 id);
  // Joins and forgets the worker `id` (if it is still there); returns its
  // result when it was the awaited one.
  std::optional<QString> retire(quint64 id);

  Evaluate evaluate_;
  // Held by a worker while it posts its end notice; taken and let go by the
  // runner's thread before it serves an event.
  std::mutex noticeMutex_;
  std::list<Worker> workers_;  // in start order; the awaited one is last
  quint64 lastId_ = 0;
  quint64 awaited_ = 0;  // the id whose result is awaited, 0 for none
};
