// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target of the kept history's reader (storage/history_format.h): the
// input is a history file's bytes. Every entry read fits the file's format,
// the entries keep the history's bounds and their ids are unique; written
// again they make a file within its size that reads back complete and the
// same; and read as the tail of a file too long to read whole, the same
// holds.

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "storage/history_bounds.h"
#include "storage/history_format.h"
#include "storage/kept_entry.h"

namespace {

void checkEntries(const std::vector<KeptEntry>& entries) {
  QSet<QString> ids;
  for (const KeptEntry& entry : entries) {
    fuzz::check(entry.fitsTheFile(), "every entry read fits the format",
                [&] { return entry.id.toStdString(); });
    fuzz::check(!ids.contains(entry.id), "ids are unique",
                [&] { return entry.id.toStdString(); });
    ids.insert(entry.id);
  }
  std::vector<KeptEntry> bounded = entries;
  fuzz::check(!history_format::withinBounds(bounded),
              "the entries read keep the bounds");
}

void checkWrittenAgain(const std::vector<KeptEntry>& entries) {
  const QByteArray written = history_format::write(entries);
  fuzz::check(written.size() <= history_bounds::kMaxFileBytes,
              "a written file keeps its size");
  const history_format::Parsed again = history_format::parse(written);
  fuzz::check(again.complete, "a written file reads complete");
  fuzz::check(again.entries == entries, "a written file reads the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // Larger files only repeat what their lines show; the reader's bounds
  // have tests of their own.
  if (size > 1 << 16) return 0;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data),
                             qsizetype(size));
  const history_format::Parsed parsed = history_format::parse(bytes);
  checkEntries(parsed.entries);
  checkWrittenAgain(parsed.entries);

  const history_format::Parsed tail = history_format::parseTail(bytes);
  fuzz::check(!tail.complete, "a file too long is never complete");
  checkEntries(tail.entries);
  return 0;
}
