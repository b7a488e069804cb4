// The precision window's design and click handlers.
#include "precision_window.h"

#include "failure_report.h"
#include "notes_window.h"
#include "open_request.h"
#include "precision_correction.h"
#include "window_printing.h"

#include <QPushButton>

#include <array>
#include <string>

namespace yagiboom {

namespace {

constexpr WindowDesign windowDesign{.name = "ultra",
                                    .title = "PRECISION",
                                    .width = 7755,
                                    .height = 6375,
                                    .background = qRgb(192, 255, 255)};

constexpr const char* instructions =
    "DO NOT CORRECT THE \r\nDRIVEN IF IT IS \r\nINSULATED FROM THE \r\nBOOM. CORRECT ALL \r\n"
    "PARASITIC ELEMENTS \r\n(DIRECTORS AND \r\nREFLECTOR). IF YOU \r\nHAVE MORE THAN 14 \r\n"
    "ELEMENTS THEN \r\nRERUN A SECOND \r\nTIME WITH THE \r\nREMAINING ELEMENT \r\nLENGTHS.\r\n"
    "IF \"OUT OF RANGE\" \r\nAPPEARS, CHANGE \r\nTHE BOOM OR ELEMENT DIAMETERS UNTIL IT IS "
    "ACCEPTED. \r\n";

using enum ControlKind;

// Element k (1 to 14) reads its length from Text(7 + k) and shows the corrected length
// in Text(23 + k); the rows are 360 twips apart.
constexpr std::array controls{
    ControlDesign{.name = "Text1",
                  .kind = CaptionBox,
                  .text = "INPUT FREQ IN MHZ",
                  .rect = {120, 120, 2415, 375},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 0},
    ControlDesign{.name = "Text2",
                  .kind = TextBox,
                  .text = "1296.2",
                  .rect = {2640, 120, 975, 285},
                  .tabOrder = 1,
                  .numeric = true,
                  .caption = "INPUT FREQ IN MHZ"},
    ControlDesign{.name = "Text22",
                  .kind = MultiLineTextBox,
                  .text = "INPUT THE BOOM AND ELEMENT \r\nDIAMETERS IN MILLIMETERS\r\n",
                  .rect = {3840, 360, 3735, 615},
                  .font = boldItalic13,
                  .textColour = blue,
                  .tabOrder = 21},
    ControlDesign{.name = "Text3",
                  .kind = CaptionBox,
                  .text = "INPUT BOOM DIA",
                  .rect = {120, 480, 2295, 285},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 2},
    ControlDesign{.name = "Text4",
                  .kind = TextBox,
                  .text = "16.2",
                  .rect = {2640, 480, 975, 285},
                  .tabOrder = 3,
                  .numeric = true,
                  .caption = "INPUT BOOM DIA"},
    ControlDesign{.name = "Text5",
                  .kind = CaptionBox,
                  .text = "INPUT ELEMENT DIA",
                  .rect = {120, 840, 2415, 375},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 4},
    ControlDesign{.name = "Text6",
                  .kind = TextBox,
                  .text = "3.18",
                  .rect = {2640, 840, 975, 285},
                  .tabOrder = 5,
                  .numeric = true,
                  .caption = "INPUT ELEMENT DIA"},
    ControlDesign{.name = "Text7",
                  .kind = MultiLineCaptionBox,
                  .text = "INPUT ELEMENT LENGTHS",
                  .rect = {120, 1320, 1815, 525},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 6},
    ControlDesign{.name = "Text23",
                  .kind = MultiLineCaptionBox,
                  .text = "CORRECTED ELEMENT LENGTHS\r\n",
                  .rect = {5160, 1320, 1455, 975},
                  .font = bold13,
                  .textColour = blue,
                  .tabOrder = 22},
    ControlDesign{.name = "Text39",
                  .kind = TextBox,
                  .text = "OUT OF RANGE",
                  .rect = {120, 1920, 1935, 375},
                  .font = bold13,
                  .textColour = red,
                  .tabOrder = 39,
                  .alignment = Align::Centre,
                  .visible = false,
                  .caption = "OUT OF RANGE"},
    ControlDesign{.name = "Text38",
                  .kind = MultiLineTextBox,
                  .text = instructions,
                  .rect = {120, 2520, 1935, 3735},
                  .tabOrder = 37,
                  .caption = "INSTRUCTIONS"},
    ControlDesign{.name = "Command1",
                  .kind = Button,
                  .text = "CALCULATION",
                  .rect = {4320, 2520, 1455, 495},
                  .tabOrder = 38},
    ControlDesign{.name = "Command3",
                  .kind = Button,
                  .text = "PRINT",
                  .rect = {4320, 3360, 1455, 495},
                  .tabOrder = 40},
    ControlDesign{.name = "Command4",
                  .kind = Button,
                  .text = "NOTES",
                  .rect = {4320, 4200, 1455, 495},
                  .tabOrder = 43},
    ControlDesign{.name = "Text40",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {4680, 5160, 615, 285},
                  .tabOrder = 41,
                  .numeric = true,
                  .caption = "NEGATIVE REACTANCE"},
    ControlDesign{.name = "Text54",
                  .kind = MultiLineCaptionBox,
                  .text = "NEGATIVE REACTANCE \r\naccording to RUX'S LAW \r\n(QUMEX)\r\n",
                  .rect = {3840, 5520, 2295, 735},
                  .textColour = blue,
                  .tabOrder = 42,
                  .alignment = Align::Centre},
    ControlDesign{.name = "Text8",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 1320, 975, 285},
                  .tabOrder = 7,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 1"},
    ControlDesign{.name = "Text9",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 1680, 975, 285},
                  .tabOrder = 8,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 2"},
    ControlDesign{.name = "Text10",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 2040, 975, 285},
                  .tabOrder = 9,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 3"},
    ControlDesign{.name = "Text11",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 2400, 975, 285},
                  .tabOrder = 10,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 4"},
    ControlDesign{.name = "Text12",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 2760, 975, 285},
                  .tabOrder = 11,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 5"},
    ControlDesign{.name = "Text13",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 3120, 975, 285},
                  .tabOrder = 12,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 6"},
    ControlDesign{.name = "Text14",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 3480, 975, 285},
                  .tabOrder = 13,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 7"},
    ControlDesign{.name = "Text15",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 3840, 975, 285},
                  .tabOrder = 14,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 8"},
    ControlDesign{.name = "Text16",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 4200, 975, 285},
                  .tabOrder = 15,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 9"},
    ControlDesign{.name = "Text17",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 4560, 975, 285},
                  .tabOrder = 16,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 10"},
    ControlDesign{.name = "Text18",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 4920, 975, 285},
                  .tabOrder = 17,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 11"},
    ControlDesign{.name = "Text19",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 5280, 975, 285},
                  .tabOrder = 18,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 12"},
    ControlDesign{.name = "Text20",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 5640, 975, 285},
                  .tabOrder = 19,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 13"},
    ControlDesign{.name = "Text21",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {2160, 6000, 975, 285},
                  .tabOrder = 20,
                  .numeric = true,
                  .caption = "INPUT ELEMENT LENGTH 14"},
    ControlDesign{.name = "Text24",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 1320, 855, 285},
                  .tabOrder = 23,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 1"},
    ControlDesign{.name = "Text25",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 1680, 855, 285},
                  .tabOrder = 24,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 2"},
    ControlDesign{.name = "Text26",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 2040, 855, 285},
                  .tabOrder = 25,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 3"},
    ControlDesign{.name = "Text27",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 2400, 855, 285},
                  .tabOrder = 26,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 4"},
    ControlDesign{.name = "Text28",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 2760, 855, 285},
                  .tabOrder = 27,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 5"},
    ControlDesign{.name = "Text29",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 3120, 855, 285},
                  .tabOrder = 28,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 6"},
    ControlDesign{.name = "Text30",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 3480, 855, 285},
                  .tabOrder = 29,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 7"},
    ControlDesign{.name = "Text31",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 3840, 855, 285},
                  .tabOrder = 30,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 8"},
    ControlDesign{.name = "Text32",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 4200, 855, 285},
                  .tabOrder = 31,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 9"},
    ControlDesign{.name = "Text33",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 4560, 855, 285},
                  .tabOrder = 32,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 10"},
    ControlDesign{.name = "Text34",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 4920, 855, 285},
                  .tabOrder = 33,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 11"},
    ControlDesign{.name = "Text35",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 5280, 855, 285},
                  .tabOrder = 34,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 12"},
    ControlDesign{.name = "Text36",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 5640, 855, 285},
                  .tabOrder = 35,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 13"},
    ControlDesign{.name = "Text37",
                  .kind = TextBox,
                  .text = "0",
                  .rect = {6720, 6000, 855, 285},
                  .tabOrder = 36,
                  .numeric = true,
                  .caption = "CORRECTED ELEMENT LENGTH 14"},
};

QString lengthField(int element) {
    return QStringLiteral("Text%1").arg(8 + element);
}
QString resultField(int element) {
    return QStringLiteral("Text%1").arg(24 + element);
}

} // namespace

PrecisionWindow::PrecisionWindow() : DesignedWindow(windowDesign, controls) {
    connect(button("Command1"), &QPushButton::clicked, this, &PrecisionWindow::calculate);
    connect(button("Command3"), &QPushButton::clicked, this, &PrecisionWindow::print);
    connect(button("Command4"), &QPushButton::clicked, this, [] { openNotesWindow(); });
}

void PrecisionWindow::calculate() {
    const RegionalFormat regional;
    const std::string frequency = field("Text2")->text().toStdString();
    const std::string boomDiameter = field("Text4")->text().toStdString();
    const std::string elementDiameter = field("Text6")->text().toStdString();
    std::array<std::string, element_count> lengths;
    PrecisionInputs inputs{frequency, boomDiameter, elementDiameter, {}};
    for (int k = 0; k < element_count; ++k) {
        lengths[k] = field(lengthField(k))->text().toStdString();
        inputs.lengths[k] = lengths[k];
    }
    const PrecisionResult result = precision_correction(inputs, regional.numberFormat());

    // Apply exactly what the run produced: a failure in row k leaves rows k to 14, the
    // indicator and the reactance as they were.
    for (int k = 0; k < result.lengths_written; ++k)
        showResult(resultField(k), result.lengths[k]);
    if (result.range_reached)
        field("Text39")->setVisible(result.out_of_range);
    if (result.reactance_reached)
        showResult(QStringLiteral("Text40"), result.reactance);
    if (result.ok())
        return;

    QString cause;
    switch (result.cause) {
    case Input::frequency:
        cause = QStringLiteral("Text2");
        break;
    case Input::boom_diameter:
        cause = QStringLiteral("Text4");
        break;
    case Input::element_diameter:
        cause = QStringLiteral("Text6");
        break;
    case Input::element_length:
        cause = lengthField(result.element);
        break;
    case Input::none:
        break;
    }
    reportFailure(this, cause.isEmpty() ? calculationFailure(result.status, {}, {})
                                        : calculationFailure(result.status, caption(cause),
                                                             field(cause)->text()));
}

void PrecisionWindow::print() {
    if (const auto failure = printWindow(this))
        reportFailure(this, *failure);
}

QWidget* openPrecisionWindow() {
    static OpenRequest request([] { return new PrecisionWindow; });
    return request.open();
}

} // namespace yagiboom
