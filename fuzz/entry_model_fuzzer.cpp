// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target of the entry model (CalculatorScreenState): the input is a
// sequence of actions, mostly one byte each: every button, keys with and
// without modifiers (Up and Down recall), typed characters, the decimal
// comma setting, pastes of short texts. After every action the model's
// rules must hold: the segments make up the expression, the display shows
// exactly them, the segment line printed names them, the flags are a legal
// combination, the length cap holds, and "=" gives the engine the joined
// segments and shows what it answered. A second model types each character
// of a paste it takes one by one ("^" and "@" pressing the power and root
// buttons, a sign of a document typing its operator), refusing none, and
// must end in the same state.

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_screen/model/button_keys.h"
#include "calculator_screen/model/calculator_input_formatter.h"
#include "calculator_screen/model/calculator_screen_state.h"
#include "fuzz_check.h"
#include "parser/notation.h"
#include "parser/parser.h"
#include "quick_evaluation.h"

namespace {

// Enough actions for long entries, few enough for thousands of runs a second.
constexpr std::size_t kMaxInput = 512;

// The engine for short texts that it evaluates quickly
// (quick_evaluation.h), when its answer is short too; answers of every kind
// stand in for the rest. Every action checks the whole expression, so
// answers of thousands of digits, entered again and again by ANS, would
// make a run slow without reaching anything new (the length cap has tests
// of its own).
std::string evaluateQuickly(std::string_view text) {
  constexpr std::size_t kLongest = 64;
  if (text.size() <= 4 * kLongest && fuzz::quickToEvaluate(text)) {
    std::string result = Parser::Calculate(text);
    if (result.size() <= kLongest) return result;
  }
  static constexpr std::array<const char*, 3> kStandIns = {
      "Math Error", "-12.5", "100000000000000000000"};
  return kStandIns[text.size() % kStandIns.size()];
}

// Reads the input a byte at a time; past its end, zeros.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct Key {
  Qt::Key code;
  const char* text;  // UTF-8
};

// Keys as a keyboard layout reports them: every button's key, the arrows,
// and keys that mean nothing to the calculator.
constexpr std::array<Key, 33> kKeys{{
    {Qt::Key_0, "0"},         {Qt::Key_1, "1"},
    {Qt::Key_2, "2"},         {Qt::Key_3, "3"},
    {Qt::Key_4, "4"},         {Qt::Key_5, "5"},
    {Qt::Key_6, "6"},         {Qt::Key_7, "7"},
    {Qt::Key_8, "8"},         {Qt::Key_9, "9"},
    {Qt::Key_Period, "."},    {Qt::Key_Comma, ","},
    {Qt::Key_Plus, "+"},      {Qt::Key_Minus, "-"},
    {Qt::Key_Asterisk, "*"},  {Qt::Key_Slash, "/"},
    {Qt::Key_Percent, "%"},   {Qt::Key_Exclam, "!"},
    {Qt::Key_Equal, "="},     {Qt::Key_Return, "\r"},
    {Qt::Key_Enter, "\r"},    {Qt::Key_Backspace, "\b"},
    {Qt::Key_Escape, "\x1b"}, {Qt::Key_Up, ""},
    {Qt::Key_Down, ""},       {Qt::Key_Right, ""},
    {Qt::Key_Left, ""},       {Qt::Key_AsciiCircum, "^"},
    {Qt::Key_At, "@"},        {Qt::Key_A, "a"},
    {Qt::Key_Space, " "},     {Qt::Key_ParenLeft, "("},
    {Qt::Key_F1, ""},
}};

constexpr std::array<Qt::KeyboardModifier, 4> kModifiers = {
    Qt::NoModifier, Qt::KeypadModifier, Qt::ShiftModifier, Qt::ControlModifier};

// What a paste is made of: the symbols, "=", the power and root keys, the
// signs of documents, the decimal comma, blanks of every kind and
// characters the calculator refuses.
const QStringList& pastePieces() {
  static const QStringList pieces = [] {
    QStringList list;
    for (const QChar c : QStringLiteral("0123456789.+-*/%!=,"))
      list.append(QString(c));
    list << QStringLiteral("12") << QStringLiteral("0.5") << QStringLiteral(" ")
         << QStringLiteral("\t") << QStringLiteral("\r\n")
         << QString(QChar(0x00A0)) << QString(QChar(0x3000))
         << QString(QChar(0x2028)) << QString(QChar(0x200B))
         << QStringLiteral("a") << QStringLiteral("(") << QStringLiteral("^")
         << QStringLiteral("pow(2;3)") << QString::fromUtf8("√")
         << QString::fromUtf8("²") << QStringLiteral("@")
         << QStringLiteral("^3^") << QStringLiteral("@@9@")
         << QStringLiteral("@2@") << QString(QChar(0x202F))
         << QString::fromUtf8("×") << QString::fromUtf8("·")
         << QString::fromUtf8("÷") << QString::fromUtf8("∶")
         << QString::fromUtf8("−") << QString::fromUtf8("⋅");
    return list;
  }();
  return pieces;
}

std::string utf8(const QString& text) { return text.toStdString(); }

// What the display shows for a segment list, worked out on its own from the
// segments: a power's exponent and a root's degree raised, a radicand
// between "√(" and ")" once the degree is entered.
QString raised(QStringView text) {
  static const QString plain = QStringLiteral("0123456789+-");
  static const QString high = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻");
  QString out;
  for (const QChar c : text) {
    const qsizetype at = plain.indexOf(c);
    out += at < 0 ? c : high[at];
  }
  return out;
}

QString shownSegment(const QString& segment, bool degreeEntry) {
  if (const qsizetype at = segment.indexOf(u"pow("); at >= 0) {
    const QStringView rest = QStringView(segment).mid(at + 4);
    const qsizetype semi = rest.indexOf(u';');
    if (semi < 0) return segment.left(at) + rest.toString();
    const QStringView exponentAndTail = rest.mid(semi + 1);
    const qsizetype close = exponentAndTail.indexOf(u')');
    const QStringView exponent =
        close < 0 ? exponentAndTail : exponentAndTail.left(close);
    const QStringView tail =
        close < 0 ? QStringView() : exponentAndTail.mid(close + 1);
    return segment.left(at) + rest.left(semi).toString() + raised(exponent) +
           tail.toString();
  }
  if (const qsizetype at = segment.indexOf(u"root("); at >= 0) {
    const QStringView rest = QStringView(segment).mid(at + 5);
    const qsizetype semi = rest.indexOf(u';');
    const QStringView radicand = semi < 0 ? rest : rest.left(semi);
    const QStringView degreeAndTail =
        semi < 0 ? QStringView() : rest.mid(semi + 1);
    const qsizetype close = degreeAndTail.indexOf(u')');
    const QStringView degree =
        close < 0 ? degreeAndTail : degreeAndTail.left(close);
    QString shown = segment.left(at) + raised(degree);
    if (close >= 0 || !degreeEntry)
      shown += QString::fromUtf8("√(") + radicand.toString();
    if (close >= 0) shown += u')' + degreeAndTail.mid(close + 1).toString();
    return shown;
  }
  return segment;
}

// Everything an action can change that both models show alike.
struct Snapshot {
  QStringList segments;
  QString display;
  QString result;
  QString answer;
  QString expression;
  QString lastSymbol;
  EntryModes modes;
  quint64 resultChanges;
  qsizetype historySize;

  static Snapshot of(const CalculatorScreenState& s) {
    return {s.segments(),   s.displayText(),    s.resultText(),
            s.answerText(), s.expressionText(), s.lastSymbol(),
            s.modes(),      s.resultChanges(),  s.history().size()};
  }
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

std::string describe(const CalculatorScreenState& s) {
  return "segments [" + utf8(s.segments().join(u" | ")) + "] display [" +
         utf8(s.displayText()) + "] result [" + utf8(s.resultText()) +
         "] answer [" + utf8(s.answerText()) + "] evaluated [" +
         utf8(s.expressionText()) + "]";
}

// A model with its own segment line log and the engine calls it made.
class Model {
 public:
  Model()
      : state_(log_, [this](std::string_view text) {
          // The engine gets exactly the segments, joined.
          fuzz::check(
              !text.empty() && text == utf8(state_.segments().join(QString())),
              "the engine is given the joined segments",
              [&] { return std::string(text) + " / " + describe(state_); });
          answers_.push_back(evaluateQuickly(text));
          return answers_.back();
        }) {}

  CalculatorScreenState& state() { return state_; }

  // Starts an action: forgets the lines and answers of the last one.
  void begin() {
    log_.str({});
    log_.clear();
    answers_.clear();
  }

  // The segment lines the action printed.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::istringstream in(log_.str());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  const std::vector<std::string>& answers() const { return answers_; }

 private:
  std::ostringstream log_;
  std::vector<std::string> answers_;
  CalculatorScreenState state_;
};

void checkRules(const Model& model, const CalculatorScreenState& s,
                const Snapshot& before, bool equalsOnly) {
  const auto detail = [&s] { return describe(s); };
  const QStringList& segments = s.segments();
  fuzz::check(!segments.isEmpty(), "there is always a segment", detail);
  fuzz::check(s.segmentIndex() == segments.size() - 1,
              "entry goes to the last segment", detail);
  for (qsizetype i = 0; i + 1 < segments.size(); ++i)
    fuzz::check(!segments[i].isEmpty(), "only the last segment may be empty",
                detail);

  const QString joined = segments.join(QString());
  fuzz::check(s.expressionLength() == joined.size(),
              "the expression length counts the segments", detail);
  fuzz::check(
      s.expressionLength() <= CalculatorScreenState::kMaxExpressionLength,
      "the length cap holds", detail);
  for (const QChar c : joined) {
    fuzz::check(c.unicode() < 0x80 && (notation::isDigit(c.unicode()) ||
                                       notation::isOperator(c.unicode()) ||
                                       QStringView(u".!;()powrt").contains(c)),
                "the segments hold the notation only", detail);
  }
  for (const QString& segment : segments) {
    const qsizetype open = segment.indexOf(u"pow(");
    if (open < 0) continue;
    const qsizetype semi = segment.indexOf(u';', open);
    const QStringView base =
        QStringView(segment).mid(open + 4, semi < 0 ? -1 : semi - open - 4);
    for (const QChar c : base)
      fuzz::check(!notation::isOperator(c.unicode()),
                  "a power's base holds no operator", detail);
  }

  QString shown;
  for (qsizetype i = 0; i < segments.size(); ++i)
    shown += shownSegment(segments[i],
                          s.modes().inRootDegree() && i == segments.size() - 1);
  fuzz::check(s.displayText() == shown, "the display shows the segments",
              [&] { return describe(s) + " expected [" + utf8(shown) + "]"; });
  fuzz::check(s.modes().consistent(), "the entry flags are a legal combination",
              detail);

  const std::vector<std::string> lines = model.lines();
  fuzz::check(lines.size() <= 1, "one segment line at most for each action",
              detail);
  if (!lines.empty()) {
    std::string expected(1, '[');
    expected += utf8(segments.join(u", "));
    expected += ']';
    fuzz::check(lines.front() == expected,
                "the segment line names the segments",
                [&] { return describe(s) + " line " + lines.front(); });
  }

  const std::vector<std::string>& answers = model.answers();
  if (!answers.empty()) {
    fuzz::check(utf8(s.resultText()) == answers.back() &&
                    s.answerText() == s.resultText(),
                "the result and the answer are what the engine answered",
                detail);
    fuzz::check(s.resultChanges() == before.resultChanges + answers.size(),
                "every evaluation changes the result once", detail);
  } else {
    // Nothing evaluated: the answer stays (C empties only the result).
    fuzz::check(s.answerText() == before.answer &&
                    s.resultChanges() <= before.resultChanges + 1,
                "without an evaluation the answer stays", detail);
  }
  if (equalsOnly) {
    const bool asked = !before.segments.join(QString()).isEmpty() &&
                       before.segments.join(QString()) != before.expression;
    fuzz::check(answers.size() == (asked ? 1U : 0U),
                "\"=\" evaluates a changed expression, once", detail);
  }
  fuzz::check(s.history().size() <= ExpressionHistory::kMaxEntries &&
                  s.history().characters() <= ExpressionHistory::kMaxCharacters,
              "the history stays within its bounds", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size > kMaxInput) return -1;
  Model pasting;  // gets the pastes as pastes
  Model typing;   // types every pasted character instead
  bool twins = true;
  Bytes bytes(data, size);

  // Runs `action` on both models and checks the rules after it.
  const auto both = [&](auto&& action, bool equalsOnly = false) {
    for (Model* model : {&pasting, &typing}) {
      const Snapshot before = Snapshot::of(model->state());
      model->begin();
      action(model->state());
      checkRules(*model, model->state(), before, equalsOnly);
    }
  };

  while (!bytes.done()) {
    const std::uint8_t op = bytes.next();
    switch (op % 12) {
      case 0:
      case 1: {  // a button
        const ButtonKey& button =
            kButtonKeys[bytes.next() % kButtonKeys.size()];
        both([&](CalculatorScreenState& s) { s.perform(button.action); },
             button.action.command == Command::Evaluate);
        break;
      }
      case 2:
      case 3:
      case 4: {  // a key, with or without a modifier
        const Key& key = kKeys[bytes.next() % kKeys.size()];
        const Qt::KeyboardModifiers modifiers(kModifiers[(op / 12) % 4]);
        both([&](CalculatorScreenState& s) {
          s.handleKey(key.code, modifiers, QString::fromUtf8(key.text));
        });
        break;
      }
      case 5: {  // a typed character
        const QChar c =
            QStringLiteral("0123456789.+-*/%!=,a ")[bytes.next() % 21];
        both([&](CalculatorScreenState& s) { s.typeCharacter(c); });
        break;
      }
      case 6: {  // the desktop's decimal point changes
        const DecimalComma comma = (op / 12) % 2 == 0
                                       ? DecimalComma::IsDecimalPoint
                                       : DecimalComma::Refused;
        both([&](CalculatorScreenState& s) { s.setDecimalComma(comma); });
        break;
      }
      case 7: {  // a paste
        QString text;
        const std::size_t pieces = bytes.next() % 8;
        for (std::size_t i = 0; i < pieces; ++i)
          text += pastePieces()[bytes.next() % pastePieces().size()];
        CalculatorScreenState& p = pasting.state();
        const Snapshot before = Snapshot::of(p);
        const bool acceptable = p.pasteAccepted(text);
        pasting.begin();
        const bool taken = p.paste(text);
        checkRules(pasting, p, before, false);
        const auto detail = [&] {
          return "paste [" + utf8(text) + "] " + describe(p);
        };
        fuzz::check(!taken || acceptable, "a paste takes only what it accepts",
                    detail);
        if (!taken) {
          fuzz::check(Snapshot::of(p) == before && pasting.lines().empty(),
                      "a refused paste changes nothing", detail);
          // Refused for the length cap alone: typing would enter a part.
          if (acceptable) twins = false;
          break;
        }
        for (const QChar c : text) {
          if (notation::isBlank(c.unicode())) continue;
          CalculatorScreenState& t = typing.state();
          typing.begin();
          const Snapshot typedBefore = Snapshot::of(t);
          const Action key =
              CalculatorInputFormatter::forPastedCharacter(c, t.decimalComma());
          bool typed = true;
          switch (key.command) {
            case Command::Power: typed = t.powFunction(); break;
            case Command::Root: typed = t.pressRoot(); break;
            default: typed = t.perform(key); break;
          }
          fuzz::check(typed, "typing takes every key of a paste taken", [&] {
            return "paste [" + utf8(text) + "] key [" + utf8(QString(c)) +
                   "] " + describe(t);
          });
          checkRules(typing, t, typedBefore, key.command == Command::Evaluate);
        }
        break;
      }
      case 8: {  // Up or Down, on the keypad too
        const Qt::Key key = op & 0x10 ? Qt::Key_Down : Qt::Key_Up;
        const Qt::KeyboardModifiers modifiers(op & 0x20 ? Qt::KeypadModifier
                                                        : Qt::NoModifier);
        both([&](CalculatorScreenState& s) {
          const QString result = s.resultText();
          const QString evaluated = s.expressionText();
          s.handleKey(key, modifiers, {});
          fuzz::check(
              s.resultText() == result && s.expressionText() == evaluated,
              "a recall keeps the result", [&s] { return describe(s); });
        });
        break;
      }
      case 9:  // "="
        both([](CalculatorScreenState& s) { s.pressEquals(); }, true);
        break;
      case 10:  // C
        both([](CalculatorScreenState& s) {
          const QString answer = s.answerText();
          s.pressClear();
          fuzz::check(
              s.displayText().isEmpty() &&
                  s.segments() == QStringList{QString()} &&
                  s.resultText().isEmpty() && s.expressionText().isEmpty() &&
                  s.answerText() == answer && s.entryMode() == EntryMode::Plain,
              "C clears all but the answer", [&s] { return describe(s); });
        });
        break;
      default:  // DEL, the power and root buttons, the right arrow
        both([&](CalculatorScreenState& s) {
          switch (op / 12 % 4) {
            case 0: s.pressDelete(); break;
            case 1: s.powFunction(); break;
            case 2: s.pressRoot(); break;
            default: s.handleKey(Qt::Key_Right, Qt::NoModifier, {}); break;
          }
        });
        break;
    }
    if (twins) {
      fuzz::check(Snapshot::of(pasting.state()) == Snapshot::of(typing.state()),
                  "a paste enters what typing its characters enters", [&] {
                    return describe(pasting.state()) + " / typed " +
                           describe(typing.state());
                  });
    }
  }
  return 0;
}
