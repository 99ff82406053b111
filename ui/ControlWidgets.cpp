#include "ControlWidgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "Fonts.h"
#include "art/Art.h"

namespace zxj::ui {

bool isButtonPicture(const QString& key) {
  return key.startsWith(QLatin1String("btn:")) || key == QLatin1String("close");
}

QString keyInLook(const QString& key, Look look) {
  if (!isButtonPicture(key)) return key;
  switch (look) {
    case Look::Hover: return key + QStringLiteral("~hover");
    case Look::Down: return key + QStringLiteral("~down");
    case Look::Normal: break;
  }
  return key;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_Hover);
  setMouseTracking(true);
}

Look PictureView::look() const {
  if (!isButtonPicture(key_)) return Look::Normal;
  if (down_ && inside_) return Look::Down;
  if (hovered_ && !down_) return Look::Hover;
  return Look::Normal;
}

void PictureView::setDown(bool down) {
  if (down == down_) return;
  // Let go over the picture, the pointer is still on it.
  if (!down) hovered_ = inside_ && isVisible();
  down_ = down;
  inside_ = true;
  update();
}

void PictureView::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  hovered_ = true;
  update();
}

void PictureView::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  hovered_ = false;
  update();
}

void PictureView::mouseMoveEvent(QMouseEvent* e) {
  // A held button looks pressed only while the pointer stays on it.
  const bool inside = rect().contains(e->position().toPoint());
  if (down_ && inside != inside_) {
    inside_ = inside;
    update();
  }
  if (!down_ && inside != hovered_) {
    hovered_ = inside;
    update();
  }
  QWidget::mouseMoveEvent(e);
}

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
  const QString shown = shownKey();
  if (cached_.isNull() || cachedKey_ != shown || cached_.deviceIndependentSize().toSize() != size() ||
      cached_.devicePixelRatio() != dpr) {
    cached_ = art::picture(shown, size(), dpr);
    cachedKey_ = shown;
  }
  const int inset = chosen_ ? 2 : 0;
  p.drawPixmap(rect().adjusted(inset, inset, -inset, -inset), cached_);
}

PictureButton::PictureButton(const QString& key, QWidget* parent) : QAbstractButton(parent), key_(key) {
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
}

Look PictureButton::look() const {
  if (isDown()) return Look::Down;
  if (underMouse()) return Look::Hover;
  return Look::Normal;
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(rect(), art::picture(shownKey(), size(), devicePixelRatioF()));
  if (hasFocus()) {
    // The button Enter or Space would press.
    p.setPen(QPen(QColor(0xFF, 0xE8, 0xA0), 1, Qt::DotLine));
    p.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
  }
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
