/*
 * Saves default editor settings naming the given stored stage as the last one, after making the
 * e_data folder. An existing settings file makes it return true without writing anything.
 */
#include "sample_edit_config.h"

#include <filesystem>

#include "app/edit_config.h"
#include "record/record_file.h"
#include "text/stored_path.h"

namespace mn::factory {

bool WriteSampleEditConfig(const std::string& storedStage, std::string& error) {
  if (std::filesystem::exists(text::NativePath(app::kEditConfigPath))) return true;
  std::error_code ec;
  std::filesystem::create_directories(text::NativePath("e_data"), ec);
  if (ec) {
    error = "e_data: " + ec.message();
    return false;
  }
  app::cEditConfig config;
  config.m_strLastStage = storedStage;
  return record::SaveRecord(config, app::kEditConfigPath, &error);
}

}  // namespace mn::factory
