#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// What the model asks of the window: keep the end of the display in view and
// give the display field the keyboard focus. Without a window (tests, the
// benchmark) nobody listens and both are no-ops.
class DisplayHooks {
 public:
  virtual ~DisplayHooks() = default;
  virtual void scrollDisplayToEnd() = 0;
  virtual void focusDisplay() = 0;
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
  // the program); `hooks` may be null.
  explicit CalculatorScreenState(std::ostream& log,
                                 DisplayHooks* hooks = nullptr);
  CalculatorScreenState(std::ostream& log, Evaluator evaluate,
                        DisplayHooks* hooks = nullptr);

  // Starts the expression with one empty segment. A handler run before it
  // starts the expression itself.
  void initState();
  void setHooks(DisplayHooks* hooks);
  // The screen is going away: nothing is reported to the window any more.
  void dispose();

  // Buttons. `pressSymbol` takes one of "0".."9", ".", "!", "+", "-", "*",
  // "/", "%"; any other text is ignored.
  void pressSymbol(const QString& symbol);
  void pressAnswer();
  void pressClear();
  void pressEquals();
  void powFunction();
  void pressRoot();
  void pressDelete();
  // Deletes the last entered symbol from the segments and from the display.
  // `fromKeyboard` tells Backspace from the DEL button; both delete alike.
  void deleteSymbol(bool fromKeyboard);

  // Keyboard. `handleKey` takes a key press or auto-repeat (never a release)
  // with the key code, modifiers and the text the layout produced; it returns
  // true when the key meant something to the calculator.
  bool handleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  bool typeCharacter(QChar c);  // one typed character; false if refused
  void pressEnter();
  void pressRightArrow();
  void pressBackspace();
  // Enters a pasted text character by character when every character can be
  // typed (spaces ignored); otherwise refuses it whole and returns false.
  // The segment line is written once, after the whole paste.
  bool paste(const QString& text);

  // Read side.
  const QString& displayText() const;
  const QString& resultText() const;
  const QString& answerText() const;
  const QString& lastSymbol() const;
  const QString& expressionText() const;
  const QStringList& segments() const;
  int segmentIndex() const;
  // Prefix of every button image path.
  QString imageDir() const;

  bool powerPending() const;
  bool inExponent() const;
  bool powerClosed() const;
  bool inRootDegree() const;
  bool rootRequested() const;
  bool inRadicand() const;
  bool radicandClosed() const;
  // True while the radicand being entered was opened by the right-arrow key.
  bool radicandOpenedByKey() const;

 private:
  // Segment list.
  void ensureStarted();
  bool inPlainEntry() const;
  bool operandFinished() const;
  void leaveFinishedOperand();
  void appendSymbol(const QString& symbol);
  QString& currentSegment();
  void startSegment();
  void dropCurrentSegment();

  // Display update, run after every entered symbol, by the power button and
  // by the root button's first press.
  void scrollControlling();
  void moveSymbolIntoRadicand();
  void openRoot();
  void splitOffWithTimes();
  void advanceEntryFlags();
  void revealDisplayEnd();
  void writeSegmentLine();

  // Power entry.
  void closeOrCancelPower();

  // Root entry: the radicand opens after the degree and closes with ")".
  void openRadicand(bool byKey);
  void closeRadicand();

  // Deletion.
  void removeLastSymbol();
  qsizetype shownLengthFrom(int first) const;

  std::ostream& log_;
  Evaluator evaluate_;
  DisplayHooks* hooks_;

  QString displayText_;
  QString resultText_;
  QString lastSymbol_;
  QString expressionText_;
  QString answerText_;

  bool powerPending_ = false;
  bool inExponent_ = false;
  bool powerClosed_ = false;
  bool inRootDegree_ = false;
  bool rootRequested_ = false;
  bool inRadicand_ = false;
  bool radicandClosed_ = true;
  bool radicandOpenedByKey_ = false;

  // While a paste runs, its display updates leave the segment line to the
  // end of the paste: one line per character would grow with the square of
  // a long paste.
  bool deferSegmentLine_ = false;
  bool segmentLinePending_ = false;

  QStringList segments_;
  int segmentIndex_ = 0;
};
