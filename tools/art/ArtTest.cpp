// Pictures for every key family, safe placeholders for unknown keys, and
// the 84 animation files: GIF89a, playable, looping, of the figure box size.
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSet>
#include <cstdio>

#include "Animations.h"
#include "Art.h"
#include "ArtDraw.h"
#include "GifWriter.h"
#include "character/Figures.h"
#include "items/ItemCatalogue.h"
#include "character/Animation.h"
#include "state/Text.h"

namespace {

int failures = 0;

void check(bool ok, const QString& what) {
  if (!ok) {
    ++failures;
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
  }
}

QByteArray digest(const QImage& img) {
  QImage i = img.convertToFormat(QImage::Format_ARGB32);
  return QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes()),
                                  QCryptographicHash::Sha1);
}

// Counts distinct colours, to tell a drawing from a flat or empty picture.
int colours(const QImage& img) {
  QSet<QRgb> seen;
  const QImage i = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < i.height(); y += 2)
    for (int x = 0; x < i.width(); x += 2) seen.insert(i.pixel(x, y));
  return seen.size();
}

void pictures() {
  struct Family {
    QString prefix;
    int first, last;
    QSize size;
  };
  const Family families[] = {
      {"item:", 1, 57, {50, 50}},   {"shopitem:", 1, 14, {50, 50}}, {"portrait:", 1, 12, {129, 117}},
      {"head:", 1, 12, {81, 81}},   {"pet:", 1, 4, {50, 50}},       {"figure:", 1, 12, {}},
  };
  const QByteArray unknown = digest(zxj::art::render("no such picture", {50, 50}, 2));
  for (const Family& f : families) {
    QSet<QByteArray> seen;
    for (int i = f.first; i <= f.last; ++i) {
      const QString key = f.prefix + QString::number(i);
      QSize size = f.size;
      if (f.prefix == "figure:") size = QSize(zxj::figureSize(i).width / 15, zxj::figureSize(i).height / 15);
      const QPixmap pm = zxj::art::picture(key, size, 2);
      check(!pm.isNull() && pm.size() == size * 2 && pm.devicePixelRatio() == 2, key + " has the asked size");
      const QImage img = pm.toImage();
      check(colours(img) > 12, key + " is a drawing");
      seen.insert(digest(img));
      if (size == QSize(50, 50)) check(digest(img) != unknown, key + " is not the placeholder");
    }
    check(seen.size() == f.last - f.first + 1, f.prefix + " pictures are all different");
  }
  // Single keys, each at the size a screen shows it.
  const std::pair<const char*, QSize> singles[] = {
      {"nonegood", {50, 50}},     {"panel", {227, 142}},     {"close", {16, 15}},         {"have_r", {120, 80}},
      {"none_r", {120, 80}},      {"btn:商店", {72, 22}},    {"btn:+", {19, 19}},         {"btn:−", {19, 19}},
      {"btn:确认加点", {72, 22}}, {"btn:開始游戲", {107, 39}}, {"btn:读取", {50, 40}},    {"bg:start", {512, 402}},
      {"bg:main", {727, 451}},    {"bg:come", {530, 464}},   {"bg:shops", {563, 387}},   {"bg:hecheng", {563, 387}},
      {"bg:dagong", {440, 360}},  {"bg:chs", {265, 239}},    {"bg:helps", {480, 384}},   {"bg:savegame", {563, 387}},
      {"bg:loadgame", {563, 387}}, {"bg:elsewhere", {300, 200}}, {"deco:main1", {23, 161}}, {"deco:main13", {9, 9}},
      {"deco:help", {108, 160}},
  };
  QSet<QByteArray> seen;
  for (const auto& [key, size] : singles) {
    const QImage img = zxj::art::render(QString::fromUtf8(key), size, 2);
    check(!img.isNull() && img.size() == size * 2, QString::fromUtf8(key) + " has the asked size");
    check(colours(img) > 3, QString::fromUtf8(key) + " is a drawing");
    seen.insert(digest(img));
    check(digest(img) == digest(zxj::art::render(QString::fromUtf8(key), size, 2)), QString::fromUtf8(key) + " is the same every time");
  }
  check(seen.size() == int(std::size(singles)), "single pictures are all different");
  // Unknown or malformed keys give the placeholder and never crash.
  const char* odd[] = {"", ":", "item:0", "item:58", "item:x", "portrait:13", "figure:-1", "pet:5", "shopitem:15",
                       "wat", "head:", "item:1:2"};
  for (const char* key : odd) {
    const QPixmap pm = zxj::art::picture(QString::fromUtf8(key), {50, 50}, 2);
    check(!pm.isNull() && pm.size() == QSize(100, 100), QString("odd key '%1' has the asked size").arg(key));
    check(digest(pm.toImage()) == unknown, QString("odd key '%1' is the placeholder").arg(key));
  }
  check(!zxj::art::picture("bg:main", {0, 0}, 1).isNull(), "an empty size still gives a picture");
}

void weaponTable() {
  // The held weapon of each digit ends with the character the game looks up.
  const auto endings = zxj::utf8Chars(zxj::WEAPON_ENDINGS);
  check(endings.size() == 72, "72 weapon endings");
  for (int c = 1; c <= 12 && endings.size() == 72; ++c)
    for (int d = 1; d <= 6; ++d) {
      int kind = zxj::art::animationWeapon(c, d);
      check(kind >= 1 && kind <= 36 && zxj::lastChar(zxj::itemName(kind)) == endings[6 * (c - 1) + d - 1],
            QString("character %1 digit %2 holds the right weapon").arg(c).arg(d));
    }
}

void quantizer() {
  // A frame of four flat colours comes back with exactly those colours.
  QImage img(8, 8, QImage::Format_RGB32);
  const QRgb four[4] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(10, 20, 250), qRgb(250, 250, 250)};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) img.setPixel(x, y, four[(x / 4) + 2 * (y / 4)]);
  auto palette = zxj::art::medianCutPalette({img}, 256);
  check(palette.size() == 4, "four flat colours give four palette entries");
  for (QRgb c : four) check(std::find(palette.begin(), palette.end(), c) != palette.end(), "flat colour kept exactly");
}

void animations(const QString& dir) {
  for (int c = 0; c < 12; ++c)
    for (int d = 0; d <= 6; ++d) {
      const QString path = dir + '/' + QChar('a' + c) + QString::number(d) + ".lyr";
      QFile f(path);
      check(f.open(QIODevice::ReadOnly) && f.read(6) == "GIF89a", path + " starts with GIF89a");
      f.close();
      QImageReader reader(path, "gif");
      check(reader.canRead() && reader.imageCount() == zxj::art::ANIMATION_FRAMES && reader.loopCount() == -1,
            path + " is a looping animation");
      const QImage first = reader.read();
      check(first.size() == QSize(zxj::art::ANIMATION_WIDTH, zxj::art::ANIMATION_HEIGHT), path + " has the figure box size");
    }
  // The same animation drawn twice is the same.
  check(digest(zxj::art::animationFrames(3, 4)[1]) == digest(zxj::art::animationFrames(3, 4)[1]), "frames are deterministic");
  check(digest(zxj::art::animationFrames(3, 0)[1]) != digest(zxj::art::animationFrames(3, 4)[1]), "a weapon shows in the hand");
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zxj_art_test RWANI_DIR\n");
    return 2;
  }
  pictures();
  weaponTable();
  quantizer();
  animations(QString::fromLocal8Bit(argv[1]));
  if (failures) std::fprintf(stderr, "%d failures\n", failures);
  return failures ? 1 : 0;
}
