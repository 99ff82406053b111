#pragma once
// The replay driver's logic: plays the game through the same Game object
// the views use, one JSON line in, zero or more JSON lines out.
#include <deque>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game.h"

namespace zxj::replay {

using Json = nlohmann::ordered_json;

class Replay {
 public:
  // `dir` is the data folder; datax/rwani is created inside it. The game is
  // started at once (the start screen shows).
  explicit Replay(std::filesystem::path dir);
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // One input line; returns the output lines it produced, each one JSON
  // object: a dump, {"error": ...} or {"exited": true}. Once the game has
  // ended every further line is ignored.
  std::vector<std::string> feed(std::string_view line);
  // The same, as JSON values.
  std::vector<Json> handle(std::string_view line);

  bool ended() const { return ended_; }
  std::size_t pendingDraws() const { return random_.pending(); }
  std::size_t pendingAnswers() const { return answers_.queue.size(); }
  Game& game() { return *game_; }
  // The message boxes shown since the last dump; a reader may clear them.
  std::vector<MessageRecord>& messages() { return messages_.records; }
  // The dump object; clears the messages.
  Json dump();

 private:
  std::string run(const Json& op);  // "" when taken, else why not
  std::string dispatch(const Json& op);
  std::string answerBox(const Json& op);  // the `answer` line

  // Answers queued by the script; a question with none left waits and is
  // remembered, so that the driver can refuse the input.
  ScriptedAnswers answers_{Answer::Later};
  MessageLog messages_;
  ScriptedRandom random_{1};
  std::unique_ptr<Game> game_;
  bool ended_ = false;
  bool keysSent_ = false;  // from then on dumps show each screen's focus
};

// Pieces of the dump, for tools that want only a part.
Json dumpState(const GameState& s);
Json dumpScreen(const Game& g, const Screen& s);
Json dumpControl(const Control& c);
std::string colourText(const std::optional<uint32_t>& c);  // "#RRGGBB" or "default"

}  // namespace zxj::replay
