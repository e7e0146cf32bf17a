// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstddef>

// The calls through which the store writes a history file, each the POSIX
// call of the same name with its return value and errno. Tests derive from
// it to give short writes, a full disk or a refused permission; the store
// itself uses this one.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int open(const char* path, int flags, mode_t mode) const;
  virtual ssize_t write(int fd, const void* data, std::size_t size) const;
  // For the written file and, after the rename, for its folder.
  virtual int fsync(int fd) const;
  virtual int rename(const char* from, const char* to) const;
};
