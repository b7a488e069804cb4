// The correction constants of the precision correction: a fixed table indexed by the
// element-to-boom ratio R and the boom-to-wavelength ratio B, and the ratios themselves.
#pragma once

#include "field_value.h"

#include <array>
#include <string_view>

namespace yagiboom {

struct ConstantCell {
    double a; // element-to-boom threshold
    double b; // boom-to-wavelength threshold
    double k; // correction constant
};

inline constexpr std::size_t constant_cell_count = 157;

// Cells in table order: rows by ascending b, each row by ascending a.
extern const std::array<ConstantCell, constant_cell_count> constant_table;

struct Ratios {
    double wavelength = 0;       // lambda = 299792.5 / f, in mm
    double boom_to_wave = 0;     // B = D / lambda
    double element_to_boom = 0;  // R = d / D
    double boom_diameter = 0;    // D as read
    double element_diameter = 0; // d as read
    Status status = Status::ok;
    Input cause = Input::none;
    bool ok() const { return status == Status::ok; }
};

// Frequency f (MHz), boom diameter D and element diameter d (mm) as field texts.
Ratios compute_ratios(std::string_view frequency, std::string_view boom_diameter,
                      std::string_view element_diameter, const NumberFormat& format = {});

// The k of the last cell in table order with R > a and B > b; 0 when no cell applies.
double correction_constant(double element_to_boom, double boom_to_wave);

} // namespace yagiboom
