// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A calculator's store on its own, for the tests that kill a writer or run
// two at once:
//
//   history_store_child FOLDER TAG COUNT [CALL N]
//
// turns keeping on when the file is absent, then adds COUNT entries named
// TAG-0, TAG-1, ..., one after the other, and prints "durable TAG-i" once
// the store reports the entry on the disk. With CALL (write, fsync or
// rename) and N, the N-th such call of the store's file system prints
// "paused" and waits to be killed (a write first writes half its bytes).

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>

#include "storage/file_system.h"
#include "storage/history_store.h"

namespace {

class PausingFileSystem : public FileSystem {
 public:
  PausingFileSystem(QString call, int n) : call_(std::move(call)), n_(n) {}

  ssize_t write(int fd, const void* data, std::size_t size) const override {
    if (reached("write")) {
      FileSystem::write(fd, data, size / 2);
      pauseForever();
    }
    return FileSystem::write(fd, data, size);
  }
  int fsync(int fd) const override {
    if (reached("fsync")) pauseForever();
    return FileSystem::fsync(fd);
  }
  int rename(const char* from, const char* to) const override {
    if (reached("rename")) pauseForever();
    return FileSystem::rename(from, to);
  }

 private:
  bool reached(const char* call) const {
    return call_ == QLatin1String(call) && ++calls_ == n_;
  }
  [[noreturn]] static void pauseForever() {
    std::printf("paused\n");
    std::fflush(stdout);
    for (;;) ::pause();
  }
  QString call_;
  int n_;
  mutable std::atomic<int> calls_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList args = application.arguments();
  if (args.size() != 4 && args.size() != 6) return 2;
  const QString tag = args[2];
  const int count = args[3].toInt();
  auto fileSystem = args.size() == 6 ? std::make_shared<PausingFileSystem>(
                                           args[4], args[5].toInt())
                                     : std::make_shared<FileSystem>();
  HistoryStore store(args[1], fileSystem);

  int next = 0;
  QString pending;
  quint64 waitingFor = 0;
  const auto addNext = [&] {
    if (next == count) {
      QCoreApplication::quit();
      return;
    }
    pending = tag + "-" + QString::number(next);
    store.add({pending, QDateTime::currentMSecsSinceEpoch(), "6*7",
               KeptResult{"42"}});
    waitingFor = store.changesMade();
  };
  QObject::connect(&store, &HistoryStore::saved, [&](quint64 changes) {
    if (changes < waitingFor) return;
    if (!pending.isEmpty()) {
      std::printf("durable %s\n", qPrintable(pending));
      std::fflush(stdout);
      pending.clear();
      ++next;
    }
    addNext();
  });
  QObject::connect(&store, &HistoryStore::trouble, [](auto) {
    std::printf("trouble\n");
    std::fflush(stdout);
    QCoreApplication::exit(1);
  });
  if (!store.keeping()) {
    store.setKeeping(true, {});
    waitingFor = store.changesMade();
  } else {
    QTimer::singleShot(0, addNext);
  }
  return application.exec();
}
