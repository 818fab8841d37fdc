#include "stage/palette_refresh.h"

#include <memory>

#include "model/palette/palette_inheritance.h"
#include "stage/stage_context.h"

namespace mn::stage {
namespace {

// Every placed object goes through refresh(copy); an object it leaves alone is kept
// (shared cells stay shared).
template <class F>
void RefreshPlaced(cStage& stage, F&& refresh) {
  auto each = [&](auto& layer) {
    layer.ReplaceEach([&](const auto& shared) {
      using Entry = std::remove_cvref_t<decltype(*shared)>;
      auto copy = std::make_shared<Entry>(*shared);
      return refresh(*copy) ? std::shared_ptr<const Entry>(std::move(copy)) : shared;
    });
  };
  each(stage.m_layerBlocks);
  each(stage.m_layerCharas);
  each(stage.m_layerItems);
}

}  // namespace

void RefreshPlacedFromStage(cStage& stage, const model::cCommonPalette& common) {
  RefreshPlaced(stage, [&](auto& placed) { return model::RefreshFromStage(placed, common, stage.m_palette); });
}

void RefreshAfterPaletteEdit(int palette, cStage& stage, model::cCommonPalette& common,
                             const model::cGameDatabase& db, const model::cProjectOption& options) {
  if (palette == model::kPaletteCommon) {
    model::RefreshFromCommon(stage.m_palette, common);
    RefreshPlaced(stage, [&](auto& placed) { return model::RefreshPlacedFromCommon(placed, common, stage.m_palette); });
  } else {
    RefreshPlacedFromStage(stage, common);
  }
  model::NormaliseLists(common, model::MakeEntryContext(db, common, &stage.m_palette), true);
  // The stage normalises its own palette and placed objects against the new sizes.
  stage.ValidateStage(StageContextOf(db, common, options));
}

}  // namespace mn::stage
