// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calculator_screen/evaluation/evaluation_runner.h"
#include "translations/locale_translations.h"

class CalculatorScreen;
class CalculatorScreenState;
class DisplayField;
class MyApp;
class ResultView;

// Whether a synthesizer hears `text` as words at every punctuation level:
// nothing but letters, digits, spaces, commas (a pause, never read out), a
// decimal point between two digits, the minus sign of a negative number
// ("-6.5", read "minus" at every level) and a full stop that ends a
// sentence before a space. Any other sign is read as its name at some level and
// is lost at "none".
bool isSpokenAsWords(const QString& text);

// The calculator as the program shows it: MyApp with its size requests,
// shown and active, driven through its window like a user would (mouse
// clicks at a widget's position, key presses to the window), with the
// segment lines collected instead of printed.
//
// The window keeps its view settings and its history in folders of its
// own, empty at start: XDG_CONFIG_HOME and XDG_STATE_HOME point at them
// while the window lives, so that no test reads or writes the user's.
//
// The window speaks the language that `locale` chooses, as the program's
// main chooses it from the session's (LocaleTranslations, installed for the
// window's lifetime): English unless a test asks for another, whatever the
// environment the tests run in.
class TestWindow {
 public:
  explicit TestWindow(const QLocale& locale = QLocale(QLocale::English,
                                                      QLocale::UnitedStates));
  // With `evaluate` behind "=" instead of the real engine.
  explicit TestWindow(EvaluationRunner::Evaluate evaluate,
                      const QLocale& locale = QLocale(QLocale::English,
                                                      QLocale::UnitedStates));
  ~TestWindow();

  MyApp& window() const { return *window_; }
  CalculatorScreen& screen() const;
  const CalculatorScreenState& state() const;
  DisplayField& display() const;
  ResultView& result() const;

  // The image button with this accessible name, or null.
  QAbstractButton* button(const QString& name) const;

  // Every click and key below waits until the evaluation it may have
  // started has set its result, as a user waits for the result before
  // reading it. Input during an evaluation goes to the window directly.
  void waitForResult() const;

  // Clicks at the centre of `widget`, through the window.
  void click(QWidget* widget) const;
  void click(const QPoint& windowPos) const;
  // Clicks the buttons with these accessible names, in order.
  void press(const QStringList& names) const;
  // Presses and releases keys through the window, like typing.
  void type(const QString& text) const;
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

  // Segment lines written so far, and the last one ("" if none).
  std::vector<std::string> lines() const;
  std::string lastLine() const;

 private:
  void show();

  // An XDG folder variable pointed at a folder of the window's own, and
  // set back as it was before.
  struct XdgHome {
    explicit XdgHome(const char* variable);
    ~XdgHome();
    XdgHome(const XdgHome&) = delete;
    XdgHome& operator=(const XdgHome&) = delete;
    const char* variable;
    QTemporaryDir folder;
    bool wasSet;
    QByteArray before;
  };

  XdgHome configHome_{"XDG_CONFIG_HOME"};
  XdgHome stateHome_{"XDG_STATE_HOME"};
  std::ostringstream log_;
  LocaleTranslations translations_;
  std::unique_ptr<MyApp> window_;
};
