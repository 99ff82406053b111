// Handing back font file pages: only read-only private mappings of font
// files lose their resident pages, they still read as the file, and text
// drawn after the pages went looks the same as before. A long text whose
// glyphs were prepared a few at a time draws without reading the font file,
// and a picture with a caption leaves no font pages behind.
#include <sys/mman.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "FontPages.h"
#include "art/Art.h"
#include "Fonts.h"

using namespace zxj;

namespace {

constexpr size_t SIZE = 256 * 1024;

// Resident KiB of the mapping that starts at `at`, from /proc/self/smaps.
long residentKiB(const void* at) {
  QFile f(QStringLiteral("/proc/self/smaps"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray start = QByteArray::number(quintptr(at), 16) + '-';
  bool inside = false;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QByteArray first = line.left(line.indexOf(' '));
    if (first.contains('-') && !first.endsWith(':')) inside = line.startsWith(start);  // a mapping's first line
    if (inside && line.startsWith("Rss:")) return line.mid(4).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Resident KiB of every font file mapping.
long fontResidentKiB() {
  QFile f(QStringLiteral("/proc/self/smaps"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  long kib = 0;
  bool font = false;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QByteArray first = line.left(line.indexOf(' '));
    if (first.contains('-') && !first.endsWith(':')) {
      const QByteArray path = line.simplified().split(' ').value(5).toLower();
      font = path.endsWith(".ttf") || path.endsWith(".ttc") || path.endsWith(".otf");
    } else if (font && line.startsWith("Rss:")) {
      kib += line.mid(4).trimmed().split(' ').value(0).toLong();
    }
  }
  return kib;
}

// Peak resident KiB since the last reset, and the reset.
long peakKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}
long residentKiB() {
  QFile f(QStringLiteral("/proc/self/statm"));
  return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(1).toLong() * 4 : -1;
}
bool resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// `count` Chinese characters spread over the whole common range, from `first` on.
QString spreadCharacters(int first, int count) {
  QString s;
  for (int i = 0; i < count; ++i) s += QChar(char16_t(0x4E00 + first + i * 97));
  return s;
}

// A long text as a text box draws it: wrapped over many lines.
QImage drawnLong(const QFont& font, const QString& text) {
  QImage img(640, 480, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(img.rect(), Qt::TextWrapAnywhere, text);
  return img;
}

QImage drawn(const QString& text) {
  QImage img(320, 40, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setFont(ui::fontFor(Font{FontFace::Kai, 12, false}));
  p.setPen(Qt::white);
  p.drawText(img.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  return img;
}

}  // namespace

class FontPagesTest : public QObject {
  Q_OBJECT
 private slots:
  void onlyReadOnlyFontFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("handedBack");
    QTest::newRow("font, read only") << "face.ttc" << false << true;
    QTest::newRow("font, upper case ending") << "FACE.OTF" << false << true;
    QTest::newRow("font, writable copy") << "face.ttf" << true << false;
    QTest::newRow("not a font") << "face.dat" << false << false;
  }

  void onlyReadOnlyFontFiles() {
    QFETCH(QString, name);
    QFETCH(bool, writable);
    QFETCH(bool, handedBack);
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes(SIZE, '\0');
    for (size_t i = 0; i < SIZE; ++i) bytes[i] = char(i * 7 + i / 4096);
    file.write(bytes);
    file.flush();
    const int prot = writable ? PROT_READ | PROT_WRITE : PROT_READ;
    auto* at = static_cast<char*>(mmap(nullptr, SIZE, prot, MAP_PRIVATE, file.handle(), 0));
    QVERIFY(at != MAP_FAILED);
    if (writable) bytes[5] = at[5] = 'w';  // a private change only this process holds
    QCOMPARE(QByteArray(at, SIZE), bytes);
    QCOMPARE(residentKiB(at), long(SIZE / 1024));

    ui::FontPages::release();

    QCOMPARE(residentKiB(at), handedBack ? 0L : long(SIZE / 1024));
    QCOMPARE(QByteArray(at, SIZE), bytes);  // read again, from the file where handed back
    munmap(at, SIZE);
  }

  void textLooksTheSameAfterward() {
    const QString text = QStringLiteral("铸星记：打造一把好武器");
    const QImage before = drawn(text);
    ui::FontPages::release();
    QCOMPARE(drawn(text), before);
    // Glyphs never drawn before are read from the file again.
    const QString other = QStringLiteral("人靠衣裳马靠鞍");
    const QImage first = drawn(other);
    ui::FontPages::release();
    QCOMPARE(drawn(other), first);
    QVERIFY(first != drawn(QString()));
  }

  void preparedTextDrawsWithoutReadingTheFontFile() {
    const QFont font = ui::fontFor(Font{FontFace::Song, 9, false});
    drawnLong(font, QStringLiteral("宋"));  // the face itself is open before measuring
    const QString prepared = spreadCharacters(0, 200);
    const QString unprepared = spreadCharacters(48, 200);

    ui::FontPages::release();
    const bool peaks = resetPeak();
    const long before = residentKiB();
    ui::FontPages::prepareGlyphs(font, prepared, 1.0);
    const long preparePeak = peakKiB() - before;
    ui::FontPages::release();
    const QImage once = drawnLong(font, prepared);
    QVERIFY2(fontResidentKiB() < 512, qPrintable(QString::number(fontResidentKiB())));

    ui::FontPages::release();
    resetPeak();
    const long before2 = residentKiB();
    drawnLong(font, unprepared);
    const long drawPeak = peakKiB() - before2;
    QVERIFY2(fontResidentKiB() > 2048, qPrintable(QString::number(fontResidentKiB())));
    // Preparing never holds more than a small part of what drawing the whole text at once did.
    if (peaks) QVERIFY2(preparePeak * 3 < drawPeak, qPrintable(QStringLiteral("%1 KiB against %2 KiB").arg(preparePeak).arg(drawPeak)));

    ui::FontPages::release();
    QCOMPARE(drawnLong(font, prepared), once);
  }

  void picturesLeaveNoFontPagesBehind() {
    const ui::FontPages pages(nullptr);  // as the game has it while it runs
    ui::FontPages::release();
    QCOMPARE(fontResidentKiB(), 0L);
    art::picture(Picture::button("铁匠铺里"), QSize(120, 40), 1.0);
    art::picture(Picture::background("helps"), QSize(360, 330), 1.0);
    QCOMPARE(fontResidentKiB(), 0L);
  }
};

QTEST_MAIN(FontPagesTest)
#include "FontPagesTest.moc"
