// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writers as separate calculators (history_store_child): one killed with
// SIGKILL at several points of a write, and two writing at once.

#include <QProcess>

#include <gtest/gtest.h>

#include "store_test_support.h"

namespace {

using namespace store_test;

// A child store adding entries; what it reports on its standard output.
class Child {
 public:
  Child(const QString& folder, const QString& tag, int count,
        const QStringList& pause = {}) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(HISTORY_STORE_CHILD,
                   QStringList{folder, tag, QString::number(count)} + pause);
  }
  ~Child() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(kPatience);
    }
  }
  // The next line the child prints; false once it has ended.
  bool readLine(QString& line) {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(kPatience) && !process_.canReadLine())
        return false;
    }
    line = QString::fromUtf8(process_.readLine()).trimmed();
    if (line.startsWith("durable ")) durable_ << line.mid(8);
    return true;
  }
  bool readUntil(const QString& wanted) {
    QString line;
    while (readLine(line))
      if (line == wanted) return true;
    return false;
  }
  void kill() {
    process_.kill();  // SIGKILL
    process_.waitForFinished(kPatience);
  }
  // Reads everything it prints; whether it ended well.
  bool finishedWell() {
    QString line;
    while (readLine(line)) {
    }
    if (process_.state() != QProcess::NotRunning)
      process_.waitForFinished(kPatience);
    return process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
  }
  int durableCount() const { return int(durable_.size()); }
  const QStringList& durable() const { return durable_; }

 private:
  QProcess process_;
  QStringList durable_;
};

struct KillPoint {
  const char* name;
  QStringList pause;  // empty: killed while running freely
};

class KilledWriter : public StoreFolder,
                     public ::testing::WithParamInterface<KillPoint> {};

TEST_P(KilledWriter, LeavesAFileThatLoadsWithEveryDurableEntry) {
  const KillPoint& point = GetParam();
  keep({entry("before", 1)});
  Child child(folder(), "k", 1000, point.pause);
  if (point.pause.isEmpty()) {
    QString line;
    while (child.durableCount() < 5) ASSERT_TRUE(child.readLine(line));
  } else {
    ASSERT_TRUE(child.readUntil("paused"));
  }
  child.kill();
  ASSERT_FALSE(child.durable().isEmpty());

  const Loaded loaded = loadFresh(folder());
  EXPECT_TRUE(loaded.complete);
  const QStringList ids = idsOf(loaded.entries);
  EXPECT_TRUE(ids.contains("before"));
  for (const QString& id : child.durable())
    EXPECT_TRUE(ids.contains(id)) << qPrintable(id);
  EXPECT_TRUE(namesIn(folder(), "history.jsonl.tmp-").isEmpty());
  EXPECT_TRUE(namesIn(folder(), "history.jsonl.unread-").isEmpty());
}

// The child's calls, counted from its first entry's write (1): each write
// is one write call, file fsync, rename, folder fsync.
INSTANTIATE_TEST_SUITE_P(
    Points, KilledWriter,
    ::testing::Values(KillPoint{"in_a_write", {"write", "3"}},
                      KillPoint{"before_the_files_sync", {"fsync", "5"}},
                      KillPoint{"before_the_rename", {"rename", "3"}},
                      KillPoint{"before_the_folders_sync", {"fsync", "6"}},
                      KillPoint{"running_freely", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFolder, TwoCalculatorsAtOnceKeepBothTheirEntries) {
  keep({entry("before", 1)});
  Child first(folder(), "first", 40);
  Child second(folder(), "second", 40);
  ASSERT_TRUE(first.finishedWell());
  ASSERT_TRUE(second.finishedWell());
  ASSERT_EQ(first.durableCount(), 40);
  ASSERT_EQ(second.durableCount(), 40);

  const Loaded loaded = loadFresh(folder());
  EXPECT_TRUE(loaded.complete);
  const QStringList ids = idsOf(loaded.entries);
  EXPECT_EQ(ids.size(), 81);
  for (const QString& id : first.durable() + second.durable())
    EXPECT_TRUE(ids.contains(id)) << qPrintable(id);
}

}  // namespace
