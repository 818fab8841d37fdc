/*
 * Turns one use (an index part and one of its references) into words and into a place the editor
 * can open. HolderText names the holder (cells, palette entry, database row, settings, world map);
 * StepText names each step on the path from the holder to the reference; PlaceText joins them with
 * the separator and inserts the kind's field label. PlaceOf copies the holder, the cell and the
 * first step into a plain value, and EntryEditorPage finds which entry editor page shows that
 * place by searching the form pages for a member key.
 */
#include "refs/use_place.h"

#include <cstdio>
#include <span>

#include "flow/command_catalogue.h"
#include "flow/condition_tables.h"
#include "flow/option_table.h"
#include "model/entries/entry_forms.h"
#include "model/system/system_texts.h"
#include "text/cp932.h"

namespace mn::refs {
namespace {

// The separator between levels of a place, shared by every text built here.
constexpr const char* kSeparator = " › ";
// Indexed by entry kind: 0 block, 1 character, 2 item.
constexpr const char* kKindWords[] = {"ブロック", "キャラ", "アイテム"};
constexpr const char* kPaletteWords[] = {"ブロックパレット", "キャラパレット", "アイテムパレット"};

std::string Number3(int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", n);
  return digits;
}

// " 名前", or nothing for an entry without a name.
std::string SpacedName(const std::string& name) { return name.empty() ? std::string() : " " + text::Cp932ToUtf8(name); }

// Kinds outside 0..2 give an empty word instead of reading past the arrays.
const char* KindWord(int kind) { return kind >= 0 && kind < 3 ? kKindWords[kind] : ""; }
const char* PaletteWord(int kind) { return kind >= 0 && kind < 3 ? kPaletteWords[kind] : ""; }

// "名前" or, for an entry without one, what it is.
std::string NameOr(const std::string& name, const char* otherwise) {
  // Entry names are stored as CP932 and are converted to UTF-8 here.
  return name.empty() ? std::string(otherwise) : text::Cp932ToUtf8(name);
}

std::string CommandName(int packed) {
  // A packed command holds its group times 64 plus its number within the group: 130 asks for group
  // 2, command 2.
  const char* name = flow::CommandName(packed / 64, packed % 64);
  // A null or empty catalogue name falls back to the generic word for a command.
  return name && *name ? name : "コマンド";
}

std::string ConditionName(int kind) {
  const char* name = flow::TableText(flow::kConditionKinds, kind);
  // An unknown condition kind falls back to the generic word for a condition.
  return name && *name ? name : "条件";
}

std::string SlotText(eRefKind kind, int index) {
  // Only the system sound and system music lists have element labels; every other kind gets an
  // empty list.
  const std::span<const char* const> labels =
      kind == kRefSystemSe ? model::SystemSeLabels() : kind == kRefSystemBgm ? model::MusicLabels()
                                                                            : std::span<const char* const>();
  if (index >= 0 && static_cast<std::size_t>(index) < labels.size()) return labels[static_cast<std::size_t>(index)];
  // Without a label the element is shown counted from 1: index 4 gives "5".
  return std::to_string(index + 1);
}

std::string StepText(const cStep& step, eRefKind kind) {
  // Flows, conditions and pages are shown counted from 1.
  const int n = step.m_nIndex + 1;
  switch (step.m_nStep) {
    case kStepFlow: return "フロー " + std::to_string(n);
    case kStepCommand: return CommandName(step.m_nType);
    case kStepEffect: return std::string("効果") + kSeparator + CommandName(step.m_nType);
    case kStepCondition: return "条件 " + std::to_string(n) + kSeparator + ConditionName(step.m_nType);
    case kStepAppearance: return "出現条件 " + std::to_string(n) + kSeparator + ConditionName(step.m_nType);
    case kStepPage: return "ページ " + std::to_string(n);
    case kStepSlot: return SlotText(kind, step.m_nIndex);
    default: return {};
  }
}

}  // namespace

std::string HolderText(const cIndexPart& part, const cHolder& holder, std::int32_t cell) {
  const std::string stage = part.StageLabel().empty() ? std::string() : text::Cp932ToUtf8(part.StageLabel()) + " ";
  switch (holder.m_nType) {
    case kHolderCells: {
      // A cell packs its column in the low PitchShift bits and its row above them: with a shift of
      // 8, cell 1292 is (12,5). A negative cell, for a holder that is not a placed entry, shows as
      // (0,0).
      const int x = cell < 0 ? 0 : cell & ((1 << part.PitchShift()) - 1);
      const int y = cell < 0 ? 0 : cell >> part.PitchShift();
      return stage + "(" + std::to_string(x) + "," + std::to_string(y) + ") " +
             NameOr(holder.m_strName, KindWord(holder.m_nSub));
    }
    case kHolderStagePalette:
      return stage + "[ステージ]" + PaletteWord(holder.m_nSub) + " " + Number3(holder.m_nIndex) +
             SpacedName(holder.m_strName);
    case kHolderCommonPalette:
      return std::string("[コモン]") + PaletteWord(holder.m_nSub) + " " + Number3(holder.m_nIndex) +
             SpacedName(holder.m_strName);
    case kHolderDefaultEntry:
      return std::string("プロジェクトオプション") + kSeparator + "パレットデータのデフォルト設定" + kSeparator +
             KindWord(holder.m_nSub);
    case kHolderTableRow:
      // For a database row m_nSub is the table's eTarget, so the table's own label is shown.
      return std::string("データベース") + kSeparator + TargetInfo(static_cast<eTarget>(holder.m_nSub)).m_szLabel +
             " " + Number3(holder.m_nIndex) + SpacedName(holder.m_strName);
    case kHolderStageSettings: return stage + "ステージの設定";
    // Backgrounds and event templates are numbered from 1 in the text.
    case kHolderBackground: return stage + "ステージの設定" + kSeparator + "背景 " + std::to_string(holder.m_nIndex + 1);
    case kHolderSystem: return "システムの設定";
    case kHolderWorldMap: return "ワールドマップの設定";
    case kHolderWorldEvent:
      return "ワールドマップ (" + std::to_string(holder.m_nX) + "," + std::to_string(holder.m_nY) + ")" +
             SpacedName(holder.m_strName);
    case kHolderWorldTemplate:
      return "イベントパレット " + Number3(holder.m_nIndex + 1) + SpacedName(holder.m_strName);
    case kHolderOptions: return "プロジェクトオプション";
    default: return {};
  }
}

std::string PlaceText(const cUse& use) {
  // A use without a part or a reference has no place and gives empty text.
  if (!use.m_pPart || !use.m_pRef) return {};
  const cIndexPart& part = *use.m_pPart;
  const cRef& ref = *use.m_pRef;
  const eRefKind kind = static_cast<eRefKind>(ref.m_nKind);
  // m_nHolder indexes the part's holder list; the cell only matters for placed entries.
  std::string text = HolderText(part, part.Holders()[ref.m_nHolder], use.m_nCell);
  const std::span<const cStep> steps = part.StepsOf(ref);
  const char* field = RefKindInfo(kind).m_szField;
  bool fieldDone = false;
  for (const cStep& step : steps) {
    // A list element reads after its list: "効果音 › 決定".
    if (step.m_nStep == kStepSlot && !fieldDone) {
      text += std::string(kSeparator) + field;
      fieldDone = true;
    }
    text += kSeparator + StepText(step, kind);
  }
  // Without a list element the field label ends the text, after every step.
  if (!fieldDone) text += std::string(kSeparator) + field;
  return text;
}

cPlace PlaceOf(const cUse& use) {
  cPlace place;
  // A use without a part or a reference yields the default place, with no file.
  if (!use.m_pPart || !use.m_pRef) return place;
  const cIndexPart& part = *use.m_pPart;
  const cHolder& holder = part.Holders()[use.m_pRef->m_nHolder];
  place.m_nKind = static_cast<eRefKind>(use.m_pRef->m_nKind);
  place.m_strFile = part.File();
  place.m_nFile = part.Kind();
  place.m_nHolder = static_cast<eHolder>(holder.m_nType);
  place.m_nSub = holder.m_nSub;
  place.m_nIndex = holder.m_nIndex;
  // A world event's coordinates come from the holder; a placed entry's come from its cell below
  // and take precedence.
  if (holder.m_nType == kHolderWorldEvent) {
    place.m_nX = holder.m_nX;
    place.m_nY = holder.m_nY;
  }
  if (use.m_nCell >= 0) {
    place.m_nX = use.m_nCell & ((1 << part.PitchShift()) - 1);
    place.m_nY = use.m_nCell >> part.PitchShift();
  }
  const std::span<const cStep> steps = part.StepsOf(*use.m_pRef);
  // Only the first step decides the editor page: a flow gives the flows page and its index,
  // appearance conditions and item effects their pages, a page or list element only its index;
  // anything else leaves the main page.
  if (!steps.empty()) {
    const cStep& first = steps.front();
    switch (first.m_nStep) {
      case kStepFlow:
        place.m_nPage = kPageFlows;
        place.m_nFlow = first.m_nIndex;
        break;
      case kStepAppearance: place.m_nPage = kPageAppearance; break;
      case kStepEffect: place.m_nPage = kPageEffects; break;
      case kStepPage:
      case kStepSlot: place.m_nSlot = first.m_nIndex; break;
      default: break;
    }
  }
  return place;
}

}  // namespace mn::refs

namespace mn::refs {
namespace {

// The member whose field shows a reference of an entry's own (what the page search
// looks for).
const char* EntryMemberOf(eRefKind kind) {
  // Kinds not listed, the inheritance kinds among them, fall back to the inherited palette member.
  switch (kind) {
    case kRefBlockExcGraphic:
    case kRefCharaExcGraphic:
    case kRefItemExcGraphic: return "m_nGraphicNo";
    case kRefBlockItemCommon:
    case kRefBlockItemStage: return "m_nItemPalette";
    case kRefCharaAnimeSet: return "m_nAnimeSet";
    case kRefCharaStartEffect: return "m_nStartEffect";
    case kRefCharaDeathEffect: return "m_nDeathEffect";
    case kRefCharaBodyHitEffect: return "m_nBodyHitEffect";
    case kRefItemSound: return "m_nSound";
    default: return "m_nInheritPalette";
  }
}

}  // namespace

int EntryEditorPage(const cPlace& place) {
  // Flows, effects and appearance conditions are found through a member known to sit on their
  // page; otherwise the page of the entry's own field is searched for.
  const char* member = place.m_nPage == kPageFlows     ? "m_bbInherit[36]"
                       : place.m_nPage == kPageEffects ? "m_bbInherit[12]"
                       : place.m_nPage == kPageAppearance ? "m_nJudgeType"
                                                          : EntryMemberOf(place.m_nKind);
  // m_nSub holds the entry kind here. The first page holding the member wins; when none does, the
  // first page is returned.
  const std::span<const record::cFormPage> pages = model::EntryPages(place.m_nSub);
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const record::cFieldDesc& field : pages[p].m_fields)
      if (field.m_szKey && std::string_view(field.m_szKey) == member) return static_cast<int>(p);
  return 0;
}

}  // namespace mn::refs
