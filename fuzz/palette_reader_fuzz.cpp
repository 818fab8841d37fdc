// The palette and project-option readers on any bytes: whatever they accept writes
// bytes that read back to the same bytes again.
#include <cstdlib>

#include "fuzz_input.h"
#include "model/options/project_option.h"
#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mn;
  record::cOpenedFile file;
  if (!fuzz::AsOpenedFile(data, size, file)) return 0;
  // Default options, an empty database and an empty common palette give every reader the same
  // context whatever the input.
  const model::cProjectOption defaults;
  const model::cGameDatabase db;
  const model::cCommonPalette none;
  const model::cEntryContext context = model::MakeEntryContext(db, none, nullptr);

  // Writes an accepted record, reads those bytes again as the current version and writes once
  // more; different second bytes abort, while a record that cannot be written is skipped.
  auto stable = [](const record::cFieldRecord& rec, auto&& reread) {
    std::string bytes;
    if (!record::RecordFileBytes(rec, bytes, nullptr)) return;
    record::cOpenedFile again{"again", bytes, record::g_nCurrentVersion};
    std::string second;
    if (!reread(again, second) || second != bytes) std::abort();
  };

  model::cProjectOption options;
  // The same bytes are tried as each kind of file; a refused read only skips its check.
  if (record::ReadRecordBytes(options, file, nullptr))
    stable(options, [](const record::cOpenedFile& f, std::string& out) {
      model::cProjectOption o;
      return record::ReadRecordBytes(o, f, nullptr) && record::RecordFileBytes(o, out, nullptr);
    });

  model::cCommonPalette common;
  if (model::ReadCommonPaletteBytes(common, file, defaults, context, nullptr))
    stable(common, [&](const record::cOpenedFile& f, std::string& out) {
      model::cCommonPalette c;
      return model::ReadCommonPaletteBytes(c, f, defaults, context, nullptr) &&
             record::RecordFileBytes(c, out, nullptr);
    });

  model::cStagePalette stage;
  // The stage palette is read against the common palette as that reader left it; its result is not
  // checked, only that reading ends.
  model::ReadStagePaletteBytes(stage, file, common, defaults, context, nullptr);
  return 0;
}
