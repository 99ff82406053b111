#include "Game.h"

#include <algorithm>

namespace zxj {

Game::Game(Dialogs& d, Random& r, std::filesystem::path dir) : dialogs_(d), random_(r), dataDir_(std::move(dir)) {}
Game::~Game() = default;

void Game::start() {
  state_.saveSlot = 0;
  state_.loadSlot = 0;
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

const Screen* Game::screen(std::string_view name) const { return const_cast<Game*>(this)->screen(name); }

Screen& Game::ensure(ScreenId id) {
  if (Screen* s = screen(id)) return *s;
  auto made = makeScreen(id);
  Screen& ref = *made;
  screens_[id] = std::move(made);
  order_.push_back(id);
  return ref;
}

void Game::discard(ScreenId id) {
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
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), id), modalStack_.end());
  if (modal) modalStack_.push_back(id);
}

void Game::hide(ScreenId id) {
  if (Screen* s = screen(id)) s->visible = false;
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), id), modalStack_.end());
}

bool Game::isModal(std::string_view name) const {
  const ScreenInfo* info = screenInfo(name);
  return info && std::find(modalStack_.begin(), modalStack_.end(), info->id) != modalStack_.end();
}

bool Game::acceptsInput(std::string_view name) const {
  const Screen* s = screen(name);
  if (!s || !s->visible || exited_) return false;
  return modalStack_.empty() || screenInfo(modalStack_.back()).name == name;
}

namespace {
std::string refusal(const Game& g, const std::string& screen) {
  if (g.exited()) return "the game has ended";
  if (!g.screen(screen)) return "screen " + screen + " does not exist";
  if (!g.screen(screen)->visible) return "screen " + screen + " is hidden";
  return "screen " + screen + " is behind a modal screen";
}
}  // namespace

std::string Game::deliver(const std::string& name, const std::string& control, int index, const MouseEvent& e) {
  if (!acceptsInput(name)) return refusal(*this, name);
  Screen& s = *screen(name);
  ControlId id = controlId(SharedControl::Background);
  if (control != BACKGROUND) {
    const Control* c = s.find(control, index);
    if (!c) return "no control " + control + (index >= 0 ? '(' + std::to_string(index) + ')' : "") + " on " + name;
    if (!c->visible) return "control " + c->key() + " is hidden";
    id = c->id;
  }
  s.onMouse(*this, id, index, e);
  return {};
}

std::string Game::mouse(const std::string& name, const std::string& control, int index, const MouseEvent& e) {
  // The second press of a quick pair arrives as a double-click alone. Where
  // a double-click means nothing of its own it is that press, and the
  // release that follows it is also the click it completes.
  std::optional<PendingClick> pending;
  pending.swap(pendingClick_);
  MouseEvent ev = e;
  if (e.kind == MouseKind::DblClick && acceptsInput(name)) {
    const Control* c = control == BACKGROUND ? nullptr : screen(name)->find(control, index);
    if (control == BACKGROUND || (c && !c->ownDoubleClick)) {
      ev.kind = MouseKind::Press;
      pendingClick_ = PendingClick{name, control, index, e.button};
    }
  }
  std::string why = deliver(name, control, index, ev);
  if (why.empty() && e.kind == MouseKind::Release && pending && pending->screen == name &&
      pending->control == control && pending->index == index && pending->button == e.button) {
    // A click only when the button comes up over the control, as a window
    // makes one.
    const Screen* s = screen(name);
    const Control* c = !s || control == BACKGROUND ? nullptr : s->find(control, index);
    const int w = c ? c->width : s ? s->width : 0, h = c ? c->height : s ? s->height : 0;
    if (e.x >= 0 && e.y >= 0 && e.x < w && e.y < h)
      deliver(name, control, index, MouseEvent{MouseKind::Click, e.button, e.x, e.y});
  }
  if (!why.empty()) {
    pendingClick_.reset();
    return why;
  }
  refresh();
  return {};
}

std::string Game::type(const std::string& name, const std::string& control, int index, const std::string& text) {
  if (!acceptsInput(name)) return refusal(*this, name);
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
  if (!acceptsInput(name)) return refusal(*this, name);
  Control* c = screen(name)->find(control, index);
  if (!c || c->kind != ControlKind::ListBox) return "no list box " + control + " on " + name;
  if (!c->visible) return "control " + c->key() + " is hidden";
  if (row < -1 || row >= static_cast<int>(c->rows.size())) return "no row " + std::to_string(row);
  c->selectedRow = row;
  refresh();
  return {};
}

std::string Game::tick(const std::string& timerName, int count) {
  if (exited_) return "the game has ended";
  const TimerInfo* info = timerInfo(timerName);
  for (int i = 0; info && i < count && !exited_; ++i) {
    Screen* s = screen(info->screen);
    Timer* t = s ? s->timer(info->id) : nullptr;
    if (t && t->running) s->onTick(*this, info->id);
  }
  refresh();
  return {};
}

std::string Game::closeBox(const std::string& name) {
  // A window behind a modal screen cannot be closed either.
  if (!acceptsInput(name)) return refusal(*this, name);
  screen(name)->onCloseBox(*this);
  refresh();
  return {};
}

void Game::inform(const std::string& text) {
  if (recorder_) recorder_->shown({text, GAME_TITLE, false, true});
  dialogs_.inform(text);
}

bool Game::ask(const std::string& text) {
  const bool answer = dialogs_.ask(text);
  if (recorder_) recorder_->shown({text, GAME_TITLE, true, answer});
  return answer;
}

void Game::setAnimation(const std::string& relativePath) { animationPath_ = relativePath; }

void Game::refresh() {
  for (ScreenId id : order_)
    if (Screen* s = screen(id)) s->sync(*this);
}

}  // namespace zxj
