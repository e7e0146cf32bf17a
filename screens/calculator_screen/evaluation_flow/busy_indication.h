// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class ProgressLine;

// Shows that the window works on a long evaluation: once kDelayMilliseconds
// have passed since `start` without a `stop`, a busy cursor over the whole
// application and the progress line over the divider, which follows the
// evaluation's share of work done every kStepMilliseconds, and says so
// (`shown`) once. A quicker evaluation shows nothing at all.
class BusyIndication : public QObject {
  Q_OBJECT

 public:
  // The share of the work done so far, from 0 to 1.
  using Share = std::function<double()>;

  static constexpr int kDelayMilliseconds = 150;
  static constexpr int kStepMilliseconds = 100;

  BusyIndication(ProgressLine& progress, Share share,
                 QObject* parent = nullptr);
  ~BusyIndication() override;

  // An evaluation started: shows the indication if it is still running
  // after the delay.
  void start();
  // It ended or was cancelled: hides the indication, or keeps it from
  // showing.
  void stop();

 signals:
  // The indication has just appeared: the evaluation is a long one.
  void shown();

 private:
  void show();
  void follow();

  ProgressLine& progress_;
  Share share_;
  QTimer delay_;
  QTimer step_;  // runs while the indication shows
  bool shown_ = false;
};
