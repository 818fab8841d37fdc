#pragma once
// "イベントパレット": the event templates (1 ... 99) in a record list with numbering and
// multiple selection, the three placing options, and "挿入" (a new template, edited at
// once and dropped again when its dialog is cancelled), "編集" (or a double click),
// "削除" and "ﾃﾞｰﾀ数". The chosen template is the event brush. The list's clipboard
// also takes events cut or copied in the map, so a placed event can become a template.
#include "ui/dialog.h"
#include "ui/list_editor.h"
#include "worldmap/world_event.h"

class QCheckBox;
class QListWidget;

namespace mn::editor {

class cWorldMapWindow;

class cEventPaletteWindow : public cDialog {
 public:
  // Control IDs of the list, the options and the buttons.
  enum : int {
    kTemplateList = 1241,
    kInsert = 1066,
    kEdit = 1226,
    kDelete = 1067,
    kDataCount = 11071,
  };

  explicit cEventPaletteWindow(cWorldMapWindow& owner);

  void OnInitDialog() override;
  void OnCommand(int command) override;
  void OnListSelectionChanged(cListEditor& list) override;
  void OnListEdited(cListEditor& list) override;

  // The templates or the options changed elsewhere: the list and the boxes show them.
  void Refresh();
  void SetTemplateClipboard(const worldmap::cWorldEvent& event);

  cListEditor& Templates() { return m_list; }
  QListWidget* List() const { return m_pList; }
  // The option boxes: 0 edit if placed, 1 edit before placing, 2 automatic numbers.
  QCheckBox* Option(int index) const { return m_apOptions[index]; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  void InsertTemplate();
  void EditTemplate();
  void AskCount();
  // The event brush follows the chosen template.
  void UpdateBrush();

  cWorldMapWindow& m_owner;
  QListWidget* m_pList;
  QCheckBox* m_apOptions[3] = {};
  cListEditor m_list;
};

}  // namespace mn::editor
