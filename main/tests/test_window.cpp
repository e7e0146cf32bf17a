// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/tests/test_window.h"

#include <QFile>
#include <QTest>
#include <QWindow>

#include <utility>

#include "calculator_screen/evaluation_flow/screen_evaluation.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"

// Scans each character and refuses at the first one that fails. Letters, digits, spaces and commas
// always pass. A '-' passes only at the start or after a space and before a digit. A '.' passes
// between two digits or after a letter or digit and before a space. For example, "-6.5" gives
// true, while "6." gives false because its dot is last.
bool isSpokenAsWords(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isLetterOrNumber() || c.isSpace() || c == u',') continue;
    // The sign of a negative number, which is read "minus" at every level.
    if (c == u'-' && (i == 0 || text[i - 1].isSpace()) && i + 1 < text.size() &&
        text[i + 1].isDigit()) {
      continue;
    }
    // A dot at either end is refused here, before text[i - 1] and text[i + 1] are read, so both
    // neighbours below exist.
    if (c != u'.' || i == 0 || i + 1 == text.size()) return false;
    const QChar before = text[i - 1];
    const QChar after = text[i + 1];
    const bool decimalPoint = before.isDigit() && after.isDigit();
    const bool fullStop = before.isLetterOrNumber() && after.isSpace();
    if (!decimalPoint && !fullStop) return false;
  }
  return true;
}

// Records whether the variable was set, and its value, before pointing it at the temporary folder,
// so the destructor can restore it exactly.
TestWindow::XdgHome::XdgHome(const char* name)
    : variable(name),
      wasSet(qEnvironmentVariableIsSet(name)),
      before(qgetenv(name)) {
  qputenv(variable, QFile::encodeName(folder.path()));
}

// A variable that was unset before is removed again rather than left empty.
TestWindow::XdgHome::~XdgHome() {
  if (wasSet)
    qputenv(variable, before);
  else
    qunsetenv(variable);
}

// Members start in declaration order, so the XDG folders, the log and the translations all exist
// before MyApp is built, and MyApp is destroyed first.
TestWindow::TestWindow(EvaluationRunner::Evaluate evaluate,
                       const QLocale& locale)
    : translations_(locale),
      window_(std::make_unique<MyApp>(log_, std::move(evaluate))) {
  show();
}

TestWindow::TestWindow(const QLocale& locale)
    : translations_(locale), window_(std::make_unique<MyApp>(log_)) {
  show();
}

// The size request comes before show(). An inactive window only gives a warning, so the tests
// still run.
void TestWindow::show() {
  requestWindowSize(*window_);
  window_->show();
  window_->activateWindow();
  if (!QTest::qWaitForWindowActive(window_.get()))
    qWarning("calculator window not active");
}

TestWindow::~TestWindow() = default;

CalculatorScreen& TestWindow::screen() const { return *window_->screen(); }
const CalculatorScreenState& TestWindow::state() const {
  return screen().state();
}
DisplayField& TestWindow::display() const {
  return *screen().findChild<DisplayField*>();
}
ResultView& TestWindow::result() const {
  return *screen().findChild<ResultView*>();
}

// Returns the first button whose accessible name matches.
QAbstractButton* TestWindow::button(const QString& name) const {
  for (auto* candidate : window_->findChildren<QAbstractButton*>()) {
    if (candidate->accessibleName() == name) return candidate;
  }
  return nullptr;
}

// click(QPoint) sends the click to the window handle, so the widget's centre is mapped into window
// coordinates first.
void TestWindow::click(QWidget* widget) const {
  click(widget->mapTo(window_.get(), widget->rect().center()));
}

void TestWindow::waitForResult() const {
  // The worker's result is posted to the window's thread and wakes it.
  while (screen().findChild<ScreenEvaluation*>()->running())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TestWindow::click(const QPoint& windowPos) const {
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    windowPos);
  waitForResult();
}

// A missing name is reported and skipped, and the remaining presses still happen.
void TestWindow::press(const QStringList& names) const {
  for (const QString& name : names) {
    QAbstractButton* target = button(name);
    if (target == nullptr) {
      qWarning("no button named %s", qPrintable(name));
      continue;
    }
    click(target);
  }
}

void TestWindow::type(const QString& text) const {
  for (const QChar c : text) {
    QTest::keyClick(window_->windowHandle(), c.toLatin1());
    waitForResult();
  }
}

void TestWindow::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
  QTest::keyClick(window_->windowHandle(), key, modifiers);
  waitForResult();
}

// Splits the collected log at newlines. A final newline adds no empty line.
std::vector<std::string> TestWindow::lines() const {
  std::vector<std::string> result;
  std::istringstream in(log_.str());
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::string TestWindow::lastLine() const {
  const auto all = lines();
  return all.empty() ? std::string() : all.back();
}
