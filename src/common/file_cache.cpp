#include "common/file_cache.h"

#include <dirent.h>

#include "common/file_names.h"
#include "common/file_reading.h"
#include "common/paths.h"
#include "common/project_paths.h"

namespace common {

// Called with mutex_ held exclusively.
const FileCache::FolderIndex& FileCache::Index(std::string_view folder) {
  auto it = folders_.find(folder);
  if (it != folders_.end()) return it->second;
  FolderIndex index;
  std::string dirName(folder.empty() ? std::string_view(".") : folder);
  if (DIR* dir = opendir(dirName.c_str())) {
    index.listed = true;
    std::string prefix(folder);
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      bool regular = entry->d_type == DT_REG ||
                     ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) && FileExists(prefix + name));
      if (!regular) continue;
      std::string key = name;
      ModInpCtl::ToLowerCase(key);
      index.lowered.emplace(std::move(key), name);
      index.names.insert(std::move(name));
    }
    closedir(dir);
  }
  return folders_.emplace(std::string(folder), std::move(index)).first->second;
}

std::optional<std::string> FileCache::Find(std::string_view rawPath) {
  std::string path = ToNativeSeparators(std::string(rawPath));
  if (path.empty()) return std::nullopt;  // a name with no folder to be in
  const size_t sep = path.find_last_of('/');
  const std::string_view folder =
      sep == std::string::npos ? std::string_view() : std::string_view(path).substr(0, sep + 1);
  const std::string_view name = std::string_view(path).substr(folder.size());
  const FolderIndex* listed = nullptr;
  {
    std::shared_lock<std::shared_mutex> lock(mutex_);
    auto it = folders_.find(folder);
    if (it != folders_.end()) listed = &it->second;
  }
  if (!listed) {
    std::lock_guard<std::shared_mutex> lock(mutex_);
    listed = &Index(folder);
  }
  // An index does not change once made.
  const FolderIndex& index = *listed;
  if (!index.listed) return FindExisting(path);  // a folder spelt in another case, or unreadable
  if (index.names.find(name) != index.names.end()) return path;
  std::string key(name);
  ModInpCtl::ToLowerCase(key);
  auto match = index.lowered.find(key);
  if (match == index.lowered.end()) return std::nullopt;
  return std::string(folder) + match->second;
}

FileText FileCache::Read(const std::string& path) {
  // A text Text has read already is not read again.
  Entry* read = nullptr;
  {
    std::shared_lock<std::shared_mutex> lock(mutex_);
    auto it = texts_.find(path);
    if (it != texts_.end()) read = it->second.get();
  }
  if (read) {
    std::call_once(read->once, [&] { read->file = ReadFile(path); });
    return read->file;
  }
  return ReadFile(path);
}

FileText FileCache::ReadFile(const std::string& path) {
  // The exact name first (callers mostly pass names found already), then
  // the name as the folder spells it.
  FileText file;
  file.text = ReadExactOrFound(
      path, [this](const std::string& native) { return Find(native); }, &file.error);
  ++reads_;
  return file;
}

FileCache::Entry& FileCache::EntryOf(const std::string& path) {
  {
    std::shared_lock<std::shared_mutex> lock(mutex_);
    auto it = texts_.find(path);
    if (it != texts_.end()) return *it->second;
  }
  std::lock_guard<std::shared_mutex> lock(mutex_);
  auto& slot = texts_[path];
  if (!slot) slot = std::make_unique<Entry>();
  return *slot;
}

const std::optional<std::string>& FileCache::Text(const std::string& path, std::string* error) {
  Entry& entry = EntryOf(path);
  std::call_once(entry.once, [&] { entry.file = ReadFile(path); });
  if (error && !entry.file.text) *error = entry.file.error;
  return entry.file.text;
}

std::vector<FileCache::Slot*> FileCache::SlotsOf(std::type_index type, const std::vector<std::string>& paths) {
  std::vector<Slot*> made;
  made.reserve(paths.size());
  std::lock_guard<std::shared_mutex> lock(mutex_);
  auto& table = records_[type];
  for (const std::string& path : paths) {
    auto& slot = table[path];
    if (!slot) slot = std::make_unique<Slot>();
    made.push_back(slot.get());
  }
  return made;
}

FileCache::Slot& FileCache::SlotOf(std::type_index type, const std::string& path) {
  {
    std::shared_lock<std::shared_mutex> lock(mutex_);
    auto table = records_.find(type);
    if (table != records_.end())
      if (auto it = table->second.find(path); it != table->second.end()) return *it->second;
  }
  std::lock_guard<std::shared_mutex> lock(mutex_);
  auto& slot = records_[type][path];
  if (!slot) slot = std::make_unique<Slot>();
  return *slot;
}

const std::string& FileCache::Resolved(TextMap<std::string>& memo, const std::string& name, const std::string& projDir,
                                       bool stored) {
  if (projDir != projDir_) {
    resolved_.clear();
    resolvedStored_.clear();
    projDir_ = projDir;
  }
  auto it = memo.find(name);
  if (it == memo.end())
    it = memo.emplace(name, stored ? ResolveStoredFile(name, projDir) : ResolveProjectFile(name, projDir)).first;
  return it->second;
}

const std::string& FileCache::Resolve(const std::string& name, const std::string& projDir) {
  return Resolved(resolved_, name, projDir, false);
}

const std::string& FileCache::ResolveStored(const std::string& name, const std::string& projDir) {
  return Resolved(resolvedStored_, name, projDir, true);
}

}  // namespace common
