#include "app/single_instance.h"

#include <QDir>

namespace mn::editor {

cSingleInstance::cSingleInstance(const QString& name) {
  m_lock = std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath("milnesta-" + name + ".lock"));
  m_lock->setStaleLockTime(0);  // a lock whose process is gone is taken over
}

bool cSingleInstance::Acquire() { return m_lock->tryLock(0); }

QString cSingleInstance::NameFromEnvironment() {
  const QString overridden = qEnvironmentVariable("MILNESTA_INSTANCE");
  return overridden.isEmpty() ? QStringLiteral("エディター") : overridden;
}

}  // namespace mn::editor
