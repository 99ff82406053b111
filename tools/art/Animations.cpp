#include "Animations.h"

#include <QDir>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <atomic>
#include <thread>

#include "ArtDraw.h"
#include "GifWriter.h"
#include "crafting/Forging.h"
#include "state/Catalogues.h"

namespace zxj::art {

namespace {

// The stage the figure stands on: dark and warm, lit from above.
void stage(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(34, 20, 16));
  g.setColorAt(0.7, QColor(58, 34, 24));
  g.setColorAt(1, QColor(40, 22, 16));
  p.fillRect(r, g);
  QRadialGradient light(QPointF(r.center().x(), r.top() + r.height() * 0.35), r.width() * 0.55);
  light.setColorAt(0, QColor(255, 210, 150, 50));
  light.setColorAt(1, QColor(255, 210, 150, 0));
  p.fillRect(r, light);
  QRadialGradient floor(QPointF(r.center().x() - 8, r.bottom() - 10), r.width() * 0.42);
  floor.setColorAt(0, QColor(120, 80, 50, 120));
  floor.setColorAt(1, QColor(120, 80, 50, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(floor);
  p.drawEllipse(QPointF(r.center().x() - 8, r.bottom() - 10), r.width() * 0.42, 16);
}

}  // namespace

// The weapon of digit 1..6 is the character's weapon the forge makes in
// that place.
int animationWeapon(int character, int digit) {
  if (digit < 1 || digit > 6) return 0;
  const auto who = characterByIndex(character);
  const auto kinds = who ? weaponChoices(who->name) : std::nullopt;
  if (!kinds) return 0;
  return std::stoi(kinds->substr(static_cast<std::size_t>(2 * (digit - 1)), 2));
}

std::vector<QImage> animationFrames(int character, int digit, int scale) {
  std::vector<QImage> frames;
  const QRectF r(0, 0, ANIMATION_WIDTH, ANIMATION_HEIGHT);
  for (int i = 0; i < ANIMATION_FRAMES; ++i) {
    const qreal t = 2 * M_PI * i / ANIMATION_FRAMES;
    QImage img(ANIMATION_WIDTH * scale, ANIMATION_HEIGHT * scale, QImage::Format_RGB32);
    // The painter draws the same figure on the finer grid.
    img.setDevicePixelRatio(scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    stage(p, r);
    Pose pose;
    pose.breath = qSin(t);
    pose.sway = qSin(t - M_PI / 3);
    pose.weapon = animationWeapon(character, digit);
    // The figure stands a little left of centre, leaving room for the weapon.
    drawCharacter(p, QRectF(4, 4, 156, 154), character, pose);
    p.end();
    frames.push_back(img);
  }
  return frames;
}

QString animationFileName(int character, int digit, int scale) {
  return QChar('a' + character - 1) + QString::number(digit) +
         (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) + QStringLiteral(".lyr");
}

bool writeAnimations(const QString& outDir, int threads) {
  const QString dir = outDir + QStringLiteral("/datax/rwani");
  if (!QDir().mkpath(dir)) return false;
  // 168 files, each drawn and encoded on its own: the workers take the next
  // one until none is left. The 2× files come first, being the longest.
  constexpr int PER_SET = 12 * 7, FILES = 2 * PER_SET;
  std::atomic<int> next{0};
  std::atomic<bool> ok{true};
  auto work = [&] {
    for (int job = next++; job < FILES && ok; job = next++) {
      const int scale = job < PER_SET ? 2 : 1;
      const int c = (job % PER_SET) / 7 + 1, d = job % 7;
      const QString path = dir + QLatin1Char('/') + animationFileName(c, d, scale);
      if (!writeGif(path, animationFrames(c, d, scale), ANIMATION_DELAY_CS)) ok = false;
    }
  };
  std::vector<std::thread> workers;
  for (int i = 1; i < threads; ++i) workers.emplace_back(work);
  work();
  for (std::thread& t : workers) t.join();
  return ok;
}

}  // namespace zxj::art
