#pragma once
// Looping animated GIF files from RGB frames: one palette of at most 256
// colours chosen by median cut over all frames, with a light ordered dither.
#include <QImage>
#include <QString>
#include <vector>

namespace zxj::art {

// Writes frames (all the same size) as a looping GIF89a; `delayCs` is the
// time each frame shows, in hundredths of a second. False on any failure.
bool writeGif(const QString& path, const std::vector<QImage>& frames, int delayCs);

// The palette median cut picks for these frames (exposed for tests).
std::vector<QRgb> medianCutPalette(const std::vector<QImage>& frames, int maxColours);

}  // namespace zxj::art
