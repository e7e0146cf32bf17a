// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// What both programs print for --version after their name and version line,
// as the GNU coding standards show it. It stays English in every language:
// it names the licence, whose text is English.
inline constexpr std::string_view kLicenceNotice =
    R"(Copyright (C) 2026 The Quorvel Calculator developers
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";
