// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/speech/display_speech.h"

#include <QCoreApplication>
#include <QStringList>

#include "calculator_screen/model/to_superscript.h"

namespace display_speech {

namespace {

constexpr char16_t kRoot = u'\u221A';

// The word for an operator, or an empty text for any other character.
QString operatorWord(QChar c) {
  switch (c.unicode()) {
    //: An operator in the spoken expression: "2 plus 3".
    case u'+': return QCoreApplication::translate("DisplaySpeech", "plus");
    //: An operator in the spoken expression: "7 minus 5", "minus 5".
    case u'-': return QCoreApplication::translate("DisplaySpeech", "minus");
    //: An operator in the spoken expression: "7 times 6".
    case u'*': return QCoreApplication::translate("DisplaySpeech", "times");
    //: An operator in the spoken expression: "8 divided by 2".
    case u'/':
      return QCoreApplication::translate("DisplaySpeech", "divided by");
    //: The remainder operator "%" in the spoken expression: "5 modulo 3"
    //: (the remainder of 5 divided by 3; never "percent").
    case u'%': return QCoreApplication::translate("DisplaySpeech", "modulo");
    //: After a number in the spoken expression: "5 factorial" (5!).
    case u'!': return QCoreApplication::translate("DisplaySpeech", "factorial");
    default: return {};
  }
}

// Builds the spoken text a word at a time; a run of digits stays one word.
class Words {
 public:
  void word(const QString& text) {
    if (text.isEmpty()) return;
    separate();
    out_ += text;
    inNumber_ = false;
  }
  void character(QChar c) {
    if (!inNumber_) separate();
    out_ += c;
    inNumber_ = true;
  }
  // A closing mark: a pause before and after the words (commas, which no
  // punctuation level reads out).
  void closing(const QString& text) {
    out_ += QStringLiteral(", ") + text;
    separator_ = QStringLiteral(", ");
    inNumber_ = false;
  }
  QString text() const { return out_; }

 private:
  void separate() {
    if (!out_.isEmpty()) out_ += separator_;
    separator_ = QStringLiteral(" ");
  }

  QString out_;
  QString separator_ = QStringLiteral(" ");
  bool inNumber_ = false;
};

// A plain text (an exponent or a degree, superscripts made plain) in words.
QString plainWords(const QString& plain) {
  Words words;
  for (const QChar c : plain) {
    if (const QString op = operatorWord(c); !op.isEmpty())
      words.word(op);
    else
      words.character(c);
  }
  return words.text();
}

QString rootWords(const QString& degree) {
  if (degree.isEmpty() || degree == u"2")
    //: Said before a square root's radicand: "square root of 9, end of
    //: root". In Slovak "z čísla" keeps the grammar right before any number.
    return QCoreApplication::translate("DisplaySpeech", "square root of");
  if (degree == u"3")
    //: Said before a cube root's radicand: "cube root of 27, end of root".
    return QCoreApplication::translate("DisplaySpeech", "cube root of");
  //: Said before a root's radicand, %1 is the degree: "root of degree 4 of
  //: 16, end of root".
  return QCoreApplication::translate("DisplaySpeech", "root of degree %1 of")
      .arg(plainWords(degree));
}

// Whether an exponent has an operator after its sign, so that its end must
// be said: "2 to the power 1 minus 2, end of power".
bool hasInnerOperator(const QString& exponent) {
  for (qsizetype i = 1; i < exponent.size(); ++i)
    if (!operatorWord(exponent[i]).isEmpty()) return true;
  return false;
}

bool isDigit(const QString& text, qsizetype i) {
  return i >= 0 && i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

}  // namespace

QString modeWords(EntryMode mode) {
  switch (mode) {
    //: The entry mode: digits go into a power's exponent.
    case EntryMode::Exponent:
      return QCoreApplication::translate("DisplaySpeech", "exponent entry");
    //: The entry mode: digits go into a root's degree.
    case EntryMode::RootDegree:
      return QCoreApplication::translate("DisplaySpeech", "root degree entry");
    //: The entry mode: digits go under the root sign.
    case EntryMode::Radicand:
      return QCoreApplication::translate("DisplaySpeech", "radicand entry");
    case EntryMode::Plain: break;
  }
  return {};
}

QString spoken(const QString& drawn, EntryMode mode) {
  Words words;
  QString superscript;  // the run of superscripts read so far, made plain
  int openRoots = 0;
  const auto flushPower = [&] {
    if (superscript.isEmpty()) return;
    //: Said after a power's base, %1 is the exponent: "2 to the power 10".
    words.word(QCoreApplication::translate("DisplaySpeech", "to the power %1")
                   .arg(plainWords(superscript)));
    //: Said after an exponent with an operator inside it: "2 to the power 1
    //: minus 2, end of power".
    if (hasInnerOperator(superscript))
      words.closing(
          QCoreApplication::translate("DisplaySpeech", "end of power"));
    superscript.clear();
  };
  for (qsizetype i = 0; i < drawn.size(); ++i) {
    const QChar c = drawn[i];
    if (const QChar plain = fromSuperscript(c); !plain.isNull()) {
      superscript += plain;
      continue;
    }
    if (c == kRoot) {
      words.word(rootWords(superscript));
      superscript.clear();
      ++openRoots;
      if (i + 1 < drawn.size() && drawn[i + 1] == u'(') ++i;  // said by "of"
      continue;
    }
    flushPower();
    if (c == u')' && openRoots > 0) {
      --openRoots;
      //: Said where a root's radicand ends (its closing bracket): "square
      //: root of 9, end of root, plus 1".
      words.closing(
          QCoreApplication::translate("DisplaySpeech", "end of root"));
    } else if (c == u'.' && !(isDigit(drawn, i - 1) && isDigit(drawn, i + 1))) {
      //: The decimal point where it is not between two digits: "5 point",
      //: "point 5".
      words.word(QCoreApplication::translate("DisplaySpeech", "point"));
    } else if (const QString op = operatorWord(c); !op.isEmpty()) {
      words.word(op);
    } else {
      words.character(c);
    }
  }
  if (!superscript.isEmpty() && mode == EntryMode::RootDegree) {
    //: Said for a root whose degree is being entered: "root of degree 3".
    words.word(QCoreApplication::translate("DisplaySpeech", "root of degree %1")
                   .arg(plainWords(superscript)));
  } else {
    flushPower();
  }
  return words.text();
}

QString description(const QString& base, const QString& drawn, EntryMode mode,
                    const QString& resultAnnouncement) {
  QStringList parts{base};
  if (const QString words = modeWords(mode); !words.isEmpty()) parts << words;
  if (drawn.size() <= kSpokenLimit) {
    if (const QString words = spoken(drawn, mode); words != drawn)
      parts << words;
  }
  if (!resultAnnouncement.isEmpty()) parts << resultAnnouncement;
  return parts.join(QStringLiteral(". "));
}

}  // namespace display_speech
