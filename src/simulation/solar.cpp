/*
 * Works out how each hour's sun reaches a room's fabric. It finds the incidence cosine for each
 * orientation, the glass transmittance as a polynomial of that cosine, and the shading-mask cell
 * the sun falls in. From these it gets each window's beam and diffuse gain and each outside
 * surface's sol-air temperature. SunOnGlassOf can compute the per-orientation and mask-cell parts
 * once an hour so that rooms can share them. CalSolGain computes them itself from the state's own
 * sun angles when given none. Mask files are read into the state's cache once per resolved path,
 * and each window remembers its mask by name.
 */
#include "simulation/solar.h"

#include <cmath>

#include "common/paths.h"
#include "common/project_paths.h"
#include "energy_input/shading_mask_file.h"
#include "simulation/load_constants.h"
#include "simulation/sim_error.h"

namespace ModRoutine {
namespace {

using simulation::Fail;

constexpr std::string_view kCalSolGain = "CalSolGain";

}  // namespace

// Codes below 9 are vertical surfaces. Their azimuth psi is (orient-5)/4 of pi, so S (5) gives 0,
// W (7) gives pi/2, and N (1) gives -pi, which is moved to pi. gamma is the sun's azimuth off the
// surface normal, folded into -pi..pi. The incidence cosine is cos(gamma)·cos(alt). Code 9 uses
// sin(alt). A sun behind the surface gives a negative value, which is clamped to 0.
double CalSolarAngles(Single azi, Single alt, Integer orient) {
  const double pi = 4 * std::atan(1.0);
  double result;
  if (orient < kHorizontal) {
    double psi = (orient - 5) / 4.0 * pi;
    if (psi < 0) psi += 2 * pi;
    double gamma = azi - psi;
    if (std::fabs(gamma) > pi) gamma = gamma <= 0 ? gamma + 2 * pi : gamma - 2 * pi;
    result = std::cos(gamma) * std::cos(static_cast<double>(alt));
  } else {
    result = std::sin(static_cast<double>(alt));
  }
  return result < 0 ? 0 : result;
}

// Sums GlassTransCoef[0..5] times cosi raised to the powers 0 to 5. A cosine of 1 therefore gives
// the plain sum of the six coefficients.
Single CalGlassTrans(const common::CoolingLoadModelState& m, Single cosi) {
  Single tau = 0;
  for (int i = 0; i <= 5; ++i)
    tau = static_cast<Single>(tau + m.GlassTransCoef[i] * std::pow(static_cast<double>(cosi), i));
  return tau;
}

// Entries are keyed by the resolved path, so names that resolve to the same file share one entry.
// Failures are not cached, so a missing or unreadable file is looked for again on each call and
// fails again.
const common::ShadingMaskData* FindShadingMask(const std::string& projDir, common::SimulationState& sim,
                                               const std::string& name) {
  auto& cache = sim.load.MaskCache;
  std::string path = common::ResolveProjectFile(name, projDir);
  if (auto it = cache.find(path); it != cache.end()) return &it->second;
  auto found = common::FindExisting(path);
  if (!found) {
    Fail(sim, kCalSolGain, "Shading mask file: " + name + " does not exist!");
    return nullptr;
  }
  std::string error;
  common::ShadingMaskData mask;
  if (!energy_input::ReadShadingMaskFile(*found, mask.G, mask.M, error)) {
    Fail(sim, kCalSolGain, "Failed to read shading mask file: " + name + " (" + error + ")");
    return nullptr;
  }
  // The read mask is stored in the cache, and the pointer returned is to the stored entry, not to
  // the local.
  return &cache.emplace(path, mask).first->second;
}

void CalSolGain(common::Program& prog) { CalSolGain(prog.energyInput.cons, prog.building.ProjDir, prog.sim); }

namespace {

// The side of a shading mask's grid cell, and the sun's least altitude for
// beam gain (two cells).
const Single kTenDegrees = static_cast<Single>(std::atan(1.0) / 4.5);

// Returns 0 when the sun is behind the surface or grazes it, so the polynomial is only evaluated
// for positive cosines.
Single GlassTransAt(const common::CoolingLoadModelState& m, Single solAzi, Single solAlt, int orient) {
  Single cosi = static_cast<Single>(CalSolarAngles(solAzi, solAlt, static_cast<Integer>(orient)));
  return cosi > 0 ? CalGlassTrans(m, cosi) : 0;
}

// The sun's cell in a shading mask's grid: the last 10-degree bin of
// azimuth and of altitude that holds it, -1 for none.
struct MaskCell {
  int azi = -1, alt = -1;
};
// Scans every bin rather than dividing. A value on a bin edge therefore lands in the upper bin,
// because lo is inclusive and hi exclusive; an altitude of 25° lands in bin 2. Any azimuth outside
// 0..360° or altitude outside 0..90° leaves -1, and CalSolGain reports that as out of range.
MaskCell MaskCellOf(Single solAzi, Single solAlt) {
  MaskCell cell;
  for (int i = 0; i <= 35; ++i) {
    Single lo = static_cast<Single>(i) * kTenDegrees;
    Single hi = lo + kTenDegrees;
    if (lo <= solAzi && solAzi < hi) cell.azi = i;
  }
  for (int j = 0; j <= 8; ++j) {
    Single lo = static_cast<Single>(j) * kTenDegrees;
    Single hi = lo + kTenDegrees;
    if (lo <= solAlt && solAlt < hi) cell.alt = j;
  }
  return cell;
}

}  // namespace

// Only orientations flagged in `orientations` get a transmittance. Every other entry keeps the 0
// of the value-initialised array, so windows facing an unflagged orientation would get no beam
// transmittance.
SunOnGlass SunOnGlassOf(const common::CoolingLoadModelState& m, Single solAzi, Single solAlt,
                        const std::array<bool, 10>& orientations) {
  SunOnGlass sun;
  for (int o = 0; o <= kHorizontal; ++o)
    if (orientations[o]) sun.tau[o] = GlassTransAt(m, solAzi, solAlt, o);
  const MaskCell cell = MaskCellOf(solAzi, solAlt);
  sun.maskAzi = cell.azi;
  sun.maskAlt = cell.alt;
  return sun;
}

// Only adds each window's gain into index 0 of BeamSolGain and DifSolGain and never resets those
// totals. A failure returns at once, leaving the gains of the windows before it counted.
void CalSolGain(const common::ConstructionTables& ct, const std::string& projDir, common::SimulationState& sim,
                const SunOnGlass* sun) {
  auto& m = sim.load;
  for (int c = 1; c <= m.CurNFab; ++c) {
    if (m.CurFabType[c] != kWindow) continue;
    Single F = 1, M = 1;
    if (!m.CurFabShMask[c].empty()) {
      // The mask file is looked up in the first hour of the room and kept.
      const common::ShadingMaskData* mask = m.CurFabMask[c];
      // The stored pointer is reused only while the window's mask name is unchanged. A different
      // name, or no stored pointer yet, causes a fresh lookup.
      if (!mask || m.CurFabMaskName[c] != m.CurFabShMask[c]) {
        mask = FindShadingMask(projDir, sim, m.CurFabShMask[c]);
        if (!mask) return;
        m.CurFabMask[c] = mask;
        m.CurFabMaskName[c] = m.CurFabShMask[c];
      }
      // With a shared SunOnGlass its precomputed cell is used; without one, the cell comes from
      // the state's SolAzi and SolAlt.
      const MaskCell cell = sun ? MaskCell{sun->maskAzi, sun->maskAlt} : MaskCellOf(m.SolAzi, m.SolAlt);
      if (cell.azi < 0) {
        Fail(sim, kCalSolGain, "Solar azimuth angle out of range!");
        return;
      }
      if (cell.alt < 0) {
        Fail(sim, kCalSolGain, "Solar altitude angle out of range!");
        return;
      }
      // F is the mask value for the sun's cell and scales only the beam gain; M scales only the
      // diffuse gain. A window without a mask keeps both at 1.
      F = mask->G[cell.azi][cell.alt];
      M = mask->M;
    }
    const int o = m.CurFabOrient[c];
    const Single tau = sun ? sun->tau[o] : GlassTransAt(m, m.SolAzi, m.SolAlt, o);
    // Row 1 of ConsSurf is read as the window's shading coefficient here; CalSolAirTemp reads row
    // 0 as the surface absorptance.
    Single SC = ct.ConsSurf[1][m.CurFabCons[c]];
    Single A = m.CurFabArea[c];
    // Diffuse radiation has two entries: index 0 is used for horizontal windows and index 1 for
    // every other orientation.
    int k = o == kHorizontal ? 0 : 1;
    // Beam gain counts only when the sun is at least 20° high, which is two mask cells. Below that
    // the window's beam gain is set to 0 and adds nothing to the total, while its diffuse gain
    // still counts.
    if (m.SolAlt >= kTenDegrees + kTenDegrees) {
      m.BeamSolGain[c] = SC * A * m.DirSolRad[o] * tau * F;
      m.BeamSolGain[0] += m.BeamSolGain[c];
    } else {
      m.BeamSolGain[c] = 0;
    }
    m.DifSolGain[c] = SC * A * m.DifSolRad[k] * m.GlassDifTrans * M;
    m.DifSolGain[0] += m.DifSolGain[c];
  }
}

void CalSolAirTemp(common::Program& prog) { CalSolAirTemp(prog.energyInput.cons, prog.sim); }

void CalSolAirTemp(const common::ConstructionTables& ct, common::SimulationState& sim) {
  auto& m = sim.load;
  const Single ho = kOutsideFilm;
  const Single outTdb = sim.OutTdb;
  // Surfaces of type 4 (floor/ceiling) match no branch, so they keep whatever reference
  // temperature they already held.
  for (int c = 1; c <= m.CurNFab; ++c) {
    const int type = m.CurFabType[c];
    const int o = m.CurFabOrient[c];
    // Type 0 (not set) is driven like roofs and external walls.
    if (type == kRoof || type == kExtWall || type == 0) {
      Single a = ct.ConsSurf[0][m.CurFabCons[c]];
      if (o != kHorizontal) {
        Single irr = m.DirSolRad[o] + m.DifSolRad[1];
        // Sol-air temperature is the outdoor dry bulb plus the absorbed irradiance over the
        // outside film coefficient. For example, 500 W/m2 with absorptance 0.6 and a film of 20
        // adds 15 K.
        m.SurfRefTemp[c][0] = irr * a / ho + outTdb;
      } else {
        // A horizontal surface also loses long-wave radiation to the sky: 3.9 K.
        Single irr = m.DirSolRad[kHorizontal] + m.DifSolRad[0];
        Single v = irr * a / ho + outTdb;
        m.SurfRefTemp[c][0] = static_cast<Single>(v - 3.9);
      }
    } else if (type == kWindow) {
      // Windows see the plain outdoor air temperature, because their solar part is counted as gain
      // in CalSolGain.
      m.SurfRefTemp[c][0] = outTdb;
    } else if (type == kPartition) {
      // The neighbouring space is held at the room's design temperature.
      m.SurfRefTemp[c][0] = m.RmSetT;
    }
  }
}

}  // namespace ModRoutine
