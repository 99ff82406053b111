#include "GifWriter.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <utility>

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

// The LZW coder of GIF image data, for pixels some of which may be written
// as either of two symbols: where a frame shows again what the frame before
// showed, the transparent symbol and the pixel's own colour look the same,
// and the coder takes whichever makes the longer string it already knows.
class Lzw {
 public:
  // One pixel to code: `a`, or, where b != a, `a` or `b` (the transparent
  // symbol first).
  struct Pixel {
    uint8_t a, b;
  };

  Lzw() : child_(size_t(MAX_CODES) * 256, 0) {
    for (int s = 0; s < 256; ++s) head_[size_t(s)] = uint8_t(s);
  }

  // Symbols are below 2^minCodeSize (2..8). Returns the code size byte and
  // the data sub-blocks, terminator included.
  QByteArray encode(int minCodeSize, const std::vector<Pixel>& pixels) {
    clear_ = 1 << minCodeSize;
    first_ = clear_ + 2;
    bits_.clear();
    acc_ = 0;
    accBits_ = 0;
    reset();
    put(clear_);
    int prev = -1;
    for (size_t p = 0; p < pixels.size();) {
      const Pixel px = pixels[p];
      // On a tie the first (transparent) symbol: its runs make the strings
      // that come again, where own colours would spell out the picture.
      int root = px.a;
      std::pair<int, int> match = longest(pixels, px.a, p);
      if (px.b != px.a) {
        const std::pair<int, int> other = longest(pixels, px.b, p);
        if (other.second > match.second) {
          root = px.b;
          match = other;
        }
      }
      if (prev >= 0) {
        // A full table starts afresh (the pictures change too much along a
        // frame for a table kept full to pay); the decoder has just made its
        // last code.
        if (next_ == MAX_CODES) {
          put(clear_);
          reset();
          match = {root, 1};
        } else {
          link(prev, root);
          // The new string starts as the previous one does: it can lengthen
          // this match only if that starts with the same symbol.
          if (head_[size_t(prev)] == root) match = longest(pixels, root, p);
        }
      }
      const auto [code, length] = match;
      put(code);
      prev = code;
      p += size_t(length);
    }
    put(clear_ + 1);  // end of information
    if (accBits_ > 0) bits_.append(char(acc_ & 0xFF));
    QByteArray out;
    out.append(char(minCodeSize));
    for (qsizetype at = 0; at < bits_.size(); at += 255) {
      const qsizetype n = std::min<qsizetype>(255, bits_.size() - at);
      out.append(char(n));
      out.append(bits_.constData() + at, n);
    }
    out.append('\0');
    return out;
  }

 private:
  static constexpr int MAX_CODES = 4096;

  void reset() {
    for (uint32_t slot : linked_) child_[slot] = 0;
    linked_.clear();
    next_ = first_;
    sinceClear_ = 0;
  }

  void link(int prev, int symbol) {
    const uint32_t slot = uint32_t(prev) * 256 + uint32_t(symbol);
    head_[size_t(next_)] = head_[size_t(prev)];
    child_[slot] = uint16_t(next_++);
    linked_.push_back(slot);
  }

  // The longest known string from pixel p on that starts with `root`: its
  // code and length. A string is reached by one path only, so the walk
  // visits each code of the table once at most.
  std::pair<int, int> longest(const std::vector<Pixel>& pixels, int root, size_t p) {
    std::pair<int, int> best{root, 1};
    walk_.assign(1, best);
    while (!walk_.empty()) {
      const auto [code, length] = walk_.back();
      walk_.pop_back();
      if (length > best.second) best = {code, length};
      if (p + size_t(length) >= pixels.size()) continue;
      const Pixel next = pixels[p + size_t(length)];
      if (next.b != next.a)
        if (const int c = child_[size_t(code) * 256 + next.b]) walk_.push_back({c, length + 1});
      if (const int c = child_[size_t(code) * 256 + next.a]) walk_.push_back({c, length + 1});
    }
    return best;
  }

  // Writes a code as wide as the decoder reads it: after a clear the
  // decoder makes no code for the first one it reads, then one for each
  // code after it, and widens when its next code no longer fits.
  void put(int code) {
    const int decoderNext = std::min(MAX_CODES, sinceClear_ == 0 ? first_ : first_ + sinceClear_ - 1);
    int width = 1;
    while (width < 12 && (1 << width) <= decoderNext) ++width;
    acc_ |= uint32_t(code) << accBits_;
    accBits_ += width;
    for (; accBits_ >= 8; accBits_ -= 8, acc_ >>= 8) bits_.append(char(acc_ & 0xFF));
    sinceClear_ = code == clear_ ? 0 : sinceClear_ + 1;
  }

  std::vector<uint16_t> child_;  // code × symbol: the code of that string, 0 if none
  std::vector<uint32_t> linked_;  // the entries of child_ set since the last clear
  std::array<uint8_t, MAX_CODES> head_{};  // the first symbol of each code's string
  std::vector<std::pair<int, int>> walk_;
  int clear_ = 0, first_ = 0, next_ = 0, sinceClear_ = 0;
  QByteArray bits_;
  uint32_t acc_ = 0;
  int accBits_ = 0;
};

// The bits an index of a colour table of n entries takes (its size 2^bits).
int tableBits(size_t n) {
  int bits = 1;
  while ((size_t(1) << bits) < n) ++bits;
  return bits;
}

void putWord(QByteArray& out, int v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}

void putTable(QByteArray& out, const std::vector<QRgb>& colours, int bits) {
  for (int i = 0; i < 1 << bits; ++i) {
    const QRgb c = i < int(colours.size()) ? colours[size_t(i)] : 0;
    out.append(char(qRed(c)));
    out.append(char(qGreen(c)));
    out.append(char(qBlue(c)));
  }
}

// One frame as written: where it lies, its own colour table if any (else
// the file's), its transparent index (-1 for none) and its coded pixels.
struct CodedFrame {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<QRgb> table;
  int tableBits = 0;
  int transparent = -1;
  QByteArray data;
  qsizetype bytes() const { return data.size() + (table.empty() ? 0 : 3 << tableBits); }
};

// Frame `i` over frame i - 1: the smallest rectangle holding every pixel
// whose colour changes, coded with the file's colours or, where fewer
// colours change, with a smaller table of its own when that is shorter.
// Pixels that keep their colour may be transparent, so the transparent
// index is one no changing pixel uses.
CodedFrame codeChange(const IndexedFrames& in, size_t i, int globalBits, Lzw& lzw) {
  const std::vector<uint8_t>& now = in.frames[i];
  const std::vector<uint8_t>& before = in.frames[i - 1];
  const auto changes = [&](size_t p) { return in.palette[now[p]] != in.palette[before[p]]; };
  int x0 = in.width, y0 = in.height, x1 = -1, y1 = -1;
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x)
      if (changes(size_t(y) * in.width + x)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // nothing changes: one pixel, kept
  // Per palette index: used by a changing pixel; how often a kept pixel shows it.
  std::array<bool, 256> changing{};
  std::array<int, 256> kept{};
  bool anyKept = false;
  std::vector<size_t> rect;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const size_t p = size_t(y) * in.width + x;
      rect.push_back(p);
      if (changes(p)) {
        changing[now[p]] = true;
      } else {
        ++kept[now[p]];
        anyKept = true;
      }
    }

  // symbolOf[index] is the table entry of the palette colour (-1: not in
  // the table); `transparent` is -1 or an entry no changing pixel uses.
  const auto code = [&](std::vector<QRgb> table, int bits, const std::array<int, 256>& symbolOf, int transparent) {
    CodedFrame f{x0, y0, x1 - x0 + 1, y1 - y0 + 1, std::move(table), bits, transparent, {}};
    std::vector<Lzw::Pixel> pixels;
    pixels.reserve(rect.size());
    for (size_t p : rect) {
      const int own = symbolOf[now[p]];
      if (changes(p) || transparent < 0)
        pixels.push_back({uint8_t(own), uint8_t(own)});
      else
        pixels.push_back({uint8_t(transparent), uint8_t(own < 0 ? transparent : own)});
    }
    f.data = lzw.encode(std::max(2, bits), pixels);
    return f;
  };

  // The file's colours: the transparent index is the one kept pixels show
  // most among those no changing pixel uses (an unused padding entry too).
  std::array<int, 256> same{};
  int transparent = -1;
  for (int k = 0; k < 256; ++k) {
    same[size_t(k)] = k;
    if (anyKept && k < 1 << globalBits && !changing[size_t(k)] &&
        (transparent < 0 || kept[size_t(k)] > kept[size_t(transparent)]))
      transparent = k;
  }
  CodedFrame best = code({}, globalBits, same, transparent);

  // A table of its own pays only where its codes are narrower: the changing
  // colours, the transparent entry, and in what room the table's size
  // leaves, the colours kept pixels show most.
  std::vector<QRgb> table;
  for (int k = 0; k < int(in.palette.size()); ++k)
    if (changing[size_t(k)] && std::find(table.begin(), table.end(), in.palette[size_t(k)]) == table.end())
      table.push_back(in.palette[size_t(k)]);
  const int bits = tableBits(table.size() + (anyKept ? 1 : 0));
  if (bits >= globalBits) return best;
  const int localTransparent = anyKept ? int(table.size()) : -1;
  if (anyKept) table.push_back(0);
  std::vector<int> byUse;
  for (int k = 0; k < int(in.palette.size()); ++k)
    if (kept[size_t(k)] > 0) byUse.push_back(k);
  std::stable_sort(byUse.begin(), byUse.end(), [&](int a, int b) { return kept[size_t(a)] > kept[size_t(b)]; });
  for (int k : byUse)
    if (int(table.size()) < 1 << bits && std::find(table.begin(), table.end(), in.palette[size_t(k)]) == table.end())
      table.push_back(in.palette[size_t(k)]);
  std::array<int, 256> symbolOf{};
  for (int k = 0; k < 256; ++k) {
    symbolOf[size_t(k)] = -1;
    for (int s = 0; k < int(in.palette.size()) && s < int(table.size()); ++s)
      if (s != localTransparent && table[size_t(s)] == in.palette[size_t(k)]) symbolOf[size_t(k)] = s;
  }
  CodedFrame own = code(std::move(table), bits, symbolOf, localTransparent);
  return own.bytes() < best.bytes() ? own : best;
}

}  // namespace

std::vector<QRgb> medianCutPalette(const std::vector<QImage>& frames, int maxColours) {
  return cut(histogram(frames), maxColours);
}

IndexedFrames indexFrames(const std::vector<QImage>& frames) {
  if (frames.empty()) return {};
  const int w = frames[0].width(), h = frames[0].height();
  for (const QImage& f : frames)
    if (f.size() != frames[0].size()) return {};
  const std::vector<Bucket> buckets = histogram(frames);
  IndexedFrames out;
  out.width = w;
  out.height = h;
  out.palette = cut(buckets, 256);
  const std::vector<QRgb>& palette = out.palette;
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
    out.frames.push_back(std::move(px));
  }
  return out;
}

QByteArray encodeGif(const IndexedFrames& in, int delayCs) {
  const size_t pixels = size_t(in.width) * size_t(in.height);
  if (in.width < 1 || in.height < 1 || in.width > 65535 || in.height > 65535 || in.palette.empty() ||
      in.palette.size() > 256 || in.frames.empty() || delayCs < 0 || delayCs > 65535)
    return {};
  for (const std::vector<uint8_t>& f : in.frames) {
    if (f.size() != pixels) return {};
    for (uint8_t k : f)
      if (k >= in.palette.size()) return {};
  }
  const int globalBits = tableBits(in.palette.size());
  QByteArray out("GIF89a");
  putWord(out, in.width);
  putWord(out, in.height);
  out.append(char(0x80 | 0x70 | (globalBits - 1)));  // a file colour table of 8-bit colours
  out.append('\0');                                   // background: entry 0
  out.append('\0');                                   // square pixels
  putTable(out, in.palette, globalBits);
  // Loop for ever.
  out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
  putWord(out, 0);
  out.append('\0');

  Lzw lzw;
  for (size_t i = 0; i < in.frames.size(); ++i) {
    CodedFrame f;
    if (i == 0) {
      // The first frame is whole and opaque: it is what a loop starts from.
      std::vector<Lzw::Pixel> all;
      all.reserve(pixels);
      for (uint8_t k : in.frames[0]) all.push_back({k, k});
      f = CodedFrame{0, 0, in.width, in.height, {}, globalBits, -1, lzw.encode(std::max(2, globalBits), all)};
    } else {
      f = codeChange(in, i, globalBits, lzw);
    }
    // Each frame is left in place for the next to draw over.
    out.append("\x21\xF9\x04", 3);
    out.append(char((1 << 2) | (f.transparent >= 0 ? 1 : 0)));
    putWord(out, delayCs);
    out.append(char(f.transparent >= 0 ? f.transparent : 0));
    out.append('\0');
    out.append(char(0x2C));
    putWord(out, f.x);
    putWord(out, f.y);
    putWord(out, f.w);
    putWord(out, f.h);
    out.append(char(f.table.empty() ? 0 : 0x80 | (f.tableBits - 1)));
    if (!f.table.empty()) putTable(out, f.table, f.tableBits);
    out.append(f.data);
  }
  out.append(char(0x3B));
  return out;
}

bool writeGif(const QString& path, const std::vector<QImage>& frames, int delayCs) {
  const QByteArray gif = encodeGif(indexFrames(frames), delayCs);
  if (gif.isEmpty()) return false;
  const QString tmp = path + QStringLiteral(".part");
  QFile file(tmp);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(gif) != gif.size() || !file.flush()) {
    file.close();
    QFile::remove(tmp);
    return false;
  }
  file.close();
  QFile::remove(path);
  if (!QFile::rename(tmp, path)) return false;
  return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace zxj::art
