/*
 * Supplies the fixed inputs of the cooling-load model and writes them into the simulation state.
 * These are the hourly occupancy, lighting and equipment fractions of room types 1 to 4, each room
 * type's start and stop hours, and the glass transmittance values. In the three tables, row t-1
 * holds room type t and column h-1 holds hour h. SetZoneOpHrs reads SchedHrs, so SetSchedHrs or
 * SetLoadModelDefaults must have run first for it to give real hours.
 */
#include "simulation/load_constants.h"

#include <algorithm>

namespace ModRoutine {
namespace {

// Fractions of occupants, lighting and equipment present in hours 1..24
// (the hour ending at h o'clock) for room types 1..4.
constexpr Single kOcc[4][24] = {
    {0,     0,     0,     0,     0,     0,    0,     0.05f, 0.4f,  0.95f, 0.95f, 0.95f,
     0.95f, 0.45f, 0.95f, 0.95f, 0.95f, 0.5f, 0.25f, 0.1f,  0.05f, 0,     0,     0},
    {0,     0,     0,     0,     0,     0,     0,     0,     0,     0.25f, 0.25f, 0.25f,
     0.75f, 0.75f, 0.25f, 0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f, 0.75f, 0,     0},
    {0,    0,    0,     0,     0,     0,     0.6f,  0.6f,  0.6f,  0.6f,  0.6f,  0.9f,
     0.9f, 0.9f, 0.05f, 0.05f, 0.05f, 0.05f, 0.75f, 0.75f, 0.75f, 0.75f, 0.05f, 0.05f},
    {0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.2f,  0.2f,  0.2f,  0.2f,
     0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.95f, 0.95f, 0.95f, 0.95f},
};
// Lighting fractions, laid out as in kOcc.
constexpr Single kLgt[4][24] = {
    {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.1f, 0.5f, 1,     1,     1,
     1,     0.9f,  1,     1,     1,     0.8f,  0.5f,  0.3f, 0.2f, 0.05f, 0.05f, 0.05f},
    {0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0.95f, 0.95f,
     0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f, 0,     0},
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.9f,  0.9f,  0.9f,  0.9f,  0.9f,  0.9f,
     0.9f, 0.9f, 0.9f, 0.5f, 0.5f, 0.5f, 0.95f, 0.95f, 0.95f, 0.95f, 0.75f, 0.25f},
    {0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.2f,  0.35f, 0.35f, 0.35f, 0.35f,
     0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.9f,  0.9f,  0.9f,  0.9f},
};
// Equipment fractions, laid out as in kOcc.
constexpr Single kEqp[4][24] = {
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.5f,  1,    1,    1,
     1,    0.8f, 1,    1,    1,    0.6f, 0.4f, 0.2f,  0.15f, 0.1f, 0.1f, 0.1f},
    {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.75f, 0.75f,
     0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.05f, 0.05f},
    {0.1f,  0.1f,  0.1f, 0.1f, 0.1f, 0.1f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f,
     0.75f, 0.75f, 0.6f, 0.6f, 0.6f, 0.6f, 0.75f, 0.75f, 0.75f, 0.75f, 0.1f,  0.1f},
    {0.3f,  0.3f,  0.3f,  0.3f,  0.3f,  0.3f,  0.3f,  0.3f,  0.35f, 0.35f, 0.35f, 0.35f,
     0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f, 0.6f,  0.6f,  0.6f,  0.6f},
};

}  // namespace

void SetSchedHrs(common::SimulationState& sim) {
  // Start and stop hour of the air conditioning by room type; type 0 (not
  // set) is 0 and 0, Non-AC rooms (24 to 0) are never cooled.
  constexpr Integer start[6] = {0, 8, 9, 6, 0, 24};
  // For example, an Office (type 1) runs from 8 to 19. For Non-AC rooms the start of 24 lies after
  // the stop of 0.
  constexpr Integer stop[6] = {0, 19, 22, 24, 24, 0};
  // t runs over 0..kMaxRoomType, which is the six entries of start and stop.
  for (int t = 0; t <= kMaxRoomType; ++t) {
    sim.SchedHrs[0][t] = start[t];
    sim.SchedHrs[1][t] = stop[t];
  }
}

void SetZoneOpHrs(const common::EnergyModel& em, common::SimulationState& sim) {
  // Starting at 25 and -1 lets the first room's hours win both min and max. A zone with no rooms
  // keeps 25 and -1 and so leaves column 0 unchanged.
  sim.ZnOpHrs[0][0] = 25;
  sim.ZnOpHrs[1][0] = -1;
  for (int z = 1; z <= em.NoOfZn; ++z) {
    sim.ZnOpHrs[0][z] = 25;
    sim.ZnOpHrs[1][z] = -1;
    for (int r = 1; r <= em.ZnNRm[z]; ++r) {
      const int t = em.RmType[z][r];
      sim.ZnOpHrs[0][z] = std::min(sim.ZnOpHrs[0][z], sim.SchedHrs[0][t]);
      // For example, a zone with an Office room (8 to 19) and a Restaurant room (6 to 24) gets 6
      // to 24. A zone of Non-AC rooms only gets 24 to 0.
      sim.ZnOpHrs[1][z] = std::max(sim.ZnOpHrs[1][z], sim.SchedHrs[1][t]);
    }
    sim.ZnOpHrs[0][0] = std::min(sim.ZnOpHrs[0][0], sim.ZnOpHrs[0][z]);
    sim.ZnOpHrs[1][0] = std::max(sim.ZnOpHrs[1][0], sim.ZnOpHrs[1][z]);
  }
}

void SetLoadModelDefaults(common::SimulationState& sim) {
  SetSchedHrs(sim);
  auto& m = sim.load;
  for (int t = 0; t <= kMaxRoomType; ++t) {
    for (int h = 0; h <= 24; ++h) {
      // Hour 0 and room types 0 and 5 have no table row and get 0. For example, OccSched[1][9] =
      // kOcc[0][8] = 0.4.
      bool given = t >= 1 && t <= 4 && h >= 1;
      m.OccSched[t][h] = given ? kOcc[t - 1][h - 1] : 0;
      m.LgtSched[t][h] = given ? kLgt[t - 1][h - 1] : 0;
      m.EqpSched[t][h] = given ? kEqp[t - 1][h - 1] : 0;
    }
  }
  // SetLoadModelDefaults is the only function here that sets the six glass coefficients and the
  // diffuse transmittance; SetSchedHrs alone leaves them as they were.
  m.GlassTransCoef = {-0.00885f, 2.71235f, -0.62062f, -7.07329f, 9.75995f, -3.89922f};
  m.GlassDifTrans = 0.79901f;
}

}  // namespace ModRoutine
