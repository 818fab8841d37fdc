#pragma once
// The character kinds of the factory sheets. Each draws one 32 x 32 cell facing left;
// the cell number chooses the pose (see sheet_layout.h for the cell meanings).
#include "art/canvas.h"

namespace mn::factory {

struct cCharaScheme {
  int m_nSkin;
  int m_nHair;
  int m_nMain;     // clothes / body
  int m_nSecond;   // trousers / belly / wings
  int m_nAccent;   // hat, eyes, weapon glow
  int m_nHat;      // humanoids: 0 none, 1 cap, 2 helmet, 3 pointed hat, 4 hood, 5 crown
  int m_nWeapon;   // humanoids: 0 none, 1 sword, 2 wand / gun
};

// Poses every kind draws itself; the effect cells (hurt, invincible, ...) are made
// from these by the sheet.
void DrawHumanoid(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);
void DrawSlime(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);
void DrawCritter(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);
void DrawBird(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);
void DrawRobot(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);
void DrawBoss(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);
void DrawGhost(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);
void DrawFish(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);
void DrawPlant(cCanvas& c, int x, int y, const cCharaScheme& s, int cell);

// A tiny eye looking left: white with a dark pupil.
void Eye(cCanvas& c, int x, int y, bool big = false);

}  // namespace mn::factory
