/*
 * Empties whole layers of a stage behind a single undo step.
 */
#include "stage/clears.h"

namespace mn::stage {

int ClearLayers(cStage& stage, int layerFlags, const cRecordUndo& undo) {
  // Unknown bits are dropped, so the undo step and the returned flags name only real layers.
  layerFlags &= kLayerAll;
  RecordUndo(undo, layerFlags);
  if (layerFlags & kLayerBlocks) stage.m_layerBlocks.ClearAll();
  if (layerFlags & kLayerCharas) stage.m_layerCharas.ClearAll();
  if (layerFlags & kLayerItems) stage.m_layerItems.ClearAll();
  return layerFlags;
}

}  // namespace mn::stage
