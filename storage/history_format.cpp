// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_format.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <optional>

#include "history_bounds.h"
#include "kept_text.h"

namespace history_format {
namespace {

using history_bounds::kMaxLineBytes;

// Each line in turn, without its '\n' or a '\r' before it.
template <typename Visit>
void forEachLine(QByteArrayView bytes, Visit visit) {
  // Each pass splits off the text up to the next '\n'; with none left, the rest is the last line
  // and the view empties. So a trailing newline adds no empty line, and "a\r\nb" visits "a" then
  // "b".
  while (!bytes.isEmpty()) {
    const qsizetype end = bytes.indexOf('\n');
    QByteArrayView line = end < 0 ? bytes : bytes.first(end);
    bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
    if (line.endsWith('\r')) line.chop(1);
    visit(line);
  }
}

// An empty line also counts as blank, so empty and whitespace-only lines are skipped without
// making the file incomplete.
bool isBlank(QByteArrayView line) {
  for (const char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

std::optional<QJsonObject> objectOf(QByteArrayView line) {
  // A line longer than kMaxLineBytes is rejected before any JSON parsing, which bounds the work
  // done for each line.
  if (line.size() > kMaxLineBytes) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(line.toByteArray(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return std::nullopt;
  return document.object();
}

// Only a whole, non-negative JSON number up to kept_text::kMaxCount passes. The !(d >= 0) form
// also rejects NaN, and 3.5 or -1 give nullopt.
std::optional<qint64> countOf(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double d = value.toDouble();
  if (!(d >= 0) || d > double(kept_text::kMaxCount) || std::floor(d) != d)
    return std::nullopt;
  return qint64(d);
}

std::optional<QString> plainOf(const QJsonValue& value, qsizetype maxLength) {
  if (!value.isString()) return std::nullopt;
  QString text = value.toString();
  if (text.size() > maxLength || !kept_text::isPlain(text)) return std::nullopt;
  return text;
}

// Any field that fails rejects the whole line, and the caller then marks the file incomplete. The
// closing fitsTheFile check also covers the id's shape and the cut counts.
std::optional<KeptEntry> entryOf(QByteArrayView line) {
  const std::optional<QJsonObject> object = objectOf(line);
  if (!object) return std::nullopt;
  KeptEntry entry;
  const QJsonValue id = object->value(QLatin1String("id"));
  if (!id.isString()) return std::nullopt;
  entry.id = id.toString();
  const std::optional<qint64> time = countOf(object->value("time"));
  const std::optional<QString> expression = plainOf(
      object->value("expression"), history_bounds::kMaxExpressionLength);
  if (!time || !expression) return std::nullopt;
  entry.time = *time;
  entry.expression = *expression;
  const QJsonValue result = object->value("result");
  // A result is optional, but once present it must be readable plain text, and resultCut is
  // accepted only beside a result.
  if (!result.isUndefined()) {
    const std::optional<QString> text =
        plainOf(result, history_bounds::kMaxResultLength);
    if (!text) return std::nullopt;
    entry.result = KeptResult{*text};
    const QJsonValue cut = object->value("resultCut");
    if (!cut.isUndefined()) {
      if (!cut.isObject()) return std::nullopt;
      const std::optional<qint64> integerDigits =
          countOf(cut.toObject().value("integerDigits"));
      const std::optional<qint64> decimalPlaces =
          countOf(cut.toObject().value("decimalPlaces"));
      if (!integerDigits || !decimalPlaces) return std::nullopt;
      entry.result->cut = true;
      entry.result->integerDigits = *integerDigits;
      entry.result->decimalPlaces = *decimalPlaces;
    }
  } else if (object->contains("resultCut")) {
    return std::nullopt;
  }
  if (!entry.fitsTheFile()) return std::nullopt;
  return entry;
}

enum class Header {
  Current,  // this format, version 1
  Other,    // a newer version, another format or a broken header
  None,     // an entry: the header is missing
};

// A first line that is an object with an id but no format is taken as an entry, so parse reads it
// rather than skipping it. Anything else without the exact format name, or longer than
// kMaxHeaderBytes, is Other.
Header headerOf(QByteArrayView line) {
  const std::optional<QJsonObject> object = objectOf(line);
  if (object && !object->contains("format") && object->contains("id"))
    return Header::None;
  if (!object || line.size() > history_bounds::kMaxHeaderBytes ||
      object->value("format").toString() != kFormatName)
    return Header::Other;
  const std::optional<qint64> version = countOf(object->value("version"));
  return version && *version == kVersion ? Header::Current : Header::Other;
}

// Reads the entry lines of `bytes` into `parsed`, skipping the first line
// when `skipFirst`.
void readEntries(QByteArrayView bytes, bool skipFirst, Parsed& parsed) {
  // `where` maps an id to its slot in `read`. This lets a later duplicate empty the earlier slot
  // while the surviving lines keep their order.
  QHash<QString, std::size_t> where;
  std::vector<std::optional<KeptEntry>> read;
  bool first = true;
  forEachLine(bytes, [&](QByteArrayView line) {
    if (std::exchange(first, false) && skipFirst) return;
    if (isBlank(line)) return;
    std::optional<KeptEntry> entry = entryOf(line);
    if (!entry) {
      parsed.complete = false;
      return;
    }
    // A repeated id: the later line stands.
    const auto seen = where.constFind(entry->id);
    if (seen != where.constEnd()) {
      // The earlier slot is reset rather than erased, so the indexes stored in `where` stay valid.
      // The entry ends up at the position of the later line.
      read[*seen].reset();
      parsed.complete = false;
    }
    where.insert(entry->id, read.size());
    read.push_back(std::move(entry));
  });
  for (std::optional<KeptEntry>& entry : read)
    if (entry) parsed.entries.push_back(std::move(*entry));
  // Trimming to the bounds drops the oldest entries, and dropping any of them also marks the read
  // incomplete.
  if (withinBounds(parsed.entries)) parsed.complete = false;
}

QByteArrayView firstLine(QByteArrayView bytes) {
  const qsizetype end = bytes.indexOf('\n');
  QByteArrayView line = end < 0 ? bytes : bytes.first(end);
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

}  // namespace

Parsed parse(QByteArrayView file) {
  Parsed parsed;
  // A newer version's entries are read as far as they fit this one, but
  // the file is not complete.
  const Header header = headerOf(firstLine(file));
  // Only Current starts complete. For None, readEntries reads every line including the first; for
  // Other, it skips the first line; both leave the result incomplete.
  parsed.complete = header == Header::Current;
  readEntries(file, header != Header::None, parsed);
  return parsed;
}

Parsed parseTail(QByteArrayView tail) {
  Parsed parsed;
  // The first line is skipped because the tail most likely begins partway through a line.
  readEntries(tail, true, parsed);
  parsed.complete = false;
  return parsed;
}

QByteArray write(const std::vector<KeptEntry>& entries) {
  QByteArray file;
  // The reservation is an estimate: the header limit, plus each entry's texts, plus a per-line
  // allowance. It lets the appends below rarely reallocate.
  qsizetype size = history_bounds::kMaxHeaderBytes;
  for (const KeptEntry& entry : entries)
    size += entry.expression.size() + history_bounds::kMaxLineOverhead +
            (entry.result ? entry.result->text.size() : 0);
  file.reserve(size);
  file += QByteArrayLiteral("{\"format\":\"") + kFormatName +
          "\",\"version\":" + QByteArray::number(kVersion) + "}\n";
  for (const KeptEntry& entry : entries) {
    file += "{\"id\":\"";
    // Texts are appended through Latin-1 with no JSON escaping. This rests on the precondition
    // that each entry fitsTheFile, so no '"', '\' or non-ASCII character appears.
    file += entry.id.toLatin1();
    file += "\",\"time\":";
    file += QByteArray::number(entry.time);
    file += ",\"expression\":\"";
    file += entry.expression.toLatin1();
    file += '"';
    if (entry.result) {
      file += ",\"result\":\"";
      file += entry.result->text.toLatin1();
      file += '"';
      if (entry.result->cut) {
        file += ",\"resultCut\":{\"integerDigits\":";
        file += QByteArray::number(entry.result->integerDigits);
        file += ",\"decimalPlaces\":";
        file += QByteArray::number(entry.result->decimalPlaces);
        file += '}';
      }
    }
    file += "}\n";
  }
  return file;
}

bool withinBounds(std::vector<KeptEntry>& entries) {
  std::size_t keep = 0;
  qsizetype total = 0;
  // The walk goes from the newest entry backwards and stops at the entry limit or when the
  // expression total would pass its limit. For example, take expressions of 5, 3 and 4 characters,
  // oldest first, with a total limit of 8: it keeps 4, then 3 (total 7), and stops at 5.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (keep == std::size_t(history_bounds::kMaxEntries) ||
        total + it->expression.size() > history_bounds::kMaxExpressionTotal)
      break;
    total += it->expression.size();
    ++keep;
  }
  // When nothing is past the bounds, the vector is left untouched and false tells the caller so.
  if (keep == entries.size()) return false;
  // Erasing from the front removes the oldest entries, keeping the newest `keep`.
  entries.erase(entries.begin(), entries.end() - std::ptrdiff_t(keep));
  return true;
}

}  // namespace history_format
