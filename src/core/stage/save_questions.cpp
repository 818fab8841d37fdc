#include "stage/save_questions.h"

namespace mn::stage {

bool ConfirmStageReplace(cDocumentFlags& flags, const cSaveQuestionActions& actions) {
  if (!flags.m_bStageOpen || !flags.m_bStageModified) return true;
  switch (actions.m_ask(kStageChangedQuestion, kSaveQuestionCaption)) {
    case eAnswer::Cancel: return false;
    case eAnswer::Yes:
      if (!actions.m_saveStage()) return false;
      flags.m_bStageModified = false;
      break;
    case eAnswer::No: break;
  }
  return true;
}

bool ConfirmSaveChanges(cDocumentFlags& flags, const cSaveQuestionActions& actions) {
  if (!ConfirmStageReplace(flags, actions)) return false;
  if (flags.m_bCommonPaletteModified) {
    switch (actions.m_ask(kPaletteChangedQuestion, kSaveQuestionCaption)) {
      case eAnswer::Cancel: return false;
      case eAnswer::Yes:
        if (!actions.m_saveCommonPalette()) return false;
        flags.m_bCommonPaletteModified = false;
        break;
      case eAnswer::No: break;
    }
  }
  return true;
}

}  // namespace mn::stage
