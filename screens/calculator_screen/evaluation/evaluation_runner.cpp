// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/evaluation/evaluation_runner.h"

#include <QEvent>
#include <QMetaObject>

#include <algorithm>
#include <utility>

#include "calculator_screen/evaluation/cancellable_evaluation.h"
#include "parser/parser.h"

EvaluationRunner::EvaluationRunner(QObject* parent)
    : EvaluationRunner(&evaluateCancellable, parent) {}

EvaluationRunner::EvaluationRunner(Evaluate evaluate, QObject* parent)
    : QObject(parent), evaluate_(std::move(evaluate)) {}

EvaluationRunner::~EvaluationRunner() {
  // All are asked first, so that they stop side by side; each jthread then
  // joins as the list lets go of it. An end notice still queued for this
  // object dies with it.
  for (Worker& worker : workers_) worker.thread.request_stop();
  workers_.clear();
}

void EvaluationRunner::start(const QString& text) {
  Q_ASSERT(!running());
  const quint64 id = ++lastId_;
  auto outcome = std::make_shared<Outcome>();
  // The worker converts the text and the result itself: a four-million
  // character text costs the window's thread nothing.
  Worker& worker = workers_.emplace_back(Worker{id, outcome, {}});
  worker.thread = std::jthread(
      [this, id, outcome, text, evaluate = evaluate_](std::stop_token stop) {
        // The engine's caches for this thread go with it, cancelled or not.
        const Parser::ThreadCaches engineCaches;
        const std::optional<std::string> result =
            evaluate(text.toStdString(), stop, outcome->share);
        {
          const std::lock_guard lock(outcome->mutex);
          if (result) outcome->result = QString::fromStdString(*result);
          outcome->done = true;
        }
        outcome->ready.notify_one();
        // The runner outlives this call: its destructor joins first. Posted
        // under the notice lock, which event() takes before serving it.
        const std::lock_guard notice(noticeMutex_);
        QMetaObject::invokeMethod(
            this, [this, id] { collect(id); }, Qt::QueuedConnection);
      });
  awaited_ = id;
}

std::optional<QString> EvaluationRunner::resultWithin(
    std::chrono::microseconds limit) {
  if (!running()) return std::nullopt;
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + limit;
  const Worker& worker = workers_.back();
  Outcome& outcome = *worker.outcome;
  {
    // A quick result is usually there within microseconds: looking again
    // for the first eighth of the wait costs less than being put to sleep
    // and woken by the worker, which on a busy machine takes longer than
    // the evaluation itself. The sleep that follows ends at the same
    // deadline.
    const auto spinEnd = start + limit / 8;
    std::unique_lock lock(outcome.mutex);
    while (!outcome.done && std::chrono::steady_clock::now() < spinEnd) {
      lock.unlock();
      std::this_thread::yield();
      lock.lock();
    }
    if (!outcome.ready.wait_until(lock, deadline, [&] { return outcome.done; }))
      return std::nullopt;
  }
  // The end notice the worker posts as well then finds nothing to collect.
  return retire(worker.id);
}

double EvaluationRunner::progress() const {
  if (!running()) return 0;
  return workers_.back().outcome->share.load(std::memory_order_relaxed);
}

void EvaluationRunner::cancel() {
  if (!running()) return;
  workers_.back().thread.request_stop();
  awaited_ = 0;
}

bool EvaluationRunner::event(QEvent* event) {
  // A worker's end notice reaches this thread through Qt's event queue,
  // whose locks live in libraries ThreadSanitizer does not see into. The
  // order is real, but when this thread finds the notice without having
  // slept, nothing the sanitizer knows of puts the worker's writes (the
  // event and the queued call's functor among them) before this thread's
  // reads, and it reports a race that is not there. The worker posts while
  // it holds `noticeMutex_`, so the notice is in the queue only while that
  // worker still holds it or after it has let go: taking the lock here waits
  // for that, and everything the worker wrote before posting happens-before
  // what this thread does next, for the sanitizer too. It is taken before
  // the event is even looked at, since reading its type is such a read; it
  // is held for one post at most, and never while an event is served.
  { const std::lock_guard notice(noticeMutex_); }
  return QObject::event(event);
}

void EvaluationRunner::collect(quint64 id) {
  if (const std::optional<QString> result = retire(id)) emit finished(*result);
}

std::optional<QString> EvaluationRunner::retire(quint64 id) {
  const auto worker =
      std::find_if(workers_.begin(), workers_.end(),
                   [id](const Worker& w) { return w.id == id; });
  if (worker == workers_.end()) return std::nullopt;
  std::optional<QString> result;
  {
    const std::lock_guard lock(worker->outcome->mutex);
    result = std::move(worker->outcome->result);
  }
  worker->thread.join();  // it has only its return left
  workers_.erase(worker);
  const bool awaited = id == awaited_;
  if (awaited) awaited_ = 0;
  if (workers_.empty()) emit workersEnded();
  // Only a stop request ends an evaluation without a result, and cancel()
  // has stopped awaiting it then.
  Q_ASSERT(!awaited || result);
  if (!awaited) return std::nullopt;
  return result;
}
