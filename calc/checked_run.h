// A run of checked steps: each conversion or operation either gives its number or ends
// the run with its failure, remembering which input it is traced to. After the first
// failure every later step is skipped, so a calculation reads like its formula and
// checks ok() only where it hands out a result.
#pragma once

#include "field_value.h"

#include <string_view>

namespace yagiboom {

class CheckedRun {
public:
    explicit CheckedRun(const NumberFormat& format) : format_(format) {}

    bool ok() const { return status_ == Status::ok; }
    Status status() const { return status_; }
    Input cause() const { return cause_; }

    double number(std::string_view text, Input input) {
        return ok() ? take(parse_number(text, format_), input) : 0;
    }
    double add(double l, double r, Input input = Input::none) {
        return ok() ? take(yagiboom::add(l, r), input) : 0;
    }
    double subtract(double l, double r, Input input = Input::none) {
        return ok() ? take(yagiboom::subtract(l, r), input) : 0;
    }
    double multiply(double l, double r, Input input = Input::none) {
        return ok() ? take(yagiboom::multiply(l, r), input) : 0;
    }
    double divide(double l, double r, Input input = Input::none) {
        return ok() ? take(yagiboom::divide(l, r), input) : 0;
    }

private:
    double take(NumberResult result, Input input) {
        if (!result.ok()) {
            status_ = result.status;
            cause_ = input;
        }
        return result.value;
    }

    const NumberFormat& format_;
    Status status_ = Status::ok;
    Input cause_ = Input::none;
};

} // namespace yagiboom
