#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <iosfwd>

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
  // `log` receives the segment line after every display update (std::cout in
  // the program); `hooks` may be null.
  explicit CalculatorScreenState(std::ostream& log, DisplayHooks* hooks = nullptr);

  void initState();
  void setHooks(DisplayHooks* hooks);

  // Buttons. `pressSymbol` takes one of "0".."9", ".", "!", "+", "-", "*",
  // "/", "%".
  void pressSymbol(const QString& symbol);
  void pressAnswer();
  void pressClear();
  void pressEquals();
  void powFunction();
  void pressRoot();
  void pressDelete();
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
  bool paste(const QString& text);

  // Read side.
  const QString& displayText() const;
  const QString& resultText() const;
  const QString& answerText() const;
  const QString& lastSymbol() const;
  const QString& expressionText() const;
  const QStringList& segments() const;
  int segmentIndex() const;

  bool powerPending() const;
  bool inExponent() const;
  bool powerClosed() const;
  bool inRootDegree() const;
  bool rootRequested() const;
  bool inRadicand() const;
  bool radicandClosed() const;
  bool radicandOpenedByKey() const;

 private:
  // implementation-defined
};
