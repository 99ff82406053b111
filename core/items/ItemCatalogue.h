#pragma once
// The 57 item kinds an ItemCode's kind field indexes, their groups and the
// equipment slot each group is worn in.
#include <optional>
#include <string>

namespace zxj {

constexpr int ITEM_KINDS = 57;
// The kind shop entry n (1..SHOP_ENTRIES) sells: the books, the iron and the
// gems, in catalogue order.
constexpr int FIRST_SHOP_KIND = 44;
constexpr int shopEntryKind(int n) { return FIRST_SHOP_KIND - 1 + n; }
constexpr int shopEntryOfKind(int kind) { return kind - FIRST_SHOP_KIND + 1; }

enum class ItemGroup { Weapon, Clothes, Belt, Helmet, Necklace, Boots, Book, Iron, Gem, None };

// Equipment slots: 1 helmet, 2 necklace, 3 weapon, 4 clothes, 5 belt, 6 boots.
enum EquipmentSlot : int { HELMET = 1, NECKLACE = 2, WEAPON = 3, CLOTHES = 4, BELT = 5, BOOTS = 6 };

// Name of kind k (1..57), the empty text outside the range.
std::string itemName(int kind);
ItemGroup itemGroup(int kind);
// Slot a kind is worn in (1..6), 0 for books, iron, gems and invalid kinds.
int equipmentSlotOf(int kind);
inline bool isEquipmentKind(int kind) { return kind >= 1 && kind <= 43; }
inline bool isGemKind(int kind) { return kind >= 51 && kind <= 57; }
inline bool isBookKind(int kind) { return kind >= 44 && kind <= 49; }

// Gem kind digit d (1..7) is catalogue kind GEM_KIND_BASE + d.
constexpr int GEM_KIND_BASE = 50;
struct GemInfo {
  std::string name;       // 月亮石
  std::string stat;       // 防御
  int amount;             // 12
};
std::optional<GemInfo> gemInfo(int gemDigit);

}  // namespace zxj
