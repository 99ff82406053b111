/*
 * Turns the game's Font descriptions into QFonts, supplies its dark window palette and default
 * text colour, and sets the application's style and font. fontFor lists the chosen AR PL face
 * first, then the other one, then several CJK families, so Qt can fall back when one is missing.
 * prepareApplication sets the application font with fontFor of a default-constructed Font.
 */
#include "Fonts.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>

namespace zxj::ui {

QFont fontFor(const Font& f) {
  static const QStringList fallbacks = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
                                        QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Micro Hei"),
                                        QStringLiteral("Droid Sans Fallback")};
  const QString first = f.face == FontFace::Kai ? QStringLiteral("AR PL UKai CN") : QStringLiteral("AR PL UMing CN");
  const QString second = f.face == FontFace::Kai ? QStringLiteral("AR PL UMing CN") : QStringLiteral("AR PL UKai CN");
  QFont font;
  font.setFamilies(QStringList{first, second} + fallbacks);
  // A size of zero or less becomes 9 points.
  font.setPointSizeF(f.points > 0 ? f.points : 9);
  font.setBold(f.bold);
  // Grey antialiasing on every desktop: text in windows looks like the text
  // drawn into pictures, and glyphs drawn ahead off-screen are the ones
  // windows use.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  return font;
}

QColor defaultTextColor() { return QColor(0xF2, 0xE6, 0xCE); }

// Bits above the lowest 24 are dropped: 0x3A3027 gives red 0x3A, green 0x30, blue 0x27.
QColor fromRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QPalette windowPalette() {
  QPalette p;
  const QColor text = defaultTextColor();
  // Every group gets the same colours, so inactive and disabled widgets look like active ones.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, QColor(0x24, 0x1E, 0x19));
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, QColor(0x2E, 0x26, 0x1F));
    p.setColor(group, QPalette::AlternateBase, QColor(0x38, 0x2E, 0x25));
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Button, QColor(0x3A, 0x30, 0x27));
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Highlight, QColor(0x8C, 0x6A, 0x2C));
    p.setColor(group, QPalette::HighlightedText, QColor(0xFF, 0xF8, 0xE8));
    p.setColor(group, QPalette::PlaceholderText, text.darker(160));
  }
  return p;
}

void prepareApplication() {
  // When the Fusion style cannot be created, the current style stays.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  QApplication::setFont(fontFor(Font{}));
}

}  // namespace zxj::ui
