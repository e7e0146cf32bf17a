// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser/sanitizer.h"

#include <cstddef>
#include "parser/notation.h"

namespace {

using notation::isDigit;

// Builds the result in one pass: `in` is scanned at position j while `out`
// holds everything before j with the insertions made so far. The scan visits
// the characters a left-to-right walk over the growing text would, skipping
// the one after a ")" or "!" and the inside of every function form.
class SanitizeScan {
 public:
  explicit SanitizeScan(std::string_view in) : in_(in) {
    out_.reserve(in.size() + in.size() / 4 + 8);
  }

  std::string run() {
    if (in_.size() < 3) return std::string(in_);
    out_ += in_[0];
    j_ = 1;
    while (j_ + 1 < in_.size()) {
      const char c = in_[j_];
      if (c == 'o') {
        // The second letter of a form whose first letter was not visited: at
        // the start of the text or right after a ")".
        if (!copyFunction(in_[j_ - 1] == 'r')) break;
        if (!afterClosingParenthesis()) break;
      } else if (c == 'p' || c == 'r') {
        if (isDigit(in_[j_ - 1])) out_ += '*';
        if (!copyFunction(c == 'r')) break;
        if (!afterClosingParenthesis()) break;
      } else if (c == ')') {
        if (!afterClosingParenthesis()) break;
      } else if (c == '!') {
        copy(1);
        const char next = in_[j_];
        if (isDigit(next) || next == 'p' || next == 'r') {
          out_ += '*';
        } else {
          copy(1);
        }
      } else {
        copy(1);
      }
    }
    out_.append(in_.substr(j_));
    return std::move(out_);
  }

 private:
  void copy(std::size_t count) {
    out_.append(in_.substr(j_, count));
    j_ += count;
  }

  // Copies from j up to the form's closing ")" (left unvisited at j),
  // filling an empty root degree. False when the form has no ")" or it is
  // the last character, which ends the scan.
  bool copyFunction(bool isRoot) {
    const std::size_t close = in_.find(')', j_);
    if (close == std::string_view::npos) return false;
    const std::size_t semi = in_.find(';', j_);
    if (isRoot && semi != std::string_view::npos && semi + 1 < in_.size() &&
        in_[semi + 1] == ')') {
      copy(semi + 1 - j_);
      out_ += '2';
    }
    copy(close - j_);
    return close + 2 <= in_.size();
  }

  // At a ")": copies it; a digit after it gets a "*" and is visited next,
  // anything else after it is passed over unvisited.
  bool afterClosingParenthesis() {
    copy(1);
    if (j_ >= in_.size()) return false;
    if (isDigit(in_[j_])) {
      out_ += '*';
    } else {
      copy(1);
    }
    return true;
  }

  std::string_view in_;
  std::string out_;
  std::size_t j_ = 0;
};

}  // namespace

std::string Sanitize(std::string_view text) { return SanitizeScan(text).run(); }
