#pragma once
// The world map view with its two scroll bars. Mouse input on the view becomes cursor
// cells for the editing session: the left button paints chips or places events while
// held, the right button picks chips (scrolling the view while the pick is dragged out
// of it) or, in event mode, opens the popup menu. The wheel and the scroll keys move the
// bars, which reach as far as the map's last whole view.
#include <QWidget>
#include <functional>

#include "ui/auto_scroll.h"

class QScrollBar;
class QTimer;

namespace mn::app {
class cProject;
}
namespace mn::worldmap {
class cWorldMapSession;
struct cLeftSample;
}  // namespace mn::worldmap

namespace mn::editor {

class cWorldMapViewWidget;

class cWorldMapViewArea : public QWidget {
  Q_OBJECT
 public:
  cWorldMapViewArea(app::cProject& project, worldmap::cWorldMapSession& session, QWidget* parent = nullptr);

  cWorldMapViewWidget* View() const { return m_pView; }
  QScrollBar* ScrollBar(Qt::Orientation orientation) const;
  void ScrollTo(int column, int row);
  // The bars' ranges after the map or the view changed size.
  void UpdateRanges();

  // What the window does when a left-button sample opens the event dialog, and when a
  // right-button release in event mode asks for the popup menu (at a screen position).
  void SetEventDialogHandler(std::function<void(const worldmap::cLeftSample&)> handler) {
    m_fnEventDialog = std::move(handler);
  }
  void SetPopupHandler(std::function<void(const QPoint&)> handler) { m_fnPopup = std::move(handler); }

 signals:
  // After every mouse message on the view: the cursor cell.
  void CursorMoved(int x, int y);
  // A press or a pick changed the map, the brush or the modified flag.
  void Edited();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MouseEvent(QEvent* event);
  void Press(Qt::MouseButton button);
  void Release(Qt::MouseButton button);
  void LeftSample(bool press);
  void AutoScroll();
  void FollowCursor();

  worldmap::cWorldMapSession& m_session;
  cWorldMapViewWidget* m_pView;
  QScrollBar* m_pHBar;
  QScrollBar* m_pVBar;
  QTimer* m_pAutoTimer;
  cAutoScroll m_autoScroll;
  QPoint m_lastPos;  // the last mouse position in view coordinates
  QPoint m_lastGlobal;
  bool m_bLeftHeld = false;  // a left press whose stroke goes on
  std::function<void(const worldmap::cLeftSample&)> m_fnEventDialog;
  std::function<void(const QPoint&)> m_fnPopup;
};

}  // namespace mn::editor
