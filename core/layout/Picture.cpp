#include "layout/Picture.h"

#include <ostream>

namespace zxj {

namespace {

// What follows a kind's name in the dumps: its number, its name or nothing.
enum class Shows : uint8_t { Nothing, Number, Name };

struct KindInfo {
  const char* tag;  // the kind as the dumps name it
  Shows shows;
};

KindInfo info(PictureKind k) {
  switch (k) {
    case PictureKind::None: return {"none", Shows::Nothing};
    case PictureKind::Item: return {"item", Shows::Number};
    case PictureKind::ShopItem: return {"shopitem", Shows::Number};
    case PictureKind::EmptySlot: return {"nonegood", Shows::Nothing};
    case PictureKind::Panel: return {"panel", Shows::Nothing};
    case PictureKind::Close: return {"close", Shows::Nothing};
    case PictureKind::Portrait: return {"portrait", Shows::Number};
    case PictureKind::Head: return {"head", Shows::Number};
    case PictureKind::Figure: return {"figure", Shows::Number};
    case PictureKind::Pet: return {"pet", Shows::Number};
    case PictureKind::Record: return {"record", Shows::Nothing};
    case PictureKind::Button: return {"btn", Shows::Name};
    case PictureKind::Background: return {"bg", Shows::Name};
    case PictureKind::Decoration: return {"deco", Shows::Name};
  }
  return {"none", Shows::Nothing};
}

}  // namespace

Picture Picture::inLook(ButtonLook l) const {
  Picture p = *this;
  if (isButton()) p.look = l;
  return p;
}

std::string Picture::key() const {
  // Kind, style and look before the first colon, then the number, then the
  // name to the end: no field's text can be mistaken for another's.
  std::string k = info(kind).tag;
  if (style == ButtonStyle::Grand) k += ".grand";
  if (look == ButtonLook::Hover) k += ".hover";
  if (look == ButtonLook::Down) k += ".down";
  return k + ':' + std::to_string(number) + ':' + name;
}

std::string Picture::dumpText() const {
  if (kind == PictureKind::None) return {};
  if (kind == PictureKind::Record) return held() ? "have_r" : "none_r";
  const KindInfo i = info(kind);
  switch (i.shows) {
    case Shows::Number: return std::string(i.tag) + ':' + std::to_string(number);
    case Shows::Name: return std::string(i.tag) + ':' + name;
    case Shows::Nothing: break;
  }
  return i.tag;
}

std::ostream& operator<<(std::ostream& out, const Picture& p) { return out << p.key(); }

}  // namespace zxj
