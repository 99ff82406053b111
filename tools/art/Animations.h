#pragma once
// The 84 character animations: letter a..l = character 1..12, digit 0 =
// empty-handed, 1..6 = holding that character's weapon of that number.
// Each is written twice: <letter><digit>.lyr at one device pixel per pixel,
// and <letter><digit>@2x.lyr, the same frames drawn on a grid twice as fine
// for high-density screens.
#include <QImage>
#include <QString>
#include <vector>

namespace zxj::art {

inline constexpr int ANIMATION_WIDTH = 193, ANIMATION_HEIGHT = 163;
inline constexpr int ANIMATION_FRAMES = 8, ANIMATION_DELAY_CS = 12;

// Weapon kind that character 1..12 holds in animation digit 1..6.
int animationWeapon(int character, int digit);
// The frames of one animation, drawn at `scale` device pixels per pixel
// (the images are ANIMATION_WIDTH × scale by ANIMATION_HEIGHT × scale).
std::vector<QImage> animationFrames(int character, int digit, int scale = 1);
// "a0.lyr" at scale 1, "a0@2x.lyr" at scale 2.
QString animationFileName(int character, int digit, int scale);
// Writes both sets of all 84 under OUTDIR/datax/rwani, on up to `threads`
// threads; false on failure.
bool writeAnimations(const QString& outDir, int threads = 2);

}  // namespace zxj::art
