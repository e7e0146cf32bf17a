// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept history through the whole program: the history window's check
// box turns keeping on, every "=" reaches the file, the next start shows
// what was kept, a removal and unchecking the box reach the file, and a
// damaged file is told once. Real windows, real keys and clicks, real files
// in a folder of the test's own (XDG_STATE_HOME).

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sstream>

#include "calculator_screen/model/entry_keys.h"
#include "calculator_screen/widgets/calculator_screen.h"
#include "history_window/history_window.h"
#include "main/my_app.h"
#include "translations/locale_translations.h"

namespace {

constexpr int kWait = 20'000;  // ms; the store writes within a second

// The program's XDG folders pointed at one temporary folder for the test.
class Homes {
 public:
  Homes() {
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder_.path() + "/state"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path() + "/config"));
  }
  ~Homes() {
    qunsetenv("XDG_STATE_HOME");
    qunsetenv("XDG_CONFIG_HOME");
  }
  QString historyFolder() const {
    return folder_.path() + "/state/quorvel-calculator";
  }
  QString historyFile() const { return historyFolder() + "/history.jsonl"; }
  QByteArray history() const {
    QFile file(historyFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList entries() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

 private:
  QTemporaryDir folder_;
};

// One start of the calculator.
class Run {
 public:
  Run() : translations_(QLocale(QLocale::English, QLocale::UnitedStates)) {
    app_ = std::make_unique<MyApp>(log_);
    requestWindowSize(*app_);
    app_->show();
    app_->activateWindow();
    if (!QTest::qWaitForWindowActive(app_.get())) qWarning("not active");
  }

  MyApp& app() const { return *app_; }
  const ExpressionHistory& history() const {
    return app_->screen()->state().history();
  }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::keyClick(app_->windowHandle(), key, modifiers);
  }
  void evaluate(const QString& expression) const {
    if (!app_->screen()->state().displayText().isEmpty()) key(Qt::Key_Escape);
    for (const QChar c : expression)
      QTest::keyClick(app_->windowHandle(), c.toLatin1());
    key(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!app_->screen()->state().resultText().isEmpty(),
                             kWait);
  }
  HistoryWindow& openHistory() const {
    key(Qt::Key_H, Qt::ControlModifier);
    HistoryWindow& window = app_->historyWindow();
    QTest::qWaitForWindowExposed(&window);
    return window;
  }
  QCheckBox& keepBox() const {
    return *openHistory().findChild<QCheckBox*>(QStringLiteral("keep history"));
  }

 private:
  LocaleTranslations translations_;
  std::ostringstream log_;
  std::unique_ptr<MyApp> app_;
};

void clickBox(QCheckBox& box) {
  QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier,
                    QPoint(8, box.height() / 2));
}

}  // namespace

class HistoryKeepingTest : public QObject {
  Q_OBJECT

 private slots:
  void aDefaultRunTouchesNoFile();
  void keptEntriesSurviveARestart();
  void aDamagedFileIsToldAndKeptAside();
};

void HistoryKeepingTest::aDefaultRunTouchesNoFile() {
  Homes homes;
  {
    Run run;
    run.key(Qt::Key_Tab);
    run.evaluate(QStringLiteral("7*6"));
    run.openHistory();
    QVERIFY(!run.keepBox().isChecked());
  }
  QCOMPARE(homes.entries(), QStringList());
}

void HistoryKeepingTest::keptEntriesSurviveARestart() {
  Homes homes;
  {
    Run run;
    run.key(Qt::Key_Tab);
    run.evaluate(QStringLiteral("7*6"));
    clickBox(run.keepBox());
    QVERIFY(run.keepBox().isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(homes.history().contains("\"7*6\""), kWait);
    QCOMPARE(QFileInfo(homes.historyFolder()).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
    // Each later "=" reaches the file with its result, the power as keys.
    run.app().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.app()));
    run.evaluate(QStringLiteral("2^10^"));
    run.evaluate(QStringLiteral("1+1"));
    QTRY_VERIFY_WITH_TIMEOUT(homes.history().contains("\"2^10^\"") &&
                                 homes.history().contains("\"1024\""),
                             kWait);
    // Delete in the history window removes the newest entry from the file.
    HistoryWindow& window = run.openHistory();
    QTest::keyClick(&window.list(), Qt::Key_Delete);
    QTRY_VERIFY_WITH_TIMEOUT(!homes.history().contains("\"1+1\""), kWait);
  }
  {
    Run run;
    QVERIFY(run.keepBox().isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(run.history().size(), 2, kWait);
    QCOMPARE(entry_keys::of(run.history().at(0)), QStringLiteral("7*6"));
    QCOMPARE(run.history().at(1).result->text, QStringLiteral("1024"));
    // Up recalls a kept entry as it was typed.
    run.app().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.app()));
    run.key(Qt::Key_Tab);
    run.key(Qt::Key_Up);
    QCOMPARE(run.app().screen()->state().displayText(), QStringLiteral("2¹⁰"));
    // Unchecking the box deletes the file.
    clickBox(run.keepBox());
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(homes.historyFile()), kWait);
  }
  {
    Run run;
    QVERIFY(!run.keepBox().isChecked());
    QCOMPARE(run.history().size(), 0);
  }
}

void HistoryKeepingTest::aDamagedFileIsToldAndKeptAside() {
  Homes homes;
  QVERIFY(QDir().mkpath(homes.historyFolder()));
  const QByteArray damaged = "\x01\x02 not a history \xff\n";
  {
    QFile file(homes.historyFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
  }
  Run run;
  HistoryWindow& window = run.openHistory();
  auto* notice = window.findChild<QLabel*>(QStringLiteral("notice"));
  QVERIFY(notice != nullptr);
  QTRY_COMPARE_WITH_TIMEOUT(
      notice->text(),
      QStringLiteral("The history could not be read completely"), kWait);
  // The bad bytes are beside the new file, unchanged.
  QStringList aside =
      QDir(homes.historyFolder())
          .entryList({QStringLiteral("history.jsonl.unread-*")});
  QCOMPARE(aside.size(), 1);
  QFile kept(homes.historyFolder() + u'/' + aside.front());
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), damaged);
  QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("keep history"))
              ->isChecked());
}

QTEST_MAIN(HistoryKeepingTest)
#include "history_keeping_test.moc"
