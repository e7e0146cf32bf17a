// What the calculator tells assistive technology, and that pointing at or
// pressing a button shows nothing.

#include <QAccessible>
#include <QTest>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "reusable_widgets/image_button.h"
#include "test_window.h"

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyButtonIsNamed_data();
  void everyButtonIsNamed();
  void noButtonIsUnnamed();
  void displaysAreNamed();
  void hoverAndPressShowNothing_data();
  void hoverAndPressShowNothing();
};

void AccessibilityTest::everyButtonIsNamed_data() {
  QTest::addColumn<QString>("image");
  QTest::addColumn<QString>("name");
  const std::pair<const char*, const char*> buttons[] = {
      {"clear", "Clear"},      {"del", "Delete"},
      {"answer", "Answer"},    {"multiply", "Multiply"},
      {"modulo", "Remainder"}, {"seven", "Seven"},
      {"eight", "Eight"},      {"nine", "Nine"},
      {"divide", "Divide"},    {"power", "Power"},
      {"four", "Four"},        {"five", "Five"},
      {"six", "Six"},          {"minus", "Minus"},
      {"sqrt", "Root"},        {"one", "One"},
      {"two", "Two"},          {"three", "Three"},
      {"plus", "Plus"},        {"factorial", "Factorial"},
      {"zero", "Zero"},        {"dot", "Decimal point"},
      {"equals", "Equals"},    {"info", "Help"},
  };
  for (const auto& [image, name] : buttons)
    QTest::newRow(image) << image << name;
}

void AccessibilityTest::everyButtonIsNamed() {
  QFETCH(QString, image);
  QFETCH(QString, name);
  TestWindow calc;
  QAbstractButton* button = calc.button(name);
  QVERIFY2(button != nullptr, qPrintable(name));
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
  QVERIFY(access != nullptr);
  QCOMPARE(access->role(), QAccessible::Button);
  QCOMPARE(access->text(QAccessible::Name), name);
  QVERIFY(access->text(QAccessible::Description).size() > 10);
  QVERIFY(button->toolTip().isEmpty());  // hovering shows nothing
  // Every button shows its image.
  auto* imageButton = qobject_cast<ImageButton*>(button);
  QVERIFY(imageButton != nullptr);
  QVERIFY2(imageButton->hasImage(), qPrintable(image + ".svg"));
}

void AccessibilityTest::noButtonIsUnnamed() {
  TestWindow calc;
  const auto buttons = calc.window().findChildren<ImageButton*>();
  QCOMPARE(buttons.size(), 24);
  QSet<QString> names;
  for (ImageButton* button : buttons) {
    QVERIFY(!button->accessibleName().isEmpty());
    names.insert(button->accessibleName());
  }
  QCOMPARE(names.size(), 24);
}

void AccessibilityTest::displaysAreNamed() {
  TestWindow calc;
  QAccessibleInterface* display =
      QAccessible::queryAccessibleInterface(&calc.display());
  QAccessibleInterface* result =
      QAccessible::queryAccessibleInterface(&calc.result());
  QCOMPARE(display->text(QAccessible::Name), QStringLiteral("Display"));
  QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Result"));
}

void AccessibilityTest::hoverAndPressShowNothing_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"Seven", "Zero", "Equals", "Help"})
    QTest::newRow(name) << name;
}

void AccessibilityTest::hoverAndPressShowNothing() {
  QFETCH(QString, name);
  TestWindow calc;
  QAbstractButton* button = calc.button(name);
  QVERIFY(button != nullptr);
  QWidget* area = button->parentWidget();
  const QPoint centre = button->mapTo(&calc.window(), button->rect().center());

  QTest::mouseMove(calc.window().windowHandle(), QPoint(2, 2));
  const QImage still = area->grab().toImage();
  QTest::mouseMove(calc.window().windowHandle(), centre);
  QTRY_VERIFY(button->underMouse());
  QCOMPARE(area->grab().toImage(), still);

  QTest::mousePress(calc.window().windowHandle(), Qt::LeftButton,
                    Qt::NoModifier, centre);
  QVERIFY(button->isDown());
  QCOMPARE(area->grab().toImage(), still);
  QTest::mouseRelease(calc.window().windowHandle(), Qt::LeftButton,
                      Qt::NoModifier, centre);
  if (name == "Help") calc.key(Qt::Key_Escape);
  QCOMPARE(area->grab().toImage(), still);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
