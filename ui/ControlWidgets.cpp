#include "ControlWidgets.h"

#include <QPainter>

#include "Fonts.h"
#include "art/Art.h"

namespace zxj::ui {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::setKey(const QString& key) {
  if (key == key_) return;
  key_ = key;
  cached_ = QPixmap();
  setCursor(key_.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  update();
}

void PictureView::setChosen(bool chosen) {
  if (chosen == chosen_) return;
  chosen_ = chosen;
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter p(this);
  if (chosen_) {
    p.setPen(QPen(QColor(0xFF, 0xD7, 0x4A), 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
  if (key_.isEmpty()) return;
  const qreal dpr = devicePixelRatioF();
  if (cached_.isNull() || cached_.deviceIndependentSize().toSize() != size() || cached_.devicePixelRatio() != dpr)
    cached_ = art::picture(key_, size(), dpr);
  const int inset = chosen_ ? 2 : 0;
  p.drawPixmap(rect().adjusted(inset, inset, -inset, -inset), cached_);
}

LinesOverlay::LinesOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
}

void LinesOverlay::setLines(std::vector<Control> lines) {
  if (lines == lines_) return;
  lines_ = std::move(lines);
  update();
}

void LinesOverlay::paintEvent(QPaintEvent*) {
  if (lines_.empty()) return;
  QPainter p(this);
  for (const auto& l : lines_) {
    const QColor color = l.color ? fromRgb(*l.color) : defaultTextColor();
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(l.x1 / 15.0, l.y1 / 15.0), QPointF(l.x2 / 15.0, l.y2 / 15.0));
  }
}

}  // namespace zxj::ui
