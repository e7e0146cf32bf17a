// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessibility events the calculator sends: text updates of the
// display field and the result line, and each new result announced as a
// notification that appears. QAccessible sends events only where the platform
// has an accessibility bridge, so this test runs on X (a private Xvfb), not
// on the offscreen platform.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <memory>
#include <vector>

#include "calculator_screen/evaluation_flow/busy_indication.h"
#include "calculator_screen/speech/announcer.h"
#include "calculator_screen/speech/display_speech.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/progress_line.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"
#include "main/tests/held_engine.h"
#include "main/tests/test_window.h"

namespace {

// One accessibility event as it was sent.
struct SentEvent {
  QObject* object;
  QAccessible::Event type;
  QString removed;    // text updates only
  QString inserted;   // text updates only
  QString name;       // the object's accessible name when the event was sent
  int position = -1;  // text updates: where; caret moves: the caret
  int selectionStart = -1;  // selection changes only
  int selectionEnd = -1;
};

// Collects the events the program sends while it lives.
class EventRecorder {
 public:
  EventRecorder() {
    events_ = &recorded_;
    previous_ = QAccessible::installUpdateHandler(&record);
    QAccessible::setActive(true);
  }
  ~EventRecorder() {
    QAccessible::installUpdateHandler(previous_);
    events_ = nullptr;
  }
  const std::vector<SentEvent>& events() const { return recorded_; }
  void clear() { recorded_.clear(); }

  // The text updates sent for `object`, as "removed→inserted".
  QStringList textUpdates(QObject* object) const {
    QStringList updates;
    for (const SentEvent& event : recorded_)
      if (event.object == object && event.type == QAccessible::TextUpdated)
        updates << event.removed + "→" + event.inserted;
    return updates;
  }
  // The text updates and caret moves sent for `object`, in order, as
  // "@position removed→inserted" and "caret position".
  QStringList textEvents(QObject* object) const {
    QStringList all;
    for (const SentEvent& event : recorded_) {
      if (event.object != object) continue;
      if (event.type == QAccessible::TextUpdated)
        all << QStringLiteral("@%1 %2→%3")
                   .arg(event.position)
                   .arg(event.removed, event.inserted);
      if (event.type == QAccessible::TextCaretMoved)
        all << QStringLiteral("caret %1").arg(event.position);
      if (event.type == QAccessible::TextSelectionChanged)
        all << QStringLiteral("selection %1-%2")
                   .arg(event.selectionStart)
                   .arg(event.selectionEnd);
    }
    return all;
  }
  // The names `object` had each time it appeared.
  QStringList appearances(QObject* object) const {
    QStringList all;
    for (const SentEvent& event : recorded_)
      if (event.object == object && event.type == QAccessible::ObjectShow)
        all << event.name;
    return all;
  }

 private:
  static void record(QAccessibleEvent* event) {
    if (events_ == nullptr) return;
    SentEvent sent{event->object(), event->type(), {}, {}, {}};
    if (QAccessibleInterface* access = event->accessibleInterface())
      sent.name = access->text(QAccessible::Name);
    if (event->type() == QAccessible::TextUpdated) {
      auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
      sent.removed = update->textRemoved();
      sent.inserted = update->textInserted();
      sent.position = update->changePosition();
    }
    if (event->type() == QAccessible::TextCaretMoved)
      sent.position =
          static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
    if (event->type() == QAccessible::TextSelectionChanged) {
      auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
      sent.selectionStart = selection->selectionStart();
      sent.selectionEnd = selection->selectionEnd();
    }
    events_->push_back(sent);
  }

  static inline std::vector<SentEvent>* events_ = nullptr;
  std::vector<SentEvent> recorded_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

class AccessibilityEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void textChangesAreSent();
  void changedSpansAndCaret_data();
  void changedSpansAndCaret();
  void resultLineCaretAndSelection();
  void hugeChangeIsBounded();
  void resultIsAnnounced();
  void modeChangesAndCopyAreAnnounced();
  void recallIsAnnounced();
  void repeatedEqualsTellsTheResultAgain_data();
  void repeatedEqualsTellsTheResultAgain();
  void pasteTellsOnlyItsOwnResult();
  void cancelIsAnnounced_data();
  void cancelIsAnnounced();
  void progressLineIsAnnouncedOnce();
};

void AccessibilityEventsTest::initTestCase() {
  // The bridge turns itself on once it has reached the accessibility bus.
  QAccessible::queryAccessibleInterface(qApp);
  QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                            "no accessibility bridge here; run on X", 10000);
}

void AccessibilityEventsTest::textChangesAreSent() {
  TestWindow calc;
  EventRecorder recorder;
  QObject* display = &calc.display();
  QObject* result = &calc.result();
  calc.key(Qt::Key_Tab);
  calc.type("12+3");
  QCOMPARE(recorder.textUpdates(display),
           (QStringList{"→1", "→2", "→+", "→3"}));
  calc.key(Qt::Key_Backspace);
  calc.type("1");
  QCOMPARE(recorder.textUpdates(display),
           (QStringList{"→1", "→2", "→+", "→3", "3→", "→1"}));
  QVERIFY(recorder.textUpdates(result).isEmpty());

  calc.key(Qt::Key_Return);
  QCOMPARE(recorder.textUpdates(result), QStringList{"→13"});
  calc.key(Qt::Key_Return);  // the same result again
  calc.type("^");            // the display changes, the result does not
  QCOMPARE(recorder.textUpdates(result), QStringList{"→13"});
  calc.key(Qt::Key_Escape);
  QCOMPARE(recorder.textUpdates(result), (QStringList{"→13", "13→"}));
  QCOMPARE(recorder.textUpdates(display).last(), QStringLiteral("12+1→"));
}

// Each change sends the span that differs, found at both ends, then the
// caret.
void AccessibilityEventsTest::changedSpansAndCaret_data() {
  QTest::addColumn<QString>("before");  // typed first
  QTest::addColumn<QString>("keys");    // then these; "\b" is Backspace
  QTest::addColumn<QStringList>("display");
  QTest::addColumn<QStringList>("result");
  QTest::newRow("typing at the end")
      << "12"
      << "+3" << QStringList{"@2 →+", "caret 3", "@3 →3", "caret 4"}
      << QStringList{};
  QTest::newRow("deleting at the end")
      << "12+3"
      << "\b\b" << QStringList{"@3 3→", "caret 3", "@2 +→", "caret 2"}
      << QStringList{};
  // Backspace reopens the radicand: its ")" goes, the digit follows the 9.
  QTest::newRow("reopening a root")
      << "@@9@"
      << "\b4" << QStringList{"@3 )→", "caret 3", "@3 →4", "caret 4"}
      << QStringList{};
  // 15 becomes 175: only the middle digit is new.
  QTest::newRow("a new result with a common start and end")
      << "5*3="
      << "5=" << QStringList{"@3 →5", "caret 4"}
      << QStringList{"@1 →7", "caret 0"};
}

void AccessibilityEventsTest::changedSpansAndCaret() {
  QFETCH(QString, before);
  QFETCH(QString, keys);
  QFETCH(QStringList, display);
  QFETCH(QStringList, result);
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  const auto typeKeys = [&calc](const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == u'\b') {
        calc.key(Qt::Key_Backspace);
      } else if (text[i] == u'=') {
        calc.key(Qt::Key_Return);
      } else {
        calc.type(text.mid(i, 1));
      }
    }
  };
  typeKeys(before);
  EventRecorder recorder;
  typeKeys(keys);
  QCOMPARE(recorder.textEvents(&calc.display()).join(" | "),
           display.join(" | "));
  QCOMPARE(recorder.textEvents(&calc.result()).join(" | "), result.join(" | "));
}

// The result line, reached by Tab, reports its caret and selection.
void AccessibilityEventsTest::resultLineCaretAndSelection() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  calc.type("12*12");
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_Tab);
  EventRecorder recorder;
  calc.key(Qt::Key_End);
  calc.key(Qt::Key_Left, Qt::ShiftModifier);
  calc.key(Qt::Key_Home);
  QCOMPARE(recorder.textEvents(&calc.result()).join(" | "),
           QStringLiteral("caret 3 | selection 2-3 | caret 2 | selection 0-0 | "
                          "caret 0"));
}

// A change of millions of characters carries a bounded part of them; the
// text itself stays whole.
void AccessibilityEventsTest::hugeChangeIsBounded() {
  TestWindow calc;
  calc.key(Qt::Key_Tab);
  const QString digits(100000, u'7');
  QGuiApplication::clipboard()->setText(digits);
  EventRecorder recorder;
  calc.key(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(calc.display().text(), digits);
  QStringList updates = recorder.textUpdates(&calc.display());
  QCOMPARE(updates.size(), 1);
  QCOMPARE(updates.first(), QStringLiteral("→") + digits.left(4096));
  calc.key(Qt::Key_Backspace);
  updates = recorder.textUpdates(&calc.display());
  QCOMPARE(updates.last(), QStringLiteral("7→"));  // one character again
  QAccessibleInterface* access =
      QAccessible::queryAccessibleInterface(&calc.display());
  QCOMPARE(access->textInterface()->characterCount(), digits.size() - 1);
}

void AccessibilityEventsTest::resultIsAnnounced() {
  TestWindow calc;
  EventRecorder recorder;
  QObject* announcer = calc.screen().findChild<Announcer*>();
  QAccessibleInterface* access =
      QAccessible::queryAccessibleInterface(announcer);
  QCOMPARE(access->role(), QAccessible::Notification);
  QVERIFY(!calc.display().hasFocus());

  // Buttons, with the focus nowhere at first, then keys.
  calc.press({"Six", "Multiply", "Seven"});
  QVERIFY(recorder.appearances(announcer).isEmpty());
  calc.press({"Equals"});
  QCOMPARE(recorder.appearances(announcer), QStringList{"Result 42"});
  calc.type("0");
  calc.key(Qt::Key_Return);
  QCOMPARE(recorder.appearances(announcer),
           (QStringList{"Result 42", "Result 420"}));
  // A changed expression with the same result is a new answer to hear.
  calc.type("+0");
  calc.key(Qt::Key_Return);
  QCOMPARE(recorder.appearances(announcer),
           (QStringList{"Result 42", "Result 420", "Result 420"}));
  calc.key(Qt::Key_Escape);
  QCOMPARE(recorder.appearances(announcer).last(), QStringLiteral("No result"));
  QVERIFY(calc.display().hasFocus());  // announcing never moves the focus

  calc.type("1/0");
  calc.key(Qt::Key_Return);
  QCOMPARE(recorder.appearances(announcer).last(),
           QStringLiteral("Result Math Error"));
}

// A change of entry mode is announced once, briefly; so is a copy of the
// result.
void AccessibilityEventsTest::modeChangesAndCopyAreAnnounced() {
  TestWindow calc;
  EventRecorder recorder;
  QObject* announcer = calc.screen().findChild<Announcer*>();
  calc.key(Qt::Key_Tab);
  calc.type("2^");
  QCOMPARE(recorder.appearances(announcer), QStringList{"exponent entry"});
  calc.type("10");  // still in the exponent: nothing new
  QCOMPARE(recorder.appearances(announcer).size(), 1);
  calc.type("^");
  calc.type("+@3@27@");
  QCOMPARE(recorder.appearances(announcer),
           (QStringList{"exponent entry", "plain entry", "root degree entry",
                        "radicand entry", "plain entry"}));
  calc.key(Qt::Key_C, Qt::ControlModifier);  // no result to copy
  QCOMPARE(recorder.appearances(announcer).size(), 5);
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(recorder.appearances(announcer).mid(5),
           (QStringList{"Result 1027", "Copied"}));
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1027"));
}

// Up and Down: each recall with its place and the expression in words, an
// end reached once however often it is pressed.
void AccessibilityEventsTest::recallIsAnnounced() {
  TestWindow calc;
  QObject* announcer = calc.screen().findChild<Announcer*>();
  calc.key(Qt::Key_Tab);
  calc.type("2^10^");
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_Escape);
  calc.type("5");
  calc.key(Qt::Key_Return);
  const QString power =
      display_speech::spoken(QStringLiteral("2¹⁰"), EntryMode::Plain);
  QVERIFY(power.contains(u"10") && !power.contains(u'¹'));
  EventRecorder recorder;
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down,
                            Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
    calc.key(key);
  QCOMPARE(recorder.appearances(announcer),
           (QStringList{"Recalled, 1 of 2, " + power, "No older expression",
                        "Recalled, 2 of 2, 5", "Back to the draft, 5",
                        "No newer expression"}));
  // A very long expression by its length and beginning.
  calc.key(Qt::Key_Escape);
  QGuiApplication::clipboard()->setText(QString(500, u'1'));
  calc.key(Qt::Key_V, Qt::ControlModifier);
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_Escape);
  recorder.clear();
  calc.key(Qt::Key_Up);
  QCOMPARE(recorder.appearances(announcer),
           QStringList{"Recalled, 3 of 3, 500 characters, beginning " +
                       QString(20, u'1')});
}

// "=" on an expression that is unchanged or empty evaluates nothing and
// prints nothing, and tells the result shown again, however it is pressed.
void AccessibilityEventsTest::repeatedEqualsTellsTheResultAgain_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Enter") << "Enter";
  QTest::newRow("the = key") << "=";
  QTest::newRow("the Equals button") << "Equals";
}

void AccessibilityEventsTest::repeatedEqualsTellsTheResultAgain() {
  QFETCH(QString, how);
  TestWindow calc;
  QObject* announcer = calc.screen().findChild<Announcer*>();
  const auto equals = [&] {
    if (how == "Enter")
      calc.key(Qt::Key_Return);
    else if (how == "=")
      calc.type("=");
    else
      calc.press({"Equals"});
  };
  calc.key(Qt::Key_Tab);
  calc.type("2+2");
  equals();
  const std::vector<std::string> lines = calc.lines();
  const quint64 changes = calc.state().resultChanges();
  EventRecorder recorder;
  equals();
  equals();
  QCOMPARE(recorder.appearances(announcer),
           (QStringList{"Result 4", "Result 4"}));
  QCOMPARE(calc.result().text(), QStringLiteral("4"));
  QCOMPARE(calc.state().resultChanges(), changes);  // nothing evaluated
  QCOMPARE(calc.lines(), lines);                    // nothing printed
  QVERIFY(recorder.textUpdates(&calc.result()).isEmpty());

  // Nothing entered: the result line, empty after C, is told as it is.
  calc.key(Qt::Key_Escape);
  recorder.clear();
  equals();
  QCOMPARE(recorder.appearances(announcer), QStringList{"No result"});
}

// A paste with "=" twice tells its new result once: the second "=" stands by
// the result still to come, never by the one shown before.
void AccessibilityEventsTest::pasteTellsOnlyItsOwnResult() {
  TestWindow calc;
  QObject* announcer = calc.screen().findChild<Announcer*>();
  calc.key(Qt::Key_Tab);
  calc.type("2+2");
  calc.key(Qt::Key_Return);
  QGuiApplication::clipboard()->setText(QStringLiteral("*3=="));
  EventRecorder recorder;
  calc.key(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(calc.result().text(), QStringLiteral("8"));
  QCOMPARE(recorder.appearances(announcer), QStringList{"Result 8"});
}

// Escape or C during an evaluation is told as the cancel it is, whether or
// not an older result was on the line; the clearing adds nothing to it.
void AccessibilityEventsTest::cancelIsAnnounced_data() {
  QTest::addColumn<bool>("byKey");
  QTest::addColumn<bool>("olderResult");
  QTest::newRow("Escape, the result line empty") << true << false;
  QTest::newRow("Escape, an older result shown") << true << true;
  QTest::newRow("C, an older result shown") << false << true;
}

void AccessibilityEventsTest::cancelIsAnnounced() {
  QFETCH(bool, byKey);
  QFETCH(bool, olderResult);
  auto engine = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(engine));
  QObject* announcer = calc.screen().findChild<Announcer*>();
  calc.key(Qt::Key_Tab);
  calc.type("12+3");
  if (olderResult) {
    calc.key(Qt::Key_Return);
    calc.type("*2");
  }
  EventRecorder recorder;
  engine->hold();
  QTest::keyClick(calc.window().windowHandle(), Qt::Key_Return);
  QTRY_VERIFY(engine->entered);
  if (byKey) {
    QTest::keyClick(calc.window().windowHandle(), Qt::Key_Escape);
  } else {
    QWidget* clear = calc.button(QStringLiteral("Clear"));
    QTest::mouseClick(calc.window().windowHandle(), Qt::LeftButton,
                      Qt::NoModifier,
                      clear->mapTo(&calc.window(), clear->rect().center()));
  }
  QCOMPARE(calc.result().text(), QString());
  QCOMPARE(recorder.appearances(announcer),
           QStringList{"Calculation cancelled"});

  // A clearing with no evaluation running is told as before.
  engine->open = true;
  calc.type("1");
  calc.key(Qt::Key_Return);
  calc.key(Qt::Key_Escape);
  QCOMPARE(recorder.appearances(announcer).mid(1),
           (QStringList{"Result 1", "No result"}));
}

// The progress line's appearance is told, once for each evaluation that
// lasts long enough to show it; a quick one tells only its result.
void AccessibilityEventsTest::progressLineIsAnnouncedOnce() {
  auto engine = std::make_shared<HeldEngine>();
  TestWindow calc(HeldEngine::evaluate(engine));
  QObject* announcer = calc.screen().findChild<Announcer*>();
  ProgressLine& progress = *calc.screen().findChild<ProgressLine*>();
  calc.key(Qt::Key_Tab);
  calc.type("2+3");
  EventRecorder recorder;
  engine->hold();
  QTest::keyClick(calc.window().windowHandle(), Qt::Key_Return);
  QTRY_VERIFY(progress.isVisible());
  QCOMPARE(recorder.appearances(announcer), QStringList{"Calculating"});
  // The line moves on several times; its name is not told again.
  QTest::qWait(3 * BusyIndication::kStepMilliseconds);
  QCOMPARE(recorder.appearances(announcer), QStringList{"Calculating"});

  engine->open = true;
  calc.waitForResult();
  calc.type("*2");
  calc.key(Qt::Key_Return);  // quick
  engine->hold();
  calc.type("+1");
  QTest::keyClick(calc.window().windowHandle(), Qt::Key_Return);
  QTRY_VERIFY(progress.isVisible());
  engine->open = true;
  calc.waitForResult();
  QCOMPARE(recorder.appearances(announcer),
           (QStringList{"Calculating", "Result 5", "Result 8", "Calculating",
                        "Result 9"}));
}

QTEST_MAIN(AccessibilityEventsTest)
#include "accessibility_events_test.moc"
