// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// calculatorButton on its own: size, margin, look, image fitting and the
// handler it calls.

#include <QAbstractButton>
#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "reusable_widgets/calculator_button.h"
#include "reusable_widgets/image_button.h"

namespace {

// A 48 by 32 image: a white bar across its middle.
const char* kWideSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="32" viewBox="0 0 48 32">)"
    R"(<rect x="0" y="12" width="48" height="8" fill="#FFFFFF"/></svg>)";

// Pixels in `area` that are not the button colour.
int otherPixels(const QImage& image, const QRect& area) {
  // Counts the pixels of `area` that differ from the button colour 0xFF324A5F; both edges are
  // inclusive, as QRect's bottom() and right() are, so a 2 by 2 area checks 4 pixels, and an empty
  // area gives 0.
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != QRgb(0xFF324A5F)) ++count;
  return count;
}

}  // namespace

class CalculatorButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void geometry_data();
  void geometry();
  void pressCallsTheHandlerOnce();
  void tellsAssistiveTechnologyWhatItIs();
  void imageIsFittedAndCentred();
  void missingOrBrokenImageLeavesItEmpty_data();
  void missingOrBrokenImageLeavesItEmpty();

 private:
  // Holds wide.svg and broken.svg for the whole run; the directory and its files go when the test
  // object is destroyed.
  QTemporaryDir dir_;
  QString wide_;
};

// Writes the wide image once, before every test; the QFile closes at the end of this method, so
// later tests read a complete file.
void CalculatorButtonTest::initTestCase() {
  QVERIFY(dir_.isValid());
  wide_ = dir_.filePath("wide.svg");
  QFile file(wide_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(kWideSvg);
}

void CalculatorButtonTest::geometry_data() {
  QTest::addColumn<qreal>("width");
  QTest::newRow("80") << 80.0;
  QTest::newRow("160") << 160.0;
}

// The box is `width` by 50 and the button sits 5 pixels inside it on each side: for 80 that is a
// 70 by 40 button at (5, 5).
void CalculatorButtonTest::geometry() {
  QFETCH(qreal, width);
  std::unique_ptr<QWidget> box(calculatorButton(wide_, width, [] {}));
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  QCOMPARE(box->size(), QSize(int(width), 50));
  auto* button = box->findChild<QAbstractButton*>();
  QVERIFY(button != nullptr);
  QCOMPARE(button->geometry(), QRect(5, 5, int(width) - 10, 40));

  // Flat 0xFF324A5F with corners rounded at radius 7.
  const QImage image = button->grab().toImage();
  // (0, 20) and (width / 2, 1) lie on the edges but away from the corners, and (7, 7) is just
  // inside the radius; (0, 0) and the bottom-right pixel fall outside the rounding.
  QCOMPARE(image.pixel(0, 20), QRgb(0xFF324A5F));
  QCOMPARE(image.pixel(button->width() / 2, 1), QRgb(0xFF324A5F));
  QCOMPARE(image.pixel(7, 7), QRgb(0xFF324A5F));
  QVERIFY(image.pixel(0, 0) != QRgb(0xFF324A5F));
  QVERIFY(image.pixel(button->width() - 1, 39) != QRgb(0xFF324A5F));
}

void CalculatorButtonTest::pressCallsTheHandlerOnce() {
  int calls = 0;
  std::unique_ptr<QWidget> box(
      calculatorButton(wide_, 80, [&calls] { ++calls; }));
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  auto* button = box->findChild<QAbstractButton*>();
  // A click is a press and a release, so it counts once.
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(calls, 1);
  QTest::mousePress(button, Qt::LeftButton);
  QCOMPARE(calls, 1);  // on release, not on press
  QTest::mouseRelease(button, Qt::LeftButton);
  QCOMPARE(calls, 2);
  // A click on the margin is not a press.
  QTest::mouseClick(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  QCOMPARE(calls, 2);
}

void CalculatorButtonTest::tellsAssistiveTechnologyWhatItIs() {
  int calls = 0;
  std::unique_ptr<QWidget> box(calculatorButton(
      wide_, 80, [&calls] { ++calls; }, QStringLiteral("Seven"),
      QStringLiteral("Enters the digit 7, key 7")));
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  auto* button = box->findChild<QAbstractButton*>();
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
  QCOMPARE(access->role(), QAccessible::Button);
  QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Seven"));
  QCOMPARE(access->text(QAccessible::Description),
           QStringLiteral("Enters the digit 7, key 7"));
  // Its press action is a press of the button.
  access->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
  // QTRY_COMPARE polls until a timeout, so the test also holds if the press reaches the handler
  // through the event loop.
  QTRY_COMPARE(calls, 1);
}

void CalculatorButtonTest::imageIsFittedAndCentred() {
  for (const qreal width : {80.0, 160.0}) {
    std::unique_ptr<QWidget> box(calculatorButton(wide_, width, [] {}));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto* button =
        qobject_cast<ImageButton*>(box->findChild<QAbstractButton*>());
    QVERIFY(button != nullptr && button->hasImage());
    QCOMPARE(button->imagePath(), wide_);
    const QRectF target = button->imageRect();
    // The image must fit inside the button, be centred and keep the 48:32 ratio, which is 1.5.
    QVERIFY(QRectF(button->rect()).contains(target));
    QCOMPARE(target.center(), QRectF(button->rect()).center());
    QCOMPARE(target.width() / target.height(), 1.5);
    // The white bar spans the image's width at its drawn size.
    const QImage image = button->grab().toImage();
    // The bar fills rows 12 to 20 of 32, so the drawn image's middle row crosses it. White has red
    // 255, above 200; the background's red is 0x32, or 50, below 100.
    const int y = qRound(target.center().y());
    QVERIFY(qRed(image.pixel(qRound(target.left()) + 1, y)) > 200);
    QVERIFY(qRed(image.pixel(qRound(target.right()) - 2, y)) > 200);
    QVERIFY(qRed(image.pixel(qRound(target.left()) - 2, y)) < 100);
  }
}

void CalculatorButtonTest::missingOrBrokenImageLeavesItEmpty_data() {
  // An empty content stands for no file being written at all.
  QTest::addColumn<QString>("content");  // empty: no file at all
  QTest::newRow("missing") << QString();
  QTest::newRow("not svg") << QStringLiteral("this is not an image");
  QTest::newRow("truncated")
      << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"");
}

void CalculatorButtonTest::missingOrBrokenImageLeavesItEmpty() {
  QFETCH(QString, content);
  const QString path = dir_.filePath("broken.svg");
  // Removes the previous row's file, so the "missing" row really has none.
  QFile::remove(path);
  if (!content.isEmpty()) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
  }
  int calls = 0;
  std::unique_ptr<QWidget> box(
      calculatorButton(path, 80, [&calls] { ++calls; }));
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  auto* button = qobject_cast<ImageButton*>(box->findChild<QAbstractButton*>());
  QVERIFY(!button->hasImage());
  QCOMPARE(button->imagePath(), QString());
  const QImage image = button->grab().toImage();
  // Inside the rounded corners the button is plain background colour.
  QCOMPARE(otherPixels(image, button->rect().adjusted(3, 3, -3, -3)), 0);
  QTest::mouseClick(button, Qt::LeftButton);  // still a working button
  QCOMPARE(calls, 1);
}

QTEST_MAIN(CalculatorButtonTest)
#include "calculator_button_test.moc"
