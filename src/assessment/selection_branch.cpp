/*
 * Maps a group type to views over its selection tables and resets, and moves or resets one group
 * row across all three tables at once. The views point into the tables themselves, so changes made
 * through them change the user's selection.
 */
#include "assessment/selection_branch.h"

#include <algorithm>

#include "assessment/selection.h"

namespace assessment {

std::optional<SelectionBranch> SelectionBranchOf(common::SelectionTables& s, common::Integer grpType) {
  switch (grpType) {
    case 100:
      return SelectionBranch{s.SkipAllFdn,
                             s.FdnGrpAssess,
                             s.FdnCompAssess,
                             s.FdnElmAssess,
                             ModCal::ResetFdnSelection,
                             ModCal::ResetFdnCompSelection,
                             ModCal::ResetFdnElmSelection};
    case 200:
      return SelectionBranch{s.SkipAllFlr,
                             s.FlrGrpAssess,
                             s.FlrCompAssess,
                             s.FlrElmAssess,
                             ModCal::ResetFlrSelection,
                             ModCal::ResetFlrCompSelection,
                             ModCal::ResetFlrElmSelection};
    case 300:
      return SelectionBranch{s.SkipAllSer,
                             s.SerGrpAssess,
                             s.SerCompAssess,
                             s.SerElmAssess,
                             ModCal::ResetSerSelection,
                             ModCal::ResetSerCompSelection,
                             ModCal::ResetSerElmSelection};
    default:
      return std::nullopt;
  }
}

namespace {

// The rows at and between the two indexes are rotated. From 1 to 3, rows a b c d become a c d b;
// from 3 to 1 they become a d b c.
template <class Rows>
void MoveRow(Rows rows, int from, int to) {
  const auto first = rows.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else if (to < from) {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

}  // namespace

void MoveGroupChoice(const SelectionBranch& b, int from, int to) {
  const int rows = static_cast<int>(b.grp.size());
  // An index outside the rows leaves every table unchanged.
  if (from < 0 || to < 0 || from >= rows || to >= rows) return;
  // The same rotation on all three tables keeps a group's factor, component factors and element
  // flags on one row.
  MoveRow(b.grp, from, to);
  MoveRow(b.comp, from, to);
  MoveRow(b.elm, from, to);
}

void SetGroupAll(const SelectionBranch& b, common::SelectionTables& sel, int row) {
  if (row < 0 || row >= static_cast<int>(b.grp.size())) return;
  b.grp[static_cast<size_t>(row)] = 1.0f;
  // Skip 0 is passed to the kind's component reset for the row.
  b.resetComp(sel, row, 0);
}

}  // namespace assessment
