// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help dialog: opened by the info button, closed by "Zrušiť", by a click
// on the barrier and by Escape, modal while open, and without effect on the
// calculator's state.

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/colour_contrast.h"
#include "main/tests/test_window.h"
#include "reusable_widgets/modal_barrier.h"

namespace {

const QString kHelpText = QStringLiteral(
    "Na používanie tejto kalkulačky môžete použiť aj klávesnicu, aj tlačidlá. "
    "Všetky symboly okrem "
    "mocniny a odmocniny viete zadávať z klávesnice. Funkcie C (Clear) a ANS "
    "(Answer) musíte zadať "
    "pomocou tlačidiel. Funkciu DEL zastupuje na klávesnici klávesa Backspace. "
    "Ako rád odmocniny "
    "alebo mocniny kalkulačka akceptuje len prirodzené čísla. To isté platí "
    "pre faktoriál. Modulo "
    "akceptuje všetky kladné čísla.Kalkulačka počíta s presnosťou na 10 "
    "desatinných miest.");

struct Snapshot {
  QString display;
  QString result;
  QStringList segments;
  std::size_t lines;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const TestWindow& calc) {
  return {calc.display().text(), calc.result().text(), calc.state().segments(),
          calc.lines().size()};
}

}  // namespace

class HelpDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheHelpText();
  void closing_data();
  void closing();
  void blocksTheScreenWhileOpen();
  void clickInsideKeepsItOpen();
  void cancelShowsAFocusRing();
};

void HelpDialogTest::showsTheHelpText() {
  TestWindow calc;
  calc.click(calc.screen().findChild<QAbstractButton*>(QStringLiteral("help")));
  ModalBarrier* barrier = calc.screen().findChild<ModalBarrier*>();
  HelpDialog* dialog = calc.screen().findChild<HelpDialog*>();
  QVERIFY(barrier->isOpen());
  QCOMPARE(barrier->geometry(), calc.screen().rect());
  // The exact paragraph, all 458 characters of it, shown whole: plain text,
  // wrapped, with room for every line.
  QLabel* label = dialog->textLabel();
  QCOMPARE(label->text(), kHelpText);
  QCOMPARE(label->text().size(), 458);
  QCOMPARE(label->textFormat(), Qt::PlainText);
  QVERIFY(label->isVisible());
  QVERIFY(label->wordWrap());
  QVERIFY(label->height() >= label->heightForWidth(label->width()));

  // Inside the window, with room around it, "Zrušiť" at its lower right.
  const QRect box = dialog->geometry();
  QVERIFY(calc.screen().rect().contains(box));
  QVERIFY(box.width() < calc.screen().width());
  QPushButton* cancel = dialog->cancelButton();
  QCOMPARE(cancel->text(), QStringLiteral("Zrušiť"));
  const QRect button = cancel->geometry();
  QVERIFY(box.width() - button.right() < 40);
  QVERIFY(box.height() - button.bottom() < 40);
  QVERIFY(button.left() > box.width() / 2);
  QVERIFY(button.top() > label->mapTo(dialog, label->rect().bottomLeft()).y());
  // At the window's size there is room for all of it: nothing to scroll.
  QCOMPARE(dialog->textScroll()->verticalScrollBar()->maximum(), 0);

  // Its colours: the screen colour behind white text; the screen behind
  // the barrier is dimmed.
  const QImage image = calc.window().grab().toImage();
  const QPoint inDialog =
      dialog->mapTo(&calc.window(), QPoint(box.width() / 2, 6));
  QCOMPARE(image.pixel(inDialog), QRgb(0xFF0C1821));
  QCOMPARE(dialog->textLabel()->palette().color(QPalette::WindowText),
           QColor(Qt::white));
  QCOMPARE(cancel->palette().color(QPalette::ButtonText), QColor(Qt::white));
  const QRgb dimmed =
      image.pixel(calc.button("Seven")->mapTo(&calc.window(), QPoint(8, 20)));
  QVERIFY(qBlue(dimmed) < qBlue(0xFF324A5F));
}

void HelpDialogTest::closing_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Zrušiť") << "cancel";
  QTest::newRow("click outside, over a digit button") << "outside";
  QTest::newRow("Escape") << "escape";
}

void HelpDialogTest::closing() {
  QFETCH(QString, how);
  TestWindow calc;
  calc.press({"Four", "Power", "Two", "Power", "Plus", "One", "Equals"});
  QCOMPARE(calc.result().text(), QStringLiteral("17"));
  const Snapshot before = snapshot(calc);
  QVERIFY(calc.display().hasFocus());

  calc.click(calc.screen().findChild<QAbstractButton*>(QStringLiteral("help")));
  ModalBarrier* barrier = calc.screen().findChild<ModalBarrier*>();
  QVERIFY(barrier->isOpen());
  QVERIFY(snapshot(calc) == before);

  if (how == "cancel")
    calc.click(calc.screen().findChild<HelpDialog*>()->cancelButton());
  else if (how == "outside") {
    // Over the "0" button, below the dialog: the barrier takes the click.
    QWidget* zero = calc.button("Zero");
    const QPoint at = zero->mapTo(&calc.screen(), zero->rect().center());
    QVERIFY(!calc.screen().findChild<HelpDialog*>()->geometry().contains(at));
    calc.click(zero);
  } else
    calc.key(Qt::Key_Escape);

  QVERIFY(!barrier->isOpen());
  QVERIFY(snapshot(calc) == before);
  QVERIFY(calc.display().hasFocus());

  // The screen works again.
  calc.press({"Seven"});
  QCOMPARE(calc.display().text(), before.display + "7");
}

void HelpDialogTest::blocksTheScreenWhileOpen() {
  TestWindow calc;
  calc.press({"Five"});
  const Snapshot before = snapshot(calc);
  calc.click(calc.screen().findChild<QAbstractButton*>(QStringLiteral("help")));
  QSignalSpy refusals(&calc.screen(), &CalculatorScreen::refusedInput);
  // Keys reach neither the display field nor the model; the typed
  // characters are refused with the bell.
  calc.type("12");
  QCOMPARE(refusals.count(), 2);
  calc.key(Qt::Key_Down);  // scrolls the text (or nothing), no bell
  calc.key(Qt::Key_A, Qt::ControlModifier);  // selects the text
  QCOMPARE(refusals.count(), 2);
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_Backspace);
  calc.key(Qt::Key_Tab);
  calc.type("3");
  QVERIFY(calc.screen().findChild<ModalBarrier*>()->isOpen());
  QVERIFY(snapshot(calc) == before);
  QVERIFY(!calc.display().hasFocus());
}

void HelpDialogTest::clickInsideKeepsItOpen() {
  TestWindow calc;
  calc.click(calc.screen().findChild<QAbstractButton*>(QStringLiteral("help")));
  HelpDialog* dialog = calc.screen().findChild<HelpDialog*>();
  calc.click(dialog->textLabel());
  calc.click(dialog->mapTo(&calc.window(), QPoint(4, dialog->height() - 4)));
  QVERIFY(calc.screen().findChild<ModalBarrier*>()->isOpen());
}

void HelpDialogTest::cancelShowsAFocusRing() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.key(Qt::Key_F1);
  HelpDialog* dialog = calc.screen().findChild<HelpDialog*>();
  QPushButton* cancel = dialog->cancelButton();
  QVERIFY(!cancel->hasFocus());
  const QRect box(cancel->mapTo(&calc.window(), QPoint()), cancel->size());
  const QImage plain = calc.window().grab().toImage();

  calc.key(Qt::Key_Tab);
  QVERIFY(cancel->hasFocus());
  const QImage focused = calc.window().grab().toImage();
  const double contrast = colour_contrast::ringContrast(plain, focused, box, 4);
  QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
  QCOMPARE(cancel->text(), QStringLiteral("Zrušiť"));

  calc.key(Qt::Key_Tab);  // back to the text: the ring goes
  QVERIFY(!cancel->hasFocus());
  QCOMPARE(colour_contrast::ringContrast(plain, calc.window().grab().toImage(),
                                         box, 4),
           0.0);
}

QTEST_MAIN(HelpDialogTest)
#include "help_dialog_test.moc"
