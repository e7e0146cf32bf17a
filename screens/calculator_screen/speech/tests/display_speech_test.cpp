// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display's spoken form, in English and in Slovak: the drawn expression
// in, the words a synthesizer receives out.

#include <QRegularExpression>
#include <QTest>

#include "calculator_screen/speech/announcements.h"
#include "calculator_screen/speech/display_speech.h"
#include "translations/locale_translations.h"

// Checks two things in English and in Slovak: that display_speech::spoken turns a drawn expression
// and its entry mode into words, and that announcements::digitCount writes a result's digit
// counts. Each test method takes rows from its `_data` twin and runs each row under both locales,
// with a LocaleTranslations object in scope for the language. Each spoken form must also pass
// onlyWords. QTest::addColumn<EntryMode> and QFETCH need this macro to store an EntryMode in a
// row.
Q_DECLARE_METATYPE(EntryMode)

namespace {

// What may reach the synthesizer besides letters, digits and spaces: a comma
// (a pause, never read out) and a decimal point between two digits (part of
// the number). Every other sign is a punctuation name at some level.
bool onlyWords(const QString& spoken) {
  // Matches any character other than a letter, digit, whitespace, comma or period, or any period
  // without a digit on one side. "2.5" has no match; "5." matches at its trailing point, which is
  // why a lone point must be spoken as "point". The expression is static, so it is compiled once.
  static const QRegularExpression sign(
      QStringLiteral(R"([^\p{L}\d\s,.]|(?<!\d)\.|\.(?!\d))"));
  return !sign.match(spoken).hasMatch();
}

}  // namespace

// QTest runs each slot once for every row that its `_data` slot adds.
class DisplaySpeechTest : public QObject {
  Q_OBJECT

 private slots:
  void spokenForm_data();
  void spokenForm();
  void digitCount_data();
  void digitCount();
};

void DisplaySpeechTest::spokenForm_data() {
  QTest::addColumn<QString>("drawn");  // the display's text
  QTest::addColumn<EntryMode>("mode");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("slovak");
  // The texts are converted from UTF-8 because the superscripts, the root sign and the Slovak
  // letters are not ASCII.
  const auto row = [](const char* name, const char* drawn, EntryMode mode,
                      const char* english, const char* slovak) {
    QTest::newRow(name) << QString::fromUtf8(drawn) << mode
                        << QString::fromUtf8(english)
                        << QString::fromUtf8(slovak);
  };
  const EntryMode plain = EntryMode::Plain;
  row("number", "42", plain, "42", "42");
  row("decimal", "2.5", plain, "2.5", "2.5");
  row("minus", "7-5", plain, "7 minus 5", "7 mínus 5");
  row("negative", "-5+2.5", plain, "minus 5 plus 2.5", "mínus 5 plus 2.5");
  row("times and divided", "7*6/3", plain, "7 times 6 divided by 3",
      "7 krát 6 delené 3");
  row("remainder", "5%3", plain, "5 modulo 3", "5 modulo 3");
  row("factorial", "5!+1", plain, "5 factorial plus 1", "5 faktoriál plus 1");
  row("point after", "5.", plain, "5 point", "5 bodka");
  row("point before", "3*.5", plain, "3 times point 5", "3 krát bodka 5");
  row("power", "2¹⁰", plain, "2 to the power 10", "2 umocnené na 10");
  row("negative exponent", "2⁻³", plain, "2 to the power minus 3",
      "2 umocnené na mínus 3");
  // An exponent that holds an operator is closed with "end of power" before what follows, while
  // the lone exponent of "power" gets no closing words.
  row("exponent with an operator", "2¹⁻²+1", plain,
      "2 to the power 1 minus 2, end of power, plus 1",
      "2 umocnené na 1 mínus 2, koniec mocniny, plus 1");
  // In the rows with a non-plain mode, the exponent, radicand or degree is still open while it is
  // spoken, so no closing words follow it.
  row("exponent open", "2¹", EntryMode::Exponent, "2 to the power 1",
      "2 umocnené na 1");
  row("square root", "√(16)", plain, "square root of 16, end of root",
      "druhá odmocnina z čísla 16, koniec odmocniny");
  row("square root and more", "√(9)+1", plain,
      "square root of 9, end of root, plus 1",
      "druhá odmocnina z čísla 9, koniec odmocniny, plus 1");
  row("cube root", "³√(27)", plain, "cube root of 27, end of root",
      "tretia odmocnina z čísla 27, koniec odmocniny");
  row("fourth root", "⁴√(16)", plain, "root of degree 4 of 16, end of root",
      "odmocnina stupňa 4 z čísla 16, koniec odmocniny");
  row("radicand open", "³√(2", EntryMode::Radicand, "cube root of 2",
      "tretia odmocnina z čísla 2");
  row("power in a radicand", "√(2²)", plain,
      "square root of 2 to the power 2, end of root",
      "druhá odmocnina z čísla 2 umocnené na 2, koniec odmocniny");
  row("degree open", "1+³", EntryMode::RootDegree, "1 plus root of degree 3",
      "1 plus odmocnina stupňa 3");
  row("every operator", "2¹⁰-√(16)*³√(27)/⁴√(16)-5%3", plain,
      "2 to the power 10 minus square root of 16, end of root, times cube "
      "root of 27, end of root, divided by root of degree 4 of 16, end of "
      "root, minus 5 modulo 3",
      "2 umocnené na 10 mínus druhá odmocnina z čísla 16, koniec odmocniny, "
      "krát tretia odmocnina z čísla 27, koniec odmocniny, delené odmocnina "
      "stupňa 4 z čísla 16, koniec odmocniny, mínus 5 modulo 3");
}

void DisplaySpeechTest::spokenForm() {
  QFETCH(QString, drawn);
  QFETCH(EntryMode, mode);
  QFETCH(QString, english);
  QFETCH(QString, slovak);
  {
    // spoken() is called only while `words` lives, so that locale's translations are in force for
    // the comparison.
    const LocaleTranslations words{QLocale(QLocale::English)};
    const QString spoken = display_speech::spoken(drawn, mode);
    QCOMPARE(spoken, english);
    QVERIFY2(onlyWords(spoken), qPrintable(spoken));
  }
  {
    const LocaleTranslations words{QLocale(QLocale::Slovak)};
    // Checks first that the Slovak language really took effect, so that a wrong comparison below
    // points at the words and not at loading.
    QCOMPARE(words.language(), QLocale::Slovak);
    const QString spoken = display_speech::spoken(drawn, mode);
    QCOMPARE(spoken, slovak);
    QVERIFY2(onlyWords(spoken), qPrintable(spoken));
  }
}

void DisplaySpeechTest::digitCount_data() {
  QTest::addColumn<qsizetype>("integer");
  QTest::addColumn<qsizetype>("decimals");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("slovak");
  // Slovak groups digits with a no-break space and has three plural forms.
  QTest::newRow("one") << qsizetype{1} << qsizetype{0} << "1 digit"
                       << "1 číslica";
  // The counts 1, 3 and 973,351 (and 12) pick the three Slovak forms číslica, číslice and číslic.
  QTest::newRow("few") << qsizetype{3} << qsizetype{0} << "3 digits"
                       << "3 číslice";
  QTest::newRow("million") << qsizetype{973'351} << qsizetype{0}
                           << "973,351 digits"
                           << "973\u00a0351 číslic";
  QTest::newRow("fraction")
      << qsizetype{12} << qsizetype{15} << "12 digits, 15 decimal places"
      << "12 číslic, 15 desatinných miest";
  // Together with "fraction", this row checks the singular and plural of decimal places in both
  // languages.
  QTest::newRow("one place")
      << qsizetype{2} << qsizetype{1} << "2 digits, 1 decimal place"
      << "2 číslice, 1 desatinné miesto";
}

void DisplaySpeechTest::digitCount() {
  QFETCH(qsizetype, integer);
  QFETCH(qsizetype, decimals);
  QFETCH(QString, english);
  QFETCH(QString, slovak);
  {
    const LocaleTranslations words{QLocale(QLocale::English)};
    // The pair is the integer digits and the decimal places; with zero decimal places, as in
    // "one", no clause for decimals follows.
    QCOMPARE(announcements::digitCount({integer, decimals}), english);
  }
  {
    const LocaleTranslations words{QLocale(QLocale::Slovak)};
    QCOMPARE(announcements::digitCount({integer, decimals}), slovak);
  }
}

// The test needs no widgets, so it runs with a QCoreApplication and not a QApplication.
QTEST_GUILESS_MAIN(DisplaySpeechTest)
#include "display_speech_test.moc"
