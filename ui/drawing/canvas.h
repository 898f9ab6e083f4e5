#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {

enum class BrushStyle { Solid, Clear };

// A drawing surface with the habits of the old window framework's canvas, over a rectangle
// (`box`) of a 32-bit image (Format_RGB32 or Format_ARGB32_Premultiplied). A window's canvas covers
// its whole image; a paint box's canvas covers the paint box's rectangle of the same image, so
// both draw on one picture. Coordinates are relative to the box's top-left corner and every
// operation is clipped to the box.
//
// Pen, brush and font are state of the canvas: they stay as set until changed. A line leaves out
// its end pixel. Drawing changes only the image; Flush shows it on the surface at once.
//
// The image may be made at a display's device pixel ratio (QImage::setDevicePixelRatio): it then
// holds ratio x ratio device pixels for every pixel of the box. Coordinates stay in logical pixels
// and every operation draws at the image's resolution: a logical pixel, a thin line's step or a
// filled rectangle covers the device pixels whose centres lie in it (DeviceEdge), so adjacent
// shapes tile without gaps, and text and wide lines are drawn by a painter scaled by the ratio.
// At ratio 1 a device pixel is a logical pixel and nothing changes.
class Canvas {
  public:
    // The canvas keeps references to `image` and `surface`; both must outlive it. `surface` is
    // the widget whose paintEvent copies `image` (image and widget share coordinates); without
    // one, Flush does nothing, which suits drawing done while the image is being rebuilt.
    Canvas(QImage& image, QRect box, QWidget* surface = nullptr);
    // A canvas over the whole of an off-screen image.
    explicit Canvas(QImage& image);

    int Width() const { return box_.width(); }
    int Height() const { return box_.height(); }
    // Device pixels per logical pixel: the image's device pixel ratio.
    qreal Ratio() const { return image_.devicePixelRatio(); }
    // The box's size in device pixels.
    int DeviceWidth() const;
    int DeviceHeight() const;
    // Where device row `deviceY` of the box lies, in logical pixels from the box's top: its top
    // edge. At ratio 1 it is deviceY.
    qreal LogicalY(int deviceY) const;

    void SetPenColor(const QColor& color) { penColor_ = color; }
    // Width in pixels, at least 1. Lines of width 1 are drawn pixel by pixel; wider ones are
    // aliased with round caps and joins and include their end points.
    void SetPenWidth(int width);

    void SetBrushColor(const QColor& color) { brushColor_ = color; }
    void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
    BrushStyle GetBrushStyle() const { return brushStyle_; }

    // The font. A face, style or size change keeps the other settings; the two height kinds and
    // the point size replace one another, as the last one set holds.
    void SetFont(const QFont& font);
    QFont Font() const { return font_; }
    void SetFontFace(const QString& family);
    void SetFontBold(bool bold);
    // A character height of `pixels` (the em size).
    void SetFontPixelSize(int pixels);
    // A cell height of `pixels`: the largest pixel size whose ascent plus descent is at most
    // `pixels` (exactly `pixels` for the faces we use). Kept when the face or style changes.
    void SetFontCellHeight(int pixels);
    void SetFontPointSize(int points);
    // Antialiased text is the default; literal-colour text that is recoloured afterwards pixel by
    // pixel needs it off.
    void SetFontAntialias(bool antialias);
    void SetFontColor(const QColor& color) { fontColor_ = color; }
    QColor FontColor() const { return fontColor_; }

    QPoint PenPosition() const { return penPosition_; }
    void MoveTo(int x, int y) { penPosition_ = QPoint(x, y); }
    // A line in the pen's colour and width from the pen position to (x, y), which becomes the pen
    // position. A 1-pixel line leaves out (x, y), so a closed path of lines draws every corner
    // once.
    void LineTo(int x, int y);

    // Fills `rect` with the brush colour, whatever the brush style.
    void FillRect(const QRect& rect);
    // Writes `text` with the top-left of its text cell at (x, y): the baseline is y plus the
    // font's ascent. With a solid brush the cell (the text's advance by ascent plus descent) is
    // first filled with the brush colour.
    void TextOut(int x, int y, const QString& text);

    // The pixel at (x, y) as opaque RGB (the first device pixel of it); 0 outside the box.
    QRgb Pixel(int x, int y) const;
    // Sets one pixel (all its device pixels); nothing outside the box.
    void SetPixel(int x, int y, QRgb color);
    void SetPixel(int x, int y, const QColor& color) { SetPixel(x, y, color.rgb()); }
    // Copies every pixel of `picture` with its top-left at (x, y), replacing what was there.
    // A picture made at the canvas's ratio is copied device pixel for device pixel; another is
    // scaled to the logical size it has at its own ratio.
    void Draw(int x, int y, const QImage& picture);
    // The same for the picture's logical rows firstRow .. firstRow + rowCount - 1 alone, exactly
    // as Draw of the whole picture would leave them: drawing all rows in parts equals one Draw.
    void DrawRows(int x, int y, const QImage& picture, int firstRow, int rowCount);
    // The first device pixel of device row `deviceY` of the box, for direct writes of opaque
    // colours. Requires 0 <= deviceY < DeviceHeight(); the row has DeviceWidth() pixels. At
    // ratio 1 these are the box's logical rows.
    QRgb* ScanLine(int deviceY);

    // Shows `rect` (canvas coordinates, clipped to the box) on the surface at once, by a
    // synchronous repaint that handles no input. Nothing without a surface.
    void Flush(const QRect& rect);
    void Flush() { Flush(QRect(0, 0, Width(), Height())); }

  private:
    enum class HeightKind { Pixels, Cell, Points };

    void ApplyHeight();
    // The device coordinate of the logical edge v of the image (not of the box).
    int DeviceEdge(int v) const;
    // The device pixels of the image that a logical rectangle of the box covers, clipped to the
    // box.
    QRect DeviceRect(const QRect& rect) const;
    void FillDevice(const QRect& deviceRect, QRgb color);
    void DrawThinLine(QPoint from, QPoint to);
    void DrawWideLine(QPoint from, QPoint to);

    QImage& image_;
    QRect box_;
    QWidget* surface_;

    QPoint penPosition_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    QColor brushColor_{Qt::white};
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QFont font_;
    HeightKind heightKind_ = HeightKind::Pixels;
    int height_ = 11;
    QColor fontColor_{Qt::black};
};

}  // namespace ui
