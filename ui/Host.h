#pragma once
// What the views need from a game: the screen models, who is modal, and
// somewhere to send input. GameHost is the real game; tests bring their own.
#include <filesystem>
#include <string>
#include <vector>

#include "Answers.h"
#include "screens/Keys.h"
#include "screens/Screen.h"

namespace zxj {
class Game;
}

namespace zxj::ui {

class Host {
 public:
  virtual ~Host() = default;
  virtual std::vector<std::string> screens() const = 0;  // existing, in creation order
  virtual const Screen* screen(const std::string& name) const = 0;
  virtual bool isModal(const std::string& name) const = 0;
  virtual bool exited() const = 0;
  // The folder the animation paths are relative to.
  virtual std::filesystem::path dataDir() const = 0;

  // Input; each returns "" when taken, else why not.
  virtual std::string mouse(const std::string& screen, const std::string& control, int index,
                            const MouseEvent& e) = 0;
  virtual std::string type(const std::string& screen, const std::string& control, int index,
                           const std::string& text) = 0;
  virtual std::string select(const std::string& screen, const std::string& control, int index, int row) = 0;
  virtual std::string tick(const std::string& timer) = 0;
  virtual std::string closeBox(const std::string& screen) = 0;
  // A key going down or up on a window; the keyboard has been used (the
  // focus mark shows from then on).
  virtual std::string key(const std::string& /*screen*/, Key /*k*/, bool /*press*/) { return "no keyboard"; }
  virtual bool keyboardUsed() const { return false; }

  // The message box waiting for its answer (nullptr: none), and its answer.
  virtual const MessageBox* pendingBox() const { return nullptr; }
  virtual std::string answer(bool /*yes*/) { return "no message box is open"; }
};

class GameHost : public Host {
 public:
  // Animations are read from assetDir, or from the game's data folder when empty.
  explicit GameHost(Game& game, std::filesystem::path assetDir = {})
      : game_(game), assetDir_(std::move(assetDir)) {}
  Game& game() { return game_; }

  std::vector<std::string> screens() const override;
  const Screen* screen(const std::string& name) const override;
  bool isModal(const std::string& name) const override;
  bool exited() const override;
  std::filesystem::path dataDir() const override;
  std::string mouse(const std::string& screen, const std::string& control, int index,
                    const MouseEvent& e) override;
  std::string type(const std::string& screen, const std::string& control, int index,
                   const std::string& text) override;
  std::string select(const std::string& screen, const std::string& control, int index, int row) override;
  std::string tick(const std::string& timer) override;
  std::string closeBox(const std::string& screen) override;
  std::string key(const std::string& screen, Key k, bool press) override;
  bool keyboardUsed() const override;
  const MessageBox* pendingBox() const override;
  std::string answer(bool yes) override;

 private:
  Game& game_;
  std::filesystem::path assetDir_;
};

}  // namespace zxj::ui
