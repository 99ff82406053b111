/*
 * Turns each input into calls on the screen models and carries out the requests their handlers
 * return. An input first passes acceptsInput and the pending-box check; deliver or key then hands
 * it to a screen, whose Requests go through run. An Inform or Ask parks the remaining work in
 * boxes_ until resume gets an answer, either at once from the Answerer or later through answer.
 * The modal stack decides which visible screen takes input, and order_ keeps creation order for
 * existingScreens and refresh.
 */
#include "Game.h"

#include <algorithm>

namespace zxj {

Game::Game(Random& r, std::filesystem::path dir) : random_(r), dataDir_(std::move(dir)) {}
Game::~Game() = default;

void Game::start() {
  state_.saveSlot = 0;
  state_.loadSlot = 0;
  // Not modal, so with the modal stack empty any visible screen can take input.
  show(ScreenId::Start, false);
  refresh();
}

Screen* Game::screen(ScreenId id) {
  auto it = screens_.find(id);
  return it == screens_.end() ? nullptr : it->second.get();
}

Screen* Game::screen(std::string_view name) {
  const ScreenInfo* info = screenInfo(name);
  return info ? screen(info->id) : nullptr;
}

// Reuses the non-const lookup, which only searches screens_ and changes nothing.
const Screen* Game::screen(std::string_view name) const { return const_cast<Game*>(this)->screen(name); }

// A screen is created at most once; later calls return the same object.
Screen& Game::ensure(ScreenId id) {
  if (Screen* s = screen(id)) return *s;
  auto made = makeScreen(id);
  // The reference stays valid after the move, because the map keeps the same pointee inside its
  // unique_ptr.
  Screen& ref = *made;
  screens_[id] = std::move(made);
  // Recorded in creation order, which refresh and existingScreens follow.
  order_.push_back(id);
  return ref;
}

void Game::discard(ScreenId id) {
  // Hiding first also takes the id off the modal stack. A later ensure builds a fresh screen.
  hide(id);
  screens_.erase(id);
  order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
}

std::vector<std::string> Game::existingScreens() const {
  std::vector<std::string> names;
  for (ScreenId id : order_) names.push_back(screenInfo(id).name);
  return names;
}

void Game::show(ScreenId id, bool modal) {
  Screen& s = ensure(id);
  s.visible = true;
  s.focus = openingFocus(s, keyTable(id));
  // Removing the id before pushing keeps it on the stack at most once, and a modal show moves it
  // to the top. A non-modal show of a screen that was modal takes it off the stack.
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), id), modalStack_.end());
  if (modal) modalStack_.push_back(id);
}

void Game::hide(ScreenId id) {
  if (Screen* s = screen(id)) s->visible = false;
  // The model stays; only visibility and modal state change. Hiding a screen never created only
  // clears the stack.
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), id), modalStack_.end());
}

bool Game::isModal(std::string_view name) const {
  const ScreenInfo* info = screenInfo(name);
  // True anywhere on the stack, not only at the top.
  return info && std::find(modalStack_.begin(), modalStack_.end(), info->id) != modalStack_.end();
}

bool Game::acceptsInput(std::string_view name) const {
  const Screen* s = screen(name);
  if (!s || !s->visible || exited_) return false;
  // While the stack has entries only its top takes input; with it empty every visible screen does.
  // Pending boxes are not checked here; callers test them separately.
  return modalStack_.empty() || screenInfo(modalStack_.back()).name == name;
}

namespace {
// Checks run in the order callers fail them, so the first true reason is named; the last case is a
// visible screen that is not the modal top.
std::string refusal(const Game& g, const std::string& screen) {
  if (g.exited()) return "the game has ended";
  if (g.pendingBox()) return "a message box is open";
  if (!g.screen(screen)) return "screen " + screen + " does not exist";
  if (!g.screen(screen)->visible) return "screen " + screen + " is hidden";
  return "screen " + screen + " is behind a modal screen";
}
}  // namespace

std::string Game::deliver(const std::string& name, const std::string& control, int index, const MouseEvent& e) {
  if (!acceptsInput(name) || pendingBox()) return refusal(*this, name);
  Screen& s = *screen(name);
  ControlId id = controlId(SharedControl::Background);
  if (control != BACKGROUND) {
    const Control* c = s.find(control, index);
    // Example: control x at index 2 missing gives "no control x(2) on name"; an index below 0
    // leaves out the parenthesis.
    if (!c) return "no control " + control + (index >= 0 ? '(' + std::to_string(index) + ')' : "") + " on " + name;
    if (!c->visible) return "control " + c->key() + " is hidden";
    id = c->id;
  }
  Context ctx(*this);
  apply(s.onMouse(ctx, id, index, e));
  return {};
}

std::string Game::mouse(const std::string& name, const std::string& control, int index, const MouseEvent& e) {
  // The second press of a quick pair arrives as a double-click alone. Where
  // a double-click means nothing of its own it is that press, and the
  // release that follows it is also the click it completes.
  std::optional<PendingClick> pending;
  // The pending click is taken out so it lasts for one event only: only the very next release can
  // complete it.
  pending.swap(pendingClick_);
  MouseEvent ev = e;
  // Converted only when the event would be taken, so a refused double-click leaves nothing
  // pending.
  if (e.kind == MouseKind::DblClick && acceptsInput(name) && !pendingBox()) {
    const Control* c = control == BACKGROUND ? nullptr : screen(name)->find(control, index);
    if (control == BACKGROUND || (c && !c->ownDoubleClick)) {
      ev.kind = MouseKind::Press;
      pendingClick_ = PendingClick{name, control, index, e.button};
    }
  }
  std::string why = deliver(name, control, index, ev);
  // The release must itself be taken and must match the converted double-click's screen, control,
  // index and button.
  if (why.empty() && e.kind == MouseKind::Release && pending && pending->screen == name &&
      pending->control == control && pending->index == index && pending->button == e.button) {
    // A click only when the button comes up over the control, as a window
    // makes one.
    const Screen* s = screen(name);
    const Control* c = !s || control == BACKGROUND ? nullptr : s->find(control, index);
    // Bounds come from the control, or from the screen for the background; with neither, 0 by 0
    // rejects every position. Example: a 100 by 40 control clicks on a release at (99, 39) but not
    // at (100, 0).
    const int w = c ? c->width : s ? s->width : 0, h = c ? c->height : s ? s->height : 0;
    if (e.x >= 0 && e.y >= 0 && e.x < w && e.y < h)
      deliver(name, control, index, MouseEvent{MouseKind::Click, e.button, e.x, e.y});
  }
  if (!why.empty()) {
    // A refused event also drops a click pending from just above.
    pendingClick_.reset();
    return why;
  }
  refresh();
  return {};
}

std::string Game::type(const std::string& name, const std::string& control, int index, const std::string& text) {
  if (!acceptsInput(name) || pendingBox()) return refusal(*this, name);
  Control* c = screen(name)->find(control, index);
  if (!c || c->kind != ControlKind::TextBox) return "no text box " + control + " on " + name;
  if (!c->visible) return "control " + c->key() + " is hidden";
  std::string t = text;
  if (c->maxLength > 0 && charCount(t) > static_cast<std::size_t>(c->maxLength))
    t = mid(t, 1, static_cast<std::size_t>(c->maxLength));
  c->text = t;
  refresh();
  return {};
}

std::string Game::select(const std::string& name, const std::string& control, int index, int row) {
  if (!acceptsInput(name) || pendingBox()) return refusal(*this, name);
  Control* c = screen(name)->find(control, index);
  if (!c || c->kind != ControlKind::ListBox) return "no list box " + control + " on " + name;
  if (!c->visible) return "control " + c->key() + " is hidden";
  // Row −1 clears the selection, and rows 0 to size−1 select one; an empty list accepts only −1.
  if (row < -1 || row >= static_cast<int>(c->rows.size())) return "no row " + std::to_string(row);
  c->selectedRow = row;
  refresh();
  return {};
}

std::string Game::tick(const std::string& timerName, int count) {
  if (exited_) return "the game has ended";
  const TimerInfo* info = timerInfo(timerName);
  // An unknown timer fires nothing, yet the call still refreshes and reports success. Quitting
  // inside a handler ends the loop.
  for (int i = 0; info && i < count && !exited_; ++i) {
    // The screen and timer are looked up again on each round, since a handler can open or discard
    // screens or stop the timer.
    Screen* s = screen(info->screen);
    Timer* t = s ? s->timer(info->id) : nullptr;
    Context ctx(*this);
    if (t && t->running) apply(s->onTick(ctx, info->id));
  }
  refresh();
  return {};
}

std::string Game::closeBox(const std::string& name) {
  // A window behind a modal screen cannot be closed either.
  if (!acceptsInput(name) || pendingBox()) return refusal(*this, name);
  Context ctx(*this);
  apply(screen(name)->onCloseBox(ctx));
  refresh();
  return {};
}

std::string Game::keyClick(const std::string& name, const Control& c, bool twice) {
  const std::string control = c.name;
  const int index = c.index;
  std::vector<MouseKind> kinds = {MouseKind::Press, MouseKind::Release, MouseKind::Click};
  // Where the control handles double-clicks itself, mouse passes its DblClick on unchanged rather
  // than turning it into a press.
  if (twice && c.ownDoubleClick) kinds.insert(kinds.end(), {MouseKind::DblClick, MouseKind::Release});
  // Once a step opens a box or a screen, the rest falls away as the mouse's would.
  std::string why = mouse(name, control, index, MouseEvent{kinds.front()});
  // Only the first step's refusal is returned; later steps are skipped, never reported.
  for (std::size_t i = 1; i < kinds.size() && why.empty() && !pendingBox() && acceptsInput(name); ++i)
    mouse(name, control, index, MouseEvent{kinds[i]});
  return why;
}

std::string Game::key(const std::string& name, Key k, bool press) {
  // A release matters only for the key being held. It sends that control's mouse release, then a
  // click when the held key was Space.
  if (!press) {
    if (!held_ || held_->key != k) return {};
    const HeldKey h = *held_;
    // Cleared before the events, so even a refused release leaves no key held.
    held_.reset();
    std::string why = mouse(h.screen, h.control, h.index, MouseEvent{MouseKind::Release});
    if (why.empty() && h.clicks) why = mouse(h.screen, h.control, h.index, MouseEvent{MouseKind::Click});
    return why;
  }
  // The keyboard's own repeat is ignored before any refusal check.
  if (held_ && held_->key == k) return {};
  if (!acceptsInput(name) || pendingBox()) return refusal(*this, name);
  // Set for any accepted press, even one that then does nothing.
  keyboardUsed_ = true;
  Screen& s = *screen(name);
  const KeyTable& t = keyTable(screenInfo(name)->id);
  auto clickOn = [&](ControlId id) {
    const Control* c = s.find(id);
    return c ? keyClick(name, *c, false) : std::string();
  };
  // Shortcuts come before Escape and focus keys. The first match clicks its control, or does
  // nothing if the screen lacks that control.
  for (const auto& [shortcut, id] : t.shortcuts)
    if (shortcut == k) return clickOn(id);
  if (k == Key::Escape) return t.escape ? clickOn(*t.escape) : std::string();

  const std::vector<FocusSpot> order = focusOrder(s, t);
  auto at = s.focus ? std::find(order.begin(), order.end(), *s.focus) : order.end();
  if (at == order.end()) {
    // The focused control has gone (taken off, hidden): start again from the first.
    s.focus = openingFocus(s, t);
    if (!s.focus) return {};
    at = std::find(order.begin(), order.end(), *s.focus);
    if (k != Key::Enter && k != Key::Space && k != Key::Info) return {};
  }
  const Control& c = *s.find(s.focus->id, s.focus->index);
  switch (k) {
    case Key::Tab:
      // Tab wraps from the last spot to the first, and BackTab from the first to the last.
      s.focus = std::next(at) == order.end() ? order.front() : *std::next(at);
      return {};
    case Key::BackTab:
      s.focus = at == order.begin() ? order.back() : *std::prev(at);
      return {};
    case Key::Up:
    case Key::Down:
      if (c.kind == ControlKind::ListBox) {
        // The arrows walk the list's rows.
        const int last = static_cast<int>(c.rows.size()) - 1;
        // Clamped to the list, so Down on the last row and Up on row 0 change nothing. With no row
        // selected (−1), either arrow selects row 0.
        const int row = std::clamp(c.selectedRow + (k == Key::Down ? 1 : -1), 0, last);
        return last < 0 || row == c.selectedRow ? std::string() : select(name, c.name, c.index, row);
      }
      // Up and Down on anything but a list move the focus, as Left and Right do.
      [[fallthrough]];
    case Key::Left:
    case Key::Right:
      // In the name box the arrows move the caret.
      if (c.kind == ControlKind::TextBox && (k == Key::Left || k == Key::Right)) return {};
      // When focusToward finds nothing, the focus stays where it is.
      if (const auto to = focusToward(s, t, *s.focus, k)) s.focus = to;
      return {};
    case Key::Enter:
      // Enter in a text box clicks the screen's confirm control, not the box.
      if (c.kind == ControlKind::TextBox) return t.confirm ? clickOn(*t.confirm) : std::string();
      return keyClick(name, c, true);
    case Key::Space:
    case Key::Info: {
      // Space is the mouse button held on the control (a + or − repeats
      // while it is down); I holds an item's description panel open.
      if (c.kind == ControlKind::TextBox) return {};
      if (k == Key::Info && c.id != SharedControl::Bag && c.id != SharedControl::Worn) return {};
      HeldKey h{k, name, c.name, c.index, k == Key::Space};
      std::string why = mouse(name, h.control, h.index, MouseEvent{MouseKind::Press});
      // The key counts as held only if its press was taken, so a refused press leaves no release
      // to send.
      if (why.empty()) held_ = std::move(h);
      return why;
    }
    default: return {};
  }
}

std::string Game::answer(bool yes) {
  if (exited_) return "the game has ended";
  if (boxes_.empty()) return "no message box is open";
  resume(yes);
  refresh();
  return {};
}

void Game::resume(bool yes) {
  WaitingBox w = std::move(boxes_.front());
  boxes_.pop_front();
  // A 确定 box counts as yes whatever was passed, so its onYes runs and the record shows yes.
  if (!w.box.yesNo) yes = true;
  if (recorder_) recorder_->shown({w.box.text, GAME_TITLE, w.box.yesNo, yes});
  std::deque<Request> work;
  Context ctx(*this);
  const FollowUp& next = yes ? w.onYes : w.onNo;
  if (next) work = next(ctx).take();
  // The chosen follow-up's requests run before the handler's requests that came after the box.
  for (Request& r : w.rest) work.push_back(std::move(r));
  run(std::move(work));
}

void Game::apply(Requests r) { run(r.take()); }

void Game::run(std::deque<Request> work) {
  // Once quit takes effect, the rest of the work is dropped.
  while (!work.empty() && !exited_) {
    Request r = std::move(work.front());
    work.pop_front();
    switch (r.kind) {
      case Request::Kind::Open: open(r.route); break;
      case Request::Kind::Close: hide(r.screen); break;
      case Request::Kind::Animate: setAnimation(r.text); break;
      case Request::Kind::Quit: quit(); break;
      case Request::Kind::Then: {
        Context ctx(*this);
        std::deque<Request> more = r.onYes(ctx).take();
        // A Then runs its follow-up now and puts the resulting requests ahead of the remaining
        // work.
        work.insert(work.begin(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        break;
      }
      case Request::Kind::Inform:
      case Request::Kind::Ask: {
        // The box waits for its answer, and what follows it with it.
        const bool first = boxes_.empty();
        boxes_.push_back({MessageBox{r.text, r.kind == Request::Kind::Ask}, std::move(r.onYes), std::move(r.onNo),
                          std::move(work)});
        // Everything after the box travels with it, so nothing further runs until resume.
        work.clear();
        if (first && answerer_)
          if (const auto a = answerer_->answerNow(boxes_.front().box)) resume(*a);
        return;
      }
    }
  }
}

void Game::open(Route r) {
  const RouteInfo& route = routeInfo(r);
  // Tells onOpen whether the target was just created.
  const bool fresh = screen(route.to) == nullptr;
  Screen& to = ensure(route.to);
  Context ctx(*this);
  // onOpen runs while the screen it came from still stands; only after it is that screen kept,
  // hidden or discarded, and the target shown.
  to.onOpen(ctx, route.from, fresh);
  switch (route.leaving) {
    case Leaving::Stays: break;
    case Leaving::Hidden: hide(route.from); break;
    case Leaving::Discarded: discard(route.from); break;
  }
  show(route.to, route.modal);
}

GameState& Context::state() { return game_.state(); }
const GameState& Context::state() const { return game_.state(); }
Random& Context::random() { return game_.random(); }
const std::filesystem::path& Context::dataDir() const { return game_.dataDir(); }
const std::string& Context::animationPath() const { return game_.animationPath(); }
// screen creates the screen on first use; existing only looks it up.
Screen& Context::screen(ScreenId id) { return game_.ensure(id); }
Screen* Context::existing(ScreenId id) { return game_.screen(id); }

void Game::setAnimation(const std::string& relativePath) { animationPath_ = relativePath; }

void Game::refresh() {
  Context ctx(*this);
  // Every created screen is synced, hidden ones included, in creation order.
  for (ScreenId id : order_)
    if (Screen* s = screen(id)) s->sync(ctx);
}

}  // namespace zxj
