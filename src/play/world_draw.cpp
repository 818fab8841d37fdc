/*
 * Composes one frame of the play screen, layered back to front: a black fill, the back
 * backgrounds, the back blocks, items, characters, shots, the front blocks, the front backgrounds
 * and a tint over everything. Every layer places its graphics at world dots minus the camera
 * position. Blocks are read only for the cells the screen overlaps. Characters are culled to the
 * screen and drawn in Z order.
 */
#include "play/world_draw.h"

#include <algorithm>

#include "media/colour.h"
#include "play/chara_look.h"
#include "play/screen_tint.h"
#include "stage/stage_view.h"

namespace mn::play {

void DrawWorld(media::cSurface& view, const cWorld& world, const stage::cGraphicSources& sources,
               const cPlayBackgrounds* backgrounds) {
  // The surface is only recreated when its size differs, so a view of the right size keeps its
  // buffer from frame to frame.
  if (view.Width() != kScreenWidth || view.Height() != kScreenHeight)
    view.CreateSurface(kScreenWidth, kScreenHeight, 32, false);
  view.FillColour(media::kBlack);
  if (backgrounds) backgrounds->Draw(view, world, false);
  const int cameraX = world.CameraX();
  const int cameraY = world.CameraY();
  const cBlockMap& blocks = world.Blocks();
  // FloorDiv rounds towards minus infinity, so a camera at -1 starts at column -1 rather than 0,
  // and the partly visible cell on the left or top is still drawn.
  const int firstColumn = static_cast<int>(FloorDiv(cameraX, kCell)), firstRow = static_cast<int>(FloorDiv(cameraY, kCell));
  auto drawBlocks = [&](bool front) {
    // The extra row and column cover the partial cell at the far edge when the camera is not on a
    // cell boundary.
    for (int row = firstRow; row <= firstRow + kScreenHeight / kCell + 1; ++row)
      for (int column = firstColumn; column <= firstColumn + kScreenWidth / kCell + 1; ++column) {
        const model::cEdBlock* block = blocks.BlockAt(column, row);
        // The same lambda draws both layers, so each visible block is drawn exactly once: in the
        // back pass or the front pass, by its front flag.
        if (!block || block->m_bTransparent != 0 || (block->m_bFront != 0) != front) continue;
        stage::DrawEntryGraphic(view, column * kCell - cameraX, row * kCell - cameraY, model::kKindBlock,
                                block->m_nGraphicKind, block->m_nGraphicNo, block->m_nGraphicFrame, nullptr, 0, 0, 0,
                                sources);
      }
  };
  drawBlocks(false);
  for (const cPlayItem& item : world.Items()) {
    if (!item.Present() || item.m_pEntry->m_bTransparent != 0) continue;
    stage::DrawEntryGraphic(view, Dots(item.m_nX) - cameraX, Dots(item.m_nY) - cameraY,
                            model::kKindItem, item.m_pEntry->m_nGraphicKind, item.m_pEntry->m_nGraphicNo,
                            item.m_pEntry->m_nGraphicFrame, nullptr, 0, 0, 0, sources);
  }
  // Characters on the screen, the larger Z in front, then in the order placed.
  std::vector<const cPlayChara*> shown;
  for (const cPlayChara& c : world.Charas()) {
    if (!c.Present() || c.m_anSetting[kSettingTransparent] != 0) continue;
    const int x = Dots(c.m_nX) - cameraX, y = Dots(c.m_nY) - cameraY;
    const int side = c.Giant() * kCell;
    // The test uses a square of Giant() cells from the top-left corner; a character whose square
    // only touches an edge (x + side == 0) is skipped.
    if (x + side <= 0 || y + side <= 0 || x >= kScreenWidth || y >= kScreenHeight) continue;
    shown.push_back(&c);
  }
  // Ascending Z puts larger Z later, so it is drawn on top; the stable sort keeps the list order
  // among equal Z.
  std::stable_sort(shown.begin(), shown.end(), [](const cPlayChara* a, const cPlayChara* b) {
    return a->m_anStatus[kStatusZ] < b->m_anStatus[kStatusZ];
  });
  for (const cPlayChara* c : shown) {
    const model::cEdChara look = CharaLook(*c);
    stage::DrawEntryGraphic(view, Dots(c->m_nX) - cameraX, Dots(c->m_nY) - cameraY, model::kKindChara,
                            look.m_nGraphicKind, look.m_nGraphicNo, CharaCell(*c, world.Database(), world.Frame()),
                            &look, 0, 0, 0, sources);
  }
  for (const cPlayShot& s : world.Shots()) {
    if (!s.m_bAlive || s.m_pShot->m_bTransparent != 0) continue;
    // A shot's position is its centre, so half a cell is taken off to reach the top-left corner
    // the graphic is drawn from.
    stage::DrawEntryGraphic(view, Dots(s.m_nX) - kCell / 2 - cameraX, Dots(s.m_nY) - kCell / 2 - cameraY,
                            model::kKindBlock, model::kGraphicShot, s.m_pShot->m_nGraphic, 0, nullptr, 0, 0, 0, sources);
  }
  // Front blocks come after characters and shots so that they cover them.
  drawBlocks(true);
  if (backgrounds) backgrounds->Draw(view, world, true);
  const cScreenState& screen = world.Screen();
  TintScreen(view, media::Rgb(screen.m_nColourR, screen.m_nColourG, screen.m_nColourB),
             ShownTintPercent(screen, world.Frame()));
}

}  // namespace mn::play
