#pragma once
// The editing form of a record as data. One descriptor per control names what it edits:
// a member by the name the record registers ("m_nSpeed"), an element of an array or a
// list ("m_abStock[16]") or a parameter of a command ("P3"), optionally inside a
// sub-record the record owns (m_szRecord: "move", "shot", "m_listStatus[2]"). The
// editor's one form builder binds every control through the record's field registrar,
// so no range, option table or rule is typed twice. What depends on other values (a
// range that follows a kind, a rule a mask cannot say) is answered by the rules of the
// record's family (record/field_rules.h).
#include <cstdint>
#include <span>

namespace mn::record {

// Option texts (UTF-8) in the order a selector lists them.
using cOptionTable = std::span<const char* const>;

enum class eFieldKind : std::int8_t {
  Number,          // integer edit with spin: m_nMin..m_nMax in steps of m_dStep
  Decimal,         // decimal edit with spin: m_dMin..m_dMax in steps of m_dStep
  Check,           // check box, 0 / 1
  Options,         // selector over m_options; stored value = position + m_nMin
  Line,            // one-line text of at most m_nMaxBytes CP932 bytes
  Text,            // multi-line text: m_nLines lines of m_nLineChars characters
  Code,            // one-line code text of at most m_nMaxBytes bytes, checked on OK
  Slider,          // slider m_nMin..m_nMax with a numeric box beside it
  Path,            // a stored path relative to the project folder, with "参照"
  DatabaseRow,     // selector over the rows of m_eTable (row 0 labelled m_szZeroLabel)
  PaletteEntry,    // selector over the entries of the palette the control m_szScopeKey
                   // chooses (m_nIndex: 0 blocks, 1 characters, 2 items)
  Variable,        // variable selector: scope by the control m_szScopeKey (0 common,
                   // 1 stage), or the fixed scope m_nIndex (0, 1, 2 character)
  Graphic,         // graphic number whose range follows the kind in m_szScopeKey (or the
                   // fixed sheet m_nIndex); "一覧" picks it (and the cell m_szCellKey
                   // too, when it is editable)
  FormationParam,  // label and range from the formation table (m_nIndex 0..2)
  MoveTypeParam,   // label and range from the shot move-type table (m_nIndex 0..2)
  StatusRow,       // status row of the subject the control m_szScopeKey chooses
  SettingRow,      // setting row of the subject the control m_szScopeKey chooses
  SettingValue,    // option of the chosen setting row; stored lowest value + position
  Button,          // a push button; what it does is the dialog's, found by m_szKey
  Label,           // a line of text; with a key, a line whose text the rules or the dialog give
  Group,           // a titled frame around the controls that follow
  Column,          // the controls that follow start a new column
};

enum class eDatabaseTable : std::int8_t {
  None, AnimeSet, Anime, SwordType, Effect, CharaEffect, ScrEffect, Picture, Sound, Bgm
};

// Enabled while the controller's value v has bit v set in m_nMask (values 0..31). No
// controller: always enabled.
struct cEnableRule {
  const char* m_szController = nullptr;
  std::uint32_t m_nMask = 0;
};

constexpr std::uint32_t Bit(int v) { return 1u << v; }

// When the controller takes a value in m_nMask, the target is set to m_nValue and, with
// m_bLock, disabled.
struct cForceRule {
  const char* m_szController;
  std::uint32_t m_nMask;
  const char* m_szTarget;
  std::int32_t m_nValue;
  bool m_bLock;
};

// How the "参照" button of a path field chooses its file.
struct cFileChooserDesc {
  const char* m_szFolder;   // stored path of the folder it opens in
  const char* m_szFilter;   // shown filter text
  const char* m_szPattern;  // file patterns, ';'-separated
  const char* m_szTitle;
  // Media and pictures: a file chosen outside the project may be copied into m_szFolder
  // (other files outside the project are refused).
  bool m_bOfferCopy = false;
};

struct cFieldDesc {
  const char* m_szKey = nullptr;  // member, "name[i]" or "P<n>"; nullptr for layout kinds
  const char* m_szLabel = "";     // UTF-8
  eFieldKind m_eKind = eFieldKind::Label;
  std::int32_t m_nMin = 0;
  std::int32_t m_nMax = 0;
  double m_dStep = 1.0;
  std::int32_t m_nMaxBytes = 0;   // Line, Path, Code: CP932 bytes; Text: its buffer
  cOptionTable m_options = {};
  const char* m_szRecord = nullptr;  // the sub-record holding the member; nullptr: the record
  double m_dMin = 0;                 // Decimal
  double m_dMax = 0;
  std::int32_t m_nLines = 0;         // Text: lines, characters per line, and whether a
  std::int32_t m_nLineChars = 0;     // double-byte character counts as one
  bool m_bCountChars = false;
  eDatabaseTable m_eTable = eDatabaseTable::None;
  const char* m_szZeroLabel = nullptr;
  const char* m_szScopeKey = nullptr;
  int m_nIndex = 0;
  cEnableRule m_enable = {};
  cEnableRule m_enable2 = {};        // both rules must hold
  std::int8_t m_nSpecial = 0;        // a rule of the record family; 0 none
  bool m_bShowOnly = false;          // shown, never editable
  bool m_bInline = false;            // placed beside the control before it
  const cFileChooserDesc* m_pChooser = nullptr;
  // Graphic: the cell member that the picture list "一覧" sets together with the number.
  const char* m_szCellKey = nullptr;
  // A variable selector lists the eight character variables instead while the control
  // m_szCharaVarKindKey holds m_nCharaVarKindValue and m_szCharaVarRowKey holds 0.
  const char* m_szCharaVarKindKey = nullptr;
  int m_nCharaVarKindValue = 0;
  const char* m_szCharaVarRowKey = nullptr;
  // Options whose stored values are not consecutive: the value of each option, in the
  // order of m_options. Empty: an option stores its position + m_nMin.
  std::span<const std::uint8_t> m_values = {};

  // Kinds that edit a member (the others only lay the form out or act).
  bool Binds() const {
    return m_eKind != eFieldKind::Button && m_eKind != eFieldKind::Label &&
           m_eKind != eFieldKind::Group && m_eKind != eFieldKind::Column;
  }
};

// A form of several pages (a property sheet): each page a title and its fields.
struct cFormPage {
  const char* m_szTitle;
  std::span<const cFieldDesc> m_fields;
};

}  // namespace mn::record
