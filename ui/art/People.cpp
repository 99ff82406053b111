// The twelve characters (standing figure, portrait) and the four pets.
// A figure is drawn in its own units: feet at y = 0, head near y = −210,
// centre line x = 0.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <iterator>

#include "ArtDraw.h"
#include "ArtKit.h"

namespace zxj::art {

namespace {

// A band across the forehead, `drop` above the head's centre line `hy`,
// arching up at the middle.
void headband(QPainter& p, qreal hy, int drop, const QColor& colour, qreal width) {
  QPainterPath band;
  band.moveTo(-25, hy - drop);
  band.quadTo(0, hy - (drop + 10), 25, hy - drop);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(band);
}

// A curve on side `s` of the head (-1 left, 1 right), each point given as
// its distance out from the middle and its height above `hy`.
QPainterPath sideCurve(int s, qreal hy, QPointF from, QPointF c1, QPointF c2, QPointF to) {
  auto at = [&](QPointF q) { return QPointF(s * q.x(), hy - q.y()); };
  QPainterPath path;
  path.moveTo(at(from));
  path.cubicTo(at(c1), at(c2), at(to));
  return path;
}

// A closed shape of two curves: from `from` bowing toward `out` to `to`, and
// back bowing toward `back` (a leaf, a muzzle).
void drawLens(QPainter& p, QPointF from, QPointF out, QPointF to, QPointF back) {
  QPainterPath path;
  path.moveTo(from);
  path.quadTo(out, to);
  path.quadTo(back, from);
  p.drawPath(path);
}

enum Race { Human, Demon, Immortal };

enum Hair { TwinBuns, Ponytail, Topknot, TiedBack, FoxLong, BoneTails, WildMane, TigerMane, HighBun, MoonLoops,
            Helmet, DragonLong };

struct Look {
  bool female;
  Race race;
  Hair hair;
  QColor skin, hairC, robe, robe2, trim, eye;
  qreal build;  // shoulder and body width factor
};

const Look LOOKS[12] = {
    // 飞燕女: twin buns, rose and crimson, nimble.
    {true, Human, TwinBuns, QColor(255, 224, 200), QColor(40, 28, 30), QColor(240, 110, 140), QColor(190, 40, 70),
     QColor(255, 220, 120), QColor(60, 30, 20), 0.95},
    // 英女侠: high ponytail, teal martial dress.
    {true, Human, Ponytail, QColor(250, 218, 190), QColor(30, 25, 30), QColor(40, 150, 150), QColor(240, 240, 235),
     QColor(200, 40, 40), QColor(40, 30, 20), 0.95},
    // 逍遥生: scholar in white and pale blue.
    {false, Human, Topknot, QColor(252, 222, 196), QColor(30, 30, 40), QColor(230, 238, 245), QColor(110, 160, 210),
     QColor(60, 110, 170), QColor(40, 30, 20), 1.0},
    // 剑侠客: swordsman in dark blue with a red sash.
    {false, Human, TiedBack, QColor(245, 210, 175), QColor(25, 20, 25), QColor(40, 60, 110), QColor(190, 40, 40),
     QColor(220, 200, 150), QColor(40, 30, 20), 1.08},
    // 狐美人: fox ears and tail, violet silk.
    {true, Demon, FoxLong, QColor(255, 226, 215), QColor(220, 90, 60), QColor(150, 50, 150), QColor(240, 170, 220),
     QColor(250, 210, 90), QColor(200, 140, 20), 0.95},
    // 骨精灵: pale, bone ornaments, dark purple.
    {true, Demon, BoneTails, QColor(228, 232, 245), QColor(80, 40, 110), QColor(60, 40, 80), QColor(150, 60, 180),
     QColor(235, 230, 215), QColor(180, 30, 60), 0.85},
    // 巨魔王: horns, wild red mane, black and crimson armour.
    {false, Demon, WildMane, QColor(200, 160, 140), QColor(150, 30, 30), QColor(50, 40, 45), QColor(160, 30, 30),
     QColor(200, 160, 70), QColor(230, 60, 20), 1.3},
    // 虎头怪: tiger ears and striped mane, orange and black.
    {false, Demon, TigerMane, QColor(240, 200, 160), QColor(235, 140, 40), QColor(230, 130, 30), QColor(50, 35, 30),
     QColor(250, 220, 120), QColor(200, 150, 20), 1.22},
    // 舞天姬: high bun, floating silk, white and pink.
    {true, Immortal, HighBun, QColor(255, 230, 215), QColor(40, 30, 50), QColor(250, 240, 245), QColor(240, 130, 170),
     QColor(120, 200, 230), QColor(50, 60, 120), 0.95},
    // 玄彩娥: moon maiden, lavender with looped hair.
    {true, Immortal, MoonLoops, QColor(255, 232, 222), QColor(60, 50, 90), QColor(180, 160, 230), QColor(120, 190, 240),
     QColor(250, 240, 170), QColor(60, 80, 160), 0.9},
    // 神天兵: golden helmet with a red plume, silver and gold armour.
    {false, Immortal, Helmet, QColor(245, 212, 180), QColor(30, 25, 25), QColor(200, 205, 215), QColor(200, 40, 40),
     QColor(240, 195, 70), QColor(30, 60, 120), 1.22},
    // 龙太子: dragon horns, long dark-blue hair, blue and white robe.
    {false, Immortal, DragonLong, QColor(250, 222, 200), QColor(30, 50, 90), QColor(60, 110, 200), QColor(235, 240, 250),
     QColor(240, 200, 80), QColor(20, 120, 160), 1.05},
};

QPen ink(qreal w = 1.4) { return QPen(QColor(30, 18, 12), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void fill(QPainter& p, const QPainterPath& path, const QBrush& b, qreal w = 1.4) {
  p.setPen(ink(w));
  p.setBrush(b);
  p.drawPath(path);
}

QLinearGradient side(qreal x0, qreal x1, const QColor& c) {
  auto g = withStops(QLinearGradient(x0, 0, x1, 0), {{0, c.darker(125)}, {0.4, c.lighter(110)}, {1, c.darker(140)}});
  return g;
}

// A sleeve from shoulder s to wrist w, widening toward the cuff; returns the
// hand centre.
QPointF sleeve(QPainter& p, QPointF s, QPointF w, qreal w0, qreal w1, const QColor& c, const QColor& cuff,
               const QColor& skin) {
  QPointF d = w - s;
  qreal len = qSqrt(d.x() * d.x() + d.y() * d.y());
  QPointF u = d / len, n(-u.y(), u.x());
  QPainterPath sl;
  sl.moveTo(s + n * w0 / 2);
  sl.quadTo((s + w) / 2 + n * (w0 + w1) / 3, w + n * w1 / 2);
  sl.lineTo(w - n * w1 / 2);
  sl.quadTo((s + w) / 2 - n * w0 / 3, s - n * w0 / 2);
  sl.closeSubpath();
  auto g = withStops(QLinearGradient(s - n * w1, s + n * w1),
        {{0, c.darker(130)}, {0.5, c.lighter(108)}, {1, c.darker(130)}});
  QPointF hand = w + u * 4.5;
  p.setPen(ink(1));
  p.setBrush(skin);
  p.drawEllipse(hand, 5.6, 5.6);
  fill(p, sl, g);
  QPainterPath cf;
  cf.moveTo(w + n * w1 / 2);
  cf.lineTo(w - n * w1 / 2);
  cf.lineTo(w - n * w1 / 2 - u * 3.5);
  cf.lineTo(w + n * w1 / 2 - u * 3.5);
  cf.closeSubpath();
  fill(p, cf, cuff, 0.9);
  return hand;
}

// Held-weapon size and angle per family (figure units per item unit).
struct Hold {
  qreal scale, angle;
};
// Positive angles lean the tip away from the body.
const Hold HOLD[12] = {{1.6, 8}, {0.9, 10}, {1.2, 15}, {1.25, 12}, {1.15, 20}, {1.15, 24},
                       {1.35, 6}, {0.95, 0}, {1.2, 10}, {1.2, 28}, {0.8, 12},  {1.2, 18}};

struct FigureState {
  const Look* L;
  qreal breath, sway;
  qreal headY;     // head centre
  qreal shoulderY;
  qreal bx;
};

void drawBackHair(QPainter& p, const FigureState& f) {
  const Look& L = *f.L;
  qreal hy = f.headY;
  auto g = withStops(QLinearGradient(0, hy - 30, 0, hy + 80), {{0, L.hairC.lighter(130)}, {1, L.hairC.darker(130)}});
  QPainterPath h;
  qreal sw = f.sway * 3;
  switch (L.hair) {
    case FoxLong:
    case DragonLong:
    case MoonLoops:
    case Topknot: {
      qreal len = L.hair == Topknot ? 62 : L.hair == MoonLoops ? 78 : 88;
      qreal wide = L.hair == FoxLong ? 34 : 29;
      h.moveTo(-24, hy - 6);
      h.cubicTo(-wide - 4, hy + 20, -wide + sw, hy + len * 0.6, -wide + 6 + sw * 1.5, hy + len);
      h.quadTo(0 + sw, hy + len + 10, wide - 6 + sw * 1.5, hy + len);
      h.cubicTo(wide + sw, hy + len * 0.6, wide + 4, hy + 20, 24, hy - 6);
      h.closeSubpath();
      fill(p, h, g);
      break;
    }
    case Ponytail: {
      h.moveTo(8, hy - 26);
      h.cubicTo(40, hy - 36, 44 + sw * 2, hy + 10, 30 + sw * 3, hy + 66);
      h.cubicTo(28 + sw * 2, hy + 30, 24, hy - 6, 4, hy - 18);
      h.closeSubpath();
      fill(p, h, g);
      break;
    }
    case TiedBack: {
      h.moveTo(10, hy - 6);
      h.cubicTo(30, hy + 4, 30 + sw * 2, hy + 30, 22 + sw * 3, hy + 56);
      h.cubicTo(18, hy + 30, 14, hy + 16, 0, hy + 4);
      h.closeSubpath();
      fill(p, h, g);
      break;
    }
    case BoneTails:
      for (int s : {-1, 1}) {
        QPainterPath t;
        t.moveTo(s * 20, hy - 14);
        t.cubicTo(s * 44, hy - 10, s * (40 + sw * 2), hy + 30, s * 30 + sw * 3, hy + 58);
        t.cubicTo(s * 30, hy + 30, s * 30, hy, s * 16, hy - 4);
        t.closeSubpath();
        fill(p, t, g);
      }
      break;
    case WildMane:
    case TigerMane: {
      // A shaggy mane behind the head.
      QPainterPath m;
      const int spikes = 11;
      qreal R = L.hair == WildMane ? 40 : 36;
      for (int i = 0; i <= spikes; ++i) {
        qreal a = qDegreesToRadians(150.0 - i * 300.0 / spikes) ;
        qreal r = (i % 2) ? R : R * 0.78;
        QPointF pt(r * qCos(a) + sw * (i % 2), hy + 6 - r * qSin(a) * 1.05);
        if (i == 0)
          m.moveTo(pt);
        else
          m.lineTo(pt);
      }
      m.lineTo(0, hy + 30);
      m.closeSubpath();
      fill(p, m, g);
      if (L.hair == TigerMane) {
        p.setPen(QPen(QColor(40, 25, 15), 2.4, Qt::SolidLine, Qt::RoundCap));
        for (int s : {-1, 1})
          for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(s * (26 + i * 3), hy - 10 + i * 12), QPointF(s * (34 + i * 2), hy - 6 + i * 12));
      }
      break;
    }
    default:
      break;
  }
}

// Silk that floats behind a heavenly maiden, or a cape.
void drawBackdropCloth(QPainter& p, const FigureState& f, int ch) {
  const Look& L = *f.L;
  qreal sw = f.sway * 4;
  if (ch == 9 || ch == 10) {
    // The floating silk (披帛) arcs over the head and falls beside the body.
    QPainterPath s;
    qreal y = f.shoulderY;
    s.moveTo(-22, y + 4);
    s.cubicTo(-70, y - 40 + sw, -50, y - 100, 0, y - 96 + sw);
    s.cubicTo(50, y - 100, 72, y - 40 - sw, 24, y + 4);
    s.cubicTo(66, y - 30, 46, y - 82, 0, y - 86);
    s.cubicTo(-46, y - 82, -64, y - 30, -22, y + 4);
    QColor c = ch == 9 ? L.trim : L.robe2;
    auto g = withStops(QLinearGradient(-60, 0, 60, 0),
            {{0, withAlpha(c, 220)}, {0.5, withAlpha(c.lighter(140), 200)}, {1, withAlpha(c, 220)}});
    fill(p, s, g, 1);
    // Two streamers falling to the hem.
    for (int sd : {-1, 1}) {
      QPainterPath t;
      t.moveTo(sd * 34, y + 12);
      t.cubicTo(sd * (58 + sw), y + 50, sd * 40, y + 90, sd * (60 - sw) , y + 130);
      t.lineTo(sd * (66 - sw), y + 126);
      t.cubicTo(sd * 48, y + 88, sd * (66 + sw), y + 48, sd * 38, y + 8);
      t.closeSubpath();
      fill(p, t, g, 1);
    }
  }
  if (ch == 11 || ch == 7) {
    // A cape hanging from the shoulders.
    QPainterPath c;
    qreal y = f.shoulderY;
    c.moveTo(-28 * f.bx, y + 2);
    c.cubicTo(-46 * f.bx, y + 60, -50 * f.bx + sw, y + 110, -46 * f.bx + sw, y + 144);
    c.lineTo(46 * f.bx + sw, y + 144);
    c.cubicTo(50 * f.bx + sw, y + 110, 46 * f.bx, y + 60, 28 * f.bx, y + 2);
    c.closeSubpath();
    QColor cc = ch == 11 ? QColor(190, 30, 30) : QColor(90, 20, 30);
    fill(p, c, side(-50, 50, cc));
  }
  if (ch == 5) {
    // A big fluffy fox tail.
    QPainterPath t;
    t.moveTo(10, -86);
    t.cubicTo(60 + sw, -90, 74 + sw, -40, 52 + sw * 2, -20);
    t.cubicTo(70 + sw * 2, -44, 56, -110 + sw, 14, -100);
    t.closeSubpath();
    auto g = withStops(QLinearGradient(10, -100, 70, -20),
            {{0, L.hairC}, {0.7, L.hairC.lighter(130)}, {1, QColor(255, 250, 245)}});
    fill(p, t, g);
  }
}

void drawBody(QPainter& p, const FigureState& f, int ch) {
  const Look& L = *f.L;
  qreal bx = f.bx, sy = f.shoulderY;
  // Feet.
  for (int s : {-1, 1}) {
    QPainterPath shoe;
    shoe.addRoundedRect(QRectF(s * 11 - 8 + s * 2, -9, 16, 9), 4, 4);
    fill(p, shoe, L.female ? L.robe2.darker(120) : QColor(40, 30, 30), 1);
  }
  // Lower robe (skirt) flaring to the hem.
  qreal waist = sy + 46;
  qreal hemW = (L.female ? 40 : 34) * bx, waistW = 17 * bx;
  QPainterPath skirt;
  skirt.moveTo(-waistW, waist);
  skirt.cubicTo(-waistW - 6, waist + 40, -hemW + 2, -30, -hemW, -8);
  skirt.quadTo(0, -2, hemW, -8);
  skirt.cubicTo(hemW - 2, -30, waistW + 6, waist + 40, waistW, waist);
  skirt.closeSubpath();
  fill(p, skirt, side(-hemW, hemW, L.female ? L.robe : L.robe.darker(108)));
  // Hem trim and the front panel.
  p.save();
  p.setClipPath(skirt);
  p.setPen(Qt::NoPen);
  p.setBrush(L.robe2);
  p.drawRect(QRectF(-hemW, -20, hemW * 2, 20));
  if (!L.female) {
    QPainterPath panel;
    panel.moveTo(-8, waist);
    panel.lineTo(-12, 0);
    panel.lineTo(12, 0);
    panel.lineTo(8, waist);
    p.setBrush(L.robe2);
    p.drawPath(panel);
    p.setPen(QPen(L.trim, 1.4));
    p.drawLine(QPointF(-12, -1), QPointF(-8, waist));
    p.drawLine(QPointF(12, -1), QPointF(8, waist));
  } else {
    p.setPen(QPen(withAlpha(L.robe.darker(150), 160), 1));
    for (int i = -2; i <= 2; ++i) p.drawLine(QPointF(i * 5, waist + 6), QPointF(i * 12, -20));
  }
  p.setPen(QPen(L.trim, 2));
  p.drawLine(QPointF(-hemW, -21), QPointF(hemW, -21));
  p.restore();
  // Torso.
  qreal shW = 24 * bx;
  QPainterPath torso;
  torso.moveTo(-shW, sy + 4);
  torso.quadTo(-shW, sy - 3, -shW + 8, sy - 4);
  torso.lineTo(shW - 8, sy - 4);
  torso.quadTo(shW, sy - 3, shW, sy + 4);
  torso.lineTo(waistW + 1, waist + 2);
  torso.lineTo(-waistW - 1, waist + 2);
  torso.closeSubpath();
  fill(p, torso, side(-shW, shW, L.robe));
  // Armour plates for the soldier and the demon king.
  if (ch == 11 || ch == 7) {
    QPainterPath plate;
    plate.moveTo(-shW + 4, sy + 2);
    plate.quadTo(0, sy + 14, shW - 4, sy + 2);
    plate.lineTo(waistW - 2, waist - 6);
    plate.quadTo(0, waist, -waistW + 2, waist - 6);
    plate.closeSubpath();
    fill(p, plate, side(-shW, shW, ch == 11 ? QColor(235, 200, 90) : QColor(70, 60, 65)), 1);
    p.setPen(QPen(withAlpha(Qt::black, 110), 1));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(-12, sy + 8 + i * 9), QPointF(12, sy + 8 + i * 9));
    p.setPen(ink(1));
    p.setBrush(ch == 11 ? QColor(220, 40, 40) : QColor(250, 120, 30));
    p.drawEllipse(QPointF(0, sy + 16), 4, 4);
  } else {
    // Crossed collar (交领).
    QPainterPath collar;
    collar.moveTo(-10, sy - 4);
    collar.lineTo(8, sy + 30);
    collar.moveTo(10, sy - 4);
    collar.lineTo(-2, sy + 18);
    p.setPen(QPen(L.robe2, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(collar);
    p.setPen(QPen(L.trim, 1.2));
    p.drawPath(collar);
  }
  // Sash at the waist with hanging ends.
  QPainterPath sash;
  sash.addRoundedRect(QRectF(-waistW - 2, waist - 4, waistW * 2 + 4, 9), 3, 3);
  fill(p, sash, side(-waistW, waistW, L.trim), 1);
  QPainterPath ends;
  qreal sw = f.sway * 2;
  ends.moveTo(-4, waist + 4);
  ends.cubicTo(-8 + sw, waist + 20, -4 + sw, waist + 30, -9 + sw * 2, waist + 40);
  ends.lineTo(-3 + sw * 2, waist + 40);
  ends.cubicTo(0 + sw, waist + 28, 2, waist + 16, 3, waist + 4);
  fill(p, ends, L.trim.darker(110), 0.9);
  if (ch == 4 || ch == 3) {
    // A jade pendant.
    p.setPen(ink(0.8));
    p.setBrush(QColor(110, 210, 150));
    p.drawEllipse(QPointF(10, waist + 20), 3.5, 3.5);
  }
  // Shoulder guards for broad fighters.
  if (ch == 11 || ch == 7 || ch == 8) {
    for (int s : {-1, 1}) {
      QPainterPath g;
      g.moveTo(s * (shW - 10), sy - 6);
      g.quadTo(s * (shW + 12), sy - 8, s * (shW + 8), sy + 14);
      g.quadTo(s * shW, sy + 8, s * (shW - 10), sy + 8);
      g.closeSubpath();
      QColor c = ch == 11 ? QColor(240, 195, 70) : ch == 7 ? QColor(90, 80, 85) : QColor(60, 40, 30);
      fill(p, g, side(-10, 10, c), 1);
      if (ch == 7) {
        QPainterPath spike;
        spike.moveTo(s * (shW + 2), sy - 6);
        spike.lineTo(s * (shW + 12), sy - 16);
        spike.lineTo(s * (shW + 8), sy);
        fill(p, spike, QColor(220, 215, 200), 0.9);
      }
    }
  }
}

// Furred ears standing on the head of the fox and tiger folk: a dark outer
// shape with a lighter inside, each given as three points from the side of
// the head, pointed for the fox and round for the tiger.
void drawBeastEars(QPainter& p, const Look& L, qreal hy, bool pointed) {
  auto ear = [&](int side, qreal x0, qreal y0, qreal x1, qreal y1, qreal x2, qreal y2) {
    QPainterPath e;
    e.moveTo(side * x0, hy - y0);
    if (pointed) {
      e.lineTo(side * x1, hy - y1);
      e.lineTo(side * x2, hy - y2);
    } else {
      e.quadTo(side * x1, hy - y1, side * x2, hy - y2);
    }
    e.closeSubpath();
    return e;
  };
  for (int side : {-1, 1}) {
    fill(p, pointed ? ear(side, 10, 22, 26, 46, 26, 16) : ear(side, 12, 22, 28, 42, 30, 18), L.hairC);
    p.setPen(Qt::NoPen);
    p.setBrush(pointed ? QColor(255, 235, 235) : QColor(250, 240, 220));
    p.drawPath(pointed ? ear(side, 15, 24, 24, 40, 24, 22) : ear(side, 16, 22, 26, 36, 27, 22));
  }
}

// The ears at the sides of the head, pointed for the elfin and demon faces.
void drawSideEars(QPainter& p, const Look& L, qreal hy, bool pointy) {
  p.setPen(ink(1.2));
  p.setBrush(L.skin);
  for (int s : {-1, 1}) {
    QPainterPath ear;
    ear.moveTo(s * 22, hy - 2);
    if (pointy)
      ear.quadTo(s * 34, hy - 10, s * 31, hy - 14);
    else
      ear.quadTo(s * 29, hy - 4, s * 25, hy + 8);
    ear.lineTo(s * 21, hy + 6);
    ear.closeSubpath();
    p.drawPath(ear);
  }
}

// A rounded face `fw` wide each side that narrows to the chin, with blushing
// cheeks.
void drawHead(QPainter& p, const Look& L, qreal hy, qreal fw) {
  QPainterPath face;
  face.moveTo(-fw, hy - 6);
  face.cubicTo(-fw, hy - 38, fw, hy - 38, fw, hy - 6);
  face.cubicTo(fw, hy + 12, 10, hy + 24, 0, hy + 25);
  face.cubicTo(-10, hy + 24, -fw, hy + 12, -fw, hy - 6);
  auto g = withStops(QRadialGradient(QPointF(-6, hy - 8), 36), {{0, L.skin.lighter(106)}, {1, L.skin.darker(112)}});
  fill(p, face, g, 1.3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 120, 120, L.female ? 80 : 40));
  p.drawEllipse(QPointF(-13, hy + 9), 5, 3);
  p.drawEllipse(QPointF(13, hy + 9), 5, 3);
}

// The eye on side `s` centred at `c`, `blink` closing it (lashes for the
// women, a narrow glare for `narrow`), and the brow above it, level and thin
// for the women, a straight stroke for the men, tilted steeply for `fierce`.
void drawEyeAndBrow(QPainter& p, const Look& L, int s, QPointF c, qreal blink, bool narrow, bool fierce) {
  qreal ey = c.y();
  qreal rx = L.female ? 4.4 : 3.8, ry = (L.female ? 5.6 : 4.6) * blink;
  if (narrow) ry *= 0.75;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(c, rx + 0.8, ry + 0.6);
  auto ig = withStops(QRadialGradient(c + QPointF(0, ry * 0.4), ry * 1.2),
          {{0, L.eye.lighter(170)}, {1, L.eye.darker(160)}});
  p.setBrush(ig);
  p.drawEllipse(c, rx, ry);
  p.setBrush(QColor(20, 10, 10));
  p.drawEllipse(c, rx * 0.45, ry * 0.55);
  p.setBrush(Qt::white);
  p.drawEllipse(c + QPointF(-1.4, -ry * 0.4), 1.4, 1.4 * blink);
  // Upper lid line (lashes for the women).
  p.setPen(QPen(QColor(30, 15, 10), L.female ? 1.8 : 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath lid;
  lid.moveTo(c + QPointF(-rx - 1, -ry * 0.3));
  lid.quadTo(c + QPointF(0, -ry - 1.6), c + QPointF(rx + 1, -ry * 0.3));
  if (L.female) lid.lineTo(c + QPointF(s * (rx + 2.6), -ry * 0.7));
  p.drawPath(lid);
  // Brows.
  p.setPen(QPen(L.hairC.darker(140), L.female ? 1.1 : 2, Qt::SolidLine, Qt::RoundCap));
  QPainterPath brow;
  qreal by = ey - 10;
  if (L.female) {
    brow.moveTo(s * 5, by);
    brow.quadTo(s * 10, by - 2.5, s * 15, by);
  } else {
    qreal tilt = fierce ? 3 : 1;
    brow.moveTo(s * 4.5, by + tilt);
    brow.lineTo(s * 15, by - tilt);
  }
  p.drawPath(brow);
}

// Nose and mouth: a small smile, or a flat mouth with fangs for `fierce`.
void drawNoseAndMouth(QPainter& p, const Look& L, qreal hy, bool fierce) {
  p.setPen(QPen(L.skin.darker(150), 1));
  p.drawLine(QPointF(0, hy + 8), QPointF(-0.8, hy + 11));
  p.setPen(QPen(QColor(150, 50, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
  QPainterPath mouth;
  if (fierce) {
    mouth.moveTo(-5, hy + 16);
    mouth.quadTo(0, hy + 14, 5, hy + 16);
    p.drawPath(mouth);
    // Fangs.
    p.setPen(ink(0.6));
    p.setBrush(Qt::white);
    for (int s : {-1, 1}) {
      QPainterPath fang;
      fang.moveTo(s * 3.8, hy + 15.4);
      fang.lineTo(s * 3, hy + 19);
      fang.lineTo(s * 2.2, hy + 15.2);
      p.drawPath(fang);
    }
  } else {
    mouth.moveTo(-3, hy + 15);
    mouth.quadTo(0, hy + 17.5, 3, hy + 15);
    p.drawPath(mouth);
  }
}

// Tiger whisker stripes on the cheeks.
void drawWhiskerStripes(QPainter& p, qreal hy) {
  p.setPen(QPen(QColor(120, 70, 20), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int s : {-1, 1})
    for (int i = 0; i < 2; ++i) p.drawLine(QPointF(s * 16, hy + 4 + i * 4), QPointF(s * 22, hy + 3 + i * 4));
}

// A little bone mark under one eye.
void drawBoneMark(QPainter& p, qreal hy) {
  p.setPen(QPen(QColor(160, 40, 90), 1.2));
  p.drawLine(QPointF(14, hy + 8), QPointF(18, hy + 12));
}

enum class BeastEars { None, Pointed, Round };

// What sets one character's face apart from the others.
struct FaceLook {
  BeastEars beastEars;
  bool pointyEars;
  qreal width;  // of the face each side of the centre line
  bool narrowEyes;
  bool fierce;  // tilted brows and fangs
  void (*mark)(QPainter& p, qreal hy);  // a mark painted on the face, or none
};

// One row a character, in the order of LOOKS.
const FaceLook FACES[12] = {
    {BeastEars::None, false, 23, false, false, nullptr},  // 飞燕女
    {BeastEars::None, false, 23, false, false, nullptr},  // 英女侠
    {BeastEars::None, false, 23, false, false, nullptr},  // 逍遥生
    {BeastEars::None, false, 23, false, false, nullptr},  // 剑侠客
    {BeastEars::Pointed, true, 23, false, false, nullptr},  // 狐美人
    {BeastEars::None, true, 23, false, false, drawBoneMark},  // 骨精灵
    {BeastEars::None, false, 25, true, true, nullptr},  // 巨魔王
    {BeastEars::Round, false, 25, false, true, drawWhiskerStripes},  // 虎头怪
    {BeastEars::None, false, 23, false, false, nullptr},  // 舞天姬
    {BeastEars::None, false, 23, false, false, nullptr},  // 玄彩娥
    {BeastEars::None, false, 25, false, false, nullptr},  // 神天兵
    {BeastEars::None, true, 23, false, false, nullptr},  // 龙太子
};

void drawFace(QPainter& p, const FigureState& f, int ch) {
  const Look& L = *f.L;
  const FaceLook& face = FACES[ch - 1];
  qreal hy = f.headY;
  // The beast folk's furred ears go under the hair, before the head's own.
  if (face.beastEars != BeastEars::None) drawBeastEars(p, L, hy, face.beastEars == BeastEars::Pointed);
  drawSideEars(p, L, hy, face.pointyEars);
  drawHead(p, L, hy, face.width);
  qreal ey = hy + 1;
  qreal blink = f.breath < -0.96 ? 0.15 : 1.0;  // a rare blink at the bottom of a breath
  for (int s : {-1, 1}) drawEyeAndBrow(p, L, s, QPointF(s * 9.5, ey), blink, face.narrowEyes, face.fierce);
  drawNoseAndMouth(p, L, hy, face.fierce);
  if (face.mark) face.mark(p, hy);
}

// The front hair is drawn over the face in three layers: the cap with its
// bangs, the side locks, and the ornaments of the character's style. A helmet
// covers all three and is drawn instead of them. Each style's painter gets the
// head's centre line `hy`, the sway `sw` carried to its loose ends, and the
// hair's shading `g`.
using HairPainter = void (*)(QPainter& p, const Look& L, qreal hy, qreal sw, const QLinearGradient& g);

// Golden helmet with cheek guards and a red plume.
void paintHelmet(QPainter& p, const Look&, qreal hy, qreal sw, const QLinearGradient&) {
  QPainterPath plume;
  plume.moveTo(0, hy - 40);
  plume.cubicTo(-4, hy - 60, 14 + sw * 2, hy - 70, 24 + sw * 3, hy - 58);
  plume.cubicTo(14 + sw, hy - 58, 8, hy - 50, 4, hy - 38);
  plume.closeSubpath();
  fill(p, plume, QColor(220, 40, 40));
  QPainterPath helm;
  helm.moveTo(-27, hy - 2);
  helm.cubicTo(-28, hy - 44, 28, hy - 44, 27, hy - 2);
  helm.lineTo(27, hy + 10);
  helm.lineTo(20, hy + 6);
  helm.lineTo(19, hy - 10);
  helm.quadTo(0, hy - 16, -19, hy - 10);
  helm.lineTo(-20, hy + 6);
  helm.lineTo(-27, hy + 10);
  helm.closeSubpath();
  fill(p, helm, side(-27, 27, QColor(240, 195, 70)));
  p.setPen(ink(1));
  p.setBrush(QColor(200, 40, 40));
  p.drawEllipse(QPointF(0, hy - 20), 4.5, 4.5);
  p.setPen(QPen(QColor(120, 80, 10), 1.2));
  p.drawLine(QPointF(0, hy - 40), QPointF(0, hy - 26));
  // Side wings of the helmet.
  for (int s : {-1, 1}) {
    QPainterPath wing;
    wing.moveTo(s * 24, hy - 22);
    wing.cubicTo(s * 36, hy - 30, s * 40, hy - 40, s * 38, hy - 46);
    wing.cubicTo(s * 32, hy - 38, s * 28, hy - 32, s * 24, hy - 30);
    wing.closeSubpath();
    fill(p, wing, QColor(245, 240, 230), 1);
  }
}

// Two round buns with ribbons tied under them.
void paintTwinBuns(QPainter& p, const Look& L, qreal hy, qreal sw, const QLinearGradient&) {
  for (int s : {-1, 1}) {
    QPointF c(s * 20, hy - 36);
    auto bg = withStops(QRadialGradient(c - QPointF(3, 3), 12), {{0, L.hairC.lighter(170)}, {1, L.hairC}});
    p.setPen(ink(1.2));
    p.setBrush(bg);
    p.drawEllipse(c, 10, 9.5);
    // Ribbons tied under the buns.
    QPainterPath r;
    r.moveTo(c + QPointF(s * 6, 6));
    r.cubicTo(c + QPointF(s * 16, 10), c + QPointF(s * (20 + sw), 22), c + QPointF(s * 14 + sw, 34));
    r.lineTo(c + QPointF(s * 10 + sw, 32));
    r.cubicTo(c + QPointF(s * 14, 20), c + QPointF(s * 10, 12), c + QPointF(s * 2, 8));
    fill(p, r, L.robe2, 1);
    p.setPen(ink(0.8));
    p.setBrush(L.trim);
    p.drawEllipse(c + QPointF(s * 4, 7), 2.5, 2.5);
  }
}

// A headband and a high ponytail swinging behind.
void paintPonytail(QPainter& p, const Look& L, qreal hy, qreal sw, const QLinearGradient&) {
  headband(p, hy, 20, L.trim, 4);
  QPainterPath tail;
  tail.moveTo(-24, hy - 22);
  tail.cubicTo(-34, hy - 16, -36 + sw, hy - 6, -38 + sw * 2, hy + 2);
  p.setPen(QPen(L.trim, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(ink(1));
  p.setBrush(L.trim);
  p.drawEllipse(QPointF(16, hy - 36), 4, 4);
}

// White jade hair crown with a pin.
void paintJadeCrown(QPainter& p, const Look& L, qreal hy, qreal sw, const QLinearGradient&) {
  QPainterPath c;
  c.moveTo(-9, hy - 34);
  c.lineTo(-7, hy - 50);
  c.quadTo(0, hy - 56, 7, hy - 50);
  c.lineTo(9, hy - 34);
  c.closeSubpath();
  fill(p, c, side(-9, 9, QColor(245, 250, 250)), 1.1);
  p.setPen(QPen(QColor(60, 40, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-16, hy - 44), QPointF(16, hy - 46));
  p.setPen(QPen(QColor(230, 190, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-16, hy - 44), QPointF(16, hy - 46));
  // Two ribbons from the crown.
  for (int s : {-1, 1}) {
    QPainterPath r;
    r.moveTo(s * 6, hy - 40);
    r.cubicTo(s * 22, hy - 36, s * (26 + sw), hy - 20, s * (30 + sw * 1.5), hy - 6);
    p.setPen(QPen(L.robe2, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(r);
  }
}

// A red headband with tails blowing back, over a spiky top.
void paintHeadbandAndSpikes(QPainter& p, const Look& L, qreal hy, qreal sw, const QLinearGradient& g) {
  headband(p, hy, 18, L.robe2, 4.2);
  for (int i = 0; i < 2; ++i) {
    QPainterPath t;
    t.moveTo(-24, hy - 18);
    t.cubicTo(-36, hy - 20 + i * 6, -40 + sw, hy - 10 + i * 8, -46 + sw * 2, hy - 8 + i * 12);
    p.setPen(QPen(L.robe2, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t);
  }
  // Spiky top.
  QPainterPath sp;
  sp.moveTo(-14, hy - 34);
  sp.lineTo(-10, hy - 46);
  sp.lineTo(-4, hy - 36);
  sp.lineTo(2, hy - 48);
  sp.lineTo(6, hy - 36);
  sp.lineTo(14, hy - 44);
  sp.lineTo(14, hy - 32);
  sp.closeSubpath();
  fill(p, sp, g, 1.1);
}

// A red flower by the ear.
void paintEarFlower(QPainter& p, const Look&, qreal hy, qreal, const QLinearGradient&) {
  QPointF c(-20, hy - 26);
  for (int i = 0; i < 5; ++i) {
    qreal a = qDegreesToRadians(i * 72.0);
    p.setPen(ink(0.8));
    p.setBrush(QColor(250, 90, 130));
    p.drawEllipse(c + QPointF(4 * qCos(a), 4 * qSin(a)), 3.4, 3.4);
  }
  p.setBrush(QColor(255, 230, 100));
  p.drawEllipse(c, 2.2, 2.2);
}

// Bone hair ornaments.
void paintBoneOrnaments(QPainter& p, const Look&, qreal hy, qreal, const QLinearGradient&) {
  for (int s : {-1, 1}) {
    p.save();
    p.translate(s * 18, hy - 30);
    p.rotate(s * 30);
    QPainterPath bone;
    bone.addRoundedRect(QRectF(-9, -2, 18, 4), 2, 2);
    bone.addEllipse(QPointF(-9, -2.2), 2.8, 2.8);
    bone.addEllipse(QPointF(-9, 2.2), 2.8, 2.8);
    bone.addEllipse(QPointF(9, -2.2), 2.8, 2.8);
    bone.addEllipse(QPointF(9, 2.2), 2.8, 2.8);
    fill(p, bone.simplified(), QColor(245, 240, 225), 1);
    p.restore();
  }
}

// Great curved horns.
void paintGreatHorns(QPainter& p, const Look&, qreal hy, qreal, const QLinearGradient&) {
  for (int s : {-1, 1}) {
    QPainterPath h = sideCurve(s, hy, {14, 28}, {30, 40}, {44, 44}, {48, 66});
    h.cubicTo(s * 40, hy - 52, s * 30, hy - 46, s * 20, hy - 22);
    h.closeSubpath();
    auto hg = withStops(QLinearGradient(0, hy - 66, 0, hy - 22),
                {{0, QColor(250, 245, 225)}, {1, QColor(150, 120, 90)}});
    fill(p, h, hg, 1.2);
  }
}

// 王 mark on the forehead.
void paintKingMark(QPainter& p, const Look&, qreal hy, qreal, const QLinearGradient&) {
  p.setPen(QPen(QColor(60, 30, 10), 1.6, Qt::SolidLine, Qt::RoundCap));
  qreal y0 = hy - 24;
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(-5, y0 + i * 3.5), QPointF(5, y0 + i * 3.5));
  p.drawLine(QPointF(0, y0), QPointF(0, y0 + 7));
}

// A bun piled high, with golden hairpins.
void paintHighBun(QPainter& p, const Look& L, qreal hy, qreal sw, const QLinearGradient& g) {
  QPainterPath bun;
  bun.moveTo(-12, hy - 34);
  bun.cubicTo(-22, hy - 60, 4, hy - 70, 8, hy - 56);
  bun.cubicTo(22, hy - 66, 26, hy - 40, 12, hy - 34);
  bun.closeSubpath();
  fill(p, bun, g, 1.2);
  // Golden hairpins with hanging pearls.
  for (int s : {-1, 1}) {
    p.setPen(QPen(QColor(240, 200, 70), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 6, hy - 48), QPointF(s * 24, hy - 58));
    p.setPen(QPen(QColor(240, 200, 70), 0.8));
    p.drawLine(QPointF(s * 24, hy - 58), QPointF(s * 26 + sw, hy - 44));
    p.setPen(ink(0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 26 + sw, hy - 42), 2.2, 2.2);
  }
  p.setPen(ink(0.8));
  p.setBrush(L.robe2);
  p.drawEllipse(QPointF(0, hy - 36), 4, 3);
}

// Two loops of hair and a silver crescent.
void paintMoonLoops(QPainter& p, const Look&, qreal hy, qreal sw, const QLinearGradient& g) {
  for (int s : {-1, 1}) {
    QPainterPath loop;
    loop.moveTo(s * 8, hy - 34);
    loop.cubicTo(s * 10, hy - 66, s * 34, hy - 64 + sw, s * 22, hy - 34);
    loop.cubicTo(s * 26, hy - 56, s * 14, hy - 58, s * 13, hy - 36);
    loop.closeSubpath();
    fill(p, loop, g, 1.1);
  }
  // A silver crescent ornament.
  QPainterPath moon;
  moon.addEllipse(QPointF(0, hy - 36), 6, 6);
  QPainterPath cut;
  cut.addEllipse(QPointF(3, hy - 38), 5.4, 5.4);
  fill(p, moon.subtracted(cut), QColor(250, 245, 200), 0.8);
}

// Little branching dragon horns.
void paintDragonHorns(QPainter& p, const Look&, qreal hy, qreal, const QLinearGradient&) {
  for (int s : {-1, 1}) {
    QPainterPath h = sideCurve(s, hy, {12, 30}, {16, 44}, {22, 50}, {20, 60});
    h.moveTo(s * 17, hy - 44);
    h.lineTo(s * 26, hy - 50);
    p.setPen(QPen(QColor(30, 60, 70), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(h);
    p.setPen(QPen(QColor(110, 220, 220), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(h);
  }
  p.setPen(ink(0.8));
  p.setBrush(QColor(240, 200, 80));
  p.drawEllipse(QPointF(0, hy - 30), 3, 3);
}

// The cap of hair over the head, its bangs cut across the forehead from
// right to left, with a band of shine; the maned demons wear their bangs
// shorter and more ragged.
void drawHairCap(QPainter& p, const Look& L, qreal hy, const QLinearGradient& g, bool wildBangs) {
  QPainterPath cap;
  qreal top = hy - 37;
  cap.moveTo(-25, hy);
  cap.cubicTo(-30, hy - 30, -16, top, 0, top);
  cap.cubicTo(16, top, 30, hy - 30, 25, hy);
  bool bangsLong = L.female;
  const int n = 5;
  for (int i = 0; i < n; ++i) {
    qreal x0 = 25 - i * 50.0 / n, x1 = 25 - (i + 1) * 50.0 / n;
    qreal tipY = hy - (bangsLong ? 10 : 14) + (i % 2) * 3;
    if (wildBangs) tipY = hy - 16 + (i % 2) * 4;
    cap.quadTo((x0 + x1) / 2 + 2, hy - 22, (x0 + x1) / 2 - 1, tipY);
    cap.quadTo((x0 + x1) / 2 - 1, hy - 20, x1, hy - 18 + (i == n - 1 ? 18 : 0));
  }
  cap.closeSubpath();
  fill(p, cap, g, 1.3);
  // Shine band.
  p.setPen(QPen(withAlpha(Qt::white, 70), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(-18, top + 6, 36, 22), 40 * 16, 100 * 16);
}

// Side locks framing the face.
void drawSideLocks(QPainter& p, qreal hy, qreal sw, const QLinearGradient& g) {
  for (int s : {-1, 1}) {
    QPainterPath lock;
    lock.moveTo(s * 24, hy - 14);
    lock.cubicTo(s * 29, hy + 4, s * (26 + sw), hy + 20, s * 22 + sw, hy + 34);
    lock.cubicTo(s * 20, hy + 18, s * 19, hy + 4, s * 18, hy - 10);
    lock.closeSubpath();
    fill(p, lock, g, 1);
  }
}

struct HairStyle {
  Hair hair;
  HairPainter paint;  // the style's ornaments, or its whole headdress
  bool helmet;        // the headdress hides the cap, the bangs and the locks
  bool wildBangs;     // short ragged bangs
  bool locks;         // side locks even on a man (the women always wear them)
};

// One row a style, in the order of `Hair`.
constexpr HairStyle HAIR_STYLES[] = {
    {TwinBuns, paintTwinBuns, false, false, false},
    {Ponytail, paintPonytail, false, false, false},
    {Topknot, paintJadeCrown, false, false, true},
    {TiedBack, paintHeadbandAndSpikes, false, false, false},
    {FoxLong, paintEarFlower, false, false, false},
    {BoneTails, paintBoneOrnaments, false, false, false},
    {WildMane, paintGreatHorns, false, true, false},
    {TigerMane, paintKingMark, false, true, false},
    {HighBun, paintHighBun, false, false, false},
    {MoonLoops, paintMoonLoops, false, false, false},
    {Helmet, paintHelmet, true, false, false},
    {DragonLong, paintDragonHorns, false, false, true},
};

constexpr bool inHairOrder() {
  for (int i = 0; i < int(std::size(HAIR_STYLES)); ++i)
    if (HAIR_STYLES[i].hair != i) return false;
  return std::size(HAIR_STYLES) == DragonLong + 1;
}
static_assert(inHairOrder(), "HAIR_STYLES has one row a style, in the order of Hair");

void drawFrontHair(QPainter& p, const FigureState& f) {
  const Look& L = *f.L;
  const HairStyle& style = HAIR_STYLES[L.hair];
  qreal hy = f.headY, sw = f.sway * 2;
  auto g = withStops(QLinearGradient(0, hy - 40, 0, hy + 20),
        {{0, L.hairC.lighter(150)}, {0.5, L.hairC}, {1, L.hairC.darker(120)}});
  if (!style.helmet) {
    drawHairCap(p, L, hy, g, style.wildBangs);
    if (L.female || style.locks) drawSideLocks(p, hy, sw, g);
  }
  style.paint(p, L, hy, sw, g);
}


FigureState stateFor(int ch, const Pose& pose) {
  FigureState f;
  f.L = &LOOKS[ch - 1];
  f.breath = pose.breath;
  f.sway = pose.sway;
  f.bx = f.L->build;
  f.headY = -184 - pose.breath * 1.6;
  f.shoulderY = -152 - pose.breath * 1.2;
  return f;
}

// The whole figure in its own units.
void figure(QPainter& p, int ch, const Pose& pose) {
  FigureState f = stateFor(ch, pose);
  const Look& L = *f.L;
  drawBackdropCloth(p, f, ch);
  drawBackHair(p, f);
  // Off-hand weapon behind the body.
  qreal shW = 24 * f.bx;
  QPointF lShoulder(-shW + 4, f.shoulderY + 4), rShoulder(shW - 4, f.shoulderY + 4);
  bool armed = pose.weapon >= 1 && pose.weapon <= 36;
  int fam = armed ? (pose.weapon - 1) / 3 : 0;
  drawBody(p, f, ch);
  // Left arm hangs (or holds the pair's second weapon); right arm holds the weapon.
  bool pair = armed && (fam == 9 || fam == 10);
  QPointF lWrist = pair ? QPointF(-shW - 16, f.shoulderY + 44) : QPointF(-shW - 8, f.shoulderY + 50);
  QPointF rWrist = armed ? QPointF(shW + 20, f.shoulderY + 40 + pose.breath) : QPointF(shW + 8, f.shoulderY + 50);
  qreal cuffW = L.female ? 19 : 17;
  QPointF lHand = sleeve(p, lShoulder, lWrist, 12, cuffW, L.robe, L.robe2, L.skin);
  if (pair) {
    p.save();
    p.translate(lHand);
    p.rotate(-HOLD[fam].angle - pose.sway * 3);
    p.scale(HOLD[fam].scale, HOLD[fam].scale);
    drawHeldWeapon(p, pose.weapon, true);
    p.restore();
  }
  // Neck.
  p.setPen(ink(1));
  p.setBrush(L.skin.darker(108));
  p.drawRect(QRectF(-6, f.headY + 20, 12, f.shoulderY - f.headY - 18));
  drawFace(p, f, ch);
  drawFrontHair(p, f);
  QPointF rHand;
  if (armed) {
    // The weapon goes behind the hand and in front of the body.
    QPointF d = rWrist - rShoulder;
    QPointF hand = rWrist + d / qSqrt(d.x() * d.x() + d.y() * d.y()) * 4.5;
    p.save();
    p.translate(hand);
    p.rotate(HOLD[fam].angle + pose.sway * 3);
    p.scale(HOLD[fam].scale, HOLD[fam].scale);
    drawHeldWeapon(p, pose.weapon, false);
    p.restore();
  }
  rHand = sleeve(p, rShoulder, rWrist, 12, cuffW, L.robe, L.robe2, L.skin);
  if (armed) {
    // Fingers closed over the grip.
    p.setPen(ink(1));
    p.setBrush(L.skin);
    p.drawEllipse(rHand, 5.6, 5.6);
  }
}

QColor raceColor(Race r) {
  return r == Human ? QColor(150, 90, 40) : r == Demon ? QColor(110, 40, 80) : QColor(50, 100, 150);
}

}  // namespace

void drawCharacter(QPainter& p, const QRectF& box, int ch, const Pose& pose) {
  if (ch < 1 || ch > 12) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Figure units: about 110 wide (more for broad builds) and 232 high with hair.
  const qreal unitsH = 254, unitsW = 76 + 64 * LOOKS[ch - 1].build * 0.5;
  qreal s = qMin(box.height() / unitsH, box.width() / unitsW);
  p.translate(box.center().x(), box.bottom() - 1);
  p.scale(s, s);
  // A soft shadow under the feet.
  auto sh = withStops(QRadialGradient(QPointF(0, -2), 40), {{0, QColor(0, 0, 0, 90)}, {1, QColor(0, 0, 0, 0)}});
  p.setPen(Qt::NoPen);
  p.setBrush(sh);
  p.drawEllipse(QPointF(0, -3), 42, 7);
  figure(p, ch, pose);
  p.restore();
}

void drawPortrait(QPainter& p, const QRectF& r, int ch, bool button) {
  if (ch < 1 || ch > 12) return;
  const Look& L = LOOKS[ch - 1];
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QColor rc = raceColor(L.race);
  auto bg = withStops(QRadialGradient(r.center() - QPointF(0, r.height() * 0.15), r.width() * 0.8),
        {{0, rc.lighter(190)}, {0.6, rc}, {1, rc.darker(220)}});
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawRect(r);
  // Faint rays behind the head.
  p.save();
  p.setClipRect(r);
  p.translate(r.center().x(), r.top() + r.height() * 0.42);
  p.setBrush(withAlpha(Qt::white, 28));
  for (int i = 0; i < 12; ++i) {
    p.rotate(30);
    QPainterPath ray;
    ray.moveTo(0, 0);
    ray.lineTo(-r.width() * 0.12, -r.width());
    ray.lineTo(r.width() * 0.12, -r.width());
    p.drawPath(ray);
  }
  p.restore();
  // Head and shoulders: the figure's units from y −250 to −110.
  p.save();
  p.setClipRect(r);
  qreal s = qMin(r.width() / 118.0, r.height() / 128.0);
  p.translate(r.center().x(), r.bottom() + 112 * s);
  p.scale(s, s);
  figure(p, ch, Pose{});
  p.restore();
  // Frame.
  p.setBrush(Qt::NoBrush);
  if (button) {
    bevelBox(p, r, QColor(0, 0, 0, 0), true, 4);
    p.setPen(QPen(QColor(230, 185, 80), 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
    // Name plate along the bottom.
    static const char16_t NAMES[] = u"飞燕女英女侠逍遥生剑侠客狐美人骨精灵巨魔王虎头怪舞天姬玄彩娥神天兵龙太子";
    QString name = QString::fromUtf16(NAMES + (ch - 1) * 3, 3);
    QRectF plate(r.left() + 3, r.bottom() - r.height() * 0.22, r.width() - 6, r.height() * 0.2);
    auto pg = withStops(QLinearGradient(plate.topLeft(), plate.bottomLeft()),
            {{0, QColor(60, 20, 10, 200)}, {1, QColor(20, 5, 0, 230)}});
    p.setPen(Qt::NoPen);
    p.setBrush(pg);
    p.drawRoundedRect(plate, 3, 3);
    outlinedText(p, plate, name, cjkFont(Face::Kai, plate.height() * 0.85, true), QColor(255, 240, 180),
                 QColor(230, 170, 60), QColor(30, 10, 0), 1);
  } else {
    goldFrame(p, r.adjusted(1, 1, -1, -1), 1.5);
  }
  p.restore();
}

namespace {

// Two shining eyes `gap` each side of `c`, `rr` wide, on a pet drawn in a
// 100 × 100 square.
void drawPetEyes(QPainter& p, QPointF c, qreal gap, qreal rr) {
  for (int s : {-1, 1}) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(c + QPointF(s * gap, 0), rr, rr * 1.2);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(s * gap - rr * 0.3, -rr * 0.4), rr * 0.4, rr * 0.4);
  }
}

// A round bubble spirit with a leaf sprout.
void paintBubbleSpirit(QPainter& p, const QPen& line) {
  auto g = withStops(QRadialGradient(QPointF(40, 45), 40),
            {{0, QColor(255, 245, 250)}, {1, QColor(240, 130, 170)}});
  p.setPen(line);
  p.setBrush(g);
  p.drawEllipse(QPointF(50, 58), 32, 28);
  p.setBrush(QColor(120, 200, 90));
  drawLens(p, QPointF(50, 31), QPointF(56, 14), QPointF(70, 16), QPointF(64, 30));
  drawPetEyes(p, QPointF(50, 56), 11, 4.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 110, 130, 140));
  p.drawEllipse(QPointF(33, 66), 6, 3.5);
  p.drawEllipse(QPointF(67, 66), 6, 3.5);
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(45, 62, 10, 7), 200 * 16, 140 * 16);
}

// A fox cub.
void paintFoxCub(QPainter& p, const QPen& line) {
  p.setPen(line);
  QColor fur(240, 140, 50);
  p.setBrush(fur);
  QPainterPath tail;
  tail.moveTo(62, 80);
  tail.cubicTo(92, 80, 96, 50, 86, 40);
  tail.cubicTo(84, 60, 76, 70, 60, 70);
  p.drawPath(tail);
  p.drawEllipse(QPointF(50, 76), 20, 14);
  for (int s : {-1, 1}) {
    QPainterPath ear;
    ear.moveTo(50 + s * 8, 34);
    ear.lineTo(50 + s * 24, 14);
    ear.lineTo(50 + s * 26, 40);
    ear.closeSubpath();
    p.drawPath(ear);
  }
  p.drawEllipse(QPointF(50, 48), 24, 20);
  p.setBrush(QColor(255, 245, 235));
  drawLens(p, QPointF(34, 54), QPointF(50, 74), QPointF(66, 54), QPointF(50, 60));  // the muzzle
  drawPetEyes(p, QPointF(50, 46), 10, 3.6);
  p.setBrush(QColor(30, 20, 20));
  p.drawEllipse(QPointF(50, 58), 2.6, 2);
}

// A baby dragon.
void paintBabyDragon(QPainter& p, const QPen& line) {
  p.setPen(line);
  QColor sc(90, 200, 200);
  p.setBrush(sc.darker(110));
  QPainterPath tail;
  tail.moveTo(60, 84);
  tail.cubicTo(86, 88, 92, 70, 84, 60);
  tail.lineTo(80, 68);
  tail.cubicTo(80, 76, 70, 78, 60, 76);
  p.drawPath(tail);
  p.setBrush(sc);
  p.drawEllipse(QPointF(50, 76), 18, 14);
  p.setBrush(QColor(250, 230, 150));
  p.drawEllipse(QPointF(50, 78), 10, 9);
  for (int s : {-1, 1}) {
    QPainterPath horn;
    horn.moveTo(50 + s * 10, 32);
    horn.quadTo(50 + s * 18, 18, 50 + s * 14, 10);
    horn.quadTo(50 + s * 22, 18, 50 + s * 16, 34);
    p.setBrush(QColor(250, 220, 120));
    p.drawPath(horn);
  }
  p.setBrush(sc);
  p.drawEllipse(QPointF(50, 48), 22, 19);
  p.setBrush(sc.lighter(130));
  p.drawEllipse(QPointF(50, 58), 11, 7);
  drawPetEyes(p, QPointF(50, 45), 10, 4);
  p.setBrush(QColor(30, 60, 60));
  p.drawEllipse(QPointF(46, 58), 1.4, 1.2);
  p.drawEllipse(QPointF(54, 58), 1.4, 1.2);
}

// A panda cub with a stalk of bamboo.
void paintPandaCub(QPainter& p, const QPen& line) {
  p.setPen(line);
  p.setBrush(QColor(40, 35, 40));
  p.drawEllipse(QPointF(30, 28), 9, 9);
  p.drawEllipse(QPointF(70, 28), 9, 9);
  p.drawEllipse(QPointF(50, 78), 22, 16);
  p.setBrush(QColor(250, 250, 245));
  p.drawEllipse(QPointF(50, 48), 26, 22);
  p.setBrush(QColor(40, 35, 40));
  for (int s : {-1, 1}) {
    p.save();
    p.translate(50 + s * 11, 46);
    p.rotate(s * -25);
    p.drawEllipse(QPointF(0, 0), 7, 9);
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(38, 44), 2.2, 2.2);
  p.drawEllipse(QPointF(60, 44), 2.2, 2.2);
  p.setBrush(QColor(30, 25, 30));
  p.drawEllipse(QPointF(50, 56), 3.4, 2.4);
  p.setPen(line);
  p.setBrush(QColor(120, 200, 90));
  QPainterPath bamboo;
  bamboo.addRoundedRect(QRectF(66, 56, 6, 34), 2, 2);
  p.drawPath(bamboo);
}

// The pets 1..4 in order, each on its own ground; a painter draws its pet in
// a 100 × 100 square, outlined with `line`.
struct PetLook {
  QColor ground;
  void (*paint)(QPainter& p, const QPen& line);
};
const PetLook PETS[4] = {
    {QColor(250, 200, 220), paintBubbleSpirit},
    {QColor(250, 200, 140), paintFoxCub},
    {QColor(160, 220, 230), paintBabyDragon},
    {QColor(200, 230, 170), paintPandaCub},
};

}  // namespace

void drawPet(QPainter& p, const QRectF& r, int pet) {
  const PetLook& look = PETS[(pet - 1) & 3];
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  auto bg = withStops(QRadialGradient(r.center(), r.width() * 0.75),
        {{0, look.ground.lighter(115)}, {1, look.ground.darker(170)}});
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawRect(r);
  p.translate(r.topLeft());
  p.scale(r.width() / 100.0, r.height() / 100.0);
  QPen line(QColor(40, 25, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  look.paint(p, line);
  p.restore();
  p.save();
  p.setPen(QPen(QColor(230, 185, 80), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.75, 0.75, -0.75, -0.75));
  p.restore();
}

}  // namespace zxj::art
