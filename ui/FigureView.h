#pragma once
// The animated figure of the main window. It plays the animation file the
// model names, or on a screen of pixel ratio 1.5 and above the 2× file
// beside it ("a0.lyr" → "a0@2x.lyr") when that one is there and readable.
// Frames are drawn over the whole widget, scaled smoothly where their
// pixels differ from the screen's, so the figure keeps its size and place
// whichever file plays. Moving to a screen of another ratio swaps the files
// and keeps the frame.
#include <QHash>
#include <QLabel>
#include <QPixmap>

class QMovie;

namespace zxj::ui {

class FigureView : public QLabel {
  Q_OBJECT
 public:
  explicit FigureView(QWidget* parent);

  // Plays `file`; an empty, missing or unreadable file shows nothing.
  void play(const QString& file);
  // The file whose frames are showing; empty when none.
  QString playing() const;
  // The 2× file that goes with `file`.
  static QString doubleFile(const QString& file);
  // The set (1 or 2) a screen of ratio `dpr` asks for.
  static int setFor(qreal dpr) { return dpr >= 1.5 ? 2 : 1; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // Loads the set the screen asks for and shows frame `frame` of it.
  void load(int frame);
  // Swaps sets if the screen now asks for the other one.
  void followRatio();

  QString file_;
  QMovie* movie_ = nullptr;
  int chosenFor_ = 0;  // the set asked for when the file was loaded
  bool followPending_ = false;
  // Frames scaled to the widget's pixels, by frame number; only kept while
  // the frames' pixels differ from the screen's.
  QHash<int, QPixmap> scaled_;
  QSize scaledTo_;
};

}  // namespace zxj::ui
