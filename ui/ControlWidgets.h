#pragma once
// The widgets the game draws itself: picture controls and picture buttons,
// labels that fit their text, the list that picks nothing by itself, and
// the layer that carries the straight lines above every other control.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "art/Art.h"
#include "screens/Screen.h"

namespace zxj::ui {

// The look a picture button shows (Picture::inLook gives its picture).
using Look = ButtonLook;

// Draws one picture at the widget's size; no picture draws nothing (the
// control is then an invisible click area).
class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);
  void setPicture(const Picture& picture);
  const Picture& picture() const { return picture_; }
  // A chosen picture (the character or pet picked) wears a bright frame.
  void setChosen(bool chosen);
  bool chosen() const { return chosen_; }
  // The selection frame rings it: a screen reader hears it as selected.
  // Nothing changes in how it is drawn; the window draws the frame.
  void setFramed(bool framed);
  bool framed() const { return framed_; }
  // The window tells a picture when a mouse button goes down on it and up.
  void setDown(bool down);
  // Not held; hovered only while the pointer is on it and no box is over
  // its window.
  void letGo();
  // The look it shows now; always Normal for pictures that are no buttons.
  Look look() const;
  // The picture it draws now, in its look.
  Picture shownPicture() const { return picture_.inLook(look()); }
  // What a screen reader hears: picture buttons are push buttons named by
  // their caption; items, portraits and pets are pictures named by the
  // window. A control with neither picture nor name (an invisible click
  // area) is hidden from it.
  bool isButton() const { return picture_.isButton(); }
  bool hiddenFromReaders() const { return picture_.empty() && accessibleName().isEmpty(); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  // A closed screen lets its pictures go back to the art cache.
  void hideEvent(QHideEvent*) override;

 private:
  Picture picture_;
  QPixmap cached_;
  Picture cachedPicture_;
  bool chosen_ = false;
  bool framed_ = false;
  bool hovered_ = false;
  bool down_ = false;
  bool inside_ = true;  // the pointer over the picture while it is held
};

// A picture button of the game as a push button (the message boxes' buttons).
class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  PictureButton(Picture picture, QWidget* parent);
  Look look() const;
  Picture shownPicture() const { return picture_.inLook(look()); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Picture picture_;
};

// A label that always shows its whole text: too wide for its space, the text
// is drawn in a smaller font, down to 80 % of its size and 85 % of its width;
// still too wide, it ends in "…". A label at least two rows high wraps, at
// the blanks first. Pure red text is drawn bold on a dark rounded field of
// the art's (art::drawRedField), within the label's field bounds.
class TextLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TextLabel(QWidget* parent);
  // Whether the text is drawn on a field (pure red text).
  bool onField() const;
  // Where in the label a field may lie (label coordinates); a null rectangle
  // gives the whole label.
  void setFieldBounds(const QRectF& bounds);
  // The field drawn now; null when there is none.
  QRectF fieldRect() const;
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
    QRectF field;
  };
  // What the fitting depends on; the layout is worked out again only when
  // one of them changes, not at every paint.
  struct Inputs {
    QString text;
    QRectF area;
    QRectF fieldBounds;
    QFont font;
    bool wrap = false;
    bool red = false;
    Qt::Alignment align;
    bool operator==(const Inputs&) const = default;
  };
  const Layout& layout() const;
  Layout fit(const Inputs& in) const;

  QRectF fieldBounds_;
  mutable Inputs laidOutFor_;
  mutable std::optional<Layout> laidOut_;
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
// The keyboard's focus mark: a dotted light-jade ring around the focused
// control, unlike any selection frame (red, gold, yellow, green). It lies
// above every control and takes no mouse input.
class FocusMark : public QWidget {
  Q_OBJECT
 public:
  explicit FocusMark(QWidget* parent);
  // Rings `around` (the control's rectangle, window pixels).
  void ring(const QRect& around);

 protected:
  void paintEvent(QPaintEvent*) override;
};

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
