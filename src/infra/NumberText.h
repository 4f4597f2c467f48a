// Number parsing and formatting that never depend on the machine's locale ("." is the decimal point).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace number_text {

// Optional blanks, optional sign, decimal digits, optional blanks; nullopt when the text is
// anything else or the value does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Optional blanks, a decimal number with optional sign and exponent, optional blanks.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

int ParseIntOr(std::string_view text, int fallback);
float ParseFloatOr(std::string_view text, float fallback);
double ParseDoubleOr(std::string_view text, double fallback);

// The shortest text that reads back as the same value.
std::string FormatFloat(float value);
std::string FormatDouble(double value);
// A fixed number of decimals, rounded halves to even as printf does.
std::string FormatFixed(double value, int decimals);

}  // namespace number_text
