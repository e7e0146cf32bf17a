// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "file_descriptor/file_descriptor.h"
#include "history_bounds.h"

namespace {

// Prefix of files written before the rename; removeStrayTemporaries removes any that are left
// over.
constexpr char kTemporaryPrefix[] = "history.jsonl.tmp-";
// Prefix for a file moved aside by moveAside, followed by a time stamp and a random suffix.
constexpr char kAsidePrefix[] = "history.jsonl.unread-";

// Sixteen hex digits, zero-padded: 0xab gives "00000000000000ab", so every random suffix has the
// same length.
QByteArray randomHex() {
  return QByteArray::number(QRandomGenerator::system()->generate64(), 16)
      .rightJustified(16, '0');
}

// Up to `size` bytes from `offset`, fewer only at the file's end; none on an
// error.
std::optional<QByteArray> readAt(int fd, off_t offset, qint64 size) {
  // The buffer is sized for the whole request and cut to what was read, so a short file returns
  // fewer bytes.
  QByteArray bytes(size, Qt::Uninitialized);
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, bytes.data() + done, size_t(size - done),
                              offset + off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    done += n;
  }
  bytes.truncate(done);
  return bytes;
}

}  // namespace

HistoryFolder::HistoryFolder(QString folder,
                             std::shared_ptr<const FileSystem> fileSystem)
    : folder_(std::move(folder)), fileSystem_(std::move(fileSystem)) {}

QString HistoryFolder::filePath() const {
  return folder_ + QLatin1Char('/') + QLatin1String(kFileName);
}

bool HistoryFolder::fileExists() const {
  struct stat st;
  return ::lstat(QFile::encodeName(filePath()).constData(), &st) == 0;
}

// The descriptor held before is closed, dropping its lock, before the other's is taken over and
// the other is left empty.
HistoryFolder::Lock& HistoryFolder::Lock::operator=(Lock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

HistoryFolder::Lock::~Lock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor drops the lock
}

// Takes an exclusive flock on the folder's own descriptor. It waits until the lock is free and
// retries after a signal; on any other failure `held` closes the descriptor and an empty Lock is
// returned.
HistoryFolder::Lock HistoryFolder::lock() const {
  const int fd = ::open(QFile::encodeName(folder_).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  Lock held(fd);
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return {};
  }
  return held;
}

bool HistoryFolder::createFolder() const {
  // cleanPath drops doubled and trailing slashes, and the search starts past the leading one:
  // "/a/b" makes "/a", then "/a/b".
  const QByteArray path = QFile::encodeName(QDir::cleanPath(folder_));
  qsizetype slash = 0;
  do {
    slash = path.indexOf('/', slash + 1);
    const QByteArray part = slash < 0 ? path : path.first(slash);
    if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return false;
  } while (slash >= 0);
  struct stat st;
  if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // Only the last folder is set to 0700; the folders above it keep their modes.
  return (st.st_mode & 07777) == 0700 || ::chmod(path.constData(), 0700) == 0;
}

// Device, inode, size and both times in nanoseconds, so a file replaced or edited since shows up
// as a different identity.
std::optional<HistoryFolder::Identity> HistoryFolder::identity() const {
  struct stat st;
  if (::lstat(QFile::encodeName(filePath()).constData(), &st) != 0)
    return std::nullopt;
  return Identity{
      st.st_dev, st.st_ino, st.st_size,
      qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
      qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

HistoryFolder::Read HistoryFolder::read() {
  using history_bounds::kMaxFileBytes;
  using history_bounds::kReadSlack;
  Read result;
  const std::optional<Identity> now = identity();
  if (!now) return result;
  result.present = true;
  // When the file is unchanged since this object's own write, the entries it wrote are returned
  // without reading the file.
  if (written_ && *now == *written_) {
    result.parsed.entries = writtenEntries_;
    return result;
  }
  // A read that fails before parsing stays present but incomplete; a parse replaces the whole
  // result.
  result.parsed.complete = false;
  // O_NOFOLLOW refuses a symbolic link and O_NONBLOCK keeps a pipe from blocking the open; fstat
  // then refuses anything that is not a plain file.
  const FileDescriptor fd(
      ::open(QFile::encodeName(filePath()).constData(),
             O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat st;
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
    return result;
  // 26,512,256 + 1,048,576 = 27,560,832 bytes.
  const qint64 limit = kMaxFileBytes + kReadSlack;
  if (st.st_size <= limit) {
    // One byte more than its size: the end of a file that grew meanwhile
    // (edited in place) is read too.
    const std::optional<QByteArray> bytes =
        readAt(fd.get(), 0, qint64(st.st_size) + 1);
    if (bytes) result.parsed = history_format::parse(*bytes);
    return result;
  }
  // A larger file is read only from its last `limit` bytes, which parseTail takes.
  const std::optional<QByteArray> tail =
      readAt(fd.get(), off_t(st.st_size - limit), limit);
  if (tail) result.parsed = history_format::parseTail(*tail);
  return result;
}

bool HistoryFolder::syncFolder() const {
  const FileDescriptor fd(::open(QFile::encodeName(folder_).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The fsync goes through fileSystem_, so a test can make the folder's flush fail.
  return fd.get() >= 0 && fileSystem_->fsync(fd.get()) == 0;
}

bool HistoryFolder::write(const std::vector<KeptEntry>& entries) {
  const QByteArray bytes = history_format::write(entries);
  const QByteArray temporary =
      QFile::encodeName(folder_) + '/' + kTemporaryPrefix + randomHex();
  const QByteArray target = QFile::encodeName(filePath());
  FileDescriptor fd(fileSystem_->open(
      temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (fd.get() < 0) return false;
  // The mode passed to open is narrowed by the umask; fchmod sets 0600 exactly.
  bool good = ::fchmod(fd.get(), 0600) == 0;
  qsizetype done = 0;
  while (good && done < bytes.size()) {
    const ssize_t n = fileSystem_->write(fd.get(), bytes.constData() + done,
                                         size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    // A write that writes nothing makes no progress: the disk is full.
    if (n <= 0) good = false;
    done += n > 0 ? n : 0;
  }
  struct stat st;
  good = good && fileSystem_->fsync(fd.get()) == 0 &&
         ::fstat(fd.get(), &st) == 0 && st.st_size == bytes.size();
  // The close comes first so it runs even after a failure, and a failed close fails the write too.
  good = fd.close() && good;
  // rename returns nonzero on failure; the temporary is then removed and the old file stays.
  if (!good || fileSystem_->rename(temporary.constData(), target.constData())) {
    ::unlink(temporary.constData());
    return false;
  }
  // Recorded after the rename, so the next read of this unchanged file reuses writtenEntries_.
  written_ = identity();
  writtenEntries_ = entries;
  // The file is already in place when the folder's flush fails; the false reports only that.
  return syncFolder();
}

bool HistoryFolder::moveAside() const {
  const QByteArray from = QFile::encodeName(filePath());
  const QByteArray stamp =
      QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss").toLatin1();
  for (int attempt = 0; attempt < 8; ++attempt) {
    const QByteArray to = QFile::encodeName(folder_) + '/' + kAsidePrefix +
                          stamp + '-' + randomHex();
    // RENAME_NOREPLACE fails with EEXIST instead of overwriting a file of that name, and a new
    // random name is tried, eight names in all.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                    RENAME_NOREPLACE) == 0)
      return syncFolder();
    if (errno == EEXIST) continue;
    // A file system without RENAME_NOREPLACE: a file is linked (which never
    // replaces), anything else renamed to its fresh random name.
    if (errno != EINVAL) return false;
    struct stat st;
    if (::lstat(from.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
      // link fails when `to` exists, and the next attempt takes a new name.
      if (::link(from.constData(), to.constData()) != 0) continue;
      return ::unlink(from.constData()) == 0 && syncFolder();
    }
    // A name already taken is skipped, since rename would overwrite it.
    if (::lstat(to.constData(), &st) == 0) continue;
    return ::rename(from.constData(), to.constData()) == 0 && syncFolder();
  }
  return false;
}

bool HistoryFolder::removeFile() {
  // The cached identity is forgotten first, so a later read cannot reuse the entries of a removed
  // file.
  written_.reset();
  writtenEntries_.clear();
  const QByteArray path = QFile::encodeName(filePath());
  // A file already missing counts as removed, and the result of the folder's flush is ignored.
  if (::unlink(path.constData()) != 0 && errno != ENOENT) return false;
  syncFolder();
  return true;
}

void HistoryFolder::removeStrayTemporaries() const {
  const QByteArray folder = QFile::encodeName(folder_);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()),
                                                &::closedir);
  if (!dir) return;
  std::vector<QByteArray> stray;
  // Names are collected first and unlinked only after the listing has been read; a failed unlink
  // is ignored.
  while (const dirent* entry = ::readdir(dir.get())) {
    if (QByteArrayView(entry->d_name).startsWith(kTemporaryPrefix))
      stray.push_back(folder + '/' + entry->d_name);
  }
  for (const QByteArray& path : stray) ::unlink(path.constData());
}
