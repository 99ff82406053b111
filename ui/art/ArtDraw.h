#pragma once
// The drawing routines behind the pictures, for tools that compose
// pictures themselves (the animation writer).
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include "Art.h"

namespace zxj::art {

// Item kind 1..57 without its tile, fitted into r.
void drawItemGlyph(QPainter& p, const QRectF& r, int kind);
// Item kind 1..57 on its dark tile.
void drawItemTile(QPainter& p, const QRectF& r, int kind);
// The empty bag slot.
void drawEmptySlot(QPainter& p, const QRectF& r);

// A weapon in its own frame: grip at the origin, pointing up (negative y),
// one unit = one item-box hundredth. Used for a weapon held in a hand.
// With offHand, draws the second weapon of a pair (double swords, claws)
// and returns false for weapons held in one hand only.
bool drawHeldWeapon(QPainter& p, int kind, bool offHand = false);

struct Pose {
  qreal breath = 0;  // -1..1: chest and head rise and fall
  qreal sway = 0;    // -1..1: hair, ribbons and weapon swing
  int weapon = 0;    // item kind in the hand, 0 = empty-handed
};

// Character 1..12 standing, feet on the bottom edge of box, centred.
void drawCharacter(QPainter& p, const QRectF& box, int character, const Pose& pose);
// Head and shoulders of character 1..12 on a backdrop.
void drawPortrait(QPainter& p, const QRectF& r, int character, bool button);
// Pet 1..4 on a soft backdrop.
void drawPet(QPainter& p, const QRectF& r, int pet);

// A picture button with its caption; `grand` for the start screen's buttons.
// A button about as high as it is wide writes its caption in rows of two
// characters, in one size whatever the caption's length.
void drawButton(QPainter& p, const QRectF& r, const QString& caption, bool grand,
                ButtonLook look = ButtonLook::Normal);
// The pixel size of a button's caption at rest.
qreal buttonCaptionSize(const QRectF& r, const QString& caption, bool grand);
// The item description panel's background.
void drawPanel(QPainter& p, const QRectF& r);
// What the panel's frame lines and corner ornaments take up along each edge.
QMarginsF panelFrameMargins();
// The small close mark.
void drawClose(QPainter& p, const QRectF& r, ButtonLook look = ButtonLook::Normal);
// A save slot: in colour with 有记录, or greyed with 无记录.
void drawRecord(QPainter& p, const QRectF& r, bool have);
// Small decorations: "main1", "main13", "help".
void drawDecoration(QPainter& p, const QRectF& r, const QString& which);
// The background of screen `name` ("start", "main", "shops", …); unknown
// names get a plain frame.
void drawBackground(QPainter& p, const QRectF& r, const QString& name);

// `pic` drawn afresh, uncached (see Art.h), for dpr 1 or more.
QImage render(const Picture& pic, QSize logical, qreal dpr);

}  // namespace zxj::art
