#include "FontPages.h"

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QWidget>

#include "art/Art.h"
#include "platform/Memory.h"

namespace zxj::ui {

namespace {

// Characters drawn between two hand-backs: each may map a few pages of the
// font file, and a few dozen such pages are soon given back.
constexpr int GLYPH_GROUP = 20;

}  // namespace

FontPages::FontPages(QObject* parent) : QObject(parent) {
  art::setAfterDrawing(&release);
  timer_.setSingleShot(true);
  timer_.setInterval(60);
  QObject::connect(&timer_, &QTimer::timeout, this, [] { platform::handBackFreeHeap(); });
}

FontPages::~FontPages() { art::setAfterDrawing(nullptr); }

void FontPages::release() { platform::handBackFontPages(); }

void FontPages::prepareGlyphs(const QFont& font, const QString& text, qreal devicePixelRatio) {
  QList<char32_t> distinct;
  QSet<char32_t> seen;
  for (const char32_t c : text.toUcs4())
    if (!QChar::isSpace(c) && !seen.contains(c)) {
      seen.insert(c);
      distinct.append(c);
    }
  // The same pixel ratio as the window's, so the glyphs drawn are the ones it draws.
  QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
  scratch.setDevicePixelRatio(devicePixelRatio);
  for (qsizetype at = 0; at < distinct.size(); at += GLYPH_GROUP) {
    {
      QPainter p(&scratch);
      p.setFont(font);
      p.drawText(QPointF(0, 6), QString::fromUcs4(distinct.constData() + at, qMin<qsizetype>(GLYPH_GROUP, distinct.size() - at)));
    }
    release();
  }
}

bool FontPages::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow() && !timer_.isActive())
    timer_.start();
  return false;
}

}  // namespace zxj::ui
