// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include <map>

// Lets gtest print a QString in a failure message as a quoted std::string rather than as raw
// bytes.
void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

void pressKey(CalculatorScreenState& state, int key,
              Qt::KeyboardModifiers modifiers, const QString& text) {
  state.handleKey(key, modifiers, text);
}

// Qt key codes for letters equal their uppercase Unicode values, and digits and signs are
// unchanged by toUpper, so 'a' gives Qt::Key_A and '7' gives Qt::Key_7.
int keyFor(QChar c) { return c.toUpper().unicode(); }

}  // namespace

// Named tokens are matched first, then the two-character "k"/"n" forms, then single characters, so
// "C" is the clear button and not a symbol. An unknown token records a non-fatal failure, and the
// remaining tokens still play.
void play(CalculatorScreenState& state, std::string_view sequence) {
  std::istringstream tokens{std::string(sequence)};
  std::string token;
  while (tokens >> token) {
    const QString text = QString::fromStdString(token);
    if (token == "ANS") {
      state.pressAnswer();
    } else if (token == "C") {
      state.pressClear();
    } else if (token == "=") {
      state.pressEquals();
    } else if (token == "pow") {
      state.powFunction();
    } else if (token == "root") {
      state.pressRoot();
    } else if (token == "DEL") {
      state.pressDelete();
    } else if (token == "Enter") {
      pressKey(state, Qt::Key_Return, Qt::NoModifier, "\r");
    } else if (token == "KpEnter") {
      pressKey(state, Qt::Key_Enter, Qt::KeypadModifier, "\r");
    } else if (token == "Right") {
      pressKey(state, Qt::Key_Right, Qt::NoModifier, {});
    } else if (token == "Up") {
      pressKey(state, Qt::Key_Up, Qt::NoModifier, {});
    } else if (token == "Down") {
      pressKey(state, Qt::Key_Down, Qt::NoModifier, {});
    } else if (token == "Backspace") {
      pressKey(state, Qt::Key_Backspace, Qt::NoModifier, "\b");
    } else if (token.size() == 2 && token[0] == 'k') {
      pressKey(state, keyFor(text[1]), Qt::NoModifier, text.mid(1));
    } else if (token.size() == 2 && token[0] == 'n') {
      pressKey(state, keyFor(text[1]), Qt::KeypadModifier, text.mid(1));
    } else if (token.size() == 1) {
      state.pressSymbol(text);
    } else {
      ADD_FAILURE() << "unknown token in sequence: " << token;
    }
  }
}

namespace {

// The table pairs the two strings by position, so they must list the same characters in the same
// order. It is built once, and characters not in it pass through unchanged.
QString superscript(const QString& text) {
  static const std::map<char16_t, char16_t> kTable = [] {
    const QString plain = QStringLiteral("0123456789+-");
    const QString raised = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻");
    std::map<char16_t, char16_t> table;
    for (qsizetype i = 0; i < plain.size(); ++i) {
      table[plain[i].unicode()] = raised[i].unicode();
    }
    return table;
  }();
  QString out;
  for (const QChar c : text) {
    const auto it = kTable.find(c.unicode());
    out += it == kTable.end() ? c : QChar(it->second);
  }
  return out;
}

// Splits `text` at the first occurrence of `separator`; `found` tells
// whether there was one.
std::pair<QString, QString> splitAt(const QString& text, QChar separator,
                                    bool* found) {
  const qsizetype at = text.indexOf(separator);
  *found = at >= 0;
  if (at < 0) return {text, QString()};
  return {text.left(at), text.mid(at + 1)};
}

// Only the first "pow(" or "root(" is rendered, and a power is checked before a root. Example:
// "pow(2;10)" gives base "2", then "10)", then exponent "10" with an empty tail, so the display is
// "2¹⁰".
QString expectedSegmentDisplay(const QString& segment, bool degreeEntry) {
  const qsizetype power = segment.indexOf(QStringLiteral("pow("));
  const qsizetype root = segment.indexOf(QStringLiteral("root("));
  bool found = false;
  if (power >= 0) {
    const auto [base, afterBase] =
        splitAt(segment.mid(power + 4), u';', &found);
    const auto [exponent, tail] = splitAt(afterBase, u')', &found);
    return segment.left(power) + base + superscript(exponent) + tail;
  }
  // Example: "root(8;3)" gives radicand "8" and degree "3", closed, so the display is "³√(8)".
  // Unclosed and not taking its degree, it shows "³√(8" with no ")". While the degree is still
  // being entered, only the raised degree appears.
  if (root >= 0) {
    const auto [radicand, afterRadicand] =
        splitAt(segment.mid(root + 5), u';', &found);
    bool closed = false;
    const auto [degree, tail] = splitAt(afterRadicand, u')', &closed);
    QString shown = segment.left(root) + superscript(degree);
    // Without a ';', the radicand is the whole rest of the segment and the degree is empty.
    if (closed || !degreeEntry) shown += QString::fromUtf8("√(") + radicand;
    if (closed) shown += u')' + tail;
    return shown;
  }
  return segment;
}

}  // namespace

// degreeEntry reaches only the last segment, so earlier segments always render as finished roots.
QString expectedDisplay(const QStringList& segments, bool degreeEntry) {
  QString shown;
  for (qsizetype i = 0; i < segments.size(); ++i) {
    shown += expectedSegmentDisplay(segments[i],
                                    degreeEntry && i == segments.size() - 1);
  }
  return shown;
}

// Converts to std types so gtest can compare values and print them readably.
std::vector<std::string> toStd(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& s : list) out.push_back(s.toStdString());
  return out;
}

std::string toStd(const QString& text) { return text.toStdString(); }

// The flags must follow the header's declaration order. The defaulted == compares every field, so
// any difference between two models shows up.
Snapshot Snapshot::of(const CalculatorScreenState& state) {
  return {toStd(state.segments()),
          state.segmentIndex(),
          toStd(state.displayText()),
          toStd(state.resultText()),
          toStd(state.answerText()),
          toStd(state.lastSymbol()),
          toStd(state.expressionText()),
          {state.modes().powerPending(), state.modes().inExponent(),
           state.modes().powerClosed(), state.modes().inRootDegree(),
           state.modes().rootRequested(), state.modes().inRadicand(),
           state.modes().radicandClosed()}};
}

void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << "{segments [";
  for (std::size_t i = 0; i < s.segments.size(); ++i) {
    *os << (i ? ", " : "") << '"' << s.segments[i] << '"';
  }
  *os << "] index " << s.segmentIndex << ", display \"" << s.display
      << "\", result \"" << s.result << "\", answer \"" << s.answer
      << "\", last \"" << s.lastSymbol << "\", expression \"" << s.expression
      << "\", flags ";
  // Prints the flags as one run of digits, for example 0100000.
  for (const bool flag : s.flags) *os << (flag ? '1' : '0');
  *os << '}';
}

// log is declared before state, so it is already constructed when state receives it. Without an
// evaluator, the model's own constructor supplies the evaluation.
Harness::Harness(std::optional<CalculatorScreenState::Evaluator> evaluate,
                 DisplayHooks* hooks)
    : state(evaluate ? CalculatorScreenState(log, std::move(*evaluate), hooks)
                     : CalculatorScreenState(log, hooks)) {}

// getline drops the final newline, so a log ending in '\n' yields no empty last line.
std::vector<std::string> Harness::logLines() const {
  std::vector<std::string> lines;
  std::istringstream in(log.str());
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Each case gets a fresh Harness. The index check asserts that entry always leaves the cursor on
// the last segment.
void expectEntries(const std::vector<EntryCase>& cases) {
  for (const EntryCase& c : cases) {
    SCOPED_TRACE("sequence: " + c.sequence);
    Harness h;
    h.run(c.sequence);
    EXPECT_EQ(h.segments(), c.segments);
    EXPECT_EQ(h.display(), c.display);
    EXPECT_EQ(h.state.entryMode(), c.mode);
    EXPECT_EQ(h.state.segmentIndex(),
              static_cast<int>(h.state.segments().size()) - 1);
  }
}

// One Harness is shared across steps, so each press builds on the state the previous step left.
void expectWalk(const std::string& start, const std::vector<Step>& steps) {
  SCOPED_TRACE("start: " + start);
  Harness h;
  h.run(start);
  for (const Step& step : steps) {
    SCOPED_TRACE("press: " + step.press);
    h.run(step.press);
    EXPECT_EQ(h.segments(), step.segments);
    EXPECT_EQ(h.display(), step.display);
    EXPECT_EQ(h.state.entryMode(), step.mode);
  }
}

// Index 0 is the oldest entry.
std::vector<std::string> historyTexts(const CalculatorScreenState& state) {
  std::vector<std::string> out;
  for (qsizetype i = 0; i < state.history().size(); ++i)
    out.push_back(toStd(state.history().at(i).segments.text()));
  return out;
}
