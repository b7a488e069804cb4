// The boom correction in inches or millimetres.
#include "boom_correction.h"

#include "checked_run.h"

namespace yagiboom {

BoomResult boom_correction(BoomUnit unit, std::string_view frequency, std::string_view diameter,
                           BoomShape shape, const NumberFormat& format) {
    CheckedRun run(format);

    // Wavelength in the unit of the diameter: 984 / f feet, or 300000 / f mm. The two
    // constants disagree by 0.026 % and are kept as they are.
    const double f = run.number(frequency, Input::frequency);
    const double wavelength =
        unit == BoomUnit::inches
            ? run.multiply(run.divide(984.0, f, Input::frequency), 12.0, Input::frequency)
            : run.divide(300000.0, f, Input::frequency);

    const double d = run.number(diameter, Input::boom_diameter);
    const double b = run.divide(d, wavelength);

    // Two parabolas in the boom-to-wavelength ratio; 0.055 itself takes the low one.
    const double square = run.multiply(b, b);
    const double factor = b <= 0.055
                              ? run.subtract(run.multiply(12.5975, b), run.multiply(114.5, square))
                              : run.subtract(run.multiply(11.5975, b), run.multiply(112.5, square));

    double adjustment = round_to_thousandths(run.multiply(factor, d));
    // A square boom has more perimeter than a round one: 20 % more adjustment, applied
    // after the rounding and not rounded again.
    if (shape == BoomShape::round) {
        adjustment = run.multiply(adjustment, 1.0);
    } else if (shape == BoomShape::square) {
        adjustment = run.multiply(adjustment, 1.2);
    }

    if (!run.ok()) {
        return {0, {}, run.status(), run.cause()};
    }
    return {adjustment, display_text(adjustment, format), Status::ok, Input::none};
}

} // namespace yagiboom
