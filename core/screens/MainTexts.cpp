/*
 * Turns a GameState into the main window's label texts. The title, its visibility and the red
 * colour of raised attributes are always filled in; the caption and every other label are filled
 * only once the character is shown.
 */
#include "screens/MainTexts.h"

#include "screens/Colours.h"

namespace zxj {

std::string mainCaption(const std::string& playerName) {
  return "铸星记Offline - (东海一区[听潮阁] - " + playerName + "[120])";
}

MainTexts mainTexts(const GameState& s) {
  MainTexts t;
  t.playerch = s.title;
  t.playerchVisible = s.titleShown;
  for (int k = 1; k <= ATTRIBUTE_COUNT; ++k)
    if (s.attributeRaised.get(k, false)) t.attrColour.set(k, colour::RED);
  // Until the character is shown, the caption keeps its default and the other labels stay empty.
  if (!s.characterShown) return t;
  t.caption = mainCaption(s.playerName);
  t.yx_name = s.playerName;
  t.yx_menpai = s.sect;
  for (int k = 1; k <= ATTRIBUTE_COUNT; ++k) t.attr.set(k, plainNumber(s.attributes.get(k, 0)));
  t.yx_ql = plainNumber(s.workingFreePoints);
  const DerivedStats& d = s.stats;
  const std::string blood = plainNumber(d.blood), magic = plainNumber(d.magic);
  // Blood repeats one value three times and magic twice; for example, blood 150 gives
  // "150/150/150".
  t.yx_blood = blood + "/" + blood + "/" + blood;
  t.yx_magic = magic + "/" + magic;
  t.yx_mz = plainNumber(d.hit);
  t.yx_sh = plainNumber(d.damage);
  t.yx_fy = plainNumber(d.defence);
  t.yx_sd = plainNumber(d.speed);
  t.yx_db = plainNumber(d.dodge);
  t.yx_mg = plainNumber(d.spirit);
  t.yx_hl = energyText(s.vitality);
  t.yx_tl = energyText(s.shownStamina);
  t.yx_rq = plainNumber(s.popularity);
  // A bare money display shows "0两" whatever the money is.
  t.playermoney = s.moneyShownBare ? "0两" : moneyText(s.money);
  return t;
}

}  // namespace zxj
