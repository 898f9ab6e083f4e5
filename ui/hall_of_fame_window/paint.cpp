// The hall-of-fame window's drawing: the shaded title, the framed table with its headings, the
// stripes and the rows of the shown strategy.

#include <QString>
#include <cmath>

#include "halloffame/windows1252.h"
#include "ui/controls.h"
#include "ui/drawing/canvas_image.h"
#include "ui/hall_of_fame_window/date.h"
#include "ui/hall_of_fame_window/hall_of_fame_window.h"

namespace ui {

namespace {

constexpr int kRings = 25;
constexpr int kRowHeight = 25;  // a stripe of 24 pixel rows and the gap below it
constexpr int kStripeInset = 25;

QColor StripeColor(int n) {
    return n % 2 == 1 ? QColor(0, 0, 170) : QColor(0, 0, 150);
}

// The colour of place 1..9; place 10 has none of its own.
QColor PlaceColor(int place) {
    switch (place) {
        case 1:
            return QColor(255, 255, 166);
        case 2:
            return QColor(217, 217, 217);
        case 3:
            return QColor(255, 205, 0);
        default:
            return QColor(252, 173, 228);
    }
}

QFont TitleFont() {
    QFont font = PixelFont("MS Sans Serif", 40, true);
    // Every pixel of the letters must be exactly black to take the row's shade.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Before a box is painted its canvas takes the box's font and a solid brush of its colour, so
// that its painting starts from the same state every time.
void PreparePaintBox(Canvas& box, const QFont& font, QColor fontColor, QColor color) {
    box.SetFont(font);
    box.SetFontColor(fontColor);
    box.SetBrushColor(color);
    box.SetBrushStyle(BrushStyle::Solid);
}

QString Decimal(int value) {
    return QString::number(value);
}

}  // namespace

// The window's content is rebuilt into its image, made again first if the window's device pixel
// ratio has changed: first the window's colour, then the paint boxes in the order they were
// created.
void HallOfFameWindow::RebuildCanvas() {
    if (RatioChanged(image_, *this)) image_ = CanvasImageFor(*this, size());
    const QColor color = palette().color(QPalette::Window);
    image_.fill(color);
    PreparePaintBox(titleBox_, TitleFont(), Qt::black, color);
    PaintTitle();
    PreparePaintBox(tableBox_, font(), palette().color(QPalette::WindowText), color);
    PaintTable();
    update();
}

// "winnaars KOLOMIX" in black, then every black pixel recoloured by its row: orange at the top,
// yellow at row 29, orange again at the bottom. The shade of a device row is that of its place
// in logical pixels, so at a higher ratio the letters are finer and the shading smoother.
void HallOfFameWindow::PaintTitle() {
    titleBox_.TextOut(0, 0, tr("winnaars KOLOMIX"));
    const int middle = titleBox_.Height() / 2;
    for (int y = 0; y < titleBox_.DeviceHeight(); ++y) {
        const int green = static_cast<int>(255 - 5 * std::abs(middle - titleBox_.LogicalY(y) - 3));
        const QRgb shade = qRgb(255, green, 0);
        QRgb* row = titleBox_.ScanLine(y);
        for (int x = 0; x < titleBox_.DeviceWidth(); ++x) {
            if (qRed(row[x]) == 0 && qGreen(row[x]) == 0 && qBlue(row[x]) == 0) row[x] = shade;
        }
    }
}

// 25 rings from the outside in, blue turning to cyan; the right and bottom edges of the
// outermost ring fall just outside the box. Then the headings above the table, on the window.
void HallOfFameWindow::PaintTable() {
    const int width = tableBox_.Width();
    const int height = tableBox_.Height();
    for (int i = 0; i < kRings; ++i) {
        tableBox_.SetPenColor(QColor(0, 120 + 5 * i, 255));
        tableBox_.MoveTo(i, i);
        tableBox_.LineTo(width - i, i);
        tableBox_.LineTo(width - i, height - i);
        tableBox_.LineTo(i, height - i);
        tableBox_.LineTo(i, i);
    }

    canvas_.SetFont(font());
    canvas_.SetFontColor(QColor(255, 212, 0));
    canvas_.SetBrushColor(palette().color(QPalette::Window));
    canvas_.SetBrushStyle(BrushStyle::Solid);
    canvas_.TextOut(60, 65, tr("naam"));
    canvas_.TextOut(290, 65, tr("level"));
    canvas_.TextOut(350, 65, tr("zetten"));
    canvas_.TextOut(420, 65, tr("datum"));

    DrawRowStripes();
    DrawPlaces();
}

// Ten stripes inside the rings; they also wipe the rows drawn before.
void HallOfFameWindow::DrawRowStripes() {
    const int right = tableBox_.Width() - kStripeInset;
    for (int n = 1; n <= halloffame::kPlaces; ++n) {
        tableBox_.SetBrushColor(StripeColor(n));
        tableBox_.FillRect(QRect(QPoint(kStripeInset, kRowHeight * n),
                                 QPoint(right, kRowHeight * n + kRowHeight - 2)));
    }
    tableBox_.Flush();
}

// The places of the shown strategy, each on its stripe; an empty place leaves its stripe blank.
// Place 10 keeps the font colour last set, that of place 9 once the places above are filled.
void HallOfFameWindow::DrawPlaces() {
    const int strategy = ShownStrategy();
    const QString dateFormat = ShortDateFormat();
    for (int n = 1; n <= halloffame::kPlaces; ++n) {
        const halloffame::HofRecord& record =
            hallOfFame_.Record(halloffame::HofRecordNumber(strategy, n));
        if (record.level == 0) continue;
        const int y = kRowHeight * n + 4;
        tableBox_.SetBrushColor(StripeColor(n));
        if (n < halloffame::kPlaces) tableBox_.SetFontColor(PlaceColor(n));
        tableBox_.TextOut(30, y, Decimal(n));
        tableBox_.TextOut(
            60, y,
            QString::fromStdU32String(halloffame::DecodeWindows1252(halloffame::HofName(record))));
        tableBox_.TextOut(300, y, Decimal(record.level));
        tableBox_.TextOut(350, y, Decimal(record.moves));
        const QString date = HofDateText(record.date, dateFormat);
        if (!date.isEmpty()) tableBox_.TextOut(390, y, date);
    }
    tableBox_.Flush();
}

}  // namespace ui
