#pragma once
// Plain descriptions of the controls of a command editor, for the form builder: which
// member a control edits, its label, kind, range and step, its option table and when it
// is enabled. Members are named by key: "P<n>" for parameter n, otherwise the member
// name the record registers ("m_nTime", "m_nDir", "m_nCount", ...). Keys are unique
// within one command (no command owns both a movement and a shot record).
#include <cstdint>

#include "flow/option_table.h"

namespace mn::flow {

// Command: the command's base part; Move / Shot: its sub-records; Param: m_anParams;
// Record: the edited record itself (a condition or key condition).
enum class eFieldSource : std::int8_t { Command, Move, Shot, Param, Record };

enum class eFieldKind : std::int8_t {
  Number,         // integer spin box, m_nMin..m_nMax
  Decimal,        // double spin box, m_dMin..m_dMax in steps of m_dStep
  Check,          // check box, 0/1
  Options,        // selector over m_options; stored value = position + m_nMin
  Text,           // multi-line message text (29 lines of 39 characters)
  Code,           // one-line code text, 100 bytes, checked on OK
  Slider,         // slider with a numeric box
  DatabaseRow,    // selector over the rows of m_eTable (row 0 labelled m_szZeroLabel)
  PaletteEntry,   // selector over the entries of the palette chosen by m_szPaletteKey
  Variable,       // variable selector: scope by m_szScopeKey (0 common, 1 stage), or the
                  // fixed scope m_nIndex (0 common, 1 stage, 2 character) without one;
                  // common and stage selectors carry the "_" rename button
  FormationParam, // label, range and default from the formation table (m_nIndex)
  MoveTypeParam,  // label, range and default from the shot move-type table (m_nIndex)
  StatusRow,      // status row of the subject given by m_szScopeKey
  SettingRow,     // setting row of the subject given by m_szScopeKey
  SettingValue,   // option of the chosen setting row; stored lowest + position
  Graphic,        // graphic number whose range follows the graphic kind (m_szScopeKey)
  FlowsButton,    // "フローの設定": opens the flow editor on the command's own flows
};

enum class eDatabaseTable : std::int8_t {
  None, AnimeSet, Anime, SwordType, Effect, CharaEffect, ScrEffect, Picture, Sound, Bgm
};

// Enabled while the controller's value v has bit v set in m_nMask (values 0..31). An
// empty controller means always enabled.
struct cEnableRule {
  const char* m_szController = nullptr;
  std::uint32_t m_nMask = 0;
};

// Rules the simple masks cannot say; the form builder asks EnabledBySpecial.
enum class eSpecialRule : std::int8_t {
  None,
  StatusPercent,      // "％で指定": off for HP/SP of a character, else the row's flag
  StatusPercentMode,  // P15/P16: on only for HP/SP of a character
  StatusInvincible,   // P17: left side is a character status
  FormationAim,       // "ターゲットを狙って角度を設定": locked by some formations
};

// Option tables of subjects (kSubjectsChara) stand for the subject table whose row 0
// reads "主人公" while a block or item entry's own lists are edited.
struct cFieldDesc {
  eFieldSource m_eSource;
  const char* m_szKey;
  int m_nParam;            // parameter index for eFieldSource::Param
  const char* m_szLabel;   // UTF-8
  eFieldKind m_eKind;
  std::int32_t m_nMin = 0;
  std::int32_t m_nMax = 0;
  double m_dStep = 1.0;
  cOptionTable m_options = {};
  eDatabaseTable m_eTable = eDatabaseTable::None;
  const char* m_szZeroLabel = nullptr;   // label of row 0 of a database selector
  const char* m_szScopeKey = nullptr;    // the control that picks scope / palette / kind
  int m_nIndex = 0;                      // formation / move-type parameter 0..2
  cEnableRule m_enable = {};
  cEnableRule m_enable2 = {};            // both rules must hold
  eSpecialRule m_eSpecial = eSpecialRule::None;
  bool m_bShowOnly = false;              // shown but never editable
  // A variable selector lists the eight character variables instead while the control
  // m_szCharaVarKindKey holds m_nCharaVarKindValue (a status side) and the control
  // m_szCharaVarRowKey holds 0 (the status row "キャラ変数").
  const char* m_szCharaVarKindKey = nullptr;
  int m_nCharaVarKindValue = 0;
  const char* m_szCharaVarRowKey = nullptr;
};

// When the controller takes a value in m_nMask, the target is set to m_nValue and, if
// m_bLock, disabled (the message's "一時停止", the formations' aim option).
struct cForceRule {
  const char* m_szController;
  std::uint32_t m_nMask;
  const char* m_szTarget;
  std::int32_t m_nValue;
  bool m_bLock;
};

constexpr std::uint32_t Bit(int v) { return 1u << v; }

}  // namespace mn::flow
