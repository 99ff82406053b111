#pragma once
// Every picture of the game is drawn by this code, once per key and size,
// and cached. Keys name what to draw: "item:44", "nonegood", "portrait:3",
// "figure:3", "pet:2", "have_r", "bg:main", "btn:商店", …
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zxj::art {

// The picture for `key`, `logical` pixels large, rendered for the device
// pixel ratio `dpr` (2 gives crisp pictures on high-DPI screens).
QPixmap picture(const QString& key, QSize logical, qreal dpr = 2.0);

}  // namespace zxj::art
