#pragma once
// What blocks, characters and items have in common: the inheritance source and flags,
// the appearance conditions, the graphic, the mark, the name and the map position, and
// the pieces of the stored layout they share. The entries know nothing of the database
// or the palettes: owners hand them the sizes and parent lists they need.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "flow/condition.h"
#include "flow/flow_context.h"
#include "record/checked_container.h"
#include "record/field_record.h"

namespace mn::model {

enum eEntryKind : int { kKindBlock = 0, kKindChara = 1, kKindItem = 2 };
// The inheritance source ("継承パレット"), also the palette of an obtained item.
enum eInheritPalette : int { kPaletteNone = 0, kPaletteCommon = 1, kPaletteStage = 2 };

// Graphic kinds.
enum eGraphicKind : int { kGraphicBlock = 0, kGraphicChara = 1, kGraphicItem = 2, kGraphicShot = 3, kGraphicExc = 4 };
inline constexpr int kMaxGraphicNo = 119;
// Not a graphic kind of an entry: what the picture list "一覧" of a mark number shows.
inline constexpr int kMarkSheet = 5;

using cInheritFlags = record::cCheckedVector<std::int8_t>;
template <class E>
using cEntryList = record::cCheckedVector<E>;

// What normalisation needs from the rest of the project.
struct cEntryContext {
  flow::cDatabaseSizes m_database;
  int m_nCharaExcBmps = 0;  // rows of the exclusive-bitmap table, row 0 included
  flow::cPaletteSizes m_palettes;
};

// Entries in the list of `kind` of palette 1 (common) or 2 (stage); 0 for any other.
int PaletteListSize(const flow::cPaletteSizes& sizes, int kind, int palette);

// One member of an inheritance group: the name the record registers it under, or the
// name of a sub-list ("m_listConditions", ...).
struct cGroupMember {
  const char* m_szMember;
  int m_nGroup;
};

class cEntryBase : public record::cFieldRecord {
 public:
  std::int8_t m_nInheritPalette = 0;
  std::int16_t m_nInheritData = 0;
  std::int8_t m_nJudgeType = 0;
  std::int8_t m_bLatch = 0;
  std::int16_t m_nGraphicNo = 0;
  std::int8_t m_nGraphicKind = 0;
  std::int16_t m_nGraphicFrame = 0;
  std::int8_t m_bTransparent = 0;
  std::int8_t m_nMarkDisplay = 0;
  std::int16_t m_nMarkNo = 0;
  std::string m_strName;

  // The cell of a placed entry (set by the stage when it writes); 0 in palettes.
  std::int16_t m_nPosX = 0;
  std::int16_t m_nPosY = 0;
  cInheritFlags m_bbInherit;
  record::cCheckedVector<flow::cCondition> m_listConditions;

  // An entry whose graphic number is 0 is empty: no object.
  bool IsEmpty() const { return m_nGraphicNo == 0; }
  bool Inherits(int group) const {
    return group >= 0 && static_cast<std::size_t>(group) < m_bbInherit.size() &&
           m_bbInherit[static_cast<std::size_t>(group)] != 0;
  }
  void ClearInheritFlags() { std::fill(m_bbInherit.begin(), m_bbInherit.end(), std::int8_t{0}); }
  bool AnyInherited() const {
    return std::any_of(m_bbInherit.begin(), m_bbInherit.end(), [](std::int8_t flag) { return flag != 0; });
  }

  // "m_bbInherit[g]": the flag of group g, which the editors' "継承→" boxes edit.
  record::cFieldRef FieldExtra(std::string_view name, int index) override;

 protected:
  explicit cEntryBase(int groups, int graphicKind);

  // Layout pieces: position, (the character's extra value), flags, conditions.
  void ReadPosition(record::cByteReader& in);
  void WritePosition(record::cByteWriter& out) const;
  void ReadInheritAndConditions(record::cByteReader& in);
  void WriteInheritAndConditions(record::cByteWriter& out) const;
  record::cDumpNode DumpCommon() const;

  // Files before 219 numbered the shot graphics from 0.
  void UpgradeShotGraphic(int version);
  // Keeps the flag vector at the entry's group count whatever a file stored.
  void FitInheritFlags(int groups);
  // A source naming an entry beyond its palette list becomes 0 / 0.
  void NormaliseSource(const flow::cPaletteSizes& sizes, int kind);
  // Copies from the registered members of every group set in mask; fieldGroups gives
  // the group of each registered numeric member, textGroups of each text (-1: never
  // inherited).
  void CopyGroups(const cEntryBase& from, const cInheritFlags& mask, std::span<const int> fieldGroups,
                  std::span<const int> textGroups);
  // The parent named by the source, or nullptr (a source beyond its list turns the
  // palette off).
  template <class E>
  const E* FindParent(const cEntryList<E>* common, const cEntryList<E>* stage);
  bool EqualCommon(const cEntryBase& other) const;
};

// A flag vector as stored: int32 count, then one byte per flag.
void ReadInheritFlags(cInheritFlags& flags, record::cByteReader& in);
void WriteInheritFlags(const cInheritFlags& flags, record::cByteWriter& out);

// Resizes flags to size (new flags 0), moves every flag from index on one place up
// (the last drops out) and sets flag index to value: how old files gain new groups.
void InsertInheritFlag(cInheritFlags& flags, int size, int index, std::int8_t value);

// The group of each registered member of a record, in registration order, from its
// group table (what CopyGroups walks).
struct cGroupIndex {
  std::vector<int> m_fields;
  std::vector<int> m_texts;
};
cGroupIndex BuildGroupIndex(const record::cFieldRecord& sample, std::span<const cGroupMember> groups);
// The group a member belongs to, or -1.
int GroupOf(std::span<const cGroupMember> groups, std::string_view member);

template <class E>
const E* cEntryBase::FindParent(const cEntryList<E>* common, const cEntryList<E>* stage) {
  if (m_nInheritPalette == kPaletteNone || m_nInheritData == 0) return nullptr;
  const cEntryList<E>* list = m_nInheritPalette == kPaletteCommon  ? common
                              : m_nInheritPalette == kPaletteStage ? stage
                                                                   : nullptr;
  if (!list || m_nInheritData < 0 || static_cast<std::size_t>(m_nInheritData) >= list->size()) {
    m_nInheritPalette = kPaletteNone;
    return nullptr;
  }
  return &(*list)[static_cast<std::size_t>(m_nInheritData)];
}

}  // namespace mn::model
