// Pictures of every kind, safe placeholders for numbers out of range, and
// the 84 animation files: GIF89a, playable, looping, of the figure box size.
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMovie>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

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

// A picture's name in a failure message.
QString named(const zxj::Picture& pic) { return QString::fromStdString(pic.key()); }

void pictures() {
  using zxj::Picture;
  struct Family {
    Picture (*make)(int);
    int first, last;
    QSize size;
  };
  const Family families[] = {
      {Picture::item, 1, 57, {50, 50}}, {Picture::shopItem, 1, 14, {50, 50}}, {Picture::portrait, 1, 12, {129, 117}},
      {Picture::head, 1, 12, {81, 81}}, {Picture::pet, 1, 4, {50, 50}},       {Picture::figure, 1, 12, {}},
  };
  const QByteArray unknown = digest(zxj::art::render(Picture{}, {50, 50}, 2));
  for (const Family& f : families) {
    QSet<QByteArray> seen;
    for (int i = f.first; i <= f.last; ++i) {
      const Picture pic = f.make(i);
      QSize size = f.size;
      if (pic.kind == zxj::PictureKind::Figure) size = QSize(zxj::figureSize(i).width / 15, zxj::figureSize(i).height / 15);
      const QPixmap pm = zxj::art::picture(pic, size, 2);
      check(!pm.isNull() && pm.size() == size * 2 && pm.devicePixelRatio() == 2, named(pic) + " has the asked size");
      const QImage img = pm.toImage();
      check(colours(img) > 12, named(pic) + " is a drawing");
      seen.insert(digest(img));
      if (size == QSize(50, 50)) check(digest(img) != unknown, named(pic) + " is not the placeholder");
    }
    check(seen.size() == f.last - f.first + 1, named(f.make(f.first)) + " and the rest of its kind are all different");
  }
  // Single pictures, each at the size a screen shows it.
  const std::pair<Picture, QSize> singles[] = {
      {Picture::emptySlot(), {50, 50}},
      {Picture::panel(), {227, 142}},
      {Picture::close(), {16, 15}},
      {Picture::record(true), {120, 80}},
      {Picture::record(false), {120, 80}},
      {Picture::button("商店"), {72, 22}},
      {Picture::button("+"), {19, 19}},
      {Picture::button("−"), {19, 19}},
      {Picture::button("确认加点"), {72, 22}},
      {Picture::button("開始游戲", zxj::ButtonStyle::Grand), {107, 39}},
      {Picture::button("開始游戲"), {107, 39}},
      {Picture::button("读取"), {50, 40}},
      {Picture::background("start"), {512, 402}},
      {Picture::background("main"), {727, 451}},
      {Picture::background("come"), {530, 464}},
      {Picture::background("shops"), {563, 387}},
      {Picture::background("hecheng"), {563, 387}},
      {Picture::background("dagong"), {440, 360}},
      {Picture::background("chs"), {265, 239}},
      {Picture::background("helps"), {480, 384}},
      {Picture::background("savegame"), {563, 387}},
      {Picture::background("loadgame"), {563, 387}},
      {Picture::background("elsewhere"), {300, 200}},
      {Picture::decoration("main1"), {23, 161}},
      {Picture::decoration("main13"), {9, 9}},
      {Picture::decoration("help"), {108, 160}},
  };
  QSet<QByteArray> seen;
  for (const auto& [pic, size] : singles) {
    const QImage img = zxj::art::render(pic, size, 2);
    check(!img.isNull() && img.size() == size * 2, named(pic) + " has the asked size");
    check(colours(img) > 3, named(pic) + " is a drawing");
    seen.insert(digest(img));
    check(digest(img) == digest(zxj::art::render(pic, size, 2)), named(pic) + " is the same every time");
  }
  check(seen.size() == int(std::size(singles)), "single pictures are all different");
  // The cache keeps a picture apart from another of the same caption.
  const QSize grandSize(107, 39);
  check(digest(zxj::art::picture(Picture::button("開始游戲"), grandSize, 2).toImage()) !=
            digest(zxj::art::picture(Picture::button("開始游戲", zxj::ButtonStyle::Grand), grandSize, 2).toImage()),
        "a grand button is cached apart from a plain one");
  // Numbers out of range, and no picture, give the placeholder and never crash.
  const Picture odd[] = {Picture{},         Picture::item(0),      Picture::item(58), Picture::portrait(13),
                         Picture::figure(-1), Picture::pet(5),     Picture::shopItem(15), Picture::head(0)};
  for (const Picture& pic : odd) {
    const QPixmap pm = zxj::art::picture(pic, {50, 50}, 2);
    check(!pm.isNull() && pm.size() == QSize(100, 100), QString("odd picture '%1' has the asked size").arg(named(pic)));
    check(digest(pm.toImage()) == unknown, QString("odd picture '%1' is the placeholder").arg(named(pic)));
  }
  check(!zxj::art::picture(Picture::background("main"), {0, 0}, 1).isNull(), "an empty size still gives a picture");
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

using zxj::art::IndexedFrames;

// What each frame of a file should show: its palette colours, opaque.
std::vector<QImage> shown(const IndexedFrames& in) {
  std::vector<QImage> out;
  for (const std::vector<uint8_t>& f : in.frames) {
    QImage img(in.width, in.height, QImage::Format_ARGB32);
    for (int y = 0; y < in.height; ++y)
      for (int x = 0; x < in.width; ++x) img.setPixel(x, y, in.palette[f[size_t(y) * in.width + x]]);
    out.push_back(img);
  }
  return out;
}

// The frames QImageReader gives, each over the ones before it, and the
// time each shows.
std::vector<QImage> readFrames(const QString& path, std::vector<int>* delays = nullptr) {
  std::vector<QImage> frames;
  QImageReader reader(path, "gif");
  for (QImage img = reader.read(); !img.isNull(); img = reader.read()) {
    frames.push_back(img);
    if (delays) delays->push_back(reader.nextImageDelay());
  }
  return frames;
}

// The frames a figure shows: a QMovie reading the file as it plays, holding
// one frame, through `loops` rounds.
std::vector<QImage> playedFrames(const QString& path, int loops) {
  std::vector<QImage> frames;
  QMovie movie(path, "gif");
  movie.setCacheMode(QMovie::CacheNone);
  if (!movie.jumpToFrame(0)) return frames;
  const int count = movie.frameCount();
  for (int i = 0; i < loops * count; ++i) {
    frames.push_back(movie.currentImage());
    if (!movie.jumpToNextFrame()) break;
  }
  return frames;
}

// Frame for frame the same picture, every pixel opaque; names the first
// pixel that differs.
void checkSameFrames(const std::vector<QImage>& got, const std::vector<QImage>& want, const QString& what) {
  check(got.size() == want.size(), what + QStringLiteral(": %1 frames, %2 wanted").arg(got.size()).arg(want.size()));
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    const QString frame = what + QStringLiteral(" frame %1").arg(i);
    check(!got[i].hasAlphaChannel(), frame + " is opaque");
    const QImage a = got[i].convertToFormat(QImage::Format_ARGB32), b = want[i].convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) {
      check(false, frame + " has the size of the frame written");
      continue;
    }
    bool same = true;
    for (int y = 0; y < a.height() && same; ++y)
      for (int x = 0; x < a.width() && same; ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) {
          same = false;
          check(false, frame + QStringLiteral(" at %1,%2 shows #%3, not #%4")
                                   .arg(x).arg(y).arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                                   .arg(b.pixel(x, y), 8, 16, QLatin1Char('0')));
        }
  }
}

// Decodes a file as a reader does and as the game plays it, twice round,
// and holds both against the frames written.
void checkShows(const QString& path, const IndexedFrames& in, const QString& what) {
  checkSameFrames(readFrames(path), shown(in), what + " read");
  const std::vector<QImage> once = shown(in);
  std::vector<QImage> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  checkSameFrames(playedFrames(path, 2), twice, what + " played");
}

// The same for frames coded here, through a file of their own.
void checkCodes(const IndexedFrames& in, const QString& what) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("coded.gif")));
  const QByteArray gif = zxj::art::encodeGif(in, 12);
  check(!gif.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size(), what + " is written");
  file.close();
  checkShows(file.fileName(), in, what);
}

// Frames of w × h pixels over a palette of n distinct colours; index(frame, x, y).
IndexedFrames makeFrames(int w, int h, int n, int count, const std::function<int(int, int, int)>& index) {
  IndexedFrames in;
  in.width = w;
  in.height = h;
  for (int k = 0; k < n; ++k) in.palette.push_back(qRgb(k, 255 - k, (k * 7) & 255));
  for (int f = 0; f < count; ++f) {
    std::vector<uint8_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = uint8_t(index(f, x, y));
    in.frames.push_back(std::move(px));
  }
  return in;
}

// Frames that are hard to code, or that test where a frame's changes and
// its transparent index may go, come back pixel for pixel.
void encoder() {
  std::mt19937 random(22);
  const auto noise = [&](int colours) {
    std::vector<int> v(200 * 200 * 3);
    for (int& k : v) k = int(random() % unsigned(colours));
    return v;
  };
  const std::vector<int> wide = noise(256), narrow = noise(4);
  const auto at = [](const std::vector<int>& v, int f, int x, int y) { return v[size_t(f) * 40000 + size_t(y) * 200 + x]; };
  struct Case {
    const char* name;
    IndexedFrames frames;
  };
  std::vector<Case> cases = {
      // Every code width up to 12 bits and many full tables, each frame new.
      {"noise in 256 colours", makeFrames(160, 120, 256, 3, [&](int f, int x, int y) { return at(wide, f, x, y); })},
      // The smallest code size, growing from 3 bits.
      {"noise in 4 colours", makeFrames(200, 200, 4, 2, [&](int f, int x, int y) { return at(narrow, f, x, y); })},
      // Strings as long as the table allows; frames that change nothing.
      {"one still colour", makeFrames(300, 300, 3, 3, [](int, int, int) { return 1; })},
      // Changing pixels use every colour but the last: only it can be transparent.
      {"one index left free", makeFrames(64, 64, 256, 3, [&](int f, int x, int y) {
         return f == 1 && x < 32 ? at(wide, 1, x, y) % 255 : at(wide, 0, x, y);
       })},
      // A few colours change over a busy picture: a small table of its own.
      {"three colours change", makeFrames(90, 90, 256, 2, [&](int f, int x, int y) {
         return f == 1 && x > 20 && x < 70 && y > 30 && (x + y) % 5 ? 10 + (x + y) % 3 : at(wide, 0, x, y);
       })},
      // Changes only at two corners: the whole picture is the rectangle.
      {"corners change", makeFrames(40, 30, 5, 4, [](int f, int x, int y) {
         return ((x == 0 && y == 0) || (x == 39 && y == 29)) ? f % 5 : (x * y) % 5;
       })},
      {"a single pixel", makeFrames(1, 1, 1, 2, [](int, int, int) { return 0; })},
  };
  // Two entries of one colour: a frame switching between them shows no change.
  IndexedFrames twins = makeFrames(50, 50, 8, 3, [](int f, int x, int y) { return f == 1 && x > y ? 2 : f == 2 && x == 7 ? 5 : 1; });
  twins.palette[2] = twins.palette[1];
  cases.push_back({"one colour twice in the palette", twins});
  for (const Case& c : cases) checkCodes(c.frames, QString::fromUtf8(c.name));

  // A frame that changes one pixel stores about that pixel, not the picture.
  const IndexedFrames still = makeFrames(100, 100, 256, 1, [&](int, int x, int y) { return at(wide, 0, x, y); });
  const IndexedFrames blink = makeFrames(100, 100, 256, 8, [&](int f, int x, int y) {
    return x == 50 + f && y == 50 ? (at(wide, 0, x, y) + 1) % 256 : at(wide, 0, x, y);
  });
  const qsizetype extra = zxj::art::encodeGif(blink, 12).size() - zxj::art::encodeGif(still, 12).size();
  check(extra < 7 * 40, QStringLiteral("seven one-pixel changes take %1 bytes").arg(extra));
  checkCodes(blink, "one pixel changing");

  // Frames that do not fit their palette or size give no file.
  IndexedFrames outside = still;
  outside.palette.resize(100);
  IndexedFrames shortFrame = blink;
  shortFrame.frames[3].pop_back();
  IndexedFrames tooMany = still;
  tooMany.palette.resize(257);
  const std::pair<const char*, IndexedFrames> bad[] = {
      {"no frames", {}}, {"an index outside the palette", outside}, {"a frame too short", shortFrame},
      {"257 colours", tooMany}};
  for (const auto& [name, frames] : bad) check(zxj::art::encodeGif(frames, 12).isEmpty(), QString("%1 gives no file").arg(name));

  // A failed write leaves the file that was there as it was, and no part file.
  QTemporaryDir dir;
  const QString path = dir.filePath("a0.lyr");
  QImage frame(20, 10, QImage::Format_RGB32);
  frame.fill(Qt::red);
  check(zxj::art::writeGif(path, {frame, frame}, 12), "a small animation is written");
  QFile before(path);
  before.open(QIODevice::ReadOnly);
  const QByteArray written = before.readAll();
  before.close();
  const std::pair<const char*, std::vector<QImage>> refused[] = {{"no frames", {}}, {"frames of two sizes", {frame, QImage(10, 10, QImage::Format_RGB32)}}};
  for (const auto& [name, frames] : refused) {
    check(!zxj::art::writeGif(path, frames, 12), QString("%1 are refused").arg(name));
    QFile after(path);
    check(after.open(QIODevice::ReadOnly) && after.readAll() == written && !QFile::exists(path + ".part"),
          QString("%1 leave the file as it was").arg(name));
  }
}

// Each file of a table covering every character, every weapon digit and
// both scales shows exactly the frames drawn for it, reduced to its palette.
void animationsShowTheirFrames(const QString& dir) {
  for (const auto& [c, d] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 0}, {9, 1}, {10, 2},
                             {11, 3}, {12, 4}})
    for (int scale : {1, 2}) {
      const QString name = zxj::art::animationFileName(c, d, scale);
      checkShows(dir + '/' + name, zxj::art::indexFrames(zxj::art::animationFrames(c, d, scale)), name);
    }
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
    const auto one = readFrames(dir + '/' + animationFileName(c, d, 1), &delays1);
    const auto two = readFrames(dir + '/' + animationFileName(c, d, 2), &delays2);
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
  encoder();
  animationsShowTheirFrames(QString::fromLocal8Bit(argv[1]));
  animations(QString::fromLocal8Bit(argv[1]));
  if (failures) std::fprintf(stderr, "%d failures\n", failures);
  return failures ? 1 : 0;
}
