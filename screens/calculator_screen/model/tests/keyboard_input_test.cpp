// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard enters what the buttons enter.

#include "entry_test_support.h"

#include <gtest/gtest.h>

namespace {

// Plays the same entry with keys and with buttons on two models and compares
// everything they hold.
void expectSameAsButtons(const std::string& keys, const std::string& buttons) {
  SCOPED_TRACE("keys: " + keys + " | buttons: " + buttons);
  Harness byKeys;
  Harness byButtons;
  byKeys.run(keys);
  byButtons.run(buttons);
  // The snapshots compare what each model holds; the log lines also compare what each printed,
  // line by line.
  EXPECT_EQ(Snapshot::of(byKeys.state), Snapshot::of(byButtons.state));
  EXPECT_EQ(byKeys.logLines(), byButtons.logLines());
}

TEST(KeyboardInput, TypedSymbolsEnterWhatTheirButtonsEnter) {
  // Each pair plays the left string on one model and the right string on another; the pairs cover
  // plain entry, exponents, roots, leading operators, the three ways to evaluate, and Backspace.
  const std::pair<const char*, const char*> cases[] = {
      {"k1 k2 k+ k3", "1 2 + 3"},
      {"k1 k2 k. k5 k! k% k4 k- k* k/", "1 2 . 5 ! % 4 - * /"},
      {"n7 n+ n8 n- n9 n* n0 n/", "7 + 8 - 9 * 0 /"},
      // whatever the display holds: a decimal point, superscripts, "√("
      {". k7", ". 7"},
      {"2 pow k+ k3 pow k4", "2 pow + 3 pow 4"},
      {"root k3 root k8 k+ k1 root", "root 3 root 8 + 1 root"},
      {"root k- k2", "root - 2"},
      {"5 root 3 root 8 root k2 pow k3", "5 root 3 root 8 root 2 pow 3"},
      // the operator keys start a segment exactly as the buttons do
      {"k1 k+ k+ k2", "1 + + 2"},
      {"k- k3", "- 3"},
      // Enter, the keypad's Enter and "=" are the "=" button
      {"k2 k+ k3 Enter", "2 + 3 ="},
      {"k2 k* k3 KpEnter", "2 * 3 ="},
      {"k2 k- k3 k=", "2 - 3 ="},
      {"k2 k+ k3 k= k4", "2 + 3 = 4"},
      // Backspace is DEL, once per press
      {"k1 k2 k3 Backspace", "1 2 3 DEL"},
      {"k1 k2 k3 Backspace Backspace", "1 2 3 DEL DEL"},
      {"1 DEL 2 3 Backspace", "1 DEL 2 3 DEL"},
      {"root 3 root 8 root Backspace 1", "root 3 root 8 root DEL 1"},
      {"5 + root Backspace", "5 + root DEL"},
  };
  for (const auto& [keys, buttons] : cases) expectSameAsButtons(keys, buttons);
}

TEST(KeyboardInput, KeypadDecimalKeyEntersThePoint) {
  struct Case {
    int key;
    const char* text;
  };
  // The key code and the text each vary: a period key sending ',' enters the point just as a comma
  // key does.
  const Case cases[] = {
      {Qt::Key_Period, "."}, {Qt::Key_Comma, ","}, {Qt::Key_Period, ","}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Harness h;
    h.run("1");
    // The key counts as handled even though it carries a comma, since the keypad modifier marks it
    // as the decimal key.
    EXPECT_TRUE(h.state.handleKey(c.key, Qt::KeypadModifier, c.text));
    h.run("5");
    // The point joins "1" and "5" into one segment, as the button would.
    EXPECT_EQ(h.segments(), std::vector<std::string>{"1.5"});
    EXPECT_EQ(h.display(), "1.5");
  }
}

TEST(KeyboardInput, OtherKeysEnterNothing) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool refused;  // a visible character lost: the hooks hear a refusal
  };
  // A refusal is heard only for a visible character that means nothing here; 'a' and '^' are not
  // refused because the screen handles them, and control keys or modified keys are simply not
  // taken.
  const Case cases[] = {
      {"number sign", Qt::Key_NumberSign, Qt::ShiftModifier, "#", true},
      {"letter", Qt::Key_A, Qt::NoModifier, "a", false},  // ANS, the screen's
      {"other letter", Qt::Key_X, Qt::NoModifier, "x", true},
      {"space", Qt::Key_Space, Qt::NoModifier, " ", true},
      {"comma", Qt::Key_Comma, Qt::NoModifier, ",", true},
      {"bracket", Qt::Key_ParenLeft, Qt::ShiftModifier, "(", true},
      {"superscript", Qt::Key_twosuperior, Qt::NoModifier, "²", true},
      {"beyond the basic plane", Qt::Key_unknown, Qt::NoModifier, "𝑥", true},
      {"caret, the screen's", Qt::Key_AsciiCircum, Qt::ShiftModifier, "^",
       false},
      {"left", Qt::Key_Left, Qt::NoModifier, "", false},
      {"delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", false},
      {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", false},
      {"tab", Qt::Key_Tab, Qt::NoModifier, "\t", false},
      {"ctrl+1", Qt::Key_1, Qt::ControlModifier, "1", false},
      {"alt+x", Qt::Key_X, Qt::AltModifier, "x", false},
      {"shift+right", Qt::Key_Right, Qt::ShiftModifier, "", false},
      {"shift+up", Qt::Key_Up, Qt::ShiftModifier, "", false},
      {"alt+down", Qt::Key_Down, Qt::AltModifier, "", false},
  };
  // In every entry mode.
  for (const char* entered :
       {"1 2 +", "2 pow 3", "root 3", "root 3 root 8", ". 5"}) {
    // Every case runs again after each starting entry, so a key must enter nothing whether the
    // model is in plain, exponent, degree, radicand or decimal entry.
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(entered) + " | " + c.name);
      RecordingHooks hooks;
      Harness h(hooks);
      h.run(entered);
      const Snapshot before = Snapshot::of(h.state);
      const auto lines = h.logLines().size();
      // The counts are read after the starting entry, so only what the one key causes is measured.
      const int refusals = hooks.refusals;
      const int reveals = hooks.scrolls + hooks.focuses;
      // `handleKey` returns true for a refused key as well: the model has taken it, if only to
      // refuse it; false leaves the key to others.
      EXPECT_EQ(
          h.state.handleKey(c.key, c.modifiers, QString::fromUtf8(c.text)),
          c.refused);
      // A refused key is heard exactly once, and a key that is not taken is not heard at all.
      EXPECT_EQ(hooks.refusals, refusals + (c.refused ? 1 : 0));
      EXPECT_EQ(Snapshot::of(h.state), before);
      EXPECT_EQ(h.logLines().size(), lines);
      // Neither a scroll nor a focus is asked for, so a lost key doesn't move the view.
      EXPECT_EQ(hooks.scrolls + hooks.focuses, reveals);
    }
  }
}

// Where the desktop writes decimals with a comma, a typed or pasted ","
// enters exactly what "." enters; the notation keeps ".".
TEST(KeyboardInput, DecimalCommaEntersThePoint) {
  // The empty string is included, so the comma is also checked at the very start of an entry.
  for (const char* entered :
       {"", "1 2 +", "2 pow 3", "root 3", "root 3 root 8"}) {
    SCOPED_TRACE(entered);
    RecordingHooks hooks;
    Harness byComma(hooks);
    Harness byPoint;
    // The setting is made before the starting entry, so it holds for every key played on this
    // model.
    byComma.state.setDecimalComma(DecimalComma::IsDecimalPoint);
    byComma.run(entered);
    byPoint.run(entered);
    const int refusals = hooks.refusals;
    EXPECT_TRUE(byComma.state.handleKey(Qt::Key_Comma, Qt::NoModifier, ","));
    // The point model gets a typed '.', which the comma model's ',' key press must match.
    byPoint.run("k.");
    byComma.run("5");
    byPoint.run("5");
    EXPECT_EQ(Snapshot::of(byComma.state), Snapshot::of(byPoint.state));
    EXPECT_EQ(byComma.logLines(), byPoint.logLines());
    // With the setting on, the comma is no refusal.
    EXPECT_EQ(hooks.refusals, refusals);
    // Pasted, the same.
    Harness pasted;
    pasted.state.setDecimalComma(DecimalComma::IsDecimalPoint);
    pasted.run(entered);
    // `pasteAccepted` only answers; the model is left as it was, or the comparison below would
    // find an extra "1.5".
    EXPECT_TRUE(pasted.state.pasteAccepted(QStringLiteral("1,5")));
    EXPECT_TRUE(pasted.state.paste(QStringLiteral(",5")));
    EXPECT_EQ(Snapshot::of(pasted.state), Snapshot::of(byPoint.state));
    // Only the last log line is compared: a paste prints one line for the whole text, where typing
    // prints more.
    EXPECT_EQ(pasted.logLines().back(), byPoint.logLines().back());
  }
  // A whole calculation: 1,5*2 is 3, shown and printed with ".".
  Harness h;
  // Typed one character at a time, the comma still enters the point before the operator and the
  // rest are played.
  h.state.setDecimalComma(DecimalComma::IsDecimalPoint);
  EXPECT_TRUE(h.state.typeCharacter(u'1'));
  EXPECT_TRUE(h.state.typeCharacter(u','));
  h.run("5 * 2 =");
  EXPECT_EQ(h.display(), "1.5*2");
  EXPECT_EQ(toStd(h.state.resultText()), "3");
  // The printed segments carry the '.' as well, one segment up to the operator and one after it.
  EXPECT_EQ(h.logLines().back(), "[1.5*, 2]");
  // Elsewhere the comma is refused, typed and pasted.
  Harness point;
  // On a model without the setting the comma is refused typed, checked and pasted, and nothing
  // reaches the display.
  EXPECT_FALSE(point.state.typeCharacter(u','));
  EXPECT_FALSE(point.state.pasteAccepted(QStringLiteral("1,5")));
  EXPECT_FALSE(point.state.paste(QStringLiteral("1,5")));
  EXPECT_EQ(point.display(), "");
}

// Each walk starts from the given keys, then plays each step's key and checks the segments, the
// display and, where one is given, the entry mode.
TEST(KeyboardInput, RightArrowMovesPowerAndRootEntryOn) {
  // Closing an exponent, or dropping an empty one.
  expectWalk("2 pow 3",
             {{"Right", {"pow(2;3)"}, "2³"}, {"4", {"pow(2;3)4"}, "2³4"}});
  // An exponent with nothing in it is dropped, so a digit typed next joins the base: "2" then
  // "23".
  expectWalk("2 pow", {{"Right", {"2"}, "2"}, {"3", {"23"}, "23"}});
  // One press ends the degree and opens the radicand, the next closes it.
  expectWalk("root 3", {{"Right", {"root(;3"}, "³√(", EntryMode::Radicand},
                        {"8", {"root(8;3"}, "³√(8", EntryMode::Radicand},
                        {"Right", {"root(8;3)"}, "³√(8)"},
                        {"Right", {"root(8;3)"}, "³√(8)"},
                        {"5", {"root(8;3)5"}, "³√(8)5"}});
  // Without a degree the first press still opens the radicand, and the second closes it.
  expectWalk("root", {{"Right", {"root(;"}, "√(", EntryMode::Radicand},
                      {"9", {"root(9;"}, "√(9", EntryMode::Radicand},
                      {"Right", {"root(9;)"}, "√(9)"}});
  // A radicand can be closed empty, which leaves "root(;)".
  expectWalk("root Right", {{"Right", {"root(;)"}, "√()"}});
  // The root button and the right arrow take turns.
  expectWalk("root 3 Right 8", {{"root", {"root(8;3)"}, "³√(8)"}});
  // The other way round: after the root button has opened the radicand, the arrow closes it.
  expectWalk("root 3 root 8", {{"Right", {"root(8;3)"}, "³√(8)"}});
  // In plain entry it changes nothing.
  expectWalk("1 +", {{"Right", {"1+", ""}, "1+"}});
}

TEST(KeyboardInput, RightArrowFlags) {
  Harness h;
  h.run("2 pow 3 Right");
  // Closing an exponent clears both power flags, so the next digit goes to the base line.
  EXPECT_FALSE(h.state.modes().powerPending());
  EXPECT_FALSE(h.state.modes().inExponent());

  h.run("C root 3 Right");
  EXPECT_FALSE(h.state.modes().inRootDegree());
  EXPECT_FALSE(h.state.modes().rootRequested());
  // The degree has ended and the radicand is open but not yet closed.
  EXPECT_TRUE(h.state.modes().inRadicand());
  EXPECT_FALSE(h.state.modes().radicandClosed());

  h.run("8 Right");
  EXPECT_FALSE(h.state.modes().inRadicand());
  EXPECT_TRUE(h.state.modes().radicandClosed());

  // Nothing is printed by the right arrow.
  const auto lines = h.logLines().size();
  // Presses with nothing left to close print nothing.
  h.run("Right Right");
  EXPECT_EQ(h.logLines().size(), lines);
}

TEST(KeyboardInput, HandledKeysReportThemselves) {
  Harness h;
  EXPECT_TRUE(h.state.handleKey(Qt::Key_5, Qt::NoModifier, "5"));
  EXPECT_TRUE(h.state.handleKey(Qt::Key_Return, Qt::NoModifier, "\r"));
  EXPECT_TRUE(h.state.handleKey(Qt::Key_Right, Qt::NoModifier, {}));
  EXPECT_TRUE(h.state.handleKey(Qt::Key_Backspace, Qt::NoModifier, "\b"));
  EXPECT_TRUE(h.state.typeCharacter(u'7'));
  EXPECT_TRUE(h.state.typeCharacter(u'='));
  // Without the decimal-comma setting a typed comma is not handled.
  EXPECT_FALSE(h.state.typeCharacter(u','));
  // The typed '=' evaluated the '7', which is why the segments hold "7" and the result reads "7".
  EXPECT_EQ(h.segments(), std::vector<std::string>{"7"});
  EXPECT_EQ(toStd(h.state.resultText()), "7");
}

TEST(KeyboardInput, PasteEntersTypableTextOrNothing) {
  struct Case {
    const char* text;
    bool accepted;
    const char* sameAsButtons;  // for an accepted paste
  };
  // Blanks such as tab and newline are dropped; a '=' in the middle evaluates and entry goes on;
  // one character without a button, or a text that is empty or only blanks, refuses the whole
  // paste.
  const Case cases[] = {
      {"12+3", true, "1 2 + 3"},
      {" 1 2 *\t3\n", true, "1 2 * 3"},
      {"4.5!%2", true, "4 . 5 ! % 2"},
      {"2+3=4", true, "2 + 3 = 4"},
      {"12a", false, nullptr},
      {"1,5", false, nullptr},
      {"(2)", false, nullptr},
      {"2³", false, nullptr},
      {"", false, nullptr},
      {" \t ", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Harness pasted;
    pasted.run("9 +");
    const std::size_t linesBefore = pasted.logLines().size();
    const Snapshot before = Snapshot::of(pasted.state);
    EXPECT_EQ(pasted.state.paste(QString::fromUtf8(c.text)), c.accepted);
    // A refused paste leaves the model exactly as it was before.
    if (!c.accepted) {
      EXPECT_EQ(Snapshot::of(pasted.state), before);
      continue;
    }
    Harness typed;
    // The accepted paste must leave what pressing the matching buttons after "9 +" leaves.
    typed.run(std::string("9 + ") + c.sameAsButtons);
    EXPECT_EQ(Snapshot::of(pasted.state), Snapshot::of(typed.state));
    // One segment line for the whole paste: the one typing ends with.
    const auto typedLines = typed.logLines();
    // The expected log is the lines before the paste plus only the final line of typing, since the
    // paste prints once.
    std::vector<std::string> expectedLines(typedLines.begin(),
                                           typedLines.begin() + linesBefore);
    expectedLines.push_back(typedLines.back());
    EXPECT_EQ(pasted.logLines(), expectedLines);
  }
  // In every entry mode, and after a finished operand, a paste leaves what
  // typing its characters leaves.
  for (const char* start :
       {"", "5 + 3 DEL", "2 pow", "2 pow 3 pow", "root", "root 3 root",
        "root 3 root 8 root DEL", "4 root 2 Right", "1 ="}) {
    // Texts that start with an operator, hold '=' in the middle, or are only '=' exercise how each
    // entry mode takes a paste.
    for (const char* text : {"12+3", "-4.5!%2", "7=8*9", "=", "+-"}) {
      SCOPED_TRACE(std::string(start) + " | paste " + text);
      Harness pasted;
      pasted.run(start);
      EXPECT_TRUE(pasted.state.paste(QString::fromUtf8(text)));
      Harness typed;
      typed.run(start);
      // Each character is typed as its own key token, "k" followed by the character.
      for (const char* c = text; *c != '\0'; ++c) {
        typed.run(std::string("k") + *c);
      }
      EXPECT_EQ(Snapshot::of(pasted.state), Snapshot::of(typed.state));
      const auto lastLine = [](const Harness& h) {
        const auto lines = h.logLines();
        // A model that printed nothing gives an empty last line, so the two compare without
        // indexing an empty log.
        return lines.empty() ? std::string() : lines.back();
      };
      EXPECT_EQ(lastLine(pasted), lastLine(typed));
    }
  }
  // In exponent entry a pasted operator belongs to the exponent.
  Harness h;
  // In exponent entry the pasted '-' stays in the exponent rather than ending it, so "-12" is all
  // superscript.
  h.run("2 pow");
  EXPECT_TRUE(h.state.paste(QStringLiteral("-12")));
  EXPECT_EQ(h.segments(), std::vector<std::string>{"pow(2;-12"});
  EXPECT_EQ(h.display(), "2⁻¹²");
}

}  // namespace
