#pragma once
// The game's message boxes, drawn in the game's own look and titled 铸星记.
#include <QDialog>
#include <functional>

#include "Answers.h"


class QLabel;

namespace zxj::ui {

class PictureButton;

// One modal box: the text and either 确定 or 是 and 否. Enter presses the
// default button (确定 or 是), Esc and the close box answer 确定 or 否. It is
// shown with open(): the answer arrives as a signal, never in a loop of
// its own.
class GameMessageBox : public QDialog {
  Q_OBJECT
 public:
  GameMessageBox(const QString& text, bool yesNo, QWidget* parent = nullptr);
  // True when 是 (or 确定) was chosen; valid once the box has closed.
  bool yes() const { return yes_; }
  bool yesNo() const { return noButton_ != nullptr; }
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

// Opens a box for `box` with open(): modal to window `over` (by default the
// active window), whose input it takes until it closes; it goes then. Its
// `finished` signal tells the answer: yes() after QDialog::Accepted.
GameMessageBox* openMessageBox(const MessageBox& box, QWidget* over = nullptr);

}  // namespace zxj::ui
