#pragma once
// Looping animated GIF files from RGB frames: one palette of at most 256
// colours chosen by median cut over all frames, with a light ordered dither.
// Each frame after the first stores only what changed since the one before.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace zxj::art {

// Frames reduced to one palette: what every frame of the file shows.
struct IndexedFrames {
  int width = 0, height = 0;
  std::vector<QRgb> palette;                   // at most 256 colours
  std::vector<std::vector<uint8_t>> frames;    // width × height palette indices each
};

// Writes frames (all the same size) as a looping GIF89a; `delayCs` is the
// time each frame shows, in hundredths of a second. False on any failure.
bool writeGif(const QString& path, const std::vector<QImage>& frames, int delayCs);

// The palette median cut picks for these frames (exposed for tests).
std::vector<QRgb> medianCutPalette(const std::vector<QImage>& frames, int maxColours);

// The frames as the written file shows them, dither included (exposed for
// tests); empty when the frames are missing or of different sizes.
IndexedFrames indexFrames(const std::vector<QImage>& frames);

// The GIF file of indexed frames (exposed for tests, which give frames that
// are hard to compress). Empty when the frames do not fit their size or
// palette.
QByteArray encodeGif(const IndexedFrames& frames, int delayCs);

}  // namespace zxj::art
