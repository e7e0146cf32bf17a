// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_store.h"

#include <QDir>
#include <QEvent>
#include <QHash>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <utility>

#include "history_folder.h"
#include "history_format.h"

// What a store was asked to do and has not written yet, folded so that it
// stays within the history's bounds however long it waits: an id is added,
// or has its result set, or is removed.
struct HistoryStore::Changes {
  bool load = false;
  bool turnOff = false;
  bool turnOn = false;
  // Turned off and on again: the file is replaced, not merged.
  bool discardFile = false;
  std::vector<KeptEntry> adds;
  QHash<QString, KeptResult> results;
  QSet<QString> removes;
  quint64 upTo = 0;
  // How many times keeping was switched before these changes.
  quint64 switches = 0;

  bool hasEdits() const {
    return !adds.empty() || !results.isEmpty() || !removes.isEmpty();
  }
  bool empty() const { return !load && !turnOff && !turnOn && !hasEdits(); }

  void add(KeptEntry entry) {
    removes.remove(entry.id);
    results.remove(entry.id);
    const auto same = std::find_if(adds.begin(), adds.end(),
                                   [&](auto& e) { return e.id == entry.id; });
    if (same != adds.end()) adds.erase(same);
    adds.push_back(std::move(entry));
    history_format::withinBounds(adds);
  }
  void setResult(const QString& id, KeptResult result) {
    const auto same = std::find_if(adds.begin(), adds.end(),
                                   [&](auto& e) { return e.id == id; });
    if (same != adds.end()) {
      same->result = std::move(result);
    } else {
      results.insert(id, std::move(result));
    }
  }
  void remove(const QString& id) {
    std::erase_if(adds, [&](auto& e) { return e.id == id; });
    results.remove(id);
    removes.insert(id);
  }
  // A switch of keeping replaces whatever waited before it.
  void turn(bool on, std::vector<KeptEntry> current) {
    const bool wasOff = turnOff;
    const bool wasLoad = load;
    *this = Changes{};
    load = wasLoad;
    turnOff = !on;
    turnOn = on;
    discardFile = on && wasOff;
    if (on) {
      adds = std::move(current);
      history_format::withinBounds(adds);
    }
  }
  // Folds in the changes made after these.
  void absorb(Changes&& newer) {
    load = load || newer.load;
    upTo = std::max(upTo, newer.upTo);
    switches = std::max(switches, newer.switches);
    if (newer.turnOff || newer.turnOn) {
      const bool keepLoad = load;
      *this = std::move(newer);
      load = keepLoad;
      return;
    }
    for (const QString& id : std::as_const(newer.removes)) remove(id);
    for (auto it = newer.results.begin(); it != newer.results.end(); ++it)
      setResult(it.key(), it.value());
    for (KeptEntry& entry : newer.adds) add(std::move(entry));
  }
  // Leaves out what does not fit the file.
  void dropWhatDoesNotFit() {
    std::erase_if(adds, [](auto& e) { return !e.fitsTheFile(); });
  }
  // These changes applied to the file's entries.
  void applyTo(std::vector<KeptEntry>& entries) const {
    std::erase_if(entries, [&](auto& e) { return removes.contains(e.id); });
    QHash<QString, std::size_t> where;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      where.insert(entries[i].id, i);
      const auto result = results.constFind(entries[i].id);
      if (result != results.constEnd()) entries[i].result = *result;
    }
    for (const KeptEntry& entry : adds) {
      const auto same = where.constFind(entry.id);
      if (same != where.constEnd()) {
        entries[*same] = entry;
      } else {
        entries.push_back(entry);
      }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    history_format::withinBounds(entries);
  }
};

// The file's entries as the worker found them.
struct HistoryStore::Taken {
  std::vector<KeptEntry> entries;
  bool complete = true;
  // False when a damaged file could not be moved aside: it must not be
  // replaced.
  bool writable = true;
};

QString HistoryStore::defaultFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (!QDir::isAbsolutePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/quorvel-calculator");
}

HistoryStore::HistoryStore(QString folder, QObject* parent)
    : HistoryStore(std::move(folder), std::make_shared<FileSystem>(), parent) {}

HistoryStore::HistoryStore(QString folder,
                           std::shared_ptr<const FileSystem> fileSystem,
                           QObject* parent)
    : QObject(parent),
      shared_(std::make_unique<Shared>()),
      folder_(std::make_unique<HistoryFolder>(std::move(folder),
                                              std::move(fileSystem))),
      retry_(std::make_unique<Changes>()) {
  shared_->waiting = std::make_unique<Changes>();
  keeping_ = folder_->fileExists();
  worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

HistoryStore::~HistoryStore() {
  worker_.request_stop();
  worker_.join();
}

QString HistoryStore::filePath() const { return folder_->filePath(); }

void HistoryStore::submit(const std::function<void(Changes&)>& change) {
  {
    const std::lock_guard lock(shared_->mutex);
    change(*shared_->waiting);
    shared_->waiting->upTo = changes_;
    shared_->waiting->switches = switches_;
  }
  shared_->wake.notify_one();
}

void HistoryStore::load() {
  if (!keeping_) {
    post([this] { emit loaded({}, true); });
    return;
  }
  submit([](Changes& changes) { changes.load = true; });
}

void HistoryStore::setKeeping(bool on, std::vector<KeptEntry> current) {
  keeping_ = on;
  ++switches_;
  ++changes_;
  known_.clear();
  if (on)
    for (const KeptEntry& entry : current) known_.insert(entry.id);
  submit([&](Changes& changes) { changes.turn(on, std::move(current)); });
}

void HistoryStore::add(KeptEntry entry) {
  if (!keeping_) return;
  ++changes_;
  known_.insert(entry.id);
  submit([&](Changes& changes) { changes.add(std::move(entry)); });
}

void HistoryStore::setResult(const QString& id, KeptResult result) {
  // At most kMaxResultLength characters to look at: cheap here.
  const KeptEntry probe{QStringLiteral("x"), 0, QStringLiteral("0"), result};
  if (!keeping_ || !probe.fitsTheFile()) return;
  ++changes_;
  submit([&](Changes& changes) { changes.setResult(id, std::move(result)); });
}

void HistoryStore::remove(const QStringList& ids) {
  if (!keeping_ || ids.isEmpty()) return;
  ++changes_;
  for (const QString& id : ids) known_.remove(id);
  submit([&](Changes& changes) {
    for (const QString& id : ids) changes.remove(id);
  });
}

void HistoryStore::removeAll() {
  remove(QStringList(known_.begin(), known_.end()));
}

void HistoryStore::report(Trouble trouble) {
  bool& reported = reported_[int(trouble)];
  if (std::exchange(reported, true)) return;
  emit this->trouble(trouble);
}

void HistoryStore::post(std::function<void()> function) {
  // The store outlives this call: its destructor joins the worker first.
  const std::lock_guard notice(shared_->notice);
  QMetaObject::invokeMethod(this, std::move(function), Qt::QueuedConnection);
}

bool HistoryStore::event(QEvent* event) {
  // What the worker posts reaches this thread through Qt's event queue,
  // whose locks ThreadSanitizer does not see. The worker posts while it
  // holds the notice lock; taking it here, before the event is even looked
  // at, puts everything the worker wrote before posting (the queued call's
  // functor among it) before what this thread does with it, for the
  // sanitizer too. It is held for one post at most.
  { const std::lock_guard notice(shared_->notice); }
  return QObject::event(event);
}

void HistoryStore::work(std::stop_token stop) {
  using namespace std::chrono_literals;
  std::unique_lock lock(shared_->mutex);
  while (true) {
    shared_->wake.wait(lock, stop, [&] { return !shared_->waiting->empty(); });
    // The changes that follow at once join these.
    if (!shared_->waiting->empty())
      shared_->wake.wait_for(lock, stop, 100ms, [] { return false; });
    if (shared_->waiting->empty()) {
      if (stop.stop_requested()) return;
      continue;
    }
    std::unique_ptr<Changes> changes =
        std::exchange(shared_->waiting, std::make_unique<Changes>());
    lock.unlock();
    retry_->absorb(std::move(*changes));
    retry_->dropWhatDoesNotFit();
    if (process(*retry_)) {
      retry_ = std::make_unique<Changes>();
    } else {
      // Kept for the next change: a load or a switch is not repeated.
      retry_->load = false;
      if (!retry_->hasEdits() || retry_->turnOff)
        retry_ = std::make_unique<Changes>();
    }
    lock.lock();
  }
}

HistoryStore::Taken HistoryStore::take() {
  HistoryFolder::Read read = folder_->read();
  Taken taken{std::move(read.parsed.entries), read.parsed.complete};
  if (!taken.complete) {
    post([this] { report(Trouble::NotReadCompletely); });
    taken.writable = folder_->moveAside();
  }
  return taken;
}

bool HistoryStore::process(const Changes& changes) {
  const quint64 upTo = changes.upTo;
  const auto notKept = [this] {
    post([this] { report(Trouble::NotKept); });
    return false;
  };
  const auto saved = [this, upTo] {
    post([this, upTo] { emit this->saved(upTo); });
    return true;
  };
  if (changes.turnOn && !folder_->createFolder()) return notKept();
  const HistoryFolder::Lock lock = folder_->lock();
  const bool present = lock && folder_->fileExists();
  // The file as loaded, for the changes that follow in this batch.
  std::optional<Taken> read;
  if (changes.load) {
    Taken taken;
    if (present) {
      folder_->removeStrayTemporaries();
      taken = take();
      if (!taken.complete && taken.writable && !folder_->write(taken.entries))
        notKept();
      if (!taken.writable) notKept();
      read = taken;
    }
    post([this, entries = std::move(taken.entries),
          complete = taken.complete]() mutable {
      for (const KeptEntry& entry : entries) known_.insert(entry.id);
      emit loaded(std::move(entries), complete);
    });
  }
  if (changes.turnOff) {
    if (lock && !folder_->removeFile()) return notKept();
    return saved();
  }
  // Nothing to write (a load, or only entries that do not fit the file):
  // every change made is where it belongs.
  if (!changes.turnOn && !changes.hasEdits()) return saved();
  if (!lock) return notKept();
  if (!changes.turnOn && !present) {
    // Another calculator turned keeping off: nothing more is written.
    const quint64 switches = changes.switches;
    post([this, switches] {
      if (switches != switches_ || !keeping_) return;
      keeping_ = false;
      emit keepingEnded();
    });
    return true;
  }
  Taken taken;
  if (changes.discardFile) {
    // Turned off and on again: the file is replaced.
  } else if (read) {
    taken = std::move(*read);
  } else if (present) {
    taken = take();
  }
  if (!taken.writable) return notKept();
  changes.applyTo(taken.entries);
  if (!folder_->write(taken.entries)) return notKept();
  return saved();
}
