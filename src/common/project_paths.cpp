#include "common/project_paths.h"

#include "common/file_names.h"
#include "common/paths.h"

namespace common {

std::string ResolveProjectFile(const std::string& name, const std::string& projDir) { return PathIn(projDir, name); }

std::string ResolveStoredFile(const std::string& name, const std::string& projDir) {
  // PathIn for a file part, which holds no separator: the project folder
  // with its slash, then the file part, built in one string.
  const size_t sep = name.find_last_of("/\\");
  const std::string_view bare = std::string_view(name).substr(sep == std::string::npos ? 0 : sep + 1);
  if (projDir.empty()) return {};
  std::string path;
  path.reserve(projDir.size() + 1 + bare.size());
  path = projDir;
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.back() != '/') path += '/';
  path += bare;
  return path;
}

std::string ProjectSaveFile(const std::string& name, const std::string& projDir) {
  return ResolveProjectFile(name, projDir);
}

}  // namespace common
