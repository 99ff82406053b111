/*
 * Hands each build-time start-screen picture to the art cache as a producer called on first use,
 * and counts how many have actually been unpacked.
 */
#include "StartPictures.h"

#include <QByteArray>
#include <cstring>

#include "Art.h"

namespace zxj::app {

namespace {
// Raised by each producer that runs; startPicturesUsed reads it.
int used = 0;
}

QImage unpack(const PreparedPicture& p) {
  const QByteArray raw = qUncompress(p.data, p.size);
  QImage img(p.width * p.ratio, p.height * p.ratio, QImage::Format_ARGB32_Premultiplied);
  // A failed decompression or allocation, or a size mismatch, gives a null image, and nothing is
  // copied.
  if (img.isNull() || raw.size() != img.sizeInBytes()) return {};
  std::memcpy(img.bits(), raw.constData(), raw.size());
  img.setDevicePixelRatio(p.ratio);
  return img;
}

void prepareStartPictures() {
  for (int i = 0; i < START_PICTURE_COUNT; ++i) {
    const PreparedPicture& p = START_PICTURES[i];
    art::preparePicture(p.picture, QSize(p.width, p.height), p.ratio, [&p] {
      ++used;
      return unpack(p);
    });
  }
}

int startPicturesUsed() { return used; }

}  // namespace zxj::app
