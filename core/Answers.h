#pragma once
// Message boxes as the game holds them while they wait for an answer, and
// the answers a script gives in place of a player.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zxj {

inline const std::string GAME_TITLE = "铸星记";

// A box titled 铸星记: its text and either 确定 or 是 and 否.
struct MessageBox {
  std::string text;
  bool yesNo = false;
};

// Answers a box the moment it opens, in place of a player. Without one the
// box waits for Game::answer, as it does before a player.
class Answerer {
 public:
  virtual ~Answerer() = default;
  // true 是 / 确定, false 否; nullopt leaves the box waiting.
  virtual std::optional<bool> answerNow(const MessageBox& box) = 0;
};

enum class Answer { Yes, No, Later };

// Answers from a queue: 确定 at once, each question the next queued answer
// (Later leaves it waiting). With the queue empty a question gets
// `whenEmpty`, or waits and is remembered when that is Later.
class ScriptedAnswers : public Answerer {
 public:
  explicit ScriptedAnswers(Answer whenEmpty = Answer::No) : whenEmpty(whenEmpty) {}
  std::deque<Answer> queue;
  Answer whenEmpty;
  std::vector<std::string> shown;         // every box's text, in order
  std::optional<std::string> unanswered;  // the first question the queue ran out on

  void push(bool yes) { queue.push_back(yes ? Answer::Yes : Answer::No); }
  std::optional<bool> answerNow(const MessageBox& box) override;
};

}  // namespace zxj
