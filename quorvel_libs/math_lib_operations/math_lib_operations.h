#pragma once

// The exact number library: number texts, cuts and roundings, division,
// remainder, factorial, power and root.
#include "math_lib_operations/decimal.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"
