// The main window's design and click handlers.
#include "main_window.h"

#include "failure_report.h"
#include "link_window.h"
#include "precision_window.h"

#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>

namespace yagiboom {

namespace {

constexpr WindowDesign windowDesign{.name = "Form1",
                                    .title = "BOOM",
                                    .width = 6930,
                                    .height = 5925,
                                    .background = qRgb(192, 255, 192)};

// A single line of text: its only line break is the CR LF at the end.
constexpr const char* helpText =
    "Antennas designed for use with a non-conducting boom require element length adjustment "
    "when used with metal booms. Use the adjustment sizes for all parasitic elements. Quagi "
    "driven and reflector are not adjusted or are quads. A normally insulated driven on a yagi "
    "is not adjusted but if attached to gamma and normally grounded then adjust. As the field "
    "follows skin effect rules, there is a greater perimeter distance around a square boom than "
    "a round boom. This causes a further although slight lengthening of the elements. The "
    "published formula is good up to a certain boom diameter ratio to wavelength. Beyond that, "
    "the effect reverses. This is not apparent until uhf to microwave. This program compensates "
    "for example at 1296, .5 inches is the maximum boom size. If you increase the diameter in "
    "steps up to 1 inch, the amount reduces back to 0 inches. Larger diameter booms are not "
    "recommended but the program shows SHORTENING of .5 inches by the time you get to a 1.25 "
    "inch boom.\r\n";

using enum ControlKind;

constexpr std::array controls{
    ControlDesign{.name = "Text5",
                  .kind = CaptionBox,
                  .text = "ELEMENT CORRECTION FACTOR                          by  TELVOK",
                  .rect = {120, 120, 6735, 285},
                  .font = boldItalic13,
                  .textColour = darkBlue,
                  .tabOrder = 7},
    ControlDesign{.name = "Text7",
                  .kind = CaptionBox,
                  .text = "INPUT FREQUENCY IN MHZ",
                  .rect = {240, 600, 3255, 285},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 8},
    ControlDesign{.name = "Text2",
                  .kind = TextBox,
                  .text = "146.00",
                  .rect = {3840, 600, 1455, 375},
                  .font = bold16,
                  .textColour = red,
                  .tabOrder = 1,
                  .alignment = Align::Centre,
                  .numeric = true,
                  .caption = "INPUT FREQUENCY IN MHZ"},
    ControlDesign{.name = "Text8",
                  .kind = CaptionBox,
                  .text = "INPUT BOOM DIAMETER",
                  .rect = {240, 1080, 2175, 255},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 9},
    ControlDesign{.name = "Text1",
                  .kind = TextBox,
                  .text = ".75",
                  .rect = {2400, 1080, 855, 375},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 0,
                  .numeric = true,
                  .caption = "INPUT BOOM DIAMETER, INCHES"},
    ControlDesign{.name = "Text9",
                  .kind = CaptionBox,
                  .text = "INCHES   OR",
                  .rect = {3360, 1080, 1455, 285},
                  .font = bold13,
                  .tabOrder = 10},
    ControlDesign{.name = "Text4",
                  .kind = TextBox,
                  .text = "20",
                  .rect = {4920, 1080, 735, 375},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 5,
                  .numeric = true,
                  .caption = "INPUT BOOM DIAMETER, MM"},
    ControlDesign{.name = "Text11",
                  .kind = CaptionBox,
                  .text = "MM",
                  .rect = {5760, 1080, 495, 285},
                  .font = bold13,
                  .tabOrder = 11},
    ControlDesign{.name = "Option1",
                  .kind = OptionButton,
                  .text = "ROUND BOOM",
                  .rect = {600, 1440, 1575, 375},
                  .tabOrder = 15},
    ControlDesign{.name = "Option2",
                  .kind = OptionButton,
                  .text = "SQUARE BOOM",
                  .rect = {600, 1920, 1575, 375},
                  .tabOrder = 16},
    ControlDesign{.name = "Command1",
                  .kind = Button,
                  .text = "CALCULATE in INCHES",
                  .rect = {2400, 1680, 1935, 615},
                  .tabOrder = 3},
    ControlDesign{.name = "Command2",
                  .kind = Button,
                  .text = "CALCULATE in MM",
                  .rect = {4920, 1680, 1815, 615},
                  .tabOrder = 4},
    ControlDesign{.name = "Text3",
                  .kind = TextBox,
                  .text = ".000",
                  .rect = {3000, 2520, 735, 375},
                  .font = bold13,
                  .textColour = blue,
                  .tabOrder = 2,
                  .numeric = true,
                  .caption = "ADJUST EACH ELEMENT BY, INCHES"},
    ControlDesign{.name = "Text6",
                  .kind = TextBox,
                  .text = ".000",
                  .rect = {5400, 2520, 735, 375},
                  .font = bold13,
                  .textColour = blue,
                  .tabOrder = 6,
                  .numeric = true,
                  .caption = "ADJUST EACH ELEMENT BY, MM"},
    ControlDesign{.name = "Text10",
                  .kind = CaptionBox,
                  .text = "ADJUST EACH ELEMENT BY +",
                  .rect = {120, 2640, 2775, 375},
                  .font = bold11,
                  .tabOrder = 12},
    ControlDesign{.name = "Text12",
                  .kind = CaptionBox,
                  .text = "INCHES",
                  .rect = {3840, 2640, 735, 255},
                  .tabOrder = 13},
    ControlDesign{.name = "Text13",
                  .kind = CaptionBox,
                  .text = "MM",
                  .rect = {6240, 2640, 495, 285},
                  .tabOrder = 14},
    ControlDesign{.name = "Text14",
                  .kind = MultiLineTextBox,
                  .text = helpText,
                  .rect = {120, 3000, 6735, 2295},
                  .tabOrder = 17,
                  .caption = "HELP"},
    ControlDesign{.name = "Command3",
                  .kind = Button,
                  .text = "WEBSITE",
                  .rect = {240, 5520, 1095, 375},
                  .tabOrder = 18},
    ControlDesign{.name = "Command4",
                  .kind = Button,
                  .text = "ULTRA PRECISION FOR NON-INSULATED ELEMENTS",
                  .rect = {1560, 5520, 5295, 375},
                  .tabOrder = 19},
};

} // namespace

MainWindow::MainWindow() : DesignedWindow(windowDesign, controls) {
    connect(button("Command1"), &QPushButton::clicked, this,
            [this] { calculate(BoomUnit::inches, "Text1", "Text3"); });
    connect(button("Command2"), &QPushButton::clicked, this,
            [this] { calculate(BoomUnit::millimetres, "Text4", "Text6"); });
    connect(button("Command3"), &QPushButton::clicked, this, [] { openLinkWindow(); });
    connect(button("Command4"), &QPushButton::clicked, this, [] { openPrecisionWindow(); });
}

BoomShape MainWindow::shape() const {
    if (findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked())
        return BoomShape::round;
    if (findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked())
        return BoomShape::square;
    return BoomShape::none;
}

void MainWindow::calculate(BoomUnit unit, const char* diameterField, const char* resultField) {
    const RegionalFormat regional;
    const std::string frequency = field("Text2")->text().toStdString();
    const std::string diameter = field(diameterField)->text().toStdString();
    const BoomResult result =
        boom_correction(unit, frequency, diameter, shape(), regional.numberFormat());
    if (result.ok()) {
        showResult(resultField, result.text);
        return;
    }
    // The result field keeps its text: the calculation writes only at its end.
    const char* cause = result.cause == Input::frequency       ? "Text2"
                        : result.cause == Input::boom_diameter ? diameterField
                                                               : nullptr;
    reportFailure(this, cause != nullptr ? calculationFailure(result.status, caption(cause),
                                                              field(cause)->text())
                                         : calculationFailure(result.status, {}, {}));
}

} // namespace yagiboom
