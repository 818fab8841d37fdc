#pragma once
// The effect pages of the database window. "エフェクト": a bitmap effect with its
// frames. "キャラエフェクト" and "画面エフェクト": a type whose descriptors give the five
// parameters their labels and ranges, with the type's note below and, for the
// character effect "色変化", the colour of its fourth parameter beside it.
#include <QLabel>

#include "database/sub_list_panel.h"
#include "database/table_page.h"
#include "model/database/effect.h"

namespace mn::editor {

class cEffectPage : public cRecordPage<model::cEffect> {
 public:
  cEffectPage(record::cCheckedVector<model::cEffect>& table, const record::iFieldRules& rules, cFormContext& context);
  cSubListPanel& Frames() { return *m_pFrames; }

 private:
  cSubListPanel* m_pFrames;
};

template <class R>
class cTypedEffectPage : public cRecordPage<R> {
 public:
  cTypedEffectPage(record::cCheckedVector<R>& table, const record::iFieldRules& rules, cFormContext& context);
  QLabel* Note() const { return m_pNote; }
  QLabel* Swatch() const { return m_pSwatch; }

 protected:
  void DetailShown() override;

 private:
  QLabel* m_pNote;
  QLabel* m_pSwatch;
};

extern template class cTypedEffectPage<model::cCharaEffect>;
extern template class cTypedEffectPage<model::cScrEffect>;

}  // namespace mn::editor
