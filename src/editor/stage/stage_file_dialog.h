#pragma once
// The open and save dialogs of the stage commands: a file request from core becomes a
// file dialog starting in the request's folder (a stored path below the project
// folder), and the answer is the chosen native file.
#include <filesystem>
#include <optional>

#include "stage/stage_document.h"

class QWidget;

namespace mn::editor {

// Runs the dialog; none when the user cancelled.
std::optional<std::filesystem::path> ChooseStageFile(QWidget* owner, const stage::cFileRequest& request);

}  // namespace mn::editor
