#include "character/Points.h"

#include "character/Stats.h"

namespace zxj {

int16_t committedBase(const GameState& s, int k) {
  switch (k) {
    case 1: return s.baseCon;
    case 2: return s.baseMag;
    case 3: return s.baseStr;
    case 4: return s.baseEnd;
    case 5: return s.baseAgi;
    default: return 0;
  }
}

void addPointStep(GameState& s, int k) {
  auto& d = s.display;
  std::string* label = d.attr.at(k);
  if (!label) return;
  auto free = parseInt16(d.yx_ql);
  auto v = parseInt16(*label);
  if (!free || !v || *free <= 0) return;
  auto raised = add16(*v, 1);
  if (!raised) return;
  d.attrColour.set(k, RED);
  *label = plainNumber(*raised);
  d.yx_ql = plainNumber(static_cast<int16_t>(*free - 1));
}

void removePointStep(GameState& s, int k) {
  auto& d = s.display;
  std::string* label = d.attr.at(k);
  if (!label) return;
  auto v = parseInt16(*label);
  auto free = parseInt16(d.yx_ql);
  if (!v || !free) return;
  const int16_t c = committedBase(s, k);
  if (c >= *v) return;
  auto freed = add16(*free, 1);
  if (!freed) return;
  const int16_t lowered = static_cast<int16_t>(*v - 1);
  *label = plainNumber(lowered);
  if (lowered == c) d.attrColour.set(k, std::nullopt);
  d.yx_ql = plainNumber(*freed);
}

std::string commitPoints(GameState& s) {
  if (anythingWorn(s)) return COMMIT_WHILE_WORN;
  auto& d = s.display;
  int16_t values[5];
  for (int k = 1; k <= 5; ++k) {
    auto v = parseInt16(d.attr.get(k, ""));
    if (!v) return {};  // a label that holds no number: keep everything as it is
    values[k - 1] = *v;
  }
  auto free = parseInt16(d.yx_ql);
  if (!free) return {};
  s.baseCon = values[0];
  s.baseMag = values[1];
  s.baseStr = values[2];
  s.baseEnd = values[3];
  s.baseAgi = values[4];
  s.freePoints = *free;
  for (int k = 1; k <= 5; ++k) d.attrColour.set(k, std::nullopt);
  recomputeStats(s, s.sect);
  return {};
}

}  // namespace zxj
