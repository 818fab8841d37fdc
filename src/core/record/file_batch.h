#pragma once
// Several files replaced together: every file of the batch is written, or none is. The
// new bytes go to temporary files beside their targets first (flushed and synced); only
// when all are written are they renamed over the targets, each old file kept under a
// second name until the last rename succeeded, so a failed rename puts the earlier ones
// back. A crash leaves every file whole (old or new) and only stray temporary files,
// which the next start removes.
#include <filesystem>
#include <string>
#include <vector>

namespace mn::record {

struct cBatchFile {
  std::filesystem::path m_target;
  std::string m_bytes;
};

// False with the message of the file that failed ("cannot create <path>: <reason>");
// every target is then as it was before.
bool WriteFilesTogether(const std::vector<cBatchFile>& files, std::string& error);

}  // namespace mn::record
