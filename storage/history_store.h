// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "file_system.h"
#include "kept_entry.h"

class HistoryFolder;

// The kept history: the calculations a window keeps in
// <folder>/history.jsonl (docs/history-file.md), for the window's thread.
//
// The file's presence is the switch: keeping() starts as it. While keeping
// is off nothing is read or written, the folder is not even made: add,
// setResult, remove and removeAll do nothing, and load reports no entries.
// setKeeping(true, ...) makes the folder (0700) and the file (0600) with the
// window's entries; setKeeping(false) deletes the file. When a write finds
// the file gone (another calculator turned keeping off, or the user deleted
// it), keeping ends for this store too (keepingEnded).
//
// Nothing here touches the disk on the calling thread but the constructor's
// one lstat, and no text is read there: one worker thread per store loads,
// checks, merges and writes. Changes wait there at most a tenth of a second for
// the ones that follow, then reach the disk together, well within a second.
// Every write happens under the folder's lock and applies this store's changes
// to the file as it is then (add by id, set a result by id, remove by id), so
// two calculators on one folder keep both their entries. Destroying the store
// writes what is still waiting first. A change that could not be written
// (trouble NotKept) is tried again with the next change.
//
// A file that cannot be read completely (damaged, cut, of a newer version,
// over its bounds, not a file at all) is moved aside unchanged to a new name
// beside it, and a good file with every entry read takes its place.
class HistoryStore : public QObject {
  Q_OBJECT

 public:
  enum class Trouble {
    // The file held something that could not be read; what could be read
    // was kept, the file moved aside.
    NotReadCompletely,
    // A change could not be written (a full disk, no permission, a folder
    // that cannot be made): the file stays as it was.
    NotKept,
  };
  Q_ENUM(Trouble)

  // $XDG_STATE_HOME/quorvel-calculator, by default
  // ~/.local/state/quorvel-calculator.
  static QString defaultFolder();

  explicit HistoryStore(QString folder, QObject* parent = nullptr);
  // Writes through `fileSystem` (tests give faults through it).
  HistoryStore(QString folder, std::shared_ptr<const FileSystem> fileSystem,
               QObject* parent = nullptr);
  ~HistoryStore() override;

  QString filePath() const;
  // Whether the history is kept: as this store last set or saw it; starts
  // as the file's presence.
  bool keeping() const { return keeping_; }

  // Reads the file on the worker; `loaded` follows through the event loop.
  void load();
  // Turns keeping on with the window's entries (oldest first), merged with
  // any file another calculator made meanwhile; or off, deleting the file.
  void setKeeping(bool on, std::vector<KeptEntry> current = {});
  // Keeps a new entry. Its texts are not even read on the calling thread:
  // the worker leaves out an entry that does not fit the file
  // (KeptEntry::fitsTheFile).
  void add(KeptEntry entry);
  // The result of an entry kept before without one, or changed; a result
  // that does not fit the file is ignored.
  void setResult(const QString& id, KeptResult result);
  void remove(const QStringList& ids);
  // Removes every entry this store loaded or added.
  void removeAll();

  // How many changes this store was given; `saved` carries the count a
  // durable write included.
  quint64 changesMade() const { return changes_; }

 protected:
  bool event(QEvent* event) override;

 signals:
  // The kept entries, oldest first; `complete` false after trouble
  // NotReadCompletely.
  void loaded(std::vector<KeptEntry> entries, bool complete);
  // Each kind at most once in a store's life.
  void trouble(HistoryStore::Trouble trouble);
  // The first `changes` changes (see changesMade) are on the disk, synced.
  void saved(quint64 changes);
  // Keeping ended without setKeeping: another calculator turned it off.
  void keepingEnded();

 private:
  struct Changes;
  struct Taken;
  // Window's thread: hands a change to the worker.
  void submit(const std::function<void(Changes&)>& change);
  void report(Trouble trouble);
  // Worker: runs `function` on the window's thread.
  void post(std::function<void()> function);
  void work(std::stop_token stop);
  // Worker: false when the changes could not be written.
  bool process(const Changes& changes);
  Taken take();

  bool keeping_ = false;
  quint64 changes_ = 0;
  quint64 switches_ = 0;
  QSet<QString> known_;
  bool reported_[2] = {false, false};

  // Shared with the worker (on the heap: a new store gets new locks, also
  // for ThreadSanitizer when it is made where an old one was).
  struct Shared {
    // Held by the worker while it posts to the window's thread (event()).
    std::mutex notice;
    // Guards `waiting`.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_ptr<Changes> waiting;
  };
  std::unique_ptr<Shared> shared_;

  // The worker's own.
  std::unique_ptr<HistoryFolder> folder_;
  // Changes that could not be written, tried again with the next ones.
  std::unique_ptr<Changes> retry_;
  std::jthread worker_;
};
