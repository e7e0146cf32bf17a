// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Replaces the file at `path` by one holding `content`, whole or not at all:
// the folders up to it are made when missing (mode 0700), the content goes
// into a new file beside it, every write, the flush to the disk (fsync) and
// the close are checked, and only then is it renamed over `path` and the
// folder's entry flushed too. On any failure (a full disk, no permission, a
// folder in the way) the new file is removed, `path` is left as it was and
// the answer is false.
bool replaceFile(const QString& path, QByteArrayView content);
