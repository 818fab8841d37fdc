#pragma once
// A project folder with the records the stage commands work on and an empty document.
#include <filesystem>

#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "stage/stage_document.h"
#include "support/test_folder.h"

namespace mn::test {

struct cDocumentFixture {
  cTestFolder m_folder;
  stage::cStage m_stage;
  model::cCommonPalette m_common;
  model::cProjectOption m_options;
  model::cGameDatabase m_database;
  stage::cStageRecords m_records{m_stage, m_common, m_options, m_database};
  stage::cStageDocument m_doc;

  cDocumentFixture() {
    for (const char* folder : {"data/stg4", "data/work", "data/plt4"}) std::filesystem::create_directories(folder);
    m_common.EnsureTwoEntries(m_options);
  }
};

}  // namespace mn::test
