// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProgressBar>
#include <QVariantAnimation>

#include <optional>

// The divider under the display as a thin progress bar, in the screen's own
// colours: the divider's colour as the track, the text colour for the part
// done or, when nobody can tell how far the work is, for a short piece that
// sweeps along the line. Laid over the divider and hidden while there is
// nothing to show. Assistive technology sees a progress bar named
// "Calculating" (QProgressBar's own accessible, with its value).
class ProgressLine : public QProgressBar {
  Q_OBJECT

 public:
  explicit ProgressLine(QWidget* parent = nullptr);

  // Shows the line: `share` (0 to 1) of the work done, or, without one, the
  // sweep. Called again, it moves the line on.
  void showProgress(std::optional<double> share = std::nullopt);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool determinate() const { return maximum() > minimum(); }

  QVariantAnimation sweep_;  // 0 to 1 across the line, over and over
};
