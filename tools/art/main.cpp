// zhuxingji-art OUTDIR         writes OUTDIR/datax/rwani/<a..l><0..6>.lyr
//                              and the 2× set <a..l><0..6>@2x.lyr
// zhuxingji-art --png OUTDIR   writes every picture, and each screen's
//                              pictures laid out, as PNG files to look at
// zhuxingji-art --icon SIZE FILE  writes the game's icon, SIZE×SIZE, as PNG
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <cstdio>

#include "Animations.h"
#include "Art.h"
#include "ArtDraw.h"
#include "ArtKit.h"
#include "Game.h"
#include "character/Figures.h"
#include "items/ItemCatalogue.h"
#include "state/Catalogues.h"
#include "screens/Screen.h"

namespace {

QString fileName(QString key) {
  for (QChar& c : key)
    if (c == QLatin1Char(':') || c == QLatin1Char('/') || c == QLatin1Char('+')) c = QLatin1Char('_');
  return key + QStringLiteral(".png");
}

QSize twips(int w, int h) { return QSize(qRound(w / 15.0), qRound(h / 15.0)); }

// Every key with the size it is shown at.
QMap<QString, QSize> allKeys() {
  QMap<QString, QSize> keys;
  for (int k = 1; k <= zxj::ITEM_KINDS; ++k) keys.insert(QStringLiteral("item:%1").arg(k), QSize(50, 50));
  for (int n = 1; n <= zxj::SHOP_ENTRIES; ++n) keys.insert(QStringLiteral("shopitem:%1").arg(n), QSize(50, 50));
  keys.insert(QStringLiteral("nonegood"), QSize(50, 50));
  keys.insert(QStringLiteral("panel"), QSize(227, 142));
  keys.insert(QStringLiteral("close"), QSize(16, 15));
  for (int i = 1; i <= zxj::CHARACTER_COUNT; ++i) {
    keys.insert(QStringLiteral("portrait:%1").arg(i), QSize(129, 117));
    keys.insert(QStringLiteral("head:%1").arg(i), QSize(81, 81));
    zxj::Size s = zxj::figureSize(i);
    keys.insert(QStringLiteral("figure:%1").arg(i), twips(s.width, s.height));
  }
  for (int i = 1; i <= zxj::PET_COUNT; ++i) keys.insert(QStringLiteral("pet:%1").arg(i), QSize(50, 50));
  keys.insert(QStringLiteral("have_r"), QSize(120, 80));
  keys.insert(QStringLiteral("none_r"), QSize(120, 80));
  keys.insert(QStringLiteral("deco:main1"), twips(345, 2415));
  keys.insert(QStringLiteral("deco:main13"), twips(135, 135));
  keys.insert(QStringLiteral("deco:help"), twips(1620, 2400));
  for (const zxj::ScreenInfo& info : zxj::SCREENS) {
    auto s = info.make();
    if (!s->background.empty())
      keys.insert(QString::fromStdString(s->background), twips(s->width, s->height));
    for (const zxj::Control& c : s->controls)
      if (!c.picture.empty() && c.width > 0 && c.height > 0)
        keys.insert(QString::fromStdString(c.picture), twips(c.width, c.height));
  }
  keys.insert(QStringLiteral("bg:start"), QSize(512, 402));
  keys.insert(QStringLiteral("bg:main"), QSize(727, 451));
  return keys;
}

// A screen's pictures and texts where the model puts them.
QImage screenShot(const zxj::Screen& s) {
  const QSize size = twips(s.width, s.height);
  QImage img(size * 2, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(2);
  img.fill(Qt::black);
  QPainter p(&img);
  if (!s.background.empty()) p.drawPixmap(0, 0, zxj::art::picture(QString::fromStdString(s.background), size, 2));
  for (const zxj::Control& c : s.controls) {
    if (!c.visible) continue;
    const QRect r(qRound(c.left / 15.0), qRound(c.top / 15.0), qRound(c.width / 15.0), qRound(c.height / 15.0));
    if (!c.picture.empty() && r.width() > 0 && r.height() > 0)
      p.drawPixmap(r.topLeft(), zxj::art::picture(QString::fromStdString(c.picture), r.size(), 2));
    if (c.kind == zxj::ControlKind::Label && !c.text.empty()) {
      QFont f(c.font.face == zxj::FontFace::Kai ? QStringLiteral("AR PL UKai CN") : QStringLiteral("AR PL UMing CN"));
      f.setPointSizeF(c.font.points * 0.75);
      f.setBold(c.font.bold);
      p.setFont(f);
      uint32_t rgb = c.color ? *c.color : 0xF2E6CE;
      p.setPen(QColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
      p.drawText(r.adjusted(0, -2, 40, 2), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(c.text));
    }
  }
  return img;
}

bool writePngs(const QString& out) {
  if (!QDir().mkpath(out)) return false;
  const QMap<QString, QSize> keys = allKeys();
  for (auto it = keys.begin(); it != keys.end(); ++it)
    if (!zxj::art::render(it.key(), it.value(), 2).save(out + QLatin1Char('/') + fileName(it.key()))) return false;
  for (const zxj::ScreenInfo& info : zxj::SCREENS) {
    auto s = info.make();
    if (!screenShot(*s).save(out + QStringLiteral("/screen-") + QLatin1String(info.name) + QStringLiteral(".png")))
      return false;
  }
  // Contact sheets: items, then the people and pets.
  {
    QImage sheet(12 * 104, 5 * 104, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    for (int k = 1; k <= 57; ++k)
    {
      QImage icon = zxj::art::render(QStringLiteral("item:%1").arg(k), {50, 50}, 2);
      icon.setDevicePixelRatio(1);  // shown at twice the size, to look closely
      p.drawImage(((k - 1) % 12) * 104 + 2, ((k - 1) / 12) * 104 + 2, icon);
    }
    p.end();
    if (!sheet.save(out + QStringLiteral("/sheet-items.png"))) return false;
  }
  {
    QImage sheet(12 * 260, 800, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    for (int i = 1; i <= 12; ++i) {
      zxj::Size s = zxj::figureSize(i);
      p.drawImage((i - 1) * 260, 0, zxj::art::render(QStringLiteral("head:%1").arg(i), {81, 81}, 2));
      p.drawImage((i - 1) * 260, 170, zxj::art::render(QStringLiteral("portrait:%1").arg(i), {129, 117}, 2));
      p.drawImage((i - 1) * 260, 410, zxj::art::render(QStringLiteral("figure:%1").arg(i), twips(s.width, s.height), 2));
    }
    for (int i = 1; i <= 4; ++i)
      p.drawImage(170 + (i - 1) * 110, 0, zxj::art::render(QStringLiteral("pet:%1").arg(i), {50, 50}, 2));
    p.end();
    if (!sheet.save(out + QStringLiteral("/sheet-people.png"))) return false;
  }
  {
    // Everything small, in a flow at twice the size.
    QImage sheet(1400, 700, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    int x = 4, y = 4, rowH = 0;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
      const QString& k = it.key();
      if (k.startsWith("bg:") || k.startsWith("item:") || k.startsWith("figure:") || k.startsWith("portrait:") ||
          k.startsWith("head:") || k.startsWith("deco:help"))
        continue;
      QImage img = zxj::art::render(k, it.value(), 2);
      img.setDevicePixelRatio(1);
      if (x + img.width() > sheet.width()) {
        x = 4;
        y += rowH + 4;
        rowH = 0;
      }
      p.drawImage(x, y, img);
      x += img.width() + 4;
      rowH = qMax(rowH, img.height());
    }
    p.end();
    if (!sheet.save(out + QStringLiteral("/sheet-small.png"))) return false;
  }
  // Every animation's first frame, side by side.
  QImage sheet(zxj::art::ANIMATION_WIDTH * 7, zxj::art::ANIMATION_HEIGHT * 12, QImage::Format_RGB32);
  QPainter p(&sheet);
  for (int c = 1; c <= 12; ++c)
    for (int d = 0; d <= 6; ++d)
      p.drawImage((d)*zxj::art::ANIMATION_WIDTH, (c - 1) * zxj::art::ANIMATION_HEIGHT,
                  zxj::art::animationFrames(c, d)[2]);
  p.end();
  return sheet.save(out + QStringLiteral("/animations.png"));
}

// The game's icon: a forged blade on a dark rounded tile under a new star.
// The smallest sizes leave out the sparks and the inner frame, which would
// only blur there.
QImage drawIcon(int size) {
  const bool small = size < 32;
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 100.0, size / 100.0);
  const QRectF tile(3, 3, 94, 94);
  QRadialGradient glow(QPointF(50, 42), 62);
  glow.setColorAt(0, QColor(120, 64, 30));
  glow.setColorAt(0.55, QColor(58, 32, 20));
  glow.setColorAt(1, QColor(22, 12, 8));
  p.setPen(QPen(QColor(12, 6, 2), 2));
  p.setBrush(glow);
  p.drawRoundedRect(tile, 16, 16);
  p.setPen(QPen(QColor(222, 176, 88), 2.2));
  p.setBrush(Qt::NoBrush);
  if (!small) p.drawRoundedRect(tile.adjusted(4, 4, -4, -4), 12, 12);
  // Sparks of the forge.
  zxj::art::Noise noise(7);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < (small ? 0 : 14); ++i) {
    const QPointF c(22 + noise.unit() * 56, 30 + noise.unit() * 52);
    p.setBrush(QColor(255, 170 + int(noise.unit() * 70), 60, 150 + int(noise.unit() * 100)));
    p.drawEllipse(c, 1.1, 1.1);
  }
  // The blade, leaning like a sword on the anvil.
  zxj::art::drawItemGlyph(p, QRectF(12, 24, 66, 66), 18);
  // The star it is forged from.
  QRadialGradient halo(QPointF(72, 28), 18);
  halo.setColorAt(0, QColor(255, 240, 170, 230));
  halo.setColorAt(1, QColor(255, 200, 80, 0));
  p.setBrush(halo);
  p.drawEllipse(QPointF(72, 28), 18, 18);
  p.setPen(QPen(QColor(120, 60, 10), 1.2));
  p.setBrush(QColor(255, 226, 120));
  p.drawPath(zxj::art::starPath(QPointF(72, 28), 12, 4.8, 5));
  p.end();
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("--png")) {
    if (!writePngs(args[2])) {
      std::fprintf(stderr, "zhuxingji-art: cannot write the pictures to %s\n", qPrintable(args[2]));
      return 1;
    }
    return 0;
  }
  if (args.size() == 4 && args[1] == QLatin1String("--icon")) {
    bool ok = false;
    const int size = args[2].toInt(&ok);
    if (!ok || size < 16 || size > 1024 || !drawIcon(size).save(args[3], "PNG")) {
      std::fprintf(stderr, "zhuxingji-art: cannot write the icon to %s\n", qPrintable(args[3]));
      return 1;
    }
    return 0;
  }
  if (args.size() != 2 || args[1].startsWith(QLatin1String("--"))) {
    std::fprintf(stderr, "usage: zhuxingji-art OUTDIR | zhuxingji-art --png OUTDIR | zhuxingji-art --icon SIZE FILE\n");
    return 2;
  }
  if (!zxj::art::writeAnimations(args[1])) {
    std::fprintf(stderr, "zhuxingji-art: cannot write the animations under %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
