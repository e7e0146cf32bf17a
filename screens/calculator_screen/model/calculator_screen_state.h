// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_screen/model/button_keys.h"
#include "calculator_screen/model/calculator_input_formatter.h"
#include "calculator_screen/model/entry_modes.h"
#include "calculator_screen/model/expression_history.h"
#include "calculator_screen/model/expression_length.h"

struct SegmentLayout;

// What the model asks of the window: keep the end of the display in view,
// give the display field the keyboard focus, and tell the user that an input
// was refused whole. Without a window (tests, the benchmark) nobody listens
// and all are no-ops.
class DisplayHooks {
 public:
  virtual ~DisplayHooks() = default;
  virtual void scrollDisplayToEnd() = 0;
  virtual void focusDisplay() = 0;
  virtual void inputRefused() {}
};

// The whole mutable model of the calculator screen: the entered expression as
// segments, the display text, the result line, the answer and the entry-mode
// flags, with one handler per button and key. No widgets: it runs in tests
// without a window, a platform plugin or an event loop.
class CalculatorScreenState {
 public:
  // Turns an evaluation text into the result text; the program uses the
  // expression engine (Parser::Calculate).
  using Evaluator = std::function<std::string(std::string_view)>;

  // `log` receives the segment line after every display update (std::cout in
  // the program); `hooks`, when not null, hear the model's scroll, focus and
  // refusal requests from the start.
  explicit CalculatorScreenState(std::ostream& log,
                                 DisplayHooks* hooks = nullptr);
  CalculatorScreenState(std::ostream& log, Evaluator evaluate,
                        DisplayHooks* hooks = nullptr);

  // The screen is going away: nothing is reported to the window any more.
  void dispose();

  // Buttons. `pressSymbol` takes one of "0".."9", ".", "!", "+", "-", "*",
  // "/", "%"; any other text is ignored.
  void pressSymbol(const QString& symbol);
  void pressAnswer();
  void pressClear();
  // "=": evaluates the expression when it changed since the last "=" and
  // makes the outcome the result and the answer.
  void pressEquals();
  // The power and root buttons; false when the press is refused (a power
  // without a base, a root in exponent entry, the length cap), which
  // changes nothing.
  bool powFunction();
  bool pressRoot();
  // DEL and Backspace: deletes the last entered symbol from the segments and
  // from the display.
  void pressDelete();
  // Up and Down: the display shows the expression evaluated before (after)
  // the one shown, as it stood at its "=", in one display update; Down past
  // the newest gives back the expression edited before the first Up. At
  // either end nothing changes and the input is refused. The result line and
  // the answer stay until the next "=".
  void recallOlder();
  void recallNewer();
  // What the last Up or Down did, once, for the screen to tell: none when
  // there was no recall since, or for a refusal already told.
  std::optional<ExpressionHistory::Step> takeRecall();

  // Runs the handler of a button or key command (button_keys.h); false for
  // Command::None and for Command::Help, which is the screen's.
  bool perform(const Action& action);

  // Whether a typed or pasted "," is the decimal point (where the desktop
  // writes decimals with a comma). The owner decides from its locale; the
  // display, the segments and the results keep "." either way.
  void setDecimalComma(DecimalComma comma) { comma_ = comma; }
  DecimalComma decimalComma() const { return comma_; }

  // Keyboard. `handleKey` takes a key press or auto-repeat (never a release)
  // with the key code, modifiers and the text the layout produced; it returns
  // true when the key meant something to the entry model. A key that types a
  // visible character the calculator cannot enter (a letter, a bracket) is
  // refused: the hooks hear it, and it counts as handled.
  bool handleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  bool typeCharacter(QChar c);  // one typed character; false if refused
  // Whether `paste` would take this text (the length cap aside).
  bool pasteAccepted(const QString& text) const;
  // Enters a pasted text as if its characters were typed one by one (a
  // symbol, "=", "^" the power key and "@" the root key; white space
  // ignored, the signs of documents read as their operators,
  // CalculatorInputFormatter::forPastedCharacter), when typing would take
  // every one of them: no character that cannot be typed, no press of the
  // power or root button that typing would refuse, the expression within
  // the length cap at every step. Otherwise it refuses the text whole,
  // changes nothing, tells the hooks and returns false. The segment line is
  // written once, after the paste.
  bool paste(const QString& text);

  // "=" evaluated by the owner instead (the window, on a worker thread).
  // After `handOutEvaluations()`, "=" (button, Enter, typed or pasted)
  // checks and records its evaluation text as always but does not call the
  // Evaluator: the owner takes the text with `takeEvaluation()` after the
  // handler and gives the result back with `applyResult()`. Everything else
  // stays synchronous.
  void handOutEvaluations();
  // The text the last handler's "=" asks to evaluate, once; none when "="
  // found the expression empty or unchanged. A paste with several "=" asks
  // for its last one only: an evaluation sets nothing but the result and the
  // answer, which the last one replaces, so the earlier ones cannot be seen.
  std::optional<QString> takeEvaluation();
  // The result of the text "=" evaluated: the result line and the answer.
  void applyResult(const QString& result);

  // The longest evaluation text the screen holds (expression_length.h).
  static constexpr qsizetype kMaxExpressionLength = expression_length::kMax;
  // The length of the evaluation text entered so far.
  qsizetype expressionLength() const;

  // Read side.
  const QString& displayText() const;
  const QString& resultText() const;
  // Counts the changes of the result text: every evaluation is one, even
  // when it reads as before, and so is a C that empties a result. A "=" on
  // an unchanged expression evaluates nothing and counts nothing.
  quint64 resultChanges() const { return resultChanges_; }
  // Counts the "=" presses that evaluate nothing (the expression empty or
  // unchanged), each of which stands by the result shown. One within a
  // paste whose earlier "=" asks for an evaluation does not count: the
  // result it stands by is the one to come.
  quint64 resultsRestated() const { return resultsRestated_; }
  const QString& answerText() const;
  const QString& lastSymbol() const;
  const QString& expressionText() const;
  const QStringList& segments() const;
  int segmentIndex() const;
  // Prefix of every button image path.
  QString imageDir() const;

  // The entry-mode flags and the mode they stand for.
  const EntryModes& modes() const { return modes_; }
  EntryMode entryMode() const { return modes_.mode(); }

  // The expressions evaluated so far ("=" on a changed expression, whatever
  // its outcome), and the walk through them. Each entry gets the result of
  // its evaluation when it is set (applyResult), wherever the entry then is.
  const ExpressionHistory& history() const { return history_; }

  // The history from a list of it (the history window) and from the kept
  // file. `hooks` hear every change of the entries; the disposer receives
  // the entries dropped past the history's bounds (see ExpressionHistory).
  void addHistoryHooks(HistoryHooks* hooks) { history_.addHooks(hooks); }
  void removeHistoryHooks(HistoryHooks* hooks) { history_.removeHooks(hooks); }
  void setHistoryDisposer(ExpressionHistory::Disposer disposer) {
    history_.setDisposer(std::move(disposer));
  }
  // The entry at `index` comes back on the display exactly as Up or Down
  // brings it back (takeRecall tells it; Down later gives the draft back).
  void recallEntry(qsizetype index);
  // Removing entries, and putting removed ones back (an undo); a removed
  // entry is gone for Up and Down too.
  std::optional<HistoryEntry> removeHistoryEntry(qsizetype index) {
    return history_.remove(index);
  }
  std::vector<HistoryEntry> clearHistory() { return history_.clear(); }
  void restoreHistory(std::vector<HistoryEntry> entries) {
    history_.restore(std::move(entries));
  }
  // Entries of an earlier run, oldest first, in front of this run's.
  void loadHistory(std::vector<HistoryEntry> entries) {
    history_.prepend(std::move(entries));
  }
  // What the display shows now, as "=" would keep it (no id, no result).
  HistoryEntry currentEntry() const;

 private:
  // Whether typing `characters` (pastedCharacters) from the state now would
  // take every one of them; `lengthCap` tells whether the cap counts.
  enum class LengthCap : bool { Ignored, Kept };
  bool typesWhole(QStringView characters, LengthCap lengthCap) const;

  // Segment list.
  bool roomFor(qsizetype added);
  void enterSymbols(QStringView symbols);
  bool operandFinished() const;
  void leaveFinishedOperand();
  // Where entered symbols go in each entry mode, and how they show.
  void appendToSegments(QStringView symbols);
  void appendToSegment(QStringView symbols);
  void showOnDisplay(QStringView symbols);
  QString& currentSegment();
  const QString& currentSegment() const;
  void startSegment();
  void dropCurrentSegment();

  // Display update, run after every entered symbol, by the power button and
  // by the root button's first press.
  void scrollControlling();
  void openRoot();
  void splitOffWithTimes();
  void revealDisplayEnd();
  void writeSegmentLine();

  // Power entry.
  bool powerRefused(const SegmentLayout& layout) const;
  QString splitOffAfterForm(const SegmentLayout& layout);
  void finishPowerSegment();
  // A power without an exponent falls back to its base: a `segment` that is
  // "pow(" base ";" becomes the base alone. False for any other segment,
  // which stays as it is.
  static bool fallBackToBase(QString& segment);

  // Root entry: the radicand opens after the degree and closes with ")".
  void openRadicand();
  void closeRadicand();
  // The right arrow: ends the exponent, or the degree, or the radicand.
  void moveEntryOn();

  // Recall.
  // What the display shows, as an entry; `text` is the segments joined.
  HistoryEntry shownEntry(const QString& text) const;
  void recall(const ExpressionHistory::Step& step);

  // Deletion.
  void removeLastSymbol();
  qsizetype shownLengthFrom(int first) const;

  std::ostream& log_;                 // receives the segment lines
  Evaluator evaluate_;                // turns the evaluation text into a result
  DisplayHooks* hooks_;               // the window, or null without one
  bool handOut_ = false;              // "=" leaves the evaluation to the owner
  std::optional<QString> handedOut_;  // the text the owner has yet to take

  QString displayText_;     // what the display field shows; built beside the
                            // segments, never derived from them
  QString resultText_;      // the result line; set by "=", emptied by C
  QString lastSymbol_;      // the symbol (or answer) entered last
  QString expressionText_;  // the text "=" evaluated last; emptied by C
  QString answerText_;      // what "=" returned last; ANS enters it, C keeps it
  quint64 resultChanges_ = 0;    // see resultChanges()
  quint64 resultsRestated_ = 0;  // see resultsRestated()

  EntryModes modes_;  // which part of the expression symbols go to
  DecimalComma comma_ = DecimalComma::Refused;  // what a typed "," means
  // Whether roomFor keeps the length cap: only a trial of a paste for
  // pasteAccepted ignores it.
  LengthCap lengthCap_ = LengthCap::Kept;

  ExpressionHistory history_;  // what "=" evaluated, for Up and Down
  // The entry the next applyResult belongs to: the last "=" that asked for
  // an evaluation. Emptied by C, which cancels an evaluation under way.
  std::optional<qint64> resultEntry_;
  std::optional<ExpressionHistory::Step> recallNews_;  // see takeRecall()

  // While a paste runs, its display updates leave the segment line to the
  // end of the paste: one line per run of symbols would grow with the square
  // of a long paste full of "=".
  bool pasting_ = false;
  bool segmentLinePending_ = false;
  std::string segmentLine_;  // the buffer each segment line is built in

  // The entered expression: their concatenation is the evaluation text.
  // Never empty; entry goes to the last one, at `segmentIndex_`.
  QStringList segments_;
  int segmentIndex_ = 0;
};
