// The hall-of-fame window's drawing: the shaded title, the framed table with its headings, the
// stripes and the rows of the shown strategy.

#include <QString>
#include <cstdlib>

#include "halloffame/windows1252.h"
#include "ui/form_controls.h"
#include "ui/tform4.h"
#include "ui/tform4_date.h"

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

// What the old framework did before a paint box's handler ran: the paint box's font, and a
// solid brush of its colour.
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

// The window's content is rebuilt into its image: first the form's colour, then the paint boxes
// in the order they were created.
void TForm4::RebuildCanvas() {
    const QColor color = palette().color(QPalette::Window);
    image_.fill(color);
    PreparePaintBox(PaintBox1, TitleFont(), Qt::black, color);
    PaintBox1Paint();
    PreparePaintBox(PaintBox2, font(), palette().color(QPalette::WindowText), color);
    PaintBox2Paint();
    update();
}

// "winnaars KOLOMIX" in black, then every black pixel recoloured by its row: orange at the top,
// yellow at row 29, orange again at the bottom.
void TForm4::PaintBox1Paint() {
    PaintBox1.TextOut(0, 0, "winnaars KOLOMIX");
    const int height = PaintBox1.Height();
    for (int y = 0; y < height; ++y) {
        const QRgb shade = qRgb(255, 255 - 5 * std::abs(height / 2 - y - 3), 0);
        QRgb* row = PaintBox1.ScanLine(y);
        for (int x = 0; x < PaintBox1.Width(); ++x) {
            if (qRed(row[x]) == 0 && qGreen(row[x]) == 0 && qBlue(row[x]) == 0) row[x] = shade;
        }
    }
}

// 25 rings from the outside in, blue turning to cyan; the right and bottom edges of the
// outermost ring fall just outside the box. Then the headings above the table, on the window.
void TForm4::PaintBox2Paint() {
    const int width = PaintBox2.Width();
    const int height = PaintBox2.Height();
    for (int i = 0; i < kRings; ++i) {
        PaintBox2.SetPenColor(QColor(0, 120 + 5 * i, 255));
        PaintBox2.MoveTo(i, i);
        PaintBox2.LineTo(width - i, i);
        PaintBox2.LineTo(width - i, height - i);
        PaintBox2.LineTo(i, height - i);
        PaintBox2.LineTo(i, i);
    }

    canvas_.SetFont(font());
    canvas_.SetFontColor(QColor(255, 212, 0));
    canvas_.SetBrushColor(palette().color(QPalette::Window));
    canvas_.SetBrushStyle(BrushStyle::Solid);
    canvas_.TextOut(60, 65, "naam");
    canvas_.TextOut(290, 65, "level");
    canvas_.TextOut(350, 65, "zetten");
    canvas_.TextOut(420, 65, "datum");

    DrawRowStripes();
    DrawHofRows();
}

// Ten stripes inside the rings; they also wipe the rows drawn before.
void TForm4::DrawRowStripes() {
    const int right = PaintBox2.Width() - kStripeInset;
    for (int n = 1; n <= halloffame::kPlaces; ++n) {
        PaintBox2.SetBrushColor(StripeColor(n));
        PaintBox2.FillRect(QRect(QPoint(kStripeInset, kRowHeight * n),
                                 QPoint(right, kRowHeight * n + kRowHeight - 2)));
    }
    PaintBox2.Flush();
}

// The places of the shown strategy, each on its stripe; an empty place leaves its stripe blank.
// Place 10 keeps the font colour last set, that of place 9 once the places above are filled.
void TForm4::DrawHofRows() {
    const int strategy = ShownStrategy();
    const QString dateFormat = ShortDateFormat();
    for (int n = 1; n <= halloffame::kPlaces; ++n) {
        const halloffame::THofRecord& record =
            hallOfFame_.Record(halloffame::HofRecordNumber(strategy, n));
        if (record.Level == 0) continue;
        const int y = kRowHeight * n + 4;
        PaintBox2.SetBrushColor(StripeColor(n));
        if (n < halloffame::kPlaces) PaintBox2.SetFontColor(PlaceColor(n));
        PaintBox2.TextOut(30, y, Decimal(n));
        PaintBox2.TextOut(
            60, y,
            QString::fromStdU32String(halloffame::DecodeWindows1252(halloffame::HofName(record))));
        PaintBox2.TextOut(300, y, Decimal(record.Level));
        PaintBox2.TextOut(350, y, Decimal(record.Moves));
        const QString date = HofDateText(record.Date, dateFormat);
        if (!date.isEmpty()) PaintBox2.TextOut(390, y, date);
    }
    PaintBox2.Flush();
}

}  // namespace ui
