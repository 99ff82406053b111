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

// A picture's file: its text as the dumps show it, made safe for a file name.
QString fileName(const zxj::Picture& pic) {
  QString name = QString::fromStdString(pic.dumpText());
  for (QChar& c : name)
    if (c == QLatin1Char(':') || c == QLatin1Char('/') || c == QLatin1Char('+')) c = QLatin1Char('_');
  return name + QStringLiteral(".png");
}

QSize twips(int w, int h) { return QSize(qRound(w / 15.0), qRound(h / 15.0)); }

struct Shown {
  zxj::Picture picture;
  QSize size;
};

// Every picture with the size it is shown at, by its text in the dumps.
QMap<QString, Shown> allPictures() {
  using zxj::Picture;
  QMap<QString, Shown> all;
  const auto put = [&all](const Picture& p, QSize size) { all.insert(QString::fromStdString(p.dumpText()), Shown{p, size}); };
  for (int k = 1; k <= zxj::ITEM_KINDS; ++k) put(Picture::item(k), QSize(50, 50));
  for (int n = 1; n <= zxj::SHOP_ENTRIES; ++n) put(Picture::shopItem(n), QSize(50, 50));
  put(Picture::emptySlot(), QSize(50, 50));
  put(Picture::panel(), QSize(227, 142));
  put(Picture::close(), QSize(16, 15));
  for (int i = 1; i <= zxj::CHARACTER_COUNT; ++i) {
    put(Picture::portrait(i), QSize(129, 117));
    put(Picture::head(i), QSize(81, 81));
    zxj::Size s = zxj::figureSize(i);
    put(Picture::figure(i), twips(s.width, s.height));
  }
  for (int i = 1; i <= zxj::PET_COUNT; ++i) put(Picture::pet(i), QSize(50, 50));
  put(Picture::record(true), QSize(120, 80));
  put(Picture::record(false), QSize(120, 80));
  put(Picture::decoration("main1"), twips(345, 2415));
  put(Picture::decoration("main13"), twips(135, 135));
  put(Picture::decoration("help"), twips(1620, 2400));
  for (const zxj::ScreenInfo& info : zxj::SCREENS) {
    auto s = info.make();
    if (!s->background.empty()) put(s->background, twips(s->width, s->height));
    for (const zxj::Control& c : s->controls)
      if (!c.picture.empty() && c.width > 0 && c.height > 0) put(c.picture, twips(c.width, c.height));
  }
  put(Picture::background("start"), QSize(512, 402));
  put(Picture::background("main"), QSize(727, 451));
  return all;
}

// A screen's pictures and texts where the model puts them.
QImage screenShot(const zxj::Screen& s) {
  const QSize size = twips(s.width, s.height);
  QImage img(size * 2, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(2);
  img.fill(Qt::black);
  QPainter p(&img);
  if (!s.background.empty()) p.drawPixmap(0, 0, zxj::art::picture(s.background, size, 2));
  for (const zxj::Control& c : s.controls) {
    if (!c.visible) continue;
    const QRect r(qRound(c.left / 15.0), qRound(c.top / 15.0), qRound(c.width / 15.0), qRound(c.height / 15.0));
    if (!c.picture.empty() && r.width() > 0 && r.height() > 0)
      p.drawPixmap(r.topLeft(), zxj::art::picture(c.picture, r.size(), 2));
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
  const QMap<QString, Shown> all = allPictures();
  for (const Shown& shown : all)
    if (!zxj::art::render(shown.picture, shown.size, 2).save(out + QLatin1Char('/') + fileName(shown.picture)))
      return false;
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
      QImage icon = zxj::art::render(zxj::Picture::item(k), {50, 50}, 2);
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
      p.drawImage((i - 1) * 260, 0, zxj::art::render(zxj::Picture::head(i), {81, 81}, 2));
      p.drawImage((i - 1) * 260, 170, zxj::art::render(zxj::Picture::portrait(i), {129, 117}, 2));
      p.drawImage((i - 1) * 260, 410, zxj::art::render(zxj::Picture::figure(i), twips(s.width, s.height), 2));
    }
    for (int i = 1; i <= 4; ++i)
      p.drawImage(170 + (i - 1) * 110, 0, zxj::art::render(zxj::Picture::pet(i), {50, 50}, 2));
    p.end();
    if (!sheet.save(out + QStringLiteral("/sheet-people.png"))) return false;
  }
  {
    // Everything small, in a flow at twice the size.
    QImage sheet(1400, 700, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    int x = 4, y = 4, rowH = 0;
    using zxj::PictureKind;
    for (const Shown& shown : all) {
      const zxj::Picture& pic = shown.picture;
      if (pic.kind == PictureKind::Background || pic.kind == PictureKind::Item || pic.kind == PictureKind::Figure ||
          pic.kind == PictureKind::Portrait || pic.kind == PictureKind::Head ||
          (pic.kind == PictureKind::Decoration && pic.name == "help"))
        continue;
      QImage img = zxj::art::render(pic, shown.size, 2);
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
