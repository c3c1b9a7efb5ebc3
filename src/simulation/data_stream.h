#pragma once
// Streaming access to the long data files of the simulations (weather, room
// and zone loads, annual cooling loads, plant output): files are read and
// written in blocks of whole lines through common::DataReader and
// common::DataWriter, so no file is held whole in memory. Files are opened
// and replaced as every file of the program is (common::InputFile,
// common::SafeOutputFile).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/data_file.h"
#include "common/file_reading.h"
#include "common/safe_writing.h"

namespace simulation {

class BlockReader {
 public:
  // Reads `blockBytes` of the file at a time: fewer where many files are
  // read side by side, line by line, so that they hold little memory.
  static constexpr std::size_t kBlockBytes = 1 << 20, kSideBySideBytes = 1 << 16;
  explicit BlockReader(std::size_t blockBytes = kBlockBytes) : blockBytes_(blockBytes) {}

  // Opens an existing file; false with the reason when it cannot be read,
  // is not a regular file or is larger than any hourly file.
  bool Open(const std::string& path, std::string& error);
  // Opens it to read from byte `offset`, the start of file line `line`
  // (as the file's writer saw them, see BlockWriter::Position).
  bool OpenAt(const std::string& path, std::uint64_t offset, int line, std::string& error);
  // The reader positioned at the start of the next line, or nullptr at the
  // end of the file (or when the file cannot be read further: see Error()).
  common::DataReader* Line();
  // The file line at which the reader stands.
  int LineNumber() const;
  // Why reading failed, with the file line: the reader's reason, or the file's.
  std::string Error() const;
  void Close();
  // The bytes searched so far for the last line end of a block: at most the
  // file's size, as each byte read is searched once, however long its line.
  std::size_t BytesSearched() const { return searched_; }

 private:
  bool LoadBlock();
  // The last line end among `length` bytes from `from`, or nullptr, with
  // the bytes counted in BytesSearched(): the reader finds where a block's
  // whole lines end through this function only.
  const char* LastLineEnd(const char* from, std::size_t length);
  // Appends up to one block of the file to `block`; false on a read failure.
  bool ReadMore(std::string& block);

  std::size_t blockBytes_;
  common::InputFile in_;
  bool atEnd_ = false;
  std::string carry_;  // the start of a line cut off at the end of the last block
  std::optional<common::DataReader> reader_;
  int baseLine_ = 1;    // file line of the block's first line
  int blockLines_ = 0;  // lines in the current block
  std::size_t searched_ = 0;
  std::string ioError_;
};

// Writes a file through a temporary file beside it, renamed over the target
// by Commit; a writer destroyed without Commit removes its temporary file.
class BlockWriter {
 public:
  bool Open(const std::string& path, std::string& error);
  // Keeps all that is written in memory instead (Text()): a part of a file
  // composed side by side, appended to the file's own writer in order.
  void OpenInMemory();
  std::string_view Text() const { return out_.Text(); }
  // The current block: write items and end each statement there.
  common::DataWriter& Out() { return out_; }
  // Bytes of the file so far, the current block's included: where the
  // next line will begin.
  std::uint64_t Position() const { return written_ + out_.Text().size(); }
  // Writes the block to the file once it has grown large; false on failure,
  // with the reason in Error().
  bool Flush(bool force = false);
  const std::string& Error() const { return ioError_; }
  // Writes the block, then `text` as it stands; false on failure, with the
  // reason in Error().
  bool Append(std::string_view text);
  // Writes what remains and puts the file in place of the target.
  bool Commit(std::string& error);
  // Drops the temporary file.
  void Abandon();

 private:
  common::SafeOutputFile file_;
  common::DataWriter out_;
  std::uint64_t written_ = 0;  // bytes of the file before the current block
  bool inMemory_ = false;
  std::string ioError_;
};

}  // namespace simulation
