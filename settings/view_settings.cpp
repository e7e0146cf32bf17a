// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/view_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

#include "settings/file_replacement.h"

namespace {

// The file's values; none when it is missing, no plain file (a folder, a
// pipe), unreadable, too large or damaged.
std::optional<ViewValues> readFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // One byte more than allowed tells an oversized file, whatever its size
  // claims.
  const QByteArray text = file.read(view_settings_format::kMaxFileSize + 1);
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return view_settings_format::parse(text);
}

}  // namespace

ViewSettings::ViewSettings(QString filePath)
    : filePath_(std::move(filePath)),
      values_(readFile(filePath_).value_or(ViewValues{})) {}

QString ViewSettings::standardFilePath() {
  QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (home.isEmpty() || QDir::isRelativePath(home))
    home = QDir::homePath() + QStringLiteral("/.config");
  return home + QStringLiteral("/quorvel-calculator/view.conf");
}

bool ViewSettings::setZoomPercent(int percent) {
  if (!zoom_levels::isLevel(percent)) return false;
  ViewValues changed = values_;
  changed.zoomPercent = percent;
  return change(changed);
}

bool ViewSettings::setDigitGrouping(bool on) {
  ViewValues changed = values_;
  changed.digitGrouping = on;
  return change(changed);
}

bool ViewSettings::change(const ViewValues& values) {
  if (values == values_) return true;
  values_ = values;
  return replaceFile(filePath_, view_settings_format::format(values_));
}
