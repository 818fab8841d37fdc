/*
 * Builds the reference project in memory in the constructor, then writes it to the current folder
 * with Write. Each file is saved through the same model and stage savers the editor uses. Stage
 * files are saved with a context built from the database, the common palette and the options.
 */
#include "support/ref_project.h"

#include <filesystem>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "model/variables/var_name.h"
#include "record/record_file.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "worldmap/world_map_file.h"

namespace mn::test {
namespace {

// Item palettes use the item variant of the sound command type, while flows use kCmdSound itself.
// Parameter 0 holds the sound row.
flow::cFlowCommand PlaySound(int set, int row) {
  flow::cFlowCommand command =
      flow::NewCommand(set, set == flow::kItemSet ? flow::ItemTypeOf(flow::kCmdSound) : flow::kCmdSound);
  command.m_anParams[0] = row;
  return command;
}

worldmap::cWorldEvent World(int x, int y, const char* name, const std::string& stage) {
  worldmap::cWorldEvent event;
  event.m_nX = x;
  event.m_nY = y;
  event.m_strName = text::Cp932(name);
  event.m_aPages[0].m_nType = worldmap::kEventWorld;
  event.m_aPages[0].m_strStageFile = stage;
  return event;
}

}  // namespace

cRefProject::cRefProject() {
  m_database.ApplyDefaults();
  // Four rows are needed so that kSoundRow, which is 3, is a valid index.
  m_database.m_listSound.resize(4);
  m_database.m_listSound[kSoundRow].m_strName = text::Cp932("足音");
  m_database.m_listSound[kSoundRow].m_strPath = kStepSound;
  m_database.m_listBgm[1].m_strPath = kMissingMusic;
  m_common.EnsureTwoEntries(m_options);
  m_worldMap.SetDefaults();
  m_worldMap.m_aEvents.push_back(World(4, 2, "森", kMissingStage));
  // This stored path carries a leading ".\" while the stage itself is saved under kStageA without
  // it. The missing stage above uses the same prefixed form.
  m_worldMap.m_aEvents.push_back(World(6, 2, "村", std::string(".\\") + kStageA));

  m_stageA.SetDefaults();
  model::cEdChara enemy;
  enemy.m_nGraphicNo = 1;
  enemy.m_strName = text::Cp932("歩く敵");
  // Flow 0 only waits; flow 1 holds the sound command, which the header counts as flow 2.
  for (int f = 0; f < 2; ++f) {
    flow::cFlow flow;
    flow.m_listCommands.push_back(f == 0 ? flow::NewCommand(flow::kFlowSet, flow::kCmdWait)
                                         : PlaySound(flow::kFlowSet, kSoundRow));
    enemy.m_listFlows.push_back(flow);
  }
  m_stageA.m_layerCharas.SetCopy(m_stageA.CellIndex(kEnemyX, kEnemyY), enemy);

  m_stageB.SetDefaults();
  model::cEdItem bell;
  bell.m_nGraphicNo = 1;
  bell.m_strName = text::Cp932("鈴");
  bell.m_listCommands.push_back(PlaySound(flow::kItemSet, kSoundRow));
  m_stageB.m_palette.m_listItems.resize(2);
  m_stageB.m_palette.m_listItems[1] = bell;
}

bool cRefProject::SaveStage(stage::cStage& stage, const std::string& storedPath, std::string& error) {
  return stage::SaveStageFile(stage, storedPath, stage::StageContextOf(m_database, m_common, m_options), &error);
}

bool cRefProject::Write(std::string& error) {
  for (const char* folder : {"data/database", "data/stg4", "data/work", "wave", "bgm"})
    std::filesystem::create_directories(folder);
  // Writing this file makes the step sound exist on disk, while nothing ever writes
  // bgm/missing.mid.
  WriteFile("wave/step.wav", "RIFF");
  const model::cEntryContext context = model::MakeEntryContext(m_database, m_common, nullptr);
  // The saves run in order and stop at the first failure, leaving its message in error.
  return model::SaveGameDatabase(m_database, error) &&
         model::SaveCommonPalette(m_common, m_options, context, &error) &&
         model::SaveSystemData(m_system, error) && model::SaveProjectOptions(m_options, context, error) &&
         worldmap::SaveWorldMap(m_worldMap, &error) && model::SaveVarNames(model::DefaultVarNames(), error) &&
         SaveStage(m_stageA, kStageA, error) && SaveStage(m_stageB, kStageB, error);
}

}  // namespace mn::test
