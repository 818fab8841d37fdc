/*
 * Builds the file kinds for the common palette, the stage palette and the project options. Each
 * has a loader that reads the file in the project's context when a project is given, and as stored
 * when the pointer is null. Each loaded object keeps what was read and saves it back through the
 * writer that matches its type. The stage palette dumps only its lists and saves through its own
 * file writer, not the plain record writer.
 */
#include "kinds/kinds.h"
#include "model/options/project_option.h"
#include "model/palette/palette_files.h"
#include "model/palette/project_context.h"
#include "record_kind.h"

namespace mn::cli {
namespace {

// Palettes are read in the context of the project (database sizes, project options and,
// for stage palettes, the common palette) the way the editor reads them; without a
// project, as they are stored.
class cLoadedCommonPalette : public cLoadedFile {
 public:
  model::cCommonPalette m_palette;
  record::cDumpNode Dump() const override { return m_palette.Dump(); }
  bool SavedBytes(std::string& bytes, std::string& error) const override {
    return record::RecordFileBytes(m_palette, bytes, &error);
  }
};

class cLoadedStagePalette : public cLoadedFile {
 public:
  model::cStagePalette m_palette;
  record::cDumpNode Dump() const override { return m_palette.DumpLists(); }
  bool SavedBytes(std::string& bytes, std::string& error) const override {
    return model::StagePaletteFileBytes(m_palette, bytes, &error);
  }
};

std::unique_ptr<cLoadedFile> LoadCommon(const std::filesystem::path& path, const model::cProjectContext* project,
                                        std::string& error) {
  record::cOpenedFile file;
  auto loaded = std::make_unique<cLoadedCommonPalette>();
  // The object is made before the open. On any failure it is dropped with the unique_ptr and null
  // is returned, with the message left in error by the call that failed.
  if (!record::OpenNativeForRead(path, file, &error)) return nullptr;
  const bool read = project ? model::ReadCommonPaletteBytes(loaded->m_palette, file, project->m_options,
                                                            project->Context(nullptr), &error)
                            : record::ReadRecordBytes(loaded->m_palette, file, &error);
  // std::move is needed because the conditional's result is converted from the derived pointer to
  // the cLoadedFile pointer the function returns.
  return read ? std::move(loaded) : nullptr;
}

std::unique_ptr<cLoadedFile> LoadStage(const std::filesystem::path& path, const model::cProjectContext* project,
                                       std::string& error) {
  record::cOpenedFile file;
  auto loaded = std::make_unique<cLoadedStagePalette>();
  if (!record::OpenNativeForRead(path, file, &error)) return nullptr;
  // With a project, the stage palette is read against the project's common palette, options and
  // context. Without one, ReadStagePaletteAsStored is used instead of the plain record reader.
  const bool read = project ? model::ReadStagePaletteBytes(loaded->m_palette, file, project->m_common,
                                                           project->m_options, project->Context(nullptr), &error)
                            : model::ReadStagePaletteAsStored(loaded->m_palette, file, &error);
  return read ? std::move(loaded) : nullptr;
}

// The options' default entries are normalised against the database and the common
// palette, as the editor's start-up reads them.
std::unique_ptr<cLoadedFile> LoadOptions(const std::filesystem::path& path, const model::cProjectContext* project,
                                         std::string& error) {
  record::cOpenedFile file;
  auto loaded = std::make_unique<cLoadedRecord<model::cProjectOption>>();
  if (!record::OpenNativeForRead(path, file, &error)) return nullptr;
  // Unlike the palette readers, the options reader takes only the project context, not the options
  // the project already holds.
  const bool read = project ? model::ReadProjectOptionBytes(loaded->m_record, file, project->Context(nullptr), &error)
                            : record::ReadRecordBytes(loaded->m_record, file, &error);
  return read ? std::move(loaded) : nullptr;
}

}  // namespace

cFileKind ProjectOptionKind() { return {"PrjOption", NameIs("prjoption.dat"), LoadOptions, true}; }
// The suffixes do not overlap: "a.cplt4" ends in "cplt4", not ".plt4", so a common palette never
// matches the stage palette kind.
cFileKind CommonPaletteKind() { return {"CommonPalette", NameEndsWith(".cplt4"), LoadCommon, true}; }
cFileKind StagePaletteKind() { return {"StagePalette", NameEndsWith(".plt4"), LoadStage, true}; }

}  // namespace mn::cli
