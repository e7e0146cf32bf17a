// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the user's language: with the language a session's LANG
// chooses, the names assistive technology reads, the context menus, the
// result announcements and Qt's own texts are Slovak or English, while the
// help text, "Zrušiť", the keys and the results stay as they are.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

#include "calculator_screen/speech/announcer.h"
#include "calculator_screen/speech/display_speech.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "calculator_screen/widgets/progress_line.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/held_engine.h"
#include "main/tests/test_window.h"
#include "reusable_widgets/image_button.h"

namespace {

QString accessibleText(QObject* object, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face == nullptr ? QString() : face->text(text);
}

// The menu a right click on `widget` opens, as its item texts; the menu is
// closed again.
QStringList contextMenuOf(const TestWindow& calc, QWidget* widget) {
  QTest::mouseClick(calc.window().windowHandle(), Qt::RightButton,
                    Qt::NoModifier,
                    widget->mapTo(&calc.window(), widget->rect().center()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return {QStringLiteral("(no menu opened)")};
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  menu->close();
  return texts;
}

// Whether the first item of the menu a right click on `widget` opens is
// enabled; the menu is closed again.
bool firstMenuItemEnabled(const TestWindow& calc, QWidget* widget) {
  QTest::mouseClick(calc.window().windowHandle(), Qt::RightButton,
                    Qt::NoModifier,
                    widget->mapTo(&calc.window(), widget->rect().center()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) qFatal("no menu opened");
  const bool enabled = menu->actions().front()->isEnabled();
  menu->close();
  return enabled;
}

QString announced(const TestWindow& calc) {
  return accessibleText(calc.screen().findChild<Announcer*>(),
                        QAccessible::Name);
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheLanguage_data();
  void followsTheLanguage();
  void helpIsTheSameInEveryLanguage();
  void evaluationNewsFollowsTheLanguage_data();
  void evaluationNewsFollowsTheLanguage();
};

void LanguageTest::followsTheLanguage_data() {
  QTest::addColumn<QString>("lang");  // as the session's LANG gives it
  QTest::addColumn<QLocale::Language>("language");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("buttons");  // Seven, Clear, Power
  QTest::addColumn<QStringList>("descriptions");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QStringList>("displayMenu");
  QTest::addColumn<QStringList>("resultMenu");
  QTest::addColumn<QString>("resultIs");  // %1 the result
  QTest::addColumn<QString>("noResult");
  QTest::addColumn<QString>("longResult");   // %1 characters, %2 the start
  QTest::addColumn<QString>("pressAction");  // Qt's own catalogue
  QTest::addColumn<QString>("recalled");     // %1 of %2, %3 the expression
  QTest::addColumn<QString>("noOlder");
  QTest::addColumn<QString>("digitCount");  // of 200!|of 12345678901/7

  const QStringList english{
      QStringLiteral("Quorvel Calculator"),
      QStringLiteral("Seven"),
      QStringLiteral("Clear"),
      QStringLiteral("Power"),
      QStringLiteral("Enters the digit 7, key 7"),
      QStringLiteral("Clears the expression, the display and the result, key "
                     "Escape"),
      QStringLiteral("Makes the last number the base of a power. Pressed "
                     "again, it closes the exponent, key caret"),
  };
  for (const char* lang : {"en_US.UTF-8", "C"}) {
    QTest::newRow(lang)
        << QString::fromLatin1(lang) << QLocale::English << english[0]
        << english.mid(1, 3) << english.mid(4, 3) << QStringLiteral("Display")
        << QStringLiteral("Result")
        << QStringList{"&Undo",      "&Redo",
                       "Cu&t",       "&Copy",
                       "&Paste",     "Delete",
                       "Select All", "&Group Digits",
                       "&History",   "&Keyboard Shortcuts"}
        << QStringList{"&Copy", "Select All", "&Group Digits", "&History",
                       "&Keyboard Shortcuts"}
        << QStringLiteral("Result %1") << QStringLiteral("No result")
        << QStringLiteral("Result has %1 characters, beginning %2")
        << QStringLiteral("Press") << QStringLiteral("Recalled, %1 of %2, %3")
        << QStringLiteral("No older expression")
        << QStringLiteral("375 digits|10 digits, 15 decimal places");
  }
  QTest::newRow("sk_SK.UTF-8")
      << QStringLiteral("sk_SK.UTF-8") << QLocale::Slovak
      << QStringLiteral("Kalkulačka Quorvel")
      << QStringList{"Sedem", "Vymazať", "Mocnina"}
      << QStringList{"Zadá číslicu 7, kláves 7",
                     "Vymaže výraz, displej aj výsledok, kláves Escape",
                     "Z posledného čísla urobí základ mocniny. Po ďalšom "
                     "stlačení uzavrie exponent, kláves vokáň"}
      << QStringLiteral("Displej") << QStringLiteral("Výsledok")
      << QStringList{"&Späť",         "&Znova",
                     "&Vystrihnúť",   "&Kopírovať",
                     "&Vložiť",       "Zmazať",
                     "Vybrať všetko", "Z&oskupovať číslice",
                     "&História",     "K&lávesové skratky"}
      << QStringList{"&Kopírovať", "Vybrať všetko", "Z&oskupovať číslice",
                     "&História", "K&lávesové skratky"}
      << QStringLiteral("Výsledok %1") << QStringLiteral("Žiadny výsledok")
      << QStringLiteral("Výsledok má %1 znakov, začiatok %2")
      << QStringLiteral("Stlačiť")
      << QStringLiteral("Vyvolaný výraz, %1 z %2, %3")
      << QStringLiteral("Žiadny starší výraz")
      << QStringLiteral("375 číslic|10 číslic, 15 desatinných miest");
}

void LanguageTest::followsTheLanguage() {
  QFETCH(QString, lang);
  QFETCH(QLocale::Language, language);
  QFETCH(QString, window);
  QFETCH(QStringList, buttons);
  QFETCH(QStringList, descriptions);
  QFETCH(QString, display);
  QFETCH(QString, result);
  QFETCH(QStringList, displayMenu);
  QFETCH(QStringList, resultMenu);
  QFETCH(QString, resultIs);
  QFETCH(QString, noResult);
  QFETCH(QString, longResult);
  QFETCH(QString, pressAction);
  QFETCH(QString, recalled);
  QFETCH(QString, noOlder);
  QFETCH(QString, digitCount);

  const QLocale before;
  {
    TestWindow calc{QLocale(lang)};
    // The application's locale, which assistive technology reads as the
    // language of the application's texts.
    QCOMPARE(QLocale().language(), language);
    QCOMPARE(calc.window().locale().language(), language);

    QCOMPARE(accessibleText(&calc.window(), QAccessible::Name), window);
    for (int i = 0; i < buttons.size(); ++i) {
      QAbstractButton* button = calc.button(buttons[i]);
      QVERIFY2(button != nullptr, qPrintable(buttons[i]));
      QCOMPARE(accessibleText(button, QAccessible::Description),
               descriptions[i]);
    }
    // Every button's name and description reach a synthesizer as words.
    for (ImageButton* button : calc.window().findChildren<ImageButton*>()) {
      for (const QAccessible::Text kind :
           {QAccessible::Name, QAccessible::Description}) {
        const QString words = accessibleText(button, kind);
        QVERIFY2(isSpokenAsWords(words), qPrintable(words));
      }
    }
    QCOMPARE(accessibleText(&calc.display(), QAccessible::Name), display);
    QCOMPARE(accessibleText(&calc.result(), QAccessible::Name), result);

    // Qt's own words for what our buttons do.
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(calc.button(buttons[0]))
            ->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(
        actions->localizedActionName(QAccessibleActionInterface::pressAction()),
        pressAction);

    QCOMPARE(contextMenuOf(calc, &calc.display()), displayMenu);
    QCOMPARE(contextMenuOf(calc, &calc.result()), resultMenu);

    // The keys are the same keys in every language, and the results the
    // same results.
    calc.type("6*7");
    calc.key(Qt::Key_Return);
    QCOMPARE(calc.result().text(), QStringLiteral("42"));
    // A result that fits its line has no count in its menu.
    QCOMPARE(contextMenuOf(calc, &calc.result()), resultMenu);
    QCOMPARE(announced(calc), resultIs.arg(QStringLiteral("42")));
    calc.key(Qt::Key_Escape);
    QCOMPARE(announced(calc), noResult);
    calc.type("200!");
    calc.key(Qt::Key_Return);
    const QString factorial = calc.result().text();
    QVERIFY(factorial.size() > 200);
    QCOMPARE(announced(calc),
             longResult.arg(factorial.size()).arg(factorial.left(20)));
    // A result longer than its line: its number of digits heads the result
    // line's menu, disabled, and ends its description ("where am I").
    const QStringList counts = digitCount.split(u'|');
    const QString baseDescription =
        accessibleText(&calc.result(), QAccessible::Description)
            .section(QStringLiteral(". "), 0, 0);
    QCOMPARE(contextMenuOf(calc, &calc.result()),
             QStringList{counts[0]} + resultMenu);
    QVERIFY(!firstMenuItemEnabled(calc, &calc.result()));
    QCOMPARE(accessibleText(&calc.result(), QAccessible::Description),
             baseDescription + QStringLiteral(". ") + counts[0]);
    calc.type("1/0");
    calc.key(Qt::Key_Return);
    QCOMPARE(announced(calc), resultIs.arg(QStringLiteral("Math Error")));
    calc.key(Qt::Key_Escape);
    calc.type("1-7.5");
    calc.key(Qt::Key_Return);
    QCOMPARE(announced(calc), resultIs.arg(QStringLiteral("-6.5")));
    QVERIFY2(isSpokenAsWords(announced(calc)), qPrintable(announced(calc)));
    // Up: the display shows the newest expression, so the one before it.
    calc.key(Qt::Key_Up);
    QCOMPARE(calc.display().text(), QStringLiteral("200!1/0"));
    QCOMPARE(announced(calc), recalled.arg(3).arg(4).arg(display_speech::spoken(
                                  calc.display().text(), EntryMode::Plain)));
    QVERIFY2(isSpokenAsWords(announced(calc)), qPrintable(announced(calc)));
    for (int older = 0; older < 3; ++older) calc.key(Qt::Key_Up);
    QCOMPARE(announced(calc), noOlder);
    // Integer digits and decimal places are counted apart.
    calc.key(Qt::Key_Escape);
    calc.type("12345678901/7");
    calc.key(Qt::Key_Return);
    QCOMPARE(calc.result().text(),
             QStringLiteral("1763668414.428571428571428"));
    QCOMPARE(contextMenuOf(calc, &calc.result()).front(), counts[1]);
  }
  QCOMPARE(QLocale(), before);  // given back with the window's language
}

void LanguageTest::helpIsTheSameInEveryLanguage() {
  struct Help {
    QString name;
    QString text;
    QString button;
  };
  const auto help = [](const char* lang) {
    TestWindow calc{QLocale(QString::fromLatin1(lang))};
    calc.key(Qt::Key_Tab);  // into the window, as a keyboard user does
    calc.key(Qt::Key_F1);
    auto* dialog = calc.screen().findChild<HelpDialog*>();
    if (dialog == nullptr) qFatal("F1 opened no help");
    return Help{accessibleText(dialog, QAccessible::Name),
                QAccessible::queryAccessibleInterface(dialog->textLabel())
                    ->textInterface()
                    ->text(0, -1),
                accessibleText(dialog->cancelButton(), QAccessible::Name)};
  };
  const Help slovak = help("sk_SK.UTF-8");
  const Help english = help("en_US.UTF-8");
  QCOMPARE(slovak.name, QStringLiteral("Pomocník"));
  QCOMPARE(english.name, QStringLiteral("Help"));
  QVERIFY2(
      slovak.text.startsWith(QStringLiteral("Na používanie tejto kalkulačky")),
      qPrintable(slovak.text));
  QCOMPARE(english.text, slovak.text);
  QCOMPARE(slovak.button, QStringLiteral("Zrušiť"));
  QCOMPARE(english.button, slovak.button);
}

// A long evaluation's progress line, its cancel and a repeated "=" are told
// in the window's language.
void LanguageTest::evaluationNewsFollowsTheLanguage_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("resultIs");  // %1 the result
  QTest::addColumn<QString>("noResult");
  QTest::addColumn<QString>("copied");
  QTest::addColumn<QString>("calculating");
  QTest::addColumn<QString>("cancelled");
  QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                               << "Result %1"
                               << "No result"
                               << "Copied"
                               << "Calculating"
                               << "Calculation cancelled";
  QTest::newRow("sk_SK.UTF-8") << "sk_SK.UTF-8"
                               << "Výsledok %1"
                               << "Žiadny výsledok"
                               << "Skopírované"
                               << "Počíta sa"
                               << "Výpočet zrušený";
}

void LanguageTest::evaluationNewsFollowsTheLanguage() {
  QFETCH(QString, lang);
  QFETCH(QString, resultIs);
  QFETCH(QString, noResult);
  QFETCH(QString, copied);
  QFETCH(QString, calculating);
  QFETCH(QString, cancelled);
  auto engine = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(engine), QLocale(lang));
  const auto keyNow = [&calc](Qt::Key key) {
    QTest::keyClick(calc.window().windowHandle(), key);
  };
  ProgressLine& progress = *calc.screen().findChild<ProgressLine*>();
  calc.key(Qt::Key_Tab);
  calc.type("6*7");
  engine->hold();
  keyNow(Qt::Key_Return);
  QTRY_VERIFY(progress.isVisible());
  QCOMPARE(announced(calc), calculating);
  keyNow(Qt::Key_Escape);
  QCOMPARE(announced(calc), cancelled);
  QVERIFY2(isSpokenAsWords(cancelled), qPrintable(cancelled));

  // "=" with nothing entered, then on an unchanged expression after another
  // announcement: each tells the result line as it is.
  engine->open = true;
  calc.key(Qt::Key_Return);
  QCOMPARE(announced(calc), noResult);
  calc.type("5");
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(announced(calc), copied);
  calc.key(Qt::Key_Return);
  QCOMPARE(announced(calc), resultIs.arg(QStringLiteral("5")));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
