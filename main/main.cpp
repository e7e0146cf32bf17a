// The calculator program: one window, 600 by 800, no smaller than 600 by 600.
// It takes no options of its own and stores nothing; its only output is the
// segment line the screen writes after every display update.

#include <QApplication>

#include <iostream>

#include "main/my_app.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QGuiApplication::setApplicationDisplayName(QString());
  QGuiApplication::setDesktopFileName(QStringLiteral("quorvel-calculator"));

  MyApp window(std::cout);
  requestWindowSize(window);
  window.show();
  return QApplication::exec();
}
