#pragma once
// Every picture of the game is drawn by this code, once per picture and
// size, and cached under the picture's key: pictures a window holds stay,
// and of the rest the most recently used are kept up to a budget (4 MiB
// unless set). A picture value (core/layout/Picture.h) says what to draw:
// items 1..57, shop entries 1..14 (kind 43+n on a shop tile), the empty
// slot, the panel, the close mark, portraits, heads and figures 1..12,
// pets 1..4, save slots, buttons by caption, style and look, backgrounds
// by screen, and the decorations main1, main13 and help. A number out of
// range, or no picture, gives a neutral placeholder of the asked size.
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

#include "layout/Picture.h"

namespace zxj::art {

// `pic`, `logical` pixels large, rendered for the device pixel ratio `dpr`
// (2 gives crisp pictures on high-DPI screens).
QPixmap picture(const Picture& pic, QSize logical, qreal dpr = 2.0);

// `pic` drawn ahead of time (when the game was built) at this size and
// pixel ratio: picture() takes it from `load` instead of drawing it. An
// image of another size is ignored and the picture drawn as usual.
void preparePicture(const Picture& pic, QSize logical, qreal dpr, std::function<QImage()> load);

// What the frame of `pic` takes up along each edge, ornaments included: a
// text laid over the picture keeps inside. None for a picture without a
// frame.
QMarginsF frameMargins(const Picture& pic);

// The field red text lies on, in the description panel's darkest ink: the
// game's pure red reads on it as well as the pale texts do on their wells
// (a contrast of about 5 : 1). A hairline of the frames' gold rims it.
QColor redFieldColour();
void drawRedField(QPainter& p, const QRectF& r);

// Runs after each picture drawn (not taken from the cache or prepared):
// its captions have read the font files, whose pages may then go back.
void setAfterDrawing(void (*hook)());

// Bytes of picture data the cache holds now, held by windows or not.
qint64 cacheBytes();
// How many bytes of pictures no window holds the cache may keep.
void setCacheBudget(qint64 bytes);

}  // namespace zxj::art
