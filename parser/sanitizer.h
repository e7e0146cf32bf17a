// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Writes out what the notation leaves implicit in a text that passed
// SyntaxCheck: a "*" between a number and a function, after a ")" before a
// digit and after a "!" before a digit or function, and the degree "2" of a
// root entered without one. Only inserts; never removes or replaces.
std::string Sanitize(std::string_view text);
