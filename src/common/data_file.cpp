/*
 * Holds the data-file writer and reader. DataWriter appends items to an in-memory text and tracks
 * the line and item number for its error message. A number that is not finite is written as "0"
 * and recorded, and WriteDataFile then refuses to save. DataReader moves a cursor over the text,
 * and every typed Read goes through NextItem. NextItem splits off a quoted or bare item, consumes
 * the comma or line end after it, and notes whether the line ended. The first Fail sticks, so a
 * chain of reads stops there.
 */
#include "common/data_file.h"

#include <cmath>

#include "common/number_text.h"

namespace common {

// ---- DataWriter ----

void DataWriter::Separate() {
  // The comma goes only between items. item_ becomes the 1-based number of the item being written.
  if (lineStarted_) text_ += ',';
  lineStarted_ = true;
  ++item_;
}

bool DataWriter::Finite(double value, std::string_view field) {
  if (std::isfinite(value)) return true;
  if (error_.empty()) {
    const std::string what = std::isnan(value) ? "undefined" : "an overflow";
    error_ = field.empty() ? "the number at item " + std::to_string(item_) + " of line " + std::to_string(line_)
                           : "the value of " + std::string(field) + " on line " + std::to_string(line_);
    error_ += " is not a finite number (" + what + ")";
  }
  return false;
}

DataWriter& DataWriter::Str(std::string_view text) {
  Separate();
  text_ += '"';
  // A doubled quote keeps the item readable: a"b is written as "a""b".
  for (char c : text) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
  return *this;
}

DataWriter& DataWriter::Int(long value) {
  Separate();
  text_ += std::to_string(value);
  return *this;
}

DataWriter& DataWriter::Sng(float value, std::string_view field) {
  Separate();
  // The "0" keeps the line's shape, but Ok() is now false, so the text is never saved.
  text_ += Finite(value, field) ? DisplayText(value) : "0";
  return *this;
}

DataWriter& DataWriter::SngExact(float value, std::string_view field) {
  Separate();
  text_ += Finite(value, field) ? ExactText(value) : "0";
  return *this;
}

DataWriter& DataWriter::Dbl(double value, std::string_view field) {
  Separate();
  text_ += Finite(value, field) ? DisplayText(value) : "0";
  return *this;
}

DataWriter& DataWriter::EndLine() {
  text_ += "\r\n";
  lineStarted_ = false;
  ++line_;
  item_ = 0;
  return *this;
}

bool WriteDataFile(const std::string& path, const DataWriter& w, std::string* error) {
  if (!w.Ok()) {
    if (error) *error = "cannot save " + path + ": " + w.Error();
    return false;
  }
  return WriteFileSafely(path, w.Text(), error);
}

DataWriter& DataWriter::Line(std::string_view text) {
  // An open statement is ended first, so the raw line stands on its own.
  if (lineStarted_) EndLine();
  text_ += text;
  return EndLine();
}

// ---- DataReader ----

void DataReader::Fail(std::string_view what) {
  if (!error_.empty()) return;
  // Reading an item also consumes its line end, so name the line the item
  // stood on rather than the line after it.
  error_ = std::string(what) + " (line " + std::to_string(itemLine_) + ")";
}

void DataReader::SkipBlanks() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

bool DataReader::AtLineEnd() const { return pos_ >= text_.size() || text_[pos_] == '\r' || text_[pos_] == '\n'; }

// A Ctrl-Z ends the file: an item right before it ends there, as at a line
// end, and reading on finds the end of the file.
bool DataReader::AtItemEnd() const { return AtLineEnd() || text_[pos_] == ',' || text_[pos_] == '\x1a'; }

// Accepts CR LF, a lone CR or a lone LF. At the end of the text or before a Ctrl-Z, nothing is
// consumed but the line still counts.
void DataReader::ConsumeLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  ++line_;
}

bool DataReader::AtEnd() const {
  for (size_t i = pos_; i < text_.size(); ++i) {
    char c = text_[i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a') return false;
  }
  return true;
}

bool DataReader::NextItem(std::string_view& item, Kind& kind) {
  if (!Ok()) return false;
  itemLine_ = line_;
  // A Ctrl-Z counts as the end of the file, so a read after it fails here.
  if (pos_ >= text_.size() || (text_[pos_] == '\x1a')) {
    Fail("unexpected end of file");
    return false;
  }
  SkipBlanks();
  const std::string_view text(text_);
  if (pos_ < text.size() && text[pos_] == '"') {
    // One pass to the closing quote; a doubled quote stands for one and is
    // left doubled in `item` (kind Escaped) for Read to undo.
    kind = Kind::Quoted;
    // For "a""b", the doubled quote at offsets 2–3 marks the item Escaped, and the quote at 5,
    // followed by a comma, closes it. The item is a""b.
    const size_t start = pos_ + 1;
    size_t i = start;
    for (;; ++i) {
      // A quoted item cannot span lines, which matches IsDataText on the writing side.
      if (i >= text.size() || text[i] == '\r' || text[i] == '\n') {
        Fail("unterminated text item");
        return false;
      }
      if (text[i] != '"') continue;
      if (i + 1 >= text.size() || text[i + 1] != '"') break;
      kind = Kind::Escaped;
      ++i;
    }
    item = text.substr(start, i - start);
    pos_ = i + 1;
    SkipBlanks();
    // A quoted item followed by other text, such as "ab"x, is refused rather than cut short.
    if (!AtItemEnd()) {
      Fail("unexpected characters after a text item");
      return false;
    }
  } else {
    // A bare item runs to a comma, a line end or a Ctrl-Z, with blanks trimmed at both ends. It
    // may be empty; ReadNumber refuses an empty one.
    kind = Kind::Bare;
    size_t start = pos_;
    while (!AtItemEnd()) ++pos_;
    size_t end = pos_;
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    item = text.substr(start, end - start);
  }
  // After a Ctrl-Z, pos_ stays in place, so the next NextItem reports the end of the file.
  lineEnded_ = pos_ >= text_.size() || text_[pos_] != ',';
  if (lineEnded_) {
    ConsumeLineEnd();
  } else {
    ++pos_;
  }
  return true;
}

bool DataReader::EndOfLine() {
  if (!Ok()) return false;
  if (lineEnded_) return true;
  Fail("text is left on the line after its items");
  return false;
}

bool DataReader::EndOfFile(std::string_view what) {
  if (!Ok()) return false;
  int line = line_;
  for (size_t i = pos_; i < text_.size(); ++i) {
    const char c = text_[i];
    // A CR LF pair is counted once, at its LF. This keeps the reported line where the extra text
    // begins.
    if (c == '\n' || (c == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n'))) {
      ++line;
    } else if (c != ' ' && c != '\t' && c != '\r' && c != '\x1a') {
      itemLine_ = line;
      Fail(what);
      return false;
    }
  }
  return true;
}

bool DataReader::Read(std::string& out) {
  std::string_view item;
  Kind kind;
  if (!NextItem(item, kind)) return false;
  // Without doubled quotes, the item is copied as it stands.
  if (kind != Kind::Escaped) {
    out.assign(item);
    return true;
  }
  out.clear();
  for (size_t i = 0; i < item.size(); ++i) {
    out += item[i];
    if (item[i] == '"') ++i;  // the second of a doubled quote
  }
  return true;
}

// A number is converted where it stands in the text: no item is copied.
bool DataReader::ReadNumber(double& out) {
  std::string_view item;
  Kind kind;
  if (!NextItem(item, kind)) return false;
  if (kind != Kind::Bare) {
    Fail("a number was expected but a text was found");
    return false;
  }
  if (item.empty()) {
    Fail("a number is missing");
    return false;
  }
  // The items #TRUE# and #FALSE# read as -1 and 0. Any other item starting with # goes on to
  // ParseNumber.
  if (item[0] == '#') {
    if (item == "#TRUE#") {
      out = -1;
      return true;
    }
    if (item == "#FALSE#") {
      out = 0;
      return true;
    }
  }
  if (!ParseNumber(item, out)) {
    Fail("\"" + std::string(item) + "\" is not a number");
    return false;
  }
  return true;
}

bool DataReader::Read(Integer& out) {
  double v;
  if (!ReadNumber(v)) return false;
  // A value for which ToInteger gives nothing fails the read, and out keeps what it held.
  auto i = ToInteger(v);
  if (!i) {
    Fail("a whole number is out of range");
    return false;
  }
  out = *i;
  return true;
}

bool DataReader::Read(Long& out) {
  double v;
  if (!ReadNumber(v)) return false;
  auto i = ToLong(v);
  if (!i) {
    Fail("a whole number is out of range");
    return false;
  }
  out = *i;
  return true;
}

bool DataReader::Read(Single& out) {
  double v;
  if (!ReadNumber(v)) return false;
  auto s = NearestSingle(v);
  if (!s) {
    Fail("a number is out of range");
    return false;
  }
  out = *s;
  return true;
}

bool DataReader::Read(double& out) { return ReadNumber(out); }

bool DataReader::ReadInRange(Integer& out, int lo, int hi, std::string_view what) {
  Integer value = 0;
  if (!Read(value)) return false;
  // out is stored only when the value is in range. Reading 102 with 0..101 fails with "a component
  // count of 102 lies outside 0 to 101".
  if (value < lo || value > hi) {
    Fail(std::string(what) + " of " + std::to_string(value) + " lies outside " + std::to_string(lo) + " to " +
         std::to_string(hi));
    return false;
  }
  out = value;
  return true;
}

bool DataReader::ReadLine(std::string& out) {
  if (!Ok()) return false;
  itemLine_ = line_;
  // Only the end of the text is checked. Unlike NextItem, a Ctrl-Z, commas and quotes are all kept
  // as part of the line.
  if (pos_ >= text_.size()) {
    Fail("unexpected end of file");
    return false;
  }
  size_t start = pos_;
  while (!AtLineEnd()) ++pos_;
  out.assign(text_, start, pos_ - start);
  ConsumeLineEnd();
  // Setting lineEnded_ lets a following EndOfLine pass.
  lineEnded_ = true;
  return true;
}

}  // namespace common
