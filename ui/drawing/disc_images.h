#pragma once

#include <QImage>
#include <QtGlobal>
#include <array>

namespace ui {

// The six 40 x 40 pictures of a hole, indexed by engine::CellCode: empty, hover marker,
// computer, player, and the computer's and the player's discs in a winning line.
using DiscImages = std::array<QImage, 6>;

// Computes the six pictures pixel by pixel; the discs carry their letter ("O" for the computer,
// "X" for the player) in yellow over a black shadow. Needs a QGuiApplication for the font.
//
// At a device pixel ratio above 1 the pictures are made at that resolution (40 x 40 logical
// pixels, QImage::devicePixelRatio set): every device pixel takes the colour of the same
// formulas at its top-left corner in logical pixels, so the gradients and rings are those of
// ratio 1, only finer, and the letter is written at that resolution.
DiscImages CreateDiscImages(qreal ratio = 1);

// The picture `disc` of one of the DiscImages with the mark of the last disc: a thin white ring
// inside the disc's rim, from 17.5 to 19 pixels off the centre, by the same rule of a device
// pixel's top-left corner; the disc's colour and letter within it stay as they are.
QImage MarkedDisc(const QImage& disc);

}  // namespace ui
