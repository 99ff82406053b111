#pragma once
// Font file pages read for glyphs (platform/Memory.h) go back shortly after a
// window is shown or hidden, when the new screen has painted, together with
// the heap's free pages; a long text has its glyphs read a few at a time.
#include <QObject>
#include <QTimer>

class QFont;
class QString;

namespace zxj::ui {

class FontPages : public QObject {
 public:
  explicit FontPages(QObject* parent);

  // Unmaps the resident pages of every read-only font file mapping, and
  // hands the heap's free pages back.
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
