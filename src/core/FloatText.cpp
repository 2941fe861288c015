/*
 * Formats a float independently of the locale; to_chars writes no terminator, so result.ptr marks
 * the end.
 */
#include "core/FloatText.h"

#include <charconv>

std::string FloatText(float value)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}
