#pragma once
// Small drawing helpers shared by every picture: fonts, colours, bevels,
// fitted text.
#include <QColor>
#include <QFont>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace zxj::art {

enum class Face { Kai, Song };

// A CJK font of the given pixel size (楷体 → AR PL UKai CN, 宋体 → AR PL UMing CN).
QFont cjkFont(Face face, qreal pixelSize, bool bold = false);

// A gradient with its colour stops, for example
// withStops(QLinearGradient(0, 0, 0, 10), {{0, top}, {1, bottom}}).
template <typename G>
G withStops(G g, const QGradientStops& stops) {
  g.setStops(stops);
  return g;
}

// Colour helpers.
QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(QColor c, int alpha);

// A raised (or sunken) bevelled box filled with a vertical gradient.
void bevelBox(QPainter& p, const QRectF& r, const QColor& face, bool raised = true, qreal radius = 3);
// A sunken well for a slot or a label.
void well(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 2);
// A double gold frame line around r.
void goldFrame(QPainter& p, const QRectF& r, qreal width = 1.5);
// Corner ornaments (small gold cloud hooks) inside r.
void cornerOrnaments(QPainter& p, const QRectF& r, qreal size);

// Text drawn with a dark outline and a vertical gold-ish gradient, shrunk to fit r.
void outlinedText(QPainter& p, const QRectF& r, const QString& text, QFont font, const QColor& top,
                  const QColor& bottom, const QColor& outline, qreal outlineWidth, int align = Qt::AlignCenter);
// The largest pixel size (≤ maxPx) at which text fits in r on one line.
qreal fitPixelSize(const QString& text, const QFont& font, const QSizeF& r, qreal maxPx);

// Plain text, right-aligned so that it ends at `rightX`, centred on `centerY`.
void captionLeftOf(QPainter& p, qreal rightX, qreal centerY, const QString& text, const QFont& font,
                   const QColor& color);

// Deterministic small pseudo-random numbers for textures.
struct Noise {
  quint32 state;
  explicit Noise(quint32 seed) : state(seed * 2654435761u + 12345u) {}
  quint32 next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  qreal unit() { return (next() & 0xFFFFFF) / qreal(0x1000000); }
};

// Star with n points.
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal rotationDeg = -90);

}  // namespace zxj::art
