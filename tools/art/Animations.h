#pragma once
// The 84 character animations: letter a..l = character 1..12, digit 0 =
// empty-handed, 1..6 = holding that character's weapon of that number.
#include <QImage>
#include <QString>
#include <vector>

namespace zxj::art {

inline constexpr int ANIMATION_WIDTH = 193, ANIMATION_HEIGHT = 163;
inline constexpr int ANIMATION_FRAMES = 8, ANIMATION_DELAY_CS = 12;

// Weapon kind that character 1..12 holds in animation digit 1..6.
int animationWeapon(int character, int digit);
// The frames of one animation.
std::vector<QImage> animationFrames(int character, int digit);
// Writes OUTDIR/datax/rwani/<letter><digit>.lyr for all 84; false on failure.
bool writeAnimations(const QString& outDir);

}  // namespace zxj::art
