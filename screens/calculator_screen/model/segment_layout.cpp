// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/segment_layout.h"

#include <algorithm>

SegmentLayout SegmentLayout::of(QStringView segment) {
  SegmentLayout layout;
  layout.length = segment.size();
  // "(" enters a segment only as part of a function name, so the first "("
  // finds the form.
  const qsizetype open = segment.indexOf(u'(');
  // Without a "(" the segment is plain, and every index but length stays -1.
  if (open < 0) return layout;
  if (open >= 3 && segment.mid(open - 3, 3) == u"pow") {
    layout.kind = Kind::Power;
    layout.formStart = open - 3;
  } else if (open >= 4 && segment.mid(open - 4, 4) == u"root") {
    layout.kind = Kind::Root;
    layout.formStart = open - 4;
  } else {
    return layout;
  }
  layout.open = open;
  layout.separator = segment.indexOf(u';', open + 1);
  // ")" closes the form after its ";".
  layout.close = segment.indexOf(u')', std::max(open, layout.separator) + 1);
  return layout;
}

qsizetype visibleLength(QStringView segment, bool degreeEntry) {
  const SegmentLayout layout = SegmentLayout::of(segment);
  const qsizetype length = segment.size();
  const qsizetype end = layout.closed() ? layout.close : length;
  const qsizetype tail = layout.closed() ? length - layout.close - 1 : 0;
  switch (layout.kind) {
    case SegmentLayout::Kind::Plain: return length;
    case SegmentLayout::Kind::Power:
      // base and exponent show, "pow(", ";" and ")" do not
      return layout.formStart + (end - layout.open - 1) -
             (layout.separator >= 0 ? 1 : 0) + tail;
    case SegmentLayout::Kind::Root: {
      const qsizetype radicandEnd =
          layout.separator >= 0 ? layout.separator : end;
      const qsizetype radicand = radicandEnd - layout.open - 1;
      const qsizetype degree =
          layout.separator >= 0 ? end - layout.separator - 1 : 0;
      // While the degree is taken the radicand is not opened, so neither "√(" nor the radicand
      // shows.
      const bool radicandShown = layout.closed() || !degreeEntry;
      qsizetype shown = layout.formStart + degree + tail;
      // For "root(8;3" after the second press: degree 1, radicand 1, plus 2 for "√(" gives 4, the
      // "³√(8" shown.
      if (radicandShown) shown += 2 + radicand + (layout.closed() ? 1 : 0);
      return shown;
    }
  }
  return length;
}
