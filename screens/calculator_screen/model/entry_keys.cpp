// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/entry_keys.h"

#include <ostream>

#include "calculator_screen/model/calculator_input_formatter.h"
#include "calculator_screen/model/calculator_screen_state.h"
#include "calculator_screen/model/segment_layout.h"

namespace entry_keys {

namespace {

// The keys of one segment. `degreeEntry`: its root still takes its degree,
// so its radicand has not been opened.
void appendSegmentKeys(QString& keys, QStringView segment, bool degreeEntry) {
  const SegmentLayout layout = SegmentLayout::of(segment);
  if (layout.kind == SegmentLayout::Kind::Plain || layout.separator < 0) {
    keys.append(segment);
    return;
  }
  const qsizetype end = layout.closed() ? layout.close : segment.size();
  const QStringView first =
      segment.sliced(layout.open + 1, layout.separator - layout.open - 1);
  const QStringView second =
      segment.sliced(layout.separator + 1, end - layout.separator - 1);
  keys.append(segment.first(layout.formStart));
  if (layout.kind == SegmentLayout::Kind::Power) {
    // "pow(" base ";" exponent: the base, then the exponent after a press.
    keys.append(first);
    keys.append(kPower);
    keys.append(second);
    if (layout.closed()) keys.append(kPower);
  } else {
    // "root(" radicand ";" degree: the degree is entered first.
    keys.append(kRoot);
    keys.append(second);
    if (layout.closed() || !degreeEntry) {
      keys.append(kRoot);
      keys.append(first);
    }
    if (layout.closed()) keys.append(kRoot);
  }
  if (layout.closed()) keys.append(segment.sliced(layout.close + 1));
}

}  // namespace

QString of(const HistoryEntry& entry) {
  const QString& text = entry.segments.text();
  // Without a power or a root the keys are the evaluation text itself.
  if (!text.contains(u'(')) return text;
  const QStringList segments = entry.segments.toList();
  QString keys;
  keys.reserve(text.size());
  for (qsizetype i = 0; i < segments.size(); ++i) {
    const bool degreeEntry =
        i == entry.segmentIndex && entry.modes.inRootDegree();
    appendSegmentKeys(keys, segments[i], degreeEntry);
  }
  return keys;
}

std::optional<HistoryEntry> toEntry(QStringView keys) {
  if (keys.isEmpty() ||
      keys.size() > CalculatorScreenState::kMaxExpressionLength)
    return std::nullopt;
  for (const QChar c : keys) {
    if (c != kPower && c != kRoot && !CalculatorInputFormatter::isSymbol(c))
      return std::nullopt;
  }
  // A scratch calculator with nobody listening: no segment lines, no hooks.
  std::ostream nowhere(nullptr);
  CalculatorScreenState scratch(nowhere,
                                [](std::string_view) { return std::string(); });
  // Each run of symbols is entered as a paste enters it; the two buttons
  // are pressed between the runs.
  qsizetype start = 0;
  const auto enterRun = [&](qsizetype end) {
    if (end > start &&
        !scratch.paste(keys.sliced(start, end - start).toString()))
      return false;
    return true;
  };
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (keys[i] != kPower && keys[i] != kRoot) continue;
    if (!enterRun(i)) return std::nullopt;
    if (keys[i] == kPower)
      scratch.powFunction();
    else
      scratch.pressRoot();
    start = i + 1;
  }
  if (!enterRun(keys.size())) return std::nullopt;
  HistoryEntry entry = scratch.currentEntry();
  // A press the calculator refused, or a text in another form: the keys of
  // what was entered differ.
  if (entry.length == 0 || of(entry) != keys) return std::nullopt;
  return entry;
}

}  // namespace entry_keys
