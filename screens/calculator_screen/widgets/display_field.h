// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

#include "calculator_screen/widgets/text_ruler.h"
#include "reusable_widgets/selectable_text.h"

// The one-line display of the entered expression. It shows the text it is
// given, right-aligned, with the hint "0" while it is empty, scrolls sideways
// and lets the user select and copy; it never edits its text. Keys and pastes
// go to the owner, which decides what they mean and sets the new text. The
// selection, Copy and the mouse are SelectableText's.
//
// Only the visible part of the text is measured and painted, so a display of
// a million characters stays cheap.
class DisplayField : public QWidget, public SelectableText {
  Q_OBJECT

 public:
  struct Input {
    // A key press or auto-repeat; true when it meant something.
    std::function<bool(const QKeyEvent&)> key;
    std::function<void(const QString&)> paste;
    // Whether `paste` would take this text.
    std::function<bool(const QString&)> pasteAccepted;
  };

  explicit DisplayField(QWidget* parent = nullptr);

  void setInput(Input input);

  void setText(const QString& text);
  const QString& text() const override { return ruler_.text(); }
  // Draws and measures the text in `font` (zoom); a display scrolled to its
  // end stays there.
  void setTextFont(const QFont& font);

  // Horizontal scrolling in pixels: 0 shows the start of the text,
  // maximumScroll() its end.
  qreal scrollOffset() const { return scroll_; }
  qreal maximumScroll() const;
  void setScrollOffset(qreal offset);
  void scrollToEnd();

  // Where character `index` is drawn, in widget coordinates, and the
  // character boundary nearest to a point.
  QRectF characterRect(qsizetype index) const;
  qsizetype boundaryAtPoint(qreal widgetX) const;

  // Index range of the characters at least partly visible, [first, last).
  std::pair<qsizetype, qsizetype> visibleRange() const;
  qreal textWidth() const { return ruler_.width(); }

  // The standard text-field menu, with the actions that would edit the text
  // disabled and Paste enabled only for a text the owner accepts. The caller
  // owns the menu.
  QMenu* createContextMenu() override;
  // The context menu's "Keyboard Shortcuts" item runs `open`.
  void setOpenShortcuts(std::function<void()> open) {
    openShortcuts_ = std::move(open);
  }

  // Digit grouping drawn as space; off at first. A display scrolled to its
  // end stays there. The menu's "Group Digits" item asks for a change
  // through groupingRequested.
  void setDigitGrouping(bool on);
  bool digitGrouping() const { return ruler_.grouping(); }

  // "History" at the end of the context menu runs `open`.
  void setHistoryOpener(std::function<void()> open) {
    historyOpener_ = std::move(open);
  }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The user checked or unchecked "Group Digits" in the context menu.
  void groupingRequested(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRectF textArea() const;
  // x of the text's first character in widget coordinates.
  qreal originX() const;
  void pasteClipboard();
  void pasteFrom(QClipboard::Mode mode);

  // SelectableText
  qsizetype boundaryAt(const QPointF& pos) const override;
  qsizetype dragTo(const QPointF& pos) override;
  void showSelection() override { update(); }
  QPoint menuPosition() const override;

  TextRuler ruler_;
  Input input_;
  std::function<void()> historyOpener_;
  qreal scroll_ = 0;
  std::function<void()> openShortcuts_;
};
