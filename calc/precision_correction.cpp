// The precision correction: every element lengthened by its share of the boom term,
// element by element, then the range verdict and the negative-reactance figure.
#include "precision_correction.h"

#include "checked_run.h"
#include "constant_table.h"

namespace yagiboom {

namespace {

// True where the table gives no constant or lies outside its range.
bool outside_table(double r, double b) {
    bool flag = false;
    flag = flag || (r < 0.15 && b < 0.04);
    flag = flag || (r < 0.1 && b < 0.07);
    flag = flag || r < 0.05;
    flag = flag || b < 0.01;
    flag = flag || b > 0.085;
    flag = flag || r > 0.3;
    return flag;
}

} // namespace

PrecisionResult precision_correction(const PrecisionInputs& inputs, const NumberFormat& format) {
    PrecisionResult result;
    const Ratios ratios =
        compute_ratios(inputs.frequency, inputs.boom_diameter, inputs.element_diameter, format);
    if (!ratios.ok()) {
        result.status = ratios.status;
        result.cause = ratios.cause;
        return result;
    }

    CheckedRun run(format);
    const double k = correction_constant(ratios.element_to_boom, ratios.boom_to_wave);
    result.constant = k;
    const double boom_term = run.multiply(k, ratios.boom_diameter);
    const double reference = run.multiply(ratios.wavelength, 0.42);

    for (int i = 0; i < element_count; ++i) {
        const double length = run.number(inputs.lengths[i], Input::element_length);
        const double share = run.divide(length, reference, Input::element_length);
        const double lengthening = run.multiply(share, boom_term, Input::element_length);
        const double corrected = run.add(length, lengthening, Input::element_length);
        if (!run.ok()) {
            result.status = run.status();
            result.cause = run.cause();
            result.element = i;
            return result;
        }
        result.lengths[i] = display_text(round_to_thousandths(corrected), format);
        result.lengths_written = i + 1;
    }

    result.range_reached = true;
    result.out_of_range = outside_table(ratios.element_to_boom, ratios.boom_to_wave);

    const double reactance = run.subtract(run.multiply(0.05994, ratios.boom_diameter),
                                          run.multiply(0.999, ratios.element_diameter));
    if (!run.ok()) {
        result.status = run.status();
        result.cause = run.cause();
        return result;
    }
    result.reactance_reached = true;
    result.reactance = display_text(reactance, format);
    return result;
}

} // namespace yagiboom
