/*
 * Turns a results-window choice into the figures shown for one case. PickSource maps the chosen
 * part, class and group to pointers into the whole-building, per-type or per-group result tables.
 * ComputeShownResult copies, for each of the five stages, the characterised values, energy, waste
 * and cost, then derives the normalised and weighted values with WeighStage and the single score
 * with StageScore. GroupIds and SameGroup let a chosen group be found again by its file and name
 * after the group list is rebuilt.
 */
#include "assessment/case_result.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assessment {

using common::Single;

namespace {

// Where the characterised values of one choice come from.
struct Source {
  // Pointers into the result records passed to PickSource, so a Source is usable only while those
  // records live.
  const common::Array2<Single, 5, 11>* imp = nullptr;
  const std::array<Single, 5>* egy = nullptr;
  const std::array<Single, 5>* waste = nullptr;
  const std::array<Single, 5>* cost = nullptr;
};

template <class Imp, class Vec>
Source Make(const Imp& imp, const Vec& egy, const Vec& waste, const Vec& cost) {
  return {&imp, &egy, &waste, &cost};
}

// Group g of a per-group table with `count` rows, or nothing.
template <class Imp, class Vec>
std::optional<Source> GroupSource(const Imp& imp, const Vec& egy, const Vec& waste, const Vec& cost, int g) {
  // A group of -1 (nothing chosen) or one past the table yields no source; only the impact table's
  // row count is checked.
  if (g < 0 || static_cast<size_t>(g) >= imp.size()) return std::nullopt;
  auto i = static_cast<size_t>(g);
  return Make(imp[i], egy[i], waste[i], cost[i]);
}

std::optional<Source> PickSource(const common::LCAResultRec& r, const common::GroupResultRec& gr, const CaseChoice& c) {
  const int cls = c.SelClass, g = c.SelGroup;
  // A part's classes after 0 index its type tables shifted down by one (floors class 2 reads
  // FlrType row 1). Its last class is the group entry (foundations 1, floors 4, services 6, as
  // GroupEntryClass gives) and reads row SelGroup of the group tables.
  switch (c.SelPortion) {
    case 0:
      return Make(r.BldgImp, r.BldgEgy, r.BldgWaste, r.BldgCost);
    case 1:
      if (cls == 0) return Make(r.FdnImp, r.FdnEgy, r.FdnWaste, r.FdnCost);
      if (cls == 1) return GroupSource(gr.FdnGrpImp, gr.FdnGrpEgy, gr.FdnGrpWaste, gr.FdnGrpCost, g);
      return std::nullopt;
    case 2:
      if (cls == 0) return Make(r.FlrImp, r.FlrEgy, r.FlrWaste, r.FlrCost);
      if (cls >= 1 && cls <= 3) {
        auto t = static_cast<size_t>(cls - 1);
        return Make(r.FlrTypeImp[t], r.FlrTypeEgy[t], r.FlrTypeWaste[t], r.FlrTypeCost[t]);
      }
      if (cls == 4) return GroupSource(gr.FlrGrpImp, gr.FlrGrpEgy, gr.FlrGrpWaste, gr.FlrGrpCost, g);
      return std::nullopt;
    case 3:
      if (cls == 0) return Make(r.SerImp, r.SerEgy, r.SerWaste, r.SerCost);
      if (cls >= 1 && cls <= 5) {
        auto t = static_cast<size_t>(cls - 1);
        return Make(r.SerTypeImp[t], r.SerTypeEgy[t], r.SerTypeWaste[t], r.SerTypeCost[t]);
      }
      if (cls == 6) return GroupSource(gr.SerGrpImp, gr.SerGrpEgy, gr.SerGrpWaste, gr.SerGrpCost, g);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

template <size_t N>
std::vector<GroupId> Ids(int count, const std::array<std::string, N>& files, const std::array<std::string, N>& names) {
  std::vector<GroupId> ids;
  for (size_t i = 0; i < N && static_cast<int>(i) < count; ++i) ids.push_back({files[i], names[i]});
  return ids;
}

}  // namespace

std::vector<GroupId> GroupIds(const common::BldgRec& b, int portion) {
  switch (portion) {
    case 1:
      return Ids(b.NoOfFdnGrp, b.FdnGrpFile, b.FdnGrpName);
    case 2:
      return Ids(b.NoOfFlrGrp, b.FlrGrpFile, b.FlrGrpName);
    case 3:
      return Ids(b.NoOfSerGrp, b.SerGrpFile, b.SerGrpName);
    default:
      return {};
  }
}

int SameGroup(const std::vector<GroupId>& from, int index, const std::vector<GroupId>& to) {
  if (index < 0 || static_cast<size_t>(index) >= from.size()) return -1;
  const GroupId& id = from[static_cast<size_t>(index)];
  // nth counts the equal ids before index, so duplicates pair in order: with from = [A, B, A] and
  // index 2, nth is 1 and the second A in `to` is returned.
  auto nth = std::count(from.begin(), from.begin() + index, id);
  // nth is decremented only on matches, so it reaches 0 at the (nth+1)-th equal entry.
  for (size_t i = 0; i < to.size(); ++i)
    if (to[i] == id && nth-- == 0) return static_cast<int>(i);
  return -1;
}

int GroupEntryClass(int portion) {
  switch (portion) {
    case 1:
      return 1;
    case 2:
      return 4;
    case 3:
      return 6;
    default:
      return -1;
  }
}

std::optional<Single> StageScore(Single cost, Single weightedTotal, const common::FactorTables& f) {
  // A zero price would make the divisor zero, so no score is given instead.
  if (f.EgyPrice[0] == 0) return std::nullopt;
  // Worked: cost 1000, cost weight 0.5 and price 0.1 give 500 / 27777.8, about 0.018, added to the
  // weighted total.
  long double costPart =
      static_cast<long double>(cost) * f.WgtFtr[0] / (static_cast<long double>(f.EgyPrice[0]) * 277778.0);
  long double score = costPart + weightedTotal;
  // An infinite or NaN score, or one a Single cannot hold, is reported unavailable rather than
  // narrowed.
  if (!std::isfinite(score) || std::fabs(score) > std::numeric_limits<Single>::max()) return std::nullopt;
  return static_cast<Single>(score);
}

void WeighStage(const std::array<Single, 11>& characterised, const common::FactorTables& f,
                std::array<Single, 11>& normalised, std::array<Single, 11>& weighted) {
  // Index 0 is the total slot, not a category, so the loop starts at 1 and weighted[0] is summed
  // as a Single, rounding at each step.
  normalised[0] = 0;
  weighted[0] = 0;
  for (size_t k = 1; k <= 10; ++k) {
    normalised[k] = characterised[k] / f.NormFtr[k];
    weighted[k] = normalised[k] * f.WgtFtr[k];
    weighted[0] = weighted[0] + weighted[k];
  }
}

bool ComputeShownResult(const common::LCAResultRec& lca, const common::GroupResultRec& groups, const CaseChoice& choice,
                        const common::FactorTables& f, common::CaseResultRec& shown, StageScores& scores) {
  auto src = PickSource(lca, groups, choice);
  // Returning before any write leaves shown and scores untouched when the choice names no source.
  if (!src) return false;
  for (size_t s = 0; s < 5; ++s) {
    auto& res = shown.Res;
    res[1][s] = (*src->imp)[s];
    // The whole row is copied, so the source's slot 0 is cleared to keep it out of the
    // characterised figures.
    res[1][s][0] = 0;
    WeighStage(res[1][s], f, res[2][s], res[0][s]);
    shown.Egy[s] = (*src->egy)[s];
    shown.Waste[s] = (*src->waste)[s];
    shown.Cost[s] = (*src->cost)[s];
    auto score = StageScore(shown.Cost[s], res[0][s][0], f);
    scores.available[s] = score.has_value();
    // An unavailable stage stores 0; only `available` tells it apart from a real score of 0.
    scores.value[s] = score.value_or(0);
  }
  return true;
}

}  // namespace assessment
