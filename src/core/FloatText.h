#pragma once
// A float in its default text form: up to seven significant digits, no
// trailing zeros (150 shows as "150", 2.5 as "2.5").
#include <string>

std::string FloatText(float value);
