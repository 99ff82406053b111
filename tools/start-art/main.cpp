// zhuxingji-start-art FILE.cpp: draws the start screen's pictures at the
// sizes its window shows them, for pixel ratios 1 and 2, and writes them as
// a C++ source for the game (see StartPictures.h).
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtMath>
#include <cstdio>

#include "ArtDraw.h"
#include "Game.h"
#include "screens/Screen.h"

namespace {

// Twips to pixels, as the windows place their controls.
int px(int twips) { return qRound(twips / 15.0); }

// `pic` as the initialiser of a Picture in the written source.
QByteArray initialiser(const zxj::Picture& pic) {
  // Backslashes and double quotes get a backslash in front, so the name stays a single C++ string
  // literal; a"b is written as a\"b.
  QByteArray name;
  for (const char c : pic.name) {
    if (c == '"' || c == '\\') name += '\\';
    name += c;
  }
  // Each enum field is written as its integer value and cast back to its enum type inside the
  // generated text.
  const auto number = [](auto v) { return QByteArray::number(static_cast<int>(v)); };
  return "{static_cast<PictureKind>(" + number(pic.kind) + "), " + number(pic.number) + ", \"" + name +
         "\", static_cast<ButtonStyle>(" + number(pic.style) + "), static_cast<ButtonLook>(" + number(pic.look) + ")}";
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zhuxingji-start-art FILE.cpp\n");
    return 2;
  }
  // Without a start screen nothing is written and the tool exits with 1.
  const auto start = zxj::makeScreen("start");
  if (!start) return 1;
  struct Wanted {
    zxj::Picture picture;
    QSize size;
  };
  QList<Wanted> wanted;
  // The window background is taken at the whole window size, never below 1×1 pixel. Picture
  // controls are taken only if both sides round to at least one pixel: 7 twips gives qRound(0.47)
  // = 0 and is skipped, while 8 twips gives 1.
  if (!start->background.empty())
    wanted.append({start->background, QSize(qMax(1, px(start->width)), qMax(1, px(start->height)))});
  for (const zxj::Control& c : start->controls)
    if (c.kind == zxj::ControlKind::Picture && !c.picture.empty() && px(c.width) > 0 && px(c.height) > 0)
      wanted.append({c.picture, QSize(px(c.width), px(c.height))});

  QByteArray out = "// Written by zhuxingji-start-art while the game is built.\n"
                   "#include \"StartPictures.h\"\n\nnamespace zxj::app {\n\nnamespace {\n";
  QByteArray table;
  int n = 0;
  for (const Wanted& w : wanted) {
    // Every picture is drawn twice, once per pixel ratio, so n grows by two for each picture.
    for (int ratio : {1, 2}) {
      const QImage img = zxj::art::render(w.picture, w.size, ratio);
      // Any other format or size ends the tool with 1, since the table rows below describe the
      // bytes by logical size and ratio; a 40×20 picture at ratio 2 must be 80×40.
      if (img.format() != QImage::Format_ARGB32_Premultiplied || img.size() != w.size * ratio) return 1;
      const QByteArray packed = qCompress(QByteArray::fromRawData(reinterpret_cast<const char*>(img.constBits()),
                                                                   img.sizeInBytes()));
      out += "const unsigned char P" + QByteArray::number(n) + "[] = {";
      // The compressed bytes are written 32 to a line.
      for (qsizetype i = 0; i < packed.size(); ++i) {
        if (i % 32 == 0) out += "\n";
        out += QByteArray::number(static_cast<unsigned char>(packed[i])) + ",";
      }
      out += "};\n";
      // Each table row pairs the picture with its logical size, its ratio, the array P<n> of the
      // same n and that array's compressed length.
      table += "    {" + initialiser(w.picture) + ", " + QByteArray::number(w.size.width()) + ", " +
               QByteArray::number(w.size.height()) + ", " + QByteArray::number(ratio) + ", P" + QByteArray::number(n) +
               ", " + QByteArray::number(packed.size()) + "},\n";
      ++n;
    }
  }
  out += "\n}  // namespace\n\nextern const PreparedPicture START_PICTURES[] = {\n" + table + "};\n";
  out += "extern const int START_PICTURE_COUNT = " + QByteArray::number(n) + ";\n\n}  // namespace zxj::app\n";

  QFile f(QString::fromLocal8Bit(argv[1]));
  // A short write fails the same way as a file that cannot be opened.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size()) {
    std::fprintf(stderr, "zhuxingji-start-art: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
