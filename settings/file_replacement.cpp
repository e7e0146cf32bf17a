// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/file_replacement.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "file_descriptor/file_descriptor.h"

namespace {

// Makes `folder` and the folders above it that are missing.
bool makeFolders(const QByteArray& folder) {
  for (qsizetype slash = folder.indexOf('/', 1);;
       slash = folder.indexOf('/', slash + 1)) {
    const QByteArray part = slash < 0 ? folder : folder.first(slash);
    if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return false;
    if (slash < 0) break;
  }
  struct stat status {};
  return ::stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool writeAll(int fd, QByteArrayView content) {
  const char* data = content.data();
  qsizetype left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    left -= written;
  }
  return true;
}

// The folder's entries on the disk, so that the rename survives a crash.
bool flushFolder(const QByteArray& folder) {
  FileDescriptor fd(
      ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0 && fd.close();
}

}  // namespace

bool replaceFile(const QString& path, QByteArrayView content) {
  const QByteArray target =
      QFile::encodeName(QFileInfo(path).absoluteFilePath());
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  if (!makeFolders(folder)) return false;

  QByteArray temporary = target + ".XXXXXX";
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));  // mode 0600
  if (fd.get() < 0) return false;
  const bool written = writeAll(fd.get(), content) && ::fsync(fd.get()) == 0 &&
                       fd.close() &&
                       ::rename(temporary.constData(), target.constData()) == 0;
  if (!written) {
    ::unlink(temporary.constData());
    return false;
  }
  // The new file is in place; a folder that cannot be flushed only makes it
  // less certain to survive a crash of the system.
  flushFolder(folder);
  return true;
}
