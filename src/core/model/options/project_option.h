#pragma once
// The project options (data\PrjOption.dat): the default palette entries new entries
// are made from, the inheritance defaults of the three situations, the test-play game
// program and what happens to stage files of an older version.
#include <array>
#include <cstdint>
#include <string>

#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"
#include "record/field_record.h"
#include "record/load_warnings.h"
#include "record/record_file.h"

namespace mn::model {

// When inheritance defaults apply: a new stage palette entry, a common entry placed on
// the stage, a stage entry placed on the stage.
enum eInheritSituation : int { kSituationStage = 0, kSituationCommonPlace = 1, kSituationStagePlace = 2 };

class cProjectOption : public record::cFieldRecord {
 public:
  cProjectOption();

  // Indexed by entry kind (block, character, item).
  std::array<std::int32_t, 3> m_nDefPaletteStage = {0, 0, 0};
  std::array<std::int32_t, 3> m_nDefPaletteCommonPlace = {1, 1, 1};
  std::array<std::int32_t, 3> m_nDefPaletteStagePlace = {2, 2, 2};
  std::int32_t m_bAutoGameExe = 1;
  std::int32_t m_nOldStageMode = 0;  // 0 move to old_ver, 1 keep, 2 delete
  std::string m_strGameExe;

  cEdBlock m_entryDefBlock;
  cEdChara m_entryDefChara;
  cEdItem m_entryDefItem;
  // situation * 3 + kind: block, character, item "ステージ", then "コモン→配置", then
  // "ステージ→配置" (the stored order).
  std::array<cInheritFlags, 9> m_abbDefInherit;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  // The default palette and flags of a situation for an entry kind.
  int DefPalette(int situation, int kind) const;
  const cInheritFlags& DefInherit(int situation, int kind) const {
    return m_abbDefInherit[static_cast<std::size_t>(situation * 3 + kind)];
  }
  cInheritFlags& DefInherit(int situation, int kind) {
    return m_abbDefInherit[static_cast<std::size_t>(situation * 3 + kind)];
  }
  // The project's default entry of E's kind.
  template <class E>
  const E& DefaultEntry() const;

  // The three default entries normalised as every entry is after its read and before
  // its write, their commands validated: new palette entries are copies of them, so a
  // reference past the database must not travel into the palettes.
  void NormaliseDefaults(const cEntryContext& context);

  // The built-in flag vectors: "ステージ" all 0; both placing situations all 1 except
  // the appearance conditions, and for characters facing, group and carried items.
  static cInheritFlags DefaultFlags(int situation, int kind);

 private:
  void Upgrade(int version);
  std::int32_t m_nLegacy = 0;   // values and texts of old files, read and dropped
  std::string m_strLegacy;
};

template <>
inline const cEdBlock& cProjectOption::DefaultEntry<cEdBlock>() const { return m_entryDefBlock; }
template <>
inline const cEdChara& cProjectOption::DefaultEntry<cEdChara>() const { return m_entryDefChara; }
template <>
inline const cEdItem& cProjectOption::DefaultEntry<cEdItem>() const { return m_entryDefItem; }

// The "継承のデフォルト" page binds one check box per flag of the nine vectors, in
// their stored order: 3 x 11 + 3 x 37 + 3 x 13.
inline constexpr int kDefInheritCheckCount =
    3 * (cEdBlock::kGroupCount + cEdChara::kGroupCount + cEdItem::kGroupCount);
static_assert(kDefInheritCheckCount == 183);
inline constexpr const char* kDefInheritCountMismatch =
    "継承データの数が一致しません！(バグかデータファイルが破損しているかどちらか)";
inline constexpr const char* kDefInheritCountMismatchLog = "継承データの数が一致しません！";

inline constexpr const char* kProjectOptionPath = "data\\PrjOption.dat";
inline constexpr const char* kDefaultProjectOptionPath = "default\\PrjOption.dat";

// Reads the opened file into options (replaced only on success; members an old file
// does not store keep the values options has), then normalises the default entries
// against context: the database sizes and the common palette read before the options.
bool ReadProjectOptionBytes(cProjectOption& options, const record::cOpenedFile& file,
                            const cEntryContext& context, std::string* error);

// data\PrjOption.dat, else default\PrjOption.dat (a failure there keeps the values the
// options have), read as ReadProjectOptionBytes reads; with writeBack, a fallback is
// written to data\ at once. False when neither file could be read.
bool LoadProjectOptions(cProjectOption& options, const cEntryContext& context, record::cLoadWarnings& warnings,
                        bool writeBack = true);
// Normalises the default entries, then writes data\PrjOption.dat.
bool SaveProjectOptions(cProjectOption& options, const cEntryContext& context, std::string& error);

}  // namespace mn::model
