// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_window/history_list_model.h"

#include "calculator_screen/speech/announcements.h"
#include "calculator_screen/widgets/calculator_screen.h"

namespace {

// At most kShownCharacters of `text`, with "…" when it goes on.
QString shown(const QString& text) {
  // A text of 300 characters or fewer is returned whole. A 301-character text becomes its first
  // 300 characters plus "…".
  if (text.size() <= HistoryListModel::kShownCharacters) return text;
  return text.first(HistoryListModel::kShownCharacters) + u'\u2026';
}

}  // namespace

// The model registers itself for history notifications here and unregisters in the destructor, so
// it receives them exactly while it exists.
HistoryListModel::HistoryListModel(CalculatorScreen& screen, QObject* parent)
    : QAbstractListModel(parent), screen_(screen) {
  screen_.addHistoryHooks(this);
}

HistoryListModel::~HistoryListModel() { screen_.removeHistoryHooks(this); }

const ExpressionHistory& HistoryListModel::history() const {
  return screen_.state().history();
}

const HistoryEntry& HistoryListModel::entry(int row) const {
  return history().at(row);
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: only the invalid root index has rows.
  return parent.isValid() ? 0 : static_cast<int>(history().size());
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
  // A row past the end, for example during a change, gives an empty QVariant instead of reading
  // outside the history.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const HistoryEntry& held = entry(index.row());
  const std::optional<EntryResult>& result = held.result;
  switch (role) {
    case Qt::DisplayRole: return shown(held.display);
    case Qt::AccessibleTextRole:
      // Rows are counted from one for speech, so the first row is announced as 1 of rowCount.
      return announcements::historyRow(held.display, held.modes.mode(), result,
                                       index.row() + 1, rowCount());
    case ResultRole:
      return result ? shown(result->text) : announcements::notEvaluated();
    case ResultCutRole:
      // A result is cut when only its beginning was kept (not whole) or when it is longer than a
      // row shows.
      return result &&
             (!result->whole || result->text.size() > kShownCharacters);
    case DigitsRole:
      return result && result->digits
                 ? announcements::digitCount(*result->digits)
                 : QString();
    case NotEvaluatedRole: return !result.has_value();
    case IdRole: return held.id;
    default: return {};
  }
}

void HistoryListModel::aboutToInsert(qsizetype first, qsizetype count) {
  // Qt's row ranges are inclusive, so first 3 with count 2 means rows 3 and 4. Each begin call
  // must be matched by the following inserted or removed hook, which ends the change.
  beginInsertRows({}, static_cast<int>(first),
                  static_cast<int>(first + count - 1));
}

void HistoryListModel::inserted() { endInsertRows(); }

void HistoryListModel::aboutToRemove(qsizetype first, qsizetype count) {
  beginRemoveRows({}, static_cast<int>(first),
                  static_cast<int>(first + count - 1));
}

void HistoryListModel::removed() { endRemoveRows(); }

void HistoryListModel::resultSet(qsizetype index) {
  // Only one entry's result changed, so the changed range is that single row.
  const QModelIndex changed = this->index(static_cast<int>(index));
  emit dataChanged(changed, changed);
}

void HistoryListModel::aboutToReset() { beginResetModel(); }

void HistoryListModel::reset() { endResetModel(); }
