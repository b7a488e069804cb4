// The main window: the boom correction in inches and in millimetres, for a round or a
// square boom, with the help text and the buttons that open the other windows.
#pragma once

#include "boom_correction.h"
#include "window_design.h"

namespace yagiboom {

class MainWindow : public DesignedWindow {
    Q_OBJECT

public:
    MainWindow();

private:
    void calculate(BoomUnit unit, const char* diameterField, const char* resultField);
    BoomShape shape() const;
};

} // namespace yagiboom
