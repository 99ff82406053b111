#include "Replay.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "items/ItemCode.h"
#include "screens/MainTexts.h"

namespace zxj::replay {

namespace {

// A line the driver cannot carry out; its text is the error printed.
struct Refused {
  std::string why;
};

constexpr long long MAX_TICKS = 1000000;

const Json& field(const Json& op, const char* name) {
  auto it = op.find(name);
  if (it == op.end()) throw Refused{std::string("missing field \"") + name + "\""};
  return *it;
}

std::string text(const Json& op, const char* name) {
  const Json& v = field(op, name);
  if (!v.is_string()) throw Refused{std::string("field \"") + name + "\" must be a text"};
  return v.get<std::string>();
}

long long integer(const Json& op, const char* name, long long fallback, long long lo, long long hi) {
  auto it = op.find(name);
  if (it == op.end()) return fallback;
  long long v = 0;
  if (it->is_number_integer()) {
    if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(hi))
      throw Refused{std::string("field \"") + name + "\" is out of range"};
    v = it->get<long long>();
  } else if (it->is_number_float() && std::floor(it->get<double>()) == it->get<double>() &&
             std::fabs(it->get<double>()) < 9e15) {
    v = static_cast<long long>(it->get<double>());
  } else {
    throw Refused{std::string("field \"") + name + "\" must be a whole number"};
  }
  if (v < lo || v > hi) throw Refused{std::string("field \"") + name + "\" is out of range"};
  return v;
}

int smallInt(const Json& op, const char* name, int fallback) {
  return static_cast<int>(integer(op, name, fallback, std::numeric_limits<int>::min() / 2,
                                  std::numeric_limits<int>::max() / 2));
}

MouseKind mouseKind(const std::string& k) {
  if (k == "click") return MouseKind::Click;
  if (k == "dblclick") return MouseKind::DblClick;
  if (k == "press") return MouseKind::Press;
  if (k == "release") return MouseKind::Release;
  throw Refused{"unknown kind \"" + k + "\" (click, dblclick, press or release)"};
}

MouseButton mouseButton(const Json& op) {
  if (!op.contains("button")) return MouseButton::Left;
  std::string b = text(op, "button");
  if (b == "left") return MouseButton::Left;
  if (b == "right") return MouseButton::Right;
  if (b == "middle") return MouseButton::Middle;
  throw Refused{"unknown button \"" + b + "\" (left, right or middle)"};
}

// Money and prices: whole numbers as integers, anything else as a double.
Json number(double v) {
  if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 9e15) return static_cast<long long>(v);
  return v;
}

template <typename T, std::size_t N, typename F>
Json array(const Slots<T, N>& slots, F each) {
  Json a = Json::array();
  for (const T& v : slots) a.push_back(each(v));
  return a;
}

const char* kindName(ControlKind k) {
  switch (k) {
    case ControlKind::Label: return "label";
    case ControlKind::Picture: return "picture";
    case ControlKind::Line: return "line";
    case ControlKind::TextBox: return "textbox";
    case ControlKind::TextArea: return "textarea";
    case ControlKind::ListBox: return "listbox";
    case ControlKind::Option: return "option";
    case ControlKind::Animation: return "animation";
  }
  return "label";
}

Json error(const std::string& why) { return Json{{"error", why}}; }

}  // namespace

std::string colourText(const std::optional<uint32_t>& c) {
  if (!c) return "default";
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(*c & 0xFFFFFFu));
  return buf;
}

Json dumpState(const GameState& s) {
  auto str = [](const std::string& v) { return Json(v); };
  Json j;
  j["gender"] = s.gender;
  j["playerName"] = s.playerName;
  j["sect"] = s.sect;
  j["title"] = s.title;
  j["titles"] = array(s.titles, str);
  j["characterName"] = s.characterName;
  j["popularity"] = s.popularity;
  j["race"] = s.race;
  j["money"] = number(s.money);
  j["vitality"] = s.vitality;
  j["stamina"] = s.stamina;
  j["baseCon"] = s.baseCon;
  j["baseMag"] = s.baseMag;
  j["baseStr"] = s.baseStr;
  j["baseEnd"] = s.baseEnd;
  j["baseAgi"] = s.baseAgi;
  j["freePoints"] = s.freePoints;
  // Items as the save file spells them; an item no text can hold (no rule
  // makes one) shows as "?".
  auto bag = [](const BagSlot& b) { return Json(bagSlotText(b).value_or("?")); };
  j["inventory"] = array(s.inventory, bag);
  j["equipment"] = array(s.equipment, [](const WornSlot& w) { return Json(wornSlotText(w).value_or("?")); });
  j["selectedSlot"] = s.selectedSlot;
  j["selectedShopItem"] = s.selectedShopItem;
  j["shopPrices"] = array(s.shopPrices, [](double v) { return number(v); });
  j["benchSlot1"] = bag(s.benchSlot1);
  j["benchSlot2"] = bag(s.benchSlot2);
  j["saveSlot"] = s.saveSlot;
  j["loadSlot"] = s.loadSlot;
  j["animationCode"] = s.animationCode;

  // As the main window's labels show it.
  const MainTexts d = mainTexts(s);
  Json dj;
  dj["caption"] = d.caption;
  dj["playerch"] = d.playerch;
  dj["playerchVisible"] = d.playerchVisible;
  dj["attr"] = array(d.attr, str);
  dj["attrColour"] = array(d.attrColour, [](const Colour& c) { return Json(colourText(c)); });
  for (const auto& l : MAIN_TEXT_LABELS) dj[std::string(mainControlName(l.control))] = d.*l.text;
  j["display"] = dj;
  return j;
}

Json dumpControl(const Control& c) {
  Json j;
  j["kind"] = kindName(c.kind);
  const bool line = c.kind == ControlKind::Line;
  const bool picture = c.kind == ControlKind::Picture || c.kind == ControlKind::Animation;
  if (!line) j["text"] = c.text;
  j["visible"] = c.visible;
  if (picture || !c.picture.empty()) j["picture"] = c.picture.dumpText();
  if (!picture || c.color) j["color"] = colourText(c.color);
  if (c.background) j["background"] = colourText(c.background);
  if (line) {
    j["x1"] = c.x1;
    j["y1"] = c.y1;
    j["x2"] = c.x2;
    j["y2"] = c.y2;
  } else {
    j["left"] = c.left;
    j["top"] = c.top;
    j["width"] = c.width;
    j["height"] = c.height;
  }
  if (c.kind == ControlKind::TextBox) j["maxLength"] = c.maxLength;
  if (c.kind == ControlKind::ListBox) {
    j["rows"] = c.rows;
    j["selectedRow"] = c.selectedRow;
  }
  if (c.kind == ControlKind::Option || c.kind == ControlKind::Picture) j["selected"] = c.selected;
  return j;
}

Json dumpScreen(const Game& g, const Screen& s) {
  Json j;
  j["visible"] = s.visible;
  j["modal"] = g.isModal(s.name());
  j["active"] = g.acceptsInput(s.name());
  j["caption"] = s.caption;
  j["background"] = s.background.dumpText();
  j["left"] = s.left;
  j["top"] = s.top;
  j["width"] = s.width;
  j["height"] = s.height;
  Json timers = Json::object();
  for (const Timer& t : s.timers) timers[t.name] = t.running;
  j["timers"] = timers;
  Json controls = Json::object();
  // Appended in drawing order without a lookup per key: a screen has
  // hundreds of controls and the ordered object searches linearly.
  auto& list = controls.get_ref<Json::object_t&>();
  list.reserve(s.controls.size());
  for (const Control& c : s.controls) list.emplace_back(c.key(), dumpControl(c));
  j["controls"] = controls;
  return j;
}

Replay::Replay(std::filesystem::path dir) {
  std::filesystem::create_directories(dir / "datax" / "rwani");
  game_ = std::make_unique<Game>(random_, std::move(dir));
  game_->setRecorder(&messages_);
  game_->setAnswerer(&answers_);
  game_->start();
}

Replay::~Replay() = default;

Json Replay::dump() {
  Game& g = *game_;
  Json j;
  j["state"] = dumpState(g.state());
  Json screens = Json::object();
  for (const std::string& n : g.existingScreens())
    if (const Screen* s = g.screen(n)) screens[n] = dumpScreen(g, *s);
  // Scripts that play by mouse alone print what they always printed.
  if (keysSent_)
    for (auto& [n, sj] : screens.items()) {
      const Screen* s = g.screen(n);
      const Control* c = s && s->focus ? s->find(s->focus->id, s->focus->index) : nullptr;
      sj["focus"] = c ? c->key() : "";
    }
  j["screens"] = screens;
  Json messages = Json::array();
  for (const MessageRecord& m : messages_.records) {
    messages.push_back({{"text", m.text},
                        {"title", m.title},
                        {"buttons", m.yesNo ? "yesno" : "ok"},
                        {"answer", m.yesNo ? (m.answer ? "yes" : "no") : "ok"}});
  }
  messages_.records.clear();
  j["messages"] = messages;
  j["animation"] = g.animationPath();
  return j;
}

std::vector<std::string> Replay::feed(std::string_view line) {
  std::vector<std::string> out;
  for (const Json& j : handle(line)) out.push_back(j.dump(-1, ' ', false, Json::error_handler_t::replace));
  return out;
}

std::vector<Json> Replay::handle(std::string_view line) {
  if (ended_) return {};
  if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  Json op = Json::parse(line, nullptr, false);
  if (op.is_discarded()) return {error("malformed JSON line")};
  if (!op.is_object()) return {error("a line must be a JSON object")};
  auto it = op.find("op");
  if (it == op.end() || !it->is_string()) return {error("missing field \"op\"")};

  if (*it == "dump") return {dump()};
  std::string why;
  try {
    why = run(op);
  } catch (const Refused& r) {
    why = r.why;
  } catch (const std::exception& e) {
    why = std::string("the driver failed: ") + e.what();
  }
  std::vector<Json> out;
  if (!why.empty()) out.push_back(error(why));
  if (game_->exited()) {
    ended_ = true;
    out.push_back(Json{{"exited", true}});
  }
  return out;
}

std::string Replay::run(const Json& op) {
  const std::string name = op["op"].get<std::string>();
  if (name == "answers" || name == "draws") {
    const Json& q = field(op, "queue");
    if (!q.is_array()) throw Refused{"field \"queue\" must be a list"};
    if (name == "answers") {
      std::vector<Answer> add;
      for (const Json& a : q) {
        if (a == "yes") add.push_back(Answer::Yes);
        else if (a == "no") add.push_back(Answer::No);
        else if (a == "later") add.push_back(Answer::Later);
        // The refusal's text is older than `later`, and scripts expect it.
        else throw Refused{"answers are \"yes\" or \"no\""};
      }
      answers_.queue.insert(answers_.queue.end(), add.begin(), add.end());
    } else {
      std::vector<double> add;
      for (const Json& r : q) {
        if (!r.is_number() || !(r.get<double>() >= 0.0 && r.get<double>() < 1.0))
          throw Refused{"draws are numbers in [0,1)"};
        add.push_back(r.get<double>());
      }
      for (double r : add) random_.push(r);
    }
    return {};
  }
  if (name == "seed") {
    random_.seed(static_cast<uint64_t>(integer(op, "value", 1, 0, std::numeric_limits<long long>::max())));
    return {};
  }
  if (name == "event" || name == "type" || name == "select" || name == "tick" || name == "close" || name == "answer" ||
      name == "key") {
    // A question with no answer queued comes before its handler changes
    // anything: the driver drops it, so the input changed nothing, refuses
    // the input and does not report the boxes it showed.
    const std::size_t shown = messages_.records.size();
    answers_.unanswered.reset();
    std::string why = name == "answer" ? answerBox(op) : dispatch(op);
    if (answers_.unanswered) {
      game_->dropPendingBoxes();
      messages_.records.resize(shown);
      return "no answer queued for the question \"" + *answers_.unanswered + "\"";
    }
    return why;
  }
  return "unknown op \"" + name + "\"";
}

std::string Replay::answerBox(const Json& op) {
  const std::string v = text(op, "value");
  if (v != "yes" && v != "no") throw Refused{"an answer is \"yes\" or \"no\""};
  if (!game_->pendingBox()) return "no question is waiting for an answer";
  return game_->answer(v == "yes");
}

std::string Replay::dispatch(const Json& op) {
  const std::string name = op["op"].get<std::string>();
  Game& g = *game_;
  if (name == "tick") {
    const std::string t = text(op, "timer");
    if (!timerInfo(t)) {
      std::string known;
      for (std::size_t i = 0; i < TIMERS.size(); ++i)
        known += (i == 0 ? "" : i + 1 == TIMERS.size() ? " or " : ", ") + std::string(TIMERS[i].name);
      return "unknown timer \"" + t + "\" (" + known + ")";
    }
    return g.tick(t, static_cast<int>(integer(op, "count", 1, 1, MAX_TICKS)));
  }
  const std::string screen = text(op, "screen");
  if (name == "close") return g.closeBox(screen);
  if (name == "key") {
    const std::string keyName = text(op, "key");
    const std::optional<Key> k = keyFromName(keyName);
    if (!k) throw Refused{"unknown key \"" + keyName + "\""};
    const std::string kind = op.contains("kind") ? text(op, "kind") : "both";
    if (kind != "press" && kind != "release" && kind != "both")
      throw Refused{"unknown kind \"" + kind + "\" (press or release)"};
    std::string why = kind == "release" ? std::string() : g.key(screen, *k, true);
    if (why.empty() && kind != "press") why = g.key(screen, *k, false);
    keysSent_ = keysSent_ || why.empty();
    return why;
  }
  const std::string control = text(op, "control");
  const int index = smallInt(op, "index", -1);
  if (name == "event") {
    MouseEvent e;
    e.kind = mouseKind(text(op, "kind"));
    e.button = mouseButton(op);
    e.x = smallInt(op, "x", 0);
    e.y = smallInt(op, "y", 0);
    return g.mouse(screen, control, index, e);
  }
  if (name == "type") return g.type(screen, control, index, text(op, "text"));
  // select
  field(op, "row");
  const int row = static_cast<int>(integer(op, "row", 0, -1, std::numeric_limits<int>::max() / 2));
  return g.select(screen, control, index, row);
}

}  // namespace zxj::replay
