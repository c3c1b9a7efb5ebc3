#include "common/file_cache.h"

#include <dirent.h>

#include "common/file_names.h"
#include "common/file_reading.h"
#include "common/paths.h"
#include "common/project_paths.h"

namespace common {

const FileCache::FolderIndex& FileCache::Index(std::string_view folder) {
  const FolderIndex* last = lastFolder_.load(std::memory_order_acquire);
  if (last && last->folder == folder) return *last;
  std::lock_guard<std::mutex> lock(foldersMutex_);
  for (const FolderIndex& made : folders_)
    if (made.folder == folder) {
      lastFolder_.store(&made, std::memory_order_release);
      return made;
    }
  FolderIndex& index = folders_.emplace_front();
  try {
    index.folder = folder;
    List(index);
  } catch (...) {
    folders_.pop_front();
    throw;
  }
  lastFolder_.store(&index, std::memory_order_release);
  return index;
}

void FileCache::List(FolderIndex& index) {
  std::string dirName = index.folder.empty() ? std::string(".") : index.folder;
  DIR* dir = opendir(dirName.c_str());
  if (!dir) return;
  index.listed = true;
  // The names one after another, each ended by a NUL (which no name holds).
  size_t count = 0;
  try {
    while (dirent* entry = readdir(dir)) {
      const std::string_view name = entry->d_name;
      bool regular = entry->d_type == DT_REG || ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) &&
                                                 FileExists(index.folder + std::string(name)));
      if (!regular) continue;
      index.spelt.append(name);
      index.spelt.push_back('\0');
      ++count;
    }
  } catch (...) {
    closedir(dir);
    throw;
  }
  closedir(dir);
  index.lower = index.spelt;
  ModInpCtl::ToLowerCase(index.lower);
  index.names.reserve(count);
  index.lowered.reserve(count);
  for (size_t at = 0; at < index.spelt.size();) {
    const size_t end = index.spelt.find('\0', at);
    const std::string_view name(index.spelt.data() + at, end - at);
    index.names.insert(name);
    index.lowered.emplace(std::string_view(index.lower.data() + at, end - at), name);
    at = end + 1;
  }
}

namespace {

// The folder part of a path, with its last "/".
std::string_view FolderOf(std::string_view path) {
  const size_t sep = path.find_last_of('/');
  return sep == std::string_view::npos ? std::string_view() : path.substr(0, sep + 1);
}

}  // namespace

FileCache::~FileCache() {
  // Many small records and texts are freed on several threads, the shards
  // taken in turn; a few hundred as quickly on this one. Should no thread
  // be had, the members' own destructors free what is left.
  if (reads_ + parses_ < 512) return;
  try {
    ParallelFor(
        kShards, [this](size_t i) { shards_[i].items.clear(); }, DefaultWorkerThreads(), 4);
  } catch (...) {
  }
}

void FileCache::ListFolderOf(std::string_view rawPath) {
  const std::string path = ToNativeSeparators(std::string(rawPath));
  if (!path.empty()) Index(FolderOf(path));
}

std::optional<std::string> FileCache::Find(std::string_view rawPath) {
  std::string path = ToNativeSeparators(std::string(rawPath));
  if (path.empty()) return std::nullopt;  // a name with no folder to be in
  const std::string_view folder = FolderOf(path);
  const std::string_view name = std::string_view(path).substr(folder.size());
  // An index does not change once made.
  const FolderIndex& index = Index(folder);
  if (!index.listed) return FindExisting(path);  // a folder spelt in another case, or unreadable
  if (index.names.find(name) != index.names.end()) return path;
  std::string key(name);
  ModInpCtl::ToLowerCase(key);
  auto match = index.lowered.find(key);
  if (match == index.lowered.end()) return std::nullopt;
  return std::string(folder).append(match->second);
}

FileText FileCache::Read(Item& item, const std::string& path) {
  // A text Text has read already is not read again.
  if (item.textKept.load(std::memory_order_acquire)) {
    std::call_once(item.textOnce, [&] { item.file = ReadFile(path); });
    return item.file;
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

FileCache::Item& FileCache::ItemOf(std::string_view path) {
  Shard& shard = shards_[TextHash{}(path) % kShards];
  std::lock_guard<std::mutex> lock(shard.mutex);
  auto it = shard.items.find(path);
  if (it == shard.items.end()) it = shard.items.try_emplace(std::string(path)).first;
  return it->second;
}

FileCache::Slot& FileCache::SlotOf(std::string_view path, std::type_index type, Item*& item, Arena*& arena) {
  Shard& shard = shards_[TextHash{}(path) % kShards];
  arena = &shard.records;
  std::lock_guard<std::mutex> lock(shard.mutex);
  auto it = shard.items.find(path);
  if (it == shard.items.end()) it = shard.items.try_emplace(std::string(path)).first;
  item = &it->second;
  for (TypedSlot& typed : item->records)
    if (typed.type == type) return typed.slot;
  return item->records.emplace_front(type).slot;
}

const std::optional<std::string>& FileCache::Text(const std::string& path, std::string* error) {
  Item& item = ItemOf(path);
  item.textKept.store(true, std::memory_order_release);
  std::call_once(item.textOnce, [&] { item.file = ReadFile(path); });
  if (error && !item.file.text) *error = item.file.error;
  return item.file.text;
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
