// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>

// The sizes the display's and the result line's text can be shown at, in
// percent of their normal size. Zooming in and out steps through them.
namespace zoom_levels {

inline constexpr std::array<int, 7> kLevels{100, 125, 150, 175, 200, 250, 300};
inline constexpr int kNormal = kLevels.front();
inline constexpr int kLargest = kLevels.back();

constexpr bool isLevel(int percent) {
  return std::find(kLevels.begin(), kLevels.end(), percent) != kLevels.end();
}

// The next level above `percent`, or the largest.
constexpr int larger(int percent) {
  for (const int level : kLevels)
    if (level > percent) return level;
  return kLargest;
}

// The next level below `percent`, or the normal size.
constexpr int smaller(int percent) {
  for (auto it = kLevels.rbegin(); it != kLevels.rend(); ++it)
    if (*it < percent) return *it;
  return kNormal;
}

}  // namespace zoom_levels
