/*
 * Carries out the new-stage dialog and the two stage-palette commands. NewStage asks first, checks
 * the palette file, loads the newest template into a fresh stage and applies the chosen palette.
 * Only then does it move the fresh stage into the records. LoadStagePalette and SaveStagePalette
 * turn the chosen path into its stored form and read or write the palette. Every failure goes into
 * a cCommandResult whose m_bOk stays false.
 */
#include "stage/new_stage.h"

#include <system_error>

#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "record/record_file.h"
#include "stage/palette_refresh.h"
#include "stage/stage_file.h"
#include "stage/stage_paths.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace fs = std::filesystem;
namespace {

std::string NotFoundText(const char* what, const std::string& storedPath) {
  // Stored paths are CP932 bytes, so the path is converted before it joins the UTF-8 message.
  return std::string(what) + " " + text::Cp932ToUtf8(storedPath) + " が見つかりません！";
}

// Reads a stage palette file into stage; false with the message in result.
bool ReadPaletteInto(cStage& stage, const std::string& storedPath, const cStageRecords& records,
                     cCommandResult& result) {
  std::string error;
  model::cStagePalette palette;
  if (!model::LoadStagePaletteFile(palette, storedPath, records.m_common, records.m_options,
                                   records.EntryContext(), &error)) {
    result.Add(error, kErrorCaption, error);
    return false;
  }
  // The palette is replaced only after the whole file has loaded, so a failed read leaves the
  // stage's palette as it was.
  stage.m_palette = std::move(palette);
  RefreshPlacedFromStage(stage, records.m_common);
  return true;
}

cFileRequest Request(const char* folder, const char* title, const char* filter, const char* pattern,
                     const char* ext) {
  cFileRequest request;
  request.m_strFolder = folder;
  request.m_strTitle = title;
  request.m_strFilter = filter;
  request.m_strPattern = pattern;
  request.m_strDefaultExt = ext;
  return request;
}

using K = record::eFieldKind;

constexpr record::cFieldDesc Browse(const char* key) {
  record::cFieldDesc d{key, "参照...", K::Button};
  d.m_bInline = true;
  return d;
}

constexpr record::cFieldDesc PaletteFileField() {
  record::cFieldDesc d{"m_strPaletteFile", "ステージパレットファイル", K::Line, 0, 0, 1, kMaxStagePathBytes};
  // The path line is enabled only while m_nPalette holds kNewPaletteFile; the browse button below
  // uses the same rule.
  d.m_enable = {"m_nPalette", record::Bit(kNewPaletteFile)};
  return d;
}

constexpr record::cFieldDesc BrowsePalette() {
  record::cFieldDesc d = Browse("browsePalette");
  d.m_enable = {"m_nPalette", record::Bit(kNewPaletteFile)};
  return d;
}

// The member keys match the names RegisterFields registers, and the browse keys name no member:
// the dialog handles those buttons.
const record::cFieldDesc kNewStageForm[] = {
    {"m_strTemplate", "テンプレートステージ", K::Line, 0, 0, 1, kMaxStagePathBytes},
    Browse("browseTemplate"),
    {"m_nPalette", "ステージパレット", K::Options, 0, 3, 1, 0, kNewStagePaletteChoices},
    PaletteFileField(),
    BrowsePalette(),
    {nullptr, "※テンプレートステージは最新バージョンのファイルが読み込まれます。", K::Label},
};

}  // namespace

cFileRequest LoadStagePaletteRequest() {
  return Request("data\\plt4", "読み込むファイルの選択", "StagePaletteFile ( *.plt4 )", "*.plt4", "");
}
cFileRequest SaveStagePaletteRequest() {
  return Request("data\\plt4\\", "保存先のファイルの選択", "StagePaletteFile ( *.plt4 )", "*.plt4", "plt4");
}
cFileRequest TemplateStageRequest() {
  return Request("data\\stg4\\", "ステージの選択", "StageFile ( *.stg4_* )", "*.stg4_*", "");
}
void cNewStageChoices::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_strTemplate, "m_strTemplate");
  r.Add(m_nPalette, "m_nPalette");
  r.Add(m_strPaletteFile, "m_strPaletteFile");
}

std::span<const record::cFieldDesc> NewStageForm() { return kNewStageForm; }

cFileRequest PaletteFileRequest() {
  return Request("data\\plt4\\", "ステージパレットの選択", "PaletteFile ( *.plt4 )", "*.plt4", "");
}

cNewStageResult NewStage(cStageDocument& doc, const cStageRecords& records, const cNewStageChoices& choices,
                         const cYesNo& ask) {
  cNewStageResult out;
  // A null ask skips the question; a refusal returns StayInDialog with no message added.
  if (ask && !ask(kNewStageQuestion, kNewStageQuestionCaption)) {
    out.m_eOutcome = eNewStage::StayInDialog;
    return out;
  }
  cCommandResult& result = out.m_result;
  std::error_code ec;
  // The palette file is checked before any template is read, so a missing file fails early with
  // the live stage untouched.
  if (choices.m_nPalette == kNewPaletteFile &&
      !fs::is_regular_file(text::NativePath(choices.m_strPaletteFile), ec)) {
    result.Add(NotFoundText("ステージパレットファイル", choices.m_strPaletteFile), kErrorCaption);
    return out;
  }

  const cStageContext context = records.Context();
  cStage fresh;
  fresh.m_nWheelDirection = records.m_stage.m_nWheelDirection;
  fresh.SetDefaults();
  // An empty template path leaves fresh at its defaults; otherwise the newest tagged stage file
  // for that stored path is loaded over them.
  if (!choices.m_strTemplate.empty()) {
    std::string found;
    if (!record::FindNewestTagged(choices.m_strTemplate, kStageExtension, found)) {
      result.Add(NotFoundText("ステージファイル", choices.m_strTemplate), kErrorCaption);
      return out;
    }
    std::string error;
    if (!LoadStageFile(fresh, found, context, &error)) {
      result.Add(StageReadFailedText(found), kErrorCaption, error);
      return out;
    }
  }

  // kNewPaletteTemplate falls to default and keeps whatever palette fresh already holds: the
  // template's, or the defaults' when no template was given.
  switch (choices.m_nPalette) {
    case kNewPaletteEmpty: fresh.m_palette.ResetToDefaults(records.m_options); break;
    case kNewPaletteCommon: model::StagePaletteFromCommon(fresh.m_palette, records.m_common, records.m_options); break;
    case kNewPaletteFile:
      if (!ReadPaletteInto(fresh, choices.m_strPaletteFile, records, result)) return out;
      break;
    default: break;  // the template's palette
  }
  // Nothing in records has changed before the move below, so every earlier return leaves the live
  // stage exactly as it was.
  fresh.ValidateStage(context);
  records.m_stage = std::move(fresh);
  doc.StageCreated();
  result.m_bOk = true;
  out.m_eOutcome = eNewStage::Created;
  return out;
}

cCommandResult LoadStagePalette(cStageDocument& doc, const cStageRecords& records, const fs::path& chosen) {
  cCommandResult result;
  std::string stored;
  // The chosen path becomes the stored form that the palette file helpers take.
  MakeRelative(chosen, stored);
  cStage& stage = records.m_stage;
  if (!ReadPaletteInto(stage, stored, records, result)) return result;
  // Validation and the modified mark follow only a successful read; a failed read returns before
  // either.
  stage.ValidateStage(records.Context());
  doc.MarkStageModified();
  result.m_bOk = true;
  return result;
}

cCommandResult SaveStagePalette(const cStageRecords& records, const fs::path& chosen) {
  cCommandResult result;
  std::string stored;
  MakeRelative(chosen, stored);
  std::string error;
  // Saving writes only the palette, so the stage is not marked modified.
  if (!model::SaveStagePaletteFile(records.m_stage.m_palette, stored, &error)) {
    result.Add(error, kErrorCaption, error);
    return result;
  }
  result.m_bOk = true;
  return result;
}

}  // namespace mn::stage
