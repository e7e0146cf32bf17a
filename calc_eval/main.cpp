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
#include <getopt.h>

#include <cctype>
#include <iostream>
#include <string>
#include <string_view>

#include "parser/notation.h"
#include "parser/parser.h"

namespace {

// Exit statuses.
constexpr int kEveryExpressionANumber = 0;
constexpr int kSomeExpressionFailed = 1;
constexpr int kTrouble = 2;  // a usage error, or the output was lost

constexpr std::string_view kProgram = "calc-eval";

void printHelp(std::ostream& out) {
  out << "Usage: " << kProgram << " [OPTION]... [--] [EXPRESSION]...\n"
      << R"(Evaluate calculator expressions exactly and print one result a line.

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
)";
}

void printVersion(std::ostream& out) {
  out << kProgram << " (Quorvel Calculator) " << QUORVEL_VERSION << '\n';
}

// The expression without the blanks around and between its symbols.
std::string withoutBlanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) kept.push_back(c);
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
  std::cerr << kProgram << ": write error\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);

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
        std::cerr << "Try '" << argv[0] << " --help' for more information.\n";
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
    std::cerr << kProgram << ": read error\n";
    return kTrouble;
  }
  return evaluator.status();
}
