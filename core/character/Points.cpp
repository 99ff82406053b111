/*
 * Keeps attribute changes pending in the working values and working free points until commitPoints
 * writes them to the bases. The step functions move one point at a time between the pool and
 * attribute k, from 1 to 5.
 */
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
  int16_t* v = s.attributes.at(k);
  // An unknown k or an empty pool leaves everything unchanged.
  if (!v || s.workingFreePoints <= 0) return;
  auto raised = add16(*v, 1);
  // A raise that would overflow int16 is refused, and the pool stays as it was.
  if (!raised) return;
  s.attributeRaised.set(k, true);
  *v = *raised;
  --s.workingFreePoints;
}

void removePointStep(GameState& s, int k) {
  int16_t* v = s.attributes.at(k);
  if (!v) return;
  // The committed base alone, not base plus worn bonuses: a point can be
  // taken back out of an equipment bonus.
  const int16_t c = committedBase(s, k);
  if (c >= *v) return;
  auto freed = add16(s.workingFreePoints, 1);
  if (!freed) return;
  --*v;
  // Once back at the committed base, the attribute no longer counts as raised.
  if (*v == c) s.attributeRaised.set(k, false);
  s.workingFreePoints = *freed;
}

std::string commitPoints(GameState& s) {
  // Refused with a message while anything is worn; with no character shown it succeeds without
  // changing anything.
  if (anythingWorn(s)) return COMMIT_WHILE_WORN;
  if (!s.characterShown) return {};
  s.baseCon = s.attributes.get(1, 0);
  s.baseMag = s.attributes.get(2, 0);
  s.baseStr = s.attributes.get(3, 0);
  s.baseEnd = s.attributes.get(4, 0);
  s.baseAgi = s.attributes.get(5, 0);
  // After the commit the working and committed values agree, and no attribute counts as raised.
  s.freePoints = s.workingFreePoints;
  s.attributeRaised.fill(false);
  recomputeStats(s, s.sect);
  return {};
}

}  // namespace zxj
