#include "Art.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include "ArtDraw.h"
#include "ArtKit.h"
#include "items/ItemCatalogue.h"
#include "state/Catalogues.h"

namespace zxj::art {

namespace {

void placeholder(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(64, 58, 52));
  p.setPen(QPen(QColor(120, 110, 100), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

// A shop entry: the item on a small wooden shelf tile.
void shopTile(QPainter& p, const QRectF& r, int kind) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(120, 80, 45));
  g.setColorAt(1, QColor(70, 42, 22));
  p.fillRect(r, g);
  QRadialGradient spot(r.center(), r.width() * 0.55);
  spot.setColorAt(0, QColor(255, 220, 150, 90));
  spot.setColorAt(1, QColor(255, 220, 150, 0));
  p.fillRect(r, spot);
  p.setPen(QPen(QColor(40, 20, 8, 120), 1));
  for (qreal y = r.top() + 6; y < r.bottom(); y += 9) p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y + 1));
  p.setPen(QPen(QColor(20, 10, 4), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(QColor(240, 200, 110), 1));
  p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
  drawItemGlyph(p, r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08), kind);
}

// Draws `pic` over r; false for no picture or a number out of its range.
bool drawPicture(QPainter& p, const QRectF& r, const Picture& pic) {
  const auto in = [&pic](int hi) { return pic.number >= 1 && pic.number <= hi; };
  const int n = pic.number;
  switch (pic.kind) {
    case PictureKind::Item:
      if (!in(zxj::ITEM_KINDS)) return false;
      drawItemTile(p, r, n);
      return true;
    case PictureKind::ShopItem:
      if (!in(zxj::SHOP_ENTRIES)) return false;
      shopTile(p, r, zxj::shopEntryKind(n));
      return true;
    case PictureKind::EmptySlot: drawEmptySlot(p, r); return true;
    case PictureKind::Panel: drawPanel(p, r); return true;
    case PictureKind::Close: drawClose(p, r, pic.look); return true;
    case PictureKind::Portrait:
    case PictureKind::Head:
      if (!in(zxj::CHARACTER_COUNT)) return false;
      drawPortrait(p, r, n, pic.kind == PictureKind::Head);
      return true;
    case PictureKind::Figure:
      if (!in(zxj::CHARACTER_COUNT)) return false;
      drawCharacter(p, r, n, Pose{});
      return true;
    case PictureKind::Pet:
      if (!in(zxj::PET_COUNT)) return false;
      drawPet(p, r, n);
      return true;
    case PictureKind::Record: drawRecord(p, r, pic.held()); return true;
    case PictureKind::Button:
      drawButton(p, r, QString::fromStdString(pic.name), pic.style == ButtonStyle::Grand, pic.look);
      return true;
    case PictureKind::Background: drawBackground(p, r, QString::fromStdString(pic.name)); return true;
    case PictureKind::Decoration: drawDecoration(p, r, QString::fromStdString(pic.name)); return true;
    case PictureKind::None: break;
  }
  return false;
}

}  // namespace

QImage render(const Picture& pic, QSize logical, qreal dpr) {
  logical = logical.expandedTo(QSize(1, 1));
  if (dpr < 1) dpr = 1;
  QImage img(QSize(qCeil(logical.width() * dpr), qCeil(logical.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  img.setDevicePixelRatio(dpr);
  // The painter draws on a second image over the same pixels. An image keeps
  // the paint engine that drew on it, with the buffers it grew while
  // stroking outlines, for as long as it lives; this one goes at the end of
  // the drawing, and the picture the caller keeps holds only its pixels.
  QImage canvas(img.bits(), img.width(), img.height(), img.bytesPerLine(), img.format());
  canvas.setDevicePixelRatio(dpr);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF r(0, 0, logical.width(), logical.height());
  if (!drawPicture(p, r, pic)) placeholder(p, r);
  p.end();
  return img;
}

namespace {

// The cache's name for `pic` at a size and pixel ratio: the picture's key.
QString pictureId(const Picture& pic, QSize logical, qreal dpr) {
  return QString::fromStdString(pic.key()) + QLatin1Char('@') + QString::number(logical.width()) + QLatin1Char('x') +
         QString::number(logical.height()) + QLatin1Char('@') + QString::number(dpr);
}

QHash<QString, std::function<QImage()>>& prepared() {
  static QHash<QString, std::function<QImage()>> loaders;
  return loaders;
}

}  // namespace

void preparePicture(const Picture& pic, QSize logical, qreal dpr, std::function<QImage()> load) {
  prepared().insert(pictureId(pic, logical, dpr), std::move(load));
}

namespace {

// The pictures drawn so far, each with the time it was last asked for.
// Pictures a window still holds cost nothing more to keep; of the others
// (those of closed screens) the cache keeps the most recently used ones up
// to a budget and lets the rest go.
struct Cached {
  QPixmap pixmap;
  qint64 bytes = 0;
  quint64 used = 0;
};

struct Cache {
  QHash<QString, Cached> entries;
  quint64 clock = 0;
  qint64 budget = 4 << 20;
};

Cache& cache() {
  static Cache c;
  return c;
}

qint64 bytesOf(const QPixmap& pm) { return qint64(pm.width()) * pm.height() * qMax(pm.depth(), 8) / 8; }

// Lets the least recently used unheld pictures go until the rest fit the budget.
void trim(Cache& c) {
  QList<QHash<QString, Cached>::iterator> loose;
  qint64 looseBytes = 0;
  for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
    if (it->pixmap.isDetached()) {
      loose.append(it);
      looseBytes += it->bytes;
    }
  if (looseBytes <= c.budget) return;
  std::sort(loose.begin(), loose.end(), [](const auto& a, const auto& b) { return a->used < b->used; });
  QStringList gone;
  for (const auto& it : loose) {
    if (looseBytes <= c.budget) break;
    looseBytes -= it->bytes;
    gone.append(it.key());
  }
  for (const QString& id : gone) c.entries.remove(id);
}

void (*afterDrawing)() = nullptr;

}  // namespace

QMarginsF frameMargins(const Picture& pic) {
  return pic.kind == PictureKind::Panel ? panelFrameMargins() : QMarginsF();
}

void setAfterDrawing(void (*hook)()) { afterDrawing = hook; }

qint64 cacheBytes() {
  qint64 n = 0;
  for (const Cached& e : cache().entries) n += e.bytes;
  return n;
}

void setCacheBudget(qint64 bytes) {
  cache().budget = qMax<qint64>(bytes, 0);
  trim(cache());
}

QPixmap picture(const Picture& pic, QSize logical, qreal dpr) {
  Cache& c = cache();
  const QString id = pictureId(pic, logical, dpr);
  auto it = c.entries.find(id);
  if (it != c.entries.end()) {
    it->used = ++c.clock;
    return it->pixmap;
  }
  QImage img;
  if (auto load = prepared().take(id)) img = load();
  const QSize shown = logical.expandedTo(QSize(1, 1));
  const qreal ratio = qMax<qreal>(dpr, 1);
  if (img.size() != QSize(qCeil(shown.width() * ratio), qCeil(shown.height() * ratio))) {
    img = render(pic, logical, dpr);
    // A screen draws dozens of pictures before its first paint: the font
    // pages each caption read go back at once rather than pile up.
    if (afterDrawing) afterDrawing();
  }
  QPixmap pm = QPixmap::fromImage(std::move(img));
  pm.setDevicePixelRatio(dpr < 1 ? 1 : dpr);
  // The caller's copy holds the new picture while the older ones are weighed.
  c.entries.insert(id, Cached{pm, bytesOf(pm), ++c.clock});
  trim(c);
  return pm;
}

}  // namespace zxj::art
