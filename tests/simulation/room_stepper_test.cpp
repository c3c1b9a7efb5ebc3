// The fast room step against the reference model: on random rooms of
// random walls, hour after hour of random weather, the stepper's node
// temperatures, air temperature and loads are bit for bit those of CalQMRT,
// CalSolAirTemp, StepWallNodes and CalRoomLoad of the reference model run
// step by step on the model state.
#include <gtest/gtest.h>

#include <hwy/targets.h>
#include <bit>
#include <cstdint>
#include <random>

#include "reference_room_model.h"
#include "sim_fixture.h"
#include "simulation/cooling_hour.h"
#include "simulation/load_constants.h"
#include "simulation/mean_radiant.h"
#include "simulation/room_lanes.h"
#include "simulation/room_stepper.h"
#include "simulation/solar.h"
#include "simulation/wall_conduction.h"

namespace {

using namespace ModRoutine;

// Seeded wrapper over mt19937, so every room, construction and hour repeats exactly from the
// test's seed. Real draws from [lo, hi), Int from lo to hi inclusive, and Chance is true with
// probability p.
class Random {
 public:
  explicit Random(unsigned seed) : gen_(seed) {}
  float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen_); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(gen_); }

 private:
  std::mt19937 gen_;
};

// Twelve constructions of one to `layers` random layers: air gaps, light and
// heavy materials, thin metal sheets.
common::ConstructionTables RandomConstructions(Random& rnd, int layers = 8) {
  common::ConstructionTables ct;
  // Constructions are numbered from 1 to 12, and the room code draws indices in that range at
  // RandomRoom.
  ct.NoOfCons = 12;
  for (int n = 1; n <= ct.NoOfCons; ++n) {
    ct.ConsNLay[n] = static_cast<common::Integer>(rnd.Int(1, layers));
    ct.ConsSurf[0][n] = rnd.Real(0.1f, 0.9f);
    ct.ConsSurf[1][n] = rnd.Real(0.2f, 0.9f);
    for (int l = 1; l <= ct.ConsNLay[n]; ++l) {
      // One layer in seven or so is a gap with material number 0, and the others get a material
      // from 1 to 90.
      const bool gap = rnd.Chance(0.15);
      ct.LayMatNo[n][l] = static_cast<common::Integer>(gap ? 0 : rnd.Int(1, 90));
      // One layer in ten is 0.5 to 3 mm thick and the rest are 5 mm to 25 cm, so very thin and
      // very deep layers both occur.
      ct.LayThk[n][l] = rnd.Chance(0.1) ? rnd.Real(0.0005f, 0.003f) : rnd.Real(0.005f, 0.25f);
      ct.LayProp[0][n][l] = rnd.Real(15, 7900);
      // The second property is 20 to 200 one time in ten and 0.02 to 2.5 otherwise, which gives
      // the metal-sheet layers.
      ct.LayProp[1][n][l] = rnd.Chance(0.1) ? rnd.Real(20, 200) : rnd.Real(0.02f, 2.5f);
      ct.LayProp[2][n][l] = rnd.Real(400, 1500);
    }
  }
  return ct;
}

// A random room on the constructions; false when its walls cannot be laid
// out or some surface sees nothing.
bool RandomRoom(common::Program& prog, Random& rnd) {
  auto& m = prog.sim.load;
  // Type and orientation are drawn over their whole ranges up to kPartition and kHorizontal, so
  // every kind of component and facing turns up.
  m.CurNFab = static_cast<common::Integer>(rnd.Int(1, common::kMaxFabrics));
  for (int c = 1; c <= m.CurNFab; ++c) {
    m.CurFabType[c] = static_cast<common::Integer>(rnd.Int(0, kPartition));
    m.CurFabOrient[c] = static_cast<common::Integer>(rnd.Int(0, kHorizontal));
    // This needs prog.energyInput.cons already filled with NoOfCons constructions, as the tests do
    // before calling.
    m.CurFabCons[c] = static_cast<common::Integer>(rnd.Int(1, prog.energyInput.cons.NoOfCons));
    m.CurFabArea[c] = rnd.Real(1, 150);
    m.SurfRefTemp[c][0] = rnd.Real(10, 40);  // what a component no routine drives keeps
    m.SurfRefTemp[c][1] = rnd.Real(10, 40);
  }
  // SetupWallNodes reports failure only by setting SimErr, so it is cleared first; otherwise an
  // error from an earlier rejected room would reject this one too.
  prog.sim.SimErr = 0;
  SetupWallNodes(prog);
  if (prog.sim.SimErr != 0) return false;
  // PrepareEnclosure runs only on a successful node layout, and a room whose enclosure is not OK
  // is dropped.
  PrepareEnclosure(m);
  if (!m.EnclosureOk) return false;
  m.RmVol = rnd.Real(10, 1500);
  m.RmOcc = static_cast<common::Integer>(rnd.Int(0, 40));
  m.RmSetT = rnd.Real(20, 27);
  m.RmAirT = m.RmSetT + rnd.Real(-3, 3);
  m.RmSetW = rnd.Real(0.008f, 0.012f);
  m.RmLgtLd = rnd.Real(0, 5000);
  m.RmEqpLd = rnd.Real(0, 8000);
  // Both time levels of every node slot are filled, not only those of the present walls, so no
  // slot keeps values from the previous room.
  for (int p = 0; p < 2; ++p)
    for (int c = 1; c <= common::kMaxFabrics; ++c)
      for (int n = 1; n <= common::kMaxNodes; ++n) m.NodeTemp[p][c][n] = rnd.Real(15, 40);
  auto& as = prog.energyInput.ASSys;
  // Three rooms in ten get a design sensible load under 2, which is small enough that the step
  // load often hits the cap checked at the `capped` count.
  as.DsgSensLd[0][1][1] = rnd.Chance(0.3) ? rnd.Real(0, 2) : rnd.Real(2, 40);
  as.DsgTotLd[0][1][1] = as.DsgSensLd[0][1][1] + rnd.Real(0, 5);
  return true;
}

// Draws one hour of outdoor air, sun and schedule fractions. SolAlt can be below zero, which puts
// the sun under the horizon.
void RandomHour(common::Program& prog, Random& rnd) {
  auto& sim = prog.sim;
  auto& m = sim.load;
  sim.OutTdb = rnd.Real(10, 38);
  sim.OutW = rnd.Real(0.005f, 0.022f);
  // Each direction's direct radiation is zero three times in ten.
  for (auto& v : m.DirSolRad) v = rnd.Chance(0.3) ? 0 : rnd.Real(0, 900);
  m.DifSolRad = {rnd.Real(0, 250), rnd.Real(0, 200)};
  m.SolAlt = rnd.Real(-0.2f, 1.5f);
  m.SolAzi = rnd.Real(0, 6.28f);
  m.OccFrac = rnd.Real(0, 1);
  m.LgtFrac = rnd.Real(0, 1);
  m.EqpFrac = rnd.Real(0, 1);
  sim.DayOfWeek = static_cast<common::Integer>(rnd.Int(0, 6));
  // Zeroes these solar gains before CalSolGain runs for the hour.
  m.BeamSolGain[0] = m.DifSolGain[0] = 0;
}

// Comparing bit patterns demands identical floats: 0 and -0 differ here, whereas ASSERT_EQ on the
// floats would treat them as equal.
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

TEST(RoomStepper, EveryStepBitForBitAsTheStraightforwardRoutines) {
  Random rnd(20240611);
  auto prog = simtest::NewProgram();
  SetLoadModelDefaults(prog->sim);
  prog->energyInput.cons = RandomConstructions(rnd);
  auto& sim = prog->sim;
  auto& m = sim.load;

  // Counts of the kinds of room and step met, checked at the end so that the bit-for-bit checks
  // are known to reach every branch.
  struct Seen {
    int rooms = 0, ceilings = 0, roofs = 0, noFloor = 0, twoFloors = 0, heatless = 0;
    long floating = 0, cooled = 0, capped = 0;
  } seen;
  auto stepper = std::make_unique<RoomStepper>();
  // RandomRoom rejects some draws, so up to 2000 attempts are made to gather 300 rooms.
  for (int attempt = 0; attempt < 2000 && seen.rooms < 300; ++attempt) {
    if (!RandomRoom(*prog, rnd)) continue;
    ++seen.rooms;
    int floors = 0;
    for (int c = 1; c <= m.CurNFab; ++c) floors += m.CurFabType[c] == kFloorCeiling;
    // Counts rooms whose enclosure has more surfaces than components.
    seen.ceilings += m.NoOfSurf > m.CurNFab;
    seen.roofs += m.HasRoof;
    seen.noFloor += floors == 0;
    seen.twoFloors += floors >= 2;
    bool heatless = false;
    // Scans only the nodes that each wall lays out, up to the end node of its last layer.
    for (int c = 1; c <= m.CurNFab; ++c)
      for (int n = 1; n <= m.LayEndNode[c][prog->energyInput.cons.ConsNLay[m.CurFabCons[c]]]; ++n)
        heatless = heatless || m.NodeHeat[c][n] == 0;
    seen.heatless += heatless;
    const auto& as = prog->energyInput.ASSys;
    // One stepper serves every room, so Load must replace all state left from the previous room.
    stepper->Load(prog->energyInput.cons, m, as.DsgSensLd[0][1][1], as.DsgTotLd[0][1][1]);
    // The room type is fixed for a room, while the hour of day is redrawn each hour.
    const auto t = static_cast<common::Integer>(rnd.Int(0, kMaxRoomType));
    for (int hour = 0; hour < 3; ++hour) {
      RandomHour(*prog, rnd);
      const auto h = static_cast<common::Integer>(rnd.Int(0, 23));
      // Solar gains and sol-air temperatures are computed for the hour before BeginHour, so the
      // stepper starts the hour from the same values as the reference.
      CalSolGain(*prog);
      ASSERT_EQ(sim.SimErr, 0) << sim.SimErrMsg;
      CalSolAirTemp(*prog);
      stepper->BeginHour(m, sim.OutTdb, sim.OutW, CoolingHour(sim, h, t));
      for (int step = 1; step <= 60; ++step) {
        // Each minute step runs the reference routines in order on the model state: radiant
        // balance, sol-air, wall nodes, then room load. Only after that is the stepper advanced
        // once.
        refmodel::CalQMRT(*prog);
        ASSERT_EQ(sim.SimErr, 0) << sim.SimErrMsg;
        CalSolAirTemp(*prog);
        refmodel::StepWallNodes(*prog);
        refmodel::CalRoomLoad(*prog, h, 1, 1, t);
        // StepWallNodes leaves new temperatures in level 1; copying them to level 0 starts the
        // next step from them and is what the node checks below read.
        for (int c = 1; c <= common::kMaxFabrics; ++c) m.NodeTemp[0][c] = m.NodeTemp[1][c];
        stepper->Step();

        const std::string where =
            "room " + std::to_string(seen.rooms) + " hour " + std::to_string(hour) + " step " + std::to_string(step);
        ASSERT_EQ(Bits(stepper->StepSensLd()), Bits(m.StepSensLd)) << where;
        ASSERT_EQ(Bits(stepper->StepLatLd()), Bits(m.StepLatLd)) << where;
        ASSERT_EQ(Bits(stepper->RmAirT()), Bits(m.RmAirT)) << where;
        const auto& ct = prog->energyInput.cons;
        for (int c = 1; c <= m.CurNFab; ++c)
          for (int n = 1; n <= m.LayEndNode[c][ct.ConsNLay[m.CurFabCons[c]]]; ++n)
            ASSERT_EQ(Bits(stepper->NodeTemp(c, n)), Bits(m.NodeTemp[0][c][n])) << where << " node " << c << "," << n;
        // A zero sensible load counts as floating. When the load equals the design sensible load
        // times 1000 with the air off its setpoint, the step counts as capped; for example, a
        // design load of 1.5 caps at 1500.
        seen.floating += m.StepSensLd == 0;
        seen.cooled += m.StepSensLd != 0;
        seen.capped += m.StepSensLd == as.DsgSensLd[0][1][1] * 1000 && m.RmAirT != m.RmSetT;
      }
    }
  }
  // The random rooms cover every kind of enclosure and every branch of the balance.
  EXPECT_EQ(seen.rooms, 300);
  EXPECT_GT(seen.ceilings, 10);
  EXPECT_GT(seen.roofs, 10);
  EXPECT_GT(seen.noFloor, 10);
  EXPECT_GT(seen.twoFloors, 10);
  EXPECT_GT(seen.heatless, 100);  // nodes that hold no heat, solved directly
  EXPECT_GT(seen.floating, 1000);
  EXPECT_GT(seen.cooled, 1000);
  EXPECT_GT(seen.capped, 100);
}

// What the stepper keeps of the nodes and gives back.
TEST(RoomStepper, NodesKeptAndStored) {
  Random rnd(7);
  auto prog = simtest::NewProgram();
  SetLoadModelDefaults(prog->sim);
  prog->energyInput.cons = simtest::SampleConstructions();
  auto& m = prog->sim.load;
  m.CurNFab = 3;
  // Rows are {type, construction, orientation} for components 1 to 3.
  const int comps[3][3] = {{kExtWall, 1, 5}, {kWindow, 2, 5}, {kFloorCeiling, 3, 9}};
  for (int c = 1; c <= 3; ++c) {
    m.CurFabType[c] = static_cast<common::Integer>(comps[c - 1][0]);
    m.CurFabCons[c] = static_cast<common::Integer>(comps[c - 1][1]);
    m.CurFabOrient[c] = static_cast<common::Integer>(comps[c - 1][2]);
    m.CurFabArea[c] = 20;
  }
  SetupWallNodes(*prog);
  PrepareEnclosure(m);
  for (int c = 1; c <= 3; ++c)
    for (int n = 1; n <= common::kMaxNodes; ++n) m.NodeTemp[0][c][n] = static_cast<float>(10 * c + n);
  RoomStepper stepper;
  stepper.Load(prog->energyInput.cons, m, 10, 12);
  // A snapshot right after Load matches itself, so the largest change is 0; after one step it must
  // be positive.
  const auto kept = stepper.KeepNodes();
  EXPECT_EQ(stepper.LargestNodeChange(kept), 0);
  EXPECT_EQ(stepper.NodeTemp(1, 3), 13);
  EXPECT_EQ(stepper.NodeTemp(3, 2), 32);
  RandomHour(*prog, rnd);
  CalSolGain(*prog);
  CalSolAirTemp(*prog);
  stepper.BeginHour(m, prog->sim.OutTdb, prog->sim.OutW, true);
  stepper.Step();
  EXPECT_GT(stepper.LargestNodeChange(kept), 0);
  // Starts from a copy of m so that slots StoreNodes does not write keep m's values.
  auto stored = std::make_unique<common::CoolingLoadModelState>(m);
  stepper.StoreNodes(*stored);
  const auto& ct = prog->energyInput.cons;
  for (int c = 1; c <= 3; ++c) {
    const int last = m.LayEndNode[c][ct.ConsNLay[m.CurFabCons[c]]];
    for (int n = 1; n <= last; ++n) {
      EXPECT_EQ(stored->NodeTemp[0][c][n], stepper.NodeTemp(c, n));
      // StoreNodes writes the same temperature into both time levels of every laid-out node.
      EXPECT_EQ(stored->NodeTemp[1][c][n], stepper.NodeTemp(c, n));
    }
    EXPECT_EQ(stored->NodeTemp[0][c][last + 1], m.NodeTemp[0][c][last + 1]);  // beyond the wall: untouched
  }
}

// Rooms side by side in the vector lanes of every instruction set the
// build compiled and this processor runs: each room's hour loads, last step,
// air and every node bit for bit those of its own stepper. A row mixes
// rooms of different layouts (the lanes of smaller rooms padded) or takes
// rooms of one layout (their slots in whole rows), with hours cooled and
// not, capacities that cap and do not.
TEST(RoomLanes, EveryLaneBitForBitAsItsRoomsOwnStepper) {
  struct Case {
    unsigned seed;
    int layers;   // at most, per construction: deep walls hold many nodes
    int fabrics;  // at most, per room
    int hours;
    bool oneLayout;  // the rooms differ only in temperatures, loads and capacity
  };
  // The cases mix deep and shallow walls, many and few components, and mixed layouts against one
  // shared layout.
  const Case cases[] = {{11, 8, common::kMaxFabrics, 6, false},
                        {12, 3, 4, 6, false},
                        {13, 8, 2, 4, false},
                        {14, 8, common::kMaxFabrics, 4, true},
                        {15, 2, 3, 4, true}};
  int targets = 0;
  // Runs every compiled target this processor supports, restricting dispatch to it; a width under
  // 2 leaves no rooms to put side by side, so that target is skipped.
  for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
    hwy::SetSupportedTargetsForTest(target);
    const int width = RoomLanes::Width();
    if (width < 2) continue;
    ++targets;
    for (const Case& row : cases) {
      Random rnd(row.seed);
      auto prog = simtest::NewProgram();
      SetLoadModelDefaults(prog->sim);
      prog->energyInput.cons = RandomConstructions(rnd, row.layers);
      auto& m = prog->sim.load;
      std::vector<std::unique_ptr<common::CoolingLoadModelState>> rooms;
      std::vector<std::unique_ptr<RoomStepper>> own, laned;
      // Gathers one room per lane. Under oneLayout, rooms after the first keep the first room's
      // layout and redraw only setpoint, air, node temperatures and capacity.
      while (static_cast<int>(rooms.size()) < width) {
        if (row.oneLayout && !rooms.empty()) {
          m.RmSetT = rnd.Real(20, 27);
          m.RmAirT = m.RmSetT + rnd.Real(-3, 3);
          // Every node of a component gets one shared temperature.
          for (auto& node : m.NodeTemp[0]) node.fill(rnd.Real(15, 40));
          prog->energyInput.ASSys.DsgSensLd[0][1][1] = rnd.Real(0, 20);
        } else if (!RandomRoom(*prog, rnd) || m.CurNFab > row.fabrics) {
          continue;
        }
        // Each room's state is kept, and m is restored from it per lane so the hour's weather is
        // computed on that room's own layout.
        rooms.push_back(std::make_unique<common::CoolingLoadModelState>(m));
        const auto& as = prog->energyInput.ASSys;
        // Two identical steppers per room: `own` is stepped alone as the reference, while `laned`
        // is driven through RoomLanes.
        for (auto* steppers : {&own, &laned}) {
          steppers->push_back(std::make_unique<RoomStepper>());
          steppers->back()->Load(prog->energyInput.cons, m, as.DsgSensLd[0][1][1], as.DsgTotLd[0][1][1]);
        }
      }
      std::vector<RoomStepper*> batch;
      for (auto& s : laned) batch.push_back(s.get());
      RoomLanes lanes;
      lanes.Load(batch);
      for (int hour = 0; hour < row.hours; ++hour) {
        for (int l = 0; l < width; ++l) {
          m = *rooms[l];
          RandomHour(*prog, rnd);
          CalSolGain(*prog);
          CalSolAirTemp(*prog);
          const bool cooling = CoolingHour(prog->sim, static_cast<common::Integer>(rnd.Int(0, 23)), 0);
          // Both steppers get the same hour before the lanes take up lane l.
          for (auto* s : {own[l].get(), laned[l].get()}) s->BeginHour(m, prog->sim.OutTdb, prog->sim.OutW, cooling);
          lanes.BeginHour(l);
        }
        // Runs all lanes through the hour at once. The own steppers are then stepped 60 times,
        // adding each load divided by 60 in step order, so their hour averages can match the
        // lanes' bit for bit.
        lanes.Steps(60);
        for (int l = 0; l < width; ++l) {
          Single sens = 0, lat = 0;
          for (int step = 0; step < 60; ++step) {
            own[l]->Step();
            sens += own[l]->StepSensLd() / 60;
            lat += own[l]->StepLatLd() / 60;
          }
          const std::string where = std::string(hwy::TargetName(target)) + " seed " + std::to_string(row.seed) +
                                    " hour " + std::to_string(hour) + " lane " + std::to_string(l);
          ASSERT_EQ(Bits(lanes.HourSens(l)), Bits(sens)) << where;
          ASSERT_EQ(Bits(lanes.HourLat(l)), Bits(lat)) << where;
          ASSERT_EQ(Bits(lanes.AirT(l)), Bits(own[l]->RmAirT())) << where;
          ASSERT_EQ(Bits(lanes.StepSens(l)), Bits(own[l]->StepSensLd())) << where;
          // Writes lane l's nodes back into its laned stepper before the node comparison.
          lanes.Store(l);
          const auto& r = *rooms[l];
          for (int c = 1; c <= r.CurNFab; ++c)
            for (int n = 1; n <= r.LayEndNode[c][prog->energyInput.cons.ConsNLay[r.CurFabCons[c]]]; ++n)
              ASSERT_EQ(Bits(laned[l]->NodeTemp(c, n)), Bits(own[l]->NodeTemp(c, n))) << where << " node " << n;
        }
      }
    }
  }
  // Clears the target restriction and checks that forcing scalar gives one lane. Scalar mode is
  // turned off again so later tests see the real width.
  hwy::SetSupportedTargetsForTest(0);
  RoomLanes::ForceScalar(true);
  EXPECT_EQ(RoomLanes::Width(), 1);
  RoomLanes::ForceScalar(false);
  // At least one target must have run side by side, or the loop above would have passed without
  // checking anything.
  EXPECT_GT(targets, 0);
}

}  // namespace
