/*
 * Drawing helpers shared by the art code: CJK caption fonts, colour blending, bevelled boxes,
 * sunken wells, gold frames, corner hooks, captions shrunk to fit, outlined gradient text,
 * shadowed labels and star outlines. Every helper that sets the painter's pen, brush or transform
 * wraps its drawing in save() and restore(), so the caller's painter state survives the call.
 */
#include "ArtKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QtMath>

namespace zxj::art {

QFont cjkFont(Face face, qreal pixelSize, bool bold) {
  QFont f;
  // Kai lists the UKai family first and the other face lists UMing first; both fall back to the
  // same two families after that.
  if (face == Face::Kai)
    f.setFamilies({QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
  else
    f.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UKai CN"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
  // A size below 0.5 would round to 0, so it is raised to 1 pixel.
  f.setPixelSize(qMax(1, qRound(pixelSize)));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
  // Blends each channel, alpha included, linearly: t = 0 gives a and t = 1 gives b. Black and
  // white at t = 0.25 give a grey of 0.25 in each channel.
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

void bevelBox(QPainter& p, const QRectF& r, const QColor& face, bool raised, qreal radius) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // A raised box runs from light at the top to dark at the bottom. A sunken one runs from dark at
  // the top to a slightly lighter face.
  QColor light = face.lighter(raised ? 150 : 80), dark = face.darker(raised ? 160 : 110);
  g.setColorAt(0, raised ? light : dark);
  g.setColorAt(0.5, face);
  g.setColorAt(1, raised ? dark : face.lighter(115));
  p.setPen(QPen(QColor(20, 10, 5, 220), 1));
  p.setBrush(g);
  // The half-pixel inset keeps the 1-pixel outline inside r rather than straddling its edge.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // Inner highlight along the top and left.
  QRectF in = r.adjusted(1.5, 1.5, -1.5, -1.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(raised ? QColor(255, 240, 200) : QColor(0, 0, 0), 90), 1));
  // The inner lines stop `radius` short of each corner so they do not cut across the rounded
  // corners. A raised box gets light top and left edges with dark bottom and right edges; a sunken
  // one swaps them.
  p.drawLine(QPointF(in.left() + radius, in.top()), QPointF(in.right() - radius, in.top()));
  p.drawLine(QPointF(in.left(), in.top() + radius), QPointF(in.left(), in.bottom() - radius));
  p.setPen(QPen(withAlpha(raised ? QColor(0, 0, 0) : QColor(255, 240, 200), 90), 1));
  p.drawLine(QPointF(in.left() + radius, in.bottom()), QPointF(in.right() - radius, in.bottom()));
  p.drawLine(QPointF(in.right(), in.top() + radius), QPointF(in.right(), in.bottom() - radius));
  p.restore();
}

void well(QPainter& p, const QRectF& r, const QColor& fill, qreal radius) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 170, 50));
  // A faint light halo reaching 1 pixel past r at the top left and 1.5 pixels past it at the
  // bottom right.
  p.drawRoundedRect(r.adjusted(-1, -1, 1.5, 1.5), radius + 1, radius + 1);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // Darkest at the top and lighter at the bottom, so the fill reads as recessed.
  g.setColorAt(0, fill.darker(135));
  g.setColorAt(0.25, fill);
  g.setColorAt(1, fill.lighter(108));
  p.setBrush(g);
  p.setPen(QPen(QColor(10, 5, 0, 200), 1));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.restore();
}

void goldFrame(QPainter& p, const QRectF& r, qreal width) {
  p.save();
  p.setBrush(Qt::NoBrush);
  // The dark stroke is 2 pixels wider than the gold band drawn over it, which leaves a 1-pixel
  // dark edge on each side of the band.
  p.setPen(QPen(QColor(40, 20, 5), width + 2));
  p.drawRect(r);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(255, 230, 150));
  g.setColorAt(0.5, QColor(190, 140, 50));
  g.setColorAt(1, QColor(250, 210, 120));
  p.setPen(QPen(QBrush(g), width));
  p.drawRect(r);
  p.setPen(QPen(withAlpha(QColor(220, 170, 80), 150), 1));
  p.drawRect(r.adjusted(width + 2, width + 2, -width - 2, -width - 2));
  p.restore();
}

void cornerOrnaments(QPainter& p, const QRectF& r, qreal s) {
  p.save();
  p.setPen(QPen(QColor(230, 185, 90), qMax<qreal>(1, s / 8), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(corners[i]);
    // Rotating by 90° per corner turns the hook's two arms inward from every corner of r.
    p.rotate(90 * i);
    QPainterPath hook;
    hook.moveTo(0, s);
    hook.lineTo(0, 0);
    hook.lineTo(s, 0);
    hook.moveTo(s * 0.3, s * 0.75);
    hook.cubicTo(s * 0.3, s * 0.3, s * 0.75, s * 0.3, s * 0.75, s * 0.55);
    hook.cubicTo(s * 0.75, s * 0.7, s * 0.5, s * 0.7, s * 0.5, s * 0.55);
    p.drawPath(hook);
    p.restore();
  }
  p.restore();
}

qreal fitPixelSize(const QString& text, const QFont& font, const QSizeF& r, qreal maxPx) {
  qreal px = maxPx;
  QFont f = font;
  // Steps down by 0.5 pixels until the text's width and 92% of its line height both fit. The
  // search stops near 6 pixels even if nothing fits, and a maxPx of 6 or less is returned as it
  // is.
  while (px > 6) {
    f.setPixelSize(qRound(px));
    QFontMetricsF fm(f);
    if (fm.horizontalAdvance(text) <= r.width() && fm.height() * 0.92 <= r.height()) break;
    px -= 0.5;
  }
  return px;
}

void outlinedText(QPainter& p, const QRectF& r, const QString& text, QFont font, const QColor& top,
                  const QColor& bottom, const QColor& outline, qreal outlineWidth, int align) {
  if (text.isEmpty()) return;
  // The box loses one outline width on each side horizontally and one outline width vertically,
  // leaving room for the stroke.
  qreal px = fitPixelSize(text, font, r.size() - QSizeF(outlineWidth * 2, outlineWidth), font.pixelSize());
  font.setPixelSize(qRound(px));
  QFontMetricsF fm(font);
  qreal w = fm.horizontalAdvance(text);
  qreal x = r.left() + (r.width() - w) / 2;
  if (align & Qt::AlignLeft) x = r.left() + outlineWidth;
  if (align & Qt::AlignRight) x = r.right() - w - outlineWidth;
  qreal baseline = r.center().y() + (fm.ascent() - fm.descent()) / 2;
  QPainterPath path;
  path.addText(QPointF(x, baseline), font, text);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (outlineWidth > 0) {
    // The stroke is twice the outline width and the fill is painted over its inner half, so
    // `outlineWidth` shows outside the glyphs.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  QLinearGradient g(0, baseline - fm.ascent(), 0, baseline + fm.descent());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  p.restore();
}

void captionLeftOf(QPainter& p, qreal rightX, qreal centerY, const QString& text, const QFont& font,
                   const QColor& color) {
  QFontMetricsF fm(font);
  qreal w = fm.horizontalAdvance(text);
  qreal baseline = centerY + (fm.ascent() - fm.descent()) / 2;
  p.save();
  p.setFont(font);
  p.setPen(QColor(0, 0, 0, 170));
  // The black shadow sits 1 pixel down and right and is drawn first; the text ends at rightX.
  p.drawText(QPointF(rightX - w + 1, baseline + 1), text);
  p.setPen(color);
  p.drawText(QPointF(rightX - w, baseline), text);
  p.restore();
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal rotationDeg) {
  QPainterPath path;
  // Makes 2 × points vertices that alternate between the outer and inner radius, 180/points
  // degrees apart, starting on the outer radius at rotationDeg. Five points gives ten vertices 36°
  // apart.
  for (int i = 0; i < points * 2; ++i) {
    qreal a = qDegreesToRadians(rotationDeg + i * 180.0 / points);
    qreal rad = (i % 2 == 0) ? outer : inner;
    QPointF pt(c.x() + rad * qCos(a), c.y() + rad * qSin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

}  // namespace zxj::art
