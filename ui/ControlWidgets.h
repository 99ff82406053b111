#pragma once
// The two widgets the game draws itself: a picture control and the layer
// that carries the straight lines above every other control.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "screens/Screen.h"

namespace zxj::ui {

// Picture buttons (btn:… and the close mark) change under the pointer and
// while held down; item slots, portraits and the like keep one look.
bool isButtonPicture(const QString& key);
enum class Look { Normal, Hover, Down };
// The art key of a button picture in a look ("btn:商店~hover").
QString keyInLook(const QString& key, Look look);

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
  // The window tells a picture when a mouse button goes down on it and up.
  void setDown(bool down);
  // The look it shows now; always Normal for pictures that are no buttons.
  Look look() const;
  // The art key it draws now.
  QString shownKey() const { return keyInLook(key_, look()); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  // A closed screen lets its pictures go back to the art cache.
  void hideEvent(QHideEvent*) override;

 private:
  QString key_;
  QPixmap cached_;
  QString cachedKey_;
  bool chosen_ = false;
  bool hovered_ = false;
  bool down_ = false;
  bool inside_ = true;  // the pointer over the picture while it is held
};

// A picture button of the game as a push button (the message boxes' buttons).
class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  PictureButton(const QString& key, QWidget* parent);
  Look look() const;
  QString shownKey() const { return keyInLook(key_, look()); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString key_;
};

// A label that always shows its whole text: too wide for its space, the text
// is drawn in a smaller and narrower font, down to about 80 %; still too
// wide, it ends in "…". A label at least two rows high wraps, at the blanks
// first. Pure red text gets a dark outline to stand out on the dark fields.
class TextLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TextLabel(QWidget* parent);
  // The font the text is drawn in now, and each drawn row.
  struct Row {
    QString text;
    QRectF rect;  // label coordinates: the row's measured extent
  };
  QFont drawnFont() const;
  std::vector<Row> rows() const;
  // The smallest rectangle around every drawn row.
  QRectF textExtent() const;
  // Whether the text had to end in "…".
  bool elided() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Layout {
    QFont font;
    std::vector<Row> rows;
    bool elided = false;
  };
  Layout layout() const;
};

// A list that shows no current row until the player picks one (taking the
// focus does not pick the first).
class GameList : public QListWidget {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent*) override;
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
