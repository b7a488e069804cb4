// The boom correction: by how much every parasitic element grows (or shrinks) when it
// passes through a metal boom of the given diameter, in inches or millimetres.
#pragma once

#include "field_value.h"

#include <string>
#include <string_view>

namespace yagiboom {

enum class BoomUnit { inches, millimetres };

// Which option button is selected; none behaves as a round boom.
enum class BoomShape { none, round, square };

struct BoomResult {
    double adjustment = 0; // the element adjustment A
    std::string text;      // its display text; empty on a failure
    Status status = Status::ok;
    Input cause = Input::none; // frequency or boom_diameter on a failure
    bool ok() const { return status == Status::ok; }
};

// Computes the element adjustment from the frequency text (MHz) and the diameter text
// in the given unit. The wavelength is 984 / f feet (times 12 for inches) or 300000 / f
// millimetres; the frequency is converted before the diameter.
BoomResult boom_correction(BoomUnit unit, std::string_view frequency, std::string_view diameter,
                           BoomShape shape, const NumberFormat& format = {});

} // namespace yagiboom
