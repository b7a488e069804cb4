// The precision correction: corrected lengths of up to fourteen elements, the
// out-of-range verdict and the negative-reactance figure, with the partial result that
// a failure leaves so that a window can apply exactly what the run produced.
#pragma once

#include "field_value.h"

#include <array>
#include <string>
#include <string_view>

namespace yagiboom {

inline constexpr int element_count = 14;

struct PrecisionInputs {
    std::string_view frequency;        // MHz
    std::string_view boom_diameter;    // mm
    std::string_view element_diameter; // mm
    std::array<std::string_view, element_count> lengths;
};

struct PrecisionResult {
    // Display texts of the corrected lengths; only the first lengths_written are set.
    std::array<std::string, element_count> lengths;
    int lengths_written = 0;

    bool range_reached = false; // out_of_range holds a verdict
    bool out_of_range = false;

    bool reactance_reached = false; // reactance holds a display text
    std::string reactance;

    double constant = 0; // the correction constant K that was used

    Status status = Status::ok;
    Input cause = Input::none;
    int element = -1; // 0-based element index when cause is element_length
    bool ok() const { return status == Status::ok; }
};

PrecisionResult precision_correction(const PrecisionInputs& inputs,
                                     const NumberFormat& format = {});

} // namespace yagiboom
