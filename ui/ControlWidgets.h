#pragma once
// The two widgets the game draws itself: a picture control and the layer
// that carries the straight lines above every other control.
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "screens/Screen.h"

namespace zxj::ui {

// Draws one picture key at the widget's size; an empty key draws nothing
// (the control is then an invisible click area).
class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);
  void setKey(const QString& key);
  const QString& key() const { return key_; }
  // A chosen picture (the character or pet picked) wears a bright frame.
  void setChosen(bool chosen);
  bool chosen() const { return chosen_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString key_;
  QPixmap cached_;
  bool chosen_ = false;
};

// Covers the whole window, lets every mouse event through, draws lines.
class LinesOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit LinesOverlay(QWidget* parent);
  void setLines(std::vector<Control> lines);
  const std::vector<Control>& lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<Control> lines_;  // visible ones only
};

}  // namespace zxj::ui
