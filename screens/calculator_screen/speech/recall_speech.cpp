// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/speech/recall_speech.h"

#include <QCoreApplication>

#include "calculator_screen/speech/display_speech.h"

namespace recall_speech {

namespace {

// The expression in words; a very long one by its length and beginning.
QString spokenExpression(const QString& drawn, EntryMode mode) {
  if (drawn.size() <= display_speech::kSpokenLimit)
    return display_speech::spoken(drawn, mode);
  const int length = static_cast<int>(drawn.size());
  //: A very long recalled expression: its length in characters (%n) and its
  //: first characters in words (%1).
  return QCoreApplication::translate("RecallSpeech",
                                     "%n characters, beginning %1", "", length)
      .arg(display_speech::spoken(drawn.left(20), EntryMode::Plain));
}

}  // namespace

QString announcement(const ExpressionHistory::Step& step, const QString& drawn,
                     EntryMode mode) {
  using Kind = ExpressionHistory::Step::Kind;
  switch (step.kind) {
    case Kind::Recalled:
      //: Up or Down recalled an evaluated expression: its place (%1, 1 is
      //: the oldest) among all kept (%2), then the expression in words (%3).
      return QCoreApplication::translate("RecallSpeech",
                                         "Recalled, %1 of %2, %3")
          .arg(step.place)
          .arg(step.count)
          .arg(spokenExpression(drawn, mode));
    case Kind::Draft:
      if (drawn.isEmpty())
        //: Down went past the newest expression: the display is empty again,
        //: as it was before the first Up.
        return QCoreApplication::translate("RecallSpeech", "Back to the draft");
      //: Down went past the newest expression: the expression being edited
      //: before the first Up is back, in words (%1).
      return QCoreApplication::translate("RecallSpeech",
                                         "Back to the draft, %1")
          .arg(spokenExpression(drawn, mode));
    case Kind::NoOlder:
      //: Up found no earlier evaluated expression.
      return QCoreApplication::translate("RecallSpeech", "No older expression");
    case Kind::NoNewer:
      //: Down found nothing after the expression shown.
      return QCoreApplication::translate("RecallSpeech", "No newer expression");
  }
  return {};
}

}  // namespace recall_speech
