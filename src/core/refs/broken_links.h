#pragma once
// References that point at nothing: a file or a stage file that does not exist, and a
// database row, palette entry or variable beyond what the project defines (possible in
// a file that has not been normalised since its target shrank). A stage palette entry
// or stage variable named from a file every stage shares depends on the stage it is
// played in, so only those named from a stage file are checked.
#include <functional>
#include <string>
#include <vector>

#include "refs/project_index.h"

namespace mn::refs {

struct cBrokenLink {
  cUse m_use;
  std::string m_strReason;  // UTF-8: "ファイルがありません", "データ数 5 を超えています", ...
};

// Whether the file a stored path names exists (the default: below the current folder).
using cFileExists = std::function<bool(const std::string& stored)>;
bool StoredFileExists(const std::string& stored);

// Every broken use, in the index's order; the index must outlive the answer.
std::vector<cBrokenLink> FindBrokenLinks(const cProjectIndex& index, const cFileExists& exists = StoredFileExists);

// "<place>: <target> — <reason>", one line (UTF-8).
std::string BrokenLinkText(const cBrokenLink& link);
// The target of a use in words: "効果音 012", "ファイル bgm\a.mid" (UTF-8).
std::string UseTargetText(const cUse& use);

}  // namespace mn::refs
