#pragma once
// Files as one calculation run sees them: nothing changes them while a run
// goes on, so each folder is listed once (names are then looked up in that
// list, exactly or ignoring case), each file is read once and each record
// is parsed from its file once.
#include <array>
#include <atomic>
#include <forward_list>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <optional>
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
  // What it holds is let go shard by shard on several threads.
  ~FileCache();
  FileCache(const FileCache&) = delete;
  FileCache& operator=(const FileCache&) = delete;

  // Find, ListFolderOf, Text and Parsed may be called from several threads
  // at once.

  // The name of an existing file for `path`, as FindExisting finds it.
  std::optional<std::string> Find(std::string_view path);
  // Lists the folder of `path` for Find, as its first look-up there would.
  void ListFolderOf(std::string_view path);
  // The whole text of the file at `path`; nullopt with the reason when it
  // cannot be read.
  const std::optional<std::string>& Text(const std::string& path, std::string* error = nullptr);
  // The record `parse` makes of the file at `path` (read as Text reads
  // it), made at the first call for the path and shared by every later
  // one. One parser per record type.
  template <class Record>
  const Record& Parsed(const std::string& path, FileParser<Record> parse);

  // Parsed for each of `paths`, on up to `threads` threads.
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
  struct Slot {
    std::once_flag once;
    std::shared_ptr<const void> value;
  };
  struct TypedSlot {
    explicit TypedSlot(std::type_index t) : type(t) {}
    std::type_index type;
    Slot slot;
  };
  // What the cache holds for one path: its text, kept once Text asks for
  // it (Parsed then takes it instead of reading the file again), and each
  // record made of it. Stays where it is once made.
  struct Item {
    std::atomic<bool> textKept{false};
    std::once_flag textOnce;
    FileText file;
    std::forward_list<TypedSlot> records;
  };
  // Where the records of a shard's files are made: taken by the bump of a
  // pointer (under a lock of its own) and given back all at once when the
  // cache goes, not one by one.
  class Arena : public std::pmr::memory_resource {
    std::mutex mutex_;
    std::pmr::monotonic_buffer_resource memory_;
    void* do_allocate(size_t bytes, size_t alignment) override {
      std::lock_guard<std::mutex> lock(mutex_);
      return memory_.allocate(bytes, alignment);
    }
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
  };
  // The paths are spread over shards by their hash, each with a lock of its
  // own held only to find or add an item, so threads asking for different
  // files seldom meet; a file is read and parsed outside any lock.
  struct Shard {
    std::mutex mutex;
    Arena records;  // made before the items, so freed after them
    TextMap<Item> items;
  };
  static constexpr size_t kShards = 64;
  // The regular files of a folder: their names, and lower-cased name ->
  // name as the folder spells it (the first so spelt), all viewing the
  // folder's names kept in two texts.
  struct FolderIndex {
    std::string folder;
    bool listed = false;
    std::string spelt, lower;
    std::unordered_set<std::string_view, TextHash, std::equal_to<>> names;
    std::unordered_map<std::string_view, std::string_view, TextHash, std::equal_to<>> lowered;
  };
  // The index of `folder`, listed at the first look-up there.
  const FolderIndex& Index(std::string_view folder);
  static void List(FolderIndex& index);
  // The file's text from disk, once per call; Read takes the one Text
  // holds when there is one.
  FileText ReadFile(const std::string& path);
  FileText Read(Item& item, const std::string& path);
  // The item of `path`, made at the first call; SlotOf also its slot for
  // records of `type`.
  Item& ItemOf(std::string_view path);
  Slot& SlotOf(std::string_view path, std::type_index type, Item*& item, Arena*& arena);
  template <class Record>
  const Record& Make(Slot& slot, Item& item, Arena& arena, const std::string& path, FileParser<Record> parse);
  const std::string& Resolved(TextMap<std::string>& memo, const std::string& name, const std::string& projDir,
                              bool stored);

  std::array<Shard, kShards> shards_;
  std::atomic<size_t> reads_{0}, parses_{0};
  // Folder indexes, made at the first look-up in their folder and never
  // changed; the one used last is found without the lock.
  std::mutex foldersMutex_;
  std::forward_list<FolderIndex> folders_;
  std::atomic<const FolderIndex*> lastFolder_{nullptr};
  std::string projDir_;  // the folder the resolved names are for
  TextMap<std::string> resolved_, resolvedStored_;
};

template <class Record>
const Record& FileCache::Make(Slot& slot, Item& item, Arena& arena, const std::string& path, FileParser<Record> parse) {
  std::call_once(slot.once, [&] {
    slot.value = std::allocate_shared<Record>(std::pmr::polymorphic_allocator<Record>(&arena), parse(Read(item, path)));
    ++parses_;
  });
  return *static_cast<const Record*>(slot.value.get());
}

template <class Record>
const Record& FileCache::Parsed(const std::string& path, FileParser<Record> parse) {
  Item* item = nullptr;
  Arena* arena = nullptr;
  Slot& slot = SlotOf(path, std::type_index(typeid(Record)), item, arena);
  return Make(slot, *item, *arena, path, parse);
}

template <class Record>
void FileCache::ParseAll(const std::vector<std::string>& paths, FileParser<Record> parse, unsigned threads) {
  ParallelFor(
      paths.size(), [&](size_t i) { Parsed(paths[i], parse); }, threads, 1);
}

}  // namespace common
