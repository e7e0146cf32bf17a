// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every button of the screen, one row each: the image it shows, its
// accessible name, and what a real click enters into the display and the
// segment line; then the button's key, pressed for real, does the same.

#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

#include <sstream>
#include <string>

#include "calculator_screen/evaluation_flow/screen_evaluation.h"
#include "calculator_screen/model/window_keys.h"
#include "calculator_screen/widgets/button_table.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "reusable_widgets/image_button.h"
#include "reusable_widgets/modal_barrier.h"

namespace {

// The screen alone in a window, its segment lines collected.
class Screen {
 public:
  // The screen writes its segment lines into log_. The window must be active so that key clicks
  // sent to its window handle reach the focused widget; a failure only warns, and the test goes
  // on.
  Screen() : screen_(log_) {
    screen_.resize(600, 800);
    screen_.show();
    screen_.activateWindow();
    if (!QTest::qWaitForWindowActive(&screen_))
      qWarning("screen window not active");
  }

  CalculatorScreen& widget() { return screen_; }

  // Finds the first ImageButton descendant whose accessible name matches, so buttons are looked up
  // by name and not by type or position; nullptr when no button has that name.
  ImageButton* button(const QString& name) {
    for (auto* candidate : screen_.findChildren<ImageButton*>())
      if (candidate->accessibleName() == name) return candidate;
    return nullptr;
  }

  // Each click waits for any evaluation it started, so the next click never arrives while an
  // earlier result is still pending and the order of inputs stays fixed.
  void click(const QStringList& names) {
    for (const QString& name : names) {
      ImageButton* target = button(name);
      // qFatal ends the whole test run rather than failing one row, so a name in a row's before
      // list must match an accessible name exactly.
      if (target == nullptr) qFatal("no button %s", qPrintable(name));
      QTest::mouseClick(target, Qt::LeftButton);
      waitForResult();
    }
  }

  // An evaluation runs off the window's thread; its result comes through the
  // event loop.
  void waitForResult() {
    // findChild must find the screen's ScreenEvaluation or this dereferences null.
    // WaitForMoreEvents blocks until an event arrives, such as the runner's finished signal,
    // instead of spinning.
    while (screen_.findChild<ScreenEvaluation*>()->running())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  // Splits the whole log on newlines and drops empty pieces, so a trailing newline adds no empty
  // line; callers keep only the lines after a count taken earlier.
  QStringList lines() const {
    return QString::fromStdString(log_.str()).split(u'\n', Qt::SkipEmptyParts);
  }

 private:
  // Declared before screen_ so it is constructed first and destroyed last, since screen_'s
  // constructor is given a reference to it.
  std::ostringstream log_;
  CalculatorScreen screen_;
};

// What one press leaves behind, compared against a data row's expected columns.
struct Outcome {
  QString display;
  QString result;
  QStringList newLines;  // the segment lines the press itself printed
  bool helpOpen;
};

}  // namespace

// Registers Qt::Key with the meta-type system so that it can be a column type in the data tables
// and be read back by QFETCH.
Q_DECLARE_METATYPE(Qt::Key)

class ButtonTableTest : public QObject {
  Q_OBJECT

 private slots:
  void clickEnters_data();
  void clickEnters();
  // Both tests run over the same rows, so a button's click and its key are held to one
  // expectation.
  void keyDoesWhatTheButtonDoes_data() { clickEnters_data(); }
  void keyDoesWhatTheButtonDoes();
  void readmeListsEveryKey();
  void readmeListsEveryKeyWithoutAButton();

 private:
  // Clicks `before`, then presses the row's button by `how`; reports what
  // the press changed.
  Outcome pressRow(bool byKey);
};

void ButtonTableTest::clickEnters_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("image");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QStringList>("before");  // buttons clicked first
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<bool>("helpOpen");

  // The usual starting states: a display holding 2, or 2+3 ready for Equals.
  const QStringList two{"Two"};
  const QStringList sum{"Two", "Plus", "Three"};
  const auto row = [](const char* name, const char* image, Qt::Key key,
                      Qt::KeyboardModifiers modifiers,
                      const QStringList& before, const char* display,
                      const char* result, const QStringList& lines,
                      bool help = false) {
    // The button's accessible name serves both as the row's tag in test output and as its name
    // column.
    QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(image)
                        << key << modifiers << before
                        << QString::fromUtf8(display)
                        << QString::fromUtf8(result) << lines << help;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;

  row("Help", "info.svg", Qt::Key_F1, none, two, "2", "", {}, true);
  // After 2+3= Clear empties both display and result and prints no segment line.
  row("Clear", "clear.svg", Qt::Key_Escape, none, sum + QStringList{"Equals"},
      "", "", {});
  row("Delete", "del.svg", Qt::Key_Backspace, none, {"Two", "Three"}, "2", "",
      {});
  // The answer 5 outlives Clear: after 2+3= and C, Answer enters 5 and prints the segment line
  // [5].
  row("Answer", "answer.svg", Qt::Key_A, none,
      sum + QStringList{"Equals", "Clear"}, "5", "", {"[5]"});
  row("Multiply", "multiply.svg", Qt::Key_Asterisk, shift, two, "2*", "",
      {"[2*, ]"});
  row("Remainder", "modulo.svg", Qt::Key_Percent, shift, two, "2%", "",
      {"[2%, ]"});
  row("Seven", "seven.svg", Qt::Key_7, none, two, "27", "", {"[27]"});
  row("Eight", "eight.svg", Qt::Key_8, none, two, "28", "", {"[28]"});
  row("Nine", "nine.svg", Qt::Key_9, none, two, "29", "", {"[29]"});
  row("Divide", "divide.svg", Qt::Key_Slash, none, two, "2/", "", {"[2/, ]"});
  // Power and Root leave the display at 2; only the segment line shows the function form the press
  // began.
  row("Power", "power.svg", Qt::Key_AsciiCircum, shift, two, "2", "",
      {"[pow(2;]"});
  row("Four", "four.svg", Qt::Key_4, none, two, "24", "", {"[24]"});
  row("Five", "five.svg", Qt::Key_5, none, two, "25", "", {"[25]"});
  row("Six", "six.svg", Qt::Key_6, none, two, "26", "", {"[26]"});
  row("Minus", "minus.svg", Qt::Key_Minus, none, two, "2-", "", {"[2-, ]"});
  row("Root", "sqrt.svg", Qt::Key_At, shift, two, "2", "", {"[2root(;]"});
  row("One", "one.svg", Qt::Key_1, none, two, "21", "", {"[21]"});
  row("Two", "two.svg", Qt::Key_2, none, {"One"}, "12", "", {"[12]"});
  row("Three", "three.svg", Qt::Key_3, none, two, "23", "", {"[23]"});
  row("Plus", "plus.svg", Qt::Key_Plus, shift, two, "2+", "", {"[2+, ]"});
  row("Factorial", "factorial.svg", Qt::Key_Exclam, shift, two, "2!", "",
      {"[2!]"});
  row("Zero", "zero.svg", Qt::Key_0, none, two, "20", "", {"[20]"});
  row("Decimal point", "dot.svg", Qt::Key_Period, none, two, "2.", "",
      {"[2.]"});
  // The only row with a result: 2+3 stays in the display, 5 appears as the result, and the press
  // prints no segment line.
  row("Equals", "equals.svg", Qt::Key_Return, none, sum, "2+3", "5", {});
}

Outcome ButtonTableTest::pressRow(bool byKey) {
  QFETCH(QString, name);
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QStringList, before);

  // Each call builds a fresh Screen, so no row inherits state from another.
  Screen screen;
  screen.click(before);
  // The count of lines before the press lets mid(printed) keep only the lines the press itself
  // printed.
  const qsizetype printed = screen.lines().size();
  if (byKey) {
    DisplayField* field = screen.widget().findChild<DisplayField*>();
    QTest::mouseClick(field, Qt::LeftButton);  // gives it the keys
    if (!field->hasFocus()) qWarning("display field has no focus");
    // The key is sent to the window handle, so it is delivered like a real key press, through the
    // window to the focused display field.
    QTest::keyClick(screen.widget().window()->windowHandle(), key, modifiers);
    screen.waitForResult();
  } else {
    screen.click({name});
  }
  // Help counts as open only when a ModalBarrier exists and reports itself open; no barrier means
  // closed.
  const ModalBarrier* help = screen.widget().findChild<ModalBarrier*>();
  return {screen.widget().findChild<DisplayField*>()->text(),
          screen.widget().findChild<ResultView*>()->text(),
          screen.lines().mid(printed), help != nullptr && help->isOpen()};
}

void ButtonTableTest::clickEnters() {
  QFETCH(QString, name);
  QFETCH(QString, image);
  QFETCH(QString, display);
  QFETCH(QString, result);
  QFETCH(QStringList, lines);
  QFETCH(bool, helpOpen);

  {
    // A separate Screen checks the button's image path and name, and is destroyed before pressRow
    // builds its own.
    Screen screen;
    ImageButton* button = screen.button(name);
    QVERIFY2(button != nullptr, qPrintable(name));
    QVERIFY(button->hasImage());
    QCOMPARE(button->imagePath(), QStringLiteral(":/assets/images/") + image);
    QCOMPARE(button->accessibleName(), name);
  }
  const Outcome outcome = pressRow(false);
  QCOMPARE(outcome.display, display);
  QCOMPARE(outcome.result, result);
  QCOMPARE(outcome.newLines, lines);
  QCOMPARE(outcome.helpOpen, helpOpen);
}

void ButtonTableTest::keyDoesWhatTheButtonDoes() {
  QFETCH(QString, display);
  QFETCH(QString, result);
  QFETCH(QStringList, lines);
  QFETCH(bool, helpOpen);

  const Outcome outcome = pressRow(true);
  QCOMPARE(outcome.display, display);
  QCOMPARE(outcome.result, result);
  QCOMPARE(outcome.newLines, lines);
  QCOMPARE(outcome.helpOpen, helpOpen);
}

namespace {

// The rows of the README's table under `header`, up to the table's end.
QStringList readmeTable(const QString& header) {
  // README_PATH is a macro giving the README's path as a string literal; an unreadable file yields
  // no rows, so the comparison fails rather than the test crashing.
  QFile readme(QStringLiteral(README_PATH));
  if (!readme.open(QIODevice::ReadOnly)) return {};
  const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
  // indexOf matches whole lines exactly, so the header must appear in the README exactly as
  // passed, with no extra spaces.
  const qsizetype at = lines.indexOf(header);
  if (at < 0) return {};
  QStringList rows;
  // at + 2 skips the header and the Markdown separator row under it; collection stops at the first
  // line not starting with '|'. A header at index 40 gives rows from 42 on.
  for (qsizetype i = at + 2; i < lines.size() && lines[i].startsWith(u'|'); ++i)
    rows << lines[i];
  return rows;
}

}  // namespace

// The README's key table is the program's: one row per button, in order.
void ButtonTableTest::readmeListsEveryKey() {
  // The expected rows are built from kButtonTable in its order, each being the entry's name and
  // its key label in backticks.
  const QStringList rows = readmeTable(QStringLiteral("| Button | Key |"));
  QStringList expected;
  for (const ButtonEntry& entry : kButtonTable)
    expected
        << QStringLiteral("| %1 | `%2` |").arg(entry.name, entry.key.label);
  QCOMPARE(rows, expected);
}

// The README's table of the keys without buttons is kWindowKeys: one row per
// row, in order, the keys as Qt writes them in English.
void ButtonTableTest::readmeListsEveryKeyWithoutAButton() {
  const QStringList rows =
      readmeTable(QStringLiteral("| Key | What it does |"));
  QStringList expected;
  for (const WindowKey& row : kWindowKeys) {
    QStringList keys;
    // PortableText writes each key in Qt's English form, whatever the locale.
    for (int i = 0; i < row.keyCount(); ++i)
      keys << QStringLiteral("`%1`").arg(
          QKeySequence(row.keys[static_cast<size_t>(i)])
              .toString(QKeySequence::PortableText));
    // A row with an input string lists it after its keys, prefixed by its modifiers.
    if (row.input != nullptr) {
      // The modifiers as Qt writes them before a key, then the input.
      QString modifiers =
          QKeySequence(QKeyCombination(row.inputModifiers, Qt::Key_A))
              .toString(QKeySequence::PortableText);
      // Key_A is there only so that Qt writes the modifiers before a key, as in "Shift+A";
      // chopping the letter leaves "Shift+" as the prefix, and with no modifiers the sequence is
      // just "A", so the prefix is empty.
      modifiers.chop(1);
      keys << modifiers + QString::fromUtf8(row.input);
    }
    // The keys are joined with ", " and followed by the row's description.
    expected << QStringLiteral("| %1 | %2 |")
                    .arg(keys.join(QStringLiteral(", ")),
                         QString::fromUtf8(row.description));
  }
  QCOMPARE(rows, expected);
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot, each
// data-driven one once per row.
QTEST_MAIN(ButtonTableTest)
#include "button_table_test.moc"
