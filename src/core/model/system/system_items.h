#pragma once
// The small records inside the system data: status-window items, ranking settings per
// game mode, menu items and the System.ini entries the game falls back on.
#include <cstdint>
#include <string>

#include "model/system/value_lists.h"
#include "record/field_record.h"

namespace mn::model {

class cStatusItem : public record::cFieldRecord {
 public:
  std::int32_t m_bShow = 1;
  std::int32_t m_bSymbol = 1;
  std::int32_t m_nDigits = 0;
  std::int32_t m_bShowNumber = 0;  // HP and SP only
  std::string m_strLabel;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

inline constexpr int kRankingFlagCount = 5;

class cRankingSetting : public record::cFieldRecord {
 public:
  cRankingSetting();

  std::int32_t m_bOn = 1;
  cFlagList m_abColumns;  // score, time left, clear time, HP left, SP left

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;
  // "m_abColumns[i]".
  record::cFieldRef FieldExtra(std::string_view name, int index) override;
};

class cMenuItem : public record::cFieldRecord {
 public:
  std::int32_t m_bEnabled = 1;
  std::string m_strText;  // at most kMenuTextMaxBytes in the editor

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

inline constexpr int kMenuTextMaxBytes = 8;

class cIniEntry : public record::cFieldRecord {
 public:
  std::int32_t m_nKind = 0;  // 0: a number, 1: a text
  std::int32_t m_nDefault = 0;
  std::string m_strIdent;
  std::string m_strDefaultText;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

}  // namespace mn::model
