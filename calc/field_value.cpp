// Field values: text to number under regional separators, rounding to thousandths,
// display text.
#include "field_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <tuple>
#include <utility>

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

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// The length of sep when the text at `at` starts with it, otherwise 0. Separators are
// one to a few bytes, so a plain loop beats a call to memcmp.
std::size_t separator_at(const char* at, const char* end, std::string_view sep) {
    if (sep.empty() || static_cast<std::size_t>(end - at) < sep.size()) {
        return 0;
    }
    for (std::size_t i = 0; i < sep.size(); ++i) {
        if (at[i] != sep[i]) {
            return 0;
        }
    }
    return sep.size();
}

// The length of the grouping separator that the text at `at` starts with, or 0. A
// locale that groups with a space is typed with any of the three spaces.
std::size_t grouping_at(const char* at, const char* end, const NumberFormat& format) {
    if (at == end || format.grouping == format.decimal_point) {
        return 0;
    }
    if (const std::size_t n = separator_at(at, end, format.grouping)) {
        return n;
    }
    if (*at != ' ' && *at != '\xC2' && *at != '\xE2') {
        return 0;
    }
    const bool space_grouping = std::find(space_separators.begin(), space_separators.end(),
                                          format.grouping) != space_separators.end();
    for (auto space : space_separators) {
        if (const std::size_t n = space_grouping ? separator_at(at, end, space) : 0) {
            return n;
        }
    }
    return 0;
}

// Decimal exponent of the leading non-zero digit of a plain number, for telling an
// overflow from an underflow when the value lies outside the double range.
long long magnitude(const char* plain, const char* end, long long whole_digits,
                    long long exponent) {
    long long position = whole_digits - 1;
    for (const char* p = plain; p != end && *p != 'e'; ++p) {
        if (*p >= '1' && *p <= '9') {
            return position + exponent;
        }
        position -= is_digit(*p) ? 1 : 0;
    }
    return 0;
}

long long saturated_exponent(const char* first, const char* last) {
    constexpr long long limit = 1'000'000'000;
    long long value = 0;
    for (const char* p = first; p != last && value < limit; ++p) {
        value = value * 10 + (*p - '0');
    }
    return value;
}

// Reads a text under the grammar of a field value, writes it into `out` in the plain
// form that std::from_chars takes ("-123.45e-6") and converts that. The plain form is
// never longer than the text: separators shrink to one byte or vanish, and a '+' sign
// is dropped.
NumberResult parse_plain(std::string_view text, const NumberFormat& format, char* const out) {
    constexpr NumberResult mismatch{0, Status::type_mismatch};
    const char* p = text.data();
    const char* const end = p + text.size();
    char* o = out;
    auto copy_digits = [&] {
        const char* const first = p;
        while (p != end && is_digit(*p)) {
            *o++ = *p++;
        }
        return p - first;
    };

    while (p != end && is_blank(*p)) {
        ++p;
    }
    if (p != end && (*p == '+' || *p == '-')) {
        if (*p == '-') {
            *o++ = '-';
        }
        ++p;
    }

    // The whole part, with grouping separators allowed only between two digits.
    long long whole_digits = 0;
    while ((whole_digits += copy_digits()) > 0) {
        const std::size_t n = grouping_at(p, end, format);
        if (n == 0 || p + n == end || !is_digit(p[n])) {
            break;
        }
        p += n;
    }
    long long fraction_digits = 0;
    if (const std::size_t n = separator_at(p, end, format.decimal_point)) {
        p += n;
        *o++ = '.';
        fraction_digits = copy_digits();
    }
    if (whole_digits + fraction_digits == 0) {
        return mismatch;
    }

    long long exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        *o++ = 'e';
        const bool negative = p != end && *p == '-';
        if (negative) {
            *o++ = '-';
        }
        if (p != end && (*p == '+' || *p == '-')) {
            ++p;
        }
        const char* const digits = p;
        if (copy_digits() == 0) {
            return mismatch;
        }
        exponent = saturated_exponent(digits, p);
        exponent = negative ? -exponent : exponent;
    }
    while (p != end && is_blank(*p)) {
        ++p;
    }
    if (p != end) {
        return mismatch;
    }

    double value = 0;
    const auto [stop, ec] = std::from_chars(out, o, value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports a value too small for a double the same way as one too
        // large; only the large one is a failure, the small one reads as zero.
        if (magnitude(out, o, whole_digits, exponent) > 0) {
            return {0, Status::overflow};
        }
        return {out[0] == '-' ? -0.0 : 0.0, Status::ok};
    }
    if (ec != std::errc() || stop != o) {
        return mismatch;
    }
    return {value, Status::ok};
}

} // namespace

namespace {

// Most texts are digits with at most one point. Where the point is the decimal
// separator such a text is already in the plain form, and from_chars reads it as it is.
bool already_plain(std::string_view text, const NumberFormat& format) {
    if (format.decimal_point.size() != 1 || format.decimal_point[0] != '.') {
        return false;
    }
    std::size_t digits = 0;
    std::size_t points = 0;
    for (char c : text) {
        if (is_digit(c)) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

} // namespace

NumberResult parse_number(std::string_view text, const NumberFormat& format) {
    if (already_plain(text, format)) {
        double value = 0;
        const char* const end = text.data() + text.size();
        if (std::from_chars(text.data(), end, value).ec == std::errc()) {
            return {value, Status::ok};
        }
    }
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
        // Adding and removing 2^52 leaves no fraction bits, and the default rounding
        // mode takes halves to even: a whole number without the cost of nearbyint,
        // which saves and restores the floating-point environment.
        const double big = std::copysign(0x1p52, scaled);
        const double whole = std::copysign((scaled + big) - big, scaled);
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

namespace {

// Writes the decimal digits of a magnitude below 1000 (an exponent).
char* write_small(char* o, int n) {
    if (n >= 100) {
        *o++ = static_cast<char>('0' + n / 100);
    }
    *o++ = static_cast<char>('0' + n / 10 % 10);
    *o++ = static_cast<char>('0' + n % 10);
    return o;
}

// Texts here are a few bytes long: a loop beats a call to memcpy.
char* write(char* o, std::string_view s) {
    for (char c : s) {
        *o++ = c;
    }
    return o;
}

} // namespace

std::string display_text(double x, const NumberFormat& format) {
    if (x == 0) {
        return "0";
    }
    // Shortest round-trip digits first: when they are 15 or fewer they are also the
    // value rounded to 15 significant digits; otherwise round to 15 explicitly. Either
    // way the form is "-d.ddde+XX", or "de+XX" for a single digit.
    std::array<char, 40> sci;
    char* const sci_end = sci.data() + sci.size();
    auto scientific = [&](auto... precision) {
        char* last =
            std::to_chars(sci.data(), sci_end, x, std::chars_format::scientific, precision...).ptr;
        char* mark = last - 4;
        while (*mark != 'e') {
            --mark;
        }
        return std::pair{mark, last};
    };
    const bool negative = x < 0;
    char* const lead = sci.data() + (negative ? 1 : 0);
    auto [mark, last] = scientific();
    if (mark - lead > 16) {
        std::tie(mark, last) = scientific(14);
    }

    // The significant digits in one run: the first moves onto the point.
    const char* digits = lead;
    std::ptrdiff_t count = 1;
    if (mark - lead > 1) {
        lead[1] = lead[0];
        digits = lead + 1;
        count = mark - digits;
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    int exponent = 0;
    for (const char* p = mark + 2; p != last; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    exponent = mark[1] == '-' ? -exponent : exponent;

    // At most a sign, 15 digits, 18 zeros or an exponent of five characters, and the
    // decimal separator, which is a few bytes in every locale.
    const std::string_view point = format.decimal_point;
    std::array<char, 64> small;
    std::string large;
    char* out = small.data();
    if (point.size() > 24) {
        large.resize(40 + point.size());
        out = large.data();
    }
    char* o = out;
    if (negative) {
        *o++ = '-';
    }
    const auto n = static_cast<std::size_t>(count);
    if (exponent >= 15 || exponent < -4) {
        *o++ = digits[0];
        if (n > 1) {
            o = write(o, point);
            o = write(o, {digits + 1, n - 1});
        }
        o = write(o, exponent < 0 ? "E-" : "E+");
        o = write_small(o, std::abs(exponent));
    } else if (exponent < 0) {
        *o++ = '0';
        o = write(o, point);
        o = std::fill_n(o, -exponent - 1, '0');
        o = write(o, {digits, n});
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (n <= whole) {
            o = write(o, {digits, n});
            o = std::fill_n(o, whole - n, '0');
        } else {
            o = write(o, {digits, whole});
            o = write(o, point);
            o = write(o, {digits + whole, n - whole});
        }
    }
    return std::string(out, o);
}

} // namespace yagiboom
