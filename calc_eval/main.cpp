// calc-eval: evaluates calculator expressions from the command line.
//
//   calc-eval [--] EXPRESSION...  prints the result of each EXPRESSION on its
//                                 own line
//   calc-eval                     reads one expression per line from standard
//                                 input and prints each result as soon as it
//                                 is computed
//
// Results are printed exactly as the engine returns them. Blanks (spaces,
// tabs, carriage returns, newlines) are not part of the notation and are
// dropped first, as the window's paste drops them. Options follow the GNU
// conventions; the exit status tells whether every expression gave a number.
// Its messages follow the user's language; its results are the same in
// every locale.
#include <getopt.h>

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>

#include <iostream>
#include <string>
#include <string_view>

#include "parser/notation.h"
#include "parser/parser.h"
#include "translations/locale_translations.h"

namespace {

// Exit statuses.
constexpr int kEveryExpressionANumber = 0;
constexpr int kSomeExpressionFailed = 1;
constexpr int kTrouble = 2;  // a usage error, or the output was lost

constexpr std::string_view kProgram = "calc-eval";

// A text marked with QT_TRANSLATE_NOOP("calc-eval", ...) in the user's
// language (see LocaleTranslations).
std::string translated(const char* text) {
  return QCoreApplication::translate("calc-eval", text).toStdString();
}

void printHelp(std::ostream& out) {
  //: %1 is the program's name. OPTION and EXPRESSION name what stands there
  //: and may be translated, as in the text below.
  out << QCoreApplication::translate("calc-eval",
             "Usage: %1 [OPTION]... [--] [EXPRESSION]...\n")
             .arg(QLatin1StringView(kProgram))
             .toStdString()
      //: The option names, the notation (pow, root, the operators) and the
      //: failure texts "Syntax Error" and "Math Error" are what the program
      //: reads and prints: they stay as they are.
      << translated(QT_TRANSLATE_NOOP("calc-eval", R"(Evaluate calculator expressions exactly and print one result a line.

With EXPRESSIONs, evaluate each argument in turn; with none, read one
expression a line from standard input and print each result as soon as it
is computed. Spaces, tabs and carriage returns in an expression are ignored.

Notation: decimal numbers, + - * / % (remainder), n! (factorial),
pow(BASE;EXPONENT) and root(RADICAND;DEGREE), where root(RADICAND;) is the
square root. A digit before a function, or after a ')' or a '!', multiplies.
Results are exact, cut toward zero at 15 decimal places. An expression that
cannot be evaluated prints "Syntax Error" or "Math Error".

      --help     display this help and exit
      --version  output version information and exit
      --         end the options: the EXPRESSIONs after it may begin with '-'

Exit status:
 0  every result is a number (or empty, for an empty expression)
 1  some expression gave "Syntax Error" or "Math Error"
 2  a usage error, or the results could not be read or written

Full documentation: man calc-eval
)"));
}

void printVersion(std::ostream& out) {
  out << kProgram << " (Quorvel Calculator) " << QUORVEL_VERSION << '\n'
      << R"(Copyright (C) 2026 Quorvel Calculator contributors
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";
}

// The expression without the blanks around and between its symbols: the C
// locale's blanks, whatever the user's locale.
std::string withoutBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (kBlanks.find(c) == std::string_view::npos) kept.push_back(c);
  }
  return kept;
}

// Evaluates expressions one by one and remembers whether any failed.
class Evaluator {
 public:
  explicit Evaluator(std::ostream& out) : out_(out) {}

  void evaluate(std::string_view expression) {
    const std::string result = Parser::Calculate(withoutBlanks(expression));
    if (notation::isFailureText(result)) failed_ = true;
    out_ << result << '\n';
  }

  int status() const {
    return failed_ ? kSomeExpressionFailed : kEveryExpressionANumber;
  }

 private:
  std::ostream& out_;
  bool failed_ = false;
};

// Flushes standard output; says so on standard error when it was lost (a
// full disk, a closed descriptor).
bool flushed() {
  std::cout.flush();
  if (std::cout) return true;
  std::cerr << kProgram << ": "
            << translated(QT_TRANSLATE_NOOP("calc-eval", "write error")) << '\n';
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const QCoreApplication application(argc, argv);
  const LocaleTranslations translations;

  enum Option { kHelp = 1, kVersion };
  static const option kLongOptions[] = {
      {"help", no_argument, nullptr, kHelp},
      {"version", no_argument, nullptr, kVersion},
      {nullptr, 0, nullptr, 0},
  };
  // getopt_long reports an unknown option itself, in the usual words.
  int option;
  while ((option = getopt_long(argc, argv, "", kLongOptions, nullptr)) != -1) {
    switch (option) {
      case kHelp: printHelp(std::cout); return flushed() ? 0 : kTrouble;
      case kVersion: printVersion(std::cout); return flushed() ? 0 : kTrouble;
      default:
        //: %1 is the program as it was started.
        std::cerr << QCoreApplication::translate(
                         "calc-eval", "Try '%1 --help' for more information.\n")
                         .arg(QString::fromLocal8Bit(argv[0]))
                         .toStdString();
        return kTrouble;
    }
  }

  Evaluator evaluator(std::cout);
  if (optind < argc) {
    for (int i = optind; i < argc; ++i) evaluator.evaluate(argv[i]);
    return flushed() ? evaluator.status() : kTrouble;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    evaluator.evaluate(line);
    if (!flushed()) return kTrouble;
  }
  if (std::cin.bad()) {
    std::cerr << kProgram << ": "
              << translated(QT_TRANSLATE_NOOP("calc-eval", "read error"))
              << '\n';
    return kTrouble;
  }
  return evaluator.status();
}
