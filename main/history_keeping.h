// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <stop_token>
#include <thread>
#include <unordered_map>
#include <vector>

#include "calculator_screen/model/expression_history.h"
#include "storage/history_store.h"

class CalculatorScreen;

// Keeps the screen's history in the history file while the user wants it
// kept: it follows every change of the model's entries (a new entry, its
// result, a removal, a clear) and hands it to the store, and at start it
// puts the kept entries in front of the run's. The model stays the one
// owner of the entries; the store the one owner of the file.
//
// With keeping off (no file) nothing is read or written: the store's one
// lstat at construction is all.
class HistoryKeeping : public QObject, private HistoryHooks {
  Q_OBJECT

 public:
  // `folder` holds the history file (HistoryStore::defaultFolder()).
  HistoryKeeping(CalculatorScreen& screen, const QString& folder,
                 QObject* parent = nullptr);
  ~HistoryKeeping() override;

  bool keeping() const { return store_.keeping(); }
  // The user's switch ("Keep history after closing").
  void setKeeping(bool on);
  // What went wrong with the file, in words, once; empty while all is well.
  const QString& notice() const { return notice_; }

 signals:
  // Keeping ended without the switch: another calculator turned it off.
  void keepingChanged(bool on);
  // A trouble with the file, in words (also announced).
  void noticeChanged(const QString& text);

 private:
  // HistoryHooks: every change ends in one of these.
  void aboutToInsert(qsizetype, qsizetype) override {}
  void inserted() override { follow(); }
  void aboutToRemove(qsizetype, qsizetype) override {}
  void removed() override { follow(); }
  void resultSet(qsizetype index) override;
  void aboutToReset() override {}
  void reset() override { follow(); }

  // Adds the entries the store does not know yet and removes those the
  // model no longer holds.
  void follow();
  KeptEntry kept(const HistoryEntry& entry, const QString& id) const;
  void loaded(std::vector<KeptEntry> entries);
  void place(std::vector<HistoryEntry> entries, std::vector<QString> ids);
  void troubled(HistoryStore::Trouble trouble);

  CalculatorScreen& screen_;
  HistoryStore store_;
  // The model's ids of the entries in the file, and their ids there.
  std::unordered_map<qint64, QString> keptIds_;
  bool placing_ = false;  // loaded entries go in: not new ones
  QString notice_;
  // Makes model entries of the kept ones, off the window's thread.
  std::jthread reader_;
};
