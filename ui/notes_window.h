// The notes window: a fixed text on the precision correction and where to read more.
#pragma once

#include "window_design.h"

namespace yagiboom {

class NotesWindow : public DesignedWindow {
    Q_OBJECT

public:
    NotesWindow();
};

// The open request of the notes window; returns the window shown.
QWidget* openNotesWindow();

} // namespace yagiboom
