#include "simulation/room_year.h"

#include <algorithm>

#include "common/number_text.h"
#include "energy_input/model_check.h"
#include "simulation/cooling_hour.h"
#include "simulation/cooling_load_io.h"
#include "simulation/load_constants.h"
#include "simulation/mean_radiant.h"
#include "simulation/solar.h"
#include "simulation/wall_conduction.h"

namespace ModRoutine {
namespace {

using common::ShortTextInt;

constexpr int kStepsPerHour = 60;       // 3600 s / the 60 s time step
constexpr int kMaxWarmUpDays = 25;      // repetitions of the first day before the year
constexpr Single kWarmUpChange = 0.1f;  // K: the walls have settled below this day-to-day change

// The hour's set-up of the room (type t) at hour of the day h, under the
// weather of hour `hour` of the run, now in the model state: the schedule
// fractions, the solar gains, the sol-air temperatures and the stepper's
// hour values.
bool BeginRoomHour(const RoomYearInputs& in, common::SimulationState& sim, RoomStepper& stepper, int t, int hour,
                   int h) {
  auto& m = sim.load;
  m.OccFrac = m.OccSched[t][h + 1];
  m.LgtFrac = m.LgtSched[t][h + 1];
  m.EqpFrac = m.EqpSched[t][h + 1];
  if (t == kOfficeRoom && (sim.DayOfWeek == 0 || (sim.DayOfWeek == 6 && h + 1 > 13)))
    m.OccFrac = m.LgtFrac = m.EqpFrac = 0;
  m.BeamSolGain[0] = 0;
  m.DifSolGain[0] = 0;
  const auto& ct = in.cons;
  CalSolGain(ct, in.prog.building.ProjDir, sim, &in.sun[static_cast<std::size_t>(hour)]);
  if (sim.SimErr != 0) return false;
  if (!m.EnclosureOk) return FailZeroInternalArea(sim);
  // The sol-air temperatures change only with the hour's weather.
  CalSolAirTemp(ct, sim);
  stepper.BeginHour(m, sim.OutTdb, sim.OutW, CoolingHour(sim, static_cast<Integer>(h), static_cast<Integer>(t)));
  return true;
}

// A room of a batch: its job, its type, and whether it is still simulated
// (`live`) and, in the warm-up, still warming.
struct Lane {
  RoomJob* job = nullptr;
  int t = 0;
  bool live = true, warming = true;
  simulation::BlockWriter out;
};

// The rooms of a batch side by side: the hour's set-up of each room alone,
// then its 60 wall and room steps, in the vector lanes when `lanes` holds
// the batch, else each room by its own stepper; `take` tells which rooms
// take the hour.
class Batch {
 public:
  Batch(const RoomYearInputs& in, std::span<RoomJob> jobs, RoomLanes* lanes)
      : in_(in), lanes_(lanes), rooms_(jobs.size()) {
    for (std::size_t i = 0; i < jobs.size(); ++i) rooms_[i].job = &jobs[i];
  }
  std::vector<Lane>& Rooms() { return rooms_; }
  bool AnyLive() const {
    return std::any_of(rooms_.begin(), rooms_.end(), [](const Lane& l) { return l.live; });
  }

  // The lanes take the live rooms, when there are two or more of them.
  void Start() {
    std::vector<RoomStepper*> steppers;
    for (auto& l : rooms_)
      if (l.live) steppers.push_back(l.job->stepper);
    vector_ = lanes_ && steppers.size() >= 2;
    if (!vector_) return;
    lanes_->Load(steppers);
    int k = 0;
    for (std::size_t i = 0; i < rooms_.size(); ++i) lane_[i] = rooms_[i].live ? k++ : -1;
  }
  // The lane's stepper holds what the lanes hold of its room; and back.
  void Store(std::size_t i) {
    if (vector_) lanes_->Store(lane_[i]);
  }
  void Restore(std::size_t i) {
    if (vector_) lanes_->Restore(lane_[i]);
  }

  // One hour of the rooms for which `take` holds, whose set-up (under the
  // weather now in their states) fails a room on its own.
  template <class Take>
  void Hour(int hour, int h, Take take) {
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
      auto& l = rooms_[i];
      if (!take(l)) continue;
      if (!BeginRoomHour(in_, *l.job->sim, *l.job->stepper, l.t, hour, h)) {
        l.live = false;
        continue;
      }
      if (vector_) lanes_->BeginHour(lane_[i]);
    }
    if (vector_) lanes_->Steps(kStepsPerHour);
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
      auto& l = rooms_[i];
      if (!take(l)) continue;
      auto& m = l.job->sim->load;
      if (vector_) {
        const int k = lane_[i];
        l.job->end = {lanes_->HourSens(k), lanes_->HourLat(k)};
        m.RmAirT = lanes_->AirT(k);
        m.StepSensLd = lanes_->StepSens(k);
        m.StepLatLd = lanes_->StepLat(k);
        continue;
      }
      RoomStepper& stepper = *l.job->stepper;
      Single sens = 0, lat = 0;
      for (int step = 1; step <= kStepsPerHour; ++step) {
        stepper.Step();
        sens += stepper.StepSensLd() / kStepsPerHour;
        lat += stepper.StepLatLd() / kStepsPerHour;
      }
      l.job->end = {sens, lat};
      m.RmAirT = stepper.RmAirT();
      m.StepSensLd = stepper.StepSensLd();
      m.StepLatLd = stepper.StepLatLd();
    }
  }

 private:
  const RoomYearInputs& in_;
  RoomLanes* lanes_;
  bool vector_ = false;
  std::vector<Lane> rooms_;
  std::array<int, RoomLanes::kMaxLanes> lane_{};
};

// The room's own start, whatever was modelled before it: loaded into its
// state, every wall node and the air at the room's design temperature.
bool StartRoom(const RoomYearInputs& in, Lane& l, int firstMonth) {
  RoomJob& job = *l.job;
  auto& sim = *job.sim;
  auto& m = sim.load;
  // The room's first month is reported before its set-up and warm-up, so a
  // failure there comes under the room's own name in the run log.
  if (firstMonth > 0) job.progress->Month(firstMonth);
  LoadRoom(in.prog, sim, job.z, job.r);
  SetupWallNodes(in.walls, sim);
  if (sim.SimErr != 0) return false;
  PrepareEnclosure(m);
  l.t = in.prog.sim.run->EgyModel.RmType[job.z][job.r];
  for (auto& plane : m.NodeTemp)
    for (auto& comp : plane) comp.fill(m.RmSetT);
  m.RmAirT = m.RmSetT;
  m.RmAirW = m.RmSetW;
  const auto& as = in.prog.sim.run->ASSys;
  job.stepper->Load(in.cons, m, as.DsgSensLd[0][job.z][job.r], as.DsgTotLd[0][job.z][job.r]);
  if (in.cal.Hours() == 0) return true;
  for (int h = 0; h <= 23; ++h)
    if (!WeatherAt(in.weather, h, sim)) return false;
  return true;
}

// The first day of the weather played again until no node of a room
// changes by 0.1 K or more from one repetition to the next (25 repetitions
// at most), so that each room's year starts from walls that have settled
// into that day's weather; a room that has settled waits for the others.
void WarmUpRooms(const RoomYearInputs& in, Batch& batch) {
  auto& rooms = batch.Rooms();
  for (auto& l : rooms) {
    l.warming = l.live && in.cal.Hours() > 0;
    l.job->sim->DayOfWeek = 6;
    simulation::AdvanceDayOfWeek(l.job->sim->DayOfWeek);  // the week day of the first day
  }
  std::vector<RoomStepper::Nodes> before(rooms.size());
  auto warming = [](const Lane& l) { return l.live && l.warming; };
  for (int rep = 1; rep <= kMaxWarmUpDays; ++rep) {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      if (!warming(rooms[i])) continue;
      batch.Store(i);
      before[i] = rooms[i].job->stepper->KeepNodes();
    }
    for (int h = 0; h <= 23; ++h) {
      for (auto& l : rooms)
        if (warming(l)) PutWeatherHour(in.weather.hours[static_cast<std::size_t>(h)], *l.job->sim);
      batch.Hour(h, h, warming);
    }
    bool any = false;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      if (!warming(rooms[i])) continue;
      batch.Store(i);
      rooms[i].warming = !(rooms[i].job->stepper->LargestNodeChange(before[i]) < kWarmUpChange);
      any = any || rooms[i].warming;
    }
    if (!any) break;
  }
  // Each room from where its own warm-up ended.
  for (std::size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i].live) batch.Restore(i);
}

// The hour's line of the room in the text the annual file will hold, so
// that the zone and annual files can take it as it stands.
bool WriteHour(const RoomYearInputs& in, Lane& l, const WeatherHour& wx, int month, int day, std::string& line) {
  RoomJob& job = *l.job;
  auto& sim = *job.sim;
  line = std::to_string(wx.stamp);
  for (Single v : {job.end.sens, job.end.lat, sim.load.RmAirT}) {
    const std::string text = AnnualText(v);
    if (text.empty())
      return simulation::Fail(sim, kBCLSim,
                              "The loads of the " + energy_input::RoomLabel(in.prog.sim.run->EgyModel, job.z, job.r) +
                                  " became undefined on day" + ShortTextInt(day) + " of month" + ShortTextInt(month) +
                                  ": its wall conduction model is unstable!");
    line += ',';
    line += text;
  }
  l.out.Out().Line(line);
  return FlushWriter(sim, l.out, *job.path);
}

}  // namespace

void SimulateRoomYears(const RoomYearInputs& in, std::span<RoomJob> jobs, RoomLanes* lanes) {
  Batch batch(in, jobs, lanes);
  auto& rooms = batch.Rooms();
  for (auto& l : rooms) l.job->ok = false;
  int firstMonth = 0;
  for (int month = 1; month <= 12 && firstMonth == 0; ++month)
    if (in.cal.MonthDays[month] > 0) firstMonth = month;
  for (auto& l : rooms) l.live = StartRoom(in, l, firstMonth);
  batch.Start();
  WarmUpRooms(in, batch);

  for (auto& l : rooms) {
    l.live = l.live && OpenWriter(*l.job->sim, l.out, *l.job->path);
    l.job->sim->DayOfWeek = 6;
  }
  auto live = [](const Lane& l) { return l.live; };
  int hour = 0;
  std::string line;
  std::vector<const WeatherHour*> wx(rooms.size());
  for (int month = 1; month <= 12; ++month) {
    if (in.cal.MonthDays[month] <= 0) continue;
    if (month != firstMonth)
      for (auto& l : rooms)
        if (l.live) l.job->progress->Month(month);
    for (int day = 1; day <= in.cal.MonthDays[month]; ++day) {
      for (auto& l : rooms) {
        if (l.job->progress->Stopped()) return;
        simulation::AdvanceDayOfWeek(l.job->sim->DayOfWeek);
      }
      for (int h = 0; h <= 23; ++h, ++hour) {
        for (std::size_t i = 0; i < rooms.size(); ++i) {
          auto& l = rooms[i];
          if (!l.live) continue;
          wx[i] = WeatherAt(in.weather, hour, *l.job->sim);
          if (!wx[i])
            l.live = false;
          else
            PutWeatherHour(*wx[i], *l.job->sim);
        }
        batch.Hour(hour, h, live);
        for (std::size_t i = 0; i < rooms.size(); ++i)
          if (rooms[i].live) rooms[i].live = WriteHour(in, rooms[i], *wx[i], month, day, line);
        if (!batch.AnyLive()) return;
      }
    }
  }
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    auto& l = rooms[i];
    if (!l.live) continue;
    batch.Store(i);
    l.job->stepper->StoreNodes(l.job->sim->load);
    l.job->ok = CommitWriter(*l.job->sim, l.out, *l.job->path);
  }
}

void LoadRoom(const common::Program& prog, common::SimulationState& sim, int z, int r) {
  auto& m = sim.load;
  const auto& em = prog.sim.run->EgyModel;
  const auto& masks = prog.sim.run->FabShMask;
  m.CurNFab = em.RmNFab[z][r];
  m.RmVol = em.RmArea[z][r] * em.RmHgt[z][r];
  m.RmOcc = common::ToInteger(em.RmNOcc[z][r]).value_or(0);
  m.RmSetT = em.RmTemp[z][r];
  m.RmAirT = em.RmTemp[z][r];
  m.RmSetW = sim.RmHumRat[z][r];
  m.RmAirW = sim.RmHumRat[z][r];
  m.RmLgtLd = em.RmArea[z][r] * em.RmLgtW[z][r];
  m.RmEqpLd = em.RmArea[z][r] * em.RmEqpW[z][r];
  for (int c = 1; c <= m.CurNFab; ++c) {
    m.CurFabArea[c] = em.FabArea[z][r][c];
    m.CurFabType[c] = em.FabType[z][r][c];
    m.CurFabCons[c] = em.FabCons[z][r][c];
    m.CurFabOrient[c] = em.FabOrient[z][r][c];
    m.CurFabShMask[c] = masks[z][r][c];
    m.CurFabMask[c] = nullptr;
    // Until the routines drive them: a floor/ceiling component other than
    // the room's floor faces a space at the room's design temperature, as a
    // partition does, and nothing is left of the room modelled before.
    m.SurfRefTemp[c] = {m.RmSetT, m.RmSetT};
  }
}

void LoadRoom(common::Program& prog, int z, int r) { LoadRoom(prog, prog.sim, z, r); }

}  // namespace ModRoutine
