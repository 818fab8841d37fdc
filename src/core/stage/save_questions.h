#pragma once
// The questions asked before unsaved work could go: before the stage window closes
// (which ends the editor) save the changed stage, then the changed common palette;
// before a command replaces the stage (close, open, a stage palette file, a new stage)
// save the changed stage. Core decides what to ask and what follows from each answer;
// the front end asks and saves.
#include <functional>
#include <string>

namespace mn::stage {

enum class eAnswer { Yes, No, Cancel };

struct cDocumentFlags {
  bool m_bStageOpen = false;
  bool m_bStageModified = false;
  bool m_bCommonPaletteModified = false;
};

struct cSaveQuestionActions {
  std::function<eAnswer(const std::string& text, const std::string& caption)> m_ask;
  std::function<bool()> m_saveStage;          // overwrite-save; false when it failed or was cancelled
  std::function<bool()> m_saveCommonPalette;  // false when the write failed
};

inline constexpr const char* kStageChangedQuestion = "ステージが変更された可能性があります。\n保存しますか？";
inline constexpr const char* kPaletteChangedQuestion =
    "コモンパレットが変更された可能性があります。\n保存しますか？";
inline constexpr const char* kSaveQuestionCaption = "保存確認";

// True when the window may close. A save that fails or is cancelled keeps it open, so a
// failed save never ends the editor with the changes lost.
bool ConfirmSaveChanges(cDocumentFlags& flags, const cSaveQuestionActions& actions);
// The stage's question alone, before a command replaces the stage: true when the command
// may go on (nothing changed, saved, or given up); cancel, or a save that failed or was
// cancelled, keeps the stage as it is.
bool ConfirmStageReplace(cDocumentFlags& flags, const cSaveQuestionActions& actions);

}  // namespace mn::stage
