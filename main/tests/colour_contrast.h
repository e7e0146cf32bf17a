// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>

// Contrast as WCAG 2.1 defines it, measured on painted pixels.
namespace colour_contrast {

// The relative luminance of an opaque sRGB colour.
inline double luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

// From 1 (the same) to 21 (black and white).
inline double ratio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A focus indicator crossed by a line of pixels: walking from `from` by
// `step` for at most `count` pixels, the first run of pixels that differ
// between the two images is the indicator. Returns the contrast of its
// strongest pixel against the colours next to it: the pixel it replaced and
// the pixels just before and after the run in `focused`. 0 when no pixel on
// the line changed.
inline double indicatorContrast(const QImage& plain, const QImage& focused,
                                QPoint from, QPoint step, int count) {
  const QRect bounds = focused.rect();
  const auto changed = [&](QPoint p) {
    return bounds.contains(p) && plain.pixel(p) != focused.pixel(p);
  };
  QPoint p = from;
  int walked = 0;
  while (walked < count && bounds.contains(p) && !changed(p)) {
    p += step;
    ++walked;
  }
  if (walked == count || !changed(p)) return 0;
  const QPoint before = p - step;
  QColor strongest;
  QColor replaced;
  double best = 0;
  for (; walked < count && changed(p); p += step, ++walked) {
    const double c = ratio(focused.pixelColor(p), plain.pixelColor(p));
    if (c > best) {
      best = c;
      strongest = focused.pixelColor(p);
      replaced = plain.pixelColor(p);
    }
  }
  double lowest = ratio(strongest, replaced);
  if (bounds.contains(before))
    lowest = std::min(lowest, ratio(strongest, focused.pixelColor(before)));
  if (bounds.contains(p))
    lowest = std::min(lowest, ratio(strongest, focused.pixelColor(p)));
  return lowest;
}

// The indicator around `box` (window coordinates), crossed at the middle of
// each side from `reach` pixels outside it to `reach` pixels inside: the
// weakest contrast of the four sides (0 when one side shows nothing).
inline double ringContrast(const QImage& plain, const QImage& focused,
                           const QRect& box, int reach) {
  const QPoint middle = box.center();
  const struct {
    QPoint from;
    QPoint step;
  } sides[] = {
      {{box.left() - reach, middle.y()}, {1, 0}},
      {{box.right() + reach, middle.y()}, {-1, 0}},
      {{middle.x(), box.top() - reach}, {0, 1}},
      {{middle.x(), box.bottom() + reach}, {0, -1}},
  };
  double weakest = 21;
  for (const auto& side : sides)
    weakest = std::min(weakest, indicatorContrast(plain, focused, side.from,
                                                  side.step, 2 * reach + 1));
  return weakest;
}

}  // namespace colour_contrast
