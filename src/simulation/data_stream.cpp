/*
 * Reads long line-based files in fixed-size blocks cut at the last line end, and writes them
 * through a buffered block that goes out to a temporary file. BlockReader carries the unfinished
 * tail of each block into the next one. It also counts each block's lines, so the line numbers its
 * DataReader gives within a block can be turned into file lines. BlockWriter gathers text in a
 * DataWriter and writes it out once it reaches kWriteBytes or when forced. It keeps written_ so
 * that Position() stays the file offset of the next line across flushes. Commit forces out the
 * last block before the file replaces its target.
 */
#include "simulation/data_stream.h"

#include <cstdlib>
#include <cstring>

namespace simulation {
namespace {

// A block written out at once.
constexpr std::size_t kWriteBytes = 1 << 20;

}  // namespace

bool BlockReader::Open(const std::string& path, std::string& error) {
  Close();
  return in_.Open(path, common::kMaxHourlyFileBytes, error);
}

bool BlockReader::OpenAt(const std::string& path, std::uint64_t offset, int line, std::string& error) {
  if (!Open(path, error)) return false;
  if (!in_.SeekTo(offset, error)) {
    Close();
    return false;
  }
  // Set only after the seek succeeds; a failed seek closes the reader, which resets baseLine_ to
  // 1.
  baseLine_ = line;
  return true;
}

void BlockReader::Close() {
  in_.Close();
  atEnd_ = false;
  carry_.clear();
  reader_.reset();
  baseLine_ = 1;
  blockLines_ = 0;
  searched_ = 0;
  ioError_.clear();
}

bool BlockReader::ReadMore(std::string& block) {
  const std::size_t old = block.size();
  std::size_t got = 0;
  // Grows the string by a whole block up front and trims it afterwards to the bytes actually read.
  block.resize(old + blockBytes_);
  while (got < blockBytes_) {
    auto n = in_.Read(block.data() + old + got, blockBytes_ - got, ioError_);
    // A read failure leaves its reason in ioError_, which Error() reports before anything else.
    if (!n) return false;
    // Zero bytes means end of file; whatever was read before it in this call is still kept.
    if (*n == 0) {
      atEnd_ = true;
      break;
    }
    got += *n;
  }
  block.resize(old + got);
  return true;
}

const char* BlockReader::LastLineEnd(const char* from, std::size_t length) {
  searched_ += length;
  return static_cast<const char*>(memrchr(from, '\n', length));
}

bool BlockReader::LoadBlock() {
  if (!in_.IsOpen()) return false;
  std::string block = std::move(carry_);
  carry_.clear();
  // Keep whole lines; a line cut off at the end waits for the next block.
  // Only the text just read is searched for a line end (the carried start
  // of a line holds none), so a file without line ends is read in one pass.
  for (;;) {
    const std::size_t searched = block.size();
    if (!ReadMore(block)) return false;
    // At end of file the whole remainder is the block, including a last line with no line end.
    if (atEnd_) break;
    const char* const end = LastLineEnd(block.data() + searched, block.size() - searched);
    if (end) {
      // Example: with block ab\ncd\nef the last line end is at index 5, so kept is 6 and ef starts
      // the next block.
      const std::size_t kept = static_cast<std::size_t>(end - block.data()) + 1;
      carry_.assign(block, kept, std::string::npos);
      block.resize(kept);
      break;
    }
  }
  // Empty only when the file is used up with nothing carried over, which makes Line() return
  // nullptr.
  if (block.empty()) return false;
  baseLine_ += blockLines_;
  blockLines_ = 0;
  const char* const last = block.data() + block.size();
  for (const char* p = block.data();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(last - p)))) != nullptr; ++p)
    ++blockLines_;
  reader_.emplace(std::move(block));
  return true;
}

common::DataReader* BlockReader::Line() {
  // Once the reader has failed, no further block is loaded, so Error() still describes that
  // failure.
  if (reader_ && !reader_->Ok()) return nullptr;
  while (!reader_ || reader_->AtEnd()) {
    if (!LoadBlock()) return nullptr;
  }
  return &*reader_;
}

int BlockReader::LineNumber() const { return baseLine_ + (reader_ ? reader_->LineNumber() - 1 : 0); }

std::string BlockReader::Error() const {
  if (!ioError_.empty()) return ioError_;
  if (!reader_ || reader_->Ok()) return "unexpected end of file (line " + std::to_string(LineNumber()) + ")";
  // The reader names the line within its block; name the file line instead.
  std::string why = reader_->Error();
  if (auto at = why.rfind(" (line "); at != std::string::npos) {
    int inBlock = std::atoi(why.c_str() + at + 7);
    why.resize(at);
    why += " (line " + std::to_string(baseLine_ + inBlock - 1) + ")";
  }
  return why;
}

bool BlockWriter::Open(const std::string& path, std::string& error) {
  Abandon();
  ioError_.clear();
  return file_.Open(path, error);
}

void BlockWriter::OpenInMemory() {
  Abandon();
  ioError_.clear();
  inMemory_ = true;
}

bool BlockWriter::Flush(bool force) {
  if ((!file_.IsOpen() && !inMemory_) || !ioError_.empty()) return false;
  if (!out_.Ok()) {
    ioError_ = out_.Error();
    return false;
  }
  if (inMemory_ || (!force && out_.Text().size() < kWriteBytes)) return true;
  if (!file_.Write(out_.Text(), ioError_)) return false;
  written_ += out_.Text().size();
  // Adding the block's size to written_ before emptying it leaves Position() unchanged.
  out_ = common::DataWriter();
  return true;
}

bool BlockWriter::Append(std::string_view text) {
  // The pending block goes first, so that text lands after everything written before it.
  if (!Flush(true) || !file_.Write(text, ioError_)) return false;
  written_ += text.size();
  return true;
}

bool BlockWriter::Commit(std::string& error) {
  if (!file_.IsOpen()) {
    error = "the file is not open";
    return false;
  }
  if (!Flush(true)) {
    error = ioError_;
    // After a failed final write the temporary file is dropped as well.
    Abandon();
    return false;
  }
  return file_.Commit(error);
}

void BlockWriter::Abandon() {
  file_.Abandon();
  out_ = common::DataWriter();
  written_ = 0;
  inMemory_ = false;
}

}  // namespace simulation
