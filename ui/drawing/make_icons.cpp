// make_icons: writes the program's icon as PNG files for the desktop's icon theme, from the same
// drawing as the window icon, so that the icon has one source.
//
//   make_icons OUTPUT_DIR NAME SIZE...
//
// writes OUTPUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE. Needs a Qt platform plugin;
// the build runs it with QT_QPA_PLATFORM=offscreen.

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "ui/drawing/pictures.h"

namespace {

constexpr int kIconSize = 32;  // the size the window icon is drawn at
constexpr int kLargestSize = 1024;

// The icon at size x size. The drawn picture is enlarged pixel by pixel to the nearest multiple
// of its size at or above the size asked, so the discs keep their shape; a size in between is
// then reached by averaging neighbouring pixels. Scaling straight to a size that is no multiple
// would give the discs of the five-pixel grid uneven widths, or drop whole rows of them.
QImage IconAt(const QImage& drawn, int size) {
    const int enlarged = (size + kIconSize - 1) / kIconSize * kIconSize;
    const QImage crisp =
        drawn.scaled(enlarged, enlarged, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (enlarged == size) return crisp;
    return crisp.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int Fail(const QString& message) {
    std::fprintf(stderr, "make_icons: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) return Fail("usage: make_icons OUTPUT_DIR NAME SIZE...");
    const QDir output(arguments[1]);
    const QString name = arguments[2];

    const QImage drawn = ui::KolomixIcon()
                             .pixmap(QSize(kIconSize, kIconSize), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    if (drawn.size() != QSize(kIconSize, kIconSize))
        return Fail("the window icon has no 32 x 32 picture");

    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int size = arguments[i].toInt(&isNumber);
        if (!isNumber || size < 1 || size > kLargestSize) {
            return Fail(QStringLiteral("bad size '%1'").arg(arguments[i]));
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!output.mkpath(folder)) return Fail("cannot create " + output.filePath(folder));
        const QString file = output.filePath(folder + '/' + name + ".png");
        if (!IconAt(drawn, size).save(file, "PNG")) return Fail("cannot write " + file);
    }
    return 0;
}
