// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "file_system.h"
#include "history_format.h"
#include "kept_entry.h"

// The history's folder and its file, history.jsonl, used synchronously on
// the store's worker thread (or by a test or a benchmark).
//
// Every change happens while holding the folder's lock (flock on the folder
// itself, so turning keeping off leaves no lock file behind): two
// calculators on one folder take turns. A write goes to a new temporary file
// beside the file (history.jsonl.tmp-<random>), checks every write, the
// file's size and its fsync, renames it over the file and syncs the folder;
// whatever fails, the file stays as it was. Temporary files are made only
// under the lock, so any seen under the lock is stray (its writer was
// killed) and removeStrayTemporaries deletes it.
class HistoryFolder {
 public:
  static constexpr char kFileName[] = "history.jsonl";

  explicit HistoryFolder(QString folder,
                         std::shared_ptr<const FileSystem> fileSystem =
                             std::make_shared<FileSystem>());

  const QString& folder() const { return folder_; }
  QString filePath() const;
  // Whether anything is at the file's path (the switch): one lstat.
  bool fileExists() const;

  // The folder's exclusive lock while it lives.
  class Lock {
   public:
    Lock() = default;
    explicit Lock(int fd) : fd_(fd) {}
    Lock(Lock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Lock& operator=(Lock&& other) noexcept;
    ~Lock();
    explicit operator bool() const { return fd_ >= 0; }

   private:
    int fd_ = -1;
  };
  // Waits for the lock; a false Lock when the folder is missing or cannot
  // be opened.
  Lock lock() const;
  // Makes the folder and the missing folders above it (0700), and sets the
  // folder's own permissions to 0700.
  bool createFolder() const;

  struct Read {
    bool present = false;
    history_format::Parsed parsed;
  };
  // Reads the file: of a longer one only its last
  // history_bounds::kMaxFileBytes + kReadSlack bytes. Anything but a regular
  // file at the path reads as incomplete and empty. When the file is the
  // one this object wrote last (device, inode, size and times unchanged),
  // gives the entries written without reading.
  Read read();
  // Replaces the file by one holding `entries`, atomically; false, with the
  // file untouched, when anything fails.
  bool write(const std::vector<KeptEntry>& entries);
  // Moves whatever is at the file's path aside, to a new name beside it
  // (history.jsonl.unread-<UTC time>-<random>), never replacing anything.
  bool moveAside() const;
  // Deletes the file; true when it is gone.
  bool removeFile();
  void removeStrayTemporaries() const;

 private:
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    bool operator==(const Identity&) const = default;
  };
  std::optional<Identity> identity() const;
  bool syncFolder() const;

  QString folder_;
  std::shared_ptr<const FileSystem> fileSystem_;
  std::optional<Identity> written_;
  std::vector<KeptEntry> writtenEntries_;
};
