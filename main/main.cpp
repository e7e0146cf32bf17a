// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator program: one window, 600 by 800, no smaller than 600 by 600.
// Besides --help and --version it takes no options of its own (Qt's are
// Qt's) and stores nothing but the view settings the user changes (MyApp);
// its only output is the segment line the screen writes after every display
// update.

#include <QApplication>
#include <QIcon>

#include <iostream>

#include "main/command_line.h"
#include "main/my_app.h"
#include "translations/locale_translations.h"

int main(int argc, char* argv[]) {
  if (const auto status = answerInformationOptions(argc, argv, std::cout)) {
    return *status;
  }
  QApplication application(argc, argv);
  const LocaleTranslations translations;
  QGuiApplication::setApplicationDisplayName(QString());
  // The desktop entry's name is also the Wayland app_id, which ties the
  // window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
  QApplication::setWindowIcon(
      QIcon(QStringLiteral(":/icons/" QUORVEL_APP_ID ".svg")));

  MyApp window(std::cout);
  requestWindowSize(window);
  window.show();
  return QApplication::exec();
}
