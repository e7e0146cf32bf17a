#include "main/command_line.h"

#include <ostream>
#include <string_view>

namespace {

void printHelp(std::ostream& out) {
  out << R"(Usage: calculator [--help | --version] [QT-OPTION]...
Open the Quorvel Calculator window: build an expression with its buttons or
the keyboard, press = (or Enter) and read the exact result.

      --help     display this help and exit
      --version  output version information and exit

Qt's own options (for example -platform NAME, -style NAME, -reverse) are
passed to Qt. Every entered symbol prints the entered segments on standard
output. To evaluate expressions from a shell, use calc-eval.

Full documentation: man calculator
)";
}

}  // namespace

std::optional<int> answerInformationOptions(int argc, char** argv,
                                            std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--help") {
      printHelp(out);
    } else if (argument == "--version") {
      out << "calculator (Quorvel Calculator) " << QUORVEL_VERSION << '\n';
    } else {
      continue;
    }
    out.flush();
    return out ? 0 : 1;
  }
  return std::nullopt;
}
