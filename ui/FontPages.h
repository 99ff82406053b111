#pragma once
// What the game gives back to the system, and when; the one place that
// calls platform/Memory.h. The font file pages a picture's captions read go
// back as soon as it is drawn, a long text has its glyphs read a few at a
// time with the pages going back in between, and the heap's free pages go
// back shortly after a window is shown or hidden, when the new screen has
// painted. (What each saves: README, Footprint.)
#include <QObject>
#include <QTimer>

class QFont;
class QString;

namespace zxj::ui {

class FontPages : public QObject {
 public:
  // While it lives, the pictures hand back font pages as they are drawn.
  explicit FontPages(QObject* parent);
  ~FontPages() override;

  // Unmaps the resident pages of every read-only font file mapping.
  static void release();

  // Draws every character of `text` once off-screen, a few at a time,
  // handing the font file pages back after each group. The glyphs stay in
  // Qt's cache, so a long text then lays out and paints without reading the
  // font file: its pages never pile up for hundreds of characters at once.
  static void prepareGlyphs(const QFont& font, const QString& text, qreal devicePixelRatio);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer timer_;
};

}  // namespace zxj::ui
