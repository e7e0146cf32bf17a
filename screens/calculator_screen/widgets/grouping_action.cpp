// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/grouping_action.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

QAction* addGroupingAction(QMenu& menu, bool on) {
  menu.addSeparator();
  //: A check item of the display's and the result line's context menus:
  //: draws the digits of numbers in groups of three, separated by space.
  QAction* action = menu.addAction(
      QCoreApplication::translate("DigitGrouping", "&Group Digits"));
  action->setObjectName(QStringLiteral("group-digits"));
  action->setCheckable(true);
  action->setChecked(on);
  return action;
}
