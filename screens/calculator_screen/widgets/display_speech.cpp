// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/display_speech.h"

#include <QCoreApplication>
#include <QStringList>

#include "calculator_screen/model/to_superscript.h"

namespace display_speech {

namespace {

constexpr char16_t kRoot = u'\u221A';

QString rootWords(const QString& degree) {
  if (degree.isEmpty() || degree == u"2")
    //: Said before a square root's radicand: "square root of (9)".
    return QCoreApplication::translate("DisplaySpeech", "square root of ");
  if (degree == u"3")
    //: Said before a cube root's radicand: "cube root of (27)".
    return QCoreApplication::translate("DisplaySpeech", "cube root of ");
  //: Said before a root's radicand, %1 is the degree: "root of degree 4 of
  //: (16)".
  return QCoreApplication::translate("DisplaySpeech", "root of degree %1 of ")
      .arg(degree);
}

QString powerWords(const QString& exponent) {
  //: Said after a power's base, %1 is the exponent: "2 to the power 10".
  return QCoreApplication::translate("DisplaySpeech", " to the power %1 ")
      .arg(exponent);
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

QString modeChange(EntryMode mode) {
  if (mode == EntryMode::Plain)
    //: Announced when a power or root is closed and digits are entered
    //: normally again.
    return QCoreApplication::translate("DisplaySpeech", "plain entry");
  return modeWords(mode);
}

QString spoken(const QString& drawn, EntryMode mode) {
  QString out;
  QString superscript;  // the run of superscripts read so far, made plain
  bool changed = false;
  const auto flushPower = [&] {
    if (superscript.isEmpty()) return;
    out += powerWords(superscript);
    superscript.clear();
    changed = true;
  };
  for (const QChar c : drawn) {
    if (const QChar plain = fromSuperscript(c); !plain.isNull()) {
      superscript += plain;
    } else if (c == kRoot) {
      out += rootWords(superscript);
      superscript.clear();
      changed = true;
    } else {
      flushPower();
      out += c;
    }
  }
  if (!superscript.isEmpty() && mode == EntryMode::RootDegree) {
    //: Said for a root whose degree is being entered: "root of degree 3".
    out += QCoreApplication::translate("DisplaySpeech", " root of degree %1")
               .arg(superscript);
    changed = true;
  } else {
    flushPower();
  }
  return changed ? out.simplified() : drawn;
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
