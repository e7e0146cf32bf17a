// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target of the view settings file's reading
// (settings/view_settings_format.h): the input is the file's content. Any
// content is read without a crash; what is accepted holds a zoom level,
// is no larger than a settings file may be, and writing the values read
// and reading them again gives the same values.

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "settings/view_settings_format.h"

namespace {

std::string describe(const ViewValues& values) {
  return "zoom " + std::to_string(values.zoomPercent) + ", grouping " +
         (values.digitGrouping ? "on" : "off");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const QByteArrayView text(reinterpret_cast<const char*>(data),
                            static_cast<qsizetype>(size));
  const std::optional<ViewValues> values = view_settings_format::parse(text);
  if (!values) return 0;
  fuzz::check(text.size() <= view_settings_format::kMaxFileSize,
              "an oversized file is refused",
              [&] { return std::to_string(text.size()) + " bytes"; });
  fuzz::check(zoom_levels::isLevel(values->zoomPercent),
              "the zoom read is a zoom level",
              [&] { return describe(*values); });
  fuzz::check(!text.contains('\0'), "a file with a NUL byte is refused");
  const QByteArray written = view_settings_format::format(*values);
  fuzz::check(written.size() <= view_settings_format::kMaxFileSize,
              "what is written can be read again", written.constData());
  fuzz::check(view_settings_format::parse(written) == values,
              "the values written read back the same", [&] {
                return describe(*values) + " as " + written.toStdString();
              });
  return 0;
}
