// The accessibility events the calculator sends: text updates of the
// display field and the result line, and each new result announced as a
// notification that appears. QAccessible sends events only where the platform
// has an accessibility bridge, so this test runs on X (a private Xvfb), not
// on the offscreen platform.

#include <QAccessible>
#include <QTest>

#include <vector>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_announcer.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/tests/test_window.h"

namespace {

// One accessibility event as it was sent.
struct SentEvent {
  QObject* object;
  QAccessible::Event type;
  QString removed;   // text updates only
  QString inserted;  // text updates only
  QString name;      // the object's accessible name when the event was sent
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
  void resultIsAnnounced();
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

void AccessibilityEventsTest::resultIsAnnounced() {
  TestWindow calc;
  EventRecorder recorder;
  QObject* announcer = calc.screen().findChild<ResultAnnouncer*>();
  QAccessibleInterface* access =
      QAccessible::queryAccessibleInterface(announcer);
  QCOMPARE(access->role(), QAccessible::Notification);
  QVERIFY(!calc.display().hasFocus());

  // Buttons, with the focus nowhere at first, then keys.
  calc.press({"Six", "Multiply", "Seven"});
  QVERIFY(recorder.appearances(announcer).isEmpty());
  calc.press({"Equals"});
  QCOMPARE(recorder.appearances(announcer), QStringList{"Result: 42"});
  calc.key(Qt::Key_Return);  // the same result again: nothing new to say
  QCOMPARE(recorder.appearances(announcer).size(), 1);
  calc.type("0");
  calc.key(Qt::Key_Return);
  QCOMPARE(recorder.appearances(announcer),
           (QStringList{"Result: 42", "Result: 420"}));
  // A changed expression with the same result is a new answer to hear.
  calc.type("+0");
  calc.key(Qt::Key_Return);
  QCOMPARE(recorder.appearances(announcer),
           (QStringList{"Result: 42", "Result: 420", "Result: 420"}));
  calc.key(Qt::Key_Escape);
  QCOMPARE(recorder.appearances(announcer).last(), QStringLiteral("No result"));
  QVERIFY(calc.display().hasFocus());  // announcing never moves the focus

  calc.type("1/0");
  calc.key(Qt::Key_Return);
  QCOMPARE(recorder.appearances(announcer).last(),
           QStringLiteral("Result: Math Error"));
}

QTEST_MAIN(AccessibilityEventsTest)
#include "accessibility_events_test.moc"
