// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The calculator's image button: a box `width` wide and 50 high, a margin of
// 5 inside it, and in that a flat button in the accent colour with corners
// rounded at radius 7, showing the SVG at `imagePath`. Pressing it calls
// `handler` once. The button tells assistive technology `accessibleName` and
// `accessibleDescription`. The returned box owns the button; the caller takes
// ownership of the box.
QWidget* calculatorButton(const QString& imagePath, qreal width,
                          std::function<void()> handler,
                          const QString& accessibleName = {},
                          const QString& accessibleDescription = {});

namespace calculator_button {
inline constexpr int height = 50;
inline constexpr int margin = 5;
inline constexpr int cornerRadius = 7;
}  // namespace calculator_button
