#pragma once
// The base of every editor window: the view area left by the tool bar, the status bar
// and the view scroll bars; the mouse in view coordinates with press and release
// edges; one command at a time; placement over the parent or owner, clamped to the
// work area; and the per-frame step the main loop drives for modeless windows.
#include <QDialog>
#include <QRect>
#include <string>
#include <vector>

#include "ui/command_guard.h"
#include "ui/mouse_state.h"
#include "ui/tool_strip.h"
#include "ui/view_layout.h"
#include "ui/window_position.h"

class QMenu;
class QStatusBar;
class QToolBar;

namespace mn::editor {

// Creation flags of DoModal / Create.
enum eCreateFlags : int { kHideOthers = 2, kDisableOthers = 4 };

class cWindow : public QDialog {
 public:
  enum ePlacer { kPlaceOverParent, kPlaceOverOwner };
  cWindow(cWindow* placer, bool centre, ePlacer by = kPlaceOverParent);
  ~cWindow() override;

  // Per-frame step; the window manager calls it on every registered window.
  virtual void OnFrame() {}
  // A command (menu item, tool button, shortcut, button). Use RunCommand to send one.
  virtual void OnCommand(int /*command*/) {}
  virtual void OnMouseMove() {}
  virtual void OnLButtonDown() {}
  virtual void OnRButtonDown() {}
  virtual void OnLButtonDblClk() {}
  virtual void OnRButtonDblClk() {}
  virtual void OnLButtonUp() {}
  virtual void OnRButtonUp() {}
  virtual void OnDraw(QPainter& /*painter*/) {}
  // The client area changed size; the view rectangle is already recomputed.
  virtual void OnSize() {}

  // OnCommand behind the re-entrancy guard: false when another command is running.
  bool RunCommand(int command);

  void SetLayout(const cLayoutInput& input);
  const cViewLayout& Layout() const { return m_layout; }
  QRect ViewRect() const { return m_viewRect; }
  void Show(bool show) { setVisible(show); }
  void EnableWindow(bool enable) { setEnabled(enable); }
  void MoveTo(int x, int y) { move(x, y); }
  void ResizeClient(int width, int height) { resize(width, height); }
  void SetRememberedPosition(int x, int y);
  // Places the window as its placer and remembered position say, inside the work area.
  void Place();

  // The widget whose mouse events are the view's (a drawing surface); default: this.
  void SetViewWidget(QWidget* view);
  // Samples the cursor and buttons now; force keeps a position outside the view (drags).
  bool SampleMouse(bool force);
  const cMouseState& Mouse() const { return m_mouse; }
  const cMouseState& PreviousMouse() const { return m_prevMouse; }

  // A popup menu at the cursor position of the last mouse sample.
  QAction* TrackPopup(QMenu& menu);
  // Buttons with images from a strip bitmap of the project (stored path).
  QToolBar* AddToolButtons(const cToolButton* buttons, int count, const char* storedStrip);
  QToolBar* AddStdToolButtons(const cToolButton* buttons, int count);
  QStatusBar* AddStatusBar();

  // The debugging trace of this window's events into the trace log.
  void SetTrace(bool on, const std::string& name) {
    m_bTrace = on;
    m_strTraceName = name;
  }

  cWindow* m_lpParentClass = nullptr;  // the parent or owner window object
  bool m_bModeless = false;
  int m_nCreateFlags = 0;
  int m_nResult = 0;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void UpdateLayout();
  cCommandGuard m_guard;

 private:
  void MouseEvent(QEvent* event, const QPoint& windowPos);
  QToolBar* ToolBar();

  cWindow* m_pPlacer;
  bool m_bCentre;
  ePlacer m_ePlaceBy;
  int m_nRememberedX = kNoPosition;
  int m_nRememberedY = kNoPosition;
  cViewLayout m_layout;
  QRect m_viewRect;
  QWidget* m_pView = nullptr;
  QToolBar* m_pToolBar = nullptr;
  QStatusBar* m_pStatusBar = nullptr;
  cMouseState m_mouse;
  cMouseState m_prevMouse;
  bool m_bTrace = false;
  std::string m_strTraceName;
};

// One trace line for an event: "<name> | msg:<event name or number>".
std::string TraceLine(const std::string& windowName, int eventType);

}  // namespace mn::editor
