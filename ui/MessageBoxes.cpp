/*
 * Builds the game's own message box: a fixed-size QDialog painted with the message-box background,
 * a centred plain-text label and one or two picture buttons. Button clicks and the answering keys
 * all end in answer(), which records yes_ and then accepts or rejects the dialog. openMessageBox
 * parents the box to the given window or a guessed owner, opens it window-modally with open() and
 * has Qt delete it once it closes.
 */
#include "MessageBoxes.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ControlWidgets.h"
#include "Fonts.h"
#include "art/Art.h"

namespace zxj::ui {

namespace {

QWidget* ownerWindow() {
  // The active window comes first; failing that, the first visible top-level window; else the box
  // gets no parent at all.
  if (QWidget* w = QApplication::activeWindow()) return w;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isWindow()) return w;
  return nullptr;
}

// Button size of the game's screens (1080 × 330 twips).
constexpr QSize BUTTON_SIZE(72, 24);

}  // namespace

GameMessageBox::GameMessageBox(const QString& text, bool yesNo, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(GAME_TITLE));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setPalette(windowPalette());
  setFont(fontFor(Font{FontFace::Song, 10.5, false}));
  // A screen reader announces the box as an alert with its text.
  setAccessibleDescription(text);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(30, 26, 30, 22);
  layout->setSpacing(18);
  text_ = new QLabel(text, this);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignCenter);
  // A text that fits in one row is shown in one row; a longer one wraps.
  const int natural = QFontMetrics(text_->font()).horizontalAdvance(text) + 4;
  // The label's width follows the text's one-row width plus a little slack, held between 220 and
  // 380 pixels: a 150-pixel text gets 220, and a 500-pixel one gets 380 and wraps onto more rows.
  text_->setMinimumWidth(std::clamp(natural, 220, 380));
  text_->setMaximumWidth(380);
  layout->addWidget(text_, 1);

  auto* row = new QHBoxLayout;
  row->setSpacing(24);
  row->addStretch(1);
  yesButton_ = new PictureButton(Picture::button(yesNo ? "是" : "确定"), this);
  yesButton_->setFixedSize(BUTTON_SIZE);
  row->addWidget(yesButton_);
  connect(yesButton_, &QAbstractButton::clicked, this, [this] { answer(true); });
  if (yesNo) {
    noButton_ = new PictureButton(Picture::button("否"), this);
    noButton_->setFixedSize(BUTTON_SIZE);
    row->addWidget(noButton_);
    connect(noButton_, &QAbstractButton::clicked, this, [this] { answer(false); });
  }
  row->addStretch(1);
  layout->addLayout(row);
  // The dialog takes exactly its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  yesButton_->setFocus();
}

void GameMessageBox::answer(bool yes) {
  yes_ = yes;
  if (yes)
    accept();
  else
    reject();
}

void GameMessageBox::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The default button, or the one that has the focus.
      answer(!noButton_ || !noButton_->hasFocus());
      return;
    // Escape answers yes in an OK box and no in a yes/no box.
    case Qt::Key_Escape: answer(!noButton_); return;
    case Qt::Key_Y:
      if (noButton_) answer(true);
      return;
    case Qt::Key_N:
      if (noButton_) answer(false);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // The arrow keys only move the focus between the two buttons; in an OK box they do nothing.
      if (noButton_) (yesButton_->hasFocus() ? static_cast<QWidget*>(noButton_) : yesButton_)->setFocus();
      return;
    default: QDialog::keyPressEvent(e);
  }
}

void GameMessageBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(rect(), art::picture(Picture::background("msgbox"), size(), devicePixelRatioF()));
}

GameMessageBox* openMessageBox(const MessageBox& m, QWidget* over) {
  auto* box = new GameMessageBox(QString::fromStdString(m.text), m.yesNo, over ? over : ownerWindow());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return box;
}

}  // namespace zxj::ui
