// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

#include "settings/zoom_levels.h"

// What the view settings hold, and their file's text: one "name=value" a
// line, for example
//
//   zoom=150
//   digit-grouping=true
//
// with "zoom" one of the zoom levels and "digit-grouping" true or false.
// Blank lines and lines starting with "#" are skipped; a setting left out
// keeps its default.
struct ViewValues {
  int zoomPercent = zoom_levels::kNormal;
  bool digitGrouping = false;

  friend bool operator==(const ViewValues&, const ViewValues&) = default;
};

namespace view_settings_format {

// A settings file is a few dozen bytes; a larger one is not ours.
inline constexpr qsizetype kMaxFileSize = 4096;

// The values in `text`; none when it is larger than kMaxFileSize or damaged:
// a line that is not a known name with a valid value, a name given twice,
// a NUL byte.
std::optional<ViewValues> parse(QByteArrayView text);

// The file's text for `values`, every setting written out.
QByteArray format(const ViewValues& values);

}  // namespace view_settings_format
