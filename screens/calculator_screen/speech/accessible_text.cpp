// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/speech/accessible_text.h"

#include <QAccessibleWidget>
#include <QLocale>

#include <algorithm>
#include <type_traits>

#include "calculator_screen/speech/announcer.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/help_dialog.h"
#include "calculator_screen/widgets/result_view.h"

namespace {

qsizetype boundaryAt(const DisplayField& field, const QPoint& pos) {
  return field.boundaryAtPoint(pos.x());
}
qsizetype boundaryAt(const ResultView& view, const QPoint& pos) {
  return view.boundaryAtPoint(pos);
}

// Whether the user types into a text: the display takes typing (through
// the calculator's keys, never through assistive technology), the result
// line and the help text only show.
enum class Typing { Takes, ReadOnly };

// What every text of the screen tells assistive technology the same way:
// its states, that it offers the text interface, and its text by offsets.
// The widgets' own classes below add the selection, the cursor and where
// characters are.
class TextBase : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  TextBase(QWidget* widget, QAccessible::Role role, Typing typing,
           bool multiLine)
      : QAccessibleWidget(widget, role),
        typing_(typing),
        multiLine_(multiLine) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // A screen reader treats an editable text as the place where one types
    // and a read-only one as a text to read.
    state.editable = typing_ == Typing::Takes;
    state.readOnly = typing_ == Typing::ReadOnly;
    state.selectableText = true;
    state.multiLine = multiLine_;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    return QAccessibleWidget::text(kind);
  }

  // QAccessibleTextInterface
  QString text(int start, int end) const override {
    const QString all = wholeText();
    const int count = static_cast<int>(all.size());
    start = std::clamp(start, 0, count);
    end = end < 0 ? count : std::clamp(end, start, count);
    return all.mid(start, end - start);
  }
  int characterCount() const override {
    return static_cast<int>(wholeText().size());
  }
  void addSelection(int start, int end) override {
    setSelection(0, start, end);
  }
  void scrollToSubstring(int, int) override {}

 private:
  virtual QString wholeText() const = 0;

  Typing typing_;
  bool multiLine_;
};

// The display field and the result line: the whole text, one selection, the
// cursor, and where each character is on the screen.
template <typename Widget>
class TextAccess : public TextBase {
 public:
  TextAccess(Widget* widget, QAccessible::Role role, Typing typing)
      : TextBase(widget, role, typing, false) {}

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && widget().hasSelection()) {
      *start = static_cast<int>(widget().selectionStart());
      *end = static_cast<int>(widget().selectionEnd());
    }
  }
  int selectionCount() const override { return widget().hasSelection(); }
  void removeSelection(int index) override {
    if (index == 0) widget().setSelection(cursor(), cursor());
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) widget().setSelection(start, end);
  }
  int cursorPosition() const override { return cursor(); }
  void setCursorPosition(int position) override {
    widget().setSelection(position, position);
  }
  QRect characterRect(int offset) const override {
    const QRectF local = widget().characterRect(offset);
    if (local.isEmpty()) return {};
    return QRect(widget().mapToGlobal(local.topLeft().toPoint()),
                 local.size().toSize());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = widget().mapFromGlobal(point);
    if (!widget().rect().contains(local)) return -1;
    return static_cast<int>(boundaryAt(widget(), local));
  }
  // One run over the whole text: it has no attributes of its own, and a
  // screen reader that joins the runs reads the line as far as they reach.
  QString attributes(int offset, int* start, int* end) const override {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
      *start = *end = -1;
      return {};
    }
    *start = 0;
    *end = count;
    return {};
  }

  // Lines are the lines as drawn: the result line breaks a long number over
  // many, the display is one.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                           int* start, int* end) const override {
    if (boundary != QAccessible::LineBoundary || !kDrawnLines)
      return TextBase::textBeforeOffset(offset, boundary, start, end);
    return drawnLine(offset, -1, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                       int* start, int* end) const override {
    if (boundary != QAccessible::LineBoundary || !kDrawnLines)
      return TextBase::textAtOffset(offset, boundary, start, end);
    return drawnLine(offset, 0, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                          int* start, int* end) const override {
    if (boundary != QAccessible::LineBoundary || !kDrawnLines)
      return TextBase::textAfterOffset(offset, boundary, start, end);
    return drawnLine(offset, 1, start, end);
  }

 private:
  static constexpr bool kDrawnLines = std::is_same_v<Widget, ResultView>;

  // The drawn line `step` lines after the one holding `offset` (the last
  // line for the end of the text), with its offsets. Past either end: an
  // empty text at that end; an offset outside the text: none at all.
  QString drawnLine(int offset, int step, int* start, int* end) const {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
      *start = *end = -1;
      return {};
    }
    if constexpr (kDrawnLines) {
      const qsizetype line = widget().lineOf(offset) + step;
      if (line < 0 || line >= widget().lineCount()) {
        *start = *end = line < 0 ? 0 : count;
        return {};
      }
      *start = static_cast<int>(widget().lineStart(line));
      *end = static_cast<int>(widget().lineEnd(line));
      return text(*start, *end);
    }
    return {};
  }

  // The widget's own text, shared rather than copied.
  QString wholeText() const override { return widget().text(); }
  Widget& widget() const { return *static_cast<Widget*>(object()); }
  int cursor() const { return static_cast<int>(widget().cursorPosition()); }
};

// The help text: a read-only text object (a screen reader reads a focused
// text line by line, and only then looks up the language, which Orca takes
// from the text attribute "language" to choose the voice). It has no name of
// its own, so that the text is heard once, in its own language.
class HelpTextAccess : public TextBase {
 public:
  explicit HelpTextAccess(HelpText* label)
      : TextBase(label, QAccessible::EditableText, Typing::ReadOnly, true) {}

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && label().hasSelectedText()) {
      *start = label().selectionStart();
      *end = *start + static_cast<int>(label().selectedText().size());
    }
  }
  int selectionCount() const override { return label().hasSelectedText(); }
  void removeSelection(int index) override {
    if (index == 0) label().setSelection(0, 0);
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) label().setSelection(start, std::max(0, end - start));
  }
  int cursorPosition() const override {
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    return end;
  }
  void setCursorPosition(int position) override {
    label().setSelection(position, 0);
  }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  QString attributes(int offset, int* start, int* end) const override {
    // One run: the whole text is in the label's language.
    *start = 0;
    *end = characterCount();
    if (offset < 0 || offset > *end) {
      *start = *end = offset;
      return {};
    }
    return QStringLiteral("language:%1;")
        .arg(QLocale::languageToCode(label().locale().language()));
  }

 private:
  QString wholeText() const override { return label().text(); }
  HelpText& label() const { return *static_cast<HelpText*>(object()); }
};

// The help panel: a modal dialog named "Help" whose text and "Zrušiť" button
// are its children.
class HelpDialogAccess : public QAccessibleWidget {
 public:
  explicit HelpDialogAccess(HelpDialog* dialog)
      : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = true;
    return state;
  }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
  if (className == QLatin1String("DisplayField"))
    return new TextAccess<DisplayField>(static_cast<DisplayField*>(object),
                                        QAccessible::EditableText,
                                        Typing::Takes);
  if (className == QLatin1String("ResultView"))
    return new TextAccess<ResultView>(static_cast<ResultView*>(object),
                                      QAccessible::StaticText,
                                      Typing::ReadOnly);
  if (className == QLatin1String("Announcer"))
    return new QAccessibleWidget(static_cast<Announcer*>(object),
                                 QAccessible::Notification);
  if (className == QLatin1String("HelpText"))
    return new HelpTextAccess(static_cast<HelpText*>(object));
  if (className == QLatin1String("HelpDialog"))
    return new HelpDialogAccess(static_cast<HelpDialog*>(object));
  return nullptr;
}

}  // namespace

void installAccessibleText() {
  static const bool installed = [] {
    QAccessible::installFactory(&accessibleFor);
    return true;
  }();
  (void)installed;
}
