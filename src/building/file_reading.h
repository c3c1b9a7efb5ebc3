#pragma once
// What the readers of group, component, element and user-value files have
// in common: how a read ended, opening a file as data items, and the head
// line pair (the file's own name, then its kind code) of the first three.
#include <optional>
#include <string>

#include "common/data_file.h"
#include "common/file_cache.h"
#include "common/value_types.h"

namespace building {

enum class FileRead {
  Ok,         // the whole file was read and committed
  NotOpened,  // no such file, or it cannot be read
  WrongKind,  // its kind code differs from the one expected; nothing else taken
  Failed,     // malformed, truncated or out of range; nothing committed
};

struct ReadOutcome {
  FileRead status = FileRead::Ok;
  common::Integer kindFound = 0;  // the kind code the file holds
  std::string error;              // the reason of NotOpened and Failed
};

// The file's text as data items; nullopt (and `out` NotOpened) when it
// cannot be read. With a cache the text is read once per run.
std::optional<common::DataReader> OpenDataFile(const std::string& path, ReadOutcome& out,
                                               common::FileCache* cache = nullptr);

// A group, component or element file as parsed once, whatever kind a
// reader expects of it: its head (NotOpened or Failed when the text or the
// head line pair cannot be read, else Ok with the kind code found), then
// how the rest of the file read and, when that is Ok, what it held.
template <class Rec>
struct KindedFile {
  ReadOutcome head, body;
  Rec rec;
};

// The outcome a reader expecting kind `expected` gets from `file`: the
// head's failure, else WrongKind for another code, else the body's.
template <class Rec>
ReadOutcome OutcomeFor(const KindedFile<Rec>& file, common::Integer expected) {
  if (file.head.status != FileRead::Ok) return file.head;
  if (file.head.kindFound != expected) return {FileRead::WrongKind, file.head.kindFound, {}};
  ReadOutcome out = file.body;
  out.kindFound = file.head.kindFound;
  return out;
}

// Parses `text` as a kind-coded file: the head, then the rest by
// `readBody` (false when the rest is refused; `in` then says why).
template <class Rec, class ReadBody>
KindedFile<Rec> ParseKindedFile(common::FileText text, ReadBody readBody) {
  KindedFile<Rec> file;
  if (!text.text) {
    file.head = {FileRead::NotOpened, 0, std::move(text.error)};
    return file;
  }
  common::DataReader in(std::move(*text.text));
  std::string ownName;
  if (!in.Read(ownName) || !in.EndOfLine() || !in.Read(file.head.kindFound) || !in.EndOfLine()) {
    Fail(file.head, in);
    return file;
  }
  if (!readBody(in, file.rec)) Fail(file.body, in);
  return file;
}

// The whole file at `path` (as ReadWholeFile finds it), or why not.
common::FileText ReadFileText(const std::string& path);

// Reads the kind-coded file at `path` by `parse` (with a cache, parsed
// once there) and hands its record to `take` only when the file is of
// kind `expected` and was read whole.
template <class Rec, class Take>
ReadOutcome ReadKindedFile(const std::string& path, common::FileCache* cache, common::FileParser<KindedFile<Rec>> parse,
                           common::Integer expected, Take take) {
  auto taken = [&](const KindedFile<Rec>& file) {
    ReadOutcome out = OutcomeFor(file, expected);
    if (out.status == FileRead::Ok) take(file.rec);
    return out;
  };
  if (cache) return taken(cache->Parsed(path, parse));
  return taken(parse(ReadFileText(path)));
}

// Marks `out` Failed with the reader's error.
ReadOutcome& Fail(ReadOutcome& out, const common::DataReader& in);

}  // namespace building
