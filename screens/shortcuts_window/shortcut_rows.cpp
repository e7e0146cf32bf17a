// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortcuts_window/shortcut_rows.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>

#include "calculator_screen/widgets/button_table.h"

namespace {

// Looks up `source` in the "ShortcutRows" context, the same context the QT_TRANSLATE_NOOP marks in
// this file name, so the catalogue's entries for them are found.
QString translated(const char* source) {
  return QCoreApplication::translate("ShortcutRows", source);
}

// Keys whose desktop name is an abbreviation, by their words.
struct NamedKey {
  Qt::Key key;
  const char* words;
};
// keyInWords checks this table before anything else. A key that is not listed here is spoken
// through keyWords on Qt's portable name instead.
constexpr std::array<NamedKey, 6> kNamedKeys{{
    {Qt::Key_PageUp, QT_TRANSLATE_NOOP("ShortcutRows", "Page Up")},
    {Qt::Key_PageDown, QT_TRANSLATE_NOOP("ShortcutRows", "Page Down")},
    {Qt::Key_Insert, QT_TRANSLATE_NOOP("ShortcutRows", "Insert")},
    {Qt::Key_Escape, QT_TRANSLATE_NOOP("ShortcutRows", "Escape")},
    //: The key Enter on the keypad.
    {Qt::Key_Enter, QT_TRANSLATE_NOOP("ShortcutRows", "Enter")},
    {Qt::Key_Space, QT_TRANSLATE_NOOP("ShortcutRows", "Space")},
}};

// NativeText gives the platform's own spelling and follows the installed Qt catalogue, which is
// why the Slovak window shows "Escape" where the English one shows "Esc".
QString nativeName(QKeyCombination key) {
  return QKeySequence(key).toString(QKeySequence::NativeText);
}

// The modifiers as the desktop writes them before a key: "Ctrl+".
QString nativeModifiers(Qt::KeyboardModifiers modifiers) {
  // Writes the modifiers with A after them, then chops that one character, leaving e.g.
  // "Ctrl+Shift+". With no modifiers the text is just "A", so the result is empty.
  QString written = nativeName(QKeyCombination(modifiers, Qt::Key_A));
  written.chop(1);
  return written;
}

QString modifierWords(Qt::KeyboardModifiers modifiers) {
  // The words always come in the order Control, Alt, Shift, Meta, joined by single spaces, e.g.
  // "Control Shift". The result is empty when no modifier is held.
  QStringList words;
  //: A modifier key's name for speech, before the key it holds.
  if (modifiers & Qt::ControlModifier)
    words << translated(QT_TRANSLATE_NOOP("ShortcutRows", "Control"));
  if (modifiers & Qt::AltModifier)
    words << translated(QT_TRANSLATE_NOOP("ShortcutRows", "Alt"));
  if (modifiers & Qt::ShiftModifier)
    words << translated(QT_TRANSLATE_NOOP("ShortcutRows", "Shift"));
  if (modifiers & Qt::MetaModifier)
    words << translated(QT_TRANSLATE_NOOP("ShortcutRows", "Meta"));
  return words.join(u' ');
}

QString keyInWords(QKeyCombination key) {
  QString name;
  // Each key in kNamedKeys appears once, so at most one entry matches and sets the name.
  for (const NamedKey& named : kNamedKeys)
    if (named.key == key.key()) name = translated(named.words);
  // Falls back to keyWords on the key alone, without its modifiers, passed as UTF-8 bytes of its
  // portable name. The modifiers are spoken separately below.
  if (name.isEmpty())
    name = keyWords(
        QKeySequence(key.key()).toString(QKeySequence::PortableText).toUtf8());
  const QString modifiers = modifierWords(key.keyboardModifiers());
  // For example "Control" and "slash" give "Control slash", while a bare key gives just its name.
  return modifiers.isEmpty() ? name : modifiers + u' ' + name;
}

// Folds from the left. ["a", "b", "c"] becomes "a or b" and then "(a or b) or c", read as "a or b
// or c". An empty list gives an empty string, from value(0).
QString orList(const QStringList& words) {
  QString joined = words.value(0);
  for (qsizetype i = 1; i < words.size(); ++i)
    //: Two ways to give the same shortcut, for speech: "Page Up or Page Down".
    joined = translated(QT_TRANSLATE_NOOP("ShortcutRows", "%1 or %2"))
                 .arg(joined, words[i]);
  return joined;
}

ShortcutRow buttonRow(const ButtonEntry& entry) {
  // Keyboards label the main Enter key "Enter", which Qt calls Return.
  const Qt::Key key =
      entry.key.key == Qt::Key_Return ? Qt::Key_Enter : entry.key.key;
  return {groupOf(entry.key.action), buttonName(entry),
          nativeName(QKeyCombination(key)), keyWords(entry.key)};
}

ShortcutRow windowRow(const WindowKey& row) {
  ShortcutRow shown{row.group,
                    QCoreApplication::translate("WindowKeys", row.description),
                    {},
                    {}};
  // A row with an input instead of keys, such as the wheel, becomes e.g. "Ctrl+" + "Wheel" =
  // "Ctrl+Wheel". It returns early, so the keys array is not read.
  if (row.input != nullptr) {
    const QString input = QCoreApplication::translate("WindowKeys", row.input);
    shown.keys = nativeModifiers(row.inputModifiers) + input;
    const QString modifiers = modifierWords(row.inputModifiers);
    shown.keyWords = modifiers.isEmpty() ? input : modifiers + u' ' + input;
    return shown;
  }
  QStringList names;
  QStringList words;
  // Every key of the row is listed. For example "Ctrl++, Ctrl+=" is shown and "Control plus or
  // Control equals sign" is spoken.
  for (int i = 0; i < row.keyCount(); ++i) {
    names << nativeName(row.keys[static_cast<size_t>(i)]);
    words << keyInWords(row.keys[static_cast<size_t>(i)]);
  }
  shown.keys = names.join(QStringLiteral(", "));
  shown.keyWords = orList(words);
  return shown;
}

// Within a group: digits by value, then the other buttons in the grid's
// order.
int buttonOrder(const ButtonEntry& entry, int index) {
  // A digit ranks by its value, 0 to 9. Any other button ranks 10 plus its table index (index 3
  // gives 13), which is above every digit and keeps the table order among those buttons.
  const QChar symbol = entry.key.action.symbol;
  if (entry.key.action.command == Command::Symbol && symbol.isDigit())
    return symbol.digitValue();
  return 10 + index;
}

}  // namespace

std::vector<ShortcutRow> shortcutRows() {
  std::vector<std::pair<int, const ButtonEntry*>> buttons;
  for (size_t i = 0; i < kButtonTable.size(); ++i)
    buttons.emplace_back(buttonOrder(kButtonTable[i], static_cast<int>(i)),
                         &kButtonTable[i]);
  // The sort is stable, so entries with equal rank keep their table order.
  std::ranges::stable_sort(buttons, {},
                           [](const auto& button) { return button.first; });

  std::vector<ShortcutRow> rows;
  // Groups are emitted in this fixed order, each one contiguous. Within a group come its buttons
  // in rank order, then its rows from kWindowKeys in table order.
  for (const KeyGroup group :
       {KeyGroup::Entering, KeyGroup::Editing, KeyGroup::Results,
        KeyGroup::Recall, KeyGroup::View, KeyGroup::Help}) {
    for (const auto& [order, entry] : buttons)
      if (groupOf(entry->key.action) == group)
        rows.push_back(buttonRow(*entry));
    for (const WindowKey& row : kWindowKeys)
      if (row.group == group) rows.push_back(windowRow(row));
  }
  return rows;
}

QString groupTitle(KeyGroup group) {
  switch (group) {
    //: A heading of the shortcuts window: typing an expression.
    case KeyGroup::Entering:
      return translated(QT_TRANSLATE_NOOP("ShortcutRows", "Entering"));
    case KeyGroup::Editing:
      return translated(QT_TRANSLATE_NOOP("ShortcutRows", "Editing"));
    case KeyGroup::Results:
      return translated(QT_TRANSLATE_NOOP("ShortcutRows", "Results"));
    case KeyGroup::Recall:
      return translated(
          QT_TRANSLATE_NOOP("ShortcutRows", "Recall and History"));
    case KeyGroup::View:
      return translated(QT_TRANSLATE_NOOP("ShortcutRows", "View"));
    case KeyGroup::Help:
      return translated(QT_TRANSLATE_NOOP("ShortcutRows", "Help"));
  }
  // Reached only for a value outside the enumerators handled above; it yields an empty title.
  return {};
}
