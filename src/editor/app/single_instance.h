#pragma once
// Only one editor runs at a time: a lock file named after the instance name ("エディター").
// Tests that run editors in parallel give each its own name through MILNESTA_INSTANCE.
#include <QLockFile>
#include <QString>
#include <memory>

namespace mn::editor {

class cSingleInstance {
 public:
  explicit cSingleInstance(const QString& name);
  // True when this process now holds the instance; false when another editor does.
  bool Acquire();
  static QString NameFromEnvironment();

 private:
  std::unique_ptr<QLockFile> m_lock;
};

}  // namespace mn::editor
