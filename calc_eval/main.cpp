// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// calc-eval: evaluates calculator expressions from the command line.
//
//   calc-eval [--] EXPRESSION...  prints the result of each EXPRESSION on its
//                                 own line
//   calc-eval                     reads one expression per line from standard
//                                 input and prints each result as soon as it
//                                 is computed
//
// Results are printed exactly as the engine returns them. Blanks (spaces,
// tabs, carriage returns, newlines and Unicode's other spaces, read as
// UTF-8) are not part of the notation and are dropped first by the rule the
// window's paste follows (expression_input.h). Options follow the GNU
// conventions; the exit status tells whether every expression gave a number.
// Its messages follow the C library's locale through GNU gettext (catalogue
// "calc-eval", see catalogueFolder); its results are the same in every
// locale.
// Ctrl+C (SIGINT) stops the evaluation in progress and ends the program with
// status 130, as a shell reports a program that an interrupt ended.
#include <getopt.h>
#include <libintl.h>
#include <pthread.h>

#include <chrono>
#include <clocale>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "calc_eval/expression_input.h"
#include "parser/notation.h"
#include "parser/parser.h"
#include "translations/licence_notice.h"

namespace {

// Exit statuses.
constexpr int kEveryExpressionANumber = 0;
constexpr int kSomeExpressionFailed = 1;
constexpr int kTrouble = 2;  // a usage error, or the output was lost
constexpr int kInterrupted = 128 + SIGINT;

constexpr std::string_view kProgram = "calc-eval";
// The gettext domain: the catalogues are <language>/LC_MESSAGES/calc-eval.mo.
constexpr const char* kDomain = "calc-eval";

// The catalogues' folder: share/locale beside the program's own folder, as
// an installed program (/usr/bin and /usr/share/locale), an unpacked
// package and the build folder (build/calc_eval and build/share/locale) lay
// them out; failing that, the folder the program was installed into.
std::string catalogueFolder() {
  std::error_code error;
  const std::filesystem::path self =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside =
        self.parent_path() / QUORVEL_LOCALE_FROM_PROGRAM;
    if (std::filesystem::is_directory(beside, error)) return beside.string();
  }
  return QUORVEL_INSTALLED_LOCALE_FOLDER;
}

// `message` in the user's language: LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// as the C library reads them, written in the character set of the
// locale's LC_CTYPE. The locale is read when the first message is asked
// for, and only the two categories messages use: results need no locale (the
// engine reads and writes no locale-dependent text), so a run that prints
// only results loads none. Every message goes through here; xgettext finds
// them by this name (po/update.sh).
const char* translated(const char* message) {
  static const bool ready = [] {
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, catalogueFolder().c_str());
    textdomain(kDomain);
    return true;
  }();
  static_cast<void>(ready);
  return gettext(message);
}

// A message in printf's notation, with its arguments put in.
template <typename... Arguments>
std::string formatted(const char* format, Arguments... arguments) {
  const int size = std::snprintf(nullptr, 0, format, arguments...);
  if (size <= 0) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  std::snprintf(text.data(), text.size() + 1, format, arguments...);
  return text;
}

void printHelp(std::ostream& out) {
  // Each text starts on translated's line, or xgettext would drop the
  // comment above it.
  // clang-format off

  // TRANSLATORS: %s is the program's name. OPTION and EXPRESSION name what
  // stands there and may be translated, as in the text below.
  const char* usage = translated("Usage: %s [OPTION]... [--] [EXPRESSION]...\n");
  // TRANSLATORS: The option names, the notation (pow, root, the operators)
  // and the failure texts "Syntax Error" and "Math Error" are what the
  // program reads and prints: they stay as they are.
  const char* text = translated(R"(Evaluate calculator expressions exactly and print one result a line.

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
 130  interrupted by Ctrl+C (SIGINT)

Full documentation: man calc-eval
)");
  // clang-format on
  out << formatted(usage, kProgram.data()) << text;
}

void printVersion(std::ostream& out) {
  out << kProgram << " (Quorvel Calculator) " << QUORVEL_VERSION << '\n'
      << kLicenceNotice;
}

// Turns Ctrl+C into a stop request for the evaluations. SIGINT is blocked
// in every thread and taken by a thread of its own with sigwait, so nothing
// runs in a signal handler. After an interrupt the main thread gets a moment
// to leave on its own; a program waiting for input, or inside
// one long GMP operation, is ended from here with the same status. A program
// started with SIGINT ignored (a background job of a script) keeps ignoring
// it.
class InterruptWatcher {
 public:
  InterruptWatcher() {
    struct sigaction current {};
    sigaction(SIGINT, nullptr, &current);
    if (current.sa_handler == SIG_IGN) return;
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
    // The thread shares the stop states and holds nothing of this object.
    thread_ = std::jthread(
        [evaluation = evaluation_](std::stop_token finished) mutable {
          watch(finished, evaluation);
        });
  }

  // The program is finishing: the thread is told so and left in sigwait,
  // to end with the process. Waking it and waiting for it to be scheduled
  // would cost as much as the rest of a short run on a busy machine; a
  // Ctrl+C that still comes finds the finish requested and does nothing.
  ~InterruptWatcher() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.detach();
  }

  InterruptWatcher(const InterruptWatcher&) = delete;
  InterruptWatcher& operator=(const InterruptWatcher&) = delete;

  std::stop_token token() const { return evaluation_.get_token(); }

 private:
  // How long the main thread has to leave on its own after an interrupt.
  static constexpr std::chrono::milliseconds kGrace{100};

  static void watch(const std::stop_token& finished,
                    std::stop_source& evaluation) {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    int signal = 0;
    sigwait(&interrupt, &signal);
    if (finished.stop_requested()) return;
    evaluation.request_stop();
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, finished, kGrace,
                                           [] { return false; });
    if (!finished.stop_requested()) std::_Exit(kInterrupted);
  }

  std::stop_source evaluation_;
  std::jthread thread_;
};

// Evaluates expressions one by one and remembers whether any failed; after
// an interrupt, evaluate prints nothing and returns false.
class Evaluator {
 public:
  Evaluator(std::ostream& out, std::stop_token stop)
      : out_(out), stop_(std::move(stop)) {}

  // `expression` is an expression without blanks (expression_input.h).
  bool evaluate(std::string_view expression) {
    const std::optional<std::string> result =
        Parser::CalculateWithStop(expression, stop_);
    if (!result) return false;
    if (notation::isFailureText(*result)) failed_ = true;
    out_ << *result << '\n';
    return true;
  }

  int status() const {
    return failed_ ? kSomeExpressionFailed : kEveryExpressionANumber;
  }

 private:
  std::ostream& out_;
  std::stop_token stop_;
  bool failed_ = false;
};

// Flushes standard output; says so on standard error when it was lost (a
// full disk, a closed descriptor).
bool flushed() {
  std::cout.flush();
  if (std::cout) return true;
  std::cerr << kProgram << ": " << translated("write error") << '\n';
  return false;
}

// What getopt_long refused, in the user's language (getopt's own messages
// are off: the C library's catalogues may not translate them, and a usage
// error should come out in one language). `unknown` is getopt_long's optopt:
// 0 for an unknown long option, the letter of an unknown short one, or the
// value of a long option given an argument it does not take; `refused` is
// the argument that held it and `longOptions` the options it knows.
void printUsageError(const char* program, const char* refused, int unknown,
                     const option* longOptions) {
  const char* format;
  std::string reason;
  if (unknown == 0) {
    // TRANSLATORS: The first %s is the program as it was started, the
    // second the argument as it was given ("--bogus").
    format = translated("%s: unrecognized option '%s'\n");
    reason = formatted(format, program, refused);
  } else if (unknown < 0x100) {
    // TRANSLATORS: %s is the program as it was started, %c the letter of
    // the option.
    format = translated("%s: invalid option -- '%c'\n");
    reason = formatted(format, program, unknown);
  } else {
    const option* known = longOptions;
    while (known->name != nullptr && known->val != unknown) ++known;
    // TRANSLATORS: The first %s is the program as it was started, the
    // second the option's name ("help").
    format = translated("%s: option '--%s' doesn't allow an argument\n");
    reason =
        formatted(format, program, known->name != nullptr ? known->name : "");
  }
  // TRANSLATORS: %s is the program as it was started.
  format = translated("Try '%s --help' for more information.\n");
  std::cerr << reason << formatted(format, program);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);

  // Long options' values lie past every character, so that a refused one
  // tells which it was.
  enum Option { kHelp = 0x100, kVersion };
  static const option kLongOptions[] = {
      {"help", no_argument, nullptr, kHelp},
      {"version", no_argument, nullptr, kVersion},
      {nullptr, 0, nullptr, 0},
  };
  opterr = 0;
  int option;
  while ((option = getopt_long(argc, argv, "", kLongOptions, nullptr)) != -1) {
    switch (option) {
      case kHelp: printHelp(std::cout); return flushed() ? 0 : kTrouble;
      case kVersion: printVersion(std::cout); return flushed() ? 0 : kTrouble;
      default:
        printUsageError(argv[0], argv[optind - 1], optopt, kLongOptions);
        return kTrouble;
    }
  }

  const InterruptWatcher interrupts;
  Evaluator evaluator(std::cout, interrupts.token());
  // Each result is flushed as soon as it is printed, so an interrupt loses
  // none of those before it.
  if (optind < argc) {
    for (int i = optind; i < argc; ++i) {
      if (!evaluator.evaluate(calc_eval::expressionOf(argv[i])))
        return flushed() ? kInterrupted : kTrouble;
      if (!flushed()) return kTrouble;
    }
    return evaluator.status();
  }
  calc_eval::ExpressionReader lines(std::cin);
  std::string expression;
  while (lines.next(expression)) {
    if (!evaluator.evaluate(expression))
      return flushed() ? kInterrupted : kTrouble;
    if (!flushed()) return kTrouble;
  }
  if (lines.failed()) {
    std::cerr << kProgram << ": " << translated("read error") << '\n';
    return kTrouble;
  }
  return evaluator.status();
}
