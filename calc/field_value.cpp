// Field values: text to number under regional separators, rounding to thousandths,
// display text, and checked arithmetic.
#include "field_value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace yagiboom {

std::string_view status_name(Status s) {
    switch (s) {
    case Status::ok:
        return "OK";
    case Status::overflow:
        return "Overflow";
    case Status::division_by_zero:
        return "Division by zero";
    case Status::type_mismatch:
        return "Type mismatch";
    }
    return "Unknown failure";
}

namespace {

// Spaces that locales use to group digits: plain, no-break (U+00A0), narrow no-break
// (U+202F). A locale that groups with one of them is typed with any of them.
constexpr std::array<std::string_view, 3> space_separators = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

bool is_space_separator(std::string_view sep) {
    for (auto s : space_separators) {
        if (sep == s) {
            return true;
        }
    }
    return false;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Reads a text under the grammar of a field value and writes it in the plain form
// that std::from_chars takes: "-123.45e-6". The plain form is never longer than the
// text, since separators shrink to one byte or vanish and a '+' sign is dropped.
class PlainNumber {
public:
    PlainNumber(std::string_view text, const NumberFormat& format, char* out)
        : text_(text), format_(format), out_(out),
          space_grouping_(is_space_separator(format.grouping)) {}

    // False for anything that is not a number; then nothing else is meaningful.
    bool read() {
        skip_blanks();
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            if (text_[pos_] == '-') {
                put('-');
            }
            ++pos_;
        }
        read_whole_part();
        if (separator_at(format_.decimal_point)) {
            pos_ += format_.decimal_point.size();
            put('.');
            fraction_digits_ = read_digits();
        }
        if (whole_digits_ + fraction_digits_ == 0) {
            return false;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'E' || text_[pos_] == 'e')) {
            ++pos_;
            put('e');
            bool negative = false;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
                negative = text_[pos_] == '-';
                if (negative) {
                    put('-');
                }
                ++pos_;
            }
            const std::size_t start = pos_;
            if (read_digits() == 0) {
                return false;
            }
            exponent_ = saturated_exponent(text_.substr(start, pos_ - start), negative);
        }
        skip_blanks();
        return pos_ == text_.size();
    }

    std::size_t size() const { return size_; }

    // Decimal exponent of the leading non-zero digit, for telling an overflow from an
    // underflow when the value lies outside the double range.
    long long magnitude() const {
        long long position = whole_digits_ - 1;
        for (std::size_t i = 0; i < size_; ++i) {
            const char c = out_[i];
            if (c == '.') {
                continue;
            }
            if (c == 'e') {
                break;
            }
            if (c >= '1' && c <= '9') {
                return position + exponent_;
            }
            if (is_digit(c)) {
                --position;
            }
        }
        return 0;
    }

private:
    void put(char c) { out_[size_++] = c; }

    void skip_blanks() {
        while (pos_ < text_.size() && is_blank(text_[pos_])) {
            ++pos_;
        }
    }

    std::size_t read_digits() {
        std::size_t count = 0;
        while (pos_ < text_.size() && is_digit(text_[pos_])) {
            put(text_[pos_++]);
            ++count;
        }
        return count;
    }

    // Digits, with grouping separators allowed only between two digits.
    void read_whole_part() {
        for (;;) {
            whole_digits_ += read_digits();
            if (whole_digits_ == 0) {
                return;
            }
            const std::size_t length = grouping_length_at(pos_);
            if (length == 0 || pos_ + length >= text_.size() || !is_digit(text_[pos_ + length])) {
                return;
            }
            pos_ += length;
        }
    }

    bool separator_at(std::string_view sep) const {
        return !sep.empty() && text_.substr(pos_, sep.size()) == sep;
    }

    std::size_t grouping_length_at(std::size_t pos) const {
        const std::string_view rest = text_.substr(pos);
        if (format_.grouping.empty() || format_.grouping == format_.decimal_point) {
            return 0;
        }
        if (space_grouping_) {
            for (auto s : space_separators) {
                if (rest.starts_with(s)) {
                    return s.size();
                }
            }
            return 0;
        }
        return rest.starts_with(format_.grouping) ? format_.grouping.size() : 0;
    }

    static long long saturated_exponent(std::string_view digits, bool negative) {
        constexpr long long limit = 1'000'000'000;
        long long value = 0;
        for (char c : digits) {
            value = value * 10 + (c - '0');
            if (value > limit) {
                value = limit;
                break;
            }
        }
        return negative ? -value : value;
    }

    std::string_view text_;
    const NumberFormat& format_;
    char* out_;
    bool space_grouping_;
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    long long whole_digits_ = 0;
    std::size_t fraction_digits_ = 0;
    long long exponent_ = 0;
};

NumberResult parse_plain(std::string_view text, const NumberFormat& format, char* buffer) {
    PlainNumber plain(text, format, buffer);
    if (!plain.read()) {
        return {0, Status::type_mismatch};
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(buffer, buffer + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports a value too small for a double the same way as one too
        // large; only the large one is a failure, the small one reads as zero.
        if (plain.magnitude() > 0) {
            return {0, Status::overflow};
        }
        return {buffer[0] == '-' ? -0.0 : 0.0, Status::ok};
    }
    if (ec != std::errc() || end != buffer + plain.size()) {
        return {0, Status::type_mismatch};
    }
    return {value, Status::ok};
}

} // namespace

NumberResult parse_number(std::string_view text, const NumberFormat& format) {
    std::array<char, 128> small;
    if (text.size() <= small.size()) {
        return parse_plain(text, format, small.data());
    }
    std::string large(text.size(), '\0');
    return parse_plain(text, format, large.data());
}

namespace {

// The exact route: the decimal expansion of x to three places (correctly rounded, ties
// to even, by to_chars) read back as the nearest double.
double round_exactly(double x) {
    std::array<char, 400> buffer; // 309 whole digits at most, the point and 3 places
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 3);
    double rounded = 0;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

} // namespace

double round_to_thousandths(double x) {
    if (!std::isfinite(x) || std::fabs(x) >= 0x1p53) {
        return x; // whole numbers are multiples of 0.001 already
    }
    const double scaled = x * 1000.0;
    if (std::fabs(scaled) < 0x1p52) {
        const double whole = std::nearbyint(scaled);
        // scaled is within half an ulp of the exact product, so when it lies clearly
        // away from a halfway point the exact product rounds to the same whole number,
        // and whole / 1000 is then the double nearest to that multiple of 0.001.
        const double margin = std::fabs(scaled) * 0x1p-51;
        if (std::fabs(std::fabs(scaled - whole) - 0.5) > margin) {
            return whole / 1000.0;
        }
    }
    return round_exactly(x);
}

std::string display_text(double x, const NumberFormat& format) {
    if (x == 0) {
        return "0";
    }
    // Shortest round-trip digits first: when they are 15 or fewer they are also the
    // value rounded to 15 significant digits; otherwise round to 15 explicitly.
    std::array<char, 40> buffer;
    char* const first = buffer.data();
    char* last = std::to_chars(first, first + buffer.size(), x, std::chars_format::scientific).ptr;
    auto digits_of = [&](const char* end) {
        std::size_t n = 0;
        for (const char* p = first; p != end && *p != 'e'; ++p) {
            n += is_digit(*p) ? 1 : 0;
        }
        return n;
    };
    if (digits_of(last) > 15) {
        last =
            std::to_chars(first, first + buffer.size(), x, std::chars_format::scientific, 14).ptr;
    }

    // Split "-d.ddde+XX" into sign, significant digits without trailing zeros, exponent.
    const bool negative = *first == '-';
    std::string digits;
    const char* p = first + (negative ? 1 : 0);
    for (; *p != 'e'; ++p) {
        if (is_digit(*p)) {
            digits += *p;
        }
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), last, exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string text;
    if (negative) {
        text += '-';
    }
    if (exponent >= 15 || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += format.decimal_point;
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text += '0';
        text += format.decimal_point;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole);
            text += format.decimal_point;
            text.append(digits, whole);
        }
    }
    return text;
}

namespace {

NumberResult checked(double result) {
    if (!std::isfinite(result)) {
        return {0, Status::overflow};
    }
    return {result, Status::ok};
}

} // namespace

NumberResult add(double left, double right) {
    return checked(left + right);
}
NumberResult subtract(double left, double right) {
    return checked(left - right);
}
NumberResult multiply(double left, double right) {
    return checked(left * right);
}

NumberResult divide(double left, double right) {
    if (right == 0) {
        return {0, left == 0 ? Status::overflow : Status::division_by_zero};
    }
    return checked(left / right);
}

} // namespace yagiboom
