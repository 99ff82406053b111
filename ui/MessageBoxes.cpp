#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zxj::ui {

namespace {

QWidget* ownerWindow() {
  if (QWidget* w = QApplication::activeWindow()) return w;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isWindow()) return w;
  return nullptr;
}

}  // namespace

void MessageBoxes::inform(const std::string& text) {
  if (beforeShow) beforeShow();
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(GAME_TITLE), QString::fromStdString(text),
                  QMessageBox::Ok, ownerWindow());
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  box.exec();
}

bool MessageBoxes::ask(const std::string& text) {
  if (beforeShow) beforeShow();
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(GAME_TITLE), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, ownerWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
  box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace zxj::ui
