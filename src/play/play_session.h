#pragma once
// A test play from start to end: the project read through the core (database, system
// data, common palette, options, the world map, the stage files), then one stage (the
// program's argument, a stored stage path) or the whole game (no argument: the world
// map, from which the hero enters the stages of its worlds; clearing a world returns
// to the map with it cleared, a death costs a life). It steps frame by frame and draws
// the game screen; what ended it and what happened go into the report.
#include <memory>
#include <string>
#include <vector>

#include "app/project.h"
#include "media/surface.h"
#include "media/view_text.h"
#include "media/audio_backend.h"
#include "play/play_audio.h"
#include "play/play_backgrounds.h"
#include "play/play_input.h"
#include "play/title_screen.h"
#include "play/world.h"
#include "play/world_play.h"

namespace mn::play {

enum class ePlayEnd { None, Quit, Closed, Died, Cleared, GameOver, Seconds, Failed };
const char* PlayEndName(ePlayEnd end);

class cPlaySession {
 public:
  cPlaySession();
  ~cPlaySession();
  // The sound back end the play is heard through (before Open; silent otherwise). It
  // must outlive the session.
  void UseAudio(media::cAudioBackend& audio) { m_pAudioBackend = &audio; }
  // Reads the project in the current folder and starts the play that args name.
  // False with the reason (the session then only reports).
  bool Open(const std::vector<std::string>& args, std::string& error);
  // One frame of 1/60 s.
  void Step(const cPlayInput& input);
  // The game screen, 640 x 480, into view (created here when its size differs), and
  // the texts written over it (UTF-8, in Font()) when texts is given.
  void Draw(media::cSurface& view, std::vector<media::cViewText>* texts = nullptr) const;
  // The face and cell of every text of the game.
  media::cFontSpec Font() const;
  // Ends the play (the window closed, the time ran out, a failure); the first reason stays.
  void End(ePlayEnd why, const std::string& error = {});
  ePlayEnd Ended() const { return m_eEnd; }
  // The report's "result": how the game ended, or "timeout" / "quit" for a play ended
  // from outside.
  const char* Result() const;
  long long Frame() const { return m_nFrame; }
  bool InStage() const { return m_bInStage; }
  const cWorld* Stage() const { return m_pWorld.get(); }
  const cWorldPlay& WorldPlay() const { return m_map; }
  const cGameState& Game() const { return m_game; }
  // The screens passed so far, in order ("title", "world", "stage", "game-over",
  // "ending").
  const std::vector<std::string>& Screens() const { return m_screens; }
  // The frames per second the stage asks for ("フレームレート", 30..120; 60 otherwise and
  // on the map): the window's and the headless play's pace.
  int FrameRate() const;
  // The stored stage path being played (UTF-8), empty on the world map.
  const std::string& StagePath() const { return m_strStagePath; }
  // When the first frame showed (milliseconds since the epoch), for the report.
  void FirstFrameShown(long long epochMs) {
    if (m_nFirstFrameMs < 0) m_nFirstFrameMs = epochMs;
  }
  // The report (JSON text) of the play so far.
  std::string ReportJson() const;

 private:
  bool EnterStage(const std::string& storedCp932, std::string& error);
  void StageEnded();
  void LeaveStage();
  void EnterWorld(const cEnteredWorld& world);
  void Pass(const char* screen) { m_screens.emplace_back(screen); }
  void ShowMap();
  // The system data's music of the title (0) or the world map of the story (1).
  void PlaySystemMusic(std::size_t index);

  app::cProject m_project;
  std::vector<std::string> m_args;
  bool m_bWholeGame = false;
  bool m_bInStage = false;
  cGameState m_game;
  std::array<std::int32_t, kVariableCount> m_anCommonAtStart{};
  bool m_bTestPlay = true;
  bool m_bConfirmAsked = false;  // after a clear: the next scene waits for Enter or Z
  bool m_bConfirmHeld = true;
  cMapProgress m_progress;
  cTitleScreen m_title;
  bool m_bOnTitle = false;
  cWorldPlay m_map;
  cEnteredWorld m_entered;
  std::unique_ptr<cWorld> m_pWorld;
  media::cAudioBackend* m_pAudioBackend = &media::SilentAudio();
  std::unique_ptr<cPlayAudio> m_pAudio;
  cPlayBackgrounds m_backgrounds;  // the images of the stage in play
  ePlayResult m_eResult = ePlayResult::None;  // the last stage's or the game's end
  std::string m_strStagePath;
  std::string m_strStageStored;  // CP932, for a retry
  ePlayEnd m_eEnd = ePlayEnd::None;
  std::string m_strError;
  long long m_nFrame = 0;
  std::vector<std::string> m_screens;
  long long m_nFirstFrameMs = -1;
};

}  // namespace mn::play
