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
// tabs, carriage returns, newlines) are not part of the notation and are
// dropped first, as the window's paste drops them. Options follow the GNU
// conventions; the exit status tells whether every expression gave a number.
// Its messages follow the user's language; its results are the same in
// every locale.
// Ctrl+C (SIGINT) stops the evaluation in progress and ends the program with
// status 130, as a shell reports a program that an interrupt ended.
#include <getopt.h>
#include <pthread.h>

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "parser/notation.h"
#include "parser/parser.h"
#include "translations/licence_notice.h"
#include "translations/locale_translations.h"

namespace {

// Exit statuses.
constexpr int kEveryExpressionANumber = 0;
constexpr int kSomeExpressionFailed = 1;
constexpr int kTrouble = 2;  // a usage error, or the output was lost
constexpr int kInterrupted = 128 + SIGINT;

constexpr std::string_view kProgram = "calc-eval";

// A text marked with QT_TRANSLATE_NOOP("calc-eval", ...) in the user's
// language (see LocaleTranslations).
std::string translated(const char* text) {
  return QCoreApplication::translate("calc-eval", text).toStdString();
}

void printHelp(std::ostream& out) {
  //: %1 is the program's name. OPTION and EXPRESSION name what stands there
  //: and may be translated, as in the text below.
  out << QCoreApplication::translate(
             "calc-eval", "Usage: %1 [OPTION]... [--] [EXPRESSION]...\n")
             .arg(QLatin1StringView(kProgram))
             .toStdString()
      //: The option names, the notation (pow, root, the operators) and the
      //: failure texts "Syntax Error" and "Math Error" are what the program
      //: reads and prints: they stay as they are.
      << translated(QT_TRANSLATE_NOOP(
             "calc-eval",
             R"(Evaluate calculator expressions exactly and print one result a line.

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
)"));
}

void printVersion(std::ostream& out) {
  out << kProgram << " (Quorvel Calculator) " << QUORVEL_VERSION << '\n'
      << kLicenceNotice;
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
    thread_ = std::jthread(
        [this](std::stop_token finished) { watch(std::move(finished)); });
  }

  ~InterruptWatcher() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    // Wakes sigwait; the thread sees that the program is finishing.
    pthread_kill(thread_.native_handle(), SIGINT);
  }

  InterruptWatcher(const InterruptWatcher&) = delete;
  InterruptWatcher& operator=(const InterruptWatcher&) = delete;

  std::stop_token token() const { return evaluation_.get_token(); }

 private:
  // How long the main thread has to leave on its own after an interrupt.
  static constexpr std::chrono::milliseconds kGrace{100};

  void watch(std::stop_token finished) {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    int signal = 0;
    sigwait(&interrupt, &signal);
    if (finished.stop_requested()) return;
    evaluation_.request_stop();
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

  bool evaluate(std::string_view expression) {
    const std::optional<std::string> result =
        Parser::CalculateWithStop(withoutBlanks(expression), stop_);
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
  std::cerr << kProgram << ": "
            << translated(QT_TRANSLATE_NOOP("calc-eval", "write error"))
            << '\n';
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

  const InterruptWatcher interrupts;
  Evaluator evaluator(std::cout, interrupts.token());
  // Each result is flushed as soon as it is printed, so an interrupt loses
  // none of those before it.
  if (optind < argc) {
    for (int i = optind; i < argc; ++i) {
      if (!evaluator.evaluate(argv[i]))
        return flushed() ? kInterrupted : kTrouble;
      if (!flushed()) return kTrouble;
    }
    return evaluator.status();
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!evaluator.evaluate(line)) return flushed() ? kInterrupted : kTrouble;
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
