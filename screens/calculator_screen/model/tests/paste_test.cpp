// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a paste takes: the rule is that pasting a text leaves exactly what
// typing its characters one by one leaves ("^" and "@" being the power and
// root keys, a sign of a document its operator), with one segment line for
// the whole paste, and that it is refused whole, with the bell, whenever
// typing would refuse one of its keys.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calculator_screen/model/button_keys.h"
#include "entry_test_support.h"

namespace {

// A model with hooks that count the bell, started with `start` (play's
// tokens).
struct Entry {
  explicit Entry(const std::string& start,
                 std::optional<CalculatorScreenState::Evaluator> evaluate = {})
      : h(std::move(evaluate), &hooks) {
    h.run(start);
  }
  RecordingHooks hooks;  // before the model, which it hears from the start
  Harness h;
};

// Types one character as the window's keys do: "^" and "@" press the
// buttons whose keys they are (the screen's route for them), every other
// character is typed. False when the key is refused: a press its button
// refuses, or the bell.
bool typeKey(Entry& e, QChar c) {
  const int refusals = e.hooks.refusals;
  if (const ButtonKey* button = buttonForKeyCode(ButtonKey::Match::PlainKeyCode,
                                                 c.unicode(), Qt::NoModifier)) {
    switch (button->action.command) {
      case Command::Power: return e.h.state.powFunction();
      case Command::Root: return e.h.state.pressRoot();
      default:
        ADD_FAILURE() << "no key of a paste: " << int(c.unicode());
        break;
    }
  }
  const bool taken = e.h.state.typeCharacter(c);
  return taken && e.hooks.refusals == refusals;
}

// Types every character of `keys`; false when any key was refused.
bool typeKeys(Entry& e, const QString& keys) {
  bool all = true;
  for (const QChar c : keys) all = typeKey(e, c) && all;
  return all;
}

// Pastes `text` on `start` and types `keys` on `start` in another model:
// the paste is taken exactly when typing refuses no key, and then leaves
// the same state with one segment line, the last one typing printed; a
// refused paste changes nothing, prints nothing and rings the bell once.
// Returns the pasting model's state after a paste it took.
std::optional<Snapshot> expectPasteLikeTyping(
    const std::string& start, const QString& text, const QString& keys,
    std::optional<CalculatorScreenState::Evaluator> evaluate = {}) {
  Entry pasted(start, evaluate);
  Entry typed(start, evaluate);
  const Snapshot before = Snapshot::of(pasted.h.state);
  const auto linesBefore = pasted.h.logLines();
  const int refusals = pasted.hooks.refusals;
  const bool typedWhole = typeKeys(typed, keys);

  const bool taken = pasted.h.state.paste(text);
  EXPECT_EQ(taken, typedWhole);
  if (!taken) {
    EXPECT_EQ(Snapshot::of(pasted.h.state), before);
    EXPECT_EQ(pasted.h.logLines(), linesBefore);
    EXPECT_EQ(pasted.hooks.refusals, refusals + 1);
    return std::nullopt;
  }
  EXPECT_EQ(Snapshot::of(pasted.h.state), Snapshot::of(typed.h.state));
  EXPECT_EQ(pasted.hooks.refusals, refusals);
  // One line when typing printed any, naming the segments the paste left.
  auto expectedLines = linesBefore;
  if (typed.h.logLines().size() > linesBefore.size())
    expectedLines.push_back(
        "[" + toStd(typed.h.state.segments().join(QStringLiteral(", "))) + "]");
  EXPECT_EQ(pasted.h.logLines(), expectedLines);
  return Snapshot::of(pasted.h.state);
}

TEST(Paste, PowerAndRootKeysEnterWhatTheKeysEnter) {
  struct Case {
    const char* start;
    const char* text;
    std::vector<std::string> segments;  // the paste's
    const char* display;
    const char* result;  // after the paste, "" when it has no "="
  };
  const Case cases[] = {
      {"", "2^10^", {"pow(2;10)"}, "2¹⁰", ""},
      {"", "2^10^=", {"pow(2;10)"}, "2¹⁰", "1024"},
      {"", "@3@8@", {"root(8;3)"}, "³√(8)", ""},
      {"", "@@9@=", {"root(9;)"}, "√(9)", "3"},
      {"", "5@@4@=", {"5root(4;)"}, "5√(4)", "10"},
      {"",
       "2^10^-@@16@*3=",
       {"pow(2;10)-", "root(16;)*", "3"},
       "2¹⁰-√(16)*3",
       "1012"},
      {"", "2^^", {"2"}, "2", ""},
      {"", "2^-1^=", {"pow(2;-1)"}, "2⁻¹", "0.5"},
      {"", "@@9@2^3^=", {"root(9;)*", "pow(2;3)"}, "√(9)*2³", "24"},
      {"2 pow", "3^", {"pow(2;3)"}, "2³", ""},
      {"root 3", "@8@=", {"root(8;3)"}, "³√(8)", "2"},
      {"1 + 2", "^5^", {"1+", "pow(2;5)"}, "1+2⁵", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " | paste " + c.text);
    const QString text = QString::fromUtf8(c.text);
    const auto after = expectPasteLikeTyping(c.start, text, text);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->segments, c.segments);
    EXPECT_EQ(after->display, c.display);
    EXPECT_EQ(after->result, c.result);
  }
}

TEST(Paste, RefusedWholeWhereTypingRefusesAKey) {
  struct Case {
    const char* start;
    const char* text;
  };
  const Case cases[] = {
      {"", "^"},           // a power without a base
      {"", "2+^3^"},       // right after an operator
      {"", "2^3@"},        // a root inside an exponent
      {"2 pow 3", "@"},    // the same, in the state typing left
      {"", "@3^"},         // a power inside a degree
      {"", "@@9^"},        // and inside a radicand
      {"", "@@4@^"},       // right after a closed root
      {"", "2^3^4@=^"},    // a refusal after an "=" too
      {"1 + 2", "5^^^@"},  // the last key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " | paste " + c.text);
    const QString text = QString::fromUtf8(c.text);
    Entry e(c.start);
    EXPECT_FALSE(e.h.state.pasteAccepted(text));
    // Typing refuses a key, and the paste is refused whole.
    EXPECT_EQ(expectPasteLikeTyping(c.start, text, text), std::nullopt);
  }
}

// Signs written by word processors and mathematical texts.
TEST(Paste, SignsOfDocumentsAreTheirOperators) {
  struct Case {
    const char* start;
    const char* text;
    const char* keys;  // what typing enters for it
    const char* result;
  };
  const Case cases[] = {
      {"", "80×40=", "80*40=", "3200"},
      {"", "80÷40=", "80/40=", "2"},
      {"", "7·6=", "7*6=", "42"},
      {"", "9∶3=", "9/3=", "3"},
      {"", "5−8=", "5-8=", "-3"},
      {"", "−5×−2", "-5*-2", ""},
      {"2 pow", "−1^=", "-1^=", "0.5"},  // in an exponent
      {"root", "@27÷3@", "@27/3@", ""},  // in a radicand
      // A no-break and a narrow no-break space inside a number are skipped.
      {"", "1\u00A0234\u202F567+1=", "1234567+1=", "1234568"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " | paste " + c.text);
    const auto after = expectPasteLikeTyping(c.start, QString::fromUtf8(c.text),
                                             QString::fromUtf8(c.keys));
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->result, c.result);
  }
  // Look-alikes that are no operator are refused, as is every other
  // character without a key.
  for (const char* text :
       {"80x40", "2⋅3", "8⁄2", "5–2", "5‐2", "1\u200B2", "2²", "√4", "(2)"}) {
    SCOPED_TRACE(text);
    Entry e("");
    EXPECT_FALSE(e.h.state.pasteAccepted(QString::fromUtf8(text)));
    EXPECT_FALSE(e.h.state.paste(QString::fromUtf8(text)));
    EXPECT_EQ(e.hooks.refusals, 1);
    EXPECT_EQ(e.h.display(), "");
  }
}

// A "," is the decimal point only where the desktop writes decimals with a
// comma; elsewhere a pasted "1,234" is refused, never read as 1234 or 1.234.
TEST(Paste, CommaOutsideADecimalCommaLocaleIsRefused) {
  for (const char* text : {"1,234", "1,234=", "1\u00A0234,5", "×1,2"}) {
    SCOPED_TRACE(text);
    Entry point("7 +");
    const Snapshot before = Snapshot::of(point.h.state);
    EXPECT_FALSE(point.h.state.paste(QString::fromUtf8(text)));
    EXPECT_EQ(Snapshot::of(point.h.state), before);
    EXPECT_EQ(point.hooks.refusals, 1);
  }
  Entry comma("7 +");
  comma.h.state.setDecimalComma(DecimalComma::IsDecimalPoint);
  EXPECT_TRUE(comma.h.state.paste(QString::fromUtf8("1\u00A0234,5×2=")));
  EXPECT_EQ(comma.h.display(), "7+1234.5*2");
  EXPECT_EQ(toStd(comma.h.state.resultText()), "2476");
}

// Random texts of symbols, "=", the power and root keys and document signs
// pasted on random entries: every one against typing its keys.
TEST(Paste, RandomTextsPasteAsTheirKeysType) {
  // A quick engine: the comparison is about entry, not values.
  const CalculatorScreenState::Evaluator answer = [](std::string_view text) {
    return std::to_string(text.size() % 7);
  };
  const std::vector<std::string> starts = {"",
                                           "5",
                                           "1 +",
                                           "2 pow",
                                           "2 pow 3",
                                           "root",
                                           "root 3",
                                           "root 3 root",
                                           "4 root root 9 root",
                                           "2 pow 3 pow",
                                           "1 =",
                                           "5 + 3 DEL"};
  const std::vector<const char*> pieces = {
      "0", "1", "2", "7", "12", "34", ".",      "!",   "+",    "-",
      "*", "=", "^", "@", "×",  "−",  "\u00A0", "^3^", "@@9@", "@2@"};
  std::mt19937 random(20260);  // fixed: every run tries the same texts
  int taken = 0;
  for (int run = 0; run < 1500; ++run) {
    const std::string& start = starts[random() % starts.size()];
    QString text;
    for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n)
      text += QString::fromUtf8(pieces[random() % pieces.size()]);
    SCOPED_TRACE(start + " | paste " + text.toStdString());
    const auto keys = CalculatorInputFormatter::pastedCharacters(text);
    if (!keys) {  // nothing but blanks
      Entry e(start, answer);
      EXPECT_FALSE(e.h.state.paste(text));
      continue;
    }
    Entry trial(start, answer);
    const bool accepted = trial.h.state.pasteAccepted(text);
    EXPECT_EQ(expectPasteLikeTyping(start, text, *keys, answer).has_value(),
              accepted);
    taken += accepted ? 1 : 0;
    if (HasFailure()) break;
  }
  // Both outcomes come up often.
  EXPECT_GT(taken, 300);
  EXPECT_GT(1200, taken);
}

}  // namespace
