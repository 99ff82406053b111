// Pictures for every key family, safe placeholders for unknown keys, and
// the 84 animation files: GIF89a, playable, looping, of the figure box size.
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSet>
#include <cmath>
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

// The frames of an animation file as shown: every frame complete.
std::vector<QImage> decode(const QString& path, std::vector<int>* delays = nullptr) {
  std::vector<QImage> frames;
  QImageReader reader(path, "gif");
  for (QImage img = reader.read(); !img.isNull(); img = reader.read()) {
    frames.push_back(img.convertToFormat(QImage::Format_RGB32));
    if (delays) delays->push_back(reader.nextImageDelay());
  }
  return frames;
}

// Luminance in 1/16 levels, to measure pictures by.
int luma(QRgb c) { return (qRed(c) * 5 + qGreen(c) * 9 + qBlue(c) * 2); }

// How much a picture changes from each pixel to its right and lower
// neighbour, per pixel, counting only steps above `floor` (so the dither's
// small steps do not count): sharp edges raise it, blur lowers it.
double detail(const QImage& img, int floor) {
  double sum = 0;
  for (int y = 0; y + 1 < img.height(); ++y)
    for (int x = 0; x + 1 < img.width(); ++x) {
      const int c = luma(img.pixel(x, y));
      const int a = std::abs(c - luma(img.pixel(x + 1, y))), b = std::abs(c - luma(img.pixel(x, y + 1)));
      sum += (a > floor ? a : 0) + (b > floor ? b : 0);
    }
  return sum / (double(img.width()) * img.height());
}

// Share of 2×2 cells whose four pixels are not all the same: 0 for a
// picture enlarged by doubling its pixels.
double finerCells(const QImage& img) {
  int cells = 0, mixed = 0;
  for (int y = 0; y + 1 < img.height(); y += 2)
    for (int x = 0; x + 1 < img.width(); x += 2) {
      const QRgb c = img.pixel(x, y);
      ++cells;
      if (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c) ++mixed;
    }
  return cells ? double(mixed) / cells : 0;
}

// Mean luminance difference between a 2× frame averaged down to 1× and a 1× frame.
double meanDifference(const QImage& big, const QImage& small) {
  double sum = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const int down = (luma(big.pixel(2 * x, 2 * y)) + luma(big.pixel(2 * x + 1, 2 * y)) +
                        luma(big.pixel(2 * x, 2 * y + 1)) + luma(big.pixel(2 * x + 1, 2 * y + 1))) / 4;
      sum += std::abs(down - luma(small.pixel(x, y)));
    }
  return sum / (16.0 * small.width() * small.height());
}

void animations(const QString& dir) {
  using zxj::art::animationFileName;
  for (int c = 1; c <= 12; ++c)
    for (int d = 0; d <= 6; ++d)
      for (int scale : {1, 2}) {
        const QString path = dir + '/' + animationFileName(c, d, scale);
        QFile f(path);
        check(f.open(QIODevice::ReadOnly) && f.read(6) == "GIF89a", path + " starts with GIF89a");
        f.close();
        QImageReader reader(path, "gif");
        check(reader.canRead() && reader.imageCount() == zxj::art::ANIMATION_FRAMES && reader.loopCount() == -1,
              path + " is a looping animation");
        const QImage first = reader.read();
        check(first.size() == QSize(zxj::art::ANIMATION_WIDTH, zxj::art::ANIMATION_HEIGHT) * scale,
              path + " has the figure box size at its scale");
        // Qt reads the ratio from the name.
        check(first.devicePixelRatio() == scale, path + " is read at its pixel ratio");
      }
  check(animationFileName(1, 0, 1) == "a0.lyr" && animationFileName(12, 6, 2) == "l6@2x.lyr", "file names");

  // The 2× set shows the same frames with the same timing, drawn on the
  // finer grid: as sharp as the 1× frame enlarged, with detail no enlarging
  // can give, and the same picture when averaged back down.
  for (const auto& [c, d] : {std::pair{1, 0}, {3, 4}, {7, 2}, {11, 5}, {12, 6}}) {
    std::vector<int> delays1, delays2;
    const auto one = decode(dir + '/' + animationFileName(c, d, 1), &delays1);
    const auto two = decode(dir + '/' + animationFileName(c, d, 2), &delays2);
    const QString name = animationFileName(c, d, 2);
    check(one.size() == two.size() && delays1 == delays2, name + " has the frames and timing of the 1× file");
    const int EDGE = 20 * 16;  // 20 levels of luminance: more than any dither step
    for (std::size_t i = 0; i < std::min(one.size(), two.size()); ++i) {
      const QString frame = name + QStringLiteral(" frame %1").arg(i);
      const QImage smooth = one[i].scaled(one[i].size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const QImage doubled = one[i].scaled(one[i].size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      const double sharp = detail(two[i], EDGE);
      check(sharp >= detail(doubled, EDGE) && sharp >= 1.5 * detail(smooth, EDGE),
            frame + QStringLiteral(" is no blurrier than the 1× frame enlarged (%1, doubled %2, smoothed %3)")
                        .arg(sharp).arg(detail(doubled, EDGE)).arg(detail(smooth, EDGE)));
      check(finerCells(two[i]) > 0.5 && finerCells(doubled) == 0, frame + " is dithered on the finer grid");
      check(meanDifference(two[i], one[i]) < 5, frame + " shows the picture of the 1× frame");
    }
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
