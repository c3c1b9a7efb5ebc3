#pragma once
// The selection tables of one kind of group (foundations, floors or
// services) with their resets, seen alike, so that one set of window
// operations serves all three kinds.
#include <array>
#include <optional>
#include <span>

#include "common/assessment_state.h"

namespace assessment {

// The selection tables of one kind and their resets.
struct SelectionBranch {
  common::Integer& skip;
  std::span<common::Single> grp;                    // per group row
  std::span<std::array<common::Single, 101>> comp;  // per group row and component
  std::span<common::Array2<bool, 101, 21>> elm;     // per group row, component and element
  void (*resetKind)(common::SelectionTables&, common::Integer skip);
  void (*resetComp)(common::SelectionTables&, int group, common::Integer skip);
  void (*resetElm)(common::SelectionTables&, int group, int comp, common::Integer skip);
};

// By group type 100, 200 or 300; nullopt for any other code.
std::optional<SelectionBranch> SelectionBranchOf(common::SelectionTables& sel, common::Integer grpType);

// Moves the choice of group row `from` (its factor, component factors and
// element flags) to row `to`, the rows between shifting one place towards
// `from`: when a group changes rows its choice goes with it, and every
// other group keeps the one the user left it.
void MoveGroupChoice(const SelectionBranch& b, int from, int to);
// Row `row` of the kind set to All (factor 1.0, every component and
// element assessed), as a group that has just come in is.
void SetGroupAll(const SelectionBranch& b, common::SelectionTables& sel, int row);

}  // namespace assessment
