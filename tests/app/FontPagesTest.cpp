// Handing back font file pages: only read-only private mappings of font
// files lose their resident pages, they still read as the file, and text
// drawn after the pages went looks the same as before.
#include <sys/mman.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "FontPages.h"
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

    app::FontPages::release();

    QCOMPARE(residentKiB(at), handedBack ? 0L : long(SIZE / 1024));
    QCOMPARE(QByteArray(at, SIZE), bytes);  // read again, from the file where handed back
    munmap(at, SIZE);
  }

  void textLooksTheSameAfterward() {
    const QString text = QStringLiteral("铸星记：打造一把好武器");
    const QImage before = drawn(text);
    app::FontPages::release();
    QCOMPARE(drawn(text), before);
    // Glyphs never drawn before are read from the file again.
    const QString other = QStringLiteral("人靠衣裳马靠鞍");
    const QImage first = drawn(other);
    app::FontPages::release();
    QCOMPARE(drawn(other), first);
    QVERIFY(first != drawn(QString()));
  }
};

QTEST_MAIN(FontPagesTest)
#include "FontPagesTest.moc"
