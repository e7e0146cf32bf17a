// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ViewSettings on real files: XDG_CONFIG_HOME points at a temporary folder,
// as a user's session would point it at theirs.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <optional>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/view_settings.h"

namespace {

// XDG_CONFIG_HOME set to `value` (unset for none) while it lives.
class ConfigHome {
 public:
  explicit ConfigHome(const std::optional<QByteArray>& value)
      : saved_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                   ? std::optional(qgetenv("XDG_CONFIG_HOME"))
                   : std::nullopt) {
    set(value);
  }
  ~ConfigHome() { set(saved_); }
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;

 private:
  static void set(const std::optional<QByteArray>& value) {
    if (value)
      qputenv("XDG_CONFIG_HOME", *value);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }
  std::optional<QByteArray> saved_;
};

class ViewSettingsTest : public ::testing::Test {
 protected:
  QString home() const { return folder_.path(); }
  QString programFolder() const { return home() + "/quorvel-calculator"; }
  QString file() const { return programFolder() + "/view.conf"; }

  void writeFile(const QByteArray& content) const {
    ASSERT_TRUE(QDir().mkpath(programFolder()));
    QFile out(file());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(content), content.size());
  }
  QByteArray fileContent() const {
    QFile in(file());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  // What the folder holds besides "." and "..".
  QStringList folderEntries() const {
    return QDir(programFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                   QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder_;
  ConfigHome configHome_{folder_.path().toLocal8Bit()};
};

TEST(ViewSettingsPath, FollowsXdgConfigHome) {
  const QString own =
      QDir::homePath() + "/.config/quorvel-calculator/view.conf";
  {
    const ConfigHome home(QByteArray("/somewhere/config"));
    EXPECT_EQ(ViewSettings::standardFilePath(),
              "/somewhere/config/quorvel-calculator/view.conf");
  }
  for (const auto& unusable :
       {std::optional<QByteArray>(), std::optional(QByteArray("")),
        std::optional(QByteArray("relative/config"))}) {
    const ConfigHome home(unusable);
    EXPECT_EQ(ViewSettings::standardFilePath(), own)
        << (unusable ? unusable->constData() : "unset");
  }
}

TEST_F(ViewSettingsTest, WithoutAFileTheDefaultsAndNothingWritten) {
  ViewSettings settings(ViewSettings::standardFilePath());
  EXPECT_EQ(settings.filePath(), file());
  EXPECT_EQ(settings.values(), ViewValues{});
  // Choosing what is already in effect is no change.
  EXPECT_TRUE(settings.setZoomPercent(100));
  EXPECT_TRUE(settings.setDigitGrouping(false));
  EXPECT_FALSE(QFileInfo::exists(programFolder()));
}

TEST_F(ViewSettingsTest, AChangeIsWrittenAndReadAtTheNextStart) {
  {
    ViewSettings settings(file());
    EXPECT_TRUE(settings.setZoomPercent(175));
    EXPECT_EQ(settings.zoomPercent(), 175);
  }
  EXPECT_EQ(fileContent(), QByteArray("zoom=175\ndigit-grouping=false\n"));
  // The folder is the user's alone, and no temporary file stays behind.
  EXPECT_EQ(QFileInfo(programFolder()).permissions() & 0x0077, 0);
  EXPECT_EQ(folderEntries(), QStringList{"view.conf"});
  {
    ViewSettings settings(file());
    EXPECT_EQ(settings.values(), (ViewValues{175, false}));
    EXPECT_TRUE(settings.setDigitGrouping(true));
  }
  EXPECT_EQ(ViewSettings(file()).values(), (ViewValues{175, true}));
  EXPECT_EQ(folderEntries(), QStringList{"view.conf"});
}

TEST_F(ViewSettingsTest, ANonLevelZoomChangesNothing) {
  ViewSettings settings(file());
  EXPECT_FALSE(settings.setZoomPercent(160));
  EXPECT_EQ(settings.zoomPercent(), 100);
  EXPECT_FALSE(QFileInfo::exists(programFolder()));
}

// A damaged file gives the defaults and is left as it is until the user
// changes a setting, which writes a good one.
TEST_F(ViewSettingsTest, ADamagedFileGivesTheDefaultsAndIsKeptUntilAChange) {
  const std::pair<const char*, QByteArray> cases[] = {
      {"garbage", QByteArray("\x7f"
                             "ELF\x02\x01\x01\0\0\0",
                             10)},
      {"bad zoom", "zoom=9000\n"},
      {"bad flag", "zoom=150\ndigit-grouping=maybe\n"},
      {"oversized", "zoom=150\n" + QByteArray(8192, '#')},
      {"cut short", "zoom=1"},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    writeFile(content);
    {
      ViewSettings settings(file());
      EXPECT_EQ(settings.values(), ViewValues{});
    }
    EXPECT_EQ(fileContent(), content);
    ViewSettings settings(file());
    EXPECT_TRUE(settings.setZoomPercent(250));
    EXPECT_EQ(fileContent(), QByteArray("zoom=250\ndigit-grouping=false\n"));
  }
}

TEST_F(ViewSettingsTest, AFolderInThePlaceOfTheFile) {
  ASSERT_TRUE(QDir().mkpath(file()));
  ViewSettings settings(file());
  EXPECT_EQ(settings.values(), ViewValues{});
  // Writing fails, the value holds for this run, and the folder stays.
  EXPECT_FALSE(settings.setZoomPercent(150));
  EXPECT_EQ(settings.zoomPercent(), 150);
  EXPECT_TRUE(QFileInfo(file()).isDir());
  EXPECT_EQ(folderEntries(), QStringList{"view.conf"});
}

TEST_F(ViewSettingsTest, AnUnreadableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  writeFile("zoom=150\n");
  ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0), 0);
  EXPECT_EQ(ViewSettings(file()).values(), ViewValues{});
}

TEST_F(ViewSettingsTest, AConfigHomeThatIsAFile) {
  // No folder can be made under a plain file: writing fails quietly.
  QFile blocker(home() + "/blocker");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ViewSettings settings(home() + "/blocker/quorvel-calculator/view.conf");
  EXPECT_EQ(settings.values(), ViewValues{});
  EXPECT_FALSE(settings.setDigitGrouping(true));
  EXPECT_TRUE(settings.digitGrouping());
  EXPECT_TRUE(QFileInfo(home() + "/blocker").isFile());
}

// The program's folder made read-only for the length of a scope: by its
// mode for a user, and for root (whom modes do not stop) by mounting the
// folder again read-only over itself.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& folder)
      : path_(QFile::encodeName(folder)) {
    if (::geteuid() == 0) {
      mounted_ = ::mount(path_.constData(), path_.constData(), nullptr, MS_BIND,
                         nullptr) == 0 &&
                 ::mount(nullptr, path_.constData(), nullptr,
                         MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
      ok_ = mounted_;
      deniedMount_ = !mounted_ && errno == EPERM;
    } else {
      ok_ = ::chmod(path_.constData(), 0500) == 0;
    }
  }
  ~ReadOnlyFolder() {
    if (::geteuid() == 0)
      ::umount(path_.constData());
    else
      ::chmod(path_.constData(), 0700);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool ok() const { return ok_; }
  // Root in a container without the right to mount.
  bool deniedMount() const { return deniedMount_; }

 private:
  QByteArray path_;
  bool mounted_ = false;
  bool ok_ = false;
  bool deniedMount_ = false;
};

TEST_F(ViewSettingsTest, AReadOnlyFolderKeepsTheOldFile) {
  writeFile("zoom=150\n");
  ReadOnlyFolder readOnly(programFolder());
  if (readOnly.deniedMount()) GTEST_SKIP() << "root may not mount here";
  ASSERT_TRUE(readOnly.ok()) << "could not make the folder read-only";
  ViewSettings settings(file());
  EXPECT_FALSE(settings.setZoomPercent(200));
  EXPECT_EQ(settings.zoomPercent(), 200);  // still holds for this run
  EXPECT_EQ(fileContent(), QByteArray("zoom=150\n"));
}

}  // namespace
