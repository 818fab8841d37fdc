/*
 * Reads, writes and dumps a cStage in one fixed order: fields, ranking flags, margins, the three
 * stage palette lists, the three cell layers, then the background and variable-name lists. Read
 * and Write must keep this order alike. Read checks the stage size before any cell is read,
 * rebuilds the layers at that size, then upgrades older versions and keeps notes of any repairs.
 * Write numbers the placed items so that a character carrying items can store the number of the
 * item in its own cell.
 */
#include "stage/stage.h"

#include <string>

#include "model/palette/palette_files.h"
#include "record/record_file.h"
#include "stage/layer_io.h"

namespace mn::stage {
namespace {

template <class Layer>
record::cDumpNode DumpLayer(const Layer& layer) {
  // Only the cells that ForEach visits appear, each as its index and its entry.
  record::cDumpNode cells = record::cDumpNode::Array();
  layer.ForEach([&](int index, const auto& entry) {
    record::cDumpNode cell;
    cell.Set("index", record::cDumpNode::Integer(index));
    cell.Set("entry", entry.Dump());
    cells.m_items.push_back(std::move(cell));
  });
  return cells;
}

template <class List>
record::cDumpNode DumpList(const List& list) {
  record::cDumpNode node = record::cDumpNode::Array();
  for (const auto& element : list) node.m_items.push_back(element.Dump());
  return node;
}

// Entry 0 of a palette list is the reserved empty entry.
template <class List>
void ResetEntryZero(List& list) {
  // Whatever was read for entry 0 is replaced by a default entry.
  if (!list.empty()) list[0] = typename List::value_type();
}

}  // namespace

cStage::cStage() { SetDefaults(); }

void cStage::Read(record::cByteReader& in) {
  // Repairs from an earlier read are dropped, so the list covers this file only.
  m_astrReadRepairs.clear();
  ReadFields(in);
  const std::int32_t ranks = in.Count("the count of ranking flags", 4);
  m_anRanking.assign(static_cast<std::size_t>(ranks), 0);
  for (std::int32_t& flag : m_anRanking) flag = in.Int32("a ranking flag");
  for (cStageMargin& margin : m_aMargins) margin.Read(in);
  CheckLoadCancelled(in);
  model::ReadStagePaletteLists(m_palette, in);
  CheckLoadCancelled(in);
  ResetEntryZero(m_palette.m_listBlocks);
  ResetEntryZero(m_palette.m_listCharas);
  ResetEntryZero(m_palette.m_listItems);

  // The size comes before any cell: a damaged size refuses the file here.
  const int width = m_nWidth;
  const int height = m_nHeight;
  if (width < 1 || height < 1 || width > kMaxStageSide || height > kMaxStageSide)
    in.Fail("the stage size " + std::to_string(width) + " x " + std::to_string(height) +
            " is outside 1 .. " + std::to_string(kMaxStageSide));
  // ResetLayers empties the layers at 1 x 1 before SetSize brings them to width x height.
  m_nWidth = 1;  // SetSize starts from empty layers of any size
  m_nHeight = 1;
  ResetLayers();
  SetSize(width, height, 0, 0);
  // The layers are read at the new width, in the order Write emits them: blocks, characters,
  // items.
  ReadLayer(m_layerBlocks, m_nWidth, in, "block layer");
  ReadLayer(m_layerCharas, m_nWidth, in, "character layer");
  ReadLayer(m_layerItems, m_nWidth, in, "item layer");

  CheckLoadCancelled(in);
  record::ReadList(m_listBackgrounds, in);
  record::ReadList(m_listVarNames, in);
  // Only files of kFirstMarkedVersion or later carry the end marker; its value is read but not
  // compared.
  if (in.Version() >= kFirstMarkedVersion) in.Int32("the end marker");

  const int version = in.Version();
  UpgradeSettings(version);
  // Older files get the ranking list padded to kRankingCount, with flags 3 and 4 set to 0.
  if (version < 181) {
    m_anRanking.resize(kRankingCount, 0);
    m_anRanking[3] = 0;
    m_anRanking[4] = 0;
  }
  // If the hit level had to be clamped, the message is kept for the caller.
  if (std::string repair = ClampHitLevel(); !repair.empty()) m_astrReadRepairs.push_back(std::move(repair));
}

void cStage::Write(record::cByteWriter& out) const {
  WriteFields(out);
  out.Int32(static_cast<std::int32_t>(m_anRanking.size()));
  for (std::int32_t flag : m_anRanking) out.Int32(flag);
  for (const cStageMargin& margin : m_aMargins) margin.Write(out);
  model::WriteStagePaletteLists(m_palette, out);
  WriteLayer(m_layerBlocks, out);
  // The item numbers are computed once and used for every character.
  const std::vector<std::int32_t> itemOrder = ItemOrder();
  WriteLayer<model::cEdChara>(m_layerCharas, out, [&](int index, const model::cEdChara& chara) {
    return CarriedItemOf(index, chara, itemOrder);
  });
  WriteLayer(m_layerItems, out);
  record::WriteList(m_listBackgrounds, out);
  record::WriteList(m_listVarNames, out);
  out.Int32(kStageEndMarker);
}

record::cDumpNode cStage::Dump() const {
  record::cDumpNode node = DumpFields();
  record::cDumpNode ranking = record::cDumpNode::Array();
  for (std::int32_t flag : m_anRanking) ranking.m_items.push_back(record::cDumpNode::Integer(flag));
  node.Set("m_anRanking", std::move(ranking));
  node.Set("m_aMargins", DumpList(m_aMargins));
  node.Set("m_listBlocks", DumpList(m_palette.m_listBlocks));
  node.Set("m_listCharas", DumpList(m_palette.m_listCharas));
  node.Set("m_listItems", DumpList(m_palette.m_listItems));
  node.Set("m_layerBlocks", DumpLayer(m_layerBlocks));
  node.Set("m_layerCharas", DumpLayer(m_layerCharas));
  node.Set("m_layerItems", DumpLayer(m_layerItems));
  node.Set("m_listBackgrounds", DumpList(m_listBackgrounds));
  node.Set("m_listVarNames", DumpList(m_listVarNames));
  return node;
}

std::vector<std::int32_t> cStage::ItemOrder() const {
  // Cells without an item stay -1; items are numbered 0, 1, 2 and so on in the order ForEach
  // visits them. Example: items at cells 5 and 9, visited in that order, get 0 and 1.
  std::vector<std::int32_t> order(static_cast<std::size_t>(m_layerItems.CellCount()), -1);
  std::int32_t next = 0;
  m_layerItems.ForEach([&](int index, const model::cEdItem&) { order[static_cast<std::size_t>(index)] = next++; });
  return order;
}

std::int32_t cStage::CarriedItemOf(int index, const model::cEdChara& chara,
                                   const std::vector<std::int32_t>& itemOrder) const {
  // Only characters with control 1 and carrying turned on store an item; all others write -1, as
  // does an index outside the layer.
  if (chara.m_nControl != 1 || !chara.m_bCarryItems) return -1;
  if (index < 0 || static_cast<std::size_t>(index) >= itemOrder.size()) return -1;
  return itemOrder[static_cast<std::size_t>(index)];
}

void cStage::ResetLayers() {
  // The layers are rebuilt from the current m_nWidth and m_nHeight, so those must be set first.
  m_nPitchShift = PitchShiftOf(m_nWidth);
  m_nPitch = 1 << m_nPitchShift;
  m_layerBlocks.Reset(m_nPitchShift, m_nHeight);
  m_layerCharas.Reset(m_nPitchShift, m_nHeight);
  m_layerItems.Reset(m_nPitchShift, m_nHeight);
}

}  // namespace mn::stage
