#pragma once
// What a handler asks of the game. A handler changes its own screen and the
// state at once and returns the rest: which screen to open or close, which
// message to show and what follows its answer, an animation, the end. The
// game carries the requests out in order once the handler has returned; a
// message box holds back the requests after it until it is answered.
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "screens/ScreenTable.h"

namespace zxj {

class Context;
class Requests;

// What runs once a box is answered (or at its place in the list): it may
// change the state and its screens, and asks for more in turn.
using FollowUp = std::function<Requests(Context&)>;

struct Request {
  enum class Kind { Open, Close, Inform, Ask, Animate, Quit, Then };
  Kind kind;
  Route route{};       // Open
  ScreenId screen{};   // Close
  std::string text;    // Inform, Ask: the box's text; Animate: the file
  FollowUp onYes, onNo;  // Ask: after 是 / 否 (either may be empty); Then: what runs
};

class Requests {
 public:
  Requests() = default;

  Requests& open(Route r) { return add({Request::Kind::Open, r, {}, {}, {}, {}}); }
  Requests& close(ScreenId s) { return add({Request::Kind::Close, {}, s, {}, {}, {}}); }
  // A box with 确定.
  Requests& inform(std::string text) { return add({Request::Kind::Inform, {}, {}, std::move(text), {}, {}}); }
  // A box with 是 and 否, and what each answer does.
  Requests& ask(std::string text, FollowUp onYes, FollowUp onNo = {}) {
    return add({Request::Kind::Ask, {}, {}, std::move(text), std::move(onYes), std::move(onNo)});
  }
  // The animation control plays this file (relative to the data folder).
  Requests& animate(std::string file) { return add({Request::Kind::Animate, {}, {}, std::move(file), {}, {}}); }
  Requests& quit() { return add({Request::Kind::Quit, {}, {}, {}, {}, {}}); }
  // Runs `f` in its turn: after every box before it has been answered.
  Requests& then(FollowUp f) { return add({Request::Kind::Then, {}, {}, {}, std::move(f), {}}); }
  Requests& append(Requests more) {
    for (Request& r : more.list_) list_.push_back(std::move(r));
    return *this;
  }

  bool empty() const { return list_.empty(); }
  const std::deque<Request>& list() const { return list_; }
  std::deque<Request> take() { return std::move(list_); }

 private:
  Requests& add(Request r) {
    list_.push_back(std::move(r));
    return *this;
  }
  std::deque<Request> list_;
};

}  // namespace zxj
