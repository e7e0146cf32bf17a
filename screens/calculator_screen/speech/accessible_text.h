// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the screen's own widgets readable by assistive technology: the
// display field and the result line expose their text, selection and
// character positions (read-only: assistive tools cannot change the text
// behind the entry model's back), the result announcer is a notification,
// and the help panel is a modal dialog.
// Safe to call any number of times.
void installAccessibleText();
