#pragma once

#include <cstdint>
#include <limits>

// A double truncated toward zero to a 64-bit integer. A cast of NaN, an
// infinity or a value beyond the 64-bit range is undefined behaviour in
// C++; these all give the smallest 64-bit integer instead, which callers
// use as "no such number".
constexpr std::int64_t toInt64OrMinimum(double value)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(value >= -limit && value < limit))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}
