// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QPainter;
class QRectF;

// The ring every widget of the calculator draws while it has the keyboard
// focus: a line of the focus colour just inside the widget's area.
namespace focus_ring {

inline constexpr int width = 2;
// The corners of a widget that has no rounding of its own.
inline constexpr qreal defaultRadius = 7;

// Draws the ring just inside `area`, with corners of `radius`.
void paint(QPainter& painter, const QRectF& area, qreal radius = defaultRadius);

}  // namespace focus_ring
