// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <vector>

#include "storage/history_folder.h"
#include "storage/history_store.h"
#include "storage/kept_entry.h"

namespace store_test {

// Every wait is for a signal, with a limit far above any normal run.
inline constexpr int kPatience = 60'000;

inline KeptEntry entry(const QString& id, qint64 time,
                       const QString& expression = QStringLiteral("6*7"),
                       std::optional<QString> result = QStringLiteral("42")) {
  KeptEntry e{id, time, expression, std::nullopt};
  if (result) e.result = KeptResult::of(*result);
  return e;
}

inline QStringList idsOf(const std::vector<KeptEntry>& entries) {
  QStringList ids;
  for (const KeptEntry& e : entries) ids << e.id;
  return ids;
}

inline QByteArray bytesOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The names in `folder` that start with `prefix`.
inline QStringList namesIn(const QString& folder, const QString& prefix) {
  return QDir(folder).entryList(
      {prefix + QLatin1Char('*')},
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The permission bits of what is at `path`.
inline unsigned modeOf(const QString& path) {
  struct stat st;
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

struct Loaded {
  std::vector<KeptEntry> entries;
  bool complete = false;
};

// What `store` loads, waited for.
inline Loaded load(HistoryStore& store) {
  std::optional<Loaded> loaded;
  const QMetaObject::Connection connection =
      QObject::connect(&store, &HistoryStore::loaded,
                       [&](std::vector<KeptEntry> entries, bool complete) {
                         loaded = Loaded{std::move(entries), complete};
                       });
  store.load();
  const bool arrived =
      QTest::qWaitFor([&] { return loaded.has_value(); }, kPatience);
  QObject::disconnect(connection);
  EXPECT_TRUE(arrived) << "no load reported";
  return loaded.value_or(Loaded{});
}

// What a fresh store on `folder` loads.
inline Loaded loadFresh(const QString& folder) {
  HistoryStore store(folder);
  return load(store);
}

// Counts what a store reports.
class Reports {
 public:
  explicit Reports(HistoryStore& store) : store_(store) {
    QObject::connect(&store, &HistoryStore::saved,
                     [this](quint64 changes) { saved_ = changes; });
    QObject::connect(
        &store, &HistoryStore::trouble,
        [this](HistoryStore::Trouble t) { troubles_.push_back(t); });
  }
  // Waits until every change made so far is on the disk.
  bool waitSaved() {
    const quint64 target = store_.changesMade();
    return QTest::qWaitFor([&] { return saved_ >= target; }, kPatience);
  }
  bool waitTrouble(HistoryStore::Trouble trouble) {
    return QTest::qWaitFor([&] { return count(trouble) > 0; }, kPatience);
  }
  int count(HistoryStore::Trouble trouble) const {
    return int(std::count(troubles_.begin(), troubles_.end(), trouble));
  }
  int troubles() const { return int(troubles_.size()); }

 private:
  HistoryStore& store_;
  quint64 saved_ = 0;
  std::vector<HistoryStore::Trouble> troubles_;
};

// A store's folder in a temporary folder of its own.
class StoreFolder : public ::testing::Test {
 protected:
  QString folder() const { return root_.filePath(QStringLiteral("state/q")); }
  QString file() const { return folder() + QStringLiteral("/history.jsonl"); }
  // A kept history of `entries`, written by a store.
  void keep(const std::vector<KeptEntry>& entries) {
    HistoryStore store(folder());
    Reports reports(store);
    store.setKeeping(true, entries);
    ASSERT_TRUE(reports.waitSaved());
  }

  QTemporaryDir root_;
};

}  // namespace store_test
