// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "settings/view_settings_format.h"

// The view settings of the window (zoom, digit grouping), kept in a small
// file only once the user has changed one: a run that changes nothing
// writes no file and makes no folder. The file is read once, when the
// settings are made; a missing, unreadable, oversized or damaged one gives
// the defaults and stays as it is until the user changes a setting, which
// writes the whole file anew (file_replacement.h). A file that cannot be
// written leaves the value in effect for this run.
class ViewSettings {
 public:
  // The settings kept in `filePath`, read now.
  explicit ViewSettings(QString filePath);

  // $XDG_CONFIG_HOME/quorvel-calculator/view.conf, with ~/.config for
  // XDG_CONFIG_HOME when it is unset, empty or not an absolute path.
  static QString standardFilePath();

  const QString& filePath() const { return filePath_; }
  const ViewValues& values() const { return values_; }
  int zoomPercent() const { return values_.zoomPercent; }
  bool digitGrouping() const { return values_.digitGrouping; }

  // The user chose a value: it is kept, and the file written when the value
  // differs from the one in effect. False when `percent` is no zoom level
  // (nothing changes) or the file could not be written.
  bool setZoomPercent(int percent);
  bool setDigitGrouping(bool on);

 private:
  bool change(const ViewValues& values);

  QString filePath_;
  ViewValues values_;
};
