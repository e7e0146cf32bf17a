// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target of calc-eval's reading (calc_eval/expression_input.h): the
// input is what calc-eval reads on standard input, and also one argument.
// Every line becomes one expression that keeps the line's bytes in order
// but for its blanks, with the signs documents write for the operators
// ("×", "·", "÷", "∶", "−") read as those operators; for a line of
// well-formed UTF-8 that is exactly what the window's paste reads in it
// (Qt's decoding and QChar::isSpace, which the engine's notation::isBlank
// follows, and this file's own table of the signs), and reading it again
// changes nothing.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc_eval/expression_input.h"
#include "fuzz_check.h"

namespace {

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The signs of documents in UTF-8 and the operators they stand for: a table
// of its own, against the one calc-eval and the window read
// (notation::fromDocumentSign).
struct Sign {
  std::string_view utf8;
  char op;
};
constexpr Sign kSigns[] = {{"\u00D7", '*'},
                           {"\u00B7", '*'},
                           {"\u00F7", '/'},
                           {"\u2236", '/'},
                           {"\u2212", '-'}};

// `text` with every sign replaced by its operator. The lead byte of a sign
// is never a continuation byte, so no other sequence, whole or broken, can
// hide one.
std::string withSignsRead(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool sign = false;
    for (const Sign& s : kSigns) {
      if (text.substr(i, s.utf8.size()) == s.utf8) {
        out += s.op;
        i += s.utf8.size();
        sign = true;
        break;
      }
    }
    if (!sign) out += text[i++];
  }
  return out;
}

bool isAsciiBlank(char c) {
  return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
}

// Whether `part`'s bytes appear in `whole` in the same order.
bool isSubsequence(std::string_view part, std::string_view whole) {
  std::size_t i = 0;
  for (const char c : whole)
    if (i < part.size() && part[i] == c) ++i;
  return i == part.size();
}

// What the window's paste reads in a well-formed UTF-8 text, in UTF-8;
// none for a text that is not well-formed (Qt's decoder would replace
// bytes).
std::optional<std::string> keptByThePaste(std::string_view text) {
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  const QString decoded = QString::fromUtf8(bytes);
  if (decoded.toUtf8() != bytes) return std::nullopt;
  QString kept;
  for (const uint code : decoded.toUcs4()) {
    // QChar::fromUcs4, not QString::fromUcs4, which would take U+FEFF for a
    // byte order mark and drop it.
    if (!QChar::isSpace(char32_t(code))) kept += QChar::fromUcs4(code);
  }
  return withSignsRead(kept.toUtf8().toStdString());
}

void checkExpression(std::string_view line, const std::string& expression) {
  const auto detail = [&] {
    return "line [" + std::string(line) + "] expression [" + expression + "]";
  };
  const std::string read = withSignsRead(line);
  fuzz::check(isSubsequence(expression, read),
              "an expression keeps the line's bytes in order, its signs read",
              detail);
  // Every ASCII byte is a whole character: the blanks among them go, all
  // others stay, and so do the operators of the signs.
  std::string asciiKept;
  for (const char c : read)
    if (isAscii(c) && !isAsciiBlank(c)) asciiKept += c;
  std::string asciiLeft;
  for (const char c : expression)
    if (isAscii(c)) asciiLeft += c;
  fuzz::check(asciiLeft == asciiKept,
              "an expression keeps every ASCII character but the blanks",

              detail);
  if (const auto kept = keptByThePaste(line)) {
    fuzz::check(expression == *kept,
                "a UTF-8 line gives exactly what the window's paste reads",
                detail);
    fuzz::check(calc_eval::expressionOf(expression) == expression,
                "an expression has no blank or sign left", detail);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  // As an argument: one expression, line feeds being blanks too.
  checkExpression(input, calc_eval::expressionOf(input));

  // As standard input: the lines, each ended by a line feed but the last.
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = input.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(std::string_view(input).substr(start));
      break;
    }
    lines.push_back(std::string_view(input).substr(start, end - start));
    start = end + 1;
  }
  std::istringstream in(input);
  calc_eval::ExpressionReader reader(in);
  std::string expression;
  std::size_t count = 0;
  while (reader.next(expression)) {
    fuzz::check(count < lines.size(), "no more expressions than lines", input);
    checkExpression(lines[count], expression);
    ++count;
  }
  fuzz::check(count == lines.size(), "one expression for every line", input);
  fuzz::check(!reader.failed(), "a string is read to its end", input);
  return 0;
}
