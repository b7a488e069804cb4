// The precision window: corrected lengths of up to fourteen elements, the out-of-range
// indicator and the negative-reactance figure, with printing and the notes.
#pragma once

#include "window_design.h"

namespace yagiboom {

class PrecisionWindow : public DesignedWindow {
    Q_OBJECT

public:
    PrecisionWindow();

private:
    void calculate();
    void print();
};

// The open request of the precision window; returns the window shown.
QWidget* openPrecisionWindow();

} // namespace yagiboom
