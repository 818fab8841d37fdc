/*
 * Builds the UTF-8 texts of the name selectors. TableNames and EntryNames pick one of the
 * context's name vectors by table, kind and palette, and Numbered puts each name's padded number
 * before it and converts the result from CP932. Database rows start at row 0, while palette
 * entries and variables start at 1, so each position and number line up as the header states.
 */
#include "flow/selector_texts.h"

#include "flow/condition_tables.h"
#include "flow/list_text_pieces.h"
#include "text/cp932.h"

namespace mn::flow {
namespace {

using record::eDatabaseTable;

const std::vector<std::string>* TableNames(const cListTextContext& names, eDatabaseTable table) {
  switch (table) {
    case eDatabaseTable::AnimeSet: return &names.m_animeSetNames;
    case eDatabaseTable::Anime: return &names.m_animeNames;
    case eDatabaseTable::SwordType: return &names.m_swordTypeNames;
    case eDatabaseTable::Effect: return &names.m_effectNames;
    case eDatabaseTable::CharaEffect: return &names.m_charaEffectNames;
    case eDatabaseTable::ScrEffect: return &names.m_scrEffectNames;
    case eDatabaseTable::Picture: return &names.m_pictureNames;
    case eDatabaseTable::Sound: return &names.m_soundNames;
    case eDatabaseTable::Bgm: return &names.m_bgmNames;
    // None, and any value the switch does not list, give null, which DatabaseRowTexts turns into
    // an empty list.
    case eDatabaseTable::None: break;
  }
  return nullptr;
}

const std::vector<std::string>* EntryNames(const cListTextContext& names, int kind, int palette) {
  const bool common = palette == 0;
  // Only palettes 0 and 1 get past this check, so a false common here always means stage.
  if (palette != 0 && palette != 1) return nullptr;
  switch (kind) {
    case 0: return common ? &names.m_commonBlockNames : &names.m_stageBlockNames;
    case 1: return common ? &names.m_commonCharaNames : &names.m_stageCharaNames;
    case 2: return common ? &names.m_commonItemNames : &names.m_stageItemNames;
    default: return nullptr;
  }
}

// Numbered texts of names[first..], converted for the screen.
std::vector<std::string> Numbered(const std::vector<std::string>& names, std::size_t first) {
  std::vector<std::string> texts;
  for (std::size_t k = first; k < names.size(); ++k)
    texts.push_back(text::Cp932ToUtf8(NumberedText(static_cast<long long>(k), names[k])));
  return texts;
}

}  // namespace

std::string NumberedText(long long number, const std::string& name) { return pieces::Digits3(number) + " " + name; }

std::vector<std::string> DatabaseRowTexts(const cListTextContext& names, eDatabaseTable table, const char* zeroLabel) {
  const std::vector<std::string>* rows = TableNames(names, table);
  if (!rows) return {};
  std::vector<std::string> texts = Numbered(*rows, 0);
  // The label replaces the whole text of row 0, number included; an empty table stays empty.
  if (zeroLabel && !texts.empty()) texts[0] = zeroLabel;
  return texts;
}

std::vector<std::string> PaletteEntryTexts(const cListTextContext& names, int kind, int palette) {
  const std::vector<std::string>* entries = EntryNames(names, kind, palette);
  return entries ? Numbered(*entries, 1) : std::vector<std::string>();
}

std::vector<std::string> VariableTexts(const cListTextContext& names, int scope) {
  // The eight character-variable texts come straight from their table, without numbers or
  // conversion.
  if (scope == 2) return {kCharaVarNames.begin(), kCharaVarNames.end()};
  if (scope != 0 && scope != 1) return {};
  return Numbered(pieces::VarNames(scope, names), 1);
}

}  // namespace mn::flow
