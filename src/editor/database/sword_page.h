#pragma once
// The sword-type page of the database window: the type's bitmaps and the positions of
// its swing, each edited in the dialog "ソードの位置" ("編集" or a double click), which
// shows the sword at the position.
#include "database/sub_list_panel.h"
#include "database/table_page.h"
#include "model/database/sword_type.h"

namespace mn::editor {

class cSwordTypePage : public cRecordPage<model::cSwordType> {
 public:
  cSwordTypePage(record::cCheckedVector<model::cSwordType>& table, const record::iFieldRules& rules,
                 cFormContext& context);
  cSubListPanel& Positions() { return *m_pPositions; }
  // "編集": the selected position in "ソードの位置"; true when it was changed with OK.
  bool EditPosition();

 private:
  cFormContext& m_context;
  cSubListPanel* m_pPositions;
};

inline constexpr const char* kSwordPositionTitle = "ソードの位置";

}  // namespace mn::editor
