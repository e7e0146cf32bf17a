// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An entry as the keys that enter it, and an entry made from such keys.

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include "calculator_screen/model/button_keys.h"
#include "calculator_screen/model/entry_keys.h"

namespace {

// Types `keys` one by one into `state` as a keyboard does: the power and
// root keys press their buttons (as the screen does), every other key goes
// to the model.
void typeKeys(CalculatorScreenState& state, const QString& keys) {
  for (const QChar c : keys) {
    const int key = c.unicode();
    if (const ButtonKey* button = buttonForKeyCode(
            ButtonKey::Match::PlainKeyCode, key, Qt::NoModifier)) {
      state.perform(button->action);
    } else {
      state.handleKey(key, Qt::NoModifier, QString(c));
    }
  }
}

TEST(EntryKeys, TypingAnEntrysKeysEntersTheSameExpression) {
  struct Case {
    const char* entered;  // button presses, then "="
    const char* keys;
  };
  const Case cases[] = {
      {"7 * 6 + 1", "7*6+1"},
      {"1 2 . 5 ! % 3 - - 4 / 2", "12.5!%3--4/2"},
      {"2 pow 1 0 pow", "2^10^"},
      {"2 pow 1 0", "2^10"},  // the exponent still open
      {"2 pow", "2^"},
      {"2 pow - 1 pow", "2^-1^"},
      {"2 pow + 3 pow", "2^+3^"},
      {"root 3 root 8 root", "@3@8@"},
      {"root root 9 root", "@@9@"},
      {"root 3", "@3"},  // the degree still open
      {"root", "@"},
      {"root 3 root", "@3@"},  // the radicand opened, empty
      {"4 + root 3 root 2 7", "4+@3@27"},
      {"2 + root root 9 root", "2+@@9@"},
      {"5 root 3 root 8 root", "5@3@8@"},
      {"root 3 root 8 + 1 root", "@3@8+1@"},
      {"root 1 2 root 6 4 root 5", "@12@64@5"},
      {"root root root", "@@@"},
      {"2 pow 3 pow 4 pow", "2^3^*4^"},
      {"1 2 pow 3 pow 4 pow 5 pow", "12^3^*4^5^"},
      {"2 pow 3 pow 4 pow 5", "2^3^*4^5"},
      {"root 3 root 8 root 2 pow", "@3@8@*2^"},
      {"root 3 root 8 root 2 pow 3 pow", "@3@8@*2^3^"},
      {"5 root 3 root 8 root 2 1 pow", "5@3@8@*21^"},
      {"5 pow 2 pow root 3 root 8 root", "5^2^*@3@8@"},
      {"root 3 root 8 root root 2 root 4 root", "@3@8@*@2@4@"},
      {"2 pow 3 pow 5", "2^3^5"},
      {"9 * 9 = C ANS pow 2 pow", "81^2^"},
      {"1 - 5 = C 2 * ANS", "2*-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    Harness entered;
    entered.run(c.entered);
    entered.run("=");
    const HistoryEntry& entry =
        entered.state.history().at(entered.state.history().size() - 1);
    const QString keys = entry_keys::of(entry);
    EXPECT_EQ(toStd(keys), c.keys);

    Harness typed;
    typeKeys(typed.state, keys);
    EXPECT_EQ(typed.state.segments().join(QString()), entry.segments.text());
    EXPECT_EQ(typed.state.displayText(), entry.display);
    EXPECT_EQ(typed.state.entryMode(), entered.state.entryMode());
    EXPECT_TRUE(typed.state.currentEntry().sameAs(entry));

    // And back: the keys make the same entry.
    const auto back = entry_keys::toEntry(keys);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->sameAs(entry));
  }
}

TEST(EntryKeys, ARefusedOrUnwrittenTextMakesNoEntry) {
  const char16_t* refused[] = {
      u"",  u"7=",    u"7 * 6", u"7×6", u"(1)", u"2^^",
      u"^", u"2^3^^", u"@@9@^", u"a",   u"1,5", u"2^3^4^",  // unwritten form
  };
  for (const char16_t* keys : refused) {
    SCOPED_TRACE(QString::fromUtf16(keys).toStdString());
    EXPECT_FALSE(entry_keys::toEntry(QStringView(keys)).has_value());
  }
  // The calculator's length cap holds.
  const QString longest(CalculatorScreenState::kMaxExpressionLength, u'1');
  EXPECT_TRUE(entry_keys::toEntry(longest).has_value());
  EXPECT_FALSE(entry_keys::toEntry(longest + u'1').has_value());
  EXPECT_FALSE(entry_keys::toEntry(QStringLiteral("2^") + longest).has_value());
}

}  // namespace
