#pragma once
// An item as the game holds it: its kind and numbers. The 69-character text
// a save file carries is made and read only by the item codec
// (items/ItemCode.h), at the save file and the replay driver.
#include <array>
#include <cstdint>
#include <optional>

namespace zxj {

struct Item {
  int kind = 0;  // 1..ITEM_KINDS
  int element = 0, level = 0;
  int gemKind1 = 0, gemKind2 = 0;  // gem digits inlaid, 0 for none
  int valueA = 0, valueB = 0, durability = 0;
  std::array<int, 5> attrBonus{};  // 体质 力量 耐力 敏捷 魔力
  std::array<int, 6> gemBonus{};   // 速度 躲避 灵力 命中 伤害 气血
  int skill = 0, effect = 0, status = 0;
  bool operator==(const Item&) const = default;
};

// A bag or bench slot: an item, or nothing.
using BagSlot = std::optional<Item>;

// A worn slot: an item, or empty. Before the first new game or load a slot
// has never been emptied either (its text is empty, not the empty slot's);
// the game takes such a slot for one in use: it is drawn, it keeps points
// from being committed, and taking it off empties it.
class WornSlot {
 public:
  WornSlot() = default;  // never filled
  WornSlot(const Item& item) : item_(item), state_(State::Holding) {}  // NOLINT: a worn item is a worn slot
  static WornSlot empty() {
    WornSlot w;
    w.state_ = State::Empty;
    return w;
  }

  bool isEmpty() const { return state_ == State::Empty; }
  bool neverFilled() const { return state_ == State::NeverFilled; }
  // The item worn here; nullptr when the slot holds none.
  const Item* item() const { return item_ ? &*item_ : nullptr; }
  // What the slot holds as rules read it: a slot without an item reads as an
  // item of kind 0 whose numbers are all 0.
  Item contents() const { return item_.value_or(Item{}); }
  // The kind worn here; 0 when the slot holds no item.
  int kind() const { return item_ ? item_->kind : 0; }
  // What goes back to the bag when the slot is taken off.
  BagSlot takenOff() const { return item_; }

  bool operator==(const WornSlot&) const = default;

 private:
  enum class State : uint8_t { NeverFilled, Empty, Holding };
  std::optional<Item> item_;
  State state_ = State::NeverFilled;
};

}  // namespace zxj
