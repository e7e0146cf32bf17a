// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help at large text: fonts at 192 dpi without high-DPI scaling, as a
// low-vision user sets them, in the window's smallest size. Every word of
// the help can be reached, by the keyboard and by the mouse wheel.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "main/my_app.h"
#include "main/tests/test_window.h"

class HelpLargeTextTest : public QObject {
  Q_OBJECT

 private slots:
  void textIsLarge();
  void keysReachEveryWord();
  void wheelReachesEveryWord();
};

namespace {

constexpr QSize kSmallest(600, 600);

// Opens the help in the smallest window; the text has the focus.
HelpDialog* openHelp(TestWindow& calc) {
  calc.window().resize(kSmallest);
  QCoreApplication::processEvents();
  calc.key(Qt::Key_Tab);
  calc.key(Qt::Key_F1);
  return calc.screen().findChild<HelpDialog*>();
}

// The part of the text the viewport shows, in the text's coordinates.
QRect shownPart(const HelpDialog& dialog) {
  const QWidget* viewport = dialog.textScroll()->viewport();
  const QLabel* text = dialog.textLabel();
  return QRect(text->mapFrom(viewport, QPoint()), viewport->size())
      .intersected(text->rect());
}

}  // namespace

void HelpLargeTextTest::textIsLarge() {
  TestWindow calc;
  HelpDialog* dialog = openHelp(calc);
  QCOMPARE(calc.window().size(), kSmallest);
  // 192 dpi: a point is two pixels, twice what 96 dpi gives.
  QVERIFY(dialog->textLabel()->fontInfo().pixelSize() >=
          2 * dialog->textLabel()->fontInfo().pointSize() - 1);
  // Inside the window, with "Zrušiť" shown, and too much text to show at
  // once: the text scrolls.
  QVERIFY(calc.screen().rect().contains(dialog->geometry()));
  QPushButton* cancel = dialog->cancelButton();
  QVERIFY(cancel->isVisible());
  QVERIFY(dialog->rect().contains(cancel->geometry()));
  QCOMPARE(cancel->text(), QStringLiteral("Zrušiť"));
  QCOMPARE(dialog->textLabel()->text(), HelpDialog::helpText());
  QVERIFY(dialog->textScroll()->verticalScrollBar()->maximum() > 0);
  QVERIFY(shownPart(*dialog).height() < dialog->textLabel()->height());
}

void HelpLargeTextTest::keysReachEveryWord() {
  TestWindow calc;
  HelpDialog* dialog = openHelp(calc);
  QVERIFY(dialog->textLabel()->hasFocus());
  QScrollBar* bar = dialog->textScroll()->verticalScrollBar();
  const QLabel* text = dialog->textLabel();
  QCOMPARE(bar->value(), 0);
  QCOMPARE(shownPart(*dialog).top(), 0);  // the first words

  calc.key(Qt::Key_Down);
  const int afterDown = bar->value();
  QVERIFY(afterDown > 0);
  calc.key(Qt::Key_PageDown);
  QVERIFY(bar->value() > afterDown || bar->value() == bar->maximum());
  // Page Down, again and again, ends at the last words.
  for (int i = 0; i < 50 && bar->value() < bar->maximum(); ++i)
    calc.key(Qt::Key_PageDown);
  QCOMPARE(bar->value(), bar->maximum());
  QCOMPARE(shownPart(*dialog).bottom(), text->rect().bottom());
  calc.key(Qt::Key_Home);
  QCOMPARE(bar->value(), 0);
  calc.key(Qt::Key_End);
  QCOMPARE(bar->value(), bar->maximum());
  QCOMPARE(shownPart(*dialog).bottom(), text->rect().bottom());
  calc.key(Qt::Key_Up);
  QVERIFY(bar->value() < bar->maximum());
  // The keys only scrolled: the help is open, its text as written.
  QVERIFY(dialog->isVisible());
  QCOMPARE(text->text(), HelpDialog::helpText());
  QVERIFY(text->hasFocus());
}

void HelpLargeTextTest::wheelReachesEveryWord() {
  TestWindow calc;
  HelpDialog* dialog = openHelp(calc);
  QScrollBar* bar = dialog->textScroll()->verticalScrollBar();
  QLabel* text = dialog->textLabel();
  // Wheel notches over the text, delivered as Qt delivers the window
  // system's: to the widget under the pointer, then to each parent in turn
  // until one takes it.
  const auto turn = [&](int notches) {
    const QPoint at = text->mapTo(&calc.window(), shownPart(*dialog).center());
    for (QWidget* w = calc.window().childAt(at); w != nullptr;
         w = w->parentWidget()) {
      const QPointF local = w->mapFrom(&calc.window(), at);
      QWheelEvent wheel(local, w->mapToGlobal(local), QPoint(),
                        QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      wheel.ignore();
      QApplication::sendEvent(w, &wheel);
      if (wheel.isAccepted()) break;
    }
  };
  turn(-1);
  QVERIFY(bar->value() > 0);
  for (int i = 0; i < 50 && bar->value() < bar->maximum(); ++i) turn(-1);
  QCOMPARE(bar->value(), bar->maximum());
  QCOMPARE(shownPart(*dialog).bottom(), text->rect().bottom());
  turn(50);
  QCOMPARE(bar->value(), 0);
}

int main(int argc, char* argv[]) {
  // Large text as the desktop sets it; before the application reads it.
  qputenv("QT_FONT_DPI", "192");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  HelpLargeTextTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "help_large_text_test.moc"
