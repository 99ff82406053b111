// Item icons: 36 weapons in twelve families, six pieces of equipment, six
// guide books, the refined iron and seven gems.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "ArtDraw.h"
#include "ArtKit.h"

namespace zxj::art {

namespace {

// ---- small helpers in the weapon's own frame (x across, y along, tip up) ----

QLinearGradient across(qreal x0, qreal x1, const QColor& c) {
  // Gradient runs horizontally from x0 to x1: dark edge, highlight at 35%, the base colour at 55%,
  // then a deeper shade at the far edge. A shaft or blade filled with it reads as rounded and lit
  // from the left. Weapon frames put x across the weapon, so callers pass its left and right
  // extent.
  auto g = withStops(QLinearGradient(x0, 0, x1, 0),
        {{0, c.darker(170)}, {0.35, c.lighter(160)}, {0.55, c}, {1, c.darker(200)}});
  return g;
}

// Shared outline pen: near-black brown, slightly translucent, with round caps and joins so corners
// of thin paths do not spike. It defaults to width 1.2.
QPen ink(qreal w = 1.2) { return QPen(QColor(25, 12, 5, 230), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void rod(QPainter& p, qreal y0, qreal y1, qreal w, const QColor& c) {
  p.setPen(ink(1));
  p.setBrush(across(-w / 2, w / 2, c));
  p.drawRoundedRect(QRectF(-w / 2, y0, w, y1 - y0), w / 2.5, w / 2.5);
}

// Short collar centred on y with total height h. For example, band(p, -26, 7, 3) covers y
// −27.5..−24.5 and x −3.5..3.5, just wider than a width-5 rod, so it overhangs the shaft.
void band(QPainter& p, qreal y, qreal w, qreal h, const QColor& c) {
  p.setPen(ink(0.8));
  p.setBrush(across(-w / 2, w / 2, c));
  p.drawRoundedRect(QRectF(-w / 2, y - h / 2, w, h), 1.2, 1.2);
}

// Sets pen and brush and leaves them set on the painter. Every later drawLine or drawEllipse in a
// caller must set its own pen first, or it inherits the ink outline and this brush.
void shape(QPainter& p, const QPainterPath& path, const QBrush& b, qreal penW = 1.2) {
  p.setPen(ink(penW));
  p.setBrush(b);
  p.drawPath(path);
}

// Wraps its work in save/restore, so unlike the other helpers it leaves the caller's pen and brush
// untouched. The knot is a radius-3 disc at `at`, and the body hangs towards +y for len units.
// Drawing it before a blade lets the blade cover the knot.
void tassel(QPainter& p, QPointF at, const QColor& c, qreal len, qreal sway) {
  p.save();
  p.setPen(ink(0.8));
  p.setBrush(c.darker(120));
  p.drawEllipse(at, 3, 3);
  QPainterPath t;
  t.moveTo(at + QPointF(-2.5, 2));
  // sway pushes the lower end sideways while the top stays fixed. With sway 0.3, the bottom edge
  // runs from x −1.6 to 6.4 relative to `at`, instead of −4..4.
  t.cubicTo(at + QPointF(-4 + sway * 3, len * 0.5), at + QPointF(-5 + sway * 6, len * 0.8),
            at + QPointF(-4 + sway * 8, len));
  t.lineTo(at + QPointF(4 + sway * 8, len));
  t.cubicTo(at + QPointF(5 + sway * 6, len * 0.8), at + QPointF(4 + sway * 3, len * 0.5), at + QPointF(2.5, 2));
  t.closeSubpath();
  // Vertical gradient from knot to tip, lighter at the top and darker at the end, matching the
  // hanging direction.
  auto g = withStops(QLinearGradient(at, at + QPointF(0, len)), {{0, c.lighter(130)}, {1, c.darker(150)}});
  p.setBrush(g);
  p.drawPath(t);
  p.setPen(QPen(withAlpha(c.darker(200), 160), 0.6));
  // Three strand lines, i = −1..1, start close together under the knot and spread wider at the
  // bottom. They also follow sway, so they stay inside the body.
  for (int i = -1; i <= 1; ++i)
    p.drawLine(at + QPointF(i * 1.5, 4), at + QPointF(i * 2.2 + sway * 7, len - 1));
  p.restore();
}

// Radial gradient with radius 1.2r, centred up and to the left by 0.35r. For r = 3, the centre
// sits at c − (1.05, 1.05) with radius 3.6, giving a white highlight near the top-left and a dark
// rim. The disc itself is still radius r around c.
void gemDot(QPainter& p, QPointF c, qreal r, const QColor& col) {
  auto g = withStops(QRadialGradient(c - QPointF(r * 0.35, r * 0.35), r * 1.2),
        {{0, Qt::white}, {0.3, col.lighter(140)}, {1, col.darker(160)}});
  p.setPen(ink(0.7));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// Soft halo: alpha 150 at the centre fading to 0 at radius r, with no outline. Callers draw it
// before the body so the body sits on top.
void glow(QPainter& p, QPointF c, qreal r, const QColor& col) {
  auto g = withStops(QRadialGradient(c, r), {{0, withAlpha(col, 150)}, {1, withAlpha(col, 0)}});
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// A leaf-shaped blade from y0 (base) to y1 (tip), half-width w.
QPainterPath leafBlade(qreal y0, qreal y1, qreal w) {
  QPainterPath b;
  // len is positive only when the tip lies above the base (y1 < y0), which is how every caller
  // passes it. Worked example: leafBlade(-32, -64, 8) gives len 32. The base corners sit at x
  // ±3.6, y −32, the control points at y −41.6 and −54.4 bulge out to x ±8.8, and the tip is at
  // (0, −64).
  qreal len = y0 - y1;
  b.moveTo(-w * 0.45, y0);
  b.cubicTo(-w * 1.1, y0 - len * 0.3, -w * 0.9, y0 - len * 0.7, 0, y1);
  b.cubicTo(w * 0.9, y0 - len * 0.7, w * 1.1, y0 - len * 0.3, w * 0.45, y0);
  b.closeSubpath();
  return b;
}

// Straight double-edged sword blade from y0 to the tip at y1.
QPainterPath swordBlade(qreal y0, qreal y1, qreal w) {
  QPainterPath b;
  b.moveTo(-w, y0);
  // Edges run straight at ±w until 2.6w short of the tip, then converge to the point. For
  // swordBlade(28, -64, 4.2), the shoulders sit at y ≈ −53.1.
  b.lineTo(-w, y1 + w * 2.6);
  b.lineTo(0, y1);
  b.lineTo(w, y1 + w * 2.6);
  b.lineTo(w, y0);
  b.closeSubpath();
  return b;
}

// ---- the twelve weapon families, drawn in the weapon's own frame ----

void spear(QPainter& p, int v) {
  // v selects the variant and indexes these three-entry tables directly. Callers derive it as
  // (kind − 1) % 3, so it is 0..2.
  const QColor shaftC[3] = {QColor(170, 30, 25), QColor(110, 70, 35), QColor(40, 35, 40)};
  // The shaft top at −32 meets the blade bases at −32/−33, so each head is drawn after the shaft
  // and hides the joint.
  rod(p, -32, 60, 5, shaftC[v]);
  for (qreal y : {-26.0, 10.0, 40.0}) band(p, y, 7, 3, QColor(220, 180, 60));
  if (v == 0) {
    // The tassel knot at −30 is drawn before the blade, so the blade, midrib and collar gem cover
    // its top.
    tassel(p, QPointF(0, -30), QColor(220, 30, 30), 20, 0.3);
    shape(p, leafBlade(-32, -64, 8), across(-8, 8, QColor(235, 235, 245)));
    // Thin midrib from just above the blade base to just below the tip, in a cool grey pen.
    // shape() left the ink pen set, so it must be replaced here.
    p.setPen(QPen(QColor(160, 160, 180), 0.8));
    p.drawLine(QPointF(0, -34), QPointF(0, -60));
    // Gold dragon curl round the collar.
    QPainterPath d;
    d.moveTo(-9, -30);
    d.cubicTo(-16, -40, -4, -46, -3, -38);
    d.moveTo(9, -30);
    d.cubicTo(16, -40, 4, -46, 3, -38);
    // Open curves are stroked with no brush; with a brush set they would fill as closed wedges.
    p.setPen(QPen(QColor(250, 200, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(d);
    gemDot(p, QPointF(0, -31), 2.6, QColor(230, 40, 40));
  } else if (v == 1) {
    tassel(p, QPointF(0, -30), QColor(30, 30, 30), 18, -0.3);
    shape(p, leafBlade(-33, -62, 6), across(-6, 6, QColor(215, 220, 230)));
    // Crescent side blade of the halberd.
    QPainterPath c;
    // One path holds two closed subpaths, the crescent on the right and a small barb on the left.
    // Both are filled and outlined in a single call with one gradient spanning x 0..22.
    c.moveTo(3, -30);
    c.cubicTo(14, -30, 22, -38, 22, -50);
    c.cubicTo(18, -42, 12, -38, 3, -38);
    c.closeSubpath();
    c.moveTo(-3, -30);
    c.lineTo(-12, -33);
    c.lineTo(-3, -37);
    c.closeSubpath();
    shape(p, c, across(0, 22, QColor(200, 205, 215)));
    // Tiger stripes on the collar.
    band(p, -31, 8, 5, QColor(230, 140, 30));
    // Stripes slant by 0.8 units over their 4-unit length and lie across the orange collar band
    // drawn just before them.
    p.setPen(QPen(QColor(30, 20, 10), 1));
    for (qreal x : {-2.5, 0.0, 2.5}) p.drawLine(QPointF(x, -33), QPointF(x + 0.8, -29));
  } else {
    // Broad dark head with a glowing edge.
    glow(p, QPointF(0, -46), 22, QColor(255, 40, 20));
    // Symmetric head outline from the tip (0, −66) down to the collar at x ±4, y −30. Each side's
    // second curve tucks back in to form a hooked barb.
    QPainterPath h;
    h.moveTo(0, -66);
    h.cubicTo(6, -56, 18, -52, 20, -38);
    h.cubicTo(12, -42, 6, -36, 4, -30);
    h.lineTo(-4, -30);
    h.cubicTo(-6, -36, -12, -42, -20, -38);
    h.cubicTo(-18, -52, -6, -56, 0, -66);
    shape(p, h, across(-20, 20, QColor(70, 60, 70)));
    // Edge lines repeat the two outer curves of the head, inset by a few units, in bright orange
    // with no fill to suggest a hot edge.
    p.setPen(QPen(QColor(255, 90, 40), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath e;
    e.moveTo(0, -63);
    e.cubicTo(5, -55, 16, -51, 18, -40);
    e.moveTo(0, -63);
    e.cubicTo(-5, -55, -16, -51, -18, -40);
    p.drawPath(e);
    gemDot(p, QPointF(0, -42), 3, QColor(255, 60, 30));
    // Spike at the butt.
    QPainterPath s;
    // Left open, so the outline pen draws only the two slanted sides. The fill still closes the
    // triangle implicitly, and the top edge stays hidden against the shaft end.
    s.moveTo(-3, 58);
    s.lineTo(0, 66);
    s.lineTo(3, 58);
    shape(p, s, QColor(120, 110, 120));
  }
}

void fan(QPainter& p, int v) {
  // Leaf paper colours and rib colours are paired by variant, and the tassel table further down
  // follows the same order.
  const QColor paper[3] = {QColor(245, 238, 220), QColor(120, 200, 150), QColor(170, 205, 240)};
  const QColor rib[3] = {QColor(120, 30, 25), QColor(40, 90, 50), QColor(60, 70, 120)};
  // The fan is a ring sector around a pivot near the bottom: inner radius r1, outer radius r2,
  // spanning −160° to −20°. In these y-down cos/sin angles, that is the upper half, opening
  // upwards.
  QPointF pivot(0, 34);
  const qreal r1 = 20, r2 = 62, a0 = -160, a1 = -20;
  QPainterPath leaf;
  // QPainterPath arc angles turn counter-clockwise with y pointing up, so they are negated here to
  // match the y-down angles used with qCos/qSin elsewhere. The path starts at 160° on the outer
  // circle, at about (−58.3, 12.8).
  leaf.arcMoveTo(QRectF(pivot.x() - r2, pivot.y() - r2, 2 * r2, 2 * r2), -a0);
  // Sweep −140° runs clockwise over the top, from 160° to 20° on the outer circle.
  leaf.arcTo(QRectF(pivot.x() - r2, pivot.y() - r2, 2 * r2, 2 * r2), -a0, -(a1 - a0));
  // The inner arc runs back from 20° to 160° with a +140° sweep, so the two arcs plus the closing
  // line form one ring sector.
  leaf.arcTo(QRectF(pivot.x() - r1, pivot.y() - r1, 2 * r1, 2 * r1), -a1, (a1 - a0));
  leaf.closeSubpath();
  // Radius r2 makes stop 0.3 fall at about 18.6 units, just inside r1 = 20. The paper is therefore
  // darkest at its inner edge and brightens outwards.
  auto g = withStops(QRadialGradient(pivot, r2),
        {{0.3, paper[v].darker(115)}, {0.8, paper[v]}, {1, paper[v].lighter(110)}});
  shape(p, leaf, g);
  // Folds.
  p.setPen(QPen(withAlpha(paper[v].darker(150), 150), 0.7));
  // 140° divided into 14 steps gives 10° folds. Only i = 1..13 is drawn, because the two outer
  // edges get the thick guard sticks later.
  for (int i = 1; i < 14; ++i) {
    qreal a = qDegreesToRadians(a0 + (a1 - a0) * i / 14.0);
    p.drawLine(pivot + QPointF(r1 * qCos(a), r1 * qSin(a)), pivot + QPointF(r2 * qCos(a), r2 * qSin(a)));
  }
  // The motif is clipped to the leaf so the dragon, mountains or waves cannot spill past the
  // paper. The matching restore drops the clip before the ribs are drawn.
  p.save();
  p.setClipPath(leaf);
  if (v == 0) {
    // A red dragon curl.
    QPainterPath d;
    d.moveTo(-36, 0);
    d.cubicTo(-30, -30, 0, -10, -5, -10);
    d.cubicTo(-15, -10, -10, -30, 10, -25);
    d.cubicTo(28, -20, 30, 0, 38, -5);
    p.setPen(QPen(QColor(200, 30, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(d);
    gemDot(p, QPointF(10, -24), 2.2, QColor(250, 200, 40));
  } else if (v == 1) {
    // Ink mountains.
    QPainterPath m;
    m.moveTo(-60, 10);
    m.lineTo(-35, -22);
    m.lineTo(-22, -8);
    m.lineTo(-5, -34);
    m.lineTo(15, -6);
    m.lineTo(30, -22);
    m.lineTo(60, 10);
    m.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 70, 50, 170));
    p.drawPath(m);
    p.setBrush(QColor(250, 250, 240, 200));
    p.drawEllipse(QPointF(32, -40), 5, 5);
  } else {
    // The moon is a cream disc partly covered by a paper-coloured disc offset to the upper right.
    // What remains visible is a crescent.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(-18, -36), 8, 8);
    p.setBrush(paper[v]);
    p.drawEllipse(QPointF(-14, -38), 7, 7);
    p.setPen(QPen(QColor(40, 80, 160, 200), 1.2));
    // Three wave rows 6 units apart. Each row chains six quad segments 18 units wide, from x −50
    // to 56, with control points 5 units above the line.
    for (int i = 0; i < 3; ++i) {
      QPainterPath w;
      w.moveTo(-50, -4 + i * 6);
      for (int k = 0; k < 6; ++k) w.quadTo(-42 + k * 18, -9 + i * 6, -34 + k * 18, -4 + i * 6);
      p.setBrush(Qt::NoBrush);
      p.drawPath(w);
    }
  }
  p.restore();
  // Guard sticks and ribs below the leaf.
  p.setPen(QPen(rib[v], 1.4));
  // Even i from 0 to 14 gives eight short ribs, 20° apart. They run only from the pivot to the
  // inner radius, below the paper.
  for (int i = 0; i <= 14; i += 2) {
    qreal a = qDegreesToRadians(a0 + (a1 - a0) * i / 14.0);
    p.drawLine(pivot, pivot + QPointF(r1 * qCos(a), r1 * qSin(a)));
  }
  // The two edge sticks run the full length r2 at a0 and a1, thicker and darker, and cover the
  // first and last fold positions.
  for (qreal a : {a0, a1}) {
    qreal ar = qDegreesToRadians(a);
    p.setPen(QPen(rib[v].darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, pivot + QPointF(r2 * qCos(ar), r2 * qSin(ar)));
  }
  // Rivet drawn after the ribs so it hides the point where they all meet.
  gemDot(p, pivot, 3, QColor(230, 190, 60));
  const QColor tas[3] = {QColor(210, 30, 30), QColor(40, 130, 70), QColor(60, 90, 200)};
  tassel(p, pivot + QPointF(0, 3), tas[v], 22, 0.4);
}

void hammer(QPainter& p, int v) {
  const QColor shaftC[3] = {QColor(50, 30, 55), QColor(130, 85, 40), QColor(170, 120, 70)};
  // Shaft from −30 to 58. The head of each variant is centred near y −42 to −45, overlapping the
  // shaft top.
  rod(p, -30, 58, 5, shaftC[v]);
  band(p, 48, 7, 4, QColor(210, 170, 60));
  band(p, 30, 6.5, 3, QColor(210, 170, 60));
  if (v == 0) {
    // The halo comes first. The ten spikes follow, each a triangle with its base on radius 14
    // (±0.25 rad) and its point on radius 25, set 36° apart starting at 18°.
    glow(p, QPointF(0, -42), 26, QColor(150, 40, 200));
    for (int i = 0; i < 10; ++i) {
      qreal a = qDegreesToRadians(i * 36.0 + 18);
      QPainterPath s;
      QPointF c(0, -42);
      s.moveTo(c + QPointF(14 * qCos(a - 0.25), 14 * qSin(a - 0.25)));
      s.lineTo(c + QPointF(25 * qCos(a), 25 * qSin(a)));
      s.lineTo(c + QPointF(14 * qCos(a + 0.25), 14 * qSin(a + 0.25)));
      shape(p, s, QColor(140, 130, 150), 0.8);
    }
    // The sphere (radius 16) is drawn after the spikes, so it hides their bases and only the
    // points show past its edge.
    auto g = withStops(QRadialGradient(QPointF(-5, -48), 20), {{0, QColor(130, 90, 150)}, {1, QColor(35, 15, 45)}});
    p.setPen(ink());
    p.setBrush(g);
    p.drawEllipse(QPointF(0, -42), 16, 16);
    // A red eye.
    QPainterPath eye;
    // An almond shape from two mirrored quads. It is filled yellow and then given a tall red pupil
    // ellipse in the middle.
    eye.moveTo(-8, -42);
    eye.quadTo(0, -50, 8, -42);
    eye.quadTo(0, -34, -8, -42);
    shape(p, eye, QColor(255, 210, 60), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QPointF(0, -42), 2.2, 4);
  } else if (v == 1) {
    // Gold melon hammer.
    auto g = withStops(QRadialGradient(QPointF(-6, -50), 24),
            {{0, QColor(255, 250, 190)}, {0.5, QColor(235, 180, 40)}, {1, QColor(140, 80, 10)}});
    p.setPen(ink());
    p.setBrush(g);
    // The head ellipse spans y −64..−26, centre (0, −45). Below, the same height is traced by
    // inner ellipses of half-width 6 and 12, which read as melon ribs.
    p.drawEllipse(QRectF(-17, -64, 34, 38));
    p.setPen(QPen(QColor(150, 90, 10), 1));
    p.setBrush(Qt::NoBrush);
    for (qreal w : {6.0, 12.0}) p.drawEllipse(QRectF(-w, -64, 2 * w, 38));
    // The collar at −26 sits on the ellipse's lower end, and the knob at −66 sits just above its
    // top.
    band(p, -26, 12, 4, QColor(230, 170, 40));
    p.setPen(ink(0.8));
    p.setBrush(QColor(240, 190, 50));
    p.drawEllipse(QPointF(0, -66), 3, 3);
  } else {
    // Lotus bud of nine petals.
    const QColor pet(245, 160, 190);
    // Each petal i is narrower (sx = 17, 13, 9, 5) and shorter (tip at y −66, −62, −58, −54) than
    // the one before. Painting them in this order puts the smaller inner petals over the larger
    // outer ones, with all bases meeting at (0, −24).
    for (int i = 0; i < 4; ++i) {
      qreal sx = 17 - i * 4;
      QPainterPath petal;
      petal.moveTo(0, -24);
      petal.cubicTo(-sx - 6, -30, -sx, -52 + i * 2, 0, -66 + i * 4);
      petal.cubicTo(sx, -52 + i * 2, sx + 6, -30, 0, -24);
      // Only the outermost petal (i = 0) darkens towards its base. The inner ones fade to
      // near-white there, which separates them from it.
      auto g = withStops(QLinearGradient(0, -66, 0, -24),
                {{0, pet.lighter(125)}, {1, i == 0 ? pet.darker(120) : QColor(255, 240, 245)}});
      shape(p, petal, g, 0.9);
    }
    p.setPen(QPen(QColor(200, 80, 120), 0.8));
    for (qreal x : {-9.0, 9.0}) p.drawLine(QPointF(0, -26), QPointF(x, -50));
    band(p, -24, 14, 4, QColor(120, 190, 100));
  }
}

void axe(QPainter& p, int v) {
  // Shaft from −46 to 60, longer at the top than the other families because the axe heads sit
  // between y −60 and −8.
  const QColor shaftC[3] = {QColor(100, 60, 30), QColor(80, 50, 30), QColor(150, 30, 30)};
  rod(p, -46, 60, 5.5, shaftC[v]);
  for (qreal y : {20.0, 50.0}) band(p, y, 7.5, 3, QColor(200, 160, 60));
  if (v == 0) {
    // Broad mountain-splitting blade.
    QPainterPath b;
    // The blade spreads to the right, from x 2 to about 36; the shaft side stays at x = 2. The
    // back spike on the left balances it.
    b.moveTo(2, -44);
    b.lineTo(14, -48);
    b.cubicTo(34, -58, 40, -36, 36, -14);
    b.cubicTo(30, -4, 20, -10, 14, -14);
    b.lineTo(2, -18);
    b.closeSubpath();
    shape(p, b, across(2, 36, QColor(200, 205, 215)));
    // The white edge line follows the outer cutting curve, slightly inside it, with no fill.
    p.setPen(QPen(QColor(250, 250, 255), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath edge;
    edge.moveTo(30, -50);
    edge.cubicTo(38, -40, 38, -24, 34, -12);
    p.drawPath(edge);
    QPainterPath back;
    // Left open on the shaft side: only three strokes are outlined, but the fill still closes the
    // wedge.
    back.moveTo(-2, -40);
    back.lineTo(-12, -34);
    back.lineTo(-12, -28);
    back.lineTo(-2, -22);
    shape(p, back, QColor(160, 160, 170));
    gemDot(p, QPointF(10, -31), 3, QColor(60, 140, 230));
  } else if (v == 1) {
    // Double bronze blades with a rune ring.
    for (int s : {-1, 1}) {
      // s = −1 and 1 build mirrored blades from the same control points, both starting at x = 0.
      QPainterPath b;
      b.moveTo(0, -48);
      b.cubicTo(s * 14, -50, s * 26, -58, s * 30, -48);
      b.cubicTo(s * 26, -34, s * 26, -22, s * 30, -12);
      b.cubicTo(s * 26, -4, s * 14, -10, 0, -14);
      b.closeSubpath();
      // The gradient spans only that blade's own x range, −30..0 or 0..30, so each blade gets the
      // full light-to-dark sweep.
      shape(p, b, across(s < 0 ? -30 : 0, s < 0 ? 0 : 30, QColor(205, 135, 60)));
    }
    // The ring's brush stays set for the inner circle too, so the radius-4 ring is filled dark
    // over the centre of the cross drawn just before it.
    p.setPen(QPen(QColor(90, 230, 220), 1.6));
    p.setBrush(QColor(30, 60, 70));
    p.drawEllipse(QPointF(0, -31), 8, 8);
    p.setPen(QPen(QColor(150, 255, 240), 1));
    p.drawLine(QPointF(-4, -31), QPointF(4, -31));
    p.drawLine(QPointF(0, -35), QPointF(0, -27));
    p.drawEllipse(QPointF(0, -31), 4, 4);
  } else {
    // Golden blade with a flame edge.
    glow(p, QPointF(18, -34), 22, QColor(255, 150, 30));
    // A jagged closed polygon: the points zig-zag between x ≈ 30 and 40 along the right edge to
    // form flame tongues, and one spike climbs to y −60 near the shaft.
    QPainterPath b;
    b.moveTo(2, -46);
    b.lineTo(12, -50);
    b.lineTo(18, -60);
    b.lineTo(22, -50);
    b.lineTo(30, -56);
    b.lineTo(30, -44);
    b.lineTo(38, -42);
    b.lineTo(33, -32);
    b.lineTo(40, -24);
    b.lineTo(31, -20);
    b.lineTo(32, -8);
    b.lineTo(22, -14);
    b.lineTo(12, -12);
    b.lineTo(2, -18);
    b.closeSubpath();
    // Gold near the shaft shading to red at x 40, so the flame edge is the reddest part.
    auto g = withStops(QLinearGradient(2, 0, 40, 0),
            {{0, QColor(250, 210, 80)}, {0.6, QColor(250, 160, 40)}, {1, QColor(230, 60, 20)}});
    shape(p, b, g);
    gemDot(p, QPointF(14, -31), 4, QColor(220, 20, 30));
    // A spike above the shaft end (y −46 to −62) tops the axe.
    QPainterPath spike;
    spike.moveTo(-3, -46);
    spike.lineTo(0, -62);
    spike.lineTo(3, -46);
    shape(p, spike, QColor(245, 200, 80));
  }
}

void blade(QPainter& p, int v) {
  // Variant 1 returns early, so the sabre code below handles only variants 0 and 2.
  if (v == 1) {
    // Crescent-moon glaive on a long shaft, a green dragon at the collar.
    rod(p, -26, 60, 5, QColor(40, 110, 60));
    // Collars on the long shaft at y 10 and 45.
    for (qreal y : {10.0, 45.0}) band(p, y, 7, 3, QColor(220, 180, 60));
    // The crescent blade curls up from the collar at x −4 to its tip (14, −68) and rejoins at (−4,
    // −24). It leans to the right of the shaft.
    QPainterPath b;
    b.moveTo(-4, -24);
    b.lineTo(-4, -34);
    b.cubicTo(-6, -50, 4, -62, 14, -68);
    b.cubicTo(22, -56, 24, -40, 16, -30);
    b.cubicTo(10, -24, 4, -24, -4, -24);
    shape(p, b, across(-6, 24, QColor(215, 225, 230)));
    // The green dragon is an open stroke starting left of the collar and looping to (8, −34); the
    // gem marks its head.
    p.setPen(QPen(QColor(40, 150, 80), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath d;
    d.moveTo(-8, -22);
    d.cubicTo(-14, -30, -4, -36, -2, -30);
    d.cubicTo(0, -26, 6, -28, 8, -34);
    p.drawPath(d);
    gemDot(p, QPointF(6, -34), 2.4, QColor(40, 200, 90));
    tassel(p, QPointF(0, -22), QColor(30, 140, 60), 16, -0.3);
    return;
  }
  // A sabre: short grip, ring pommel, curved blade.
  rod(p, 28, 52, 5, v == 0 ? QColor(90, 20, 20) : QColor(200, 200, 210));
  // The ring pommel is stroked only (no brush), centred just below the grip's end at 52, so the
  // grip shows through it.
  p.setPen(QPen(QColor(210, 170, 60), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 57), 5, 5);
  // The guard at y 27 is 16 wide and overlaps the grip top at 28, hiding the joint with the blade
  // base at 25.
  band(p, 27, 16, 4, QColor(215, 170, 60));
  // b is filled differently per variant. Both shapes start at the guard (y 25) and rise to a tip
  // near x 6..8.
  QPainterPath b;
  if (v == 0) {
    // The back edge curves right to the tip at (6, −60), and the edge returns down at x 10..6, so
    // the blade leans forward.
    b.moveTo(-5, 25);
    b.cubicTo(-7, 0, -6, -30, 6, -60);
    b.cubicTo(14, -44, 12, -30, 10, -20);
    b.cubicTo(8, 0, 7, 15, 6, 25);
    b.closeSubpath();
    auto g = withStops(QLinearGradient(-7, 0, 14, 0),
            {{0, QColor(120, 10, 10)}, {0.5, QColor(220, 200, 205)}, {1, QColor(230, 30, 40)}});
    shape(p, b, g);
    // A thin translucent red line near the spine, running up the blade.
    p.setPen(QPen(QColor(200, 0, 20, 200), 1.4));
    p.drawLine(QPointF(0, 20), QPointF(2, -40));
    // Blood drops on the edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 10));
    p.drawEllipse(QPointF(12, -14), 1.6, 2.4);
    p.drawEllipse(QPointF(11, -4), 1.2, 2);
  } else {
    // Thin crescent of the waning moon.
    glow(p, QPointF(-6, -20), 30, QColor(180, 200, 255));
    // The outer curve bows far out to the left (control points at x −28, −26); the inner return
    // curve bows less (x −10, −12). This leaves a thin crescent between them, tipped at (8, −64).
    b.moveTo(-4, 25);
    b.cubicTo(-28, 0, -26, -40, 8, -64);
    b.cubicTo(-10, -40, -12, -5, 6, 25);
    b.closeSubpath();
    // Horizontal gradient across the crescent's full x span, bright at the outer edge and
    // blue-grey towards the inner curve.
    auto g = withStops(QLinearGradient(-28, 0, 8, 0), {{0, QColor(250, 252, 255)}, {1, QColor(140, 150, 190)}});
    shape(p, b, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawPath(starPath(QPointF(14, -42), 4, 1.5, 4));
  }
}

void sword(QPainter& p, int v) {
  // Blade tint per variant. The second variant also gets a broader blade further down.
  const QColor bladeC[3] = {QColor(225, 235, 250), QColor(120, 230, 215), QColor(150, 180, 250)};
  // Only variant 0 has a halo, centred on the blade's middle.
  if (v == 0) glow(p, QPointF(0, -20), 36, QColor(140, 190, 255));
  // Half-width: 5.5 for variant 1, otherwise 4.2. With 4.2, the blade narrows to its point over
  // the top 10.9 units.
  qreal w = v == 1 ? 5.5 : 4.2;
  // The blade runs from the guard area (28) to the tip (−64). The fuller line stops at −56, short
  // of the point.
  shape(p, swordBlade(28, -64, w), across(-w, w, bladeC[v]));
  p.setPen(QPen(withAlpha(bladeC[v].darker(160), 200), 0.8));
  p.drawLine(QPointF(0, 26), QPointF(0, -56));
  // The grip runs from 31 to 52, just below the blade base. Every guard variant covers the join
  // between y 22 and 33.
  rod(p, 31, 52, 4.5, v == 1 ? QColor(40, 40, 50) : QColor(90, 40, 30));
  if (v == 0) {
    // Rhino-horn guard.
    QPainterPath g;
    // Two concave quads on top and two on the bottom make a crescent guard. Its horns reach (±16,
    // 22), and it is thicker in the middle (y 26..31).
    g.moveTo(-16, 22);
    g.quadTo(-6, 34, 0, 31);
    g.quadTo(6, 34, 16, 22);
    g.quadTo(6, 28, 0, 26);
    g.quadTo(-6, 28, -16, 22);
    shape(p, g, across(-16, 16, QColor(235, 230, 210)));
    gemDot(p, QPointF(0, 29), 2.6, QColor(60, 140, 255));
    gemDot(p, QPointF(0, 55), 3, QColor(60, 140, 255));
  } else if (v == 1) {
    QPainterPath g;
    // Flat rectangular guard; the band at 54 caps the grip as a pommel, with the tassel hung just
    // below it.
    g.addRoundedRect(QRectF(-14, 25, 28, 6), 2, 2);
    shape(p, g, across(-14, 14, QColor(235, 190, 60)));
    gemDot(p, QPointF(0, 28), 2.6, QColor(40, 200, 170));
    band(p, 54, 9, 5, QColor(235, 190, 60));
    tassel(p, QPointF(0, 57), QColor(40, 170, 150), 14, 0.3);
  } else {
    // Cloud guard and a long tassel.
    QPainterPath g;
    // The cloud guard has two curls, one each side of a straight bar from x −4 to 4. It is
    // symmetric about x = 0.
    g.moveTo(-4, 31);
    g.cubicTo(-10, 33, -18, 28, -14, 23);
    g.cubicTo(-11, 20, -7, 24, -4, 25);
    g.lineTo(4, 25);
    g.cubicTo(7, 24, 11, 20, 14, 23);
    g.cubicTo(18, 28, 10, 33, 4, 31);
    g.closeSubpath();
    shape(p, g, across(-16, 16, QColor(210, 225, 250)));
    gemDot(p, QPointF(0, 28), 2.4, QColor(60, 100, 230));
    // This tassel is longer (22) and sways more than the second variant's, so it hangs well below
    // the pommel.
    tassel(p, QPointF(0, 54), QColor(60, 170, 220), 22, 0.5);
  }
}

void staff(QPainter& p, int v) {
  // Variant 0 is a short, thick jade rod with three-pronged gold ends. Variant 1 is a thin dark
  // shaft with a skull. Variant 2 is a pair of twisted vines with an orb.
  if (v == 0) {
    // A jade vajra pestle.
    QColor jade(90, 200, 130);
    rod(p, -34, 40, 8, jade);
    // Four collars: two near the rod ends, two inside.
    for (qreal y : {-30.0, -12.0, 18.0, 36.0}) band(p, y, 11, 4, QColor(230, 185, 60));
    // end = −1 builds the top cluster from y0 = −34 growing upwards; end = 1 builds the bottom
    // cluster from 40 growing downwards.
    for (int end : {-1, 1}) {
      qreal y0 = end < 0 ? -34 : 40;
      // For s = 0, every x coordinate is 0, so the middle prong is a straight line. The side
      // prongs bow out to x ±12 and close in to ±1.5 at 20 units past the rod end.
      for (int s : {-1, 0, 1}) {
        QPainterPath prong;
        prong.moveTo(s * 2, y0);
        prong.cubicTo(s * 12, y0 + end * 6, s * 10, y0 + end * 14, s * 1.5, y0 + end * 20);
        // Each prong is stroked twice: a wide dark pen first, then a narrower gold one. The dark
        // pen shows as a 0.7-unit outline on each side.
        p.setPen(QPen(QColor(120, 80, 10), 3.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(prong);
        p.setPen(QPen(QColor(245, 200, 70), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(prong);
      }
      // The bead sits at 21 units past the rod end, just beyond where the prongs converge at 20.
      gemDot(p, QPointF(0, y0 + end * 21), 3, QColor(245, 210, 70));
    }
    // Glow drawn last, so it tints the middle of the rod instead of sitting behind it.
    glow(p, QPointF(0, 2), 12, QColor(180, 255, 200));
  } else if (v == 1) {
    rod(p, -40, 62, 4.5, QColor(30, 30, 40));
    for (qreal y : {0.0, 30.0}) band(p, y, 6, 3, QColor(120, 90, 160));
    // Purple halo behind the skull head.
    glow(p, QPointF(0, -50), 22, QColor(170, 60, 230));
    // Skull.
    QPainterPath s;
    // The skull dome and the jaw rectangle overlap. simplified() merges them into one outline, so
    // no seam line is stroked where they meet.
    s.addEllipse(QPointF(0, -52), 12, 11);
    s.addRoundedRect(QRectF(-7, -46, 14, 10), 3, 3);
    auto g = withStops(QRadialGradient(QPointF(-4, -57), 16), {{0, QColor(255, 255, 245)}, {1, QColor(180, 170, 150)}});
    shape(p, s.simplified(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 0, 60));
    // Dark sockets first, then small violet pupils on top.
    p.drawEllipse(QPointF(-4.5, -52), 3.2, 3.6);
    p.drawEllipse(QPointF(4.5, -52), 3.2, 3.6);
    p.setBrush(QColor(220, 90, 255));
    p.drawEllipse(QPointF(-4.5, -52), 1.2, 1.2);
    p.drawEllipse(QPointF(4.5, -52), 1.2, 1.2);
    p.setPen(QPen(QColor(60, 50, 40), 0.8));
    for (qreal x : {-3.0, 0.0, 3.0}) p.drawLine(QPointF(x, -42), QPointF(x, -37));
  } else {
    // Twisted green vine with leaves and a jade orb.
    QPainterPath vine;
    // Six cubics, each rising 18 units from y 62, take the vine to y −46. Every control point is
    // at x 6, so each segment bows right.
    vine.moveTo(0, 62);
    for (int i = 0; i < 6; ++i) {
      qreal y = 62 - i * 18;
      vine.cubicTo(6, y - 5, 6, y - 13, 0, y - 18);
    }
    p.setPen(QPen(QColor(40, 70, 20), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vine);
    // Drawn twice, dark and wide first and then lighter and narrower, giving the vine a rim.
    p.setPen(QPen(QColor(110, 170, 60), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vine);
    QPainterPath vine2;
    // The second strand starts 2 units lower and bows left (x −6). It crosses the first strand
    // between bows to read as a twist.
    vine2.moveTo(0, 60);
    for (int i = 0; i < 6; ++i) {
      qreal y = 60 - i * 18;
      vine2.cubicTo(-6, y - 5, -6, y - 13, 0, y - 18);
    }
    p.setPen(QPen(QColor(70, 130, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vine2);
    // Leaves at y 40, 20, 0 and −20 alternate sides. i = 0 gives s = −1 (left), i = 1 gives right,
    // and so on.
    for (int i = 0; i < 4; ++i) {
      qreal y = 40 - i * 20;
      int s = i % 2 ? 1 : -1;
      QPainterPath leafP;
      leafP.moveTo(0, y);
      leafP.quadTo(s * 6, y - 10, s * 14, y - 8);
      leafP.quadTo(s * 8, y - 1, 0, y);
      shape(p, leafP, QColor(90, 190, 70), 0.8);
    }
    // The orb sits at the vine's top end (−46 plus its bulge), with glow and a large gem dot.
    glow(p, QPointF(0, -52), 16, QColor(120, 255, 180));
    gemDot(p, QPointF(0, -52), 7, QColor(80, 220, 160));
  }
}

void ring(QPainter& p, int v) {
  // Hoop of centre-line radius r and width w, built by subtracting the inner disc (r − w/2) from
  // the outer disc (r + w/2), so the middle stays open.
  auto hoop = [&](QPointF c, qreal r, qreal w, const QColor& col) {
    QPainterPath o;
    o.addEllipse(c, r + w / 2, r + w / 2);
    QPainterPath i;
    i.addEllipse(c, r - w / 2, r - w / 2);
    // Stops are radii divided by the gradient radius r + w. For r = 22 and w = 7: 18.5/29 ≈ 0.64
    // (dark inner edge), 22/29 ≈ 0.76 (light centre line) and 25.5/29 ≈ 0.88 (dark outer edge).
    auto g = withStops(QRadialGradient(c, r + w), {
        {(r - w / 2) / (r + w), col.darker(150)},
        {r / (r + w), col.lighter(150)},
        {(r + w / 2) / (r + w), col.darker(140)},
    });
    shape(p, o.subtracted(i), g, 1);
  };
  if (v == 0) {
    // The gold hoop is drawn first, then the jade hoop over it. The far-left point of the gold one
    // (x −34) and the far-right point of the jade one (x 34) carry the red beads below.
    hoop(QPointF(-12, 4), 22, 7, QColor(235, 185, 50));
    hoop(QPointF(12, -4), 22, 7, QColor(80, 200, 140));
    // Re-draw part of the gold one over the jade to interlock.
    p.save();
    p.setClipRect(QRectF(-30, 0, 30, 40));
    hoop(QPointF(-12, 4), 22, 7, QColor(235, 185, 50));
    p.restore();
    gemDot(p, QPointF(-34, 4), 3, QColor(230, 40, 40));
    gemDot(p, QPointF(34, -4), 3, QColor(230, 40, 40));
  } else if (v == 1) {
    // Ring with outward crescent blades and a parting ribbon.
    for (int i = 0; i < 4; ++i) {
      // Each blade is drawn in a frame rotated by 45°, 135°, 225° and 315°, and save/restore
      // undoes the rotation before the next one.
      p.save();
      p.rotate(i * 90 + 45);
      QPainterPath b;
      b.moveTo(-8, -26);
      b.cubicTo(-4, -38, 6, -42, 12, -44);
      b.cubicTo(8, -36, 8, -30, 8, -26);
      b.closeSubpath();
      shape(p, b, across(-8, 12, QColor(220, 220, 235)), 0.9);
      p.restore();
    }
    // The hoop (radius 26) is drawn after the blades, whose bases sit at y −26 in their rotated
    // frame, so it covers them.
    hoop(QPointF(0, 0), 26, 7, QColor(190, 40, 70));
    QPainterPath rb;
    // The ribbon starts at y 29, the hoop's outer edge (26 + 3.5), and hangs downwards.
    rb.moveTo(0, 29);
    rb.cubicTo(-10, 40, 8, 46, -4, 58);
    rb.lineTo(2, 58);
    rb.cubicTo(14, 46, -4, 40, 4, 29);
    shape(p, rb, QColor(170, 80, 200), 0.8);
  } else {
    // Gold hoop wound with golden threads and little bells.
    hoop(QPointF(0, 0), 25, 6, QColor(240, 200, 70));
    // Eighteen short strokes every 20°, each running from radius 22 to 28 with a 0.2 rad twist.
    // This spans exactly the hoop's width (25 ± 3).
    p.setPen(QPen(QColor(255, 235, 140), 0.9));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 18; ++i) {
      qreal a = qDegreesToRadians(i * 20.0);
      p.drawLine(QPointF(22 * qCos(a), 22 * qSin(a)), QPointF(28 * qCos(a + 0.2), 28 * qSin(a + 0.2)));
    }
    for (int i = 0; i < 3; ++i) {
      // Bells hang from 60°, 90° and 120° in y-down angles, the lower part of the hoop. Their
      // threads get 4 units shorter each step, 28, 24 and then 20.
      qreal a = qDegreesToRadians(60.0 + i * 30);
      QPointF at(28 * qCos(a), 28 * qSin(a));
      QPainterPath thread;
      thread.moveTo(at);
      thread.cubicTo(at + QPointF(-8, 10), at + QPointF(8, 18), at + QPointF(0, 28 - i * 4));
      p.setPen(QPen(QColor(250, 210, 80), 1.1));
      p.drawPath(thread);
      // Each bell sits 1 unit beyond the end of its thread.
      gemDot(p, at + QPointF(0, 29 - i * 4), 2.6, QColor(250, 200, 50));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 220, 230));
    p.drawPath(starPath(QPointF(-18, -26), 5, 1.8, 4));
  }
}

// A broad silk band along a wave.
void silk(QPainter& p, const QColor& a, const QColor& b, qreal width, qreal sway) {
  // The centre line runs from (−40, 44) at the bottom-left to (36, −60) at the top-right. sway
  // moves two control points, bending the middle without moving the ends.
  QPainterPath centre;
  centre.moveTo(-40, 44);
  centre.cubicTo(-70, 10, 20, 20 + sway * 8, 0, -10);
  centre.cubicTo(-20, -40, 50, -30 - sway * 6, 36, -60);
  // Build a band by offsetting samples of the centre line.
  QPolygonF left, right;
  // 49 samples, i = 0..48, along the centre line.
  const int n = 48;
  for (int i = 0; i <= n; ++i) {
    qreal t = i / qreal(n);
    QPointF pt = centre.pointAtPercent(t);
    // angleAtPercent counts degrees counter-clockwise with y up, so it is negated for y-down
    // cos/sin. nrm is the unit normal to the line at that sample.
    qreal ang = qDegreesToRadians(-centre.angleAtPercent(t));
    QPointF nrm(-qSin(ang), qCos(ang));
    // Width swells and thins along the band: the factor runs from 0.1 to 1.0, plus 1.5. With width
    // 12, the band ranges from about 2.7 to 13.5 units across.
    qreal w = width * (0.55 + 0.45 * qSin(t * M_PI * 2.2 + 0.6)) + 1.5;
    // left grows forward along one edge, while right is prepended so it ends up ordered backwards
    // along the other edge.
    left << pt + nrm * w / 2;
    right.prepend(pt - nrm * w / 2);
  }
  QPainterPath band;
  // Joining left then right walks out along one edge and back along the other, so the combined
  // points make one closed outline with no crossing.
  band.addPolygon(left + right);
  band.closeSubpath();
  // The gradient runs from one end of the centre line to the other, blending the two end colours
  // with a lightened midpoint.
  auto g = withStops(QLinearGradient(centre.pointAtPercent(0), centre.pointAtPercent(1)),
        {{0, a}, {0.5, mix(a, b, 0.5).lighter(120)}, {1, b}});
  shape(p, band, g, 0.9);
  // The thin white centre line is drawn over the fill as a sheen.
  p.setPen(QPen(withAlpha(Qt::white, 120), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(centre);
}

void ribbon(QPainter& p, int v) {
  if (v == 0) {
    // Width 12 with no sway.
    silk(p, QColor(255, 170, 200), QColor(230, 80, 140), 12, 0);
    // Heart knot.
    QPainterPath h;
    h.moveTo(0, -2);
    h.cubicTo(-10, -12, -4, -20, 0, -13);
    h.cubicTo(4, -20, 10, -12, 0, -2);
    shape(p, h, QColor(220, 20, 60), 0.9);
    // The bead sits at the band's lower end, the start of silk's centre line.
    gemDot(p, QPointF(-40, 44), 3, QColor(250, 210, 80));
  } else if (v == 1) {
    // A wider band (17) with sway 0.5.
    silk(p, QColor(250, 200, 80), QColor(150, 60, 170), 17, 0.5);
    // The glow sits at the band's upper end, (36, −60).
    glow(p, QPointF(36, -60), 10, QColor(255, 120, 60));
  } else {
    // A golden rope coiled in loops.
    QPainterPath rope;
    // The rope starts at the lower-left. The three loops are added as separate closed ellipses,
    // each 14 units right and 6 units higher than the last.
    rope.moveTo(-30, 50);
    rope.cubicTo(-60, 20, -10, 0, -20, -10);
    for (int i = 0; i < 3; ++i) {
      qreal c = -10 + i * 14;
      rope.addEllipse(QPointF(c, -14 - i * 6), 16, 11);
    }
    // moveTo starts a separate tail from the last loop to the upper-right end (38, −62).
    rope.moveTo(18, -30);
    rope.cubicTo(40, -40, 20, -56, 38, -62);
    p.setBrush(Qt::NoBrush);
    // Three strokes of the same path: a dark wide base, a gold body and a light dashed line on top
    // for the twist of the strands.
    p.setPen(QPen(QColor(90, 50, 10), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rope);
    p.setPen(QPen(QColor(240, 195, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rope);
    p.setPen(QPen(QColor(255, 245, 170), 1.2, Qt::DashLine, Qt::RoundCap));
    p.drawPath(rope);
    // Tassels hang at both rope ends, swaying in opposite directions.
    tassel(p, QPointF(-30, 50), QColor(230, 40, 40), 12, 0.2);
    tassel(p, QPointF(38, -62), QColor(230, 40, 40), 12, -0.2);
  }
}

// One short sword of a pair, in its own frame.
void shortSword(QPainter& p, int v) {
  // Each variant draws its blade above y ≈ 14, its guard near 10..18 and its grip from 17/18 to
  // 34. doubleSwords and drawHeldWeapon position the swords around this.
  if (v == 0) {
    // Wooden-green blade with a leaf guard.
    QPainterPath b;
    b.moveTo(-4, 14);
    b.lineTo(-4, -40);
    // A single quad forms the rounded point at y −52.
    b.quadTo(0, -52, 4, -40);
    b.lineTo(4, 14);
    b.closeSubpath();
    shape(p, b, across(-4, 4, QColor(120, 200, 110)));
    p.setPen(QPen(QColor(60, 110, 40), 0.8));
    p.drawLine(QPointF(0, 12), QPointF(0, -42));
    // A leaf-shaped guard of four quads, meeting at the centre and flaring to x ±13..14.
    QPainterPath g;
    g.moveTo(0, 18);
    g.quadTo(-14, 18, -13, 10);
    g.quadTo(-6, 12, 0, 14);
    g.quadTo(6, 12, 13, 10);
    g.quadTo(14, 18, 0, 18);
    shape(p, g, QColor(70, 160, 60), 0.8);
    rod(p, 18, 34, 4, QColor(110, 70, 35));
  } else if (v == 1) {
    // Golden hooked shear blade.
    QPainterPath b;
    b.moveTo(-4, 14);
    b.lineTo(-3, -36);
    // The tip curls right to (10, −52) and returns inside to x 5, forming a hook.
    b.quadTo(-2, -50, 10, -52);
    b.quadTo(4, -44, 5, -34);
    b.lineTo(4, 14);
    b.closeSubpath();
    shape(p, b, across(-4, 10, QColor(245, 200, 60)));
    band(p, 15, 16, 4, QColor(200, 60, 40));
    rod(p, 17, 34, 4, QColor(200, 60, 40));
    gemDot(p, QPointF(0, 36), 2.6, QColor(250, 200, 60));
  } else {
    // Narrow straight blade, half-width 3.6, from 14 to −50.
    shape(p, swordBlade(14, -50, 3.6), across(-3.6, 3.6, QColor(170, 200, 245)));
    // Dragon-head guard.
    QPainterPath g;
    // The guard is a bar with curled ends; the two gold dots at x ±10 sit on its ends.
    g.moveTo(-12, 18);
    g.quadTo(-16, 12, -10, 10);
    g.lineTo(10, 10);
    g.quadTo(16, 12, 12, 18);
    g.closeSubpath();
    shape(p, g, across(-12, 12, QColor(60, 110, 200)));
    gemDot(p, QPointF(-10, 13), 1.6, QColor(255, 220, 60));
    gemDot(p, QPointF(10, 13), 1.6, QColor(255, 220, 60));
    rod(p, 18, 34, 4, QColor(30, 50, 100));
  }
}

void doubleSwords(QPainter& p, int v) {
  // s = −1 draws the left sword and s = 1 the right one. Each is moved 10 units sideways and 10
  // down, then rotated ±22°. Positive angles turn clockwise on screen, so the tips splay outwards.
  for (int s : {-1, 1}) {
    p.save();
    p.translate(s * 10, 10);
    p.rotate(s * 22);
    shortSword(p, v);
    p.restore();
  }
  // For variant 0, a red thread loops below the two grips, drawn in the unrotated frame.
  if (v == 0) {
    p.setPen(QPen(QColor(200, 40, 40), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath thread;
    thread.moveTo(-14, 44);
    thread.cubicTo(-6, 56, 6, 56, 14, 44);
    p.drawPath(thread);
  }
}

void claw(QPainter& p, int v) {
  // Claw and knuckle colours are both indexed by variant.
  const QColor clawC[3] = {QColor(120, 60, 170), QColor(225, 240, 255), QColor(240, 225, 190)};
  const QColor baseC[3] = {QColor(50, 30, 60), QColor(150, 190, 220), QColor(220, 170, 60)};
  // Halos for variants 0 and 1 only; variant 2 has none.
  if (v == 1) glow(p, QPointF(0, -14), 36, QColor(200, 230, 255));
  if (v == 0) glow(p, QPointF(0, -14), 36, QColor(140, 40, 200));
  // Three claws at x −12, 0 and 12, with bases at y 10 hidden under the knuckle guard.
  for (int i = -1; i <= 1; ++i) {
    QPainterPath c;
    qreal x = i * 12;
    if (v == 0) {
      // Hooked.
      c.moveTo(x - 5, 10);
      // Hooked claws all curve to the right, tipping at x + 16, y −50.
      c.cubicTo(x - 8, -20, x + 2, -44, x + 16, -50);
      c.cubicTo(x + 6, -38, x + 4, -20, x + 5, 10);
    } else if (v == 1) {
      // Straight icy spikes.
      c.moveTo(x - 4, 10);
      // Straight spikes: the tip x moves outward by i·6 and drops by |i|·8. The middle spike
      // reaches −54 and the outer ones −46. For i = 1, the base spans x 8..16 and the tip is at
      // (18, −46).
      c.lineTo(x + i * 6, -54 + qAbs(i) * 8);
      c.lineTo(x + 4, 10);
    } else {
      // Curved fangs.
      c.moveTo(x - 5, 10);
      // Fangs curve inward slightly, with outer ones shorter: tip y −46 for the middle, −40 for
      // the outer ones.
      c.cubicTo(x - 6, -16, x - 2, -30, x - i * 2 - 6, -46 + qAbs(i) * 6);
      c.cubicTo(x + 6, -30, x + 6, -12, x + 5, 10);
    }
    // Closing makes each claw one filled shape. The gradient spans that claw's own x range, x − 6
    // to x + 8.
    c.closeSubpath();
    shape(p, c, across(x - 6, x + 8, clawC[v]));
  }
  // Knuckle guard and grip.
  QPainterPath k;
  // The guard spans y 6..20, covering all claw bases at 10.
  k.addRoundedRect(QRectF(-22, 6, 44, 14), 6, 6);
  shape(p, k, across(-22, 22, baseC[v]));
  // One gem per claw. Variant 2 uses red; the other variants reuse the claw colour.
  for (int i = -1; i <= 1; ++i) gemDot(p, QPointF(i * 12, 13), 2.6, v == 2 ? QColor(220, 40, 40) : clawC[v]);
  rod(p, 20, 46, 7, baseC[v].darker(130));
  p.setPen(QPen(withAlpha(Qt::black, 120), 1));
  // Diagonal wrap lines at y 24, 28, 32, 36 and 40, each sloping 2 units down across the grip.
  for (qreal y = 24; y < 44; y += 4) p.drawLine(QPointF(-3.5, y), QPointF(3.5, y + 2));
}

void whip(QPainter& p, int v) {
  // Variant 0 returns early, so the lash code below handles only variants 1 and 2.
  if (v == 0) {
    // A segmented steel rod-whip with a pointing tip.
    const int segs = 9;
    for (int i = 0; i < segs; ++i) {
      // Segments step 9.5 units up but are 9 tall, leaving a 0.5-unit gap at each joint. They also
      // narrow by 0.45 each: the first is 9 wide at y 21..30, and the ninth is 5.4 wide at y
      // −55..−46.
      qreal y0 = 30 - i * 9.5;
      qreal w = 9 - i * 0.45;
      QPainterPath s;
      s.addRoundedRect(QRectF(-w / 2, y0 - 9, w, 9), 2.5, 2.5);
      shape(p, s, across(-w / 2, w / 2, QColor(190, 195, 210)), 0.8);
    }
    // The gold tip starts just above the top segment (−56) and points to −66.
    QPainterPath tip;
    tip.moveTo(-3, -56);
    tip.lineTo(0, -66);
    tip.lineTo(3, -56);
    shape(p, tip, QColor(240, 210, 90));
    // The band at 31 covers the bottom segment's end at 30, and the grip runs below it from 33 to
    // 56.
    band(p, 31, 14, 4, QColor(230, 185, 60));
    rod(p, 33, 56, 6, QColor(70, 40, 25));
    tassel(p, QPointF(0, 58), QColor(230, 200, 60), 10, 0.3);
    return;
  }
  // A lash curling from a handle at the bottom.
  QPainterPath lash;
  // The lash starts at y 30, inside the grip drawn afterwards (28..56), so its start is hidden.
  lash.moveTo(0, 30);
  // Variant 1 ends at (16, −58) and variant 2 at (24, −56). The pearl and the leaf below are
  // placed on these end points.
  if (v == 1) {
    lash.cubicTo(-10, 0, 30, -10, 20, -30);
    lash.cubicTo(10, -50, -30, -30, -24, -52);
    lash.cubicTo(-20, -66, 10, -64, 16, -58);
  } else {
    lash.cubicTo(20, 10, -30, -4, -14, -26);
    lash.cubicTo(0, -46, 30, -30, 24, -56);
  }
  // Variant 1 uses blue and variant 2 red; the same colour, lightened, gives the dotted top
  // stroke.
  const QColor lashC = v == 1 ? QColor(60, 140, 230) : QColor(170, 20, 30);
  p.setBrush(Qt::NoBrush);
  // A dark wide stroke under a narrower coloured one gives a 1-unit outline. The dotted light
  // stroke on top adds texture.
  p.setPen(QPen(QColor(20, 10, 10), 5.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(lash);
  p.setPen(QPen(lashC, 3.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(lash);
  p.setPen(QPen(lashC.lighter(160), 1, Qt::DotLine, Qt::RoundCap));
  p.drawPath(lash);
  if (v == 2) {
    // Thorns along the vine.
    for (int i = 1; i < 12; ++i) {
      // Eleven thorns at 1/12 .. 11/12 of the lash length, skipping the ends.
      qreal t = i / 12.0;
      QPointF pt = lash.pointAtPercent(t);
      // Same angle conversion as in silk(): negate Qt's counter-clockwise degrees, then take the
      // normal and tangent.
      qreal ang = qDegreesToRadians(-lash.angleAtPercent(t));
      QPointF nrm(-qSin(ang), qCos(ang));
      QPointF dir(qCos(ang), qSin(ang));
      // Thorns alternate sides along the lash. Each is a small triangle with a 4-unit base on the
      // lash and its point 6 units out, leaning forward along the tangent.
      int s = i % 2 ? 1 : -1;
      QPainterPath th;
      th.moveTo(pt + nrm * s * 1.5 - dir * 2);
      th.lineTo(pt + nrm * s * 6 + dir * 2);
      th.lineTo(pt + nrm * s * 1.5 + dir * 2);
      shape(p, th, QColor(240, 220, 200), 0.6);
    }
    QPainterPath leafP;
    // The leaf grows from the variant 2 lash end at (24, −56).
    leafP.moveTo(24, -56);
    leafP.quadTo(34, -64, 30, -72);
    leafP.quadTo(20, -64, 24, -56);
    shape(p, leafP, QColor(90, 30, 30), 0.8);
  } else {
    // Dragon head on the handle end and a pearl at the tip.
    gemDot(p, QPointF(16, -58), 3, QColor(200, 230, 255));
  }
  // The grip covers y 28..56 and the band at 29 overlaps the lash start. Gold with a blue band for
  // variant 1, dark with a gold band for variant 2.
  rod(p, 28, 56, 6.5, v == 1 ? QColor(230, 190, 70) : QColor(60, 30, 25));
  band(p, 29, 10, 4, v == 1 ? QColor(40, 90, 200) : QColor(210, 160, 60));
  // A small dragon-head cap at the grip's lower end (y 56..64), only for variant 1.
  if (v == 1) {
    QPainterPath head;
    head.moveTo(-5, 56);
    head.quadTo(-8, 62, -3, 64);
    head.lineTo(0, 61);
    head.lineTo(3, 64);
    head.quadTo(8, 62, 5, 56);
    head.closeSubpath();
    shape(p, head, QColor(240, 200, 70), 0.8);
  }
}

using WeaponFn = void (*)(QPainter&, int);
// Indexed by family (kind − 1) / 3, so kinds 1–3 are spears, 4–6 fans, and so on up to 34–36
// whips. The order must match the FIT rows.
const WeaponFn FAMILIES[12] = {spear, fan, hammer, axe, blade, sword, staff, ring, ribbon, doubleSwords, claw, whip};

// How a family sits in an icon (rotation of its frame) and in a hand
// (the grip's y in its own frame).
struct FamilyFit {
  // Degrees applied in the icon after moving to the box centre; positive values turn clockwise on
  // screen.
  qreal iconRotation;
  // Uniform shrink of the weapon frame in an icon, applied to both axes.
  qreal iconScale;
  // The y in the weapon's frame that lands on the hand origin in drawHeldWeapon.
  qreal gripY;
  qreal iconFatten;  // widening across the weapon in an icon, so it reads at 50 px
};
// One row per FAMILIES entry, in the same order.
const FamilyFit FIT[12] = {
    {45, 0.84, 24, 1.6},   // spears
    {0, 0.9, 40, 1.0},     // fans
    {45, 0.84, 40, 1.4},   // hammers
    {40, 0.84, 38, 1.3},   // axes
    {45, 0.84, 38, 1.35},  // blades (the glaive is re-gripped when held)
    {45, 0.84, 40, 1.5},   // swords
    {45, 0.84, 20, 1.45},  // staves
    {0, 0.86, 28, 1.0},    // rings
    {20, 0.76, 40, 1.1},   // ribbons
    {0, 0.95, 40, 1.15},   // double swords
    {10, 0.95, 36, 1.1},   // claws
    {30, 0.78, 44, 1.2},   // whips
};

void weaponLocal(QPainter& p, int kind) {
  // Splits kind 1..36 into family 0..11 and variant 0..2. For example, kind 14 gives family 4
  // (blade) and variant 1 (the glaive). It has no range check, so callers must pass 1..36.
  int fam = (kind - 1) / 3, v = (kind - 1) % 3;
  FAMILIES[fam](p, v);
}

// ---- equipment, books, iron, gems (drawn in a 100×100 box) ----

void cloak(QPainter& p) {
  // The outline widens from the shoulders (x 38..62 at y 14) to a curved hem (x 12..88 near y 90).
  QPainterPath c;
  c.moveTo(38, 14);
  c.cubicTo(30, 30, 18, 60, 12, 90);
  c.quadTo(50, 98, 88, 90);
  c.cubicTo(82, 60, 70, 30, 62, 14);
  c.closeSubpath();
  auto g = withStops(QLinearGradient(12, 0, 88, 0),
        {{0, QColor(90, 10, 20)}, {0.45, QColor(200, 40, 40)}, {1, QColor(80, 10, 20)}});
  shape(p, c, g);
  // Inner lining and folds.
  p.setPen(QPen(QColor(60, 0, 10, 180), 1.2));
  // Fold lines fan out from near the collar to the hem. The top x is pulled 70% toward 50, so 32,
  // 50 and 68 start at 44.6, 50 and 55.4.
  for (qreal x : {32.0, 50.0, 68.0}) p.drawLine(QPointF(50 + (x - 50) * 0.3, 22), QPointF(x, 92));
  // Gold hem and collar.
  p.setPen(QPen(QColor(240, 195, 70), 2.4));
  p.setBrush(Qt::NoBrush);
  QPainterPath hem;
  // The gold hem line is inset half a unit from the outline's hem curve, so it sits just inside
  // the cloth.
  hem.moveTo(12.5, 89);
  hem.quadTo(50, 97, 87.5, 89);
  p.drawPath(hem);
  QPainterPath collar;
  // The collar is a lens of two quads through (30, 16) and (70, 16), filled white with the gold
  // clasp on top.
  collar.moveTo(30, 16);
  collar.quadTo(50, 6, 70, 16);
  collar.quadTo(50, 26, 30, 16);
  shape(p, collar, QColor(235, 235, 240), 1);
  gemDot(p, QPointF(50, 20), 4, QColor(240, 190, 50));
}

void robe(QPainter& p) {
  // Feathered robe: sleeves spread like wings.
  QPainterPath r;
  // The outline is mirror-symmetric about x = 50. Sleeves reach out to x 6 and 94 at y 44, and the
  // body drops to a curved hem at y 92.
  r.moveTo(42, 14);
  r.lineTo(58, 14);
  r.cubicTo(70, 18, 84, 26, 94, 44);
  r.lineTo(80, 50);
  r.lineTo(66, 38);
  r.cubicTo(68, 60, 74, 76, 80, 92);
  r.quadTo(50, 98, 20, 92);
  r.cubicTo(26, 76, 32, 60, 34, 38);
  r.lineTo(20, 50);
  r.lineTo(6, 44);
  r.cubicTo(16, 26, 30, 18, 42, 14);
  r.closeSubpath();
  // Vertical gradient, near-white at the neck, pink in the body and violet at the hem.
  auto g = withStops(QLinearGradient(0, 10, 0, 95),
        {{0, QColor(255, 240, 250)}, {0.6, QColor(250, 180, 215)}, {1, QColor(200, 120, 200)}});
  shape(p, r, g);
  // Feathers at the sleeves and hem.
  p.setPen(QPen(QColor(255, 255, 255, 220), 1.2));
  for (int i = 0; i < 5; ++i) {
    // Five feather strokes on each sleeve, the right one mirroring the left about x = 50 (x → 100
    // − x).
    p.drawLine(QPointF(8 + i * 3, 45 + i * 1.2), QPointF(14 + i * 3, 52 + i));
    p.drawLine(QPointF(92 - i * 3, 45 + i * 1.2), QPointF(86 - i * 3, 52 + i));
  }
  p.setPen(QPen(QColor(170, 80, 170), 1));
  for (int i = 0; i < 7; ++i) {
    qreal x = 24 + i * 8.6;
    // drawArc angles are in 1/16 degree. Starting at 180° and sweeping 180° counter-clockwise
    // draws the lower half-circle, so each of the seven scallops hangs down. Their centres run
    // from x 24 to 75.6.
    p.drawArc(QRectF(x - 4, 88, 8, 8), 180 * 16, 180 * 16);
  }
  // Sash.
  QPainterPath sash;
  // The sash spans x 33..67 at y 40..46, and the centre seam stops at its top.
  sash.addRoundedRect(QRectF(33, 40, 34, 6), 2, 2);
  shape(p, sash, QColor(120, 200, 230), 0.8);
  gemDot(p, QPointF(50, 43), 3, QColor(250, 210, 80));
  p.setPen(QPen(QColor(240, 200, 230), 1));
  p.drawLine(QPointF(50, 16), QPointF(50, 40));
}

void belt(QPainter& p) {
  QPainterPath b;
  // The upper and lower edges are the same curve shifted 14 units down, giving a curved band of
  // even thickness.
  b.moveTo(6, 44);
  b.cubicTo(30, 56, 70, 56, 94, 44);
  b.lineTo(94, 58);
  b.cubicTo(70, 70, 30, 70, 6, 58);
  b.closeSubpath();
  auto g = withStops(QLinearGradient(0, 44, 0, 70),
        {{0, QColor(120, 60, 160)}, {0.5, QColor(60, 140, 200)}, {1, QColor(40, 160, 120)}});
  shape(p, b, g);
  // Jade plaques in rainbow colours.
  const QColor jade[5] = {QColor(240, 90, 90), QColor(250, 190, 70), QColor(120, 220, 130), QColor(90, 170, 240),
                          QColor(200, 120, 240)};
  for (int i = 0; i < 5; ++i) {
    // Plaques sit at t = 0.1, 0.3, 0.5, 0.7 and 0.9 across the belt. For example, t = 0.5 gives x
    // 50, y 62, and t = 0.1 gives x 19.6, y ≈ 55.1, following the sag of the band.
    qreal t = (i + 0.5) / 5.0;
    qreal x = 12 + t * 76;
    qreal y = 51 + 10 * qSin(t * M_PI) + 1;
    QPainterPath pl;
    pl.addRoundedRect(QRectF(x - 6, y - 5, 12, 10), 2.5, 2.5);
    auto jg = withStops(QLinearGradient(x - 6, y - 5, x + 6, y + 5),
            {{0, jade[i].lighter(150)}, {1, jade[i].darker(130)}});
    shape(p, pl, jg, 0.8);
  }
  // Buckle and hanging jade pendant.
  QPainterPath tie;
  // Two red cords from a common knot at (50, 66) to the pendant.
  tie.moveTo(50, 66);
  tie.lineTo(46, 84);
  tie.moveTo(50, 66);
  tie.lineTo(54, 84);
  p.setPen(QPen(QColor(200, 40, 40), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tie);
  gemDot(p, QPointF(50, 88), 5, QColor(90, 220, 150));
}

void crown(QPainter& p) {
  // White jade crown with a dragon crest.
  QPainterPath c;
  // The path is not closed explicitly, but its last curve returns to the start point, so fill and
  // outline both meet.
  c.moveTo(18, 80);
  c.lineTo(22, 44);
  c.quadTo(50, 28, 78, 44);
  c.lineTo(82, 80);
  c.quadTo(50, 88, 18, 80);
  auto g = withStops(QLinearGradient(18, 0, 82, 0),
        {{0, QColor(190, 200, 200)}, {0.4, QColor(255, 255, 250)}, {1, QColor(170, 185, 185)}});
  shape(p, c, g);
  // Dragon crest in gold.
  QPainterPath d;
  // Two open crest strokes: the left one loops into a curl and the right one curves up to meet it.
  // Each is drawn as a dark wide stroke under a narrower gold one.
  d.moveTo(30, 48);
  d.cubicTo(28, 20, 48, 10, 52, 24);
  d.cubicTo(56, 36, 40, 34, 46, 22);
  d.moveTo(70, 48);
  d.cubicTo(72, 24, 60, 18, 56, 22);
  p.setPen(QPen(QColor(120, 70, 10), 4.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(d);
  p.setPen(QPen(QColor(245, 200, 70), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(d);
  gemDot(p, QPointF(50, 62), 6, QColor(60, 200, 120));
  p.setPen(QPen(QColor(230, 185, 60), 2));
  QPainterPath rim;
  rim.moveTo(19, 76);
  rim.quadTo(50, 84, 81, 76);
  p.drawPath(rim);
  // Hairpin through the crown.
  p.setPen(QPen(QColor(80, 40, 10), 4, Qt::SolidLine, Qt::RoundCap));
  // The hairpin runs across the whole box at y 58, drawn after the crown so it lies over it. The
  // red bead caps its left end.
  p.drawLine(QPointF(6, 58), QPointF(94, 58));
  p.setPen(QPen(QColor(240, 200, 80), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 58), QPointF(94, 58));
  gemDot(p, QPointF(6, 58), 3, QColor(230, 50, 50));
}

void phoenix(QPainter& p) {
  // Golden phoenix headdress: a band with two spread wings of plumes.
  for (int s : {-1, 1}) {
    // s = ±1 mirrors the two wings. Plume i leans 25 + 16i degrees off vertical, fanning from 25°
    // to 89°.
    for (int i = 0; i < 5; ++i) {
      qreal a = qDegreesToRadians(-90.0 + s * (25 + i * 16));
      // Each wing's base point is offset 8 units from the centre line. Worked example: s = 1, i =
      // 0 gives angle −65°, so the tip is at (58 + 44·cos(−65°), 62 + 44·sin(−65°)) ≈ (76.6,
      // 22.1).
      QPointF base(50 + s * 8, 62);
      QPointF tip = base + QPointF(44 * qCos(a), 44 * qSin(a));
      QPainterPath f;
      QPointF nrm(-qSin(a), qCos(a));
      f.moveTo(base + nrm * 2);
      // A lens plume: 2 units wide at the base, bulging 7 units either side at mid-length, meeting
      // at the tip.
      f.quadTo((base + tip) / 2 + nrm * 7, tip);
      f.quadTo((base + tip) / 2 - nrm * 7, base - nrm * 2);
      f.closeSubpath();
      auto g = withStops(QLinearGradient(base, tip),
                {{0, QColor(250, 200, 60)}, {0.7, QColor(255, 120, 60)}, {1, QColor(220, 40, 60)}});
      shape(p, f, g, 0.8);
      // The eye spot sits 85% of the way from base to tip.
      gemDot(p, tip - (tip - base) * 0.15, 1.8, QColor(80, 200, 240));
    }
  }
  // The band is drawn after the plumes to cover their bases along y 62..64.
  QPainterPath bandP;
  bandP.moveTo(22, 64);
  bandP.quadTo(50, 52, 78, 64);
  bandP.lineTo(76, 74);
  bandP.quadTo(50, 64, 24, 74);
  bandP.closeSubpath();
  shape(p, bandP, across(22, 78, QColor(240, 190, 60)));
  // Phoenix head in the centre.
  QPainterPath head;
  head.moveTo(50, 62);
  head.cubicTo(42, 50, 46, 34, 54, 32);
  head.lineTo(60, 34);
  head.lineTo(54, 37);
  head.cubicTo(52, 44, 56, 52, 50, 62);
  shape(p, head, QColor(250, 210, 80), 1);
  gemDot(p, QPointF(53, 35), 1.2, QColor(200, 20, 20));
  // Hanging beads.
  p.setPen(QPen(QColor(230, 180, 60), 0.8));
  // Four beads 13.3 units apart, from x 30 to about 70, alternating white and red.
  for (int i = 0; i < 4; ++i) {
    qreal x = 30 + i * 13.3;
    p.drawLine(QPointF(x, 70), QPointF(x, 84));
    gemDot(p, QPointF(x, 86), 2.4, i % 2 ? QColor(230, 50, 60) : QColor(255, 250, 240));
  }
}

void necklace(QPainter& p) {
  QPainterPath chain;
  chain.moveTo(16, 14);
  // A U-shaped chain from (16, 14) to (84, 14), dipping to about y 46.
  chain.cubicTo(14, 60, 86, 60, 84, 14);
  const QColor seven[7] = {QColor(230, 50, 50),  QColor(250, 140, 40), QColor(250, 220, 60), QColor(80, 200, 90),
                           QColor(70, 200, 220), QColor(70, 110, 230), QColor(170, 80, 220)};
  p.setPen(QPen(QColor(220, 180, 80), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chain);
  for (int i = 0; i < 15; ++i) {
    // Fifteen beads at i/14, including both ends, cycling through the seven colours. Beads 0, 7
    // and 14 share the first colour.
    QPointF pt = chain.pointAtPercent(i / 14.0);
    gemDot(p, pt, 3.2, seven[i % 7]);
  }
  // Jade-and-gold pendant with seven tiny stones.
  QPointF c(50, 66);
  QPainterPath pend;
  pend.moveTo(c + QPointF(0, -16));
  pend.cubicTo(c + QPointF(20, -14), c + QPointF(18, 12), c + QPointF(0, 24));
  pend.cubicTo(c + QPointF(-18, 12), c + QPointF(-20, -14), c + QPointF(0, -16));
  shape(p, pend, across(c.x() - 18, c.x() + 18, QColor(240, 200, 80)));
  for (int i = 0; i < 7; ++i) {
    // Seven stones 360/7 ≈ 51.4° apart, starting straight up, on radius 9 around a point 2 units
    // below the pendant centre.
    qreal a = qDegreesToRadians(-90.0 + i * 360.0 / 7);
    gemDot(p, c + QPointF(9 * qCos(a), 9 * qSin(a) + 2), 2.6, seven[i]);
  }
  gemDot(p, c + QPointF(0, 2), 3.4, QColor(255, 255, 255));
}

void boots(QPainter& p) {
  // dx shifts the whole boot sideways. shade raises each darker() factor, so a larger shade gives
  // a dimmer boot.
  auto boot = [&](qreal dx, qreal shade) {
    QPainterPath b;
    b.moveTo(dx + 20, 12);
    b.lineTo(dx + 44, 12);
    b.lineTo(dx + 44, 64);
    // The toe runs out to the right, to x dx + 64..70, from a straight shaft at x dx + 20..44.
    b.cubicTo(dx + 44, 74, dx + 56, 72, dx + 64, 76);
    b.cubicTo(dx + 70, 80, dx + 68, 90, dx + 60, 90);
    b.lineTo(dx + 20, 90);
    b.cubicTo(dx + 16, 70, dx + 18, 40, dx + 20, 12);
    b.closeSubpath();
    auto g = withStops(QLinearGradient(dx + 16, 0, dx + 68, 0), {
        {0, QColor(220, 230, 245).darker(110 + shade)},
        {0.4, QColor(250, 252, 255).darker(100 + shade)},
        {1, QColor(150, 170, 210).darker(100 + shade)},
    });
    shape(p, b, g);
    // Cuff of white fur and a blue cloud at the ankle.
    QPainterPath cuff;
    // The cuff is slightly wider than the shaft top (dx + 17..47) and covers the outline edge
    // there.
    cuff.addRoundedRect(QRectF(dx + 17, 10, 30, 10), 4, 4);
    shape(p, cuff, QColor(255, 255, 255), 0.8);
    p.setPen(QPen(QColor(60, 120, 210), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath cloud;
    cloud.moveTo(dx + 24, 60);
    cloud.cubicTo(dx + 24, 52, dx + 34, 52, dx + 33, 58);
    cloud.cubicTo(dx + 33, 52, dx + 42, 54, dx + 40, 60);
    p.drawPath(cloud);
    p.setPen(QPen(QColor(70, 80, 110), 2.4));
    p.drawLine(QPointF(dx + 21, 89), QPointF(dx + 61, 89));
  };
  // The back boot is drawn first, shifted left and darker, so the front boot drawn next overlaps
  // it.
  boot(-8, 18);
  boot(14, 0);
  // Snow sparkles.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 230, 255));
  p.drawPath(starPath(QPointF(84, 20), 5, 1.6, 4));
  p.drawPath(starPath(QPointF(10, 84), 4, 1.4, 4));
}

void book(QPainter& p, const QString& glyph, const QColor& cover) {
  // Pages.
  QPainterPath pages;
  // The pages sit 6 right and 4 down from the cover, so their block shows along the right and
  // bottom edges.
  pages.addRoundedRect(QRectF(22, 14, 62, 76), 2, 2);
  shape(p, pages, QColor(245, 235, 205));
  p.setPen(QPen(QColor(190, 170, 130), 0.7));
  // Four lines a unit apart just inside the page block's right edge, at x 83..80, suggest page
  // edges.
  for (int i = 1; i < 5; ++i) p.drawLine(QPointF(84 - i, 16 + i), QPointF(84 - i, 88 - i));
  // Cover.
  QPainterPath c;
  c.addRoundedRect(QRectF(16, 10, 62, 76), 3, 3);
  auto g = withStops(QLinearGradient(16, 10, 78, 86), {{0, cover.lighter(130)}, {1, cover.darker(150)}});
  shape(p, c, g);
  // Stitched spine.
  p.setPen(QPen(QColor(240, 220, 170), 1.2));
  // Five stitches 15 units apart across the spine strip x 16..24, plus the spine line at x 24.
  for (int i = 0; i < 5; ++i) {
    qreal y = 18 + i * 15;
    p.drawLine(QPointF(16, y), QPointF(24, y));
  }
  p.drawLine(QPointF(24, 12), QPointF(24, 84));
  // Title slip with the group glyph.
  QRectF slip(34, 18, 34, 48);
  p.setPen(ink(0.8));
  p.setBrush(QColor(250, 240, 210));
  p.drawRect(slip);
  p.setPen(QPen(cover.darker(120), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(slip.adjusted(2, 2, -2, -2));
  // The glyph font is sized 32 to fill the slip.
  QFont f = cjkFont(Face::Kai, 32, true);
  // The glyph is fitted into the slip, inset a little further than its inner frame.
  outlinedText(p, slip.adjusted(2, 3, -2, -3), glyph, f, QColor(160, 20, 20), QColor(90, 0, 0), QColor(0, 0, 0, 0), 0);
  // 150 badge.
  QRectF badge(40, 70, 26, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 185, 60));
  p.drawRoundedRect(badge, 3, 3);
  QFont nf = cjkFont(Face::Song, 10, true);
  // A fixed label text on the gold badge below the slip, the same for every book.
  outlinedText(p, badge, QStringLiteral("150"), nf, QColor(90, 30, 0), QColor(60, 20, 0), QColor(0, 0, 0, 0), 0);
}

void ingot(QPainter& p) {
  // A stack of refined iron bars with sparks.
  glow(p, QPointF(50, 56), 40, QColor(255, 140, 40));
  // One bar is a front rectangle plus a top face 8 units deep, with its top corners bevelled in 8
  // units. heat is the third argument of mix between the cool grey and hot orange colours: 0 is
  // cold, and larger values are closer to orange.
  auto bar = [&](QRectF r, qreal heat) {
    QPainterPath top;
    top.moveTo(r.left() + 8, r.top());
    top.lineTo(r.right() - 8, r.top());
    top.lineTo(r.right(), r.top() + 8);
    top.lineTo(r.left(), r.top() + 8);
    top.closeSubpath();
    QPainterPath front;
    front.addRect(QRectF(r.left(), r.top() + 8, r.width(), r.height() - 8));
    // The front is lighter at the top and darker at the bottom, both shifted towards red as heat
    // rises.
    auto g = withStops(QLinearGradient(r.topLeft(), r.bottomLeft()), {
        {0, mix(QColor(150, 155, 170), QColor(255, 170, 80), heat)},
        {1, mix(QColor(60, 62, 75), QColor(200, 60, 20), heat)},
    });
    shape(p, front, g);
    shape(p, top, mix(QColor(200, 205, 220), QColor(255, 220, 150), heat));
    p.setPen(QPen(withAlpha(Qt::white, 120), 0.8));
    p.drawLine(QPointF(r.left() + 3, r.top() + 11), QPointF(r.right() - 3, r.top() + 11));
  };
  // The two bottom bars overlap on x 44..56. The upper bar is drawn last, across their join, and
  // is the hottest.
  bar(QRectF(12, 60, 44, 24), 0);
  bar(QRectF(44, 60, 44, 24), 0.15);
  bar(QRectF(28, 38, 44, 24), 0.6);
  QFont f = cjkFont(Face::Kai, 14, true);
  // The label text is placed over the upper bar's front face (y 46..62).
  outlinedText(p, QRectF(30, 47, 40, 14), QStringLiteral("精铁"), f, QColor(255, 250, 220), QColor(250, 200, 90),
               QColor(80, 20, 0), 1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 140));
  const QPointF sparks[5] = {{20, 30}, {80, 26}, {74, 40}, {26, 44}, {50, 20}};
  // Five sparks; the first parameter to starPath alternates 4, 3, 4, 3, 4.
  for (int i = 0; i < 5; ++i) p.drawPath(starPath(sparks[i], 4 - i % 2, 1.2, 4));
}

void gem(QPainter& p, int g) {
  // 1 月亮石 … 7 太阳石.
  const QColor base[7] = {QColor(200, 225, 255), QColor(255, 210, 40),  QColor(40, 40, 55),   QColor(250, 245, 235),
                          QColor(160, 60, 220),  QColor(220, 20, 40),   QColor(255, 130, 20)};
  // g is 1..7 from drawItemGlyph (kinds 51..57), so g − 1 indexes the seven base colours.
  QColor c = base[g - 1];
  QPointF ctr(50, 52);
  // Gem 3 has a near-black base, so its halo uses a lilac colour instead of fading out invisibly.
  glow(p, ctr, 46, g == 3 ? QColor(140, 120, 200) : c);
  QPainterPath outline;
  // Gem 4 returns after its disc and highlight, skipping the facet code.
  if (g == 4) {
    // A pearl.
    auto rg = withStops(QRadialGradient(ctr - QPointF(10, 12), 36), {
        {0, Qt::white},
        {0.5, QColor(245, 235, 225)},
        {0.85, QColor(210, 190, 200)},
        {1, QColor(150, 140, 160)},
    });
    p.setPen(ink());
    p.setBrush(rg);
    p.drawEllipse(ctr, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(ctr - QPointF(9, 10), 6, 4);
    return;
  }
  // Gem 1 also returns early, after its cabochon and sheen.
  if (g == 1) {
    // Moonstone: a smooth cabochon with a crescent sheen.
    auto rg = withStops(QRadialGradient(ctr - QPointF(8, 10), 40),
            {{0, Qt::white}, {0.5, c}, {1, QColor(110, 140, 200)}});
    p.setPen(ink());
    p.setBrush(rg);
    p.drawEllipse(QRectF(22, 28, 56, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    QPainterPath moon;
    moon.addEllipse(QPointF(44, 46), 12, 12);
    QPainterPath cut;
    cut.addEllipse(QPointF(49, 42), 11, 11);
    // The sheen crescent is a disc minus the same-size disc offset up and right.
    p.drawPath(moon.subtracted(cut));
    return;
  }
  // Gem 7 draws its rays here but does not return. It carries on to the faceted outline, which is
  // drawn over the ray centres.
  if (g == 7) {
    // Sunstone: a round gem with rays.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60, 200));
    p.drawPath(starPath(ctr, 40, 24, 12));
  }
  // Faceted stones: different cuts for each kind.
  int sides = g == 2 ? 8 : g == 3 ? 6 : g == 5 ? 5 : g == 6 ? 0 : 10;
  // The mapping gives 8 sides for gem 2, 6 for 3, 5 for 5, an oval for 6, and 10 otherwise, which
  // is reached only by gem 7.
  if (sides == 0) {
    // The oval is 48 × 56, centred at (50, 54), slightly below ctr.
    outline.addEllipse(QRectF(26, 26, 48, 56));
  } else {
    QPolygonF poly;
    for (int i = 0; i < sides; ++i) {
      // Vertices on radius 28 around ctr, starting straight up. A pentagon (gem 5) therefore has a
      // point at the top.
      qreal a = qDegreesToRadians(-90.0 + i * 360.0 / sides);
      poly << ctr + QPointF(28 * qCos(a), 28 * qSin(a));
    }
    outline.addPolygon(poly);
    outline.closeSubpath();
  }
  // Gem 3 swaps the light stop for grey-violet and uses a deeper dark stop, so the dark stone
  // still shows facets.
  auto lg = withStops(QLinearGradient(20, 20, 80, 84), {
      {0, g == 3 ? QColor(120, 120, 150) : c.lighter(150)},
      {0.5, c},
      {1, c.darker(g == 3 ? 200 : 170)},
  });
  shape(p, outline, lg, 1.4);
  // Table facet and facet lines.
  p.save();
  // The clip keeps the table and facet lines inside the stone. The restore after the swirl removes
  // it before the sparkle.
  p.setClipPath(outline);
  QPolygonF table;
  for (int i = 0; i < 8; ++i) {
    // The 22.5° offset puts flat sides of the octagon at top and bottom. Its radius is 13, centred
    // 3 units above ctr.
    qreal a = qDegreesToRadians(-90.0 + 22.5 + i * 45.0);
    table << ctr + QPointF(13 * qCos(a), 13 * qSin(a) - 3);
  }
  p.setPen(QPen(withAlpha(Qt::white, 150), 0.9));
  p.setBrush(withAlpha(c.lighter(130), 160));
  p.drawPolygon(table);
  for (int i = 0; i < 8; ++i) {
    qreal a = qDegreesToRadians(-90.0 + 22.5 + i * 45.0);
    // Facet lines run from each table corner out to radius 40, past the outline, and the clip
    // trims them at the stone's edge.
    p.drawLine(table[i], ctr + QPointF(40 * qCos(a), 40 * qSin(a)));
  }
  if (g == 5) {
    // A swirl of mystery inside.
    p.setPen(QPen(QColor(230, 180, 255, 200), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath sw;
    sw.moveTo(ctr);
    for (int i = 1; i < 30; ++i) {
      // A spiral of 29 points, turning 0.45 rad and moving 0.7 units out per step. It ends at
      // radius 20.3 after about two turns.
      qreal a = i * 0.45, rr = i * 0.7;
      sw.lineTo(ctr + QPointF(rr * qCos(a), rr * qSin(a)));
    }
    p.drawPath(sw);
  }
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  // The sparkle is drawn after the restore, so it is not clipped and can sit on the outline.
  p.drawPath(starPath(ctr + QPointF(-12, -14), 6, 1.6, 4));
}

}  // namespace

// Kinds 1..36 are weapons, 37..43 equipment, 44..49 books, 50 the iron and 51..57 gems. Each is
// drawn into a 100 × 100 box mapped onto r.
void drawItemGlyph(QPainter& p, const QRectF& r, int kind) {
  // Out-of-range kinds return before save(), so nothing is drawn and the painter is not touched.
  if (kind < 1 || kind > 57) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(r.topLeft());
  // A non-square r stretches the 100 × 100 box unevenly.
  p.scale(r.width() / 100.0, r.height() / 100.0);
  if (kind <= 36) {
    // (kind − 1) / 3 is the family index, the same split that weaponLocal uses.
    const FamilyFit& fit = FIT[(kind - 1) / 3];
    p.translate(50, 50);
    // The weapon is rotated about the box centre after the origin moves there, so it pivots around
    // the icon's middle.
    p.rotate(fit.iconRotation);
    // Family 8 (ribbons) gets an extra shift in its rotated frame before scaling.
    if ((kind - 1) / 3 == 8) p.translate(10, 4);  // silk leans left of its frame
    // Scaling comes after the rotation, so the extra iconFatten widens the weapon across its own x
    // axis, not the screen's. For kind 1 (spear), x scales by 0.84 × 1.6 = 1.344 and y by 0.84.
    p.scale(fit.iconScale * fit.iconFatten, fit.iconScale);
    weaponLocal(p, kind);
  } else if (kind == 37) {
    cloak(p);
  } else if (kind == 38) {
    robe(p);
  } else if (kind == 39) {
    belt(p);
  } else if (kind == 40) {
    crown(p);
  } else if (kind == 41) {
    phoenix(p);
  } else if (kind == 42) {
    necklace(p);
  } else if (kind == 43) {
    boots(p);
  } else if (kind <= 49) {
    // Six characters, one per book kind 44..49, picked with kind − 44; the covers table uses the
    // same index.
    static const char16_t GLYPHS[] = u"武衣腰盔靴链";
    const QColor covers[6] = {QColor(150, 30, 30), QColor(40, 90, 150), QColor(120, 70, 160),
                              QColor(40, 120, 80), QColor(150, 100, 40), QColor(160, 50, 110)};
    book(p, QString(QChar(GLYPHS[kind - 44])), covers[kind - 44]);
  } else if (kind == 50) {
    ingot(p);
  } else {
    // kind 51..57 becomes gem 1..7.
    gem(p, kind - 50);
  }
  p.restore();
}

// Draws in the painter's current frame, with the grip point placed at its origin. It returns false
// when nothing is drawn: a non-weapon kind, or an off-hand request for a weapon that is not a
// pair.
bool drawHeldWeapon(QPainter& p, int kind, bool offHand) {
  if (kind < 1 || kind > 36) return false;
  int fam = (kind - 1) / 3, v = (kind - 1) % 3;
  // Families 9 (double swords) and 10 (claws) draw for both hands. Claws draw the same claw in
  // each hand.
  bool pair = fam == 9 || fam == 10;  // double swords and claws: one in each hand
  if (offHand && !pair) return false;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Double swords draw a single short sword here, not the splayed pair from the icon, one per
  // hand.
  if (fam == 9) {
    p.scale(1.1, 1);
    // Shifting up by 26 puts y 26 of the sword's frame on the hand origin, inside the grip
    // (17/18..34).
    p.translate(0, -26);
    shortSword(p, v);
  } else {
    // translate(0, −grip) maps weapon point (0, grip) to the origin. For a sword, gripY 40 lands
    // inside its grip (31..52).
    qreal grip = FIT[fam].gripY;
    // Kind 14 is family 4, variant 1, the glaive, which is gripped at 20 instead of its family's
    // 38.
    if (kind == 14) grip = 20;  // the long glaive is held lower on its shaft
    // Only 60% of the icon widening is kept in the hand. For a spear, that is 1 + 0.6 × 0.6 =
    // 1.36.
    p.scale(1 + (FIT[fam].iconFatten - 1) * 0.6, 1);
    // Translating by (40, −44) puts the silk's lower end, (−40, 44) in silk()'s frame, at the
    // origin. Variant 2 (the rope) falls through to the grip offset.
    if (fam == 8 && v < 2)
      p.translate(40, -44);  // silk is held by its lower end
    else
      p.translate(0, -grip);
    weaponLocal(p, kind);
  }
  p.restore();
  return true;
}

void drawEmptySlot(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient radius is 0.75 of the width, so the corners of a square slot reach the dark outer
  // colour.
  auto g = withStops(QRadialGradient(r.center(), r.width() * 0.75), {{0, QColor(58, 42, 30)}, {1, QColor(28, 18, 12)}});
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);
  p.setPen(QPen(QColor(120, 90, 50, 110), 1));
  p.setBrush(Qt::NoBrush);
  // Insetting 30% on each side leaves the middle 40% for the diamond outline.
  QRectF in = r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3);
  QPainterPath diamond;
  diamond.moveTo(in.center().x(), in.top());
  diamond.lineTo(in.right(), in.center().y());
  diamond.lineTo(in.center().x(), in.bottom());
  diamond.lineTo(in.left(), in.center().y());
  diamond.closeSubpath();
  p.drawPath(diamond);
  p.setPen(QPen(QColor(10, 5, 0), 1));
  // The 0.5 inset centres the 1-unit dark border inside r's edge. The lighter inner border at 1.5
  // sits one unit further in, giving a bevel.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(QColor(150, 110, 60, 140), 1));
  p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
  p.restore();
}

void drawItemTile(QPainter& p, const QRectF& r, int kind) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Background tint by category: weapons up to 36, equipment up to 43, books and iron up to 50,
  // gems above. An out-of-range kind still gets a tile, but drawItemGlyph then draws nothing on
  // it.
  QColor tint = kind <= 36 ? QColor(70, 50, 40) : kind <= 43 ? QColor(50, 45, 70) : kind <= 50 ? QColor(70, 55, 35)
                                                                                              : QColor(40, 55, 70);
  // The glow centre is raised by 10% of the height, so the tile is lit from slightly above.
  auto g = withStops(QRadialGradient(r.center() - QPointF(0, r.height() * 0.1), r.width() * 0.8),
        {{0, tint.lighter(150)}, {1, QColor(20, 14, 10)}});
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);
  p.setPen(QPen(QColor(10, 5, 0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(QColor(180, 140, 70, 160), 1));
  p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
  // The glyph box is inset by 4% on each side so the art stays inside the two borders.
  drawItemGlyph(p, r.adjusted(r.width() * 0.04, r.height() * 0.04, -r.width() * 0.04, -r.height() * 0.04), kind);
  p.restore();
}

}  // namespace zxj::art
