// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <optional>

// The calculator's own options, --help and --version, answered before the
// toolkit starts so that they need no display. Every other argument is left
// to Qt (its -platform, -style and the like) and the window opens as usual.
// The help is in the user's language; the version and licence lines are not
// translated.
// Returns the exit status when an option was answered on `out`, nothing when
// the window is to open.
std::optional<int> answerInformationOptions(int argc, char** argv,
                                            std::ostream& out);
