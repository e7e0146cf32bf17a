#pragma once

#include <QPointer>
#include <QWidget>

#include <iosfwd>

#include "calculator_screen/model/calculator_screen_state.h"

class DisplayField;
class ResultView;
class DisplayPanel;
class ModalBarrier;
class ResultAnnouncer;
class HelpDialog;
class ProgressLine;
class ScreenEvaluation;
class QAbstractButton;
class QKeyEvent;

// The calculator's only screen: the display panel (info button, display
// field, result line), the divider and the five rows of image buttons over
// one CalculatorScreenState. Every button and key runs one model handler;
// the widgets then show the model's display and result texts again.
class CalculatorScreen : public QWidget, private DisplayHooks {
  Q_OBJECT

 public:
  // `log` receives the model's segment line after every display update.
  explicit CalculatorScreen(std::ostream& log, QWidget* parent = nullptr);
  ~CalculatorScreen() override;

  const CalculatorScreenState& state() const { return state_; }

  DisplayPanel* panel() const { return panel_; }
  DisplayField* displayField() const { return display_; }
  ResultView* resultLine() const { return result_; }
  ResultAnnouncer* resultAnnouncer() const { return announcer_; }
  QWidget* divider() const { return divider_; }
  // Evaluations off the window's thread: the inputs that wait for one, and
  // the progress line over the divider.
  ScreenEvaluation* evaluation() const { return evaluation_; }
  ProgressLine* progressLine() const { return progress_; }
  QAbstractButton* infoButton() const { return info_; }
  // The help dialog and its barrier exist from the first opening on.
  ModalBarrier* helpBarrier() const { return helpBarrier_; }
  HelpDialog* helpDialog() const { return help_; }

  void openHelp();

 signals:
  // The model refused an input whole (a paste it cannot type, or input that
  // would pass the expression's length cap). The screen beeps for it.
  void refusedInput();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // DisplayHooks: called by the model while a handler runs.
  void scrollDisplayToEnd() override;
  void focusDisplay() override;
  void inputRefused() override;

  template <typename Handler>
  auto run(Handler&& handler);
  void refresh();
  bool keyPressed(const QKeyEvent& event);
  // Ctrl+C with nothing selected in the display: the result line's selection,
  // or else its whole text.
  void copyResult() const;
  // Page Up/Down and Ctrl+Home/End move the result line; true if one did.
  bool scrollResult(const QKeyEvent& event);

  QWidget* buildContent();
  QWidget* buildButtonRow(int row);

  CalculatorScreenState state_;
  bool scrollPending_ = false;

  DisplayPanel* panel_ = nullptr;
  DisplayField* display_ = nullptr;
  ResultView* result_ = nullptr;
  ResultAnnouncer* announcer_ = nullptr;
  QWidget* divider_ = nullptr;
  QAbstractButton* info_ = nullptr;
  QWidget* content_ = nullptr;
  ModalBarrier* helpBarrier_ = nullptr;
  HelpDialog* help_ = nullptr;
  ProgressLine* progress_ = nullptr;
  ScreenEvaluation* evaluation_ = nullptr;
  QPointer<QWidget> tabWatched_;  // the window whose Tab key enters the field
};
