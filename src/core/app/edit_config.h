#pragma once
// The editor's own settings (e_data\EditConfig.dat): bar heights, dialog choices, the
// last stage, and where each editor window was.
#include <array>
#include <cstdint>
#include <string>

#include "app/window_placement.h"
#include "media/bitmap_convert.h"
#include "record/field_record.h"

namespace mn::app {

enum eWindowSlot : int {
  kPlaceStage = 0,
  kPlaceCommonBlock,
  kPlaceStageBlock,
  kPlaceCommonChara,
  kPlaceStageChara,
  kPlaceCommonItem,
  kPlaceStageItem,
  kPlaceGroupInfo,
  kPlaceWorldMap,
  kPlaceExtra1,
  kPlaceExtra2,
  kWindowSlotCount
};

class cEditConfig : public record::cFieldRecord {
 public:
  cEditConfig();

  std::int32_t m_nStatusBarHeight = 20;
  std::int32_t m_nToolBarHeight = 28;
  std::int32_t m_nNewStagePalette = 1;
  std::int32_t m_nBlockTab = 0;
  std::int32_t m_nCharaTab = 0;
  std::int32_t m_nItemTab = 0;
  std::int32_t m_nWidthDirection = 0;
  std::int32_t m_nHeightDirection = 0;
  std::int32_t m_anWorldView[3] = {0, 1, 1};      // fields 9-11, stored separately
  std::string m_strLastStage;
  std::string m_strTemplateStage = "data\\stg4\\Default.stg4_***";
  std::string m_strStagePaletteFile;
  // The bitmap conversion tool's settings: fields 12-17 and the last text.
  media::cConvertSettings m_convert;
  std::array<cWindowPlacement, kWindowSlotCount> m_aPlacements;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  // Each palette has one visibility for its three windows: the block window's open
  // flag is copied to the character and item windows of the same palette.
  void ShareOpenFlags();
  void ClampPlacements(int maxX, int maxY);

 private:
  std::string m_strDiscarded;  // texts of old versions that are read and dropped
};

// Reads e_data\EditConfig.dat (or the given file) into config, clamping placements to the
// screen. False (config unchanged) when the file is missing or corrupt.
bool LoadEditConfig(cEditConfig& config, const std::string& storedPath, int screenWidth,
                    int screenHeight, std::string* error);

inline constexpr const char* kEditConfigPath = "e_data\\EditConfig.dat";

}  // namespace mn::app
