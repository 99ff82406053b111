#pragma once
// Every picture of the game is drawn by this code, once per key and size,
// and cached: pictures a window holds stay, and of the rest the most
// recently used are kept up to a budget (4 MiB unless set). Keys name what
// to draw:
//   item:1..57, shopitem:1..14 (kind 43+n on a shop tile), nonegood, panel,
//   close, portrait:1..12, head:1..12, figure:1..12, pet:1..4, have_r,
//   none_r, btn:<caption>, bg:<screen>, deco:main1, deco:main13, deco:help.
// A button key (btn:… or close) with "~hover" or "~down" appended gives the
// button under the pointer or held down.
// An unknown key gives a neutral placeholder of the asked size.
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace zxj::art {

// How a picture button looks: at rest, under the pointer, held down.
enum class ButtonLook { Normal, Hover, Down };
// Picture buttons (btn:… and the close mark) change under the pointer and
// while held down; item slots, portraits and the like keep one look.
bool isButtonKey(const QString& key);
// The key of a button picture in a look ("btn:商店~hover"); other keys as they are.
QString keyInLook(const QString& key, ButtonLook look);

// The picture for `key`, `logical` pixels large, rendered for the device
// pixel ratio `dpr` (2 gives crisp pictures on high-DPI screens).
QPixmap picture(const QString& key, QSize logical, qreal dpr = 2.0);

// A picture drawn ahead of time (when the game was built) for `key` at this
// size and pixel ratio: picture() takes it from `load` instead of drawing it.
// An image of another size is ignored and the picture drawn as usual.
void preparePicture(const QString& key, QSize logical, qreal dpr, std::function<QImage()> load);

// What the frame of picture `key` takes up along each edge, ornaments
// included: a text laid over the picture keeps inside. None for a picture
// without a frame.
QMarginsF frameMargins(const QString& key);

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
