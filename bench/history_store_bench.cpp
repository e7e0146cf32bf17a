// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept history at its bounds: 1,000 entries, 16,000,000 characters of
// expressions, every result cut to its 10,000 characters. How long reading
// the file takes (on the store's worker, never the window's thread), one
// durable write, and what the window's thread pays: making the store (one
// lstat) and keeping a new 4,000,000-character entry.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

#include "storage/history_bounds.h"
#include "storage/history_folder.h"
#include "storage/history_format.h"
#include "storage/history_store.h"
#include "storage/kept_entry.h"

namespace {

std::vector<KeptEntry> entriesAtBounds() {
  std::vector<KeptEntry> entries;
  const qsizetype each =
      history_bounds::kMaxExpressionTotal / history_bounds::kMaxEntries;
  for (int i = 0; i < history_bounds::kMaxEntries; ++i) {
    entries.push_back(
        {KeptEntry::newId(), 1'765'000'000'000 + i,
         QString(each - 1, QChar(u'0' + i % 10)) + "!",
         KeptResult::of(QString(history_bounds::kMaxResultLength * 3, u'7'))});
  }
  return entries;
}

const std::vector<KeptEntry>& atBounds() {
  static const std::vector<KeptEntry> entries = entriesAtBounds();
  return entries;
}

void BM_ParseAtBounds(benchmark::State& state) {
  const QByteArray file = history_format::write(atBounds());
  for (auto _ : state) {
    const history_format::Parsed parsed = history_format::parse(file);
    benchmark::DoNotOptimize(parsed.entries.data());
  }
  state.SetBytesProcessed(state.iterations() * file.size());
  state.counters["file_MB"] = double(file.size()) / 1e6;
}
BENCHMARK(BM_ParseAtBounds)->Unit(benchmark::kMillisecond);

// Reading the file from the disk (the page cache) and parsing it.
void BM_ReadAtBounds(benchmark::State& state) {
  QTemporaryDir root;
  HistoryFolder writer(root.path());
  if (!writer.write(atBounds())) state.SkipWithError("cannot write");
  for (auto _ : state) {
    HistoryFolder reader(root.path());  // nothing written by this one
    const HistoryFolder::Read read = reader.read();
    if (read.parsed.entries.size() != atBounds().size())
      state.SkipWithError("not read");
  }
}
BENCHMARK(BM_ReadAtBounds)->Unit(benchmark::kMillisecond);

// One durable write: temporary file, fsync, rename, the folder's fsync.
void BM_WriteAtBounds(benchmark::State& state) {
  QTemporaryDir root;
  HistoryFolder folder(root.path());
  for (auto _ : state) {
    if (!folder.write(atBounds())) state.SkipWithError("cannot write");
  }
}
BENCHMARK(BM_WriteAtBounds)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the window's start-up pays with a full kept history: the store is
// made (an lstat, a thread), load() asked for, and the store destroyed
// (which waits for the load, so this measures it whole).
void BM_StoreMadeAndLoadedAtBounds(benchmark::State& state) {
  QTemporaryDir root;
  HistoryFolder(root.path()).write(atBounds());
  for (auto _ : state) {
    HistoryStore store(root.path());
    bool done = false;
    QObject::connect(&store, &HistoryStore::loaded,
                     [&](std::vector<KeptEntry>, bool) { done = true; });
    store.load();
    while (!done)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}
BENCHMARK(BM_StoreMadeAndLoadedAtBounds)->Unit(benchmark::kMillisecond);

// The window's thread alone: making the store over a full history.
void BM_StoreMadeAtBounds(benchmark::State& state) {
  QTemporaryDir root;
  HistoryFolder(root.path()).write(atBounds());
  for (auto _ : state) {
    auto store = std::make_unique<HistoryStore>(root.path());
    benchmark::DoNotOptimize(store->keeping());
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StoreMadeAtBounds)->Unit(benchmark::kMicrosecond);

// The window's thread keeping an entry of 4,000,000 characters, with the
// history at its bounds (the worker merges and writes meanwhile).
void BM_KeepALongEntryAtBounds(benchmark::State& state) {
  QTemporaryDir root;
  HistoryStore store(root.path());
  store.setKeeping(true, atBounds());
  const QString longest(history_bounds::kMaxExpressionLength, u'9');
  for (auto _ : state) {
    store.add({KeptEntry::newId(), 1'766'000'000'000, longest, std::nullopt});
  }
}
BENCHMARK(BM_KeepALongEntryAtBounds)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
