// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/command_line.h"

#include <QCoreApplication>
#include <QString>

#include <ostream>
#include <string_view>

#include "translations/licence_notice.h"
#include "translations/locale_translations.h"

namespace {

// The help goes through translate under the "calculator" context, so it prints in the language
// loaded by the LocaleTranslations built just before this call; without a translation Qt gives
// back the English text as written.
void printHelp(std::ostream& out) {
  //: The option names, Qt's options and the command names stay as they are.
  out << QCoreApplication::translate(
             "calculator",
             R"(Usage: calculator [--help | --version] [QT-OPTION]...
Open the Quorvel Calculator window: build an expression with its buttons or
the keyboard, press = (or Enter) and read the exact result.

      --help     display this help and exit
      --version  output version information and exit

Qt's own options (for example -platform NAME, -style NAME, -reverse) are
passed to Qt. Every entered symbol prints the entered segments on standard
output. To evaluate expressions from a shell, use calc-eval.

Full documentation: man calculator
)")
             .toStdString();
}

// Unlike the help, the version line and the licence notice are written untranslated.
void printVersion(std::ostream& out) {
  out << "calculator (Quorvel Calculator) " << QUORVEL_VERSION << '\n'
      << kLicenceNotice;
}

}  // namespace

std::optional<int> answerInformationOptions(int argc, char** argv,
                                            std::ostream& out) {
  // Scanning stops at "--", so nothing after it is taken for an option; the first --help or
  // --version found is answered, and every other argument is skipped and left to Qt.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument != "--help" && argument != "--version") continue;
    // Qt Core alone carries the user's language; it needs no display.
    int coreArgc = 1;
    const QCoreApplication core(coreArgc, argv);
    // Built after core so that it exists inside the application's lifetime, and destroyed before
    // core when the scope ends.
    const LocaleTranslations translations;
    if (argument == "--help") {
      printHelp(out);
    } else {
      printVersion(out);
    }
    // Flushing first lets a failed write, such as a closed pipe, show in the stream's state: exit
    // status 0 when all was written, 1 otherwise.
    out.flush();
    return out ? 0 : 1;
  }
  // No information option was found: the caller opens the window.
  return std::nullopt;
}
