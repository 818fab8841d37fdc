#pragma once
// An event placed on one cell of the world map, with its pages. A page of type
// "world" is a world: it names the stage file to start, carries a world number and
// the conditions under which it appears. The same record serves the event palette's
// templates, whose cell position has no meaning.
#include <cstdint>
#include <string>

#include "record/checked_container.h"
#include "record/field_record.h"

namespace mn::worldmap {

enum eWorldEventType : std::int32_t { kEventWorld = 0, kEventRoad = 1, kEventWall = 2 };

// World numbers run 1 ... 999; 0 is "no number" (cleared from the start).
inline constexpr int kMaxWorldNumber = 999;
// Files up to this version store no total-score condition.
inline constexpr int kLastVersionWithoutTotalScore = 208;

class cWorldEventPage : public record::cFieldRecord {
 public:
  std::int32_t m_nType = kEventWorld;
  std::int32_t m_nGraphic = 0;            // row of "bmp\WorldEvent.bmp"
  std::int32_t m_nWorldNumber = 0;        // 0 ... 999
  std::int32_t m_nPassable = 0;           // passable without clearing
  std::int32_t m_nPlayableAfterClear = 0;
  std::int32_t m_nOnGameClear = 0;        // 0 nothing, 1 second round, 2 back to the title
  std::int32_t m_nAppearWorld = 0;        // world that must be cleared; 0 always appears
  std::int32_t m_nVariable = 0;           // common variable; 0 no variable condition
  std::int32_t m_nVariableValue = 0;
  std::int32_t m_nCompare = 0;            // 0 equal ... 5 below
  std::int32_t m_nTotalScore = 0;         // total score at least
  std::string m_strWorldName;             // at most 20 characters
  std::string m_strStageFile;             // stored path of the start stage

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
};

class cWorldEvent : public record::cFieldRecord {
 public:
  // A new event sits at (0, 0), has no name and one default page.
  cWorldEvent();

  std::int32_t m_nX = 0;
  std::int32_t m_nY = 0;
  std::string m_strName;  // at most 20 characters
  record::cCheckedVector<cWorldEventPage> m_aPages;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  // Memory an undo snapshot reckons for this event.
  std::size_t SnapshotBytes() const { return 76 + 16 * m_aPages.size(); }
};

}  // namespace mn::worldmap
