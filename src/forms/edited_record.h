#pragma once
// The record a window edits, as the window last read or saved it, and the
// one rule for unsaved work: the work is unsaved exactly when the record as
// the window would store it now (text typed and not yet entered included)
// differs from that. Nothing flags an edit, so no command can forget to.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace forms {

class EditedRecord {
 public:
  virtual ~EditedRecord() = default;
  // The record now shown becomes the one last read or saved.
  virtual void Take() = 0;
  // True when the record now shown differs from the one last taken.
  virtual bool Differs() const = 0;
};

// `Record` compares with ==: a file's text, or a record type of its own.
template <class Record>
class EditedRecordOf final : public EditedRecord {
 public:
  explicit EditedRecordOf(std::function<Record()> shown) : shown_(std::move(shown)) {}
  void Take() override { taken_ = shown_(); }
  void Take(Record held) { taken_ = std::move(held); }
  bool Differs() const override { return taken_ && !(shown_() == *taken_); }

 private:
  std::function<Record()> shown_;
  std::optional<Record> taken_;
};

}  // namespace forms
