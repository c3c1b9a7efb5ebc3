#pragma once
// Files as one calculation run sees them: nothing changes them while a run
// goes on, so each folder is listed once (names are then looked up in that
// list, exactly or ignoring case), each file is read once and each record
// is parsed from its file once.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/parallel_for.h"

namespace common {

// Hashing that lets a std::string table be searched with a string_view.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// A file's whole text, or why it cannot be read.
struct FileText {
  std::optional<std::string> text;
  std::string error;
};

// Makes a record of a file's text (or of the reason it was not read).
template <class Record>
using FileParser = Record (*)(FileText file);

class FileCache {
 public:
  FileCache() = default;
  FileCache(const FileCache&) = delete;
  FileCache& operator=(const FileCache&) = delete;

  // Find, Text and Parsed may be called from several threads at once.

  // The name of an existing file for `path`, as FindExisting finds it.
  std::optional<std::string> Find(std::string_view path);
  // The whole text of the file at `path`; nullopt with the reason when it
  // cannot be read.
  const std::optional<std::string>& Text(const std::string& path, std::string* error = nullptr);
  // The record `parse` makes of the file at `path` (read as Text reads
  // it), made at the first call for the path and shared by every later
  // one. One parser per record type.
  template <class Record>
  const Record& Parsed(const std::string& path, FileParser<Record> parse);

  // Parsed for each of `paths`: the files read and parsed on up to
  // `threads` threads, which touch nothing of the cache but the record of
  // their file; each kept as Parsed keeps it.
  template <class Record>
  void ParseAll(const std::vector<std::string>& paths, FileParser<Record> parse, unsigned threads);

  // Files read and records parsed so far: each file at most once, however
  // often it is asked for.
  size_t Reads() const { return reads_; }
  size_t Parses() const { return parses_; }

  // From one thread only:
  // A stored file name turned into a path by the project-folder rule.
  const std::string& Resolve(const std::string& name, const std::string& projDir);
  // A stored group, component or element file name turned into a path by
  // ResolveStoredFile.
  const std::string& ResolveStored(const std::string& name, const std::string& projDir);

 private:
  struct Entry {
    std::once_flag once;
    FileText file;
  };
  struct Slot {
    std::once_flag once;
    std::shared_ptr<const void> value;
  };
  // The regular files of a folder: their names, and lower-cased name ->
  // name as the folder spells it.
  struct FolderIndex {
    bool listed = false;
    TextSet names;
    TextMap<std::string> lowered;
  };
  const FolderIndex& Index(std::string_view folder);
  // The file's text from disk, once per call; Read takes the one Text
  // holds when there is one.
  FileText ReadFile(const std::string& path);
  FileText Read(const std::string& path);
  Entry& EntryOf(const std::string& path);
  Slot& SlotOf(std::type_index type, const std::string& path);
  std::vector<Slot*> SlotsOf(std::type_index type, const std::vector<std::string>& paths);
  template <class Record>
  const Record& Make(Slot& slot, const std::string& path, FileParser<Record> parse);
  const std::string& Resolved(TextMap<std::string>& memo, const std::string& name, const std::string& projDir,
                              bool stored);

  // Guards the tables (shared to look up, exclusive to add); a file is
  // read and parsed outside it. Entries and records stay where they are
  // once made.
  std::shared_mutex mutex_;
  TextMap<std::unique_ptr<Entry>> texts_;
  std::map<std::type_index, TextMap<std::unique_ptr<Slot>>> records_;
  std::atomic<size_t> reads_{0}, parses_{0};
  std::string projDir_;  // the folder the resolved names are for
  TextMap<std::string> resolved_, resolvedStored_;
  TextMap<FolderIndex> folders_;
};

template <class Record>
const Record& FileCache::Make(Slot& slot, const std::string& path, FileParser<Record> parse) {
  std::call_once(slot.once, [&] {
    slot.value = std::make_shared<const Record>(parse(Read(path)));
    ++parses_;
  });
  return *static_cast<const Record*>(slot.value.get());
}

template <class Record>
const Record& FileCache::Parsed(const std::string& path, FileParser<Record> parse) {
  return Make(SlotOf(std::type_index(typeid(Record)), path), path, parse);
}

template <class Record>
void FileCache::ParseAll(const std::vector<std::string>& paths, FileParser<Record> parse, unsigned threads) {
  // The slots are made here, so the threads only fill them.
  const std::vector<Slot*> made = SlotsOf(std::type_index(typeid(Record)), paths);
  ParallelFor(
      paths.size(), [&](size_t i) { Make(*made[i], paths[i], parse); }, threads, 1);
}

}  // namespace common
