// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Floors for the start-up benchmark: an empty Qt 6 Widgets window of the
// calculator's size and, built with FLOOR_WITH_TEXT, the same window showing
// one line of text, which adds what any program that draws text pays for
// loading the desktop's font configuration.

#include <QApplication>
#include <QWidget>
#ifdef FLOOR_WITH_TEXT
#include <QLabel>
#include <QVBoxLayout>
#endif

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
#ifdef FLOOR_WITH_TEXT
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("0")));
#endif
  window.resize(600, 800);
  window.setMinimumSize(600, 600);
  window.show();
  return QApplication::exec();
}
