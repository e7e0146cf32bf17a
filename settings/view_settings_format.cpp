// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/view_settings_format.h"

namespace view_settings_format {

namespace {

constexpr QByteArrayView kZoom = "zoom";
constexpr QByteArrayView kDigitGrouping = "digit-grouping";

// A whole number of at most three digits, no sign.
std::optional<int> percentFrom(QByteArrayView value) {
  // Three digits at most keep the number far inside int, and every level has three digits:
  // "0000000150" is refused here.
  if (value.isEmpty() || value.size() > 3) return std::nullopt;
  int number = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    // "175" builds up as 1, 17, 175; any sign, dot or space fails the digit check above.
    number = number * 10 + (c - '0');
  }
  return number;
}

std::optional<bool> flagFrom(QByteArrayView value) {
  // Only lower-case "true" and "false" are accepted; "TRUE" or "yes" make the text damaged.
  if (value == "true") return true;
  if (value == "false") return false;
  return std::nullopt;
}

}  // namespace

std::optional<ViewValues> parse(QByteArrayView text) {
  if (text.size() > kMaxFileSize || text.contains('\0')) return std::nullopt;
  ViewValues values;
  bool zoomSeen = false;
  bool groupingSeen = false;
  // The `<=` visits the piece after the last newline: for "zoom=200\n" (9 bytes) the second pass
  // has start 9, an empty line that is skipped, and start 10 ends the loop.
  for (qsizetype start = 0; start <= text.size();) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    // trimmed drops the '\r' of a CRLF line and any surrounding spaces.
    const QByteArrayView line = text.sliced(start, end - start).trimmed();
    start = end + 1;
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) return std::nullopt;
    // Name and value are trimmed separately, so "zoom = 300" reads as "zoom" and "300".
    const QByteArrayView name = line.first(equals).trimmed();
    const QByteArrayView value = line.sliced(equals + 1).trimmed();
    // A name seen once falls through to the else below, so a second "zoom" refuses the whole text.
    if (name == kZoom && !zoomSeen) {
      const std::optional<int> percent = percentFrom(value);
      // A three-digit number that is no level, such as 110, is refused too.
      if (!percent || !zoom_levels::isLevel(*percent)) return std::nullopt;
      values.zoomPercent = *percent;
      zoomSeen = true;
    } else if (name == kDigitGrouping && !groupingSeen) {
      const std::optional<bool> flag = flagFrom(value);
      if (!flag) return std::nullopt;
      values.digitGrouping = *flag;
      groupingSeen = true;
    } else {
      return std::nullopt;
    }
  }
  // Any setting not named in the text keeps its default.
  return values;
}

QByteArray format(const ViewValues& values) {
  return kZoom.toByteArray() + '=' + QByteArray::number(values.zoomPercent) +
         '\n' + kDigitGrouping.toByteArray() + '=' +
         (values.digitGrouping ? "true" : "false") + '\n';
}

}  // namespace view_settings_format
