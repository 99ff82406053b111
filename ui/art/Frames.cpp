// Screens, buttons and small pictures: backgrounds with their captions,
// picture buttons, the description panel, the close mark, the save-slot
// pictures and the decorations.
#include <climits>

#include <QHash>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "ArtDraw.h"
#include "ArtKit.h"
#include "layout/ScreenBackground.h"

namespace zxj::art {

namespace {

// Gold gradient ends and the dark outline ink, shared by the screen titles, the button captions
// and the help plaque so that they all match.
const QColor GOLD_TOP(255, 240, 170), GOLD_BOTTOM(225, 160, 50), DARK_INK(35, 12, 4);
// Colour of the plain captions beside the main window's labels and money line, passed to
// captionLeftOf.
const QColor CAPTION(236, 196, 110);

// A twips rectangle as logical pixels.
QRectF tw(int left, int top, int width, int height) { return QRectF(left / 15.0, top / 15.0, width / 15.0, height / 15.0); }

// A round glow fading out from `colour` at its centre, squeezed by `squeeze`.
void softGlow(QPainter& p, QPointF centre, QPointF squeeze, qreal radius, QColor colour) {
  // The painter state is saved so that the translate and scale apply only to this glow. The circle
  // of `radius` becomes an ellipse of radius × squeeze; for example, squeeze (1, 0.25) with radius
  // 40 gives half-axes of 40 and 10.
  p.save();
  p.translate(centre);
  p.scale(squeeze.x(), squeeze.y());
  QRadialGradient g(QPointF(0, 0), radius);
  g.setColorAt(0, colour);
  // The outer stop keeps the same hue at alpha 0, so the glow fades to transparent rather than to
  // black. `colour` is a by-value parameter, so changing it leaves the caller's colour untouched.
  colour.setAlpha(0);
  g.setColorAt(1, colour);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), radius, radius);
  p.restore();
}

// Warm lacquer backdrop with a faint cloud pattern.
void lacquer(QPainter& p, const QRectF& r, quint32 seed) {
  // The three stops darken from top to bottom, and the fill covers the whole of r before any
  // pattern is laid on it.
  auto g = withStops(QLinearGradient(r.topLeft(), r.bottomLeft()),
        {{0, QColor(62, 30, 20)}, {0.5, QColor(44, 22, 16)}, {1, QColor(30, 16, 12)}});
  p.fillRect(r, g);
  // Cloud scrolls, sparse and faint.
  Noise n(seed);
  // The clip keeps cloud strokes that start near an edge inside r. The save is undone only after
  // the vignette, so the vignette is clipped too.
  p.save();
  p.setClipRect(r);
  p.setPen(QPen(QColor(255, 200, 120, 11), 1.4));
  p.setBrush(Qt::NoBrush);
  // The number of clouds grows with the area. For 727 × 451 it is int(327877 / 9000) + 4 = 36 + 4
  // = 40, and an empty rectangle still gets 4.
  int count = int(r.width() * r.height() / 9000) + 4;
  // Each cloud draws three numbers from `n` in a fixed order, so the same seed repaints the same
  // pattern every time.
  for (int i = 0; i < count; ++i) {
    QPointF c(r.left() + n.unit() * r.width(), r.top() + n.unit() * r.height());
    // The cloud size runs from 8 to 18 px, and every curve below is a multiple of it.
    qreal s = 8 + n.unit() * 10;
    QPainterPath cl;
    cl.moveTo(c + QPointF(-s * 2, s * 0.4));
    cl.cubicTo(c + QPointF(-s * 2, -s), c + QPointF(-s * 0.4, -s), c + QPointF(-s * 0.4, 0));
    cl.cubicTo(c + QPointF(-s * 0.4, -s * 1.4), c + QPointF(s * 1.4, -s * 1.4), c + QPointF(s * 1.2, 0));
    cl.cubicTo(c + QPointF(s * 1.2, s * 0.6), c + QPointF(s * 0.4, s * 0.6), c + QPointF(s * 0.5, 0));
    // A new subpath starts the flat base line, so it is not joined to where the last curl ended.
    cl.moveTo(c + QPointF(-s * 2, s * 0.4));
    cl.lineTo(c + QPointF(s * 2.2, s * 0.4));
    p.drawPath(cl);
  }
  // Vignette.
  auto v = withStops(QRadialGradient(r.center(), qMax(r.width(), r.height()) * 0.75),
        {{0.6, QColor(0, 0, 0, 0)}, {1, QColor(0, 0, 0, 110)}});
  // The radial fill is clear out to 60 % of a radius that is three quarters of the longer side,
  // then darkens to alpha 110, so only the outer band and the corners dim.
  p.fillRect(r, v);
  p.restore();
}

// Outer frame of a screen: a carved wooden border with a gold line.
void screenBorder(QPainter& p, const QRectF& r) {
  // The border is drawn from the outside in: a 4 px dark line, a 2 px brown line, the gold frame 5
  // px in, and the ornaments 9 px in. Each line overlaps the one before it.
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(20, 8, 4), 4));
  p.drawRect(r.adjusted(2, 2, -2, -2));
  p.setPen(QPen(QColor(120, 60, 30), 2));
  p.drawRect(r.adjusted(3, 3, -3, -3));
  goldFrame(p, r.adjusted(5, 5, -5, -5), 1.2);
  cornerOrnaments(p, r.adjusted(9, 9, -9, -9), 10);
  p.restore();
}

// A title bar across the top with the title on a plaque.
void titleBar(QPainter& p, const QRectF& r, const QString& title, qreal h) {
  // The bar is inset 6 px on the left, top and right, which puts it just inside the gold frame
  // line that screenBorder draws 5 px in.
  QRectF bar(r.left() + 6, r.top() + 6, r.width() - 12, h);
  auto g = withStops(QLinearGradient(bar.topLeft(), bar.bottomLeft()),
        {{0, QColor(130, 30, 20)}, {0.5, QColor(95, 20, 14)}, {1, QColor(60, 12, 8)}});
  p.fillRect(bar, g);
  p.setPen(QPen(QColor(230, 180, 80), 1));
  p.drawLine(bar.bottomLeft(), bar.bottomRight());
  p.setPen(QPen(QColor(20, 5, 0), 1));
  p.drawLine(bar.bottomLeft() + QPointF(0, 1), bar.bottomRight() + QPointF(0, 1));
  // Meander pattern along the bar.
  p.setPen(QPen(QColor(230, 170, 80, 60), 1));
  // The hooks repeat every 10 px. The loop stops 8 px short of the right edge, so the last 6
  // px-wide hook stays on the bar.
  for (qreal x = bar.left() + 4; x < bar.right() - 8; x += 10) {
    qreal y = bar.center().y();
    p.drawLine(QPointF(x, y - 3), QPointF(x + 6, y - 3));
    p.drawLine(QPointF(x + 6, y - 3), QPointF(x + 6, y + 3));
    p.drawLine(QPointF(x + 6, y + 3), QPointF(x + 2, y + 3));
  }
  // The title font starts at 78 % of the bar height, and outlinedText shrinks it further if the
  // text does not fit.
  QFont f = cjkFont(Face::Kai, h * 0.78, true);
  QFontMetricsF fm(f);
  // The plaque is as wide as the title plus 0.8 h of padding on each side. For example, a 60 px
  // title on a 24 px bar gives 60 + 38.4 = 98.4 px.
  qreal w = fm.horizontalAdvance(title) + h * 1.6;
  QRectF plaque(bar.center().x() - w / 2, bar.top() + 1, w, h - 2);
  auto pg = withStops(QLinearGradient(plaque.topLeft(), plaque.bottomLeft()),
        {{0, QColor(60, 25, 12)}, {1, QColor(30, 10, 5)}});
  p.setPen(QPen(QColor(230, 180, 80), 1));
  p.setBrush(pg);
  p.drawRoundedRect(plaque, h * 0.3, h * 0.3);
  // The text rectangle is inset 0.5 h on each side, so the caption stays clear of the plaque's
  // rounded ends.
  outlinedText(p, plaque.adjusted(h * 0.5, 0, -h * 0.5, 0), title, f, GOLD_TOP, GOLD_BOTTOM, DARK_INK, 1.2);
}

// The shared look of every modal screen; returns the area below the title.
void screenFrame(QPainter& p, const QRectF& r, const QString& title, qreal barH, quint32 seed) {
  // The order is backdrop, then border, then title bar, so the bar paints over the top of the
  // border lines.
  lacquer(p, r, seed);
  screenBorder(p, r);
  // A bar shorter than 12 px, or an empty title, draws no bar at all. drawBackground passes an
  // empty title for screens that carry their banner on a plaque.
  if (barH >= 12 && !title.isEmpty()) titleBar(p, r, title, barH);
}

// Sunken wells under the slots and lists of a screen.
void drawWells(QPainter& p, const std::vector<zxj::Well>& wells, qreal scale) {
  // Well positions are in twips of the screen's design size. Dividing by 15 gives design pixels,
  // and `scale` maps those onto r.
  for (const zxj::Well& w : wells) {
    QRectF r(w.left * scale / 15.0, w.top * scale / 15.0, w.width * scale / 15.0, w.height * scale / 15.0);
    const bool box = w.kind == zxj::Well::Kind::Box;
    // The well is pushed out 2 px on each side so that its rim surrounds the slot. Box wells take
    // the darker fill.
    well(p, r.adjusted(-2, -2, 2, 2), box ? QColor(26, 16, 12) : QColor(40, 26, 18), 2);
    // Forge wells get a glow ellipse of 0.7 × the well's width and height. The gradient fades to
    // alpha 0 at its edge.
    if (w.kind == zxj::Well::Kind::Forge) {
      // The bench slots: a forge-glow ring.
      auto g = withStops(QRadialGradient(r.center(), r.width() * 0.7),
                {{0, QColor(255, 140, 40, 60)}, {1, QColor(255, 140, 40, 0)}});
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(r.center(), r.width() * 0.7, r.height() * 0.7);
    }
  }
}

// The lucky-work wheel: a hexagon of six sockets around the start button.
void luckyWheel(QPainter& p, const QRectF& r) {
  // The centre and radius are fractions of r's height, so the whole wheel scales with the picture.
  QPointF c(r.center().x(), r.top() + r.height() * 0.408);
  qreal rad = r.height() * 0.289;
  // There is one light colour for each vertex, taken in the order of `angles`.
  const QColor lights[6] = {QColor(0xFF, 0x80, 0x80), QColor(0xFF, 0x80, 0xFF), QColor(0x00, 0xFF, 0x00),
                            QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0xC0, 0xC0, 0xFF)};
  // Vertices: top, upper left, lower left, bottom, lower right, upper right.
  const qreal angles[6] = {-90, -150, 150, 90, 30, -30};
  QPolygonF hex;
  // Qt's y axis points down, so −90° is the top vertex. Each vertex sits `rad` from the centre.
  for (qreal a : angles) hex << c + QPointF(rad * qCos(qDegreesToRadians(a)), rad * qSin(qDegreesToRadians(a)));
  // Wheel disc.
  auto g = withStops(QRadialGradient(c, rad * 1.25),
        {{0, QColor(110, 60, 30)}, {0.7, QColor(60, 30, 18)}, {1, QColor(40, 20, 12, 0)}});
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // The disc reaches 1.25 × rad, and its last stop is transparent, so the edge fades into the
  // lacquer.
  p.drawEllipse(c, rad * 1.25, rad * 1.25);
  p.setPen(QPen(QColor(230, 180, 80), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(hex);
  p.setPen(QPen(QColor(230, 180, 80, 90), 1));
  // Spokes run from the centre to each vertex, and a ring is drawn at half the radius.
  for (const QPointF& v : hex) p.drawLine(c, v);
  p.drawEllipse(c, rad * 0.5, rad * 0.5);
  // Eight trigram ticks round the inner ring.
  for (int i = 0; i < 8; ++i) {
    // The eight directions sit at 22.5° + 45° × i, half a step off the axes.
    qreal a = qDegreesToRadians(i * 45.0 + 22.5);
    QPointF d(qCos(a), qSin(a));
    for (int k = 0; k < 3; ++k) {
      // Three strokes go outward in each direction, 4 px apart, starting at 0.62 × rad. `t` is
      // perpendicular to `d`, so each 10 px stroke crosses the radius.
      QPointF m = c + d * (rad * 0.62 + k * 4);
      QPointF t(-d.y(), d.x());
      p.setPen(QPen(QColor(240, 200, 110, 140), 1.6));
      p.drawLine(m - t * 5, m + t * 5);
    }
  }
  // The gradient radius (14) is larger than the socket (12), so the light's tint fills the centre
  // and darkens before the gold rim.
  for (int i = 0; i < 6; ++i) {
    auto sg = withStops(QRadialGradient(hex[i], 14),
            {{0, withAlpha(lights[i], 90)}, {0.6, QColor(30, 15, 8)}, {1, QColor(20, 10, 5)}});
    p.setPen(QPen(QColor(230, 180, 80), 1.5));
    p.setBrush(sg);
    p.drawEllipse(hex[i], 12, 12);
  }
  // Message scroll at the bottom.
  QRectF msg(r.left() + r.width() * 0.06, r.top() + r.height() * 0.77, r.width() * 0.88, r.height() * 0.17);
  // The message scroll takes 6 % margins at the sides and sits 77 % down, 17 % tall.
  well(p, msg, QColor(30, 18, 12), 4);
}

// Every size is a multiple of `s`, and `c` is the anvil's reference point, so the whole motif
// scales and moves as one piece.
void forgeMotif(QPainter& p, QPointF c, qreal s) {
  // Anvil with a glowing star-ingot and sparks.
  auto glow = withStops(QRadialGradient(c + QPointF(0, -s * 0.3), s * 1.6),
        {{0, QColor(255, 170, 60, 170)}, {0.4, QColor(255, 100, 30, 70)}, {1, QColor(255, 80, 20, 0)}});
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  // The glow is an ellipse 1.6 s × 1.2 s, centred 0.3 s above c, behind the anvil.
  p.drawEllipse(c + QPointF(0, -s * 0.3), s * 1.6, s * 1.2);
  // The outline runs from the top left along the face, round the horn on the right, down the waist
  // to the foot, and back up the left side.
  QPainterPath anvil;
  anvil.moveTo(c + QPointF(-s, -s * 0.2));
  anvil.lineTo(c + QPointF(s * 0.7, -s * 0.2));
  anvil.quadTo(c + QPointF(s * 1.25, -s * 0.18), c + QPointF(s * 1.35, -s * 0.02));
  anvil.quadTo(c + QPointF(s * 0.9, s * 0.1), c + QPointF(s * 0.55, s * 0.1));
  anvil.lineTo(c + QPointF(s * 0.3, s * 0.2));
  anvil.lineTo(c + QPointF(s * 0.35, s * 0.5));
  anvil.lineTo(c + QPointF(s * 0.6, s * 0.62));
  anvil.lineTo(c + QPointF(-s * 0.75, s * 0.62));
  anvil.lineTo(c + QPointF(-s * 0.5, s * 0.5));
  anvil.lineTo(c + QPointF(-s * 0.45, s * 0.2));
  anvil.lineTo(c + QPointF(-s * 0.9, s * 0.06));
  anvil.closeSubpath();
  auto ag = withStops(QLinearGradient(c + QPointF(0, -s * 0.2), c + QPointF(0, s * 0.62)),
        {{0, QColor(140, 130, 140)}, {0.15, QColor(70, 65, 75)}, {1, QColor(25, 22, 28)}});
  p.setPen(QPen(QColor(10, 5, 5), 1.5));
  p.setBrush(ag);
  p.drawPath(anvil);
  // Star being forged on the anvil.
  QPointF star = c + QPointF(-s * 0.05, -s * 0.42);
  auto sg = withStops(QRadialGradient(star, s * 0.5),
        {{0, QColor(255, 255, 230)}, {0.3, QColor(255, 220, 120)}, {1, QColor(255, 120, 30, 0)}});
  p.setPen(Qt::NoPen);
  p.setBrush(sg);
  p.drawEllipse(star, s * 0.5, s * 0.5);
  p.setBrush(QColor(255, 250, 220));
  p.drawPath(starPath(star, s * 0.26, s * 0.1, 5));
  // Sparks.
  Noise n(7);
  for (int i = 0; i < 40; ++i) {
    // Angles from −170° to −10° point into the upper half, since y points down, so every spark
    // flies upward.
    qreal a = qDegreesToRadians(-170 + n.unit() * 160);
    qreal d = s * (0.35 + n.unit() * 1.3);
    QPointF pt = star + QPointF(qCos(a) * d, qSin(a) * d * 0.8);
    // The tail lies 0.08 s closer to the star on the same ray, so each spark is a short dash
    // pointing outward. The 0.8 factor flattens the spray vertically.
    QPointF tail = star + QPointF(qCos(a) * (d - s * 0.08), qSin(a) * (d - s * 0.08) * 0.8);
    // Green varies from 200 to 255 and the width from 1 to 2.2 px, so the sparks differ in tint
    // and weight.
    p.setPen(QPen(QColor(255, 200 + int(n.unit() * 55), 100, 220), 1 + n.unit() * 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, pt);
  }
  // Hammer resting against the anvil.
  p.save();
  // Translating to the hammer's foot and rotating 28° lets the handle and head be drawn upright in
  // local coordinates, with the head at the top.
  p.translate(c + QPointF(s * 0.95, s * 0.3));
  p.rotate(28);
  auto hg = withStops(QLinearGradient(-s * 0.05, 0, s * 0.05, 0), {{0, QColor(90, 50, 25)}, {1, QColor(150, 95, 50)}});
  p.setPen(QPen(QColor(20, 10, 5), 1));
  p.setBrush(hg);
  p.drawRect(QRectF(-s * 0.05, -s * 0.8, s * 0.1, s * 0.8));
  auto head = withStops(QLinearGradient(0, -s * 0.95, 0, -s * 0.75),
        {{0, QColor(160, 160, 170)}, {1, QColor(60, 60, 70)}});
  p.setBrush(head);
  p.drawRoundedRect(QRectF(-s * 0.28, -s * 0.98, s * 0.56, s * 0.24), 3, 3);
  // The restore undoes the translate and rotate, so later callers draw in the original
  // coordinates.
  p.restore();
}

void startBackground(QPainter& p, const QRectF& r) {
  // Night sky over the mountains, warming to forge fire at the bottom.
  auto sky = withStops(QLinearGradient(r.topLeft(), r.bottomLeft()), {
      {0, QColor(12, 10, 35)},
      {0.45, QColor(40, 22, 60)},
      {0.75, QColor(110, 40, 30)},
      {1, QColor(60, 18, 10)},
  });
  p.fillRect(r, sky);
  // The start picture is laid out in 512 × 402 design units, and sx and sy scale each axis
  // separately.
  qreal sx = r.width() / 512.0, sy = r.height() / 402.0;
  // The seeded Noise gives the same sky on every paint. The order of the draws below fixes every
  // position.
  Noise n(2024);
  p.setPen(Qt::NoPen);
  // There are 140 dots in the top 60 %, with alpha from 60 to 255 and radius from 0.4 to 1.5 px.
  for (int i = 0; i < 140; ++i) {
    QPointF pt(r.left() + n.unit() * r.width(), r.top() + n.unit() * r.height() * 0.6);
    qreal a = 60 + n.unit() * 195;
    qreal rr = 0.4 + n.unit() * 1.1;
    p.setBrush(QColor(255, 250, 230, int(a)));
    p.drawEllipse(pt, rr, rr);
  }
  // A few bright four-point stars.
  for (int i = 0; i < 7; ++i) {
    // Bright stars go in the left two thirds, between 10 px from the top and 45 % of the height.
    QPointF pt(r.left() + n.unit() * r.width() * 0.66, r.top() + 10 + n.unit() * r.height() * 0.45);
    p.setBrush(QColor(255, 250, 220, 220));
    p.drawPath(starPath(pt, 3 + n.unit() * 3, 0.8, 4));
  }
  // The great star in the sky, with a halo.
  QPointF big(r.left() + 300 * sx, r.top() + 58 * sy);
  // The halo radius uses sx for both axes, so it stays round when the picture is stretched.
  auto halo = withStops(QRadialGradient(big, 70 * sx), {
      {0, QColor(255, 240, 190, 200)},
      {0.2, QColor(255, 200, 120, 90)},
      {1, QColor(255, 150, 80, 0)},
  });
  p.setBrush(halo);
  p.drawEllipse(big, 70 * sx, 70 * sx);
  p.setBrush(QColor(255, 252, 235));
  // Two four-point stars, the second smaller and turned 45°, make an eight-pointed sparkle.
  p.drawPath(starPath(big, 16 * sx, 4 * sx, 4, -90));
  p.setBrush(QColor(255, 240, 200, 180));
  p.drawPath(starPath(big, 9 * sx, 3 * sx, 4, -45));
  // Mountains in two layers.
  for (int layer = 0; layer < 2; ++layer) {
    QPainterPath m;
    m.moveTo(r.left(), r.bottom());
    // Each layer has its own seed, so the sky's draws above do not shift the ridge lines.
    Noise mn(11 + layer);
    // The back layer (0) has its base higher, at 58 %, and is drawn first, so the front layer at
    // 70 % covers its foot.
    qreal base = r.top() + r.height() * (layer == 0 ? 0.58 : 0.7);
    m.lineTo(r.left(), base);
    // Each step adds two curves, up to a peak and back down near the base. The loop runs past the
    // right edge so the last ridge reaches it.
    for (qreal x = 0; x <= r.width() + 40; x += 40 * sx) {
      // Peaks rise 20 to 70 design units above the base, made 1.2 × taller on the back layer and
      // 0.8 × on the front.
      qreal peak = base - (20 + mn.unit() * 50) * sy * (layer == 0 ? 1.2 : 0.8);
      m.quadTo(r.left() + x + 10 * sx, peak, r.left() + x + 20 * sx, peak + 6 * sy);
      m.quadTo(r.left() + x + 30 * sx, base - 6 * sy, r.left() + x + 40 * sx, base - mn.unit() * 8 * sy);
    }
    m.lineTo(r.right(), r.bottom());
    m.closeSubpath();
    // The gradient starts 60 units above the base, so the peaks take the lighter end.
    auto mg = withStops(QLinearGradient(0, base - 60 * sy, 0, r.bottom()), {
        {0, layer == 0 ? QColor(50, 35, 70) : QColor(35, 18, 25)},
        {1, layer == 0 ? QColor(30, 15, 25) : QColor(15, 6, 8)},
    });
    p.setBrush(mg);
    p.drawPath(m);
  }
  // Forge on the left.
  forgeMotif(p, QPointF(r.left() + 170 * sx, r.top() + 300 * sy), 80 * sx);
  // A calm panel behind the three buttons.
  QRectF calm = tw(5520, 3000, 1605, 2025).adjusted(-14, -14, 14, 14);
  // The panel is found in design pixels from twips, padded by 14, and then scaled per axis, so the
  // padding scales with it.
  calm = QRectF(calm.left() * sx, calm.top() * sy, calm.width() * sx, calm.height() * sy);
  auto cg = withStops(QLinearGradient(calm.topLeft(), calm.bottomLeft()),
        {{0, QColor(20, 8, 6, 170)}, {1, QColor(10, 4, 4, 200)}});
  p.setBrush(cg);
  p.setPen(QPen(QColor(220, 170, 80, 160), 1));
  // The panel is translucent (alpha 170 to 200), so the scene still shows faintly behind the
  // buttons.
  p.drawRoundedRect(calm, 6, 6);
  cornerOrnaments(p, calm.adjusted(3, 3, -3, -3), 7);
  // Title: 铸星记 in large golden brush strokes.
  QRectF title(r.left() + 36 * sx, r.top() + 78 * sy, 300 * sx, 96 * sy);
  // The font height follows sy and the letter spacing follows sx, so the title stretches with the
  // picture on both axes.
  QFont tf = cjkFont(Face::Kai, 86 * sy, true);
  tf.setLetterSpacing(QFont::AbsoluteSpacing, 10 * sx);
  // Red seal behind the last character.
  outlinedText(p, title.translated(3, 4), QStringLiteral("铸星记"), tf, QColor(0, 0, 0, 160), QColor(0, 0, 0, 160),
               QColor(0, 0, 0, 120), 4);
  // This is the main title, drawn over the translucent black copy painted just before at offset
  // (3, 4), which serves as its shadow.
  outlinedText(p, title, QStringLiteral("铸星记"), tf, QColor(255, 248, 200), QColor(235, 150, 40),
               QColor(70, 15, 5), 3);
  // The seal sits after the third character, placed in design units like the title.
  QRectF seal(r.left() + 318 * sx, r.top() + 150 * sy, 26 * sx, 34 * sy);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 25, 25));
  p.drawRoundedRect(seal, 3, 3);
  QFont sf = cjkFont(Face::Kai, 12 * sy, true);
  // The seal holds two rows, each filling half its height. A transparent outline of width 0 leaves
  // only the gradient fill.
  outlinedText(p, seal.adjusted(1, 1, -1, -seal.height() / 2), QStringLiteral("百炼"), sf, QColor(255, 235, 220),
               QColor(255, 220, 200), QColor(0, 0, 0, 0), 0);
  outlinedText(p, seal.adjusted(1, seal.height() / 2 - 1, -1, -1), QStringLiteral("成器"), sf, QColor(255, 235, 220),
               QColor(255, 220, 200), QColor(0, 0, 0, 0), 0);
  QRectF sub(r.left() + 40 * sx, r.top() + 176 * sy, 290 * sx, 20 * sy);
  outlinedText(p, sub, QStringLiteral("一锤一火  铸就星辰之器"), cjkFont(Face::Kai, 16 * sy), QColor(250, 225, 170),
               QColor(220, 170, 100), QColor(30, 10, 5), 1.2);
  // The border is painted last so it lies over the sky, the mountains and the panel.
  screenBorder(p, r);
}

// The main window's background is drawn in its own units, 727 × 451, one
// part after another in the order of MAIN_PARTS; the places of its wells
// come from the game, in twips.

QRectF tw(const zxj::Area& a) { return tw(a.left, a.top, a.width, a.height); }

// The smallest rectangle around the areas `of` gives for `items`.
template <class Items, class Of>
QRectF around(const Items& items, Of of) {
  // The extremes start so that the first item sets all four edges. Both callers return early on an
  // empty list, so the loop runs at least once.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const auto& item : items) {
    const zxj::Area& a = of(item);
    left = qMin(left, a.left);
    top = qMin(top, a.top);
    // Right and bottom are the far edges (left + width, top + height), so the rectangle covers
    // every area completely.
    right = qMax(right, a.left + a.width);
    bottom = qMax(bottom, a.top + a.height);
  }
  // Example: areas (0, 0, 150, 150) and (300, 0, 150, 150) give left 0 and right 450 twips, which
  // is 30 px wide.
  return tw(left, top, right - left, bottom - top);
}

// One bold 12 px Kai font is shared by every label caption on the main window.
QFont mainCaptionFont() { return cjkFont(Face::Kai, 12, true); }

// A caption just left of a label one line high.
void captionBeside(QPainter& p, const zxj::Captioned& c, const QFont& f) {
  const zxj::Area& a = c.area;
  // The caption ends 4 px left of the label and is centred on its middle. For example, top 1500
  // and height 300 give 1650 / 15 = 110 px.
  captionLeftOf(p, a.left / 15.0 - 4, (a.top + a.height / 2) / 15.0, QString::fromStdString(c.caption), f, CAPTION);
}

// The sunken strip under a label one line high.
void labelWell(QPainter& p, const zxj::Area& a) { well(p, tw(a).adjusted(-2, -1, 2, 1), QColor(24, 14, 10), 2); }

// A dark tray behind a group of slots.
void slotTray(QPainter& p, const QRectF& tray) {
  // The tray has a translucent gold rim and a dark fill, rounded 4 px, so the slots read as one
  // group.
  p.setPen(QPen(QColor(200, 150, 70, 110), 1));
  p.setBrush(QColor(20, 10, 6, 120));
  p.drawRoundedRect(tray, 4, 4);
}

// Left and right panels. The right panel ends above the credit line, which
// sits on the bare lacquer.
void mainPanels(QPainter& p, const zxj::MainPanels&) {
  // These rectangles are in the main window's 727 × 451 units. The right panel stops at 431, above
  // the credit line.
  QRectF left(8, 8, 444, 435), right(460, 8, 259, 423);
  // Both panels get the same gradient, border and corner ornaments.
  for (const QRectF& pr : {left, right}) {
    auto g = withStops(QLinearGradient(pr.topLeft(), pr.bottomLeft()),
            {{0, QColor(70, 36, 24, 200)}, {1, QColor(40, 20, 14, 200)}});
    p.setPen(QPen(QColor(200, 150, 70, 150), 1));
    p.setBrush(g);
    p.drawRoundedRect(pr, 5, 5);
    cornerOrnaments(p, pr.adjusted(3, 3, -3, -3), 7);
  }
}

// Gold-framed wells for the portrait and the standing figure.
void mainPictureFrames(QPainter& p, const zxj::MainPanels& m) {
  // The well is grown by 3 px and the gold frame by 4 px, so the frame runs just outside the
  // well's rim.
  for (const QRectF& r : {tw(m.portrait), tw(m.figure)}) {
    well(p, r.adjusted(-3, -3, 3, 3), QColor(30, 18, 12), 3);
    goldFrame(p, r.adjusted(-4, -4, 4, 4), 1.2);
  }
}

// Money line under the portrait.
void mainMoneyLine(QPainter& p, const zxj::MainPanels& m) {
  // The money well is padded 3 px sideways and 2 px vertically, and its caption ends 5 px left of
  // the money area.
  QRectF money = tw(m.money);
  well(p, money.adjusted(-3, -2, 3, 2), QColor(24, 14, 10), 3);
  QFont cap = cjkFont(Face::Kai, 12.5, true);
  captionLeftOf(p, money.left() - 5, money.center().y(), QStringLiteral("金钱"), cap, CAPTION);
}

// Worn-item tray with faint captions inside the empty slots.
void mainWornTray(QPainter& p, const zxj::MainPanels& m) {
  // The early return keeps `around` from seeing an empty list.
  if (m.worn.empty()) return;
  const QRectF tray = around(m.worn, [](const zxj::Captioned& c) -> const zxj::Area& { return c.area; });
  // The tray extends 8 px sideways and 5 px vertically beyond the outermost slots.
  slotTray(p, tray.adjusted(-8, -5, 8, 5));
  for (const zxj::Captioned& c : m.worn) {
    QRectF s = tw(c.area);
    well(p, s.adjusted(-1.5, -1.5, 1.5, 1.5), QColor(44, 28, 20), 2);
    // The caption is inset 10 px from the top and bottom and drawn at alpha 150, so it reads as a
    // faint hint inside the empty slot.
    outlinedText(p, s.adjusted(4, 10, -4, -10), QString::fromStdString(c.caption), cjkFont(Face::Kai, 13, true),
                 QColor(190, 140, 80, 150), QColor(150, 100, 50, 150), QColor(0, 0, 0, 0), 0);
  }
}

// The bag's slots on a tray.
void mainBag(QPainter& p, const zxj::MainPanels& m) {
  if (m.bag.empty()) return;
  // The same bounding and padding approach as the worn tray applies, with 6 px of vertical
  // padding.
  slotTray(p, around(m.bag, [](const zxj::Area& a) -> const zxj::Area& { return a; }).adjusted(-8, -6, 8, 6));
  for (const zxj::Area& a : m.bag) well(p, tw(a).adjusted(-1.5, -1.5, 1.5, 1.5), QColor(40, 26, 18), 2);
}

// Right panel: name block, the wells first and then their captions.
void mainNameBlock(QPainter& p, const zxj::MainPanels& m) {
  // A caption reaches left out of its own label. Drawing every well first keeps a caption above
  // any neighbouring well it crosses.
  for (const zxj::Captioned& c : m.nameBlock) labelWell(p, c.area);
  const QFont small = mainCaptionFont();
  // Labels with an empty caption get a well but no text.
  for (const zxj::Captioned& c : m.nameBlock)
    if (!c.caption.empty()) captionBeside(p, c, small);
}

// A separator across the right panel at height `y`, with a knot.
void knotSeparator(QPainter& p, qreal y) {
  // The gradient spans x 468 to 712 inside the right panel and is clear at both ends, so the line
  // fades in and out.
  auto g = withStops(QLinearGradient(468, 0, 712, 0),
          {{0, QColor(220, 170, 80, 0)}, {0.5, QColor(220, 170, 80, 200)}, {1, QColor(220, 170, 80, 0)}});
  p.setPen(QPen(QBrush(g), 1));
  p.drawLine(QPointF(468, y), QPointF(712, y));
  p.setPen(QPen(QColor(230, 180, 80), 1));
  p.setBrush(QColor(90, 30, 20));
  // The knot is a diamond 3 px in half-size, centred at x 590 on the line.
  QPainterPath d;
  d.moveTo(590, y - 3);
  d.lineTo(593, y);
  d.lineTo(590, y + 3);
  d.lineTo(587, y);
  d.closeSubpath();
  p.drawPath(d);
}

// Vital statistics, each on a bar of its own colour.
void mainVitals(QPainter& p, const zxj::MainPanels& m) {
  // 气血 魔法 愤怒 活力 体力.
  const QColor barColours[5] = {QColor(160, 30, 30), QColor(30, 60, 160), QColor(170, 110, 20), QColor(40, 120, 60),
                                QColor(120, 80, 40)};
  // The vitals share the same caption font as the name block and the statistics.
  const QFont small = mainCaptionFont();
  for (std::size_t i = 0; i < m.vitals.size(); ++i) {
    const zxj::Captioned& c = m.vitals[i];
    // The index wraps at five, so a sixth vital would reuse the first colour.
    const QColor& colour = barColours[i % std::size(barColours)];
    QRectF w = tw(c.area).adjusted(-2, -1, 2, 1);
    // darker() divides the brightness by factor / 100, so the middle of the bar is lightest and
    // the edges darkest.
    auto g = withStops(QLinearGradient(w.topLeft(), w.bottomLeft()), {
        {0, colour.darker(200)},
        {0.5, colour.darker(130)},
        {1, colour.darker(220)},
    });
    p.setPen(QPen(QColor(10, 5, 0), 1));
    p.setBrush(g);
    p.drawRoundedRect(w, 2, 2);
    // The caption is drawn after its bar, so it stays on top of the fill.
    captionBeside(p, c, small);
  }
}

// Derived statistics (left column) and attributes (right column), and the
// free points under the attributes.
void mainStatistics(QPainter& p, const zxj::MainPanels& m) {
  const QFont small = mainCaptionFont();
  // Each statistic gets its well and then its caption straight away, unlike the name block's two
  // passes.
  for (const zxj::Captioned& c : m.statistics) {
    labelWell(p, c.area);
    captionBeside(p, c, small);
  }
}

// Sockets behind the add and remove buttons.
void mainPointSockets(QPainter& p, const zxj::MainPanels& m) {
  // The sockets are grown only 1 px and filled nearly black.
  for (const zxj::Area& a : m.pointSockets) well(p, tw(a).adjusted(-1, -1, 1, 1), QColor(20, 10, 6), 2);
}

// Credit line plate.
void mainCreditPlate(QPainter& p, const zxj::MainPanels& m) {
  // The credit plate is a horizontal shadow, clear at both ends, over the bare lacquer rather than
  // a panel.
  QRectF credit = tw(m.credit).adjusted(-2, -1, 2, 1);
  auto cg = withStops(QLinearGradient(credit.topLeft(), credit.topRight()),
        {{0, QColor(0, 0, 0, 0)}, {0.5, QColor(0, 0, 0, 90)}, {1, QColor(0, 0, 0, 0)}});
  p.fillRect(credit, cg);
}

using MainPart = void (*)(QPainter& p, const zxj::MainPanels& m);

// This list is the paint order, with later parts over earlier ones. The two separators sit at y
// 124 and 245 in main units.
const MainPart MAIN_PARTS[] = {
    mainPanels,
    mainPictureFrames,
    mainMoneyLine,
    mainWornTray,
    mainBag,
    mainNameBlock,
    [](QPainter& p, const zxj::MainPanels&) { knotSeparator(p, 124); },
    mainVitals,
    [](QPainter& p, const zxj::MainPanels&) { knotSeparator(p, 245); },
    mainStatistics,
    mainPointSockets,
    mainCreditPlate,
};

void mainBackground(QPainter& p, const QRectF& r, const zxj::MainPanels& m) {
  // The lacquer is drawn in real pixels before scaling, so its cloud count follows the real area.
  lacquer(p, r, 99);
  qreal sx = r.width() / 727.0, sy = r.height() / 451.0;
  p.save();
  // The scale lets each part use fixed 727 × 451 coordinates. For example, a 1454 × 902 window
  // gives sx = sy = 2.
  p.scale(sx, sy);
  for (MainPart part : MAIN_PARTS) part(p, m);
  // The scale is restored before the border, so the border's line widths stay in real pixels.
  p.restore();
  // The bottom border sits a little lower to keep clear of the credit line.
  screenBorder(p, r.adjusted(0, 0, 0, 3 * sy));
}

}  // namespace

namespace {

// Captions of buttons about as high as wide go in rows of two characters.
bool twoRowButton(const QRectF& r, const QString& caption, bool grand) {
  // Example: a 60 × 40 button with a two-character caption gives 40 ≥ 36, so it uses two rows. A
  // 100 × 30 button does not, and grand buttons never do.
  return !grand && caption.size() >= 2 && r.height() >= r.width() * 0.6;
}

QRectF buttonFace(const QRectF& r, bool grand) {
  // For example, a grand button 40 high is inset 3.2 px, and a plain one 20 high is inset max(1.8,
  // 1.4) = 1.8 px.
  qreal inset = grand ? qMax<qreal>(2.5, r.height() * 0.08) : qMax<qreal>(1.8, r.height() * 0.07);
  return r.adjusted(inset, inset, -inset, -inset);
}

QStringList captionRows(const QString& caption, bool twoRows) {
  // Captions of one or two characters stay whole. Longer ones split into pairs, and an odd length
  // leaves one character on the last row.
  if (!twoRows || caption.size() <= 2) return {caption};
  QStringList rows;
  for (int i = 0; i < caption.size(); i += 2) rows << caption.mid(i, 2);
  return rows;
}

}  // namespace

// drawButton calls this too, so the size measured here is the size drawn.
qreal buttonCaptionSize(const QRectF& r, const QString& caption, bool grand) {
  const QRectF face = buttonFace(r, grand);
  // The outline width is at least 0.8 px, or 6 % of the face height.
  const qreal ow = qMax<qreal>(0.8, face.height() * 0.06);
  if (twoRowButton(r, caption, grand)) {
    // One size for every caption: two characters a row, two rows.
    QFont f = cjkFont(Face::Kai, face.height(), true);
    const QSizeF row(face.width() - 4 - ow * 2, face.height() / 2 - ow);
    // A fixed two-character sample is fitted to one row, so every two-row button of the same size
    // gets the same caption size whatever its text.
    return fitPixelSize(QStringLiteral("储存"), f, row, face.height() * 0.8);
  }
  // Grand buttons keep half a face height clear at each end for the cloud scrolls.
  QRectF text = face.adjusted(grand ? face.height() * 0.5 : 2, 0, grand ? -face.height() * 0.5 : -2, 0);
  QFont f = cjkFont(Face::Kai, face.height() * (grand ? 0.72 : 0.8), true);
  // The outline takes its width from both sides horizontally and once vertically. The font's
  // starting pixel size is the upper limit.
  return fitPixelSize(caption, f, text.size() - QSizeF(ow * 2, ow), f.pixelSize());
}

void drawButton(QPainter& p, const QRectF& r, const QString& caption, bool grand, ButtonLook look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const bool down = look == ButtonLook::Down;
  // Corners are rounded to 30 % of the shorter side on grand buttons and 22 % on plain ones.
  qreal rad = qMin(r.height(), r.width()) * (grand ? 0.3 : 0.22);
  // Outer dark rim, then a gold bevel, then the lacquer face.
  p.setPen(Qt::NoPen);
  // On hover the outer rim turns brown instead of near black.
  p.setBrush(look == ButtonLook::Hover ? QColor(90, 50, 10) : QColor(20, 8, 4));
  p.drawRoundedRect(r, rad, rad);
  // The gold ring starts 1 px inside the rim, so a thin dark edge stays visible.
  QRectF gold = r.adjusted(1, 1, -1, -1);
  QLinearGradient gg(gold.topLeft(), gold.bottomLeft());
  if (down) {
    // Held down: the bevel turns over, light at the bottom.
    gg.setColorAt(0, QColor(110, 62, 18));
    gg.setColorAt(0.5, QColor(170, 110, 36));
    gg.setColorAt(1, QColor(240, 210, 130));
  } else {
    gg.setColorAt(0, look == ButtonLook::Hover ? QColor(255, 248, 200) : QColor(255, 230, 150));
    gg.setColorAt(0.5, look == ButtonLook::Hover ? QColor(230, 170, 60) : QColor(180, 120, 40));
    gg.setColorAt(1, QColor(120, 70, 20));
  }
  p.setBrush(gg);
  p.drawRoundedRect(gold, rad, rad);
  // This is the same inset as buttonCaptionSize uses, so the measured face matches the drawn one.
  QRectF face = buttonFace(r, grand);
  QLinearGradient fg(face.topLeft(), face.bottomLeft());
  QColor base = grand ? QColor(140, 28, 20) : QColor(120, 32, 22);
  // A look is a single value, so hover lightening and pressed darkening never apply together.
  if (look == ButtonLook::Hover) base = base.lighter(145);
  if (down) {
    base = base.darker(135);
    fg.setColorAt(0, base.darker(160));
    fg.setColorAt(0.4, base);
    fg.setColorAt(1, base.lighter(115));
  } else {
    fg.setColorAt(0, base.lighter(150));
    fg.setColorAt(0.45, base);
    fg.setColorAt(0.55, base.darker(120));
    fg.setColorAt(1, base.darker(170));
  }
  p.setBrush(fg);
  p.drawRoundedRect(face, rad * 0.7, rad * 0.7);
  // The gloss covers only the upper half of the face, less 1 px, and is left off when pressed.
  if (!down) {
    // Gloss on the upper half.
    QRectF gloss = face.adjusted(1, 1, -1, -face.height() * 0.5);
    auto gl = withStops(QLinearGradient(gloss.topLeft(), gloss.bottomLeft()), {
        {0, QColor(255, 255, 255, look == ButtonLook::Hover ? 110 : 70)},
        {1, QColor(255, 255, 255, 0)},
    });
    p.setBrush(gl);
    p.drawRoundedRect(gloss, rad * 0.6, rad * 0.6);
  }
  // A pressed face sinks: the caption moves down and to the right.
  const QPointF shift = down ? QPointF(qMax<qreal>(1, r.height() * 0.03), qMax<qreal>(1, r.height() * 0.04)) : QPointF();
  // The face moves only after its fill is drawn, so just the scrolls and the caption shift.
  face.translate(shift);
  if (grand) {
    // Cloud scrolls at both ends.
    p.setPen(QPen(QColor(250, 210, 120, 200), qMax<qreal>(1, r.height() * 0.04), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int s : {-1, 1}) {
      // The scroll centres sit 0.36 face heights in from each end. `s` mirrors the curl on the
      // right side.
      qreal cx = s < 0 ? face.left() + face.height() * 0.36 : face.right() - face.height() * 0.36;
      qreal cy = face.center().y(), k = face.height() * 0.17;
      QPainterPath cl;
      cl.moveTo(cx - s * k * 1.2, cy + k);
      cl.cubicTo(cx - s * k * 1.2, cy - k * 1.2, cx + s * k, cy - k * 1.2, cx + s * k * 0.6, cy);
      cl.cubicTo(cx + s * k * 0.3, cy + k * 0.6, cx - s * k * 0.4, cy + k * 0.2, cx - s * k * 0.2, cy - k * 0.3);
      p.drawPath(cl);
    }
  }
  // The outline is computed from the shifted face, which has the same height, so it equals the
  // width buttonCaptionSize allowed for.
  const qreal ow = qMax<qreal>(0.8, face.height() * 0.06);
  QFont f = cjkFont(Face::Kai, buttonCaptionSize(r, caption, grand), true);
  const QColor top = look == ButtonLook::Hover ? QColor(255, 252, 225) : GOLD_TOP;
  // The row test here is the same one used for the size, so the split and the size always agree.
  const QStringList rows = captionRows(caption, twoRowButton(r, caption, grand));
  if (rows.size() == 1) {
    QRectF text = face.adjusted(grand ? face.height() * 0.5 : 2, 0, grand ? -face.height() * 0.5 : -2, 0);
    outlinedText(p, text, caption, f, top, GOLD_BOTTOM, DARK_INK, ow);
  } else {
    // The rows share the face height equally; for example, a 40 px face gives two 20 px rows.
    const qreal rowH = face.height() / rows.size();
    for (int i = 0; i < rows.size(); ++i)
      outlinedText(p, QRectF(face.left() + 2, face.top() + i * rowH, face.width() - 4, rowH), rows[i], f, top,
                   GOLD_BOTTOM, DARK_INK, ow);
  }
  p.restore();
}

// The panel's inks, top and bottom, its frame lines and its corner ornaments.
const QColor PANEL_TOP(30, 24, 40), PANEL_BOTTOM(12, 10, 20), PANEL_GOLD(230, 190, 100);
// panelFrameMargins derives from these same constants, so content placed inside them clears the
// lines drawn by drawPanel.
constexpr qreal PANEL_INNER_LINE = 3.5, PANEL_ORNAMENT_INSET = 5, PANEL_ORNAMENT = 6;

QMarginsF panelFrameMargins() {
  // Clear of the inner line at the top and bottom, of the ornaments at the sides.
  const qreal side = PANEL_ORNAMENT_INSET + PANEL_ORNAMENT + 1, edge = PANEL_INNER_LINE + 1.5;
  return QMarginsF(side, edge, side, edge);
}

// This returns the same colour drawRedField fills with, so callers can match it.
QColor redFieldColour() { return PANEL_BOTTOM; }

void drawRedField(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(withAlpha(PANEL_GOLD, 130), 1));
  p.setBrush(PANEL_BOTTOM);
  // The half-pixel inset puts the 1 px pen on pixel centres inside r.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  p.restore();
}

void drawPanel(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The panel gradient runs from PANEL_TOP to PANEL_BOTTOM, so its foot matches redFieldColour.
  auto g = withStops(QLinearGradient(r.topLeft(), r.bottomLeft()), {{0, PANEL_TOP}, {1, PANEL_BOTTOM}});
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r, 4, 4);
  p.setPen(QPen(PANEL_GOLD, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
  p.setPen(QPen(withAlpha(PANEL_GOLD, 90), 1));
  const qreal in = PANEL_INNER_LINE, at = PANEL_ORNAMENT_INSET;
  p.drawRoundedRect(r.adjusted(in, in, -in, -in), 3, 3);
  cornerOrnaments(p, r.adjusted(at, at, -at, -at), PANEL_ORNAMENT);
  // Icon socket at the top left (the icon sits 240, 120 twips in).
  QRectF socket(r.left() + 16 - 2, r.top() + 8 - 2, 54, 54);
  // The socket starts 2 px up and to the left of the icon's corner, so its rim frames the icon.
  well(p, socket, QColor(20, 16, 30), 3);
  p.restore();
}

void drawClose(QPainter& p, const QRectF& r, ButtonLook look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const bool down = look == ButtonLook::Down;
  // The highlight focus sits up and left, and moves down and right when pressed (the −1), which
  // makes the mark look sunken.
  auto g = withStops(QRadialGradient(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15) * (down ? -1 : 1), r.width() * 0.7), {
      {0, look == ButtonLook::Hover ? QColor(255, 140, 100) : down ? QColor(150, 40, 24) : QColor(230, 90, 60)},
      {1, down ? QColor(70, 12, 6) : QColor(110, 20, 10)},
  });
  p.setPen(QPen(look == ButtonLook::Hover ? QColor(255, 240, 190) : QColor(240, 200, 110), look == ButtonLook::Hover ? 1.6 : 1));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  // The cross's arms reach 27 % of the shorter side from the centre.
  qreal k = qMin(r.width(), r.height()) * 0.27;
  // When pressed, the cross shifts 0.8 px down and right, like a button caption.
  QPointF c = r.center() + (down ? QPointF(0.8, 0.8) : QPointF());
  // A wide dark stroke is drawn first and a narrow light one over it, giving an outlined cross.
  // Reversing them would hide the light line.
  p.setPen(QPen(QColor(40, 10, 0), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
  p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
  p.setPen(QPen(down ? QColor(220, 190, 150) : QColor(255, 240, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
  p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
  p.restore();
}

void drawRecord(QPainter& p, const QRectF& r, bool have) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A scroll: coloured and sealed when a record is there, grey otherwise.
  QColor paper = have ? QColor(245, 225, 175) : QColor(130, 125, 118);
  QColor rodC = have ? QColor(150, 40, 30) : QColor(70, 68, 66);
  // The paper is inset 8 % at the sides and 12 % at the top and bottom.
  QRectF body = r.adjusted(r.width() * 0.08, r.height() * 0.12, -r.width() * 0.08, -r.height() * 0.12);
  p.fillRect(r, have ? QColor(50, 24, 16) : QColor(36, 34, 33));
  auto g = withStops(QLinearGradient(body.topLeft(), body.bottomLeft()),
        {{0, paper.lighter(105)}, {1, paper.darker(115)}});
  p.setPen(QPen(QColor(30, 20, 10), 1));
  p.setBrush(g);
  p.drawRect(body);
  // The rods are centred on the paper's left and right edges, 9 % of r wide and 88 % tall.
  for (qreal x : {body.left(), body.right()}) {
    QRectF rod(x - r.width() * 0.045, r.top() + r.height() * 0.06, r.width() * 0.09, r.height() * 0.88);
    auto rg = withStops(QLinearGradient(rod.topLeft(), rod.topRight()),
            {{0, rodC.darker(150)}, {0.5, rodC.lighter(140)}, {1, rodC.darker(150)}});
    p.setBrush(rg);
    p.drawRoundedRect(rod, 2, 2);
  }
  QFont f = cjkFont(Face::Kai, body.height() * 0.42, true);
  // With a record, the text leaves 22 % clear on the right for the seal.
  QRectF text = body.adjusted(body.width() * 0.08, 0, -body.width() * (have ? 0.22 : 0.08), 0);
  if (have) {
    outlinedText(p, text, QStringLiteral("有记录"), f, QColor(120, 20, 10), QColor(70, 10, 0), QColor(0, 0, 0, 0), 0);
    // Red seal.
    QRectF seal(body.right() - body.width() * 0.2, body.bottom() - body.height() * 0.42, body.width() * 0.14,
                body.height() * 0.3);
    // The seal spans from 80 % to 94 % of the paper's width, near the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(seal, 2, 2);
    outlinedText(p, seal, QStringLiteral("存"), cjkFont(Face::Kai, seal.height() * 0.8, true), QColor(255, 230, 220),
                 QColor(255, 210, 200), QColor(0, 0, 0, 0), 0);
  } else {
    outlinedText(p, text, QStringLiteral("无记录"), f, QColor(80, 78, 75), QColor(60, 58, 55), QColor(0, 0, 0, 0), 0);
  }
  // The border is drawn last, 0.6 px in, gold with a record and grey without.
  p.setPen(QPen(have ? QColor(230, 180, 80) : QColor(90, 88, 85), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
  p.restore();
}

// Any name other than the two matched here gets the help screen's picture.
void drawDecoration(QPainter& p, const QRectF& r, const QString& which) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (which == QLatin1String("main13")) {
    // A tiny gold knot.
    QPointF c = r.center();
    // The knot is a diamond reaching 45 % of the shorter side, with a pen a quarter of that.
    qreal k = qMin(r.width(), r.height()) * 0.45;
    p.setPen(QPen(QColor(250, 210, 110), qMax<qreal>(1, k * 0.25)));
    p.setBrush(QColor(170, 30, 20));
    QPainterPath d;
    d.moveTo(c + QPointF(0, -k));
    d.lineTo(c + QPointF(k, 0));
    d.lineTo(c + QPointF(0, k));
    d.lineTo(c + QPointF(-k, 0));
    d.closeSubpath();
    p.drawPath(d);
  } else if (which == QLatin1String("main1")) {
    // A hanging tassel cord with jade discs, for the narrow strip.
    auto g = withStops(QLinearGradient(r.topLeft(), r.topRight()),
            {{0, QColor(40, 20, 12)}, {0.5, QColor(70, 36, 22)}, {1, QColor(40, 20, 12)}});
    p.fillRect(r, g);
    qreal cx = r.center().x(), w = r.width();
    p.setPen(QPen(QColor(200, 40, 30), qMax<qreal>(1, w * 0.1)));
    // The cord stops 1.4 widths above the bottom, where the tassel begins.
    p.drawLine(QPointF(cx, r.top() + 2), QPointF(cx, r.bottom() - w * 1.4));
    // Example: a strip 120 high and 10 wide gives 120 / 24 = 5 discs, and at least one for a short
    // strip.
    int discs = qMax(1, int(r.height() / (w * 2.4)));
    for (int i = 0; i < discs; ++i) {
      // The discs start 0.9 widths down and step by (height − 2.4 w) / discs; in the example that
      // is 9, 28.2, 47.4 and so on.
      qreal y = r.top() + w * 0.9 + i * (r.height() - w * 2.4) / discs;
      auto jg = withStops(QRadialGradient(QPointF(cx - w * 0.1, y - w * 0.1), w * 0.45),
                {{0, QColor(200, 255, 220)}, {1, QColor(40, 140, 90)}});
      p.setPen(QPen(QColor(20, 60, 40), 1));
      p.setBrush(jg);
      p.drawEllipse(QPointF(cx, y), w * 0.36, w * 0.36);
      p.setBrush(QColor(40, 20, 12));
      p.drawEllipse(QPointF(cx, y), w * 0.1, w * 0.1);
    }
    // Tassel at the end.
    QRectF t(cx - w * 0.3, r.bottom() - w * 1.5, w * 0.6, w * 1.4);
    // The tassel is a triangle shading from red to dark red, point upward at the cord's end.
    auto tg = withStops(QLinearGradient(t.topLeft(), t.bottomLeft()),
            {{0, QColor(230, 60, 40)}, {1, QColor(120, 20, 10)}});
    p.setPen(QPen(QColor(40, 10, 5), 0.8));
    p.setBrush(tg);
    QPainterPath tp;
    tp.moveTo(t.center().x(), t.top());
    tp.lineTo(t.right(), t.bottom());
    tp.lineTo(t.left(), t.bottom());
    tp.closeSubpath();
    p.drawPath(tp);
    p.setPen(QPen(QColor(200, 150, 70), 1));
    p.setBrush(Qt::NoBrush);
    // The strip's own gold border is drawn last, over the cord and the tassel.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  } else {
    // The help screen's decoration: a standing character over a cloud.
    auto g = withStops(QRadialGradient(r.center(), qMax(r.width(), r.height()) * 0.6),
            {{0, QColor(120, 80, 50, 120)}, {1, QColor(40, 20, 12, 0)}});
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.center(), r.width() * 0.5, r.height() * 0.5);
    drawCharacter(p, r.adjusted(2, 2, -2, -2), 3, Pose{0, 0, 5});
  }
  p.restore();
}

void drawBackground(QPainter& p, const QRectF& r, const QString& name) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const std::optional<zxj::ScreenBackground> found = zxj::screenBackground(name.toStdString());
  // value_or gives a default background for an unknown name, so the plain frame branch still runs
  // with an empty banner and zero width.
  const zxj::ScreenBackground bg = found.value_or(zxj::ScreenBackground{});
  // Start and Main backdrops have pictures of their own and skip the shared frame.
  if (found && bg.backdrop == zxj::Backdrop::Start) {
    startBackground(p, r);
  } else if (found && bg.backdrop == zxj::Backdrop::Main) {
    mainBackground(p, r, bg.panels);
  } else {
    const QString title = QString::fromStdString(bg.banner);
    // The title bar fits above the highest control (close marks aside).
    qreal barH = 24;
    qreal scale = 1;
    // A width of 0 keeps scale 1 and a 24 px bar.
    if (bg.width > 0) {
      // Example: r 600 wide with a design width of 6000 twips (400 px) gives a scale of 1.5.
      scale = r.width() / (bg.width / 15.0);
      // Without a highest control the limit is huge, so the bar clamps to 26.
      const qreal minTop = bg.highestTop ? *bg.highestTop * scale / 15.0 : 1e9;
      // The bar ends 10 px above the highest control. For example, 300 twips at scale 1 gives 20 −
      // 10 = 10, below 12, so screenFrame draws no bar.
      barH = qBound<qreal>(0, minTop - 10, 26);
    }
    const bool helpBanner = bg.bannerOnPlaque;
    // Plaque screens pass an empty title, so no bar is drawn. Hashing the name gives each screen
    // its own but stable cloud pattern.
    screenFrame(p, r, helpBanner ? QString() : title, barH, qHash(name));
    // The wells are drawn after the frame so they sit on the lacquer.
    drawWells(p, bg.wells, scale);
    if (helpBanner) {
      // The plaque is placed by fractions of r at the top right, independent of the design width.
      const QRectF plaque(r.width() * 0.765, r.height() * 0.08, r.width() * 0.2, r.height() * 0.13);
      auto pg = withStops(QLinearGradient(plaque.topLeft(), plaque.bottomLeft()),
                {{0, QColor(130, 30, 20)}, {1, QColor(60, 12, 8)}});
      p.setPen(QPen(QColor(230, 180, 80), 1.5));
      p.setBrush(pg);
      p.drawRoundedRect(plaque, 6, 6);
      goldFrame(p, plaque.adjusted(3, 3, -3, -3), 1);
      outlinedText(p, plaque.adjusted(8, 4, -8, -4), title, cjkFont(Face::Kai, plaque.height() * 0.62, true), GOLD_TOP,
                   GOLD_BOTTOM, DARK_INK, 1.5);
    }
    // The two ornament tests are separate, each drawing at most one picture.
    if (bg.ornament == zxj::Ornament::LuckyWheel) luckyWheel(p, r);
    if (bg.ornament == zxj::Ornament::FigureFloor) {
      // A lit floor where the chosen figure stands.
      const zxj::FigureStand& at = bg.stand;
      // The point is the middle of the figure's frame at floor height, each taken as a fraction of
      // the design size and then applied to r.
      QPointF floor(r.width() * (at.frameWidth / 2.0 + at.frameLeft) / bg.width, r.height() * at.floor / bg.height);
      // A tall narrow glow 22 % of the height above the floor lights the figure, and a flat wide
      // one at the floor lights the ground.
      softGlow(p, floor - QPointF(0, r.height() * 0.22), QPointF(0.55, 1), r.height() * 0.34,
               QColor(255, 210, 140, 40));
      softGlow(p, floor, QPointF(1, 0.25), r.width() * 0.1, QColor(255, 200, 120, 70));
    }
  }
  // The restore undoes the antialiasing hint and any brush or pen the branches left set.
  p.restore();
}

}  // namespace zxj::art
