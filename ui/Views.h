#pragma once
// Every window of the game, drawn from the screen models, and the timers
// that mirror the models' timers. Each input goes to the game and is
// followed by a redraw of every window.
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "Host.h"

class QTimer;

namespace zxj {
class Game;
}

namespace zxj::ui {

class GameMessageBox;
class ScreenWindow;

class Views : public QObject {
  Q_OBJECT
 public:
  explicit Views(Host& host, QObject* parent = nullptr);
  explicit Views(Game& game, QObject* parent = nullptr);
  ~Views() override;

  Host& host() { return host_; }

  // Brings windows, their modality and the timers up to the models:
  // windows for new screens, none for discarded ones, changed widgets only.
  void refresh();

  ScreenWindow* window(const std::string& screen) const;
  QTimer* timer(const std::string& name) const;

  // Input from the windows and the timers, each followed by a redraw.
  // While a message box waits the game refuses mouse and keyboard input;
  // timer ticks still pass. Nothing passes once the game has ended.
  void mouse(const std::string& screen, const std::string& control, int index, const MouseEvent& e);
  void type(const std::string& screen, const std::string& control, int index, const std::string& text);
  void select(const std::string& screen, const std::string& control, int index, int row);
  void tick(const std::string& timer);
  void closeBox(const std::string& screen);
  void key(const std::string& screen, Key k, bool press);

 signals:
  // The game has ended: every window is hidden, every timer stopped.
  void ended();

 private:
  template <typename F>
  void send(F&& f);
  void syncTimers(const std::vector<std::string>& names, bool over);
  // Opens the box the game holds waiting over window `over` (the one that
  // takes input), if it is not open yet.
  void showPendingBox(QWidget* over);

  std::unique_ptr<Host> owned_;
  Host& host_;
  std::map<std::string, ScreenWindow*> windows_;
  std::map<std::string, QTimer*> timers_;
  QPointer<GameMessageBox> box_;  // the box on screen
  bool endedSent_ = false;
};

}  // namespace zxj::ui
