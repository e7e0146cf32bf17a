// calc-eval: evaluates calculator expressions from the command line.
//
//   calc-eval TEXT...   prints the result of each TEXT on its own line
//   calc-eval           reads one text per line from standard input and
//                       prints each result as soon as it is computed
//
// Results are printed exactly as the engine returns them; the exit status is
// 0 whatever the results.
#include <iostream>
#include <string>

#include "parser/parser.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc > 1) {
    for (int i = 1; i < argc; ++i)
      std::cout << Parser::Calculate(argv[i]) << '\n';
    std::cout.flush();
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << Parser::Calculate(line) << '\n' << std::flush;
  }
  return 0;
}
