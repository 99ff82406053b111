#include "FigureView.h"

#include <QEvent>
#include <QFileInfo>
#include <QMovie>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace zxj::ui {

namespace {

// A movie of `file` showing its first frame; nullptr when the file is not
// there or its first frame cannot be read.
QMovie* openMovie(const QString& file, QObject* parent) {
  const QFileInfo info(file);
  if (!info.isFile() || !info.isReadable()) return nullptr;
  auto* movie = new QMovie(file, QByteArrayLiteral("gif"), parent);
  // Frames are read from the file as they play: a figure holds one frame,
  // not all eight (1 MiB a figure at ratio 1, 4 MiB at ratio 2).
  movie->setCacheMode(QMovie::CacheNone);
  if (movie->isValid()) {
    movie->start();
    if (!movie->currentPixmap().isNull()) return movie;
  }
  delete movie;
  return nullptr;
}

}  // namespace

FigureView::FigureView(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

QString FigureView::doubleFile(const QString& file) {
  // Qt reads the ratio from the name up to its first dot: a0@2x.lyr.
  const qsizetype name = file.lastIndexOf(QLatin1Char('/')) + 1;
  const qsizetype dot = file.indexOf(QLatin1Char('.'), name);
  if (dot < 0) return file + QStringLiteral("@2x");
  return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

QString FigureView::playing() const { return movie_ ? movie_->fileName() : QString(); }

void FigureView::play(const QString& file) {
  file_ = file;
  load(0);
}

void FigureView::load(int frame) {
  chosenFor_ = setFor(devicePixelRatioF());
  QMovie* movie = nullptr;
  if (!file_.isEmpty()) {
    if (chosenFor_ == 2) movie = openMovie(doubleFile(file_), this);
    if (!movie) movie = openMovie(file_, this);
  }
  QMovie* old = movie_;
  const bool paused = !isVisible() || (old && old->state() == QMovie::Paused);
  movie_ = movie;
  scaled_.clear();
  if (movie_) {
    connect(movie_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    setMovie(movie_);
    // A file read as it plays is gone through frame by frame.
    while (movie_->currentFrameNumber() < frame && movie_->jumpToFrame(movie_->currentFrameNumber() + 1)) {
    }
    if (paused) movie_->setPaused(true);
  } else {
    clear();
  }
  delete old;
  update();
}

void FigureView::followRatio() {
  followPending_ = false;
  if (!file_.isEmpty() && setFor(devicePixelRatioF()) != chosenFor_) load(movie_ ? movie_->currentFrameNumber() : 0);
}

bool FigureView::event(QEvent* e) {
  // Sent to every widget of a window that moved to another screen.
  if (e->type() == QEvent::ScreenChangeInternal) followRatio();
  return QLabel::event(e);
}

void FigureView::paintEvent(QPaintEvent*) {
  // A ratio that changed without a change of screen is caught here.
  if (!followPending_ && !file_.isEmpty() && setFor(devicePixelRatioF()) != chosenFor_) {
    followPending_ = true;
    QTimer::singleShot(0, this, &FigureView::followRatio);
  }
  if (!movie_) return;
  QPixmap frame = movie_->currentPixmap();
  if (frame.isNull()) return;
  // Drawn pixel for pixel: frames whose pixels differ from the screen's are
  // scaled smoothly once, and kept.
  const qreal dpr = devicePixelRatioF();
  const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
  if (frame.size() != pixels) {
    if (scaledTo_ != pixels) {
      scaled_.clear();
      scaledTo_ = pixels;
    }
    QPixmap& scaled = scaled_[movie_->currentFrameNumber()];
    if (scaled.isNull()) scaled = frame.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    frame = scaled;
  }
  if (frame.devicePixelRatio() != dpr) frame.setDevicePixelRatio(dpr);
  QPainter p(this);
  p.drawPixmap(QPointF(0, 0), frame);
}

void FigureView::showEvent(QShowEvent* e) {
  QLabel::showEvent(e);
  if (movie_) movie_->setPaused(false);
}

void FigureView::hideEvent(QHideEvent* e) {
  QLabel::hideEvent(e);
  if (movie_) movie_->setPaused(true);
}

}  // namespace zxj::ui
