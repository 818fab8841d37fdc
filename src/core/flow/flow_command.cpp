/*
 * Implements the command record: binary reading and writing in one fixed order (base fields,
 * optional movement, optional shot, nested flows, parameter array), deep copying, dumping,
 * equality and the upgrade of data saved under older versions. Read ends with Upgrade, keyed on
 * the reader's version. The owner then calls Validate with the database sizes and, once palettes
 * are loaded, ValidatePaletteRefs; both recurse into the nested flows. A copied command gets its
 * own movement and shot records rather than sharing the source's.
 */
#include "flow/flow_command.h"

#include <algorithm>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/field_desc.h"
#include "flow/flow.h"
#include "flow/record_lists.h"

namespace mn::flow {
namespace {

// A null handle stays null; otherwise a new object is copy-constructed from the pointee, so copy
// and source stop sharing it.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& p) {
  return p ? std::make_shared<T>(*p) : nullptr;
}

// The int32 presence flag decides whether a record follows. A zero flag clears any record p held
// before, and p is only replaced after the fresh record's Read has returned.
template <class T>
void ReadOptional(std::shared_ptr<T>& p, record::cByteReader& in, const char* what) {
  // Any flag other than 0 means the record follows.
  if (in.Int32(what) != 0) {
    auto fresh = std::make_shared<T>();
    fresh->Read(in);
    p = std::move(fresh);
  } else {
    p.reset();
  }
}

template <class T>
void WriteOptional(const std::shared_ptr<T>& p, record::cByteWriter& out) {
  // Mirrors ReadOptional: flag 1 followed by the record, or flag 0 alone.
  out.Int32(p ? 1 : 0);
  if (p) p->Write(out);
}

// A vector shorter than at is first padded with zeros, so the insert never lands past the end;
// e.g. {7} with at 2 and value 1 becomes {7,0} and then {7,0,1}.
void InsertParam(record::cCheckedVector<std::int32_t>& params, std::size_t at, std::int32_t value) {
  if (params.size() < at) params.resize(at, 0);
  params.insert(params.begin() + static_cast<std::ptrdiff_t>(at), value);
}

}  // namespace

// Moves take over the movement and shot handles, leaving the moved-from command's handles null as
// shared_ptr moves do.
cFlowCommand::cFlowCommand() = default;
cFlowCommand::~cFlowCommand() = default;
cFlowCommand::cFlowCommand(cFlowCommand&& other) noexcept = default;
cFlowCommand& cFlowCommand::operator=(cFlowCommand&& other) noexcept = default;

// Each member is listed by hand, so a member added to the class must be added here too or copies
// will lose it; only the two sub-records go through CopyOf.
cFlowCommand::cFlowCommand(const cFlowCommand& other)
    : record::cFieldRecord(other),
      m_nSet(other.m_nSet),
      m_nType(other.m_nType),
      m_strText(other.m_strText),
      m_nTime(other.m_nTime),
      m_nTimeClone(other.m_nTimeClone),
      m_bParallel(other.m_bParallel),
      m_nSound(other.m_nSound),
      m_bMuteOffscreen(other.m_bMuteOffscreen),
      m_nAnime(other.m_nAnime),
      m_pMove(CopyOf(other.m_pMove)),
      m_pShot(CopyOf(other.m_pShot)),
      m_listFlows(other.m_listFlows),
      m_anParams(other.m_anParams) {}

// Builds a complete copy first and then moves it in; the self-check skips that work for
// self-assignment.
cFlowCommand& cFlowCommand::operator=(const cFlowCommand& other) {
  if (this != &other) {
    cFlowCommand copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// The version argument is unused: every version registers the same nine base fields.
void cFlowCommand::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nSet, "m_nSet");
  r.Add(m_nType, "m_nType");
  r.Add(m_strText, "m_strText");
  r.Add(m_nTime, "m_nTime");
  r.Add(m_nTimeClone, "m_nTimeClone");
  r.Add(m_bParallel, "m_bParallel");
  r.Add(m_nSound, "m_nSound");
  r.Add(m_bMuteOffscreen, "m_bMuteOffscreen");
  r.Add(m_nAnime, "m_nAnime");
}

// Only unindexed names resolve, and an absent sub-record yields nullptr just like an unknown name.
record::cFieldRecord* cFlowCommand::FieldChild(std::string_view name, int index) {
  if (index >= 0) return nullptr;
  if (name == kMoveRecord) return m_pMove.get();
  if (name == kShotRecord) return m_pShot.get();
  return nullptr;
}

// Accepts "P" followed by decimal digits only. The n > 1000 test runs before each further digit,
// so n cannot overflow; e.g. "P12" gives n 1 then 12 and refers to parameter 12 only if at least
// 13 are held, while "P" or "P1x" gives an empty ref.
record::cFieldRef cFlowCommand::FieldExtra(std::string_view name, int index) {
  if (index >= 0 || name.size() < 2 || name[0] != 'P') return {};
  int n = 0;
  for (const char c : name.substr(1)) {
    if (c < '0' || c > '9' || n > 1000) return {};
    n = n * 10 + (c - '0');
  }
  if (static_cast<std::size_t>(n) >= m_anParams.size()) return {};
  return record::cFieldRef::Of(m_anParams[static_cast<std::size_t>(n)]);
}

// Must stay in step with Write. Upgrade runs last because it needs the type, the shot record and
// the parameters already in place.
void cFlowCommand::Read(record::cByteReader& in) {
  ReadFields(in);
  ReadOptional(m_pMove, in, "the movement presence flag");
  ReadOptional(m_pShot, in, "the shot presence flag");
  ReadRecords(m_listFlows, in, "the flow count", kMinFlowBytes);
  // The parameters are read as raw 4-byte values into a fresh vector that replaces m_anParams only
  // once filled.
  const std::int32_t count = in.Count("the parameter count", 4);
  record::cCheckedVector<std::int32_t> params(static_cast<std::size_t>(count));
  if (count > 0) in.ReadBytes(params.data(), params.size() * 4, "the parameters");
  m_anParams = std::move(params);
  Upgrade(in.Version());
}

// Writes exactly what is held, in Read's order: the parameter count as int32, then the raw values.
void cFlowCommand::Write(record::cByteWriter& out) const {
  WriteFields(out);
  WriteOptional(m_pMove, out);
  WriteOptional(m_pShot, out);
  WriteRecords(m_listFlows, out);
  out.Int32(static_cast<std::int32_t>(m_anParams.size()));
  if (!m_anParams.empty()) out.WriteBytes(m_anParams.data(), m_anParams.size() * 4);
}

// An absent movement or shot record is left out of the node, while flows and parameters always
// appear, even when empty.
record::cDumpNode cFlowCommand::Dump() const {
  record::cDumpNode node = DumpFields();
  if (m_pMove) node.Set("m_pMove", m_pMove->Dump());
  if (m_pShot) node.Set("m_pShot", m_pShot->Dump());
  node.Set("m_listFlows", DumpRecords(m_listFlows));
  record::cDumpNode params = record::cDumpNode::Array();
  for (std::int32_t p : m_anParams) params.m_items.push_back(record::cDumpNode::Integer(p));
  node.Set("m_anParams", std::move(params));
  return node;
}

int cFlowCommand::FlowType() const { return FlowTypeOf(m_nSet, m_nType); }

// Out-of-range indices give 0, so Upgrade and callers can test parameters without checking the
// size.
std::int32_t cFlowCommand::Param(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= m_anParams.size()) return 0;
  return m_anParams[static_cast<std::size_t>(i)];
}

// Each step applies only to data older than its own threshold, and the steps run in ascending
// threshold order, so an old file passes through every later step in turn; data of version 513 or
// later is left as read.
void cFlowCommand::Upgrade(int version) {
  if (version >= 513) return;
  // The item set follows the rules of the flow types its types 2..21 stand for; rule
  // 10 and the summon / flow-operation parts of rule 7 have no item counterpart, which
  // FlowType() gives for free.
  const int type = FlowType();
  auto& p = m_anParams;
  // Gives a pointer only to an existing parameter, so a step edits values in place but never grows
  // the vector.
  auto at = [&](std::size_t i) -> std::int32_t* { return i < p.size() ? &p[i] : nullptr; };
  // Raises a row number above the threshold by one: parameter 4 when P0 is 0 and P3 is not 2,
  // parameter 13 when P6 is 2 and P12 is not 2; e.g. with above 9, a value of 10 becomes 11 and 9
  // stays.
  auto renumberStatus = [&](int above) {
    std::int32_t* left = at(4);
    if (left && Param(0) == 0 && Param(3) != 2 && *left > above) ++*left;
    std::int32_t* right = at(13);
    if (right && Param(6) == 2 && Param(12) != 2 && *right > above) ++*right;
  };

  // This threshold is inclusive, unlike the others; resize pads with zeros or cuts to five
  // parameters.
  if (version <= 144 && type == kCmdStageClear) p.resize(5, 0);
  // Sets the second parameter to 1 whatever was stored there.
  if (version < 166 && type == kCmdBgm) {
    p.resize(2, 0);
    p[1] = 1;
  }
  // Data older than 168 gets this step and then renumberStatus(4) below, so a left row of 10
  // becomes 11 and then 12.
  if (version < 168 && type == kCmdStatusOp) renumberStatus(9);
  if (version < 189 && type == kCmdTarget) InsertParam(p, 2, 0);
  if (version < 194 && type == kCmdPicture) InsertParam(p, 6, 1);
  if (version < 195 && (type == kCmdCharaEffect || type == kCmdScrEffect)) InsertParam(p, 1, 0);
  if (version < 203) {
    // Summon commands lose all their parameters.
    if (type == kCmdSummonChara || type == kCmdSummonItem) p.clear();
    if (type == kCmdFlowOp) p.resize(3, 0);
    if (type == kCmdStatusOp) renumberStatus(4);
  }
  if (version < 210 && type == kCmdStatusOp2) {
    std::int32_t* row = at(1);
    if (row && Param(0) != 2 && *row > 5) ++*row;
  }
  // P1 moves up by one and is capped at 119; e.g. 118 becomes 119, and 119 becomes 120 and is then
  // set back to 119.
  if (version < 219 && type == kCmdGraphic && Param(0) == 3) {
    if (std::int32_t* number = at(1)) {
      ++*number;
      if (*number >= 120) *number = 119;
    }
  }
  // The same shift and cap as above, applied to the shot record's graphic.
  if (version < 220 && type == kCmdShot && m_pShot) {
    m_pShot->m_nGraphic = static_cast<std::int16_t>(m_pShot->m_nGraphic + 1);
    if (m_pShot->m_nGraphic >= 120) m_pShot->m_nGraphic = 119;
  }
}

// Sums in 64 bits so int32 times cannot overflow, and clamps the result into 0..9999; e.g. {30,
// 40} gives 70, {9000, 2000} stops at 11000 and gives 9999, and an all-negative list gives 0.
std::int16_t SwordTime(const std::vector<std::vector<std::int32_t>>& swordPositionTimes, int swordType) {
  if (swordType < 0 || static_cast<std::size_t>(swordType) >= swordPositionTimes.size()) return 0;
  std::int64_t sum = 0;
  for (std::int32_t t : swordPositionTimes[static_cast<std::size_t>(swordType)]) {
    sum += t;
    if (sum >= 9999) break;
  }
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(sum, 0, 9999));
}

// Anime and sound at or past their table's row count fall back to 0. The resize pads missing
// parameters with zeros or drops extra ones before the type-specific checks read P0.
void cFlowCommand::Validate(const cDatabaseSizes& sizes) {
  if (m_nAnime >= sizes.m_nAnimes) m_nAnime = 0;
  if (m_nSound >= sizes.m_nSounds) m_nSound = 0;
  m_anParams.resize(static_cast<std::size_t>(ParamCount(m_nSet, m_nType)), 0);

  // A P0 at or past the row count becomes 1, while row 0 is kept; e.g. with 5 effects, 7 becomes
  // 1. An anime-set reference resets to 0 instead.
  auto rowOrOne = [&](int rows) {
    if (!m_anParams.empty() && m_anParams[0] >= rows) m_anParams[0] = 1;
  };
  switch (FlowType()) {
    // An out-of-range sword type falls back to 0, and the time is always recomputed from the
    // table, overwriting any stored value; with an empty table the type is 0 and the time 0.
    case kCmdSword:
      if (m_pShot) {
        const auto& swords = sizes.m_swordPositionTimes;
        if (m_pShot->m_nShotKind < 0 || static_cast<std::size_t>(m_pShot->m_nShotKind) >= swords.size())
          m_pShot->m_nShotKind = 0;
        m_nTime = SwordTime(swords, m_pShot->m_nShotKind);
      }
      break;
    case kCmdAnimeSet:
      if (!m_anParams.empty() && m_anParams[0] >= sizes.m_nAnimeSets) m_anParams[0] = 0;
      break;
    case kCmdAnime: rowOrOne(sizes.m_nAnimes); break;
    case kCmdEffect: rowOrOne(sizes.m_nEffects); break;
    case kCmdCharaEffect: rowOrOne(sizes.m_nCharaEffects); break;
    case kCmdScrEffect: rowOrOne(sizes.m_nScrEffects); break;
    case kCmdPicture: rowOrOne(sizes.m_nPictures); break;
    case kCmdSound: rowOrOne(sizes.m_nSounds); break;
    case kCmdBgm: rowOrOne(sizes.m_nBgms); break;
    default: break;
  }
  for (cFlow& flow : m_listFlows) flow.Validate(sizes);
}

// Shots and swords use item palettes 1 and 2, resetting both palette and item number to 0 when out
// of range. Summons use 0 (common) and 1 (stage), resetting only the entry to 1. For "get item",
// P0 names the palette and P1 resets to 1. Any other palette value is left alone.
void cFlowCommand::ValidatePaletteRefs(const cPaletteSizes& sizes) {
  switch (FlowType()) {
    case kCmdShot:
    case kCmdSword:
      if (m_pShot && (m_pShot->m_nItemPalette == 1 || m_pShot->m_nItemPalette == 2)) {
        const int items = m_pShot->m_nItemPalette == 1 ? sizes.m_nCommonItems : sizes.m_nStageItems;
        if (m_pShot->m_nItemNo >= items) {
          m_pShot->m_nItemPalette = 0;
          m_pShot->m_nItemNo = 0;
        }
      }
      break;
    case kCmdSummonBlock:
    case kCmdSummonChara:
    case kCmdSummonItem:
      if (m_pShot && (m_pShot->m_nPalette == 0 || m_pShot->m_nPalette == 1)) {
        const bool common = m_pShot->m_nPalette == 0;
        const int entries = FlowType() == kCmdSummonBlock ? (common ? sizes.m_nCommonBlocks : sizes.m_nStageBlocks)
                            : FlowType() == kCmdSummonChara ? (common ? sizes.m_nCommonCharas : sizes.m_nStageCharas)
                                                            : (common ? sizes.m_nCommonItems : sizes.m_nStageItems);
        if (m_pShot->m_nEntryNo >= entries) m_pShot->m_nEntryNo = 1;
      }
      break;
    case kCmdGetItem:
      if (m_anParams.size() >= 2 && (m_anParams[0] == 0 || m_anParams[0] == 1)) {
        const int items = m_anParams[0] == 0 ? sizes.m_nCommonItems : sizes.m_nStageItems;
        if (m_anParams[1] >= items) m_anParams[1] = 1;
      }
      break;
    default:
      break;
  }
  for (cFlow& flow : m_listFlows) flow.ValidatePaletteRefs(sizes);
}

// Sub-records compare by content: equal when both are absent or both are present with equal
// records.
bool cFlowCommand::operator==(const cFlowCommand& other) const {
  auto sameSub = [](const auto& a, const auto& b) { return (!a && !b) || (a && b && *a == *b); };
  return EqualFields(other) && sameSub(m_pMove, other.m_pMove) && sameSub(m_pShot, other.m_pShot) &&
         m_listFlows == other.m_listFlows && m_anParams == other.m_anParams;
}

}  // namespace mn::flow
