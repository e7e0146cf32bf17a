// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader fed bad files: each loads every entry it can, says once that it
// did not read everything, keeps the bad bytes aside and leaves a good file.

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "storage/history_bounds.h"
#include "storage/history_format.h"
#include "store_test_support.h"

namespace {

using namespace store_test;

// The exact first line write emits, so its length can be stripped to leave entry lines alone.
const QByteArray kHeader =
    "{\"format\":\"quorvel-calculator-history\",\"version\":1}\n";

// One entry's line as write emits it, for splicing bad lines between good ones.
QByteArray lineOf(const KeptEntry& e) {
  return history_format::write({e}).mid(kHeader.size());
}

// Entry i gets time i, so the list runs from oldest to newest.
QByteArray fileOf(const QStringList& ids) {
  std::vector<KeptEntry> entries;
  for (int i = 0; i < ids.size(); ++i) entries.push_back(entry(ids[i], i));
  return history_format::write(entries);
}

// loads holds the ids a load must return, in order, and complete the flag it must report.
struct BadFile {
  const char* name;
  // Makes the bad file at the path.
  std::function<void(const QString& path)> make;
  QStringList loads;
  bool complete;
};

void plain(const QString& path, const QByteArray& bytes) {
  writeBytes(path, bytes);
}

const std::vector<BadFile>& badFiles() {
  static const std::vector<BadFile> files{
      {"good, with an unknown field",
       [](const QString& p) {
         QByteArray bytes = fileOf({"a"});
         // An unknown "tag" field is ignored and the file stays complete.
         bytes +=
             "{\"id\":\"b\",\"time\":9,\"expression\":\"1\",\"tag\":true}\n";
         plain(p, bytes);
       },
       {"a", "b"},
       true},
      {"cut in the middle of an entry",
       [](const QString& p) {
         // Dropping the last 9 bytes cuts into "c"; "a" and "b" still load.
         plain(p, fileOf({"a", "b", "c"}).chopped(9));
       },
       {"a", "b"},
       false},
      {"random bytes",
       [](const QString& p) {
         // Seed 27 gives the same 4,096 bytes on every run, filled as 1,024 32-bit words.
         QByteArray bytes(4096, Qt::Uninitialized);
         QRandomGenerator random(27);
         random.fillRange(reinterpret_cast<quint32*>(bytes.data()),
                          bytes.size() / 4);
         plain(p, bytes);
       },
       {},
       false},
      {"empty", [](const QString& p) { plain(p, {}); }, {}, false},
      {"a directory",
       [](const QString& p) {
         // A directory in the file's place loads nothing; the test below expects it moved aside
         // whole, with "inside" intact.
         ASSERT_TRUE(QDir().mkpath(p));
         plain(p + "/inside", "kept");
       },
       {},
       false},
      {"a newer version",
       [](const QString& p) {
         // A newer version still loads the entries it can read, but is marked incomplete.
         plain(p,
               "{\"format\":\"quorvel-calculator-history\",\"version\":2}\n"
               "{\"id\":\"a\",\"time\":1,\"expression\":\"1+1\",\"result\":"
               "\"2\",\"exact\":{\"num\":2}}\n"
               "{\"id\":\"b\",\"time\":2,\"expression\":\"2+2\"}\n");
       },
       {"a", "b"},
       false},
      {"no header",
       [](const QString& p) {
         // Without the header line the entries still load, but the file counts as incomplete.
         plain(p, fileOf({"a", "b"}).mid(kHeader.size()));
       },
       {"a", "b"},
       false},
      {"broken lines among good ones",
       [](const QString& p) {
         // A cut line, a spaced id, a negative time, a character above 0x7e and a line of NULs sit
         // between "a" and "e"; each is skipped alone and reading goes on.
         plain(p, kHeader + lineOf(entry("a", 1)) + "{\"id\":\n" +
                      lineOf(entry("b b", 2)) + lineOf(entry("c", -3)) +
                      lineOf(entry("d", 4, "2\x7f")) +
                      QByteArray("\0\0\0\n", 4) + lineOf(entry("e", 5)));
       },
       {"a", "e"},
       false},
      {"a repeated id",
       [](const QString& p) {
         // Only one "a" loads, listed after "b"; the repeat marks the file incomplete.
         plain(p, kHeader + lineOf(entry("a", 1)) + lineOf(entry("b", 2)) +
                      lineOf(entry("a", 3, "9")));
       },
       {"b", "a"},
       false},
      {"over the entry bound",
       [](const QString& p) {
         QStringList ids;
         for (int i = 0; i < history_bounds::kMaxEntries + 3; ++i)
           ids << QString::number(i);
         plain(p, fileOf(ids));
       },
       {"3", "4"},  // and the rest to the newest: checked by count below
       false},
      {"gigabytes long",
       [](const QString& p) {
         // A sparse file of 3 GiB: a good beginning, zeros, and two entries
         // at its end.
         plain(p, fileOf({"first"}));
         // A newline, then "y" and "z", placed so the file ends at exactly 3 GiB (3 << 30 bytes)
         // with a hole before them; only those two entries load.
         const QByteArray end =
             "\n" + lineOf(entry("y", 8)) + lineOf(entry("z", 9));
         const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY);
         ASSERT_GE(fd, 0);
         const off_t at = (off_t(3) << 30) - end.size();
         EXPECT_EQ(::pwrite(fd, end.constData(), size_t(end.size()), at),
                   end.size());
         ::close(fd);
       },
       {"y", "z"},
       false},
  };
  return files;
}

class BadFiles : public StoreFolder,
                 public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, LoadWhatTheyCanKeepTheBytesAsideAndLeaveAGoodFile) {
  const BadFile& bad = GetParam();
  ASSERT_TRUE(QDir().mkpath(folder()));
  bad.make(file());
  if (HasFatalFailure()) return;
  const QFileInfo before(file());
  // Directories and files of 64 MiB (1 << 26) or more are not read in; for those only the size of
  // what is moved aside is compared.
  const QByteArray bytes = before.isFile() && before.size() < (1 << 26)
                               ? bytesOf(file())
                               : QByteArray();

  HistoryStore store(folder());
  ASSERT_TRUE(store.keeping());
  Reports reports(store);
  const Loaded loaded = load(store);
  EXPECT_EQ(loaded.complete, bad.complete);
  // The bound keeps the newest kMaxEntries: ids "3" to "1002", which is 1,000 entries.
  if (QString(bad.name) == "over the entry bound") {
    ASSERT_EQ(loaded.entries.size(), std::size_t(history_bounds::kMaxEntries));
    EXPECT_EQ(loaded.entries.front().id, "3");
    EXPECT_EQ(loaded.entries.back().id, "1002");
  } else {
    EXPECT_EQ(idsOf(loaded.entries), bad.loads);
  }

  // A second load of the repaired file is complete and says nothing more.
  const Loaded again = load(store);
  EXPECT_TRUE(again.complete);
  EXPECT_EQ(again.entries, loaded.entries);
  // Across both loads NotReadCompletely is reported once for a bad file and never for a good one,
  // and the repair itself never reports NotKept.
  EXPECT_EQ(reports.count(HistoryStore::Trouble::NotReadCompletely),
            bad.complete ? 0 : 1);
  EXPECT_EQ(reports.count(HistoryStore::Trouble::NotKept), 0);

  const QStringList aside = namesIn(folder(), "history.jsonl.unread-");
  if (bad.complete) {
    EXPECT_TRUE(aside.isEmpty());
    return;
  }
  // Exactly one unread- name holds the whole bad file or directory, byte for byte where it was
  // read.
  ASSERT_EQ(aside.size(), 1);
  const QFileInfo moved(folder() + "/" + aside[0]);
  EXPECT_EQ(moved.isDir(), before.isDir());
  if (before.isDir()) {
    EXPECT_EQ(bytesOf(moved.filePath() + "/inside"), "kept");
  } else {
    EXPECT_EQ(moved.size(), before.size());
    if (!bytes.isNull()) {
      EXPECT_EQ(bytesOf(moved.filePath()), bytes);
    }
  }
  // A new store reads the repaired file complete with the same entries, and the file is private
  // (0600).
  const Loaded fresh = loadFresh(folder());
  EXPECT_TRUE(fresh.complete);
  EXPECT_EQ(fresh.entries, loaded.entries);
  EXPECT_EQ(modeOf(file()), 0600u);
}

INSTANTIATE_TEST_SUITE_P(Table, BadFiles, ::testing::ValuesIn(badFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                           // Runs of other characters become "_", so "a repeated id" names its
                           // case a_repeated_id.
                           QString name = QString::fromLatin1(info.param.name);
                           name.replace(QRegularExpression("[^A-Za-z0-9]+"),
                                        "_");
                           return name.toStdString();
                         });

// A temporary file left by a killed writer is deleted on load and does not make the load
// incomplete.
TEST_F(StoreFolder, AKilledWritersTemporaryFilesAreRemovedOnLoad) {
  keep({entry("a", 1)});
  writeBytes(folder() + "/history.jsonl.tmp-0123456789abcdef", "{\"id\":");
  const Loaded loaded = loadFresh(folder());
  EXPECT_TRUE(loaded.complete);
  EXPECT_EQ(idsOf(loaded.entries), QStringList{"a"});
  EXPECT_TRUE(namesIn(folder(), "history.jsonl.tmp-").isEmpty());
}

}  // namespace
