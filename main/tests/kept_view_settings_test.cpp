// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program keeps of its view between starts, through the real
// window: MyApp started with XDG_CONFIG_HOME in a temporary folder, driven
// by keys, closed and started again.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sstream>

#include "calculator_screen/widgets/calculator_screen.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"
#include "main/my_app.h"

namespace {

// One start of the program: the window shown and active until the end of
// the scope.
class Start {
 public:
  Start() : window_(std::make_unique<MyApp>(log_)) {
    requestWindowSize(*window_);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get()))
      qWarning("calculator window not active");
  }

  CalculatorScreen& screen() const { return *window_->screen(); }

  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
  }
  // Types an expression into the display and presses Enter; the result.
  QString calculate(const QString& expression) {
    key(Qt::Key_Tab);
    for (const QChar c : expression)
      QTest::keyClick(window_->windowHandle(), c.toLatin1());
    key(Qt::Key_Return);
    const ResultView* result = screen().findChild<ResultView*>();
    QTest::qWaitFor([result] { return !result->text().isEmpty(); });
    return result->text();
  }

 private:
  std::ostringstream log_;
  std::unique_ptr<MyApp> window_;
};

// XDG_CONFIG_HOME set while it lives.
class ConfigHome {
 public:
  explicit ConfigHome(const QString& path)
      : wasSet_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
        before_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
  }
  ~ConfigHome() {
    if (wasSet_)
      qputenv("XDG_CONFIG_HOME", before_);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;

 private:
  bool wasSet_;
  QByteArray before_;
};

QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class KeptViewSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultRunWritesNothing();
  void zoomIsKeptAcrossStarts();
  void damagedFileGivesDefaultsUntilAChange_data();
  void damagedFileGivesDefaultsUntilAChange();
  void unwritableFolderDisturbsNothing();
};

void KeptViewSettingsTest::defaultRunWritesNothing() {
  QTemporaryDir home;
  const ConfigHome configHome(home.path());
  {
    Start run;
    QCOMPARE(run.calculate(QStringLiteral("2+3")), QStringLiteral("5"));
    // Asking for the zoom already in effect changes nothing.
    run.key(Qt::Key_0, Qt::ControlModifier);
    run.key(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(run.screen().zoomPercent(), 100);
  }
  // No file and no folder.
  QCOMPARE(entriesOf(home.path()), QStringList());
}

void KeptViewSettingsTest::zoomIsKeptAcrossStarts() {
  QTemporaryDir home;
  const ConfigHome configHome(home.path());
  const QString file = home.path() + "/quorvel-calculator/view.conf";
  {
    Start run;
    run.key(Qt::Key_Plus, Qt::ControlModifier);
    run.key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(run.screen().zoomPercent(), 150);
  }
  QCOMPARE(contentOf(file), QByteArray("zoom=150\ndigit-grouping=false\n"));
  {
    Start run;
    // The next start shows the kept zoom at once.
    QCOMPARE(run.screen().zoomPercent(), 150);
    QCOMPARE(run.screen().findChild<DisplayField*>()->font().pixelSize(), 38);
    QCOMPARE(run.screen().findChild<ResultView*>()->font().pixelSize(), 45);
    QCOMPARE(run.calculate(QStringLiteral("6*7")), QStringLiteral("42"));
    run.key(Qt::Key_0, Qt::ControlModifier);
  }
  QCOMPARE(contentOf(file), QByteArray("zoom=100\ndigit-grouping=false\n"));
  Start run;
  QCOMPARE(run.screen().zoomPercent(), 100);
  QCOMPARE(run.screen().findChild<DisplayField*>()->font().pixelSize(), 25);
}

void KeptViewSettingsTest::damagedFileGivesDefaultsUntilAChange_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("garbage") << QByteArray("\xff\xfe\x00zoom", 7);
  QTest::newRow("zoom out of range") << QByteArray("zoom=1000\n");
  QTest::newRow("oversized") << "zoom=200\n" + QByteArray(10000, '\n');
}

void KeptViewSettingsTest::damagedFileGivesDefaultsUntilAChange() {
  QFETCH(QByteArray, content);
  QTemporaryDir home;
  const ConfigHome configHome(home.path());
  const QString file = home.path() + "/quorvel-calculator/view.conf";
  QVERIFY(QDir().mkpath(QFileInfo(file).path()));
  {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(content), content.size());
  }
  {
    Start run;
    QCOMPARE(run.screen().zoomPercent(), 100);
    QCOMPARE(run.calculate(QStringLiteral("9-4")), QStringLiteral("5"));
  }
  QCOMPARE(contentOf(file), content);  // left as it was
  {
    Start run;
    run.key(Qt::Key_Plus, Qt::ControlModifier);
  }
  QCOMPARE(contentOf(file), QByteArray("zoom=125\ndigit-grouping=false\n"));
}

// A settings file that cannot be written: the zoom still changes for the
// run, and calculating goes on as ever.
void KeptViewSettingsTest::unwritableFolderDisturbsNothing() {
  QTemporaryDir home;
  QFile blocker(home.path() + "/not-a-folder");
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const ConfigHome configHome(blocker.fileName());
  Start run;
  run.key(Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(run.screen().zoomPercent(), 125);
  QCOMPARE(run.calculate(QStringLiteral("7*8")), QStringLiteral("56"));
  QCOMPARE(entriesOf(home.path()), QStringList{"not-a-folder"});
  QVERIFY(QFileInfo(blocker.fileName()).isFile());
}

QTEST_MAIN(KeptViewSettingsTest)
#include "kept_view_settings_test.moc"
