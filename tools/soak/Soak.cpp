#include "Soak.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Intent.h"
#include "Invariants.h"
#include "screens/MainTexts.h"
#include "Replay.h"

namespace zxj::soak {

namespace {

using replay::Json;
namespace fs = std::filesystem;

// Names a player might type, friendly and hostile: the field separator,
// the mask symbols, emoji, characters GBK lacks, blanks, long texts.
const std::vector<std::string> NAMES = {
    "逍遥客", "小明", "剑侠", "Alice", "玩家007", "  空格  ", "", "   ", "\u3000", "+", "a+b", "++++++++",
    "!)(*&^%$#@", "名字!", "#1", "@@", "😀", "😀😀😀", "🐉龙", "é", "e\u0301", "한국", "ｱｲｳ", "€", "\u200b",
    "٩(◕‿◕)۶", "〇々ㄅ", "12345678", "0", "龘龘龘龘龘龘龘龘龘龘龘", "很长很长很长很长很长很长很长很长的名字",
    "abcdefghijklmnopqrstuvwxyz0123456789", " x ", "\\", "\"", "'", "<b>", "%s%n", "ß", "Ω", "\u202eabc"};
const std::vector<std::string> FRIENDLY_NAMES = {"逍遥客", "小明", "剑侠", "Alice", "星", "铸星者", "阿砚", "Bob 2"};
// Characters for names made up on the spot.
const std::vector<std::string> NAME_PIECES = {"a", "Z", "7", "0", " ", "+", "!", ")", "(", "*", "&", "^",
                                              "%", "$", "#", "@", "-", "李", "龙", "铸", "星", "😀", "€",
                                              "한", "\u3000", "\u00a0", "é", "ー", "\\", "\""};

// Timers the player can make fire, and how often.
const std::vector<std::string> TIMER_PICKS = {"rqtime", "rqtime", "rqtime", "jisi", "jisi", "point_1", "point_2"};

std::string slotFiles(const fs::path& dir) { return (dir / "datax").string(); }

// What is printed if the process dies on a failed assertion or a crash.
char g_crashNote[4096];

extern "C" void onFatalSignal(int sig) {
  const char* head = "\nsoak: the game crashed (signal); last inputs:\n";
  if (::write(2, head, std::strlen(head)) < 0) {}
  if (::write(2, g_crashNote, std::strlen(g_crashNote)) < 0) {}
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

class Player {
 public:
  Player(const Options& o, fs::path dir) : opt_(o), dir_(std::move(dir)), rng_(o.seed), slots_(dir_) {}

  int run(std::ostream& out, std::ostream& err) {
    launch();
    while (events_ < opt_.events) {
      if (replay_->ended()) {
        script_.push_back(R"({"relaunch": true})");
        launch();
      }
      if (gesture_.empty()) plan();
      if (gesture_.empty()) continue;
      Json op = gesture_.front();
      gesture_.pop_front();
      if (!sendable(op)) {
        gesture_.clear();
        continue;
      }
      if (!send(op)) return report(err);
    }
    if (!opt_.script.empty()) writeScript(opt_.script);
    out << "soak: seed " << opt_.seed << ", " << events_ << " inputs, every invariant held\n"
        << "  launches " << cov_.launches << ", new games " << cov_.newGames << ", saves " << cov_.saves
        << ", loads " << cov_.loads << ", purchases " << cov_.purchases << ", discards " << cov_.discards
        << ", forged " << cov_.forged << ", synthesised " << cov_.synthesised << ", inlaid " << cov_.inlaid
        << ", wears " << cov_.wears << ", commits " << cov_.commits << ", lucky runs " << cov_.luckyRuns
        << ", bonuses " << cov_.bonuses << "\n";
    return 0;
  }

 private:
  Game& game() { return replay_->game(); }

  // --- random choices ---
  double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
  int below(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
  bool chance(double p) { return uniform() < p; }
  template <typename T>
  const T& pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))]; }

  // The game started (again) on the same data folder.
  void launch() {
    replay_ = std::make_unique<replay::Replay>(dir_);
    ++cov_.launches;
    gesture_.clear();
    intent_ = Intent{};
    direct(Json{{"op", "seed"}, {"value", opt_.seed * 1000003 + static_cast<uint64_t>(cov_.launches)}});
  }

  // A line that sets up the driver (answers, draws, seed): no input.
  void direct(const Json& op) {
    const std::string line = op.dump();
    script_.push_back(line);
    for (const Json& j : replay_->handle(line))
      if (j.contains("error")) failure_ = "the driver refused " + line + ": " + j["error"].get<std::string>();
  }

  // --- what to do next ---

  // The next gesture: one or more inputs, as a real mouse and keyboard
  // give them.
  void plan() {
    std::vector<std::string> open;
    for (const auto& n : game().existingScreens())
      if (game().acceptsInput(n)) open.push_back(n);
    if (open.empty() || chance(0.08)) return planTick();
    // Now and then the player has a goal in mind, and mostly follows it.
    if (!intent_.active() && chance(0.03)) intent_.begin(rng_);
    if (intent_.active() && chance(0.8)) {
      for (Json& j : intent_.next(game(), rng_)) gesture_.push_back(std::move(j));
      if (!gesture_.empty()) return;
    }
    const std::string screen = pick(open);
    // The close box; on the main window it ends the game at once.
    if (chance(screen == "main" ? 0.002 : 0.015)) {
      gesture_.push_back(Json{{"op", "close"}, {"screen", screen}});
      return;
    }
    // The controls the pointer can reach, weighted: buttons and boxes
    // more than plain labels.
    const Screen& s = *game().screen(screen);
    std::vector<const Control*> controls;
    std::vector<double> weights;
    for (const Control& c : s.controls) {
      if (!c.visible || c.kind == ControlKind::Line) continue;
      double w = weight(screen, c);
      if (w <= 0) continue;
      controls.push_back(&c);
      weights.push_back(w);
    }
    controls.push_back(nullptr);  // the background
    weights.push_back(1.5);
    std::discrete_distribution<std::size_t> which(weights.begin(), weights.end());
    const Control* c = controls[which(rng_)];
    if (!c) return planPointer(screen, BACKGROUND, -1);
    switch (c->kind) {
      case ControlKind::TextBox:
        gesture_.push_back(Json{{"op", "type"}, {"screen", screen}, {"control", c->name}, {"text", name()}});
        if (c->index >= 0) gesture_.back()["index"] = c->index;
        return;
      case ControlKind::ListBox: {
        if (!c->rows.empty() && (c->selectedRow < 0 || chance(0.7))) {
          Json sel{{"op", "select"}, {"screen", screen}, {"control", c->name}, {"row", below(static_cast<int>(c->rows.size()))}};
          gesture_.push_back(sel);
        }
        if (chance(0.5)) gesture_.push_back(mouse(screen, c->name, c->index, "dblclick", "left"));
        return;
      }
      case ControlKind::Option:
        gesture_.push_back(mouse(screen, c->name, c->index, "click", "left"));
        return;
      default:
        return planPointer(screen, c->name, c->index);
    }
  }

  // How much a player wants to use a control: buttons and boxes more than
  // plain labels, the controls that make progress more than those that
  // leave the game.
  double weight(const std::string& screen, const Control& c) {
    // A player aims at the bag slots that hold something.
    if (c.name == "playergoods" && !game().state().inventory.get(c.index, BagSlot())) return 0.2;
    // and crafts once both bench slots are filled.
    const bool benchFull = game().state().benchSlot1 && game().state().benchSlot2;
    if (screen == "hecheng" && (c.name == "makegoods" || c.name == "hechenggoods" || c.name == "addstonegoods"))
      return benchFull ? 4 : 0.3;
    if (screen == "hecheng" && c.name == "playergoods" && benchFull) return 0.3;
    static const std::map<std::string, double> wanted = {
        {"start.Image2", 6},      {"start.Image3", 3},        {"start.Image4", 0.3},    {"come.enter", 6},
        {"come.Text1", 4},        {"come.cancel", 0.7},       {"come.rw", 0.8},         {"come.rw_s", 0.8},
        {"main.shop", 6},         {"main.make", 6},           {"main.dagongs", 3},      {"main.help", 2},
        {"main.playch", 1.5},     {"main.save1", 3},          {"main.load1", 1.5},      {"main.restart", 0.4},
        {"main.exit", 0.3},       {"main.Image2", 0.3},       {"main.playergoods", 2},  {"main.ongoods", 3},
        {"main.changpoints", 3},  {"shops.buygoods", 8},      {"shops.shopgoods", 2},   {"shops.playergoods", 0.5},
        {"hecheng.playergoods", 3},
        {"hecheng.hcgood1", 6},   {"hecheng.hcgood2", 6},     {"dagong.Command1", 8},   {"helps.Image3", 2},
        {"savegame.save", 5},     {"loadgame.load", 5},       {"chs.chss1", 4}};
    if (auto it = wanted.find(screen + "." + c.name); it != wanted.end()) return it->second;
    switch (c.kind) {
      case ControlKind::Picture:
      case ControlKind::Option:
      case ControlKind::TextBox:
      case ControlKind::ListBox: return 2;
      default: return 0.2;
    }
  }

  void planTick() {
    const std::string timer = pick(TIMER_PICKS);
    int count = 1 + below(timer == "rqtime" ? 10 : 5);
    if (timer == "rqtime" && chance(0.05)) count = 100 + below(2000);
    gesture_.push_back(Json{{"op", "tick"}, {"timer", timer}, {"count", count}});
  }

  static Json mouse(const std::string& screen, const std::string& control, int index, const char* kind,
                    const char* button) {
    Json j{{"op", "event"}, {"screen", screen}, {"control", control}};
    if (index >= 0) j["index"] = index;
    j["kind"] = kind;
    j["button"] = button;
    return j;
  }

  // Press, release and the click that follows; or a double click; or a
  // press held while timers run; or the right button.
  void planPointer(const std::string& screen, const std::string& control, int index) {
    double r = uniform();
    if (control == "playergoods" || control == "ongoods") r = r * 0.85;  // double clicks wear and place items
    const auto add = [&](const char* kind, const char* button) {
      gesture_.push_back(mouse(screen, control, index, kind, button));
    };
    if (r < 0.45) {
      add("press", "left"), add("release", "left"), add("click", "left");
    } else if (r < 0.7) {
      add("press", "left"), add("release", "left"), add("click", "left"), add("dblclick", "left"), add("release", "left");
    } else if (r < 0.85) {
      add("press", "left");
      const std::string timer = control == "point1" ? "point_1" : control == "point2" ? "point_2" : pick(TIMER_PICKS);
      for (int i = below(3); i >= 0; --i)
        gesture_.push_back(Json{{"op", "tick"}, {"timer", timer}, {"count", 1 + below(chance(0.2) ? 900 : 30)}});
      add("release", "left");
      if (chance(0.6)) add("click", "left");  // released over the same control
    } else {
      add("press", "right"), add("release", "right"), add("click", "right");
    }
  }

  std::string name() {
    if (chance(0.5)) return pick(FRIENDLY_NAMES);
    if (chance(0.6)) return pick(NAMES);
    std::string n;
    for (int i = below(14); i >= 0; --i) n += pick(NAME_PIECES);
    return n;
  }

  // Whether the input can still be given: its screen takes input and the
  // control is there and visible (an earlier part of the gesture may have
  // closed the screen).
  bool sendable(const Json& op) {
    const std::string kind = op["op"];
    if (kind == "tick") return true;
    const std::string screen = op["screen"];
    if (!game().acceptsInput(screen)) return false;
    if (kind == "close") return true;
    const std::string control = op["control"];
    if (control == BACKGROUND) return true;
    const Control* c = game().screen(screen)->find(control, op.value("index", -1));
    return c && c->visible;
  }

  // --- one input and its checks ---

  bool send(const Json& op) {
    // Yes/No answers are queued before they are needed, chosen at random,
    // and now and then draws at the edges of the random range.
    if (replay_->pendingAnswers() == 0) direct(Json{{"op", "answers"}, {"queue", {chance(0.5) ? "yes" : "no"}}});
    if (chance(0.03)) {
      Json q = Json::array();
      for (int i = below(3); i >= 0; --i) {
        const double edges[] = {0.0, 0.999999, 0.5, 1.0 / 6, 1.0 / 9, 8.0 / 9, 5.0 / 6, uniform()};
        q.push_back(edges[below(8)]);
      }
      direct(Json{{"op", "draws"}, {"queue", q}});
    }
    if (!failure_.empty()) return false;

    const std::string line = op.dump();
    script_.push_back(line);
    ++events_;
    recent_.push_back("#" + std::to_string(events_) + " " + line);
    while (recent_.size() > static_cast<std::size_t>(opt_.history)) recent_.pop_front();
    noteForCrash();

    // A release that follows a double-click taken as a press is a click too.
    const auto target = [](const Json& j) {
      return std::tuple(j.value("screen", ""), j.value("control", ""), j.value("index", -1), j.value("button", "left"));
    };
    const bool completesClick = op["op"] == "event" && op.value("kind", "") == "release" &&
                                !secondPress_.is_null() && target(secondPress_) == target(op);
    secondPress_ = Json();
    if (op["op"] == "event" && op.value("kind", "") == "dblclick") {
      const Screen* s = game().screen(op["screen"].get<std::string>());
      const Control* c = s ? s->find(op["control"].get<std::string>(), op.value("index", -1)) : nullptr;
      if (op["control"] == BACKGROUND || (c && !c->ownDoubleClick)) secondPress_ = op;
    }

    const GameState before = game().state();
    replay_->messages().clear();
    for (const Json& j : replay_->handle(line))
      if (j.contains("error")) failure_ = "the game refused an input a player can give: " + j["error"].get<std::string>();
    if (!failure_.empty()) return false;

    Step st;
    st.op = op["op"];
    st.screen = op.value("screen", "");
    st.control = op.value("control", "");
    st.kind = op.value("kind", "");
    st.button = op.value("button", "left");
    st.index = op.value("index", -1);
    st.timer = op.value("timer", "");
    st.count = op.value("count", 1);
    st.completesClick = completesClick;
    for (const MessageRecord& m : replay_->messages()) st.answeredYes = st.answeredYes || (m.yesNo && m.answer);
    replay_->messages().clear();
    st.created = st.leftClicked("come", "enter") && game().screen("come") == nullptr;
    if (st.leftClicked("loadgame", "load") && st.answeredYes) {
      if (auto line = readSaveLine(dir_, before.loadSlot)) st.slotRecord = parseSaveLine(*line);
      const Screen* load = game().screen("loadgame");
      st.loaded = load && !load->visible;
    }
    const int saved = st.leftClicked("savegame", "save") && st.answeredYes ? before.saveSlot : 0;
    if (saved) ++cov_.saves;

    failure_ = checkStep(before, game(), st, cov_);
    if (failure_.empty()) {
      if (st.leftClicked("helps", "Image3") && game().state().stamina > ENERGY_CAP) staminaAboveCap_ = true;
      failure_ = checkState(game(), staminaAboveCap_);
    }
    if (failure_.empty()) failure_ = slots_.check(game().state(), saved);
    return failure_.empty();
  }

  void noteForCrash() {
    std::string note = "  seed " + std::to_string(opt_.seed) + ", input " + std::to_string(events_) + "\n";
    for (const auto& r : recent_) note += "  " + r.substr(0, 300) + "\n";
    std::strncpy(g_crashNote, note.c_str(), sizeof g_crashNote - 1);
  }

  // Every line sent, as a scenario script ending in a dump.
  void writeScript(const fs::path& path) const {
    std::ofstream f(path);
    for (const auto& l : script_) f << l << "\n";
    f << R"({"op": "dump"})" << "\n";
  }

  int report(std::ostream& err) {
    const fs::path script = opt_.script.empty() ? dir_ / ("soak-seed" + std::to_string(opt_.seed) + ".jsonl") : opt_.script;
    writeScript(script);
    err << "soak: invariant broken at input " << events_ << " (seed " << opt_.seed << ")\n"
        << "  " << failure_ << "\n"
        << "  last inputs:\n";
    for (const auto& r : recent_) err << "    " << r << "\n";
    err << "  replay: zhuxingji-soak --seed " << opt_.seed << " --events " << events_ << "\n"
        << "  script: " << script.string() << " (zxj_scenario_runner plays it)\n"
        << "  slot files: " << slotFiles(dir_) << "\n";
    return 1;
  }

  Options opt_;
  fs::path dir_;
  std::mt19937_64 rng_;
  SlotWatch slots_;
  std::unique_ptr<replay::Replay> replay_;
  std::deque<Json> gesture_;
  Json secondPress_;  // a double-click the game takes as a second press
  std::vector<std::string> script_;
  std::deque<std::string> recent_;
  long long events_ = 0;
  bool staminaAboveCap_ = false;
  std::string failure_;
  Coverage cov_;
  Intent intent_;

 public:
  // The slot files are watched from the first input on.
  void watchSlots() { slots_.snapshot(); }
};

// The data folder of a run: the one asked for, emptied of slot files, or a
// fresh temporary one.
struct DataDir {
  fs::path path;
  bool temporary = false;

  explicit DataDir(const fs::path& wanted) {
    if (wanted.empty()) {
      std::string tmpl = (fs::temp_directory_path() / "zxj-soak-XXXXXX").string();
      if (::mkdtemp(tmpl.data())) {
        path = tmpl;
        temporary = true;
        return;
      }
      path = fs::temp_directory_path() / ("zxj-soak-" + std::to_string(::getpid()));
      temporary = true;
    } else {
      path = wanted;
    }
    fs::create_directories(path / "datax");
    std::error_code ec;
    for (int n = 1; n <= SLOT_COUNT; ++n) fs::remove(slotFilePath(path, n), ec);
    for (const auto& leftover : slotTempFiles(path)) fs::remove(leftover, ec);
  }
  void done(bool clean) {
    if (temporary && clean) {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  }
};

void installCrashNote() {
  for (int sig : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, onFatalSignal);
}

// Sends one driver line; the refusal it printed, if any.
std::string feed(replay::Replay& r, const Json& op) {
  for (const Json& j : r.handle(op.dump()))
    if (j.contains("error")) return op.dump() + " was refused: " + j["error"].get<std::string>();
  return {};
}

}  // namespace

int runTicks(const Options& o, std::ostream& out, std::ostream& err) {
  installCrashNote();
  DataDir dir(o.dir);
  std::mt19937_64 rng(o.seed);
  replay::Replay r(dir.path);
  Game& g = r.game();
  bool aboveCap = false;
  long long done = 0;
  std::string failure;
  const auto fail = [&](const std::string& why) {
    err << "soak: regeneration broken after " << done << " ticks (seed " << o.seed << ")\n  " << why << "\n";
    dir.done(false);
    return 1;
  };
  const auto click = [&](const char* screen, const char* control) {
    return feed(r, Json{{"op", "event"}, {"screen", screen}, {"control", control}, {"kind", "click"}});
  };
  const auto play = [&](std::initializer_list<std::pair<const char*, const char*>> clicks) {
    for (const auto& [screen, control] : clicks)
      if (auto w = click(screen, control); !w.empty()) return w;
    return std::string{};
  };

  // A new character: 200 vitality and stamina.
  failure = feed(r, Json{{"op", "seed"}, {"value", o.seed}});
  if (failure.empty()) failure = feed(r, Json{{"op", "answers"}, {"queue", {"yes", "yes", "yes", "yes"}}});
  if (failure.empty()) failure = click("start", "Image2");
  if (failure.empty())
    failure = feed(r, Json{{"op", "type"}, {"screen", "come"}, {"control", "Text1"}, {"text", "守时人"}});
  if (failure.empty()) failure = click("come", "enter");
  if (!failure.empty()) return fail(failure);

  // Plain ticks up to the cap and past it; then the help bonus lifts
  // stamina above the cap; then a lucky-work run spends vitality and the
  // main window is hidden by a restart while the ticks go on.
  const long long total = o.ticks;
  const long long bonusAt = total * 2 / 5, hideAt = total * 3 / 5;
  const int batches[] = {1, 1, 1, 2, 3, 7, 19, 50, 1000, 1264, 1465, 4999};
  while (done < total) {
    if (done == bonusAt) {
      failure = play({{"main", "help"}, {"helps", "Image3"}, {"helps", "Image3"}, {"helps", "Image2"}});
      aboveCap = aboveCap || g.state().stamina > ENERGY_CAP;
    }
    if (done == hideAt) failure = play({{"main", "dagongs"}, {"dagong", "Command1"}, {"dagong", "Command1"},
                                        {"dagong", "Image1"}, {"main", "restart"}});
    if (!failure.empty()) return fail(failure);
    long long n = batches[std::uniform_int_distribution<int>(0, std::size(batches) - 1)(rng)];
    for (long long edge : {bonusAt, hideAt, total})
      if (done < edge) n = std::min(n, edge - done);
    const GameState before = g.state();
    g.tick("rqtime", static_cast<int>(n));
    done += n;
    const auto grown = [&](int v) { return v < ENERGY_CAP ? std::min<long long>(v + n, ENERGY_CAP) : v; };
    const GameState& s = g.state();
    if (s.vitality != grown(before.vitality) || s.stamina != grown(before.stamina))
      return fail("after " + std::to_string(n) + " ticks vitality " + std::to_string(before.vitality) + " → " +
                  std::to_string(s.vitality) + ", stamina " + std::to_string(before.stamina) + " → " +
                  std::to_string(s.stamina));
    const MainTexts shown = mainTexts(s);
    if (shown.yx_hl != energyText(s.vitality) || shown.yx_tl != energyText(s.stamina))
      return fail("the labels show " + shown.yx_hl + " and " + shown.yx_tl);
    if (s.popularity != before.popularity || s.money != before.money) return fail("a tick changed popularity or money");
    if (auto w = checkState(g, aboveCap); !w.empty()) return fail(w);
  }
  if (!aboveCap) return fail("the help bonus never lifted stamina above the cap");
  out << "soak: " << done << " regeneration ticks, vitality " << g.state().vitality << ", stamina " << g.state().stamina
      << ", every cap held\n";
  dir.done(true);
  return 0;
}

int runPlayer(const Options& o, std::ostream& out, std::ostream& err) {
  installCrashNote();
  DataDir dir(o.dir);
  Player p(o, dir.path);
  p.watchSlots();
  const int rc = p.run(out, err);
  if (rc != 0 && dir.temporary) err << "  (the data folder is kept)\n";
  dir.done(rc == 0);
  return rc;
}

}  // namespace zxj::soak
