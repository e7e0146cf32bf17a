// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shortcuts window lists every button's key and every key without a
// button, under the six headings, with the keys as the desktop names them
// and, for a screen reader, in words, in English and in Slovak.

#include <QAccessible>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

#include "calculator_screen/model/window_keys.h"
#include "calculator_screen/widgets/button_table.h"
#include "shortcuts_window/shortcuts_window.h"
#include "translations/locale_translations.h"

namespace {

// What may reach the synthesizer besides letters, digits and spaces: a comma
// (a pause) and a decimal point between two digits. Every other sign is a
// punctuation name at some level.
bool onlyWords(const QString& spoken) {
  // Matches any character other than a letter, digit, whitespace, comma or period. It also matches
  // a period that lacks a digit on either side, so "3.5" passes but "end." fails.
  static const QRegularExpression sign(
      QStringLiteral(R"([^\p{L}\d\s,.]|(?<!\d)\.|\.(?!\d))"));
  return !sign.match(spoken).hasMatch();
}

struct Line {
  QString heading;
  QString description;
  QString keys;
};

// Collects only the children of the headings; the headings themselves are not lines.
QList<Line> linesOf(const QTreeWidget& list) {
  QList<Line> lines;
  for (int group = 0; group < list.topLevelItemCount(); ++group) {
    const QTreeWidgetItem* heading = list.topLevelItem(group);
    for (int i = 0; i < heading->childCount(); ++i)
      lines.append({heading->text(0), heading->child(i)->text(0),
                    heading->child(i)->text(1)});
  }
  return lines;
}

// The names a screen reader gets for the list's cells, headings included.
QStringList accessibleNames(const QTreeWidget& list) {
  // The tree's accessible children are its cells row by row, headings included. This gives pairs
  // of names such as "Power", "caret".
  QAccessibleInterface* tree =
      QAccessible::queryAccessibleInterface(const_cast<QTreeWidget*>(&list));
  QStringList names;
  for (int i = 0; i < tree->childCount(); ++i)
    names << tree->child(i)->text(QAccessible::Name);
  return names;
}

QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }
QLocale slovak() { return QLocale(QLocale::Slovak, QLocale::Slovakia); }

}  // namespace

class ShortcutsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKeyOnceUnderItsHeading();
  void keysAsTheDesktopNamesThem_data();
  void keysAsTheDesktopNamesThem();
  void readInWords_data();
  void readInWords();
  void escapeCloses();
};

// One line per button and per row of the keys without buttons, nothing
// else, each row's keys all shown.
void ShortcutsWindowTest::everyKeyOnceUnderItsHeading() {
  // The translations are installed before the window is built, so its texts are in English from
  // the start.
  const LocaleTranslations words{english()};
  ShortcutsWindow window;
  const QTreeWidget& list = window.list();
  QStringList headings;
  for (int i = 0; i < list.topLevelItemCount(); ++i)
    headings << list.topLevelItem(i)->text(0);
  QCOMPARE(headings, (QStringList{"Entering", "Editing", "Results",
                                  "Recall and History", "View", "Help"}));

  const QList<Line> lines = linesOf(list);
  // One line per button key and per window key, and nothing else. Headings are not counted in
  // linesOf.
  QCOMPARE(lines.size(), qsizetype(kButtonKeys.size() + kWindowKeys.size()));
  const auto count = [&](const QString& description) {
    return std::count_if(lines.begin(), lines.end(), [&](const Line& line) {
      return line.description == description;
    });
  };
  for (const ButtonEntry& entry : kButtonTable)
    QCOMPARE(count(QString::fromUtf8(entry.name)), 1);
  for (const WindowKey& row : kWindowKeys) {
    const QString description = QString::fromUtf8(row.description);
    QCOMPARE(count(description), 1);
    const Line& line = *std::find_if(
        lines.begin(), lines.end(),
        [&](const Line& each) { return each.description == description; });
    const QStringList shown = line.keys.split(QStringLiteral(", "));
    // A row given by an input rather than keys has a key count of 0, yet it shows one entry, such
    // as "Ctrl+Wheel".
    QCOMPARE(shown.size(), qMax(row.keyCount(), 1));
    // Parses the shown text back and compares sequences, so the test does not depend on how the
    // platform spells the keys.
    for (int i = 0; i < row.keyCount(); ++i)
      QCOMPARE(QKeySequence::fromString(shown[i], QKeySequence::NativeText),
               QKeySequence(row.keys[static_cast<size_t>(i)]));
  }
  // The digits first, by value.
  QCOMPARE(lines.first().description, QStringLiteral("Zero"));
  QCOMPARE(lines.first().keys, QStringLiteral("0"));
  QCOMPARE(lines[9].description, QStringLiteral("Nine"));
}

void ShortcutsWindowTest::keysAsTheDesktopNamesThem_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("description");
  QTest::addColumn<QString>("keys");
  QTest::newRow("en power") << english() << "Power"
                            << "^";
  QTest::newRow("en shortcuts") << english() << "Shows the keyboard shortcuts"
                                << "Ctrl+?, Ctrl+Shift+/";
  QTest::newRow("en zoom in") << english() << "Zooms in"
                              << "Ctrl++, Ctrl+=";
  QTest::newRow("en paste") << english() << "Pastes an expression"
                            << "Ctrl+V, Shift+Ins";
  QTest::newRow("en wheel")
      << english() << "Zooms in or out over the display or the result line"
      << "Ctrl+Wheel";
  // The Return key is shown as "Enter".
  QTest::newRow("en equals") << english() << "Equals"
                             << "Enter";
  // The English catalogue abbreviates Escape; the Slovak one spells it out (see "sk clear").
  QTest::newRow("en clear") << english() << "Clear"
                            << "Esc";
  QTest::newRow("sk power") << slovak() << "Mocnina"
                            << "^";
  QTest::newRow("sk shortcuts") << slovak() << "Zobrazí klávesové skratky"
                                << "Ctrl+?, Ctrl+Shift+/";
  // Key names from Qt's own Slovak catalogue (qtbase_sk).
  QTest::newRow("sk space") << slovak() << "Stlačí zamerané tlačidlo"
                            << "Medzerník";
  QTest::newRow("sk paste") << slovak() << "Vloží výraz"
                            << "Ctrl+V, Shift+Insert";
  QTest::newRow("sk clear") << slovak() << "Vymazať"
                            << "Escape";
  QTest::newRow("sk wheel")
      << slovak()
      << "Priblíži alebo oddiali nad displejom alebo riadkom výsledku"
      << "Ctrl+koliesko";
  // The Slovak names for Page Up and Page Down come from Qt's catalogue as abbreviations.
  QTest::newRow("sk scroll") << slovak() << "Posunie dlhý výsledok o stranu"
                             << "PgUp, PgDown";
}

void ShortcutsWindowTest::keysAsTheDesktopNamesThem() {
  QFETCH(QLocale, locale);
  QFETCH(QString, description);
  QFETCH(QString, keys);
  const LocaleTranslations words{locale};
  ShortcutsWindow window;
  const QList<Line> lines = linesOf(window.list());
  const auto line = std::find_if(
      lines.begin(), lines.end(),
      [&](const Line& each) { return each.description == description; });
  // On a miss, the description is printed so it can be found.
  QVERIFY2(line != lines.end(), qPrintable(description));
  QCOMPARE(line->keys, keys);
}

void ShortcutsWindowTest::readInWords_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QStringList>("expected");  // description, then keys
  // Pairs of a description followed by its keys in words. Each key text must be the accessible
  // name right after the description.
  QTest::newRow("en") << english()
                      << QStringList{
                             "Power",
                             "caret",
                             "Shows the keyboard shortcuts",
                             "Control question mark or Control Shift slash",
                             "Scrolls a long result by a page",
                             "Page Up or Page Down",
                             "Zooms in",
                             "Control plus or Control equals sign"};
  QTest::newRow("sk") << slovak()
                      << QStringList{
                             "Mocnina",
                             "vokáň",
                             "Zobrazí klávesové skratky",
                             "Control otáznik alebo Control Shift lomka",
                             "Posunie dlhý výsledok o stranu",
                             "Page Up alebo Page Down",
                             "Priblíži",
                             "Control plus alebo Control znak rovná sa"};
}

// Every cell a screen reader gets is words; a line reads its description and
// then its keys.
void ShortcutsWindowTest::readInWords() {
  QFETCH(QLocale, locale);
  QFETCH(QStringList, expected);
  const LocaleTranslations words{locale};
  ShortcutsWindow window;
  window.show();
  const QStringList names = accessibleNames(window.list());
  // There are more names than two per line because each heading row adds its own cells.
  QVERIFY(names.size() >
          qsizetype(2 * (kButtonKeys.size() + kWindowKeys.size())));
  QStringList headings;
  for (int i = 0; i < window.list().topLevelItemCount(); ++i)
    headings << window.list().topLevelItem(i)->text(0);
  // An empty name is accepted only right after a heading's title. Every other name must pass
  // onlyWords.
  for (qsizetype i = 0; i < names.size(); ++i) {
    // Only a heading's second cell, which its title spans, is empty.
    if (names[i].isEmpty())
      QVERIFY2(i > 0 && headings.contains(names[i - 1]),
               qPrintable(names[i - 1]));
    else
      QVERIFY2(onlyWords(names[i]), qPrintable(names[i]));
  }
  for (qsizetype i = 0; i < expected.size(); i += 2) {
    // This finds the first exact match. "Zooms in" does not match the longer "Zooms in or out …"
    // description.
    const qsizetype at = names.indexOf(expected[i]);
    QVERIFY2(at >= 0, qPrintable(expected[i]));
    QCOMPARE(names.value(at + 1), expected[i + 1]);
  }
}

void ShortcutsWindowTest::escapeCloses() {
  // The window has a shown parent, yet it must still be a top-level window and not modal.
  QWidget owner;
  owner.show();
  ShortcutsWindow window(&owner);
  window.present();
  // Waits until the window is exposed, so the key click reaches a live window.
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(window.isWindow());
  QVERIFY(!window.isModal());
  QVERIFY(window.list().hasFocus());
  // Escape goes to the window's handle. The dialog must end up hidden.
  QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
  QVERIFY(!window.isVisible());
}

QTEST_MAIN(ShortcutsWindowTest)
#include "shortcuts_window_test.moc"
