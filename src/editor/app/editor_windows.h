#pragma once
// The editor windows (the stage window, the world map window, the database window) and
// the rules of which one is in front (front_editor_rules.h), carried out on the
// windows. An editor window takes part through a cEditorWindowLink made as its child:
//
//   class cWorldMapLink : public cEditorWindowLink {
//     void ShowToolWindows(bool show) override;  // its palettes follow it
//     void ProjectDataChanged() override;        // show what settings changed
//   };
//   new cWorldMapLink(kEditorWorldMap, window);   // in the window's constructor
//   cEditorWindows::Instance().Open(kEditorWorldMap, true);   // it opens over the stage
//   cEditorWindows::Instance().Closed(kEditorWorldMap);       // when it closes
//
// The link registers the window, reports its minimising and restoring, and unregisters
// it when the window goes.
#include <QObject>
#include <map>

#include "app/front_editor_rules.h"

class QWidget;

namespace mn::editor {

class cEditorWindowLink : public QObject {
 public:
  cEditorWindowLink(int id, QWidget& window);
  ~cEditorWindowLink() override;
  int Id() const { return m_nId; }
  QWidget& Window() const { return m_window; }
  // The rules hide or show the window's tool windows with it.
  virtual void ShowToolWindows(bool /*show*/) {}
  // Settings the window derives what it shows from changed (system data, project
  // options, the stage's settings): it shows them again.
  virtual void ProjectDataChanged() {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int m_nId;
  QWidget& m_window;
  bool m_bMinimised = false;
};

class cEditorWindows {
 public:
  static cEditorWindows& Instance();

  void Register(cEditorWindowLink& link);
  void Unregister(cEditorWindowLink& link);

  // The rules (front_editor_rules.h), carried out on the registered windows.
  void Open(int id, bool hidePrevious);
  void Closed(int id);
  void BringToFront(int id);
  void Minimised(int id);
  void Restored(int id);
  // The editor became the active application again.
  void ApplicationActivated();
  // Every editor window shows again what it derives from the project's settings.
  void ProjectDataChanged();

  // m_nFrontEditor: the editor in front (kEditorStage ...), -1 while none.
  int FrontEditor() const { return m_rules.Front(); }
  const cFrontEditorRules& Rules() const { return m_rules; }
  cEditorWindowLink* Link(int id) const;

 private:
  void Run(const cFrontEditorRules::cStep& step);
  cFrontEditorRules m_rules;
  std::map<int, cEditorWindowLink*> m_links;
};

}  // namespace mn::editor
