/*
 * Gives the kinded readers a file's text, from a FileCache when one is passed or straight from
 * disk, and records any failure in a ReadOutcome.
 */
#include "building/file_reading.h"

#include "common/paths.h"

namespace building {

std::optional<common::DataReader> OpenDataFile(const std::string& path, ReadOutcome& out, common::FileCache* cache) {
  if (cache) {
    // The cache hands back the error of a failed read in out.error, the same way ReadWholeFile
    // does.
    const auto& text = cache->Text(path, &out.error);
    if (!text) {
      out.status = FileRead::NotOpened;
      return std::nullopt;
    }
    return common::DataReader(*text);
  }
  auto text = common::ReadWholeFile(path, &out.error);
  if (!text) {
    out.status = FileRead::NotOpened;
    return std::nullopt;
  }
  return common::DataReader(std::move(*text));
}

common::FileText ReadFileText(const std::string& path) {
  common::FileText file;
  file.text = common::ReadWholeFile(path, &file.error);
  return file;
}

// Returns `out`, so a caller can mark it and return it in one statement.
ReadOutcome& Fail(ReadOutcome& out, const common::DataReader& in) {
  out.status = FileRead::Failed;
  out.error = in.Error();
  return out;
}

}  // namespace building
