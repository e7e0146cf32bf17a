// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// `mode` is handed on every time; open uses it only when the flags create a file.
int FileSystem::open(const char* path, int flags, mode_t mode) const {
  return ::open(path, flags, mode);
}

// This may return fewer bytes than `size`, so callers loop.
ssize_t FileSystem::write(int fd, const void* data, std::size_t size) const {
  return ::write(fd, data, size);
}

int FileSystem::fsync(int fd) const { return ::fsync(fd); }

int FileSystem::rename(const char* from, const char* to) const {
  return ::rename(from, to);
}
