// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>

#include "calculator_screen/model/expression_history.h"

class CalculatorScreen;

// The calculator's history as rows of a list, oldest first: a read-only view
// of the model's entries that follows every change of them (HistoryHooks).
// A row never hands out more than kShownCharacters of an expression or a
// result: the rest could never be drawn in a row.
class HistoryListModel : public QAbstractListModel, private HistoryHooks {
  Q_OBJECT

 public:
  enum Role {
    // The result as the row shows it (its beginning at most), or the words
    // for an entry without a result.
    ResultRole = Qt::UserRole + 1,
    // The row shows only the result's beginning: it adds the digit count.
    ResultCutRole,
    // The result's digits in words ("973,351 digits"); empty for no number.
    DigitsRole,
    // No evaluation reached the entry.
    NotEvaluatedRole,
    // The entry's id (qint64).
    IdRole,
  };
  static constexpr qsizetype kShownCharacters = 300;

  explicit HistoryListModel(CalculatorScreen& screen,
                            QObject* parent = nullptr);
  ~HistoryListModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  // Qt::DisplayRole: the expression as the display drew it (its beginning);
  // Qt::AccessibleTextRole: the row in words (announcements::historyRow).
  QVariant data(const QModelIndex& index, int role) const override;

  const ExpressionHistory& history() const;
  // The entry of a row.
  const HistoryEntry& entry(int row) const;

 private:
  // HistoryHooks
  void aboutToInsert(qsizetype first, qsizetype count) override;
  void inserted() override;
  void aboutToRemove(qsizetype first, qsizetype count) override;
  void removed() override;
  void resultSet(qsizetype index) override;
  void aboutToReset() override;
  void reset() override;

  CalculatorScreen& screen_;
};
