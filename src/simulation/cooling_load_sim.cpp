#include "simulation/cooling_load_sim.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <memory>
#include <thread>

#include "common/file_names.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/project_paths.h"
#include "common/psychrometrics.h"
#include "energy_input/construction_file.h"
#include "energy_input/energy_model_files.h"
#include "energy_input/model_check.h"
#include "simulation/cooling_load_io.h"
#include "simulation/load_constants.h"
#include "simulation/room_lanes.h"
#include "simulation/room_threads.h"
#include "simulation/room_year.h"
#include "simulation/run_inputs.h"
#include "simulation/solar.h"
#include "simulation/weather.h"

namespace ModRoutine {
namespace {

using common::ShortTextInt;

using simulation::Fail;

std::string Lower(std::string s) {
  ModInpCtl::ToLowerCase(s);
  return s;
}

// A zone load file and where each of its days begins (a byte offset), so
// that the annual file can be composed from any day on without reading the
// days before.
struct ZoneFile {
  std::string path;
  std::vector<std::uint64_t> dayStarts;
};

// The zone load file: per hour the hour stamp and outdoor values, then the
// three values of each room, as the room load files hold them (their text
// is already what the annual file will hold, see AnnualText).
bool ComposeZone(common::SimulationState& sim, const WeatherYear& weather, const simulation::SimCalendar& cal,
                 ZoneFile& zone, const std::vector<std::string>& roomPaths) {
  const std::string& zonePath = zone.path;
  zone.dayStarts.clear();
  simulation::BlockWriter out;
  if (!OpenWriter(sim, out, zonePath)) return false;
  const int nRm = static_cast<int>(roomPaths.size());
  std::vector<simulation::BlockReader> rooms;
  for (int r = 0; r < nRm; ++r) rooms.emplace_back(simulation::BlockReader::kSideBySideBytes);
  for (int r = 0; r < nRm; ++r)
    if (!OpenReader(sim, rooms[r], roomPaths[r])) return false;
  const int hours = cal.Hours();
  std::string line;
  for (int hour = 0; hour < hours; ++hour) {
    const WeatherHour* wx = WeatherAt(weather, hour, sim);
    if (!wx) return false;
    if (hour % 24 == 0) zone.dayStarts.push_back(out.Position());
    out.Out().Int(wx->stamp).Sng(wx->OutTdb).Sng(wx->OutWxItem2).Sng(wx->OutTwb).Sng(wx->OutW).EndLine();
    for (int r = 0; r < nRm; ++r) {
      if (!ReadLoadText(sim, rooms[r], roomPaths[r], 4, line)) return false;
      out.Out().Line(std::string_view(line).substr(line.find(',') + 1));
    }
    if (!FlushWriter(sim, out, zonePath)) return false;
  }
  if (!CommitWriter(sim, out, zonePath)) return false;
  for (int r = 0; r < nRm; ++r) {
    rooms[r].Close();
    unlink(roomPaths[r].c_str());
  }
  return true;
}

// The hour of the year as the annual file numbers it: month, day, hour of
// the day (from 1).
struct YearHour {
  int month, day, h;
};

// Hours [from, to) of the annual hourly cooling load file from the zone load
// files, into `out` (at `path`); `from` begins a day, where the zone files
// are read from. The outdoor values come through `sim`, as the zone files
// hold them.
bool ComposeAnnualHours(common::SimulationState& sim, const common::EnergyModel& em, const WeatherYear& weather,
                        const std::vector<ZoneFile>& zoneFiles, const std::vector<YearHour>& hours, int from, int to,
                        simulation::BlockWriter& out, const std::string& path) {
  const int nZn = static_cast<int>(zoneFiles.size());
  std::vector<simulation::BlockReader> zones;
  for (int z = 0; z < nZn; ++z) zones.emplace_back(simulation::BlockReader::kSideBySideBytes);
  std::string line, error;
  for (int z = 0; z < nZn; ++z) {
    const ZoneFile& zone = zoneFiles[static_cast<std::size_t>(z)];
    // A calendar without days has no day starts: its one part is at byte 0.
    const auto day = static_cast<std::size_t>(from / 24);
    const std::uint64_t offset = day < zone.dayStarts.size() ? zone.dayStarts[day] : 0;
    if (!zones[z].OpenAt(zone.path, offset, from * (1 + em.ZnNRm[z + 1]) + 1, error))
      return Fail(sim, kBCLSim, "Failed to open " + zone.path + ": " + error);
  }
  std::vector<std::string> roomNumbers;
  for (int r = 0; r <= common::kMaxRooms; ++r) roomNumbers.push_back(std::to_string(r) + ",");
  std::string numbered;
  for (int hour = from; hour < to; ++hour) {
    const YearHour& at = hours[static_cast<std::size_t>(hour)];
    common::Long stamp = 0;
    if (nZn == 0) {
      // Without zones the outdoor values come straight from the weather.
      const WeatherHour* wx = WeatherAt(weather, hour, sim);
      if (!wx) return false;
      PutWeatherHour(*wx, sim);
    }
    for (int z = 0; z < nZn; ++z)
      if (!ReadLoadLine(sim, zones[z], zoneFiles[z].path, stamp, sim.OutTdb, sim.OutWxItem2, sim.OutTwb, sim.OutW))
        return false;
    out.Out().Int(at.month).Int(at.day).Int(at.h).Sng(sim.OutTdb).Sng(sim.OutWxItem2).Sng(sim.OutTwb).Sng(sim.OutW);
    out.Out().EndLine();
    for (int z = 1; z <= nZn; ++z) {
      out.Out().Int(z).Int(em.ZnNRm[z]).EndLine();
      for (int r = 1; r <= em.ZnNRm[z]; ++r) {
        if (!ReadLoadText(sim, zones[z - 1], zoneFiles[z - 1].path, 3, line)) return false;
        numbered = roomNumbers[static_cast<std::size_t>(r)];
        numbered += line;
        out.Out().Line(numbered);
      }
    }
    if (!FlushWriter(sim, out, path)) return false;
  }
  return true;
}

// The annual hourly cooling load file from the zone load files. On several
// threads each takes a run of days; the first writes into the file, the
// others into memory, appended in order when all are done. The first
// failure in hour order is reported, as one thread would.
bool ComposeAnnual(common::Program& prog, const WeatherYear& weather, const simulation::SimCalendar& cal,
                   const std::vector<ZoneFile>& zones, int threads) {
  auto& sim = prog.sim;
  const auto& em = sim.run->EgyModel;
  const std::string path = common::ResolveProjectFile(kAnnualLoadFileName, prog.building.ProjDir);
  std::vector<YearHour> hours;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= cal.MonthDays[month]; ++day)
      for (int h = 1; h <= 24; ++h) hours.push_back({month, day, h});
  const int days = static_cast<int>(hours.size()) / 24;
  const int parts = std::clamp(threads, 1, std::max(days, 1));

  struct Part {
    std::unique_ptr<common::SimulationState> sim;
    simulation::BlockWriter out;
    bool ok = false;
  };
  std::vector<Part> part(static_cast<std::size_t>(parts));
  auto compose = [&](int p) {
    Part& my = part[static_cast<std::size_t>(p)];
    const int from = days * p / parts * 24, to = days * (p + 1) / parts * 24;
    my.ok = ComposeAnnualHours(p == 0 ? sim : *my.sim, em, weather, zones, hours, from, to, my.out, path);
  };
  if (!OpenWriter(sim, part[0].out, path)) return false;
  for (int p = 1; p < parts; ++p) {
    Part& my = part[static_cast<std::size_t>(p)];
    my.sim = std::make_unique<common::SimulationState>(sim);
    my.out.OpenInMemory();
  }
  {
    std::vector<std::jthread> helpers;
    for (int p = 1; p < parts; ++p) helpers.emplace_back(compose, p);
    compose(0);
  }
  bool ok = true;
  for (int p = 0; p < parts && ok; ++p) {
    Part& my = part[static_cast<std::size_t>(p)];
    ok = my.ok;
    if (!ok && p > 0) {
      sim.SimErr = my.sim->SimErr;
      sim.SimErrMsg = my.sim->SimErrMsg;
    }
    if (ok && p > 0) {
      // The outdoor values of the last hour are those of the last part.
      sim.OutTdb = my.sim->OutTdb;
      sim.OutWxItem2 = my.sim->OutWxItem2;
      sim.OutTwb = my.sim->OutTwb;
      sim.OutW = my.sim->OutW;
      ok = part[0].out.Append(my.out.Text()) ||
           Fail(sim, kBCLSim, "Failed to write " + path + ": " + part[0].out.Error());
      my.out.Abandon();
    }
  }
  if (!ok || !CommitWriter(sim, part[0].out, path)) return false;
  for (const auto& zone : zones) unlink(zone.path.c_str());
  return true;
}

// The rooms of the building in order, zone by zone.
struct RoomRef {
  int z, r;
  std::string path;  // its room load file
};

// The rooms in batches that run side by side in vector lanes: rooms of the
// same components (kind and construction, in order) together, so their
// lanes do the same work; what is left over of each kind shares batches
// with the others' (their lanes padded with terms that add nothing). When
// there are too few rooms to give every thread full batches, or the vector
// form is off, each room is a batch of its own.
std::vector<std::vector<int>> RoomBatches(const common::EnergyModel& em, const std::vector<RoomRef>& rooms,
                                          int threads) {
  const int count = static_cast<int>(rooms.size());
  const int lanes = std::min(RoomLanes::Width(), count / std::max(threads, 1));
  std::vector<std::vector<int>> batches;
  if (lanes < 2) {
    for (int k = 0; k < count; ++k) batches.push_back({k});
    return batches;
  }
  std::vector<std::vector<int>> kinds;  // the components of each kind of room, and its rooms
  std::vector<std::vector<int>> members;
  for (int k = 0; k < count; ++k) {
    const auto& room = rooms[static_cast<std::size_t>(k)];
    std::vector<int> kind{em.RmNFab[room.z][room.r]};
    for (int c = 1; c <= em.RmNFab[room.z][room.r]; ++c) {
      kind.push_back(em.FabType[room.z][room.r][c]);
      kind.push_back(em.FabCons[room.z][room.r][c]);
    }
    const auto found = std::find(kinds.begin(), kinds.end(), kind);
    if (found == kinds.end()) {
      kinds.push_back(std::move(kind));
      members.push_back({k});
    } else {
      members[static_cast<std::size_t>(found - kinds.begin())].push_back(k);
    }
  }
  std::vector<int> rest;
  for (const auto& group : members) {
    std::size_t i = 0;
    for (; i + static_cast<std::size_t>(lanes) <= group.size(); i += static_cast<std::size_t>(lanes))
      batches.emplace_back(group.begin() + static_cast<std::ptrdiff_t>(i),
                           group.begin() + static_cast<std::ptrdiff_t>(i) + lanes);
    rest.insert(rest.end(), group.begin() + static_cast<std::ptrdiff_t>(i), group.end());
  }
  std::sort(rest.begin(), rest.end());
  for (std::size_t i = 0; i < rest.size(); i += static_cast<std::size_t>(lanes))
    batches.emplace_back(rest.begin() + static_cast<std::ptrdiff_t>(i),
                         rest.begin() + static_cast<std::ptrdiff_t>(std::min(rest.size(), i + lanes)));
  // The batches in the order of their first rooms, which the reports are taken in.
  std::sort(batches.begin(), batches.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
  return batches;
}

// What one thread simulates with: a state and a stepper for each room of
// its batch, and the lanes.
struct Worker {
  std::vector<std::unique_ptr<common::SimulationState>> states;
  std::vector<std::unique_ptr<RoomStepper>> steppers;
  std::unique_ptr<RoomLanes> lanes;
};

// Simulates every room on `threads` threads, batch by batch, each room in a
// simulation state of its own, while this thread takes their reports in
// room order: it logs each month of the room in turn and has each zone's
// load file composed as soon as its rooms are done. The first failure in that
// order stops the run, whatever the threads did after it.
bool SimulateRooms(common::Program& prog, simulation::RunLog& log, const RoomYearInputs& in, int threads,
                   const std::vector<RoomRef>& rooms, std::vector<ZoneFile>& zones) {
  const auto& em = prog.sim.run->EgyModel;
  const int count = static_cast<int>(rooms.size());
  std::vector<RoomYearEnd> ends(rooms.size());
  std::vector<std::string> errors(rooms.size());
  auto batches = RoomBatches(em, rooms, std::clamp(threads, 1, std::max(count, 1)));
  const int workerCount = std::clamp(threads, 1, std::max(static_cast<int>(batches.size()), 1));
  std::vector<Worker> workers(static_cast<std::size_t>(workerCount));
  auto run = [&](int w, std::span<const int> batch, std::span<simulation::RoomThreads::Progress> progress,
                 std::span<char> ok) {
    auto& worker = workers[static_cast<std::size_t>(w)];
    while (worker.states.size() < batch.size()) {
      worker.states.push_back(std::make_unique<common::SimulationState>(prog.sim));
      worker.steppers.push_back(std::make_unique<RoomStepper>());
    }
    if (batch.size() > 1 && !worker.lanes) worker.lanes = std::make_unique<RoomLanes>();
    std::vector<RoomJob> jobs;
    for (std::size_t i = 0; i < batch.size(); ++i) {
      const auto& room = rooms[static_cast<std::size_t>(batch[i])];
      worker.states[i]->SimErr = 0;
      jobs.push_back({worker.states[i].get(), worker.steppers[i].get(), room.z, room.r, &room.path, &progress[i], {}});
    }
    try {
      SimulateRoomYears(in, jobs, worker.lanes.get());
    } catch (const std::exception& e) {
      for (auto& job : jobs) {
        Fail(*job.sim, kBCLSim, e.what());
        job.ok = false;
      }
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
      const auto k = static_cast<std::size_t>(batch[i]);
      ends[k] = jobs[i].end;
      ok[i] = jobs[i].ok;
      if (!jobs[i].ok) errors[k] = jobs[i].sim->SimErrMsg;
    }
  };
  simulation::RoomThreads threadsRun(count, std::move(batches), workerCount, run);

  // Each zone's load file is composed on a thread of its own as soon as its
  // rooms are done, so the last zones are composed side by side; their
  // failures are taken in zone order, a zone's before those of the rooms of
  // later zones.
  struct ZoneJob {
    std::unique_ptr<common::SimulationState> sim;
    std::future<bool> ok;
  };
  std::vector<ZoneJob> zoneJobs;
  std::size_t zonesTaken = 0;
  auto zoneFailed = [&] {
    for (; zonesTaken < zoneJobs.size(); ++zonesTaken) {
      ZoneJob& job = zoneJobs[zonesTaken];
      if (job.ok.get()) continue;
      prog.sim.SimErr = job.sim->SimErr;
      prog.sim.SimErrMsg = job.sim->SimErrMsg;
      return true;
    }
    return false;
  };
  auto& as = prog.sim.run->ASSys;
  int k = 0;
  for (int z = 1; z <= em.NoOfZn; ++z) {
    std::vector<std::string> roomPaths;
    for (int r = 1; r <= em.ZnNRm[z]; ++r, ++k) {
      for (;;) {
        const auto report = threadsRun.Next(k);
        if (!report.done) {
          log.Clear();
          log.Add("Modelling " + em.RmName[z][r] + " - Processing Month No." + ShortTextInt(report.month) + "....");
          continue;
        }
        if (!report.ok) {
          threadsRun.Stop();
          if (zoneFailed()) return false;
          const std::string& why = errors[static_cast<std::size_t>(k)];
          if (why.empty())
            return Fail(prog.sim, kBCLSim, "The " + energy_input::RoomLabel(em, z, r) + " could not be simulated!");
          return simulation::FailAs(prog.sim, why);
        }
        break;
      }
      // The loads of the room's last hour are kept in the shared records.
      as.DsgSensLd[1][z][r] = ends[static_cast<std::size_t>(k)].sens;
      prog.sim.RmLatLd[z][r] = ends[static_cast<std::size_t>(k)].lat;
      roomPaths.push_back(rooms[static_cast<std::size_t>(k)].path);
    }
    auto& job = zoneJobs.emplace_back();
    job.sim = std::make_unique<common::SimulationState>(prog.sim);
    job.ok = std::async(std::launch::async, [&in, &sim = *job.sim, &zone = zones[static_cast<std::size_t>(z - 1)],
                                             roomPaths = std::move(roomPaths)] {
      return ComposeZone(sim, in.weather, in.cal, zone, roomPaths);
    });
  }
  if (!zoneFailed()) return true;
  threadsRun.Stop();
  return false;
}

// A stopped run leaves none of its room and zone load files behind (none
// could serve a later run, which writes its own): rooms simulated ahead of
// the failing one on other threads, the rooms and zones done before it.
// The threads have ended by now; a file never written is simply not there.
void RemoveLoadFiles(const std::vector<RoomRef>& rooms, const std::vector<ZoneFile>& zones) {
  for (const auto& room : rooms) unlink(room.path.c_str());
  for (const auto& zone : zones) unlink(zone.path.c_str());
}

}  // namespace

std::vector<std::string> TempFileNames(const std::vector<std::string>& names, const std::string& ext,
                                       const std::string& prefix) {
  std::vector<std::string> out;
  std::vector<std::string> taken;  // lower-cased names given so far
  auto isTaken = [&](const std::string& n) { return std::find(taken.begin(), taken.end(), Lower(n)) != taken.end(); };
  // Names that stand as they are come first, so a replacement never takes
  // the name of a later room.
  std::vector<bool> plain(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string file = names[i] + ext;
    plain[i] =
        common::IsPlainName(names[i]) && common::IsPlainName(file) && common::FitsNameLimit(file) && !isTaken(file);
    if (plain[i]) taken.push_back(Lower(file));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string file = names[i] + ext;
    if (!plain[i]) {
      file = prefix + std::to_string(i + 1) + ext;
      while (isTaken(file)) file = "_" + file;
      taken.push_back(Lower(file));
    }
    out.push_back(file);
  }
  return out;
}

namespace {

// Reads the energy model, the air-side design and the constructions as saved,
// each checked for what the run needs; false when the run cannot start, with
// SimErr set.
bool ReadRunInputs(common::Program& prog, simulation::RunLog& log, common::ConstructionTables& cons) {
  auto& sim = prog.sim;
  const auto& ei = prog.energyInput;

  log.Add("Reading " + ei.EciFile);
  if (!simulation::ReadRunEnergyModel(prog, kBCLSim)) return false;
  // The model as read holds its counts and codes within the arrays.
  const auto& em = sim.run->EgyModel;
  if (auto problem = energy_input::CodesProblem(em); !problem.empty()) return Fail(sim, kBCLSim, problem);
  // The rooms' design loads as saved, which the plant run of the same
  // Calculate reads too.
  if (!simulation::ReadRunAirSide(prog, kBCLSim)) return false;

  log.Add("Reading " + ei.ConsFile);
  {
    std::string error;
    std::string path = common::ResolveProjectFile(ei.ConsFile, prog.building.ProjDir);
    if (!energy_input::ReadConstructionFile(path, cons, error))
      return Fail(sim, kBCLSim, "Failed to read construction file " + ei.ConsFile + ": " + error);
  }
  // What the model's arrays and formulas need of the energy model and the
  // constructions: bad input stops the run with a message rather than an
  // index beyond the arrays or an undefined load.
  if (auto problem = energy_input::CoolingLoadRunProblem(em, cons); !problem.empty())
    return Fail(sim, kBCLSim, problem);
  return true;
}

// The design humidity ratio of every room.
void SetRoomHumRatios(const common::EnergyModel& em, common::SimulationState& sim) {
  for (int z = 1; z <= em.NoOfZn; ++z)
    for (int r = 1; r <= em.ZnNRm[z]; ++r)
      sim.RmHumRat[z][r] = ModACPlt::DesignAirState(em.RmTemp[z][r], em.RmRH[z][r]).w;
}

// The weather hours of the run, read once and shared by every room.
bool ReadRunWeather(common::Program& prog, simulation::RunLog& log, const simulation::SimCalendar& cal,
                    WeatherYear& weather) {
  log.Add("Opening " + prog.building.DataDir + kWeatherFileName + " for weather data input");
  auto found = common::FindExisting(common::PathIn(prog.building.DataDir, kWeatherFileName));
  if (!found || !ReadWeatherYear(*found, cal.Hours(), weather))
    return Fail(prog.sim, kBCLSim, "Failed to open weather data file!");
  return true;
}

// The temporary load files of the zones and of the rooms in the project
// folder.
void NameLoadFiles(const common::EnergyModel& em, const std::string& projDir, std::vector<ZoneFile>& zones,
                   std::vector<RoomRef>& rooms) {
  std::vector<std::string> zoneNames;
  for (int z = 1; z <= em.NoOfZn; ++z) zoneNames.push_back(em.ZnName[z]);
  for (const auto& name : TempFileNames(zoneNames, ".ZLF", "ZONE"))
    zones.push_back({common::ResolveProjectFile(name, projDir), {}});
  // Rooms of several zones are simulated at once, so their load files are
  // named apart across the whole building.
  std::vector<std::string> roomNames;
  for (int z = 1; z <= em.NoOfZn; ++z)
    for (int r = 1; r <= em.ZnNRm[z]; ++r) roomNames.push_back(em.RmName[z][r]);
  const auto roomFiles = TempFileNames(roomNames, ".RLF", "ROOM");
  for (int z = 1; z <= em.NoOfZn; ++z)
    for (int r = 1; r <= em.ZnNRm[z]; ++r)
      rooms.push_back({z, r, common::ResolveProjectFile(roomFiles[rooms.size()], projDir)});
}

// What the sun of each hour gives the glass of the orientations the
// windows face, worked out once for all rooms.
std::vector<SunOnGlass> SunOnWindows(const common::CoolingLoadModelState& m, const common::EnergyModel& em,
                                     const WeatherYear& weather) {
  std::array<bool, 10> orientations{};
  for (int z = 1; z <= em.NoOfZn; ++z)
    for (int r = 1; r <= em.ZnNRm[z]; ++r)
      for (int c = 1; c <= em.RmNFab[z][r]; ++c)
        if (em.FabType[z][r][c] == kWindow) orientations[static_cast<std::size_t>(em.FabOrient[z][r][c])] = true;
  std::vector<SunOnGlass> sun;
  sun.reserve(weather.hours.size());
  for (const auto& wx : weather.hours) sun.push_back(SunOnGlassOf(m, wx.SolAzi, wx.SolAlt, orientations));
  return sun;
}

}  // namespace

void RunCoolingLoad(common::Program& prog, simulation::RunLog& log, const simulation::SimCalendar& cal, int threads) {
  auto& sim = prog.sim;
  auto& m = sim.load;

  SetLoadModelDefaults(sim);
  m.MaskCache.clear();
  m.CurFabMask.fill(nullptr);

  // The constructions as saved, for this run only: the construction tables
  // in memory, which the construction window may be editing, stay as they
  // are.
  auto cons = std::make_unique<common::ConstructionTables>();
  if (!ReadRunInputs(prog, log, *cons)) return;
  const auto& em = sim.run->EgyModel;
  const WallLayouts walls(*cons);
  SetRoomHumRatios(em, sim);

  // Operating hours of the zones and of the building.
  SetZoneOpHrs(em, sim);

  WeatherYear weather;
  if (!ReadRunWeather(prog, log, cal, weather)) return;
  std::vector<ZoneFile> zones;
  std::vector<RoomRef> rooms;
  NameLoadFiles(em, prog.building.ProjDir, zones, rooms);
  const std::vector<SunOnGlass> sun = SunOnWindows(m, em, weather);

  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const RoomYearInputs in{prog, cal, weather, sun, *cons, walls};
  if (!SimulateRooms(prog, log, in, threads, rooms, zones) || !ComposeAnnual(prog, weather, cal, zones, threads)) {
    RemoveLoadFiles(rooms, zones);
    return;
  }
  log.Add("Space Load Calculations Finished!");
}

}  // namespace ModRoutine
