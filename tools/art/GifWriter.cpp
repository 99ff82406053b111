#include "GifWriter.h"

#include <gif_lib.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdint>

namespace zxj::art {

namespace {

// Colours are counted in 5-5-5 bit buckets; each bucket keeps the sums of
// its real 8-bit colours so the palette is exact on flat areas.
struct Bucket {
  uint32_t count = 0;
  uint64_t r = 0, g = 0, b = 0;
};

int bucketOf(QRgb c) { return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3); }

struct Box {
  std::vector<int> keys;  // bucket indices
  uint64_t weight = 0;
  int lo[3], hi[3];
};

int channel(int key, int ch) { return (key >> (10 - 5 * ch)) & 31; }

void measure(Box& b, const std::vector<Bucket>& buckets) {
  b.weight = 0;
  for (int ch = 0; ch < 3; ++ch) {
    b.lo[ch] = 31;
    b.hi[ch] = 0;
  }
  for (int k : b.keys) {
    b.weight += buckets[k].count;
    for (int ch = 0; ch < 3; ++ch) {
      b.lo[ch] = std::min(b.lo[ch], channel(k, ch));
      b.hi[ch] = std::max(b.hi[ch], channel(k, ch));
    }
  }
}

std::vector<Bucket> histogram(const std::vector<QImage>& frames) {
  std::vector<Bucket> buckets(32768);
  for (const QImage& f0 : frames) {
    const QImage f = f0.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < f.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
      for (int x = 0; x < f.width(); ++x) {
        Bucket& b = buckets[bucketOf(line[x])];
        ++b.count;
        b.r += qRed(line[x]);
        b.g += qGreen(line[x]);
        b.b += qBlue(line[x]);
      }
    }
  }
  return buckets;
}

std::vector<QRgb> cut(const std::vector<Bucket>& buckets, int maxColours) {
  Box all;
  for (int k = 0; k < 32768; ++k)
    if (buckets[k].count) all.keys.push_back(k);
  if (all.keys.empty()) return {qRgb(0, 0, 0)};
  measure(all, buckets);
  std::vector<Box> boxes{all};
  while (int(boxes.size()) < maxColours) {
    // Split the box whose widest side, weighted by its pixels, is largest.
    int best = -1;
    uint64_t bestScore = 0;
    for (int i = 0; i < int(boxes.size()); ++i) {
      const Box& b = boxes[i];
      if (b.keys.size() < 2) continue;
      int range = std::max({b.hi[0] - b.lo[0], b.hi[1] - b.lo[1], b.hi[2] - b.lo[2]});
      uint64_t score = uint64_t(range) * (b.weight + 1);
      if (score > bestScore) {
        bestScore = score;
        best = i;
      }
    }
    if (best < 0) break;
    Box b = boxes[best];
    int ch = 0;
    for (int c = 1; c < 3; ++c)
      if (b.hi[c] - b.lo[c] > b.hi[ch] - b.lo[ch]) ch = c;
    std::sort(b.keys.begin(), b.keys.end(), [&](int x, int y) {
      int cx = channel(x, ch), cy = channel(y, ch);
      return cx != cy ? cx < cy : x < y;
    });
    // Split at the weighted median.
    uint64_t half = b.weight / 2, acc = 0;
    size_t at = 0;
    while (at < b.keys.size() - 1 && acc + buckets[b.keys[at]].count <= half) acc += buckets[b.keys[at++]].count;
    if (at == 0) at = 1;
    Box lo, hi;
    lo.keys.assign(b.keys.begin(), b.keys.begin() + at);
    hi.keys.assign(b.keys.begin() + at, b.keys.end());
    measure(lo, buckets);
    measure(hi, buckets);
    boxes[best] = lo;
    boxes.push_back(hi);
  }
  std::vector<QRgb> palette;
  for (const Box& b : boxes) {
    uint64_t n = 0, r = 0, g = 0, bl = 0;
    for (int k : b.keys) {
      n += buckets[k].count;
      r += buckets[k].r;
      g += buckets[k].g;
      bl += buckets[k].b;
    }
    palette.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n)));
  }
  return palette;
}

int nearest(const std::vector<QRgb>& palette, int r, int g, int b) {
  int best = 0, bestD = 1 << 30;
  for (int i = 0; i < int(palette.size()); ++i) {
    int dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g, db = qBlue(palette[i]) - b;
    int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

std::vector<QRgb> medianCutPalette(const std::vector<QImage>& frames, int maxColours) {
  return cut(histogram(frames), maxColours);
}

bool writeGif(const QString& path, const std::vector<QImage>& frames, int delayCs) {
  if (frames.empty()) return false;
  const int w = frames[0].width(), h = frames[0].height();
  for (const QImage& f : frames)
    if (f.size() != frames[0].size()) return false;
  const std::vector<Bucket> buckets = histogram(frames);
  std::vector<QRgb> palette = cut(buckets, 256);
  // Buckets map to the nearest palette colour, worked out when first met.
  std::vector<int> lookup(32768, -1);
  auto indexOf = [&](int r, int g, int b) {
    const int k = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    if (lookup[k] < 0) {
      const Bucket& bk = buckets[k];
      lookup[k] = bk.count ? nearest(palette, int(bk.r / bk.count), int(bk.g / bk.count), int(bk.b / bk.count))
                           : nearest(palette, (r & ~7) | 4, (g & ~7) | 4, (b & ~7) | 4);
    }
    return uint8_t(lookup[k]);
  };
  // A light ordered dither keeps soft gradients from banding; the pattern
  // is fixed, so still areas stay still from frame to frame.
  static const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  std::vector<std::vector<uint8_t>> indexed;
  for (const QImage& f0 : frames) {
    const QImage f = f0.convertToFormat(QImage::Format_RGB32);
    std::vector<uint8_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        const int d = BAYER[y & 3][x & 3] / 2 - 4;  // -4..3
        px[size_t(y) * w + x] = indexOf(std::clamp(qRed(line[x]) + d, 0, 255), std::clamp(qGreen(line[x]) + d, 0, 255),
                                        std::clamp(qBlue(line[x]) + d, 0, 255));
      }
    }
    indexed.push_back(std::move(px));
  }

  std::array<GifColorType, 256> colours{};
  for (size_t i = 0; i < palette.size(); ++i)
    colours[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                              GifByteType(qBlue(palette[i]))};
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
  if (!map) return false;
  const QByteArray tmp = QFile::encodeName(path + QStringLiteral(".part"));
  int error = 0;
  GifFileType* gif = EGifOpenFileName(tmp.constData(), false, &error);
  if (!gif) {
    GifFreeMapObject(map);
    return false;
  }
  bool ok = true;
  EGifSetGifVersion(gif, true);
  ok = ok && EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
  // Loop for ever.
  static const GifByteType NETSCAPE[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType LOOP[] = {1, 0, 0};
  ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK;
  ok = ok && EGifPutExtensionBlock(gif, sizeof NETSCAPE, NETSCAPE) == GIF_OK;
  ok = ok && EGifPutExtensionBlock(gif, sizeof LOOP, LOOP) == GIF_OK;
  ok = ok && EGifPutExtensionTrailer(gif) == GIF_OK;
  for (size_t i = 0; ok && i < indexed.size(); ++i) {
    // Only the rectangle that changed since the previous frame is written.
    int x0 = 0, y0 = 0, x1 = w - 1, y1 = h - 1;
    if (i > 0) {
      x0 = w;
      y0 = h;
      x1 = -1;
      y1 = -1;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (indexed[i][size_t(y) * w + x] != indexed[i - 1][size_t(y) * w + x]) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
          }
      if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // unchanged: one pixel
    }
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.UserInputFlag = false;
    gcb.DelayTime = delayCs;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, x0, y0, x1 - x0 + 1, y1 - y0 + 1, false, nullptr) == GIF_OK;
    for (int y = y0; ok && y <= y1; ++y)
      ok = EGifPutLine(gif, const_cast<GifByteType*>(&indexed[i][size_t(y) * w + x0]), x1 - x0 + 1) == GIF_OK;
  }
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  GifFreeMapObject(map);
  if (!ok) {
    QFile::remove(QString::fromLocal8Bit(tmp));
    return false;
  }
  QFile::remove(path);
  if (!QFile::rename(QString::fromLocal8Bit(tmp), path)) return false;
  return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace zxj::art
