// The vector forms of the room step, compiled once for each instruction set
// Highway targets and picked when first used. Every operation below is the
// one RoomStepper::StepWith does at the same place, in the same precision
// and order; GCC and clang contract nothing (-ffp-contract=off).
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "simulation/room_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
//
#include <hwy/highway.h>

#include "simulation/load_constants.h"
#include "simulation/room_lanes.h"

HWY_BEFORE_NAMESPACE();
namespace ModRoutine {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using DD = hn::CappedTag<double, RoomLanes::kMaxLanes>;
using DF = hn::Rebind<float, DD>;
using DI = hn::Rebind<std::int32_t, DD>;

// Highway caps `DD` at kMaxLanes lanes, and `DF` and `DI` are rebound to the same lane count, so
// float, int and double vectors pair lane for lane. The count returned here can be smaller than
// kMaxLanes on a narrower target.
int LaneCount() { return static_cast<int>(hn::Lanes(DD())); }

// Advances every lane by `steps` sub-steps. Each sub-step reads plane T, writes plane Tn and then
// flips the two. The hour's sensible and latent loads are the mean of the sub-steps, each divided
// by `steps` before it is added. With `steps` of 0 the loop is skipped and zeros are stored.
void StepLanes(RoomLanes::Data& D, int steps) {
  const DD d;
  const DF df;
  const DI di;
  using VD = hn::Vec<DD>;
  using VF = hn::Vec<DF>;
  // Slot k of lane l lies at flat index k * W + l, so a row of W floats holds one slot of every
  // lane.
  constexpr int W = RoomLanes::kMaxLanes;
  auto ld = [&](const RoomLanes::RowD& r) { return hn::LoadU(d, r.data()); };
  auto lf = [&](const RoomLanes::Row& r) { return hn::LoadU(df, r.data()); };
  auto li = [&](const RoomLanes::RowI& r) { return hn::LoadU(di, r.data()); };
  // A slot of each lane: one row where all lanes have the same slot (row
  // >= 0), else each lane its own.
  auto get = [&](const float* P, const RoomLanes::RowI& at, int row) {
    // `row` is a flat offset, not a row number. `at` holds flat indices of the form row * W +
    // lane, so the gather reads each lane's own slot.
    return row >= 0 ? hn::LoadU(df, P + row) : hn::GatherIndex(df, P, li(at));
  };
  auto put = [&](VF v, float* P, const RoomLanes::RowI& at, int row) {
    if (row >= 0)
      hn::StoreU(v, df, P + row);
    else
      hn::ScatterIndex(v, df, P, li(at));
  };
  // Per surface and lane: `tkB` holds absolute temperatures in double. `refB` first holds each
  // surface's long-wave flux, and then the same buffer is overwritten with its room-side reference
  // temperature.
  HWY_ALIGN double tkB[RoomLanes::kSurf][W], refB[RoomLanes::kSurf][W];
  HWY_ALIGN float surfB[RoomLanes::kSurf][W];
  // The batch's sizes, read once: the planes the loops write lie in D too.
  const int nSurf = D.nSurf, nComp = D.nComp, stepped = D.stepped, nFaces = D.nFaces;
  const float* HWY_RESTRICT coefA = D.coefA[0].data();
  const float* HWY_RESTRICT coefB = D.coefB[0].data();
  const float* HWY_RESTRICT coefC = D.coefC[0].data();
  const VF per = hn::Set(df, static_cast<Single>(steps));
  VF hourSens = hn::Zero(df), hourLat = hourSens;
  for (int s = 0; s < steps; ++s) {
    // The two planes swap roles on every sub-step through `flipped`. Store and Restore read the
    // flag so that they keep the same orientation.
    float* HWY_RESTRICT T = (D.flipped ? D.plane1 : D.plane0)[0].data();
    float* HWY_RESTRICT Tn = (D.flipped ? D.plane0 : D.plane1)[0].data();

    // Long-wave exchange: each surface's view of the others, added in the
    // order of the surfaces seen.
    for (int i = 0; i < nSurf; ++i) {
      const VD t = hn::PromoteTo(d, get(T, D.surfAt[i], D.surfRow[i]));
      hn::Store(hn::Add(t, hn::Set(d, 273.15)), d, tkB[i]);
    }
    VD total = hn::Zero(d);
    for (int i = 0; i < nSurf; ++i) {
      VD sum = hn::Zero(d);
      // Surfaces no lane's surface i sees add an exact zero (the areas and
      // absolute temperatures are positive): they are passed over.
      for (int n = 0; n < D.nSeen[i]; ++n) {
        const int j = D.seen[i][n];
        sum = hn::Add(sum, hn::Mul(ld(D.view[j][i]), hn::Load(d, tkB[j])));
      }
      const VD tk = hn::Load(d, tkB[i]);
      // The view-weighted mean absolute temperature of the surfaces seen is rounded to float and
      // promoted back. This keeps the precision of the scalar step.
      const VD tOth = hn::PromoteTo(d, hn::DemoteTo(df, hn::Div(sum, ld(D.othArea[i]))));
      const VD tm = hn::Mul(hn::Add(tOth, tk), hn::Set(d, 0.5));  // exactly a division by 2
      // q = exchCoef * tm³ * (tk - tOth), where tm is the mean of the surface's temperature and
      // that of the surfaces it sees.
      const VD q = hn::Mul(hn::Mul(ld(D.exchCoef[i]), hn::Mul(hn::Mul(tm, tm), tm)), hn::Sub(tk, tOth));
      hn::Store(q, d, refB[i]);
      total = hn::Add(total, hn::Mul(ld(D.surfArea[i]), q));
    }
    // `shift` is the area-weighted mean of q. Subtracting it below removes the net long-wave gain,
    // so exchange between surfaces adds no heat overall.
    const VD shift = hn::Div(total, ld(D.totArea));

    // The temperatures driving the components' faces.
    const VD hi = hn::Set(d, static_cast<double>(kInsideFilm));
    const VD air = hn::PromoteTo(d, lf(D.airT));
    const VD radGain = ld(D.radGain);
    const VD floorIndex = ld(D.floorIndex), ceilIndex = ld(D.ceilIndex);
    VD floorRef = hn::Zero(d), ceilRef = hn::Zero(d);
    for (int i = 0; i < nSurf; ++i) {
      const VD q = hn::Sub(hn::Load(d, refB[i]), shift);
      // ref = air + (radGain - q) / kInsideFilm is the temperature the room side of surface i is
      // driven to.
      const VD ref = hn::Add(hn::Div(hn::Sub(radGain, q), hi), air);
      hn::Store(ref, d, refB[i]);
      const VD at = hn::Set(d, static_cast<double>(i));
      // Each lane picks the reference of its own floor and ceiling surface. Lanes whose index is
      // -1 never match and keep zero.
      floorRef = hn::IfThenElse(hn::Eq(floorIndex, at), ref, floorRef);
      ceilRef = hn::IfThenElse(hn::Eq(ceilIndex, at), ref, ceilRef);
    }
    // The references are written into the old plane before the recurrence reads it. Components
    // that a lane lacks write to its kDump slot.
    for (int c = 0; c < nComp; ++c) put(hn::DemoteTo(df, hn::Load(d, refB[c])), T, D.roomRefAt[c], D.roomRefRow[c]);
    put(hn::DemoteTo(df, hn::Add(floorRef, ld(D.beamOnFloor))), T, D.floorFirstAt, D.floorFirstRow);
    const VF setT = lf(D.setT);
    const auto roof = hn::Gt(lf(D.hasRoof), hn::Zero(df));
    // Where the room has a roof, the floor component's room-side reference takes the set
    // temperature; otherwise it takes the ceiling reference.
    put(hn::IfThenElse(roof, setT, hn::DemoteTo(df, ceilRef)), T, D.floorRefAt, D.floorRefRow);

    // The nodes that hold heat, then the faces that hold none.
    VF tPrev = hn::LoadU(df, T), tCur = hn::LoadU(df, T + W);
    for (int k = 1; k < stepped; ++k) {
      const VF tNext = hn::LoadU(df, T + (k + 1) * W);
      const VF a = hn::Mul(hn::LoadU(df, coefA + k * W), tPrev);
      const VF b = hn::Mul(hn::LoadU(df, coefB + k * W), tCur);
      const VF c = hn::Mul(hn::LoadU(df, coefC + k * W), tNext);
      hn::StoreU(hn::Add(hn::Sub(a, b), c), df, Tn + k * W);
      tPrev = tCur;
      tCur = tNext;
    }
    // A face holds no heat, so its new value is a weighted sum of two neighbouring slots of the
    // old plane. It is stored in the rows after `stepped`.
    for (int j = 0; j < nFaces; ++j) {
      const VF a = hn::Mul(lf(D.freeA[j]), get(T, D.freePrevAt[j], D.freePrevRow[j]));
      const VF c = hn::Mul(lf(D.freeC[j]), get(T, D.freeNextAt[j], D.freeNextRow[j]));
      hn::StoreU(hn::Add(a, c), df, Tn + (stepped + 1 + j) * W);
    }

    // The room air.
    VF sumHAT = hn::Zero(df);
    for (int i = 0; i < nSurf; ++i) {
      const VF t = get(Tn, D.surfAt[i], D.surfRow[i]);
      hn::Store(t, df, surfB[i]);
      sumHAT = hn::Add(sumHAT, hn::Mul(lf(D.hA[i]), t));
    }
    const VF gains = lf(D.gains);
    // `tFree` is the air temperature the room would reach with cooling off.
    const VF tFree = hn::Div(hn::Add(hn::Add(lf(D.outUaOff), sumHAT), gains), lf(D.sumHAUaOff));
    VF qSurf = hn::Zero(df);
    for (int i = 0; i < nSurf; ++i) qSurf = hn::Add(qSurf, hn::Mul(lf(D.hA[i]), hn::Sub(hn::Load(df, surfB[i]), setT)));
    // A lane is cooled only when its cooling is on and its free temperature is not below the set
    // point. Otherwise sens and lat are zero and the air floats at tFree.
    const auto cooled = hn::And(hn::Not(hn::Lt(tFree, setT)), hn::Gt(lf(D.cooling), hn::Zero(df)));
    const VF sensOn = hn::Add(hn::Add(lf(D.outSensOn), qSurf), gains);
    const VF cap = lf(D.cap);
    // When the load at the set point exceeds the capacity, the capacity and its latent part are
    // delivered, and the air settles at `airCapped` above the set point.
    const auto capped = hn::Lt(cap, sensOn);
    const VF airCapped = hn::Div(hn::Sub(hn::Add(hn::Add(lf(D.outUaOn), sumHAT), gains), cap), lf(D.uaOnSumHA));
    const VF sens = hn::IfThenElseZero(cooled, hn::IfThenElse(capped, cap, sensOn));
    const VF lat = hn::IfThenElseZero(cooled, hn::IfThenElse(capped, lf(D.capLat), lf(D.latOn)));
    hn::StoreU(hn::IfThenElse(cooled, hn::IfThenElse(capped, airCapped, setT), tFree), df, D.airT.data());
    hn::StoreU(sens, df, D.sens.data());
    hn::StoreU(lat, df, D.lat.data());
    hourSens = hn::Add(hourSens, hn::Div(sens, per));
    hourLat = hn::Add(hourLat, hn::Div(lat, per));
    D.flipped = !D.flipped;
  }
  hn::StoreU(hourSens, df, D.hourSens.data());
  hn::StoreU(hourLat, df, D.hourLat.data());
}

}  // namespace HWY_NAMESPACE
}  // namespace ModRoutine
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include <atomic>
#include <cstdlib>

namespace ModRoutine {

// These export the per-target tables that HWY_DYNAMIC_DISPATCH selects from on first use.
HWY_EXPORT(LaneCount);
HWY_EXPORT(StepLanes);

namespace {

std::atomic<bool> forcedScalar{false};

bool ScalarByEnvironment() {
  // The variable is looked up once and cached by the static. Its presence, whatever its value,
  // forces width 1.
  static const bool scalar = std::getenv("OSTREVO_SCALAR_ROOM_STEP") != nullptr;
  return scalar;
}

constexpr int W = RoomLanes::kMaxLanes;
// Padding lanes and missing components write to this slot, so real rows are never overwritten.
constexpr int kDump = RoomLanes::kSlots - 1;  // the slot padding writes to; nothing reads it

}  // namespace

// Returns 1 when scalar stepping is forced, and otherwise the target's lane count capped at
// kMaxLanes.
int RoomLanes::Width() {
  if (forcedScalar.load(std::memory_order_relaxed) || ScalarByEnvironment()) return 1;
  return std::min(HWY_DYNAMIC_DISPATCH(LaneCount)(), kMaxLanes);
}

void RoomLanes::ForceScalar(bool scalar) { forcedScalar = scalar; }

// `rooms` must hold at least one room, since padding lanes copy rooms[0]. Sizes are the largest
// over the used lanes. Rows are then laid out from row 1: each component gets span + 1 rows ending
// on `compEnd_`. For example, room-side offsets of 3 and 5 in two lanes give span 5, so
// compEnd_[0] is 6, and the next component starts at 7.
void RoomLanes::Load(std::span<RoomStepper* const> rooms) {
  width_ = Width();
  const int count = static_cast<int>(std::min<std::size_t>(rooms.size(), static_cast<std::size_t>(width_)));
  // Lanes beyond the rooms step a copy of the first room, which nothing reads.
  for (int l = 0; l < kMaxLanes; ++l) steppers_[l] = rooms[static_cast<std::size_t>(l < count ? l : 0)];
  d_.nSurf = d_.nComp = d_.nFaces = 0;
  for (int l = 0; l < width_; ++l) {
    const RoomStepper& s = *steppers_[l];
    d_.nSurf = std::max(d_.nSurf, s.nSurf_);
    d_.nComp = std::max(d_.nComp, s.nComp_);
    d_.nFaces = std::max(d_.nFaces, s.nFaces_);
  }
  // Each component's run of slots ends on the same row in every lane (its
  // room-side reference; the rows before a shorter run stay empty), so the
  // room-side faces and references of rooms of different walls still lie
  // in whole rows.
  int next = 1;
  for (int c = 0; c < d_.nComp; ++c) {
    int span = 0;
    for (int l = 0; l < width_; ++l) {
      const RoomStepper& s = *steppers_[l];
      if (c < s.nComp_) span = std::max(span, s.roomRef_[c] - s.first_[c]);
    }
    compEnd_[c] = next + span;
    next = compEnd_[c] + 1;
  }
  d_.stepped = next;
  d_.flipped = false;
  for (int l = 0; l < width_; ++l) Load(l);
  // Where every lane has the same slot, the step takes one row.
  auto row = [&](const RowI& at) {
    // The returned value is lane 0's flat index. It is used only when lane l sits exactly l
    // further along, which means all lanes share one row.
    for (int l = 1; l < width_; ++l)
      if (at[l] - l != at[0]) return -1;
    return at[0];
  };
  for (int i = 0; i < kSurf; ++i) {
    d_.surfRow[i] = row(d_.surfAt[i]);
    d_.freePrevRow[i] = row(d_.freePrevAt[i]);
    d_.freeNextRow[i] = row(d_.freeNextAt[i]);
  }
  for (int c = 0; c < common::kMaxFabrics; ++c) d_.roomRefRow[c] = row(d_.roomRefAt[c]);
  for (int i = 0; i < kSurf; ++i) {
    d_.nSeen[i] = 0;
    for (int j = 0; j < d_.nSurf; ++j) {
      bool seen = false;
      // Surface j enters i's list when any lane sees it. Lanes with a zero view add exactly zero.
      for (int l = 0; l < width_; ++l) seen = seen || d_.view[j][i][l] != 0;
      if (seen) d_.seen[i][d_.nSeen[i]++] = j;
    }
  }
  d_.floorFirstRow = row(d_.floorFirstAt);
  d_.floorRefRow = row(d_.floorRefAt);
}

// Face slots at or after the room's own `stepped_` move by the same amount into the shared rows
// after `d_.stepped`. For example, with stepped_ 8 and d_.stepped 12, slot 9 maps to row 13.
int RoomLanes::RowOf(const RoomStepper& s, int slot) const {
  if (slot >= s.stepped_) return d_.stepped + slot - s.stepped_;
  for (int c = 0; c < s.nComp_; ++c)
    if (s.first_[c] <= slot && slot <= s.roomRef_[c]) return RowIn(s, c, slot);
  return 0;  // slot 0 and the empty slots after the runs
}

// Zeroes the lane, copies the room's coefficients into the shared rows and fills the padding.
// Missing faces and surfaces point at the lane's row 0, and a missing surface gets `othArea` 1 so
// that its division stays finite. The lane's hourly inputs and saved planes are loaded last.
void RoomLanes::Load(int l) {
  const RoomStepper& s = *steppers_[l];
  auto at = [&](int slot) { return RowOf(s, slot) * W + l; };
  for (int k = 0; k < kSlots; ++k) {
    d_.coefA[k][l] = d_.coefB[k][l] = d_.coefC[k][l] = 0;
    d_.plane0[k][l] = d_.plane1[k][l] = 0;
  }
  for (int c = 0; c < s.nComp_; ++c)
    for (int k = s.first_[c]; k <= s.roomRef_[c]; ++k) {
      const int r = RowIn(s, c, k);
      d_.coefA[r][l] = s.coefA_[k];
      d_.coefB[r][l] = s.coefB_[k];
      d_.coefC[r][l] = s.coefC_[k];
    }
  for (int j = 0; j < d_.nFaces; ++j) {
    const bool face = j < s.nFaces_;
    d_.freeA[j][l] = face ? s.freeA_[j] : 0;
    d_.freeC[j][l] = face ? s.freeC_[j] : 0;
    d_.freePrevAt[j][l] = face ? at(s.freePrev_[j]) : l;
    d_.freeNextAt[j][l] = face ? at(s.freeNext_[j]) : l;
  }
  for (int i = 0; i < kSurf; ++i) {
    const bool surf = i < s.nSurf_;
    d_.surfAt[i][l] = surf ? at(s.surfSlot_[i]) : l;
    for (int j = 0; j < kSurf; ++j) d_.view[j][i][l] = surf && j < s.nSurf_ ? s.view_[j][i] : 0;
    d_.surfArea[i][l] = surf ? s.surfArea_[i] : 0;
    d_.othArea[i][l] = surf ? s.othArea_[i] : 1;
    d_.exchCoef[i][l] = surf ? s.exchCoef_[i] : 0;
    d_.hA[i][l] = surf ? s.hA_[i] : 0;
  }
  for (int c = 0; c < common::kMaxFabrics; ++c) d_.roomRefAt[c][l] = c < s.nComp_ ? at(s.roomRef_[c]) : kDump * W + l;
  const bool floor = s.floor_ >= 0;
  d_.floorFirstAt[l] = floor ? at(s.first_[s.floor_]) : kDump * W + l;
  d_.floorRefAt[l] = floor ? at(s.roomRef_[s.floor_]) : kDump * W + l;
  d_.floorIndex[l] = floor ? s.floor_ : -1;
  d_.ceilIndex[l] = floor ? s.nSurf_ - 1 : -1;
  d_.totArea[l] = s.totArea_;
  d_.hasRoof[l] = s.hasRoof_ ? 1 : 0;
  d_.setT[l] = s.setT_;
  d_.sumHAUaOff[l] = s.sumHAUaOff_;
  d_.uaOnSumHA[l] = s.uaOnSumHA_;
  d_.cap[l] = s.cap_;
  d_.capLat[l] = s.capLat_;
  BeginHour(l);
  Restore(l);
}

// Refreshes the per-hour inputs. The first slot of each component is a boundary value, so it is
// set in both planes and whichever plane is current reads it.
void RoomLanes::BeginHour(int l) {
  const RoomStepper& s = *steppers_[l];
  d_.gains[l] = s.gains_;
  d_.outUaOff[l] = s.outUaOff_;
  d_.outUaOn[l] = s.outUaOn_;
  d_.outSensOn[l] = s.outSensOn_;
  d_.latOn[l] = s.latOn_;
  d_.cooling[l] = s.cooling_ ? 1 : 0;
  d_.radGain[l] = s.radGain_;
  d_.beamOnFloor[l] = s.beamOnFloor_;
  for (int c = 0; c < s.nComp_; ++c) {
    const int r = RowIn(s, c, s.first_[c]);
    d_.plane0[r][l] = d_.plane1[r][l] = s.plane0_[s.first_[c]];
  }
}

void RoomLanes::Steps(int steps) { HWY_DYNAMIC_DISPATCH(StepLanes)(d_, steps); }

// Copies both planes back in the current orientation. A later Restore then resumes the lane
// exactly where it stopped.
void RoomLanes::Store(int l) const {
  RoomStepper& s = *steppers_[l];
  const auto& cur = d_.flipped ? d_.plane1 : d_.plane0;
  const auto& next = d_.flipped ? d_.plane0 : d_.plane1;
  for (int c = 0; c < s.nComp_; ++c)
    for (int k = s.first_[c]; k <= s.roomRef_[c]; ++k) {
      const int r = RowIn(s, c, k);
      s.cur_[k] = cur[r][l];
      s.next_[k] = next[r][l];
    }
  for (int j = 0; j < s.nFaces_; ++j) {
    s.cur_[s.stepped_ + 1 + j] = cur[d_.stepped + 1 + j][l];
    s.next_[s.stepped_ + 1 + j] = next[d_.stepped + 1 + j][l];
  }
  s.airT_ = d_.airT[l];
  s.sens_ = d_.sens[l];
  s.lat_ = d_.lat[l];
}

// The inverse of Store: it writes the room's saved planes and air state into the lane, respecting
// `flipped`.
void RoomLanes::Restore(int l) {
  const RoomStepper& s = *steppers_[l];
  auto& cur = d_.flipped ? d_.plane1 : d_.plane0;
  auto& next = d_.flipped ? d_.plane0 : d_.plane1;
  for (int c = 0; c < s.nComp_; ++c)
    for (int k = s.first_[c]; k <= s.roomRef_[c]; ++k) {
      const int r = RowIn(s, c, k);
      cur[r][l] = s.cur_[k];
      next[r][l] = s.next_[k];
    }
  for (int j = 0; j < s.nFaces_; ++j) {
    cur[d_.stepped + 1 + j][l] = s.cur_[s.stepped_ + 1 + j];
    next[d_.stepped + 1 + j][l] = s.next_[s.stepped_ + 1 + j];
  }
  d_.airT[l] = s.airT_;
  d_.sens[l] = s.sens_;
  d_.lat[l] = s.lat_;
}

}  // namespace ModRoutine
#endif  // HWY_ONCE
