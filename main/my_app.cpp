// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/my_app.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVBoxLayout>

#include <utility>

#include "calculator_screen/evaluation/cancellable_evaluation.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "history_window/history_window.h"
#include "main/history_keeping.h"
#include "shortcuts_window/shortcuts_window.h"

namespace {

// Assistive technology sees the calculator as a window (a plain top-level
// widget would be a nameless "client" area).
QAccessibleInterface* accessibleWindow(const QString& className,
                                       QObject* object) {
  if (className == QLatin1String("MyApp"))
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 QAccessible::Window);
  return nullptr;
}

}  // namespace

MyApp::MyApp(std::ostream& log, QWidget* parent)
    : MyApp(log, &evaluateCancellable, parent) {}

MyApp::MyApp(std::ostream& log, EvaluationRunner::Evaluate evaluate,
             QWidget* parent)
    : QWidget(parent),
      viewSettings_(ViewSettings::standardFilePath()),
      evaluate_(evaluate) {
  static const bool windowAccessible = [] {
    QAccessible::installFactory(&accessibleWindow);
    return true;
  }();
  (void)windowAccessible;
  // The window takes the application's locale, the language the program
  // speaks (LocaleTranslations). The window title is the program's name for
  // people, as its desktop entry gives it; window lists and a screen
  // reader's title command read it.
  //: The window title: the program's name as the desktop entry's Name.
  setWindowTitle(tr("Quorvel Calculator"));
  setAccessibleName(windowTitle());

  screen_ = new CalculatorScreen(log, std::move(evaluate), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(screen_);

  screen_->setZoom(viewSettings_.zoomPercent());
  // A zoom the user chose is kept; one that cannot be written still holds
  // for this run.
  connect(screen_, &CalculatorScreen::zoomChanged, this,
          [this](int percent) { viewSettings_.setZoomPercent(percent); });
  screen_->setDigitGrouping(viewSettings_.digitGrouping());
  connect(screen_, &CalculatorScreen::digitGroupingChanged, this,
          [this](bool on) { viewSettings_.setDigitGrouping(on); });
  keeping_ = new HistoryKeeping(*screen_, HistoryStore::defaultFolder(), this);
  connect(screen_, &CalculatorScreen::windowAction, this,
          [this](WindowAction action) {
            if (action == WindowAction::Shortcuts) openShortcuts();
            if (action == WindowAction::History) historyWindow().open();
          });
}

void MyApp::openShortcuts() {
  if (shortcuts_ == nullptr) shortcuts_ = new ShortcutsWindow(this);
  shortcuts_->present();
}

MyApp::~MyApp() {
  // The history window and the keeping read the screen's history: they go
  // first.
  delete history_;
  delete keeping_;
}

HistoryWindow& MyApp::historyWindow() {
  if (history_ == nullptr) {
    history_ = new HistoryWindow(*screen_, evaluate_, this);
    history_->setKeepingAvailable(true);
    history_->setKeeping(keeping_->keeping());
    history_->showNotice(keeping_->notice());
    connect(history_, &HistoryWindow::keepingToggled, keeping_,
            &HistoryKeeping::setKeeping);
    connect(keeping_, &HistoryKeeping::keepingChanged, history_,
            &HistoryWindow::setKeeping);
    connect(keeping_, &HistoryKeeping::noticeChanged, history_,
            &HistoryWindow::showNotice);
  }
  return *history_;
}

void requestWindowSize(QWidget& window) {
  window.resize(600, 800);
  window.setMinimumSize(600, 600);
}
