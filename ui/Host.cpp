/*
 * Implements GameHost, the Host the views use in the real program. Every method passes its
 * arguments straight to the Game it holds by reference and returns the game's answer unchanged, so
 * input results, modality and screen models all come from the game.
 */
#include "Host.h"

#include "Game.h"

namespace zxj::ui {

std::vector<std::string> GameHost::screens() const { return game_.existingScreens(); }
const Screen* GameHost::screen(const std::string& name) const {
  // In a const method the reference member still names a non-const Game; the cast makes the call
  // see a const Game.
  return static_cast<const Game&>(game_).screen(name);
}
bool GameHost::isModal(const std::string& name) const { return game_.isModal(name); }
bool GameHost::exited() const { return game_.exited(); }
// An empty assetDir_ defers to the game's own data folder.
std::filesystem::path GameHost::dataDir() const { return assetDir_.empty() ? game_.dataDir() : assetDir_; }

std::string GameHost::mouse(const std::string& screen, const std::string& control, int index,
                            const MouseEvent& e) {
  return game_.mouse(screen, control, index, e);
}
std::string GameHost::type(const std::string& screen, const std::string& control, int index,
                           const std::string& text) {
  return game_.type(screen, control, index, text);
}
std::string GameHost::select(const std::string& screen, const std::string& control, int index, int row) {
  return game_.select(screen, control, index, row);
}
std::string GameHost::tick(const std::string& timer) { return game_.tick(timer); }
std::string GameHost::closeBox(const std::string& screen) { return game_.closeBox(screen); }
std::string GameHost::key(const std::string& screen, Key k, bool press) { return game_.key(screen, k, press); }
bool GameHost::keyboardUsed() const { return game_.keyboardUsed(); }
const MessageBox* GameHost::pendingBox() const { return game_.pendingBox(); }
std::string GameHost::answer(bool yes) { return game_.answer(yes); }

}  // namespace zxj::ui
