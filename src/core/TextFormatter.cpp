/*
 * Fits a number into a given count of characters. `FormatNumber` tries the grouped digits, then
 * the suffixes from the largest unit down, and takes the first text that is short enough. So 1500
 * in four characters fails as "1 500" and becomes "1.5K", where `FormatWithSuffix` has filled the
 * room beside the suffix with a decimal.
 */
#include "core/TextFormatter.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Brindlecove::Core::TextFormatter {

std::string FormatNumber(int number, int maxLength) {
    if (maxLength < 1) throw std::invalid_argument("maxLength must be ≥1");

    const std::string digits = std::to_string(number);
    if (std::string grouped = GroupWithSpaces(digits); std::ssize(grouped) <= maxLength) return grouped;

    for (int power = std::ssize(kSuffixes); power >= 1; --power) {
        const double unit = std::pow(1000.0, power);
        // Keeps the value at 1 or more, so that 500000 never becomes "0.5M".
        if (unit > number) continue;
        std::string text = FormatWithSuffix(number / unit, kSuffixes[power - 1], maxLength);
        if (std::ssize(text) <= maxLength) return text;
    }
    return digits.substr(0, maxLength);
}

std::string GroupWithSpaces(std::string_view digits) {
    std::string text;
    std::size_t left = digits.size();
    for (char digit : digits) {
        text += digit;
        // Counts the digits still to come, so "1234567" breaks with six and with three left.
        if (--left > 0 && left % 3 == 0) text += ' ';
    }
    return text;
}

std::string FormatWithSuffix(double value, std::string_view suffix, int maxLength) {
    const auto room = maxLength - std::ssize(suffix);
    if (room <= 0) return std::string(suffix);

    std::string text = fmt::format("{:.0f}", std::trunc(value));
    if (std::ssize(text) < room) {
        const auto decimals = room - std::ssize(text) - 1;
        // A tie is shown rounded up, as people expect of a decimal; fmt alone would round it to even.
        const double scale = std::pow(10.0, decimals);
        // So 1.25 with one decimal gives 1.3 and not 1.2.
        text = fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
        // Without decimals the zeros belong to the number: 9999 in three characters is "10" here
        // and must not shrink to "1".
        if (decimals > 0) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
        }
    }
    return text.append(suffix);
}

}  // namespace Brindlecove::Core::TextFormatter
