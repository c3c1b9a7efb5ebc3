/*
 * Connects text boxes and grid cells to numbers in both directions. Showing a number stores the
 * full value beside its display text through SetNumber or SetNumberMatrix. Reading prefers that
 * stored value and falls back to parsing the text with TypedSingle. StoredNumbers, CopyBox and
 * StoreTyped all read through BoxSingle, so each one sees the same value for a box.
 */
#include "forms/typed_input.h"

#include <string>

#include "common/data_file.h"
#include "common/number_text.h"

namespace forms {

std::optional<common::Integer> TypedInteger(std::string_view text) {
  // LeadingNumber gives the text's leading number; ToInteger does the rounding and the range
  // check.
  return common::ToInteger(common::LeadingNumber(text));
}

void ShowNumber(forms::TextBox& box, common::Single value, NumberForm form) { box.SetNumber(form(value), value); }

void ShowNumber(forms::Grid& grid, int row, int col, common::Single value) {
  grid.SetNumberMatrix(row, col, common::DisplayText(value), value);
}

std::optional<common::Single> BoxSingle(const forms::TextBox& box) {
  if (auto shown = box.Number()) return shown;
  return TypedSingle(box.Text());
}

std::optional<common::Single> CellSingle(const forms::Grid& grid, int row, int col) {
  if (auto shown = grid.NumberMatrix(row, col)) return shown;
  return TypedSingle(grid.TextMatrix(row, col));
}

std::string StoredNumbers(std::span<const forms::TextBox> boxes) {
  common::DataWriter out;
  for (const forms::TextBox& box : boxes) {
    if (auto v = BoxSingle(box)) {
      // SngExact writes every digit, so two boxes that differ only past the seventh digit still
      // give different texts.
      out.SngExact(*v);
    } else {
      // The question mark marks the text as refused rather than as a number.
      out.Str("?" + box.Text());
    }
  }
  return out.Text();
}

void CopyBox(const forms::TextBox& from, forms::TextBox& to) {
  if (auto shown = from.Number()) {
    // Passing the source's text with its number keeps the target's shown form identical.
    to.SetNumber(from.Text(), *shown);
  } else {
    to.SetText(from.Text());
  }
}

void StoreTyped(forms::Form& form, const forms::TextBox& box, common::Single& field) {
  if (auto v = BoxSingle(box)) {
    field = *v;
    return;
  }
  // The message quotes the unchanged field in display form.
  form.MsgBox("The number " + box.Text() + " is too large; the value stays " + common::DisplayText(field) + ".");
}

void DropLineBreaks(forms::TextBox& box) {
  // Text that IsDataText accepts is not set again, so the box's text is not reset on each
  // keystroke.
  if (common::IsDataText(box.Text())) return;
  std::string clean;
  for (char c : box.Text())
    if (c != '\r' && c != '\n') clean += c;
  box.SetText(clean);
}

}  // namespace forms
