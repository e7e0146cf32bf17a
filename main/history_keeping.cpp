// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/history_keeping.h"

#include <QDateTime>
#include <QMetaObject>

#include <unordered_set>

#include "calculator_screen/model/entry_keys.h"
#include "calculator_screen/speech/announcements.h"
#include "calculator_screen/widgets/calculator_screen.h"

namespace {

// A whole result is kept as its text alone; a cut one keeps its text, the cut flag and, when
// known, its integer-digit and decimal-place counts.
KeptResult keptResult(const EntryResult& result) {
  if (result.whole) return KeptResult::of(result.text);
  KeptResult cut{result.text, true};
  if (result.digits) {
    cut.integerDigits = result.digits->integer;
    cut.decimalPlaces = result.digits->decimals;
  }
  return cut;
}

// A cut result comes back as its first EntryResult::kBeginning characters, not whole, and always
// with digit counts, taken from the kept fields.
EntryResult entryResult(const KeptResult& result) {
  if (!result.cut) return EntryResult::of(result.text);
  EntryResult cut{result.text.left(EntryResult::kBeginning), false};
  cut.digits = ResultDigits{result.integerDigits, result.decimalPlaces};
  return cut;
}

}  // namespace

HistoryKeeping::HistoryKeeping(CalculatorScreen& screen, const QString& folder,
                               QObject* parent)
    : QObject(parent), screen_(screen), store_(folder) {
  // Connected before load() so that whatever that load reports reaches this object; the loaded
  // signal's flag is ignored.
  connect(&store_, &HistoryStore::loaded, this,
          [this](std::vector<KeptEntry> entries, bool) {
            loaded(std::move(entries));
          });
  connect(&store_, &HistoryStore::trouble, this, &HistoryKeeping::troubled);
  connect(&store_, &HistoryStore::keepingEnded, this, [this] {
    // Once keeping ends, no entry has a kept id, so a later setKeeping(true) maps every entry
    // afresh.
    keptIds_.clear();
    emit keepingChanged(false);
  });
  screen_.addHistoryHooks(this);
  if (store_.keeping()) store_.load();
  // Stores the entries already on the screen that have no kept id yet.
  follow();
}

HistoryKeeping::~HistoryKeeping() {
  // Assigning an empty jthread asks the reader to stop and joins it, so the thread no longer runs
  // on this object while the hooks are removed.
  reader_ = {};  // stops and joins the reading of kept entries
  screen_.removeHistoryHooks(this);
}

// Turning keeping on hands the store every current entry at once, each under a new id, instead of
// adding them one by one.
void HistoryKeeping::setKeeping(bool on) {
  if (on == store_.keeping()) return;
  keptIds_.clear();
  if (!on) {
    store_.setKeeping(false);
    return;
  }
  const ExpressionHistory& history = screen_.state().history();
  std::vector<KeptEntry> current;
  current.reserve(static_cast<std::size_t>(history.size()));
  for (qsizetype i = 0; i < history.size(); ++i) {
    const HistoryEntry& entry = history.at(i);
    const QString id = KeptEntry::newId();
    keptIds_.emplace(entry.id, id);
    current.push_back(kept(entry, id));
  }
  store_.setKeeping(true, std::move(current));
}

KeptEntry HistoryKeeping::kept(const HistoryEntry& entry,
                               const QString& id) const {
  KeptEntry kept;
  kept.id = id;
  // The time is when the entry is kept, not when it was calculated.
  kept.time = QDateTime::currentMSecsSinceEpoch();
  kept.expression = entry_keys::of(entry);
  if (entry.result) kept.result = keptResult(*entry.result);
  return kept;
}

// Two passes: entries without a kept id are added, then kept ids whose entry left the history are
// removed. Example: history ids {5, 7}, mapped {5, 6}: 7 is added, 6's kept id removed.
void HistoryKeeping::follow() {
  // While place() loads entries, they must not be added here, as place maps them to their existing
  // kept ids itself.
  if (placing_ || !store_.keeping()) return;
  const ExpressionHistory& history = screen_.state().history();
  std::unordered_set<qint64> held;
  for (qsizetype i = 0; i < history.size(); ++i) {
    const HistoryEntry& entry = history.at(i);
    held.insert(entry.id);
    if (keptIds_.contains(entry.id)) continue;
    const QString id = KeptEntry::newId();
    keptIds_.emplace(entry.id, id);
    store_.add(kept(entry, id));
  }
  QStringList gone;
  for (auto it = keptIds_.begin(); it != keptIds_.end();) {
    if (held.contains(it->first)) {
      ++it;
      continue;
    }
    gone.push_back(it->second);
    it = keptIds_.erase(it);
  }
  if (!gone.isEmpty()) store_.remove(gone);
}

void HistoryKeeping::resultSet(qsizetype index) {
  if (!store_.keeping()) return;
  const HistoryEntry& entry = screen_.state().history().at(index);
  const auto id = keptIds_.find(entry.id);
  // Only entries with a kept id and a result are updated.
  if (id == keptIds_.end() || !entry.result) return;
  store_.setResult(id->second, keptResult(*entry.result));
}

void HistoryKeeping::loaded(std::vector<KeptEntry> entries) {
  if (entries.empty()) return;
  // Typing each kept expression into a calculator of its own takes a while
  // for long ones: it happens on a thread of its own, and the entries come
  // back through the event loop.
  reader_ =
      std::jthread([this, entries = std::move(entries)](std::stop_token stop) {
        std::vector<HistoryEntry> made;
        std::vector<QString> ids;
        for (const KeptEntry& kept : entries) {
          if (stop.stop_requested()) return;
          std::optional<HistoryEntry> entry =
              entry_keys::toEntry(kept.expression);
          // An expression that no longer converts is dropped together with its id, so made and ids
          // stay parallel.
          if (!entry) continue;
          if (kept.result) entry->result = entryResult(*kept.result);
          made.push_back(std::move(*entry));
          ids.push_back(kept.id);
        }
        // Queued, so place runs on this object's thread through the event loop.
        QMetaObject::invokeMethod(
            this,
            [this, made = std::move(made), ids = std::move(ids)]() mutable {
              place(std::move(made), std::move(ids));
            },
            Qt::QueuedConnection);
      });
}

void HistoryKeeping::place(std::vector<HistoryEntry> entries,
                           std::vector<QString> ids) {
  std::unordered_set<qint64> before;
  const ExpressionHistory& history = screen_.state().history();
  for (qsizetype i = 0; i < history.size(); ++i)
    before.insert(history.at(i).id);
  placing_ = true;
  screen_.loadHistory(std::move(entries));
  placing_ = false;
  // The loaded entries are the new ids, oldest first; past the bounds the
  // oldest of them went first, so they are the newest kept ones.
  std::vector<qint64> placed;
  for (qsizetype i = 0; i < history.size(); ++i)
    if (!before.contains(history.at(i).id)) placed.push_back(history.at(i).id);
  // Example: 5 kept ids, 3 entries placed: skipped is 2, so placed[0] takes ids[2], the three
  // newest ids matching the three survivors.
  const std::size_t skipped = ids.size() - placed.size();
  for (std::size_t i = 0; i < placed.size(); ++i)
    keptIds_.emplace(placed[i], ids[skipped + i]);
  // Also removes kept ids of earlier entries that the load pushed out of the history.
  follow();
}

void HistoryKeeping::troubled(HistoryStore::Trouble trouble) {
  // Only NotReadCompletely has its own notice; any other trouble gives the "not kept" notice,
  // which is kept in notice_ as well as announced.
  notice_ = trouble == HistoryStore::Trouble::NotReadCompletely
                ? announcements::historyNotReadCompletely()
                : announcements::historyNotKept();
  screen_.announce(notice_);
  emit noticeChanged(notice_);
}
