#pragma once
// The game's two typefaces and its colours for text on dark backgrounds.
#include <QColor>
#include <QFont>
#include <QPalette>

#include "screens/Screen.h"

namespace zxj::ui {

// 宋体 → AR PL UMing CN, 楷体 → AR PL UKai CN, then any CJK font.
QFont fontFor(const Font& f);
// Text with no colour of its own.
QColor defaultTextColor();
// Colours of a game window and of the widgets in it.
QPalette windowPalette();
QColor fromRgb(uint32_t rgb);
// One look on every desktop: the Fusion style and the game's font.
void prepareApplication();

}  // namespace zxj::ui
