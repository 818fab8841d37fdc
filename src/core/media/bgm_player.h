#pragma once
// Music previews: slots that play tracks, each track an Ogg Vorbis file, a standard MIDI
// file or, when its kind is unknown, first tried as Ogg and then as MIDI. At most one
// MIDI song exists at a time: starting one deletes the previous.
#include <memory>
#include <string>
#include <vector>

#include "media/audio_backend.h"
#include "media/midi_player.h"
#include "media/ogg_player.h"

namespace mn::media {

enum eBgmKind : int { kBgmNone = 0, kBgmOgg = 1, kBgmMid = 2 };

class cBgmPlayer {
 public:
  explicit cBgmPlayer(cAudioBackend& audio) : m_audio(audio), m_ogg(audio) {}
  ~cBgmPlayer() { Release(); }
  cBgmPlayer(const cBgmPlayer&) = delete;
  cBgmPlayer& operator=(const cBgmPlayer&) = delete;

  // Enables the player with slots and tracks; the path tables name each track's Ogg and
  // MIDI file (stored paths), every track's kind unknown. False when the Ogg player
  // cannot start (message: its text).
  bool Init(int slots, std::vector<std::string> oggPaths, std::vector<std::string> midPaths, int tracks,
            std::string& message);
  // Sets a track's file by its extension; false (kind unknown) for any other extension.
  bool SetTrack(int track, const std::string& storedPath);
  // Plays track in slot. The track that plays already is left alone unless force.
  // stopMode is the pause flag the MIDI players are stopped with.
  bool PlayTrack(int slot, int track, bool loop, bool stopMode, bool force);
  void StopAll();
  void Release();

  int CurrentTrack() const { return m_nCurrentTrack; }
  eBgmKind SlotKind(int slot) const;
  eBgmKind TrackKind(int track) const;
  const std::string& OggPath(int track) const { return m_oggPaths[static_cast<std::size_t>(track)]; }
  const std::string& MidPath(int track) const { return m_midPaths[static_cast<std::size_t>(track)]; }
  // The song of a slot's MIDI player; null when none exists.
  cMidiPlayer* MidiPlayer(int slot);
  // Why the last play failed ("no device" on a machine without sound output).
  const std::string& LastError() const { return m_strLastError; }

 private:
  bool PlayMidi(int slot, const std::string& storedPath, bool loop);
  void StopMidi(bool pause);
  bool Refuse(const std::string& why);

  cAudioBackend& m_audio;
  bool m_bEnabled = false;
  cOggPlayer m_ogg;
  std::vector<std::unique_ptr<cMidiPlayer>> m_midi;
  std::vector<eBgmKind> m_slotKinds;
  std::vector<std::string> m_oggPaths;
  std::vector<std::string> m_midPaths;
  std::vector<eBgmKind> m_trackKinds;
  int m_nCurrentTrack = -1;
  std::string m_strLastError;
};

}  // namespace mn::media
