#include "stage/save_questions.h"

namespace mn::stage {
namespace {

// One document's question: true when the caller may go on (saved, or given up); cancel,
// or a save that failed or was cancelled, keeps the document as it is.
bool AskToSave(bool& modified, const char* question, const cSaveQuestionActions& actions,
               const std::function<bool()>& save) {
  switch (actions.m_ask(question, kSaveQuestionCaption)) {
    case eAnswer::Cancel: return false;
    case eAnswer::Yes:
      if (!save()) return false;
      modified = false;
      break;
    case eAnswer::No: break;
  }
  return true;
}

}  // namespace

bool ConfirmStageReplace(cDocumentFlags& flags, const cSaveQuestionActions& actions) {
  if (!flags.m_bStageOpen || !flags.m_bStageModified) return true;
  return AskToSave(flags.m_bStageModified, kStageChangedQuestion, actions, actions.m_saveStage);
}

bool ConfirmSaveChanges(cDocumentFlags& flags, const cSaveQuestionActions& actions) {
  if (!ConfirmStageReplace(flags, actions)) return false;
  if (!flags.m_bCommonPaletteModified) return true;
  return AskToSave(flags.m_bCommonPaletteModified, kPaletteChangedQuestion, actions, actions.m_saveCommonPalette);
}

}  // namespace mn::stage
