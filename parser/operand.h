#pragma once

#include <gmpxx.h>

#include <vector>

#include "working_text.h"

// True when the term holds "*", "/" or "%".
bool hasTermOperator(const WorkingText& term);

// The operands of a term between its "*", "/" and "%"; `operators` receives
// those characters in order (one fewer than operands).
std::vector<WorkingText> splitAtTermOperators(const WorkingText& term,
                                              std::vector<char>& operators);

// The value of one operand. A computed value is taken as it is; characters
// are read as a number text, where a run of leading "-" signs (left by a
// negative value after a sign) counts each sign once.
mpq_class readOperand(const WorkingText& operand);
