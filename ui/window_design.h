// The conventions every window is designed in, and the code that builds a window from
// the table of its controls. Positions and sizes are in twips (1/1440 inch), taken as
// 15 twips to one logical pixel, so Qt's high-DPI scaling keeps the proportions on any
// screen. Fonts are sized in pixels for the same reason.
#pragma once

#include "field_value.h"

#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <span>
#include <string>

class QLocale;
class QPushButton;

namespace yagiboom {

enum class ControlKind {
    CaptionBox,          // a borderless text box in the window's colour, showing fixed text
    MultiLineCaptionBox, // the same, wrapping at its width and keeping its line breaks
    TextBox,             // an input or result box: white, with a border
    MultiLineTextBox,    // a bordered box for instructions, wrapping at its width
    Button,
    OptionButton,
    Label, // wraps at word boundaries, takes no focus
};

enum class Align { Left, Centre };

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// 8.25 pt at 96 dpi is 11 px, 9.75 pt is 13 px and 12 pt is 16 px.
struct FontStyle {
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

inline constexpr FontStyle bold11{.pixelSize = 11, .bold = true};
inline constexpr FontStyle bold13{.pixelSize = 13, .bold = true};
inline constexpr FontStyle boldItalic13{.pixelSize = 13, .bold = true, .italic = true};
inline constexpr FontStyle bold16{.pixelSize = 16, .bold = true};
inline constexpr FontStyle underlined11{.pixelSize = 11, .underline = true};

inline constexpr QRgb red = qRgb(255, 0, 0);
inline constexpr QRgb blue = qRgb(0, 0, 255);
inline constexpr QRgb darkBlue = qRgb(0, 0, 192);

struct ControlDesign {
    const char* name; // the widget's objectName
    ControlKind kind;
    const char* text; // UTF-8, exactly as shown; CR LF is a line break
    Twips rect;
    FontStyle font = {};
    QRgb textColour = 0; // 0: the platform's standard colour
    int tabOrder = -1;   // place in the focus order; -1 for controls that take no focus
    Align alignment = Align::Left;
    bool visible = true;
    // The text is a number written with a point, shown with the regional decimal
    // separator instead.
    bool numeric = false;
    // What a screen reader calls an input or result box, and what a failure report
    // names: the box's caption.
    const char* caption = nullptr;
};

struct WindowDesign {
    const char* name;
    const char* title;
    int width; // client area, twips
    int height;
    QRgb background = 0; // 0: the platform's standard dialog colour
};

// Twips to logical pixels.
constexpr int pixels(int twips) {
    return (twips + 7) / 15;
}
QRect pixelRect(const Twips& twips);

// The face every control uses: "MS Sans Serif" where it is installed, otherwise a plain
// sans-serif face of similar width.
QFont interfaceFont(const FontStyle& design);

// The user's decimal and grouping separators, in the form the calculations take them.
class RegionalFormat {
public:
    explicit RegionalFormat(const QLocale& locale);
    RegionalFormat(); // the system's regional settings
    NumberFormat numberFormat() const { return {decimalPoint_, grouping_}; }
    QString decimalPoint() const { return QString::fromStdString(decimalPoint_); }

private:
    std::string decimalPoint_;
    std::string grouping_;
};

// A top-level window whose controls are built from its table. The subclasses add only
// click handlers that read texts, run a calculation and write texts.
class DesignedWindow : public QWidget {
    Q_OBJECT

public:
    DesignedWindow(const WindowDesign& window, std::span<const ControlDesign> controls);

    // The single-line text box of that name.
    QLineEdit* field(const QString& name) const;
    // The button of that name.
    QPushButton* button(const QString& name) const;
    // Writes a result into a text box, showing its start where it is wider than the box.
    void showResult(const QString& name, const std::string& text);
    // The caption of an input or result box, as a screen reader and a failure report
    // name it.
    QString caption(const QString& name) const;

private:
    QWidget* build(const ControlDesign& design, const QString& decimalPoint);
};

// A label that reports a click of the left mouse button.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace yagiboom
