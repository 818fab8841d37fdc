#pragma once
// Which editor window is in front, as plain rules without a window: the stage window at
// start; an editor that opens over another may hide it until it closes, and the hidden
// one then comes back in front; a minimised editor's tool windows hide with it; the
// focus goes back to the front editor when the editor is activated again. The window
// layer (editor_windows.h) carries out the steps these rules return.
#include <map>
#include <vector>

namespace mn::editor {

// The editors, by the numbers the rules know them by (the stage and the world map as
// m_nFrontEditor stores them, then the others).
enum eEditorId : int { kEditorStage = 0, kEditorWorldMap = 1, kEditorDatabase = 2 };

class cFrontEditorRules {
 public:
  // What the window layer does after a rule: hide or show an editor with its tool
  // windows, show or hide only its tool windows, give an editor the focus. -1: nothing.
  struct cStep {
    int m_nHide = -1;
    int m_nShow = -1;
    int m_nHideTools = -1;
    int m_nShowTools = -1;
    int m_nFocus = -1;
  };

  // The first editor registered comes in front.
  void Register(int id);
  // An editor that goes without Closed (destroyed) is forgotten; what it hid stays
  // hidden only if something else still hides it.
  cStep Unregister(int id);

  // id comes in front. With hidePrevious the editor in front so far is hidden until id
  // closes (it is "minimised by the editor").
  cStep Open(int id, bool hidePrevious);
  // id closed: the editor it hid comes back in front with its tool windows and the focus.
  cStep Closed(int id);
  // id comes in front again with its tool windows and the focus (a dialog of it closed).
  cStep BringToFront(int id);
  // The user minimised or restored an editor: its tool windows follow it.
  cStep Minimised(int id);
  cStep Restored(int id);
  // The editor was activated again: the front editor takes the focus unless it is
  // minimised or hidden.
  cStep Activated() const;

  int Front() const { return m_nFront; }
  bool IsHidden(int id) const { return m_hiddenBy.count(id) != 0; }
  bool IsMinimised(int id) const;
  bool IsRegistered(int id) const;

 private:
  std::vector<int> m_anIds;
  std::vector<int> m_anMinimised;
  std::map<int, int> m_hiddenBy;  // hidden editor -> the editor that hid it
  int m_nFront = -1;
};

}  // namespace mn::editor
