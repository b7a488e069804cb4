// The correction constant table and its lookup, and the ratios that index it.
#include "constant_table.h"

#include "checked_run.h"

#include <algorithm>

namespace yagiboom {

namespace {

// Column thresholds a, and the rows of the table: the threshold b, the first column
// that holds a cell, and the constants k from that column on.
constexpr std::array<double, 11> column_a = {0.05, 0.075, 0.1,  0.125, 0.15, 0.175,
                                             0.2,  0.225, 0.25, 0.275, 0.3};

struct Row {
    double b;
    std::size_t first_column;
    std::array<double, 11> k;
};

constexpr std::array<Row, 19> rows = {{
    {0.01, 4, {0.362, 0.361, 0.359, 0.35, 0.332, 0.315, 0.291}},
    {0.0125, 4, {0.388, 0.382, 0.375, 0.368, 0.35, 0.332, 0.318}},
    {0.015, 4, {0.412, 0.4, 0.382, 0.375, 0.368, 0.355, 0.335}},
    {0.0175, 4, {0.432, 0.42, 0.412, 0.4, 0.385, 0.37, 0.352}},
    {0.02, 4, {0.441, 0.438, 0.426, 0.414, 0.403, 0.385, 0.368}},
    {0.0225, 4, {0.458, 0.451, 0.442, 0.436, 0.42, 0.4, 0.38}},
    {0.025, 4, {0.47, 0.465, 0.457, 0.445, 0.432, 0.415, 0.393}},
    {0.0275, 4, {0.482, 0.48, 0.474, 0.465, 0.445, 0.43, 0.412}},
    {0.03, 4, {0.5, 0.492, 0.484, 0.474, 0.462, 0.442, 0.425}},
    {0.035, 4, {0.52, 0.518, 0.512, 0.5, 0.487, 0.47, 0.445}},
    {0.04, 2, {0.535, 0.538, 0.541, 0.54, 0.537, 0.53, 0.513, 0.494, 0.468}},
    {0.045, 2, {0.55, 0.56, 0.575, 0.574, 0.561, 0.55, 0.53, 0.512, 0.488}},
    {0.05, 2, {0.565, 0.58, 0.585, 0.585, 0.58, 0.57, 0.554, 0.535, 0.515}},
    {0.055, 2, {0.58, 0.593, 0.604, 0.604, 0.6, 0.588, 0.57, 0.556, 0.53}},
    {0.06, 2, {0.595, 0.612, 0.62, 0.62, 0.615, 0.606, 0.588, 0.575, 0.505}},
    {0.065, 2, {0.612, 0.62, 0.63, 0.632, 0.632, 0.62, 0.612, 0.594, 0.577}},
    {0.07, 0, {0.55, 0.592, 0.62, 0.635, 0.642, 0.647, 0.647, 0.64, 0.63, 0.62, 0.595}},
    {0.075, 0, {0.562, 0.592, 0.63, 0.65, 0.662, 0.673, 0.662, 0.66, 0.65, 0.635, 0.618}},
    {0.08, 0, {0.574, 0.62, 0.65, 0.6, 0.68, 0.684, 0.683, 0.681, 0.67, 0.656, 0.63}},
}};

constexpr std::array<ConstantCell, constant_cell_count> cells_in_table_order() {
    std::array<ConstantCell, constant_cell_count> cells{};
    std::size_t n = 0;
    for (const Row& row : rows) {
        for (std::size_t column = row.first_column; column < column_a.size(); ++column) {
            cells.at(n++) = {column_a[column], row.b, row.k[column - row.first_column]};
        }
    }
    if (n != constant_cell_count) {
        throw "the rows do not hold 157 cells"; // rejected at compile time
    }
    return cells;
}

} // namespace

constexpr std::array<ConstantCell, constant_cell_count> constant_table = cells_in_table_order();

Ratios compute_ratios(std::string_view frequency, std::string_view boom_diameter,
                      std::string_view element_diameter, const NumberFormat& format) {
    CheckedRun run(format);
    Ratios r;
    // The wavelength uses the speed of light as 299792.5 mm/us.
    r.wavelength = run.divide(299792.5, run.number(frequency, Input::frequency), Input::frequency);
    r.boom_diameter = run.number(boom_diameter, Input::boom_diameter);
    r.boom_to_wave = run.divide(r.boom_diameter, r.wavelength);
    const double d = run.number(element_diameter, Input::element_diameter);
    r.element_diameter = d;
    r.element_to_boom = run.divide(d, r.boom_diameter, Input::boom_diameter);
    r.status = run.status();
    r.cause = run.cause();
    return r;
}

double correction_constant(double element_to_boom, double boom_to_wave) {
    // The last cell in table order whose thresholds both lie strictly below the ratios.
    // The cells are sorted by b, so those with b below B form a prefix; scanning it
    // backwards, the first cell with a below R is that last cell.
    const auto rows_below =
        std::partition_point(constant_table.begin(), constant_table.end(),
                             [&](const ConstantCell& cell) { return cell.b < boom_to_wave; });
    const auto match =
        std::find_if(std::make_reverse_iterator(rows_below), constant_table.rend(),
                     [&](const ConstantCell& cell) { return cell.a < element_to_boom; });
    return match == constant_table.rend() ? 0.0 : match->k;
}

} // namespace yagiboom
