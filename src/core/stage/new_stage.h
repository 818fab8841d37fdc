#pragma once
// Creating a stage from a template, and reading or writing the stage palette alone
// (*.plt4 files in data\plt4\).
#include <filesystem>
#include <span>
#include <string>

#include "record/field_desc.h"
#include "record/field_record.h"
#include "stage/stage_document.h"

namespace mn::stage {

enum eNewStagePalette {
  kNewPaletteTemplate = 0,  // "上記ステージのパレットをそのまま使用"
  kNewPaletteEmpty = 1,     // "データなし"
  kNewPaletteCommon = 2,    // "コモンパレットをコピー"
  kNewPaletteFile = 3,      // "ステージパレットファイルからコピー"
};
inline constexpr const char* kNewStagePaletteChoices[] = {
    "上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
    "ステージパレットファイルからコピー"};

// The new-stage dialog's choices.
class cNewStageChoices : public record::cFieldRecord {
 public:
  cNewStageChoices() = default;
  cNewStageChoices(std::string templatePath, std::int32_t palette, std::string paletteFile)
      : m_strTemplate(std::move(templatePath)), m_nPalette(palette), m_strPaletteFile(std::move(paletteFile)) {}
  std::string m_strTemplate = "data\\stg4\\Default.stg4_***";  // stored; empty: the defaults
  std::int32_t m_nPalette = kNewPaletteEmpty;
  std::string m_strPaletteFile;  // stored, for kNewPaletteFile
  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

// The dialog's form; its two "参照..." buttons are the dialog's ("browseTemplate",
// "browsePalette"): they ask for a file through the stage's file requests.
std::span<const record::cFieldDesc> NewStageForm();
// The longest stored path the game program accepts, in CP932 bytes.
inline constexpr int kMaxStagePathBytes = 259;

inline constexpr const char* kNewStageQuestion = "現在のステージは破棄されます。\n新規作成しますか？\n";
inline constexpr const char* kNewStageQuestionCaption = "新規作成の確認";
inline constexpr const char* kNewStageWaitText = "ステージを作成しています...";
inline constexpr const char* kNewStageWaitCaption = "ステージの新規作成";

enum class eNewStage {
  Created,       // the stage was replaced; close the dialog with OK and remember the choices
  StayInDialog,  // the user did not want to discard the current stage
  Failed,        // a file was missing or unreadable (message given); nothing changed
};

struct cNewStageResult {
  eNewStage m_eOutcome = eNewStage::Failed;
  cCommandResult m_result;
};

// The dialog's OK: asks whether to discard the current stage, then builds the new
// stage from the newest version of the template (or the defaults) with the chosen
// palette. The live stage is replaced only when everything could be read.
cNewStageResult NewStage(cStageDocument& doc, const cStageRecords& records, const cNewStageChoices& choices,
                         const cYesNo& ask);

// The dialogs of the two palette commands and of the dialog's browse buttons.
cFileRequest LoadStagePaletteRequest();
cFileRequest SaveStagePaletteRequest();
cFileRequest TemplateStageRequest();
cFileRequest PaletteFileRequest();

// Replaces the stage palette with the file's lists; the placed objects that inherit
// from the stage palette take their values again, and the stage is marked modified.
// An unreadable file returns its message and changes nothing.
cCommandResult LoadStagePalette(cStageDocument& doc, const cStageRecords& records,
                                const std::filesystem::path& chosen);
// Writes the stage palette to the chosen file.
cCommandResult SaveStagePalette(const cStageRecords& records, const std::filesystem::path& chosen);

}  // namespace mn::stage
