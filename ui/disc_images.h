#pragma once

#include <QImage>
#include <array>

namespace ui {

// The six 40 x 40 pictures of a hole, indexed by engine::CellCode: empty, hover marker,
// computer, player, and the computer's and the player's discs in a winning line.
using DiscImages = std::array<QImage, 6>;

// Computes the six pictures pixel by pixel; the discs carry their letter ("O" for the computer,
// "X" for the player) in yellow over a black shadow. Needs a QGuiApplication for the font.
DiscImages CreateDiscImages();

}  // namespace ui
