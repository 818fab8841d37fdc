/*
 * Reads and writes the editor's settings record. RegisterFields lists the versioned fields in
 * stored order, Read and Write put the window placements after them, and Dump shows both. Read
 * resets fields that older versions lack. The open flags are shared among each palette's three
 * windows on read and on write. LoadEditConfig reads into a copy and clamps it to the screen
 * before it replaces the caller's settings.
 */
#include "app/edit_config.h"

#include "record/record_file.h"

namespace mn::app {

cEditConfig::cEditConfig() = default;

void cEditConfig::RegisterFields(int version, record::cFieldRegistrar& r) {
  // Registration order is the stored order, so each version test puts a field where that version
  // wrote it. A field skipped for an older version keeps the value the object held before.
  if (version >= 288) {
    r.Add(m_nStatusBarHeight, "m_nStatusBarHeight");
    r.Add(m_nToolBarHeight, "m_nToolBarHeight");
  }
  if (version >= 130) r.Add(m_nNewStagePalette, "m_nNewStagePalette");
  if (version >= 95) {
    r.Add(m_nBlockTab, "m_nBlockTab");
    r.Add(m_nCharaTab, "m_nCharaTab");
    r.Add(m_nItemTab, "m_nItemTab");
  }
  if (version >= 198) {
    r.Add(m_nWidthDirection, "m_nWidthDirection");
    r.Add(m_nHeightDirection, "m_nHeightDirection");
  }
  r.Add(m_anWorldView[0], "m_nWorldView1");
  r.Add(m_anWorldView[1], "m_nWorldView2");
  r.Add(m_anWorldView[2], "m_nWorldView3");
  r.Add(m_convert.m_nUseTransparent, "m_nConvert1");
  r.Add(m_convert.m_nTransparent, "m_nConvert2");
  if (version >= 87) {
    r.Add(m_convert.m_nReplaceLine, "m_nConvert3");
    r.Add(m_convert.m_nLineSource, "m_nConvert4");
    r.Add(m_convert.m_nLineOutput, "m_nConvert5");
  }
  r.Add(m_convert.m_nSameAsInput, "m_nConvert6");

  // The discarded text is read before the last stage up to version 128, and after the stage
  // palette file only at version 130. Read clears it afterwards.
  if (version <= 128) r.Add(m_strDiscarded, "discarded");
  if (version >= 73) r.Add(m_strLastStage, "m_strLastStage");
  if (version >= 130) {
    r.Add(m_strTemplateStage, "m_strTemplateStage");
    r.Add(m_strStagePaletteFile, "m_strStagePaletteFile");
  }
  if (version == 130) r.Add(m_strDiscarded, "discarded");
  r.Add(m_convert.m_strFolder, "m_strConvertFolder");
}

void cEditConfig::Read(record::cByteReader& in) {
  ReadFields(in);
  // Placements are stored only from version 130; an older file leaves them as they were.
  if (in.Version() >= 130)
    for (cWindowPlacement& placement : m_aPlacements) placement.Read(in);
  m_strDiscarded.clear();
  // These fields are reset explicitly because Read may run on an object that already holds values.
  // For example, a version 200 file keeps its directions but gets bar heights 20 and 28.
  if (in.Version() < 198) {
    m_nWidthDirection = 0;
    m_nHeightDirection = 0;
  }
  if (in.Version() < 288) {
    m_nStatusBarHeight = 20;
    m_nToolBarHeight = 28;
  }
  ShareOpenFlags();
}

void cEditConfig::Write(record::cByteWriter& out) const {
  WriteFields(out);
  // The flags are shared on a copy so the const object stays unchanged, yet the file always holds
  // the shared flags.
  cEditConfig shared(*this);
  shared.ShareOpenFlags();
  for (const cWindowPlacement& placement : shared.m_aPlacements) placement.Write(out);
}

record::cDumpNode cEditConfig::Dump() const {
  record::cDumpNode node = DumpFields();
  record::cDumpNode list = record::cDumpNode::Array();
  for (const cWindowPlacement& placement : m_aPlacements) list.m_items.push_back(placement.Dump());
  node.Set("m_aPlacements", std::move(list));
  return node;
}

void cEditConfig::ShareOpenFlags() {
  for (int kind = 0; kind < 2; ++kind) {
    // By the slot order, kind 0 copies slot 1 (common block) to slots 3 and 5 (common chara and
    // item). Kind 1 copies slot 2 to slots 4 and 6.
    const int block = kPlaceCommonBlock + kind;
    m_aPlacements[static_cast<std::size_t>(block + 2)].m_nOpen = m_aPlacements[static_cast<std::size_t>(block)].m_nOpen;
    m_aPlacements[static_cast<std::size_t>(block + 4)].m_nOpen = m_aPlacements[static_cast<std::size_t>(block)].m_nOpen;
  }
}

void cEditConfig::ClampPlacements(int maxX, int maxY) {
  for (cWindowPlacement& placement : m_aPlacements) placement.Clamp(maxX, maxY);
}

bool LoadEditConfig(cEditConfig& config, const std::string& storedPath, int screenWidth,
                    int screenHeight, std::string* error) {
  // Reading into a copy leaves config untouched on failure. Starting from config keeps its values
  // for the fields that the file's version does not hold.
  cEditConfig fresh(config);
  if (!record::ReadRecordFile(fresh, storedPath, error)) return false;
  fresh.ClampPlacements(screenWidth, screenHeight);
  config = std::move(fresh);
  return true;
}

}  // namespace mn::app
