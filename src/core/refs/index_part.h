#pragma once
// The references of one project file: who holds each (a placed entry and its cells, a
// palette entry, a database row, the stage's settings, ...), the way down to it inside
// the holder (flow, command, condition, page), its kind and its target. A part is built
// once and then only read, so the editor may swap it in from a worker thread.
//
// Placed entries are shared by every cell that holds an equal copy: a part keeps one
// holder per distinct placed entry with the list of its cells, so a stage of a million
// cells costs its distinct entries plus four bytes a cell, and each reference of such
// a holder is one use per cell.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "refs/ref_kinds.h"

namespace mn::refs {

enum eFileKind : std::uint8_t {
  kFileStage,
  kFileCommonPalette,
  kFileDatabase,
  kFileSystem,
  kFileWorldMap,
  kFileOptions,
  kFileVarNames,
};

enum eHolder : std::uint8_t {
  kHolderCells,          // a placed entry (m_nSub: entry kind) and its cells
  kHolderStagePalette,   // stage palette entry m_nIndex of kind m_nSub
  kHolderCommonPalette,  // common palette entry m_nIndex of kind m_nSub
  kHolderDefaultEntry,   // the project options' default entry of kind m_nSub
  kHolderTableRow,       // row m_nIndex of database table m_nSub
  kHolderStageSettings,  // the stage's settings
  kHolderBackground,     // background m_nIndex of the stage
  kHolderSystem,         // the system data
  kHolderWorldMap,       // the world map's settings
  kHolderWorldEvent,     // event m_nIndex, placed at (m_nX, m_nY)
  kHolderWorldTemplate,  // template m_nIndex of the event palette
  kHolderOptions,        // the project options
};

struct cHolder {
  std::uint8_t m_nType = kHolderCells;
  std::uint8_t m_nSub = 0;
  std::int32_t m_nIndex = 0;
  std::int32_t m_nX = 0;
  std::int32_t m_nY = 0;
  std::string m_strName;  // CP932, as stored
  std::uint32_t m_nCellsAt = 0;    // placed entries: their cells in cIndexPart::m_cells
  std::uint32_t m_nCellCount = 0;
};

// One step down inside a holder.
enum eStep : std::uint8_t {
  kStepFlow,            // flow m_nIndex of a character, or of "フローの変更"
  kStepCommand,         // command m_nIndex of a flow (m_nType: set * 64 + type)
  kStepEffect,          // effect command m_nIndex of an item (m_nType: set * 64 + type)
  kStepCondition,       // basic condition m_nIndex of a flow (m_nType: its kind)
  kStepAppearance,      // appearance condition m_nIndex of an entry (m_nType: its kind)
  kStepPage,            // page m_nIndex of a world event
  kStepSlot,            // element m_nIndex of a fixed list (system sounds and music)
};

struct cStep {
  std::uint8_t m_nStep = kStepFlow;
  std::uint8_t m_nType = 0;
  std::uint16_t m_nIndex = 0;
};

struct cRef {
  std::int32_t m_nTarget = 0;     // number; for files, an index into cIndexPart::m_paths
  std::uint32_t m_nHolder = 0;
  std::uint32_t m_nStepsAt = 0;
  std::uint16_t m_nKind = 0;      // eRefKind
  std::uint16_t m_nStepCount = 0;
};

class cIndexPart {
 public:
  cIndexPart(eFileKind kind, std::string file);

  eFileKind Kind() const { return m_nKind; }
  // The file's stored path ("data\stg4\a.stg4_513"), and its key for comparisons.
  const std::string& File() const { return m_strFile; }
  const std::string& FileKey() const { return m_strFileKey; }
  // "Stage2" for data\stg4\Stage2.stg4_513; empty for a file that is not a stage.
  const std::string& StageLabel() const { return m_strStageLabel; }

  const std::vector<cHolder>& Holders() const { return m_holders; }
  const std::vector<cRef>& Refs() const { return m_refs; }
  std::span<const cStep> StepsOf(const cRef& ref) const {
    return std::span<const cStep>(m_steps).subspan(ref.m_nStepsAt, ref.m_nStepCount);
  }
  std::span<const std::int32_t> CellsOf(const cHolder& holder) const {
    return std::span<const std::int32_t>(m_cells).subspan(holder.m_nCellsAt, holder.m_nCellCount);
  }
  // The stored path a file reference names.
  const std::string& PathOf(const cRef& ref) const { return m_paths[static_cast<std::size_t>(ref.m_nTarget)]; }
  eTarget TargetOf(const cRef& ref) const { return RefKindInfo(static_cast<eRefKind>(ref.m_nKind)).m_nTarget; }
  // Uses a reference stands for: one per cell of a placed entry, else one.
  std::size_t UsesOf(const cRef& ref) const;
  std::size_t UseCount() const;
  // The column and row of a cell of this stage.
  int PitchShift() const { return m_nPitchShift; }

  // The number of rows, entries or variables this file defines for a target kind
  // (the database its tables, the common palette its lists, a stage its palette lists
  // and variable names, the name table the common variables); -1 where it defines none.
  std::int32_t Bound(eTarget target) const { return m_anBounds[target]; }

  // References to target numbers first .. last (files: the one whose key is fileKey),
  // as indexes into Refs(), in holder order.
  void Find(eTarget target, std::int32_t first, std::int32_t last, std::vector<std::uint32_t>& out) const;
  void FindFile(eTarget target, std::string_view fileKey, std::vector<std::uint32_t>& out) const;

 private:
  friend class cPartBuilder;
  struct cPosting {
    std::uint8_t m_nTarget;
    std::int32_t m_nNumber;  // files: index into m_pathKeys
    std::uint32_t m_nRef;
  };

  eFileKind m_nKind;
  std::string m_strFile;
  std::string m_strFileKey;
  std::string m_strStageLabel;
  int m_nPitchShift = 0;
  std::array<std::int32_t, kTargetCount> m_anBounds;
  std::vector<cHolder> m_holders;
  std::vector<cRef> m_refs;
  std::vector<cStep> m_steps;
  std::vector<std::int32_t> m_cells;
  std::vector<std::string> m_paths;
  std::vector<std::string> m_pathKeys;
  // Sorted by target, number (files: path key), then reference.
  std::vector<cPosting> m_postings;
  std::size_t m_nUses = 0;
};

}  // namespace mn::refs
