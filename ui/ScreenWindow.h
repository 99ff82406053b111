#pragma once
// One top-level window drawn from one screen model. It keeps the control
// each widget last showed and touches only the widgets whose control changed.
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "screens/Screen.h"

namespace zxj::ui {

class Views;
class LinesOverlay;
class FocusMark;

class ScreenWindow : public QWidget {
  Q_OBJECT
 public:
  ScreenWindow(Views& views, std::string screen);
  ~ScreenWindow() override;

  const std::string& screenName() const { return screen_; }

  // Brings the window and its widgets up to the model; `modal` and `shown`
  // come from the game. A modal window stays above `owner` when there is one.
  void sync(const Screen& s, bool modal, bool shown, QWidget* owner = nullptr);

  // The widget that draws a control (lines: the overlay); nullptr if none.
  QWidget* widgetFor(const std::string& name, int index = -1) const;
  LinesOverlay* linesOverlay() const { return lines_; }
  // How many times a widget was brought up to a changed control.
  quint64 updates() const { return updates_; }
  // The client size the model asks for, in pixels.
  QSize modelSize() const { return modelSize_; }
  QPoint modelPosition() const { return modelPos_; }
  // Every window but the main one keeps the model's size: it cannot be
  // resized or maximised. The main window may be maximised and snaps back
  // to its size when resized in the normal state.
  bool fixedSize() const { return fixedGeometry_ && !mainWindow_; }
  // Forgets a press under way and lets every picture button go (a box
  // opened over the window took the release).
  void letGo();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void moveEvent(QMoveEvent*) override;
  void closeEvent(QCloseEvent*) override;
  void hideEvent(QHideEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Slot {
    Control last;
    QWidget* widget = nullptr;  // nullptr for lines
    bool fresh = true;          // nothing applied yet
  };

  bool sameStructure(const Screen& s) const;
  void build(const Screen& s);
  void applyControls(const Screen& s);
  void applyControl(const Screen& s, Slot& slot, const Control& c);
  void syncInteractive(Slot& slot, const Control& c);
  void applyAnimation(Slot& slot, const Control& c);
  void boundFields();
  void applyGeometry(const Screen& s);
  void placeWindow();
  void snapBack();
  void checkPlace();
  // Mouse input on control `slot` (-1: the window's background).
  void pointer(int slot, QMouseEvent* e, QWidget* source);
  void forward(int slot, MouseKind kind, MouseButton button, QPointF pos);
  // A key the game knows goes to it (true); the keyboard's own repeats are
  // dropped, so one held key is one press.
  bool keyInput(QKeyEvent* e);
  // Qt's focus and the mark follow the model's focused control.
  void applyFocus(const Screen& s);

  Views& views_;
  std::string screen_;
  std::vector<Slot> slots_;
  QHash<QObject*, int> slotOf_;
  LinesOverlay* lines_ = nullptr;
  FocusMark* mark_ = nullptr;
  Picture background_;
  QSize modelSize_;
  QPoint modelPos_;
  bool fixedGeometry_ = true;
  bool mainWindow_ = false;
  bool placed_ = false;
  bool snapPending_ = false;
  // Moves still allowed to put the frame where the model wants it once the
  // window manager has framed a newly shown window.
  int placeChecks_ = 0;
  quint64 updates_ = 0;
  // The control a button went down on, for the click that completes it.
  int pressedSlot_ = -2;
  Qt::MouseButton pressedButton_ = Qt::NoButton;
};

}  // namespace zxj::ui
