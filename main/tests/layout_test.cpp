// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window and the screen's layout: sizes, positions, colours and text
// styles, checked on the shown window and on what it paints.

#include <QFontInfo>
#include <QImage>
#include <QTest>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/display_panel.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/test_window.h"

namespace {

constexpr QRgb kBackground = 0xFF0C1821;
constexpr QRgb kAccent = 0xFF324A5F;

QRect rectIn(const QWidget* widget, const QWidget* ancestor) {
  return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

QImage paintedWindow(const TestWindow& calc) {
  return calc.window().grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool hasWhitePixel(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) > 200 &&
          qBlue(image.pixel(x, y)) > 200)
        return true;
  return false;
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void windowSize();
  void buttonGrid_data();
  void buttonGrid();
  void panelAndDivider();
  void columnIsCentred();
  void colours();
  void textStyles();
  void emptyDisplayShowsTheHint();
  void renderToPng();
};

void LayoutTest::windowSize() {
  TestWindow calc;
  MyApp& window = calc.window();
  QCOMPARE(window.size(), QSize(600, 800));
  QCOMPARE(window.minimumSize(), QSize(600, 600));
  QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  // The title is the program's name for people, the one window lists and a
  // screen reader's title command read.
  QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel Calculator"));

  window.resize(300, 200);  // smaller than allowed: held at the minimum
  QTRY_COMPARE(window.size(), QSize(600, 600));
  window.resize(1400, 1000);
  QTRY_COMPARE(window.size(), QSize(1400, 1000));
}

// Every button: row, position in the row, width; all are 50 high, with a
// margin of 5 around the button proper.
void LayoutTest::buttonGrid_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("x");  // left edge relative to the row
  QTest::addColumn<int>("width");

  const QStringList rows[] = {
      {"Clear", "Delete", "Answer", "Multiply", "Remainder"},
      {"Seven", "Eight", "Nine", "Divide", "Power"},
      {"Four", "Five", "Six", "Minus", "Root"},
      {"One", "Two", "Three", "Plus", "Factorial"},
  };
  for (int r = 0; r < 4; ++r)
    for (int i = 0; i < 5; ++i)
      QTest::newRow(qPrintable(rows[r][i])) << rows[r][i] << r << i * 80 << 80;
  QTest::newRow("Zero") << "Zero" << 4 << 0 << 160;
  QTest::newRow("Decimal point") << "Decimal point" << 4 << 160 << 80;
  QTest::newRow("Equals") << "Equals" << 4 << 240 << 160;
}

void LayoutTest::buttonGrid() {
  QFETCH(QString, name);
  QFETCH(int, row);
  QFETCH(int, x);
  QFETCH(int, width);

  TestWindow calc;
  QAbstractButton* button = calc.button(name);
  QVERIFY(button != nullptr);
  QWidget* box = button->parentWidget();
  CalculatorScreen& screen = calc.screen();

  QCOMPARE(box->size(), QSize(width, 50));
  QCOMPARE(button->geometry(), QRect(5, 5, width - 10, 40));

  // Rows start under the divider's gap and follow one another without gaps,
  // each 400 wide and at the panel's left edge.
  const QRect grid = rectIn(calc.button("Clear")->parentWidget(), &screen);
  const QRect panel = rectIn(screen.findChild<DisplayPanel*>(), &screen);
  QCOMPARE(grid.left(), panel.left());
  QCOMPARE(rectIn(box, &screen).topLeft(),
           grid.topLeft() + QPoint(x, row * 50));
}

void LayoutTest::panelAndDivider() {
  TestWindow calc;
  CalculatorScreen& screen = calc.screen();
  const QRect panel = rectIn(screen.findChild<DisplayPanel*>(), &screen);
  QCOMPARE(panel.width(), 400);

  const QRect divider =
      rectIn(screen.findChild<QWidget*>(QStringLiteral("divider")), &screen);
  QCOMPARE(divider.size(), QSize(380, 3));
  QVERIFY(divider.top() > panel.bottom());
  QVERIFY(rectIn(calc.button("Clear"), &screen).top() > divider.bottom());

  // Info button at the panel's top right, display field above the result.
  const QRect info = rectIn(
      screen.findChild<QAbstractButton*>(QStringLiteral("help")), &screen);
  QVERIFY(panel.contains(info));
  QVERIFY(panel.right() - info.right() <= 12);
  QVERIFY(info.top() - panel.top() <= 12);
  const QRect field = rectIn(screen.findChild<DisplayField*>(), &screen);
  const QRect result = rectIn(screen.findChild<ResultView*>(), &screen);
  QVERIFY(field.top() >= info.bottom());
  QVERIFY(result.top() >= field.bottom());
  QVERIFY(panel.contains(field) && panel.contains(result));
  QCOMPARE(field.width(), 380);
  QCOMPARE(result.width(), 380);
}

void LayoutTest::columnIsCentred() {
  TestWindow calc;
  for (const QSize size : {QSize(600, 800), QSize(900, 650)}) {
    calc.window().resize(size);
    QTRY_COMPARE(calc.screen().size(), size);
    CalculatorScreen& screen = calc.screen();
    const QRect panel = rectIn(screen.findChild<DisplayPanel*>(), &screen);
    const QRect divider =
        rectIn(screen.findChild<QWidget*>(QStringLiteral("divider")), &screen);
    const QRect lastRow =
        rectIn(calc.button("Equals")->parentWidget(), &screen);
    QCOMPARE(panel.center().x(), divider.center().x());
    QVERIFY(qAbs((panel.left() + panel.right()) - (size.width() - 1)) <= 1);
    QVERIFY(qAbs((divider.left() + divider.right()) - (size.width() - 1)) <= 1);
    const int above = panel.top();
    const int below = size.height() - 1 - lastRow.bottom();
    QVERIFY2(qAbs(above - below) <= 1,
             qPrintable(QStringLiteral("%1 vs %2").arg(above).arg(below)));
  }
}

void LayoutTest::colours() {
  TestWindow calc;
  CalculatorScreen& screen = calc.screen();
  const QImage image = paintedWindow(calc);

  QCOMPARE(image.pixel(3, 3), kBackground);  // screen
  const QRect divider = rectIn(
      screen.findChild<QWidget*>(QStringLiteral("divider")), &calc.window());
  QCOMPARE(image.pixel(divider.center()), kAccent);

  // A button: background in its flat part, rounded corners, a margin of
  // screen colour around it, and a white glyph in the middle.
  const QRect box =
      rectIn(calc.button("Seven")->parentWidget(), &calc.window());
  QCOMPARE(image.pixel(box.topLeft() + QPoint(2, 25)), kBackground);  // margin
  QCOMPARE(image.pixel(box.topLeft() + QPoint(6, 25)), kAccent);  // flat edge
  QVERIFY(image.pixel(box.topLeft() + QPoint(5, 5)) !=
          kAccent);  // rounded corner
  QCOMPARE(image.pixel(box.topLeft() + QPoint(5 + 7, 5 + 7)),
           kAccent);  // inside the radius
  QVERIFY(hasWhitePixel(image, box.adjusted(20, 10, -20, -10)));

  // The panel is filled with the screen colour; its shadow darkens the
  // screen right outside it.
  const QRect panel = rectIn(screen.findChild<DisplayPanel*>(), &calc.window());
  QCOMPARE(image.pixel(panel.left() + 20, panel.center().y()), kBackground);
  const QRgb shade = image.pixel(panel.left() - 3, panel.center().y());
  QVERIFY(qRed(shade) + qGreen(shade) + qBlue(shade) <
          qRed(kBackground) + qGreen(kBackground) + qBlue(kBackground));
}

void LayoutTest::textStyles() {
  TestWindow calc;
  const QFont display = calc.display().font();
  const QFont result = calc.result().font();
  QCOMPARE(display.pixelSize(), 25);
  QCOMPARE(result.pixelSize(), 30);
  // The set-up installs Roboto, so the fonts really resolve to it.
  QCOMPARE(QFontInfo(display).family(), QStringLiteral("Roboto"));
  QCOMPARE(QFontInfo(result).family(), QStringLiteral("Roboto"));
}

void LayoutTest::emptyDisplayShowsTheHint() {
  TestWindow calc;
  DisplayField& field = calc.display();
  const QImage empty = field.grab().toImage();
  const int w = field.width();
  const int h = field.height();
  // A white "0" at the right end, nothing elsewhere.
  QVERIFY(hasWhitePixel(empty, QRect(w - 25, 0, 25, h)));
  QVERIFY(!hasWhitePixel(empty, QRect(0, 0, w - 40, h)));

  calc.press(
      {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"});
  const QImage typed = field.grab().toImage();
  QVERIFY(hasWhitePixel(typed, QRect(w / 2, 0, w / 2 - 30, h)));
}

void LayoutTest::renderToPng() {
  TestWindow calc;
  calc.press({"One", "Two", "Power", "Three", "Power", "Plus", "Root", "Root",
              "Nine", "Root", "Equals"});
  QCOMPARE(calc.result().text(), QStringLiteral("1731"));
  const QString path = QStringLiteral(TEST_OUTPUT_DIR "/calculator_window.png");
  const QImage image = paintedWindow(calc);
  QVERIFY(image.save(path));
  const QImage reread(path);
  QCOMPARE(reread.size(), QSize(600, 800));
  QCOMPARE(reread.pixel(3, 3), kBackground);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
