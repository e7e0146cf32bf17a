// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/evaluation_flow/busy_indication.h"

#include <QCursor>
#include <QGuiApplication>

#include <utility>

#include "calculator_screen/widgets/progress_line.h"

BusyIndication::BusyIndication(ProgressLine& progress, Share share,
                               QObject* parent)
    : QObject(parent), progress_(progress), share_(std::move(share)) {
  delay_.setSingleShot(true);
  delay_.setInterval(kDelayMilliseconds);
  connect(&delay_, &QTimer::timeout, this, &BusyIndication::show);
  step_.setInterval(kStepMilliseconds);
  connect(&step_, &QTimer::timeout, this, &BusyIndication::follow);
}

BusyIndication::~BusyIndication() { stop(); }

void BusyIndication::start() {
  if (!shown_) delay_.start();
}

void BusyIndication::stop() {
  delay_.stop();
  step_.stop();
  if (!shown_) return;
  shown_ = false;
  QGuiApplication::restoreOverrideCursor();
  progress_.hide();
}

void BusyIndication::show() {
  if (shown_) return;
  shown_ = true;
  QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
  follow();
  step_.start();
  emit shown();
}

void BusyIndication::follow() {
  // The engine tells how much of the text it has evaluated. While that is
  // nothing yet (one long factorial or power at the start), a moving line
  // says that it works without promising how long.
  const double share = share_();
  if (share > 0)
    progress_.showProgress(share);
  else
    progress_.showProgress();
}
