/*
 * Builds a Game over scripted draws and a fresh temporary data folder, and wires a message log and
 * a queue of answers into it when constructed. Members are initialized in declaration order, so
 * `random` and `dir` exist before `game` takes them. The mouse helpers send one left-button event
 * straight to Game::mouse and return its string.
 */
#pragma once
// A Game for tests: queued answers for questions (none left: 否), scripted
// draws, and a private data folder that is removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Game.h"

namespace zxj::testing {

// The folder name comes from a 64-bit generator seeded once per process; an existing folder of the
// same name is reused, not detected.
inline std::filesystem::path freshDataDir() {
  static std::mt19937_64 gen{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("zxj-test-" + std::to_string(gen()));
  std::filesystem::create_directories(dir / "datax");
  return dir;
}

struct TestGame {
  ScriptedAnswers answers;
  ScriptedRandom random;
  std::filesystem::path dir = freshDataDir();
  Game game{random, dir};
  MessageLog messages;  // every box the game showed

  TestGame() {
    game.setRecorder(&messages);
    game.setAnswerer(&answers);
  }
  // Owner permissions are added back first, so a test that made datax read-only still has its
  // folder removed; errors land in `ec` and are ignored.
  ~TestGame() {
    std::error_code ec;
    std::filesystem::permissions(dir / "datax", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
  }
  GameState& state() { return game.state(); }
  void draws(std::initializer_list<double> rs) {
    for (double r : rs) random.push(r);
  }
  // Left click on a control (index -1 for a single control).
  std::string click(const std::string& screen, const std::string& control, int index = -1) {
    return game.mouse(screen, control, index, {MouseKind::Click, MouseButton::Left, 0, 0});
  }
  std::string dblclick(const std::string& screen, const std::string& control, int index = -1) {
    return game.mouse(screen, control, index, {MouseKind::DblClick, MouseButton::Left, 0, 0});
  }
  std::string press(const std::string& screen, const std::string& control, int index = -1, int x = 0, int y = 0,
                    MouseButton b = MouseButton::Left) {
    return game.mouse(screen, control, index, {MouseKind::Press, b, x, y});
  }
  std::string release(const std::string& screen, const std::string& control, int index = -1) {
    return game.mouse(screen, control, index, {MouseKind::Release, MouseButton::Left, 0, 0});
  }
  Control& control(const std::string& screen, const std::string& name, int index = -1) {
    Screen* s = game.screen(screen);
    EXPECT_NE(s, nullptr) << screen;
    Control* c = s ? s->find(name, index) : nullptr;
    EXPECT_NE(c, nullptr) << screen << "." << name << "(" << index << ")";
    // A missing screen or control records a non-fatal failure and returns this one static Control,
    // so the test can go on; it is shared by every miss, so writes to it carry over.
    static Control none;
    return c ? *c : none;
  }
};

}  // namespace zxj::testing
