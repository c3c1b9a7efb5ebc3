#pragma once
// Several rooms stepped at once, one room per vector lane: each lane does
// exactly the operations of RoomStepper::Step for its room, in the same
// order and with the same rounding (no fused multiply-add, the branches of
// the air balance as per-lane selects), so every room keeps its bits. The
// rooms need not share a layout: each lane reaches its own slots through
// its own indices, and a room with fewer components, surfaces or nodes than
// the others is padded with terms that add an exact zero (a view of zero
// area, a film of zero conductance, a slot with zero coefficients).
//
// The vector form is picked at run time for the processor (Highway's
// dynamic dispatch); where it has no lanes to spare, or where the
// environment variable OSTREVO_SCALAR_ROOM_STEP is set, Width() is 1 and
// rooms are stepped one by one by their RoomStepper.
#include <array>
#include <cstdint>
#include <span>

#include "simulation/room_stepper.h"

namespace ModRoutine {

class RoomLanes {
 public:
  static constexpr int kMaxLanes = 8;

  // Rooms a batch holds in the vector form now chosen; 1 when rooms are to
  // be stepped one by one.
  static int Width();
  // Turns the vector form off (or back on) for the whole program: for tests.
  static void ForceScalar(bool scalar);

  // Takes up to Width() loaded steppers, each after its Load; the lanes
  // start from their nodes and air. The steppers must outlive the lanes.
  void Load(std::span<RoomStepper* const> rooms);
  // The hour's values of the lane's stepper, after its BeginHour.
  void BeginHour(int lane);
  // `steps` steps of every lane, summing each lane's loads / `steps`.
  void Steps(int steps);
  Single HourSens(int lane) const { return d_.hourSens[lane]; }
  Single HourLat(int lane) const { return d_.hourLat[lane]; }
  Single AirT(int lane) const { return d_.airT[lane]; }
  Single StepSens(int lane) const { return d_.sens[lane]; }
  Single StepLat(int lane) const { return d_.lat[lane]; }

  // The lane's nodes, air and loads into its stepper, which then answers
  // NodeTemp, KeepNodes, StoreNodes... as if it had taken the steps itself.
  void Store(int lane) const;
  // The lane from its stepper again (after the stepper went on alone).
  void Restore(int lane);

  // What the vector form reads and writes: each row holds one value per
  // lane; slots are the steppers' own, the heatless faces moved behind the
  // longest stepped run of the batch.
  using Row = std::array<Single, kMaxLanes>;
  using RowD = std::array<double, kMaxLanes>;
  using RowI = std::array<std::int32_t, kMaxLanes>;
  static constexpr int kSlots = RoomStepper::kSlots + common::kMaxSurfaces + 1;  // the last takes what padding writes
  static constexpr int kSurf = common::kMaxSurfaces;
  struct alignas(64) Data {
    std::array<Row, kSlots> coefA, coefB, coefC, plane0, plane1;
    int nSurf = 0, nComp = 0, stepped = 0, nFaces = 0;
    // Slot offsets (slot * kMaxLanes + lane): each surface's node, each
    // component's room-side reference, the floor's two references, each
    // heatless face's two neighbours.
    std::array<RowI, kSurf> surfAt;
    std::array<RowI, common::kMaxFabrics> roomRefAt;
    RowI floorFirstAt, floorRefAt;
    std::array<RowI, kSurf> freePrevAt, freeNextAt;
    std::array<Row, kSurf> freeA, freeC;
    // The same as one row (slot * kMaxLanes) where every lane has the same
    // slot, else -1.
    std::array<int, kSurf> surfRow, freePrevRow, freeNextRow;
    std::array<int, common::kMaxFabrics> roomRefRow;
    int floorFirstRow = -1, floorRefRow = -1;
    std::array<std::array<RowD, kSurf>, kSurf> view;  // [j][i]
    std::array<std::array<int, kSurf>, kSurf> seen;   // [i][n]: the surfaces j some lane's i sees, in order
    std::array<int, kSurf> nSeen;
    std::array<RowD, kSurf> surfArea, othArea, exchCoef;
    std::array<Row, kSurf> hA;
    RowD floorIndex, ceilIndex, totArea, radGain, beamOnFloor;
    Row hasRoof, setT, sumHAUaOff, uaOnSumHA, cap, capLat;
    Row gains, outUaOff, outUaOn, outSensOn, latOn, cooling;
    Row airT, sens, lat, hourSens, hourLat;
    bool flipped = false;  // plane1 holds the temperatures now
  };

 private:
  void Load(int lane);
  // The row of slot `slot` of stepper `s` in the lanes.
  int RowOf(const RoomStepper& s, int slot) const;
  // The same for a slot `slot` of the run of component `c`.
  int RowIn(const RoomStepper& s, int c, int slot) const { return compEnd_[c] - (s.roomRef_[c] - slot); }

  int width_ = 1;
  std::array<RoomStepper*, kMaxLanes> steppers_{};
  std::array<int, common::kMaxFabrics> compEnd_{};  // the row of each component's room-side reference
  Data d_{};
};

}  // namespace ModRoutine
