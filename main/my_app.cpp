#include "main/my_app.h"

#include <QLocale>
#include <QVBoxLayout>

#include "calculator_screen/widgets/calculator_screen.h"

MyApp::MyApp(std::ostream& log, QWidget* parent) : QWidget(parent) {
  // The calculator speaks US English (menus, number formats of the toolkit);
  // the window title is left to the desktop.
  setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  setWindowTitle(QString());

  screen_ = new CalculatorScreen(log, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(screen_);
}

void requestWindowSize(QWidget& window) {
  window.resize(600, 800);
  window.setMinimumSize(600, 600);
}
