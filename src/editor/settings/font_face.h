#pragma once
// The face the font preview draws a stored font name in. The game's font names are
// Windows faces; where this machine lacks one, the preview uses the nearest installed
// Japanese face (a mincho face for a serif name, a gothic one otherwise, proportional
// where the name is), so the text shows as the game would show it. The stored name is
// never changed by this.
#include <string>
#include <vector>

namespace mn::editor {

// installed: every family of the machine; japanese: the families that write Japanese.
std::string PreviewFace(const std::string& name, const std::vector<std::string>& installed,
                        const std::vector<std::string>& japanese);

}  // namespace mn::editor
