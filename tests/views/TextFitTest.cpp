// Every text the game can produce shows whole: each screen in its fullest
// states, the description panel for the fullest items on every screen and
// every bag column. For every visible text, its drawn rows (measured with
// their font) lie inside their label, inside the panel for the panel's
// lines, inside the window, and over no other visible text of the window.
#include <QRadioButton>
#include <algorithm>
#include <QtTest>

#include "ControlWidgets.h"
#include "Fonts.h"
#include "Game.h"
#include "ScreenWindow.h"
#include "RealGame.h"
#include "TestHost.h"
#include "Views.h"
#include "ItemText.h"
#include "items/ItemCode.h"

using namespace zxj;
using namespace zxj::testing;
using zxj::ui::ScreenWindow;
using zxj::ui::TextLabel;
using zxj::ui::Views;

namespace {

// The fullest items forging and inlay can make: two attribute bonuses just
// under 30, two gem kinds at their highest, the longest special names.
const Item FULL_WEAPON = gear(5, 1, 18, 980, 860, {29, 29, 0, 0, 0}, {0, 0, 0, 450, 144, 0}, 10, 3, 0);
const Item FULL_CLOTHES = gear(37, 5, 18, 460, 720, {0, 29, 0, 29, 0}, {0, 0, 108, 0, 0, 720}, 1, 3, 7);
const Item FULL_HELMET = gear(40, 2, 18, 480, 180, {0, 0, 0, 0, 0}, {0, 0, 0, 450, 144, 0}, 18, 8, 2);
const Item FULL_NECKLACE = gear(42, 0, 18, 230, 0, {0, 0, 0, 0, 0}, {0, 0, 108, 0, 0, 0}, 12, 9, 4);
const Item FULL_BELT = gear(39, 3, 18, 520, 300, {0, 0, 0, 0, 0}, {144, 0, 0, 0, 0, 720}, 5, 3, 8);
const Item FULL_BOOTS = gear(43, 4, 18, 300, 90, {0, 0, 0, 0, 0}, {144, 360, 0, 0, 0, 0}, 7, 3, 10);

Item gem() {
  Item g = makeBoughtItem(55);
  g.level = 18;
  return g;
}

const std::string NAME = "天下第一铸剑大师";

struct Text {
  QString where;
  QString text;
  QRectF rect;  // window coordinates
  bool panelLine = false;
};

struct Fit : RealGame {
  QStringList faults;
  int panelsSeen = 0;  // checks made with the panel up and its lines measured
  int textsSeen = 0;

  Fit() : RealGame(11) { start(); }
  void click(const std::string& screen, const std::string& control, int index = -1) { walk.click(screen, control, index); }
  void fault(const QString& where, const QString& what) { faults << where + ": " + what; }

  // Checks every visible window.
  void checkAll(const QString& when) {
    for (const auto& name : game.existingScreens()) {
      ScreenWindow* w = views.window(name);
      if (w && w->isVisible()) check(w, when + " " + QString::fromStdString(name));
    }
  }

  void check(ScreenWindow* w, const QString& where) {
    const Screen* s = game.screen(w->screenName());
    QRectF panel;
    if (const Control* back = s->find("backpic"); back && back->visible)
      panel = w->widgetFor("backpic")->geometry();
    const QRectF window(QPointF(0, 0), QSizeF(w->modelSize()));
    if (!panel.isNull() && !window.contains(panel)) fault(where, "the panel runs out of the window");
    std::vector<Text> texts;
    for (const Control& c : s->controls) {
      QWidget* wd = w->widgetFor(c.name, c.index);
      if (!wd || !wd->isVisibleTo(w)) continue;
      const QString key = where + " " + QString::fromStdString(c.key());
      const bool panelLine = c.name == "sxshow" && c.index >= 0 && c.index <= 10;
      const QRectF box = wd->geometry();
      // Under the panel's opaque background nothing else is seen.
      if (!panel.isNull() && !panelLine && panel.intersects(box) && c.name != "backpic" && c.name != "sx_good")
        continue;
      if (auto* l = qobject_cast<TextLabel*>(wd)) {
        if (l->elided()) fault(key, "cut short with …: " + l->text());
        for (const auto& row : l->rows()) {
          if (row.text.isEmpty()) continue;
          const QRectF r = row.rect.translated(box.topLeft());
          const QString rowKey = key + " \"" + row.text + "\"";
          if (!box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) fault(rowKey, "wider or higher than its label");
          if (panelLine && !panel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) fault(rowKey, "outside the panel");
          if (!window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) fault(rowKey, "outside the window");
          texts.push_back({rowKey, row.text, r, panelLine});
        }
      } else if (auto* o = qobject_cast<QRadioButton*>(wd)) {
        const QFontMetricsF fm(o->font());
        const qreal need = fm.horizontalAdvance(o->text()) + 20;  // the ring and its gap
        if (need > box.width() + 0.5) fault(key, "option caption wider than its button");
        texts.push_back({key, o->text(), QRectF(box.left() + 20, box.top(), need - 20, box.height()), false});
      }
    }
    textsSeen += static_cast<int>(texts.size());
    if (!panel.isNull() && std::any_of(texts.begin(), texts.end(), [](const Text& t) { return t.panelLine; }))
      ++panelsSeen;
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const QRectF both = texts[i].rect & texts[j].rect;
        if (both.width() <= 0.5 || both.height() <= 0.5) continue;
        // A text drawn twice, a few pixels apart, is a text and its shadow.
        const QPointF apart = texts[i].rect.topLeft() - texts[j].rect.topLeft();
        if (texts[i].text == texts[j].text && std::abs(apart.x()) <= 3 && std::abs(apart.y()) <= 3) continue;
        fault(texts[i].where, "over " + texts[j].where);
      }
  }

  // Holds `item` on every bag slot of one row, pressed at its far corner.
  void holdEveryColumn(const std::string& screen, const std::string& what, const Item& item) {
    for (int i = 1; i <= INVENTORY_SLOTS; ++i) game.state().inventory.set(i, item);
    game.refresh();
    views.refresh();
    for (int slot = 1; slot <= INVENTORY_SLOTS; ++slot) {
      if (slot > 8 && slot <= 16) continue;  // the middle row is placed like the last
      views.mouse(screen, "playergoods", slot, {MouseKind::Press, MouseButton::Left, 740, 740});
      check(views.window(screen), QString::fromStdString(screen + " " + what + " slot " + std::to_string(slot)));
      views.mouse(screen, "playergoods", slot, {MouseKind::Release, MouseButton::Left, 740, 740});
    }
  }

  void holdEachItem(const std::string& screen) {
    holdEveryColumn(screen, "weapon", FULL_WEAPON);
    holdEveryColumn(screen, "clothes", FULL_CLOTHES);
    holdEveryColumn(screen, "gem", gem());
    holdEveryColumn(screen, "book", makeBoughtItem(44));
    for (int i = 1; i <= INVENTORY_SLOTS; ++i) game.state().inventory.set(i, BagSlot());
    game.refresh();
  }
};

}  // namespace

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ui::prepareApplication(); }
  void everyTextShowsWholeAndAlone();
};

void TextFitTest::everyTextShowsWholeAndAlone() {
  Fit f;
  f.checkAll("start");
  // The first character in 女儿村, whose 速度 has a decimal, and the longest name.
  f.walk.newGame({.character = 1, .pet = 4, .sect = 3, .name = NAME}, [&] { f.checkAll("creation"); });
  QVERIFY(f.views.window("main") && f.views.window("main")->isVisible());
  QCOMPARE(f.game.state().playerName, NAME);
  f.checkAll("new game");

  // Every free point into 敏捷, shown red before it is committed.
  f.views.mouse("main", "point1", 5, {MouseKind::Press});
  f.game.tick("point_1", 900);
  f.views.mouse("main", "point1", 5, {MouseKind::Release});
  f.views.refresh();
  f.checkAll("points added");
  f.click("main", "changpoints");

  // The fullest items worn.
  const Item worn[] = {FULL_HELMET, FULL_NECKLACE, FULL_WEAPON, FULL_CLOTHES, FULL_BELT, FULL_BOOTS};
  for (int i = 0; i < 6; ++i) {
    f.game.state().inventory.set(1, worn[i]);
    f.game.refresh();
    f.views.mouse("main", "playergoods", 1, {MouseKind::DblClick});
    f.views.mouse("main", "playergoods", 1, {MouseKind::Release});
  }
  f.views.refresh();
  QVERIFY(f.game.state().equipment.get(4, WornSlot()).item());
  f.checkAll("all worn");
  for (int s = 1; s <= EQUIPMENT_SLOTS; ++s) {
    f.views.mouse("main", "ongoods", s, {MouseKind::Press, MouseButton::Left, 740, 740});
    f.check(f.views.window("main"), "worn slot " + QString::number(s));
    f.views.mouse("main", "ongoods", s, {MouseKind::Release});
  }

  f.holdEachItem("main");
  f.click("main", "shop");
  f.click("shops", "shopgoods", 14);
  f.checkAll("shop");
  f.holdEachItem("shops");
  f.click("shops", "Image1");
  f.click("main", "make");
  f.checkAll("bench");
  f.holdEachItem("hecheng");
  f.click("hecheng", "Image1");

  f.click("main", "playch");
  f.checkAll("titles");
  f.click("chs", "Image2");
  f.click("main", "help");
  f.checkAll("help");
  f.click("helps", "Image2");
  f.click("main", "dagongs");
  f.click("dagong", "Command1");
  f.game.tick("jisi", 7);
  f.click("dagong", "Command1");
  f.checkAll("lucky work");
  f.click("dagong", "Image1");
  f.click("main", "save1");
  f.click("savegame", "savenums", 6);
  f.checkAll("save");

  // Every hold showed its panel: 3 screens, 4 items, 16 slots, and 6 worn.
  QCOMPARE(f.panelsSeen, 3 * 4 * 16 + 6);
  QVERIFY(f.textsSeen > 3000);
  QVERIFY2(f.faults.isEmpty(), qPrintable(f.faults.mid(0, 30).join("\n")));
}

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
