#include "ui/drawing/fame_glyph.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>

#include "ui/drawing/canvas.h"

namespace ui {

QPixmap FameGlyph(game::FameState state) {
    QImage image(34, 34, QImage::Format_RGB32);
    Canvas canvas(image);
    canvas.SetPenWidth(2);
    canvas.SetBrushColor(QApplication::palette().color(QPalette::Button));
    canvas.FillRect(QRect(0, 0, canvas.Width(), canvas.Height()));
    canvas.SetFontColor(QColor(0, 0, 255));
    canvas.SetFontPointSize(18);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(5, 0, "G");
    switch (state) {
        case game::FameState::Barred:
            canvas.SetPenColor(QColor(255, 0, 0));
            canvas.MoveTo(4, 4);
            canvas.LineTo(32, 32);
            canvas.MoveTo(4, 32);
            canvas.LineTo(32, 4);
            break;
        case game::FameState::Winner:
            canvas.SetPenColor(QColor(0, 0, 255));
            canvas.MoveTo(2, 2);
            canvas.LineTo(32, 2);
            canvas.LineTo(32, 32);
            canvas.LineTo(2, 32);
            canvas.LineTo(2, 2);
            break;
        case game::FameState::Eligible:
            break;
    }
    return QPixmap::fromImage(image);
}

}  // namespace ui
