#pragma once
// Builders for the common shapes of file kinds: one record per file, one table of
// records per file. A kind whose loading needs more (normalisation against other
// project files) passes its own finishing step.
#include <functional>

#include "file_kind.h"
#include "record/record_file.h"

namespace mn::cli {

template <class R>
class cLoadedRecord : public cLoadedFile {
 public:
  R m_record;
  record::cDumpNode Dump() const override { return m_record.Dump(); }
  bool SavedBytes(std::string& bytes, std::string& error) const override {
    return record::RecordFileBytes(m_record, bytes, &error);
  }
};

template <class List>
class cLoadedTable : public cLoadedFile {
 public:
  List m_list;
  record::cDumpNode Dump() const override {
    record::cDumpNode node = record::cDumpNode::Array();
    for (const auto& element : m_list) node.m_items.push_back(element.Dump());
    return node;
  }
  bool SavedBytes(std::string& bytes, std::string& error) const override {
    return record::TableFileBytes(m_list, bytes, &error);
  }
};

// finish runs after a successful read (normalisation, clamping); it may refuse.
template <class R>
cLoadFile LoadAsRecord(std::function<bool(R&, std::string&)> finish = {}) {
  return [finish](const std::filesystem::path& path, const model::cProjectContext*,
                  std::string& error) -> std::unique_ptr<cLoadedFile> {
    record::cOpenedFile file;
    auto loaded = std::make_unique<cLoadedRecord<R>>();
    if (!record::OpenNativeForRead(path, file, &error) ||
        !record::ReadRecordBytes(loaded->m_record, file, &error))
      return nullptr;
    if (finish && !finish(loaded->m_record, error)) return nullptr;
    return loaded;
  };
}

template <class List>
cLoadFile LoadAsTable(std::function<bool(List&, std::string&)> finish = {}) {
  return [finish](const std::filesystem::path& path, const model::cProjectContext*,
                  std::string& error) -> std::unique_ptr<cLoadedFile> {
    record::cOpenedFile file;
    auto loaded = std::make_unique<cLoadedTable<List>>();
    if (!record::OpenNativeForRead(path, file, &error) ||
        !record::ReadTableBytes(loaded->m_list, file, &error))
      return nullptr;
    if (finish && !finish(loaded->m_list, error)) return nullptr;
    return loaded;
  };
}

// Matches one exact file name (compared in lower case).
inline std::function<bool(const std::string&)> NameIs(std::string lowerName) {
  return [lowerName](const std::string& name) { return name == lowerName; };
}
// Matches names ending in a suffix such as ".cplt4".
inline std::function<bool(const std::string&)> NameEndsWith(std::string lowerSuffix) {
  return [lowerSuffix](const std::string& name) {
    return name.size() >= lowerSuffix.size() &&
           name.compare(name.size() - lowerSuffix.size(), lowerSuffix.size(), lowerSuffix) == 0;
  };
}

}  // namespace mn::cli
