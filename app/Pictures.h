#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

// The program's pictures, each loaded by file name on first use and kept for
// the rest of the run. A load that gives nothing is not kept: the next call
// looks for the file again. Callers take the result as it is: a null picture
// leaves a canvas or a menu item without one.
//
// The drawing and the two link icons are canvas backdrops and come as
// pixmaps. The five flags serve as menu icons and as the backdrop of a
// 25 x 25 canvas, so they come as icons: the Dutch one holds its three files
// ("nl.png", "nl@2x.png", "nl@3x.png", at 16 x 11, 32 x 22 and 48 x 33) and
// Qt picks the one that fits the screen's scale. To draw a flag on a canvas:
//     painter.drawPixmap(x, y, Pictures::nl().pixmap(Pictures::flagSize(), devicePixelRatioF()));
namespace Pictures {

// The hinge drawing with its dimensions marked, 285 x 204, transparent
// background ("Variabelen-Transp.gif").
QPixmap VariabelenTransp();
// 16 x 16 link icons ("Web16x16.png", "Mail16x16.png").
QPixmap Web16x16();
QPixmap Mail16x16();

// Flags of the interface languages ("<code>.png"); English is "us".
QIcon nl();
QIcon us();
QIcon de();
QIcon fr();
QIcon es();

// The flag of an interface language's code; the US flag for any code
// without one of its own, English among them.
QIcon flagOf(const QString &languageCode);

// The size of a flag at scale 1.
QSize flagSize();

// Reads one picture file by its name; a null image when it cannot. The
// default reads the files compiled into the program (":/pictures/<name>").
// Tests put their own in place to withhold, count or break files; an empty
// loader restores the default.
using Loader = std::function<QImage(const QString &fileName)>;
void setLoader(Loader loader);

// Forgets every picture loaded so far.
void clearCache();

} // namespace Pictures
