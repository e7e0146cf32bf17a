// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The superscript form of a text, as exponents and root degrees are shown:
// "0"-"9", "+" and "-" become their superscript characters, every other
// character stays as it is. The result has as many characters as the input.
QString toSuperscript(QStringView text);

// The superscript form of one character (the character itself when it has
// none).
QChar toSuperscript(QChar c);

// The plain character a superscript character stands for ("²" gives "2");
// a null QChar for any character that is not one of the superscripts above.
QChar fromSuperscript(QChar c);
