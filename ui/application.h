// The program's start: everything that happens before the event loop runs.
#pragma once

class QApplication;

namespace yagiboom {

// Names the application and shows the main window. The program then ends when its last
// window closes.
void startCalculator(QApplication& app);

} // namespace yagiboom
