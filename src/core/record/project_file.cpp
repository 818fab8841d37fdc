#include "record/project_file.h"

namespace mn::record {

eLoadSource LoadProjectFile(const std::string& dataPath, const std::string& defaultPath,
                            const std::function<bool(const std::string&, std::string&)>& read,
                            const std::function<void()>& defaults,
                            const std::function<bool(const std::string&, std::string&)>& write,
                            cLoadWarnings& warnings) {
  std::string error;
  if (read(dataPath, error)) return eLoadSource::Data;
  warnings.Add(error);
  eLoadSource source = eLoadSource::Default;
  std::string defaultError;
  if (read(defaultPath, defaultError)) {
    warnings.Add(dataPath + ": replaced by " + defaultPath);
  } else {
    warnings.Add(defaultError);
    if (defaults) defaults();
    source = eLoadSource::Defaults;
    warnings.Add(dataPath + ": replaced by the built-in defaults");
  }
  if (warnings.ReadOnly()) return source;
  std::string writeError;
  if (!write(dataPath, writeError)) warnings.Add(writeError);
  return source;
}

}  // namespace mn::record
