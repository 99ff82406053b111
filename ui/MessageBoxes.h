#pragma once
// The game's message boxes, drawn in the game's own look and titled 铸星记.
#include <QDialog>
#include <functional>

#include "Game.h"

class QLabel;

namespace zxj::ui {

class PictureButton;

// One modal box: the text and either 确定 or 是 and 否. Enter presses the
// default button (确定 or 是), Esc and the close box answer 确定 or 否.
class GameMessageBox : public QDialog {
  Q_OBJECT
 public:
  GameMessageBox(const QString& text, bool yesNo, QWidget* parent = nullptr);
  // True when 是 (or 确定) was chosen; valid once the box has closed.
  bool yes() const { return yes_; }
  QLabel* textLabel() const { return text_; }
  PictureButton* yesButton() const { return yesButton_; }
  PictureButton* noButton() const { return noButton_; }  // nullptr for an OK box

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  void answer(bool yes);

  QLabel* text_ = nullptr;
  PictureButton* yesButton_ = nullptr;
  PictureButton* noButton_ = nullptr;
  bool yes_ = false;
};

class MessageBoxes : public Dialogs {
 public:
  // Runs just before a box opens (the windows redraw what the game has
  // changed so far, as they would behind any box).
  std::function<void()> beforeShow;

  void inform(const std::string& text) override;
  bool ask(const std::string& text) override;
};

}  // namespace zxj::ui
