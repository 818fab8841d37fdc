// The report of a play (MILNESTA_PLAY_REPORT): how it ended, where the hero and every
// character that appeared are, the score, how often each command ran, the variables
// that are not zero, the music started and the sounds played.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "play/play_session.h"
#include "text/cp932.h"

namespace mn::play {

std::string cPlaySession::ReportJson() const {
  nlohmann::ordered_json report;
  report["arguments"] = m_args;
  std::error_code ignored;
  // The error code keeps current_path from throwing; when it fails the path written is empty.
  report["working_folder"] = std::filesystem::current_path(ignored).string();
  report["mode"] = m_bWholeGame ? "world" : "stage";
  report["result"] = Result();
  report["frames"] = m_nFrame;
  report["score"] = m_game.m_nScore;
  report["lives"] = m_game.m_nLives;
  const cWorld* world = m_pWorld.get();
  // The stage object is written only while in a stage; the hero, characters, commands and stage
  // variables below depend only on a world existing.
  if (m_bInStage && world) {
    const stage::cStage& stage = world->Stage();
    report["stage"] = {{"path", m_strStagePath}, {"width", stage.m_nWidth}, {"height", stage.m_nHeight}};
  } else {
    report["stage"] = nullptr;
  }
  if (world && world->Hero() >= 0) {
    const cPlayChara& hero = world->Charas()[static_cast<std::size_t>(world->Hero())];
    // The start cell is rounded to the nearest cell, with half a cell rounding up.
    report["hero_start"] = {{"column", (Dots(hero.m_nStartX) + kCell / 2) / kCell}, {"row", (Dots(hero.m_nStartY) + kCell / 2) / kCell}};
    report["hero"] = {{"x", Dots(hero.m_nX)}, {"y", Dots(hero.m_nY)}, {"hp", hero.HP()}, {"on_ground", hero.m_bStanding}};
  }
  nlohmann::ordered_json characters = nlohmann::ordered_json::array();
  int items = 0;
  if (world) {
    for (const cPlayChara& c : world->Charas())
      characters.push_back({{"name", text::Cp932ToUtf8(c.m_pEntry->m_strName)},
                            {"start_x", Dots(c.m_nStartX)},
                            {"start_y", Dots(c.m_nStartY)},
                            {"x", Dots(c.m_nX)},
                            {"y", Dots(c.m_nY)},
                            {"hp", c.HP()},
                            {"alive", c.Present()}});
    // Only items marked taken are counted.
    for (const cPlayItem& item : world->Items()) items += item.m_bTaken ? 1 : 0;
  }
  report["characters"] = characters;
  report["items_collected"] = items;
  nlohmann::ordered_json commands = nlohmann::ordered_json::object();
  if (world) {
    const cCommandCounts& counts = world->Counts();
    // Command types are numbered from 1; only those that ran at least once are listed, under their
    // catalogue names, and the flow-change item command is counted on its own.
    for (int type = 1; type <= flow::kFlowCommandCount; ++type)
      if (counts.m_anFlow[static_cast<std::size_t>(type)] > 0)
        commands[flow::CommandName(flow::kFlowSet, type)] = counts.m_anFlow[static_cast<std::size_t>(type)];
    if (counts.m_nFlowChange > 0) commands[flow::CommandName(flow::kItemSet, flow::kItemFlowChange)] = counts.m_nFlowChange;
  }
  report["commands"] = commands;
  nlohmann::ordered_json common = nlohmann::ordered_json::object(), stageVars = nlohmann::ordered_json::object();
  // Variable 0 is skipped, and only non-zero values are written, keyed by their number as text.
  for (int n = 1; n < kVariableCount; ++n) {
    if (m_game.m_anCommon[static_cast<std::size_t>(n)] != 0) common[std::to_string(n)] = m_game.m_anCommon[static_cast<std::size_t>(n)];
    if (world && world->StageVar(n) != 0) stageVars[std::to_string(n)] = world->StageVar(n);
  }
  report["variables"] = {{"common", common}, {"stage", stageVars}};
  nlohmann::ordered_json music = nlohmann::ordered_json::array(), sounds = nlohmann::ordered_json::object();
  if (m_pAudio) {
    for (const std::string& name : m_pAudio->MusicStarted()) music.push_back(name);
    for (const auto& [name, count] : m_pAudio->SoundCounts()) sounds[name] = count;
  }
  report["music"] = music;
  report["sounds"] = sounds;
  report["screens"] = m_screens;
  // worlds_open is always written, as an empty list in stage mode, while world is written only for
  // the whole game.
  report["worlds_open"] = m_bWholeGame ? m_map.OpenWorlds() : std::vector<int>{};
  if (m_bWholeGame) report["world"] = {{"column", m_map.Column()}, {"row", m_map.Row()}};
  report["ended"] = PlayEndName(m_eEnd);
  // Absent until FirstFrameShown has been called.
  if (m_nFirstFrameMs >= 0) report["first_frame_epoch_ms"] = m_nFirstFrameMs;
  if (!m_strError.empty()) report["error"] = m_strError;
  // Indented by two spaces and ending with a newline.
  return report.dump(2) + "\n";
}

}  // namespace mn::play
