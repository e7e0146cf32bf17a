// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history edited from a list: removing, clearing and undoing, a recall
// by index, the notifications, and where dropped entries are freed.

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include "calculator_screen/model/entry_keys.h"
#include "calculator_screen/model/expression_history.h"

namespace {

using Kind = ExpressionHistory::Step::Kind;

// A model with "1", "2", "3" and "4" evaluated, "5" being edited.
struct FourEntries : Harness {
  FourEntries() { run("1 = C 2 = C 3 = C 4 = C 5"); }
  std::string recallNews() {
    const auto step = state.takeRecall();
    if (!step) return "none";
    if (step->kind == Kind::Recalled)
      return "recalled " + std::to_string(step->place) + " of " +
             std::to_string(step->count);
    if (step->kind == Kind::Draft) return "draft";
    return "refused";
  }
};

TEST(HistoryList, RecallingAnEntryIsARecallByUpOrDown) {
  FourEntries h;
  const auto lines = h.logLines().size();
  h.state.recallEntry(1);
  EXPECT_EQ(h.display(), "2");
  EXPECT_EQ(h.logLines().size(), lines + 1);  // one segment line
  EXPECT_EQ(h.logLines().back(), "[2]");
  EXPECT_EQ(h.recallNews(), "recalled 2 of 4");
  // The walk goes on from there, and Down past the newest gives the draft.
  h.run("Up");
  EXPECT_EQ(h.display(), "1");
  h.state.recallEntry(2);
  EXPECT_EQ(h.display(), "3");
  h.run("Down");
  EXPECT_EQ(h.display(), "4");
  h.run("Down");
  EXPECT_EQ(h.display(), "5");
  EXPECT_EQ(h.recallNews(), "draft");
  // A recalled power comes back in its entry state.
  Harness power;
  power.run("2 pow 1 0 = C 7 =");
  power.state.recallEntry(0);
  EXPECT_EQ(power.display(), "2¹⁰");
  EXPECT_EQ(power.state.entryMode(), EntryMode::Exponent);
  power.run("pow + 1");
  EXPECT_EQ(power.segments(), (std::vector<std::string>{"pow(2;10)+", "1"}));
}

TEST(HistoryList, ARemovedEntryIsGoneForUpAndDown) {
  struct Case {
    const char* name;
    const char* before;  // keys before the removal
    qsizetype removed;
    const char* after;                  // keys after it
    std::vector<std::string> displays;  // after each key of `after`
  };
  const Case cases[] = {
      {"not walking", "", 3, "Up Up Up Up", {"3", "2", "1", "1"}},
      {"an older one", "Up", 1, "Up Up Down Down", {"3", "1", "3", "4"}},
      {"the one shown", "Up Up", 2, "Up Down Down", {"2", "4", "5"}},
      {"the one shown, then Down", "Up Up", 2, "Down Down", {"4", "5"}},
      {"the oldest, shown", "Up Up Up Up", 0, "Up Down", {"1", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FourEntries h;
    h.run(c.before);
    ASSERT_TRUE(h.state.removeHistoryEntry(c.removed).has_value());
    std::istringstream keys(c.after);
    std::string key;
    for (const std::string& display : c.displays) {
      keys >> key;
      h.run(key);
      EXPECT_EQ(h.display(), display) << "after " << key;
    }
    EXPECT_EQ(h.state.history().size(), 3);
  }
}

TEST(HistoryList, ClearingReturnsEverythingAndUndoPutsItBack) {
  FourEntries h;
  h.run("Up Up");
  const auto removed = h.state.clearHistory();
  ASSERT_EQ(removed.size(), 4u);
  EXPECT_EQ(toStd(removed.front().segments.text()), "1");
  EXPECT_EQ(h.state.history().size(), 0);
  // Nothing to walk; Down still gives the draft back.
  h.run("Up");
  EXPECT_EQ(h.display(), "3");
  EXPECT_EQ(h.recallNews(), "refused");
  h.run("Down");
  EXPECT_EQ(h.display(), "5");
  // Newer entries come after the ones brought back.
  h.run("C 6 =");
  h.state.restoreHistory(removed);
  EXPECT_EQ(historyTexts(h.state),
            (std::vector<std::string>{"1", "2", "3", "4", "6"}));
  // An entry brought back twice is held once.
  h.state.restoreHistory(removed);
  EXPECT_EQ(h.state.history().size(), 5);
  // And one removed entry goes back to its place.
  auto one = h.state.removeHistoryEntry(2);
  ASSERT_TRUE(one);
  h.state.restoreHistory({*one});
  EXPECT_EQ(historyTexts(h.state),
            (std::vector<std::string>{"1", "2", "3", "4", "6"}));
  h.run("C Up Up");
  EXPECT_EQ(h.display(), "4");
}

TEST(HistoryList, LoadedEntriesComeBeforeThisRunsAndKeepTheirResults) {
  FourEntries h;
  h.run("Up");
  std::vector<HistoryEntry> kept;
  for (const char* keys : {"2^10^", "@3@8@"}) {
    auto entry = entry_keys::toEntry(QString::fromUtf8(keys));
    ASSERT_TRUE(entry) << keys;
    entry->result = EntryResult::of(QStringLiteral("x"));
    kept.push_back(*entry);
  }
  h.state.loadHistory(kept);
  EXPECT_EQ(
      historyTexts(h.state),
      (std::vector<std::string>{"pow(2;10)", "root(8;3)", "1", "2", "3", "4"}));
  EXPECT_EQ(toStd(h.state.history().at(0).result->text), "x");
  // The walk stays on the entry it showed, and reaches the loaded ones.
  h.run("Up Up Up Up");
  EXPECT_EQ(h.display(), "³√(8)");
  h.run("Up");
  EXPECT_EQ(h.display(), "2¹⁰");
}

// What a list hears, in order.
struct RecordingList : HistoryHooks {
  std::vector<std::string> heard;
  void aboutToInsert(qsizetype first, qsizetype count) override {
    heard.push_back("insert " + std::to_string(first) + "+" +
                    std::to_string(count));
  }
  void inserted() override { heard.push_back("inserted"); }
  void aboutToRemove(qsizetype first, qsizetype count) override {
    heard.push_back("remove " + std::to_string(first) + "+" +
                    std::to_string(count));
  }
  void removed() override { heard.push_back("removed"); }
  void resultSet(qsizetype index) override {
    heard.push_back("result " + std::to_string(index));
  }
  void aboutToReset() override { heard.push_back("reset"); }
  void reset() override { heard.push_back("was reset"); }
};

TEST(HistoryList, AListHearsEveryChange) {
  RecordingList list;
  Harness h;
  h.state.addHistoryHooks(&list);
  h.run("7 * 6 =");
  EXPECT_EQ(list.heard,
            (std::vector<std::string>{"insert 0+1", "inserted", "result 0"}));
  list.heard.clear();
  h.run("C 7 * 6 =");  // the same as the newest: no new entry
  h.state.removeHistoryEntry(0);
  h.state.restoreHistory(h.state.clearHistory());
  h.state.loadHistory({*entry_keys::toEntry(u"9")});
  EXPECT_EQ(list.heard, (std::vector<std::string>{
                            "result 0", "remove 0+1", "removed", "reset",
                            "was reset", "insert 0+1", "inserted"}));
}

TEST(HistoryList, EveryListenerHearsUntilTakenOff) {
  RecordingList window;
  RecordingList keeper;
  Harness h;
  h.state.addHistoryHooks(&window);
  h.state.addHistoryHooks(&keeper);
  h.run("7 * 6 =");
  h.state.removeHistoryHooks(&window);
  h.run("C 1 + 1 =");
  EXPECT_EQ(window.heard,
            (std::vector<std::string>{"insert 0+1", "inserted", "result 0"}));
  EXPECT_EQ(keeper.heard,
            (std::vector<std::string>{"insert 0+1", "inserted", "result 0",
                                      "insert 1+1", "inserted", "result 1"}));
}

TEST(HistoryList, DroppedEntriesGoToTheDisposer) {
  RecordingList list;
  std::vector<HistoryEntry> disposed;
  Harness h;
  h.state.addHistoryHooks(&list);
  h.state.setHistoryDisposer([&](std::vector<HistoryEntry> dropped) {
    for (HistoryEntry& entry : dropped) disposed.push_back(std::move(entry));
  });
  for (qsizetype i = 0; i <= ExpressionHistory::kMaxEntries; ++i) {
    h.state.paste(QString::number(i) + u'=');
    h.run("C");
  }
  ASSERT_EQ(disposed.size(), 1u);
  EXPECT_EQ(toStd(disposed.front().segments.text()), "0");
  EXPECT_EQ(disposed.front().id, 1);
  EXPECT_EQ(h.state.history().size(), ExpressionHistory::kMaxEntries);
  EXPECT_EQ(toStd(h.state.history().at(0).segments.text()), "1");
  // The list heard the drop after the insertion.
  const std::vector<std::string> last(list.heard.end() - 5, list.heard.end());
  EXPECT_EQ(last,
            (std::vector<std::string>{"insert 1000+1", "inserted", "remove 0+1",
                                      "removed", "result 999"}));
}

}  // namespace
