// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer: the switch, changes reaching the file, and faults (through the
// file-system seam and on a really full tmpfs) that leave the file as it was.

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

#include "storage/file_system.h"
#include "store_test_support.h"

namespace {

using namespace store_test;
using Trouble = HistoryStore::Trouble;

// With keeping off, add and remove change nothing and load returns an empty, complete list;
// nothing is made at root_'s "state" path.
TEST_F(StoreFolder, WithKeepingOffNothingIsReadOrWritten) {
  {
    HistoryStore store(folder());
    EXPECT_FALSE(store.keeping());
    store.add(entry("a", 1));
    store.remove({"a"});
    const Loaded loaded = load(store);
    EXPECT_TRUE(loaded.complete);
    EXPECT_TRUE(loaded.entries.empty());
  }
  EXPECT_FALSE(QFileInfo::exists(root_.filePath("state")));
}

// setKeeping(true, entries) writes the given entries at once; the folder is made 0700 and the file
// 0600.
TEST_F(StoreFolder, KeptChangesReachThePrivateFile) {
  HistoryStore store(folder());
  Reports reports(store);
  store.setKeeping(true, {entry("a", 1), entry("b", 2, "1+", std::nullopt)});
  ASSERT_TRUE(reports.waitSaved());
  EXPECT_EQ(modeOf(folder()), 0700u);
  EXPECT_EQ(modeOf(file()), 0600u);

  // A 20,000-character result is cut, and must read back equal, its digit counts included.
  const KeptResult cut = KeptResult::of(QString(20'000, u'5'));
  store.setResult("b", cut);
  store.add(entry("c", 3, "2^10^", "1024"));
  store.remove({"a"});
  // What does not fit the file is left out, the rest kept.
  store.add(entry("not an id", 4));
  store.setResult("c", KeptResult{QString::fromUtf8("\xc3\xa9")});
  ASSERT_TRUE(reports.waitSaved());
  Loaded loaded = loadFresh(folder());
  EXPECT_TRUE(loaded.complete);
  ASSERT_EQ(idsOf(loaded.entries), QStringList({"b", "c"}));
  EXPECT_EQ(loaded.entries[0].result, cut);
  EXPECT_EQ(loaded.entries[1], entry("c", 3, "2^10^", "1024"));

  // removeAll leaves an empty file; only turning keeping off deletes it, after which a new store
  // starts with keeping off.
  store.removeAll();
  ASSERT_TRUE(reports.waitSaved());
  loaded = loadFresh(folder());
  EXPECT_TRUE(loaded.complete);
  EXPECT_TRUE(loaded.entries.empty());
  EXPECT_TRUE(QFileInfo::exists(file()));

  store.setKeeping(false);
  ASSERT_TRUE(reports.waitSaved());
  EXPECT_FALSE(QFileInfo::exists(file()));
  EXPECT_FALSE(HistoryStore(folder()).keeping());
  EXPECT_EQ(reports.troubles(), 0);
}

// Cutting 5 bytes damages "b". A load is asked for and an entry added at once: loaded reports only
// "a", incomplete, and the saved file then holds "a" and "c", with the bad bytes moved aside once.
TEST_F(StoreFolder, AnEntryKeptWhileTheDamagedFileLoadsJoinsWhatWasRead) {
  keep({entry("a", 1), entry("b", 2)});
  writeBytes(file(), bytesOf(file()).chopped(5));  // "b" cut
  HistoryStore store(folder());
  Reports reports(store);
  std::optional<Loaded> loaded;
  QObject::connect(&store, &HistoryStore::loaded,
                   [&](std::vector<KeptEntry> entries, bool complete) {
                     loaded = Loaded{std::move(entries), complete};
                   });
  // As at start-up: the load is asked for, and an "=" follows at once.
  store.load();
  store.add(entry("c", 3));
  ASSERT_TRUE(reports.waitSaved());
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.has_value(); }, kPatience));
  EXPECT_FALSE(loaded->complete);
  EXPECT_EQ(idsOf(loaded->entries), QStringList{"a"});
  const Loaded fresh = loadFresh(folder());
  EXPECT_TRUE(fresh.complete);
  EXPECT_EQ(idsOf(fresh.entries), QStringList({"a", "c"}));
  EXPECT_EQ(namesIn(folder(), "history.jsonl.unread-").size(), 1);
}

// After the first store turns keeping off and deletes the file, the second store's next add must
// not bring it back: it emits keepingEnded and ends its own keeping.
TEST_F(StoreFolder, KeepingTurnedOffByAnotherCalculatorStaysOff) {
  keep({entry("a", 1)});
  HistoryStore first(folder());
  HistoryStore second(folder());
  Reports firstReports(first);
  first.setKeeping(false);
  ASSERT_TRUE(firstReports.waitSaved());

  bool ended = false;
  QObject::connect(&second, &HistoryStore::keepingEnded, [&] { ended = true; });
  second.add(entry("b", 2));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, kPatience));
  EXPECT_FALSE(second.keeping());
  EXPECT_FALSE(QFileInfo::exists(file()));
}

// XDG_STATE_HOME counts only when it is an absolute path; otherwise ~/.local/state is used. The
// caller's value is put back afterwards, or left unset.
TEST(HistoryStoreFolder, FollowsXdgStateHome) {
  const QByteArray saved = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", "/var/state-here");
  EXPECT_EQ(HistoryStore::defaultFolder(),
            "/var/state-here/quorvel-calculator");
  qunsetenv("XDG_STATE_HOME");
  EXPECT_EQ(HistoryStore::defaultFolder(),
            QDir::homePath() + "/.local/state/quorvel-calculator");
  qputenv("XDG_STATE_HOME", "relative/ignored");
  EXPECT_EQ(HistoryStore::defaultFolder(),
            QDir::homePath() + "/.local/state/quorvel-calculator");
  if (saved.isNull()) {
    qunsetenv("XDG_STATE_HOME");
  } else {
    qputenv("XDG_STATE_HOME", saved);
  }
}

// A file system that fails as a test says, until it is healed.
class FaultyFileSystem : public FileSystem {
 public:
  // The order must match the names in faultName, which indexes them by the enum's value.
  enum class Fault {
    TinyWrites,        // every write writes at most 7 bytes: not a fault
    ShortThenNoSpace,  // half the bytes, then ENOSPC
    WritesNothing,     // write returns 0
    OpenRefused,       // EACCES
    SyncFails,         // EIO from fsync
    RenameRefused,     // EACCES
  };
  explicit FaultyFileSystem(Fault fault) : fault_(fault) {}
  void heal() { healed_ = true; }

  int open(const char* path, int flags, mode_t mode) const override {
    if (!healed_ && fault_ == Fault::OpenRefused) return fail(EACCES);
    return FileSystem::open(path, flags, mode);
  }
  // heal ends every fault but TinyWrites, which keeps capping each write at 7 bytes, so the store
  // has to loop over short writes to finish.
  ssize_t write(int fd, const void* data, std::size_t size) const override {
    if (!healed_ || fault_ == Fault::TinyWrites) {
      switch (fault_) {
        case Fault::TinyWrites:
          return FileSystem::write(fd, data, std::min<std::size_t>(size, 7));
        case Fault::ShortThenNoSpace:
          // The two outcomes alternate: the first call writes half of the size it is asked for,
          // the next resets the flag and fails with ENOSPC, and so on.
          if (!shortened_.exchange(true))
            return FileSystem::write(fd, data, size / 2);
          shortened_ = false;
          return fail(ENOSPC);
        // Zero bytes written and no errno set, unlike the other faults.
        case Fault::WritesNothing: return 0;
        default: break;
      }
    }
    return FileSystem::write(fd, data, size);
  }
  int fsync(int fd) const override {
    if (!healed_ && fault_ == Fault::SyncFails) return fail(EIO);
    return FileSystem::fsync(fd);
  }
  int rename(const char* from, const char* to) const override {
    if (!healed_ && fault_ == Fault::RenameRefused) return fail(EACCES);
    return FileSystem::rename(from, to);
  }

 private:
  // Sets errno before returning -1, as the system calls it replaces do.
  static int fail(int error) {
    errno = error;
    return -1;
  }
  Fault fault_;
  // Every override checks healed_ first, so heal() ends the faults from the next call on.
  std::atomic<bool> healed_ = false;
  mutable std::atomic<bool> shortened_ = false;
};

using Fault = FaultyFileSystem::Fault;

class Faults : public StoreFolder,
               public ::testing::WithParamInterface<Fault> {};

// A 100,000-character entry fails, NotKept is reported, and the file, folder and a fresh load are
// as before; "c" fails again unreported; after heal, "d" is saved together with "b" and "c".
TEST_P(Faults, LeaveTheFileAsItWasSayNotKeptOnceAndRetry) {
  keep({entry("a", 1)});
  const QByteArray before = bytesOf(file());
  auto faulty = std::make_shared<FaultyFileSystem>(GetParam());
  HistoryStore store(folder(), faulty);
  Reports reports(store);
  // TinyWrites is the only fault under which the write succeeds.
  const bool fails = GetParam() != Fault::TinyWrites;

  store.add(entry("b", 2, QString(100'000, u'7')));
  if (fails) {
    ASSERT_TRUE(reports.waitTrouble(Trouble::NotKept));
    EXPECT_EQ(bytesOf(file()), before);
    EXPECT_TRUE(namesIn(folder(), "history.jsonl.tmp-").isEmpty());
    EXPECT_EQ(idsOf(loadFresh(folder()).entries), QStringList{"a"});
    // A second failure is not reported again; once healed, the changes
    // that failed are written with the next one.
    store.add(entry("c", 3));
    faulty->heal();
    store.add(entry("d", 4));
  }
  ASSERT_TRUE(reports.waitSaved());
  // One NotKept covers both failures; TinyWrites reports none.
  EXPECT_EQ(reports.count(Trouble::NotKept), fails ? 1 : 0);
  const Loaded loaded = loadFresh(folder());
  EXPECT_TRUE(loaded.complete);
  EXPECT_EQ(idsOf(loaded.entries), fails ? QStringList({"a", "b", "c", "d"})
                                         : QStringList({"a", "b"}));
  EXPECT_TRUE(namesIn(folder(), "history.jsonl.tmp-").isEmpty());
}

std::string faultName(const ::testing::TestParamInfo<Fault>& info) {
  static const char* const names[] = {
      "tiny_writes",          "short_write_then_no_space",
      "write_writes_nothing", "open_refused",
      "sync_fails",           "rename_refused"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Seam, Faults,
                         ::testing::Values(Fault::TinyWrites,
                                           Fault::ShortThenNoSpace,
                                           Fault::WritesNothing,
                                           Fault::OpenRefused, Fault::SyncFails,
                                           Fault::RenameRefused),
                         faultName);

// A small tmpfs mounted for the test, unmounted after it.
class SmallTmpfs {
 public:
  // A 1 MiB tmpfs; errno is saved right after mount for the failure message, and the destructor
  // detaches lazily so the unmount happens even while files are open.
  explicit SmallTmpfs(const QString& at) : at_(QFile::encodeName(at)) {
    QDir().mkpath(at);
    mounted_ =
        ::mount("tmpfs", at_.constData(), "tmpfs", 0, "size=1m,mode=0755") == 0;
    error_ = errno;
  }
  ~SmallTmpfs() {
    if (mounted_) ::umount2(at_.constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  int error() const { return error_; }

 private:
  QByteArray at_;
  bool mounted_ = false;
  int error_ = 0;
};

// Mounting needs root, so other users skip the test.
TEST(HistoryOnAFullDisk, KeepsTheOldFileAndSaysNotKept) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "mounting a full tmpfs needs root (the tests and CI run "
                    "as root)";
  QTemporaryDir root;
  const QString mountPoint = root.filePath("small");
  const SmallTmpfs tmpfs(mountPoint);
  ASSERT_TRUE(tmpfs.mounted())
      << "mount -t tmpfs failed as root: " << std::strerror(tmpfs.error());
  // Two levels below the mount point: the store creates the missing folders itself.
  const QString folder = mountPoint + "/state/quorvel-calculator";
  {
    HistoryStore store(folder);
    Reports reports(store);
    store.setKeeping(true, {entry("a", 1), entry("b", 2)});
    ASSERT_TRUE(reports.waitSaved());
  }
  const QString path = folder + "/history.jsonl";
  const QByteArray before = bytesOf(path);
  ASSERT_FALSE(before.isEmpty());

  // Fill the disk but for a few pages.
  QFile filler(mountPoint + "/filler");
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
  const QByteArray block(4096, 'x');
  // 4 KiB blocks are written until a write or flush fails, filling the tmpfs; shrinking the filler
  // by 3 blocks then frees 3 × 4,096 = 12,288 bytes.
  while (filler.write(block) == block.size() && filler.flush()) {
  }
  filler.close();
  QFile::resize(filler.fileName(), filler.size() - 3 * 4096);

  HistoryStore store(folder);
  Reports reports(store);
  // A 200,000-character expression cannot fit in 12,288 free bytes, so the write fails: NotKept is
  // reported, the old bytes stay, and no temporary file remains.
  store.add(entry("c", 3, QString(200'000, u'3')));
  ASSERT_TRUE(reports.waitTrouble(Trouble::NotKept));
  EXPECT_EQ(bytesOf(path), before);
  EXPECT_TRUE(namesIn(folder, "history.jsonl.tmp-").isEmpty());
  const Loaded loaded = loadFresh(folder);
  EXPECT_TRUE(loaded.complete);
  EXPECT_EQ(idsOf(loaded.entries), QStringList({"a", "b"}));
}

}  // namespace
