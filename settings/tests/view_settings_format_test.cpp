// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file's text: what is read, what is refused, and that what is
// written reads back the same.

#include <gtest/gtest.h>

#include "settings/view_settings_format.h"

namespace {

using view_settings_format::format;
using view_settings_format::parse;

// Every one of the seven levels with each flag, fourteen values in all, goes through format and
// back through parse; a failure prints the written text.
TEST(ViewSettingsFormat, EveryValueReadsBackAsWritten) {
  for (const int level : zoom_levels::kLevels) {
    for (const bool grouping : {false, true}) {
      const ViewValues values{level, grouping};
      EXPECT_EQ(parse(format(values)), values) << format(values).constData();
    }
  }
}

// The zoom always comes first, and each setting ends with its own newline.
TEST(ViewSettingsFormat, WritesOneSettingALine) {
  EXPECT_EQ(format(ViewValues{150, true}),
            QByteArray("zoom=150\ndigit-grouping=true\n"));
}

// One readable case: its name for the failure message, the text, and the values parse must give.
struct Good {
  const char* name;
  QByteArray text;
  ViewValues values;
};

TEST(ViewSettingsFormat, ReadsWhatAPersonMightWrite) {
  // Settings left out keep the defaults of ViewValues{} (zoom 100, no grouping), and a last line
  // needs no newline.
  const Good cases[] = {
      {"empty", "", ViewValues{}},
      {"zoom only", "zoom=200\n", ViewValues{200, false}},
      {"grouping only", "digit-grouping=true", ViewValues{100, true}},
      {"either order", "digit-grouping=true\nzoom=125\n",
       ViewValues{125, true}},
      {"comments, blanks, CRLF",
       "# view\r\n\r\n  zoom = 300 \r\ndigit-grouping=false\r\n",
       ViewValues{300, false}},
  };
  for (const Good& good : cases)
    EXPECT_EQ(parse(good.text), good.values) << good.name;
}

TEST(ViewSettingsFormat, RefusesDamagedText) {
  // Each text must be refused on its own. The NUL case passes its length, 10, because the literal
  // would otherwise end at its NUL byte. The oversized one is 9 + 4096 = 4105 bytes, above
  // kMaxFileSize.
  const std::pair<const char*, QByteArray> cases[] = {
      {"no equals sign", "zoom 150\n"},
      {"unknown name", "zoom=150\ncolour=red\n"},
      {"zoom not a level", "zoom=110\n"},
      {"zoom below the levels", "zoom=50\n"},
      {"zoom above the levels", "zoom=400\n"},
      {"zoom with a sign", "zoom=+150\n"},
      {"zoom with a fraction", "zoom=150.0\n"},
      {"zoom of many digits", "zoom=0000000150\n"},
      {"zoom empty", "zoom=\n"},
      {"grouping not a flag", "digit-grouping=yes\n"},
      {"grouping in capitals", "digit-grouping=TRUE\n"},
      {"a name twice", "zoom=150\nzoom=200\n"},
      {"NUL byte", QByteArray("zoom=150\n\0", 10)},
      {"binary garbage", QByteArray("\x89PNG\r\n\x1a\n\xff\xfe", 10)},
      {"larger than a settings file",
       "zoom=150\n" + QByteArray(view_settings_format::kMaxFileSize, '#')},
  };
  for (const auto& [name, text] : cases)
    EXPECT_EQ(parse(text), std::nullopt) << name;
}

TEST(ViewSettingsFormat, ZoomLevelsStepUpAndDown) {
  // larger returns the first level above its argument, so 250 gives 300; 300 has none above it and
  // gets kLargest.
  EXPECT_EQ(zoom_levels::larger(100), 125);
  EXPECT_EQ(zoom_levels::larger(250), 300);
  EXPECT_EQ(zoom_levels::larger(300), 300);  // the largest stays
  // smaller searches from the top, so 300 gives 250; nothing lies below 100, which gets kNormal.
  EXPECT_EQ(zoom_levels::smaller(125), 100);
  EXPECT_EQ(zoom_levels::smaller(300), 250);
  EXPECT_EQ(zoom_levels::smaller(100), 100);  // the normal size stays
}

}  // namespace
