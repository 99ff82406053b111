#pragma once
// What a picture control or a background shows: the kind of picture and
// what it depends on (an item kind, a character, a caption, a screen), as
// the game's screens set it. The art draws a picture from this value and
// caches it under its key; the driver's dumps show it as the text the
// game has always used ("item:12", "btn:商店", "nonegood", "" for none).
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>

namespace zxj {

enum class PictureKind : uint8_t {
  None,        // no picture: the control is an invisible click area
  Item,        // an item kind 1..57 on its tile
  ShopItem,    // shop entry 1..14 on a shelf tile
  EmptySlot,   // an empty bag slot
  Panel,       // the description panel's plate
  Close,       // the small close mark
  Portrait,    // character 1..12, head and shoulders
  Head,        // character 1..12 on a creation button
  Figure,      // character 1..12 standing
  Pet,         // pet 1..4
  Record,      // a save slot, with or without a record
  Button,      // a picture button with its caption
  Background,  // a screen's background
  Decoration,  // a small ornament: "main1", "main13", "help"
};

// The start screen's three buttons are grand; every other button is plain.
enum class ButtonStyle : uint8_t { Plain, Grand };
// How a picture button looks: at rest, under the pointer, held down.
enum class ButtonLook : uint8_t { Normal, Hover, Down };

struct Picture {
  PictureKind kind = PictureKind::None;
  int number = 0;    // item kind, shop entry, character or pet; a record: 1 when the slot holds one
  std::string name;  // a button's caption, a background's screen, a decoration's name
  ButtonStyle style = ButtonStyle::Plain;
  ButtonLook look = ButtonLook::Normal;

  static Picture item(int kind) { return of(PictureKind::Item, kind); }
  static Picture shopItem(int entry) { return of(PictureKind::ShopItem, entry); }
  static Picture emptySlot() { return of(PictureKind::EmptySlot); }
  static Picture panel() { return of(PictureKind::Panel); }
  static Picture close() { return of(PictureKind::Close); }
  static Picture portrait(int character) { return of(PictureKind::Portrait, character); }
  static Picture head(int character) { return of(PictureKind::Head, character); }
  static Picture figure(int character) { return of(PictureKind::Figure, character); }
  static Picture pet(int which) { return of(PictureKind::Pet, which); }
  static Picture record(bool held) { return of(PictureKind::Record, held ? 1 : 0); }
  static Picture button(std::string caption, ButtonStyle style = ButtonStyle::Plain) {
    return of(PictureKind::Button, 0, std::move(caption), style);
  }
  static Picture background(std::string screen) { return of(PictureKind::Background, 0, std::move(screen)); }
  static Picture decoration(std::string which) { return of(PictureKind::Decoration, 0, std::move(which)); }

  bool empty() const { return kind == PictureKind::None; }
  // Picture buttons and close marks change under the pointer and while
  // held down; item slots, portraits and the like keep one look.
  bool isButton() const { return kind == PictureKind::Button || kind == PictureKind::Close; }
  // This picture in `look`; a picture that is no button stays as it is.
  Picture inLook(ButtonLook look) const;
  // The record slot's picture: whether the slot holds a record.
  bool held() const { return number != 0; }

  // The name the art caches the drawing under: two different pictures
  // never share it.
  std::string key() const;
  // The picture as the driver's dumps have always shown it: "item:12",
  // "shopitem:3", "nonegood", "panel", "close", "portrait:4", "head:4",
  // "figure:4", "pet:2", "have_r" / "none_r", "btn:商店", "bg:main",
  // "deco:help", and "" for none. Style and look do not show.
  std::string dumpText() const;

  bool operator==(const Picture&) const = default;

 private:
  static Picture of(PictureKind k, int n = 0, std::string text = {}, ButtonStyle s = ButtonStyle::Plain) {
    Picture p;
    p.kind = k;
    p.number = n;
    p.name = std::move(text);
    p.style = s;
    return p;
  }
};

// Prints the key (test failures, logs).
std::ostream& operator<<(std::ostream& out, const Picture& p);

}  // namespace zxj
