// The element calculation: the materials of one element, their quantities
// from the element's values (generic elements) or from the formulas of the
// element type's default data file (library elements), booked for a stage.
#include <utility>
#include <vector>

#include "assessment/calculation.h"
#include "assessment/element_booking.h"
#include "assessment/formula_machine.h"
#include "assessment/lcia_database.h"
#include "assessment/results.h"
#include "assessment/run_overflow.h"
#include "building/element_file.h"
#include "building/element_library.h"
#include "common/failure_text.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/project_paths.h"

namespace ModCal {
namespace {

using common::Integer;
using common::Single;
using Element = RunContext::Element;

constexpr const char* kOperationsLibraryError = "Error reading operations library.";

// The element of the current component, read at its first use in the run.
Element& ElementOf(common::Program& prog, int mode, RunContext& run, Element& e) {
  auto& b = prog.building;
  if (!e.read) ReadElement(prog, mode, b.FileType, b.CompTypeIdx, run, e);
  if (!e.warned) {
    e.warned = true;
    if (!e.warning.empty()) run.warnings.push_back(e.warning);
  }
  return e;
}

}  // namespace

RunContext::Element& ElementEntry(RunContext& run, int fileType, int compTypeIdx, const std::string& elmFile) {
  auto& byName = run.elements[{fileType, compTypeIdx}];
  auto it = byName.find(elmFile);
  if (it == byName.end()) {
    it = byName.try_emplace(elmFile).first;
    it->second.file = elmFile;
  }
  return it->second;
}

namespace {

// The files an element names beside its own: its default data file and
// its user-value file; empty for none.
struct ElementData {
  std::string defaults, user;
};

// Reads into `e` the element file named there, and names the element's
// default data file and user-value file (when there is one).
void ReadElementFile(const common::BuildingState& b, int mode, int fileType, int compTypeIdx, RunContext& run,
                     Element& e, ElementData& data) {
  e.read = true;
  const std::string path = common::ResolveStoredFile(e.file, b.ProjDir);
  // The name as resolved (as the folder spells it but for a name in
  // another case, which the reading finds); when that cannot be read, the
  // name the folder's look-up gives, for the reason it reports.
  const building::ElementFile* file = path.empty() ? nullptr : &run.files.Parsed(path, building::ParseElementFile);
  if (!file || file->head.status == building::FileRead::NotOpened) {
    auto found = run.files.Find(path);
    if (!found) {
      e.error = "file not found: " + path;
      return;
    }
    file = &run.files.Parsed(*found, building::ParseElementFile);
  }
  const building::ReadOutcome read = building::OutcomeFor(*file, static_cast<Integer>(fileType));
  e.status = read.status;
  e.error = read.error;
  if (e.status != building::FileRead::Ok) return;
  e.rec = &file->rec;
  if (e.rec->ElmTypeNo != 0) {
    std::string folder =
        building::ElementLibraryFolder(b, static_cast<Integer>(fileType - 20), static_cast<Integer>(compTypeIdx));
    // A type of no library has no default data and no user values.
    if (folder.empty()) return;
    std::string name =
        folder + building::ElementDefaultFileName(e.rec->ElmTypeNo, mode == kModeCosting ? ".CST" : ".IMP");
    data.defaults = common::ResolveProjectFile(name, b.ProjDir);
  }
  if (auto name = building::UserValueFileName(e.file))
    if (auto user = run.files.Find(common::ResolveStoredFile(*name, b.ProjDir))) data.user = std::move(*user);
}

// Then reads those two.
void ReadElementData(RunContext& run, Element& e, const ElementData& data) {
  if (e.status != building::FileRead::Ok) return;
  const bool generic = e.rec->ElmTypeNo == 0;
  std::optional<int> lines;  // as many as the file's first line says
  if (!generic) {
    if (data.defaults.empty()) return;
    e.defaults = &run.files.Parsed(data.defaults, ParseDefaults);
    // Without default data the user values have nothing to replace.
    if (e.defaults->status != building::DefaultsStatus::Ok) return;
    lines = static_cast<int>(e.defaults->data.materials.size());
  }
  if (!data.user.empty()) {
    auto read = building::ReadUserValueFile(data.user, lines, e.user, &run.files);
    e.userStatus = read.status;
    e.userError = read.error;
  }
  // A short or malformed file is ignored; the element's own values stand.
  if (generic && e.userStatus == building::FileRead::Failed)
    e.warning = common::WithReason(
        "   Warning: the user values of " + e.file + " cannot be read; its default values are used", e.userError);
}

// Works out the materials of a generic element, which names up to four in
// its own values (material no., quantity, wastage %, life, in four rows
// each), with the user values in force for the materials their file lists.
// Stops at the first that cannot be worked out, saying why.
void WorkOutGeneric(Element& e) {
  const auto& elm = *e.rec;
  const bool user = e.userStatus == building::FileRead::Ok && e.user.InForce > 0;
  for (int m = 0; m < 4; ++m) {
    const size_t row = static_cast<size_t>(4 * m);
    if (elm.ElmValue[row].empty()) break;
    auto qty = common::TypedSingle(elm.ElmValue[row + 1]);
    MaterialUse use;
    if (!qty) {
      e.usesError = "Quantity out of range in " + e.file;
      return;
    }
    use.quantity = *qty;
    const size_t u = static_cast<size_t>(m + 1);
    if (user && m + 1 <= e.user.Count) {
      use.matNo = e.user.MatNo[u];
      use.wastage = static_cast<Single>(e.user.MatWas[u] / 100.0);
      use.life = e.user.MatLife[u];
      use.unitCost = e.user.MatUCost[u];
    } else {
      auto no = common::ToInteger(common::LeadingNumber(elm.ElmValue[row]));
      auto was = common::TypedSingle(elm.ElmValue[row + 2]);
      auto life = common::TypedSingle(elm.ElmValue[row + 3]);
      if (!no || *no < 0 || *no > 510) {
        e.usesError = "Material no. out of range in " + e.file;
        return;
      }
      if (!was || !life) {
        e.usesError = "Wastage or life out of range in " + e.file;
        return;
      }
      use.matNo = *no;
      use.wastage = static_cast<Single>(*was / 100.0);
      use.life = *life;
    }
    e.uses.push_back(use);
  }
}

// Works out the materials of a library element from the formulas of its
// default data, with the user values in force replacing material (also in
// the formulas' property reads), wastage, life and unit cost. Stops at the
// first that cannot be worked out, saying why.
void WorkOutLibrary(const common::MaterialTable& table, Element& e) {
  if (!e.defaults || e.defaults->status != building::DefaultsStatus::Ok) return;
  const auto& materials = e.defaults->data.materials;
  const size_t n = materials.size();
  // The user-value file of a library element holds a line per material.
  const bool user = e.userStatus == building::FileRead::Ok && e.user.InForce != 0;
  std::vector<std::pair<Integer, Integer>> substitutions;
  if (user)
    for (size_t j = 1; j <= n; ++j) substitutions.emplace_back(materials[j - 1].matNo, e.user.MatNo[j]);
  for (size_t i = 1; i <= n; ++i) {
    const auto& d = materials[i - 1];
    MaterialUse use;
    use.matNo = user ? e.user.MatNo[i] : d.matNo;
    if (use.matNo < 0 || use.matNo > 510) {
      e.usesError = kOperationsLibraryError;
      return;
    }
    FormulaContext context{table, e.rec->ElmValue, user ? &substitutions : nullptr};
    bool overflowed = false;
    auto qty = EvaluateFormula(d.formula, context, &overflowed);
    if (!qty) {
      // A formula that overflows fails as any other; the reason says which.
      if (overflowed) e.usesReason = OverflowReason("quantity of material " + std::to_string(use.matNo), e.file);
      e.usesError = kOperationsLibraryError;
      return;
    }
    use.quantity = *qty;
    use.wastage = static_cast<Single>((user ? e.user.MatWas[i] : d.wastage) / 100.0);
    use.life = user ? e.user.MatLife[i] : d.life;
    if (user) use.unitCost = e.user.MatUCost[i];
    e.uses.push_back(use);
  }
}

}  // namespace

void ReadElement(const common::Program& prog, int mode, int fileType, int compTypeIdx, RunContext& run, Element& e) {
  ElementData data;
  ReadElementFile(prog.building, mode, fileType, compTypeIdx, run, e, data);
  ReadElementData(run, e, data);
  if (e.status != building::FileRead::Ok) return;
  if (e.rec->ElmTypeNo == 0)
    WorkOutGeneric(e);
  else
    WorkOutLibrary(prog.assess.mat, e);
}

RunContext::Defaults ParseDefaults(common::FileText file) {
  RunContext::Defaults d;
  if (file.text) d.status = building::ParseElementDefaults(std::move(*file.text), d.data);
  return d;
}

namespace {

void ClearUserRow(common::ElementMaterialValues& mat) {
  for (size_t m = 0; m <= 10; ++m) {
    mat.ElmMatNo[1][m] = 0;
    mat.ElmMatWas[1][m] = mat.ElmMatLife[1][m] = mat.ElmMatUCost[1][m] = 0;
  }
}

void TakeUserRow(common::ElementMaterialValues& mat, const building::UserValueFile& uv) {
  for (size_t m = 1; m <= static_cast<size_t>(uv.Count); ++m) {
    mat.ElmMatNo[1][m] = uv.MatNo[m];
    mat.ElmMatWas[1][m] = uv.MatWas[m];
    mat.ElmMatLife[1][m] = uv.MatLife[m];
    mat.ElmMatUCost[1][m] = uv.MatUCost[m];
  }
}

// A material the database lacks would be booked as row 0, with no impacts
// and no cost: the run goes on, but the user is told once per material.
void WarnIfMissing(RunContext& run, const common::MaterialTable& table, int matNo, const std::string& elmFile) {
  if (matNo <= 0 || matNo >= common::kMaterialRows || MaterialRow(table, matNo) >= 0) return;
  if (run.missingMaterials.test(static_cast<size_t>(matNo))) return;
  run.missingMaterials.set(static_cast<size_t>(matNo));
  run.warnings.push_back("   Warning: material " + std::to_string(matNo) + " of " + elmFile +
                         " is not in the LCIA database; its impacts and cost are booked as 0");
}

// The element's materials as worked out when it was read, each booked for
// this stage in turn (`failure` when one cannot be); then the failure that
// stopped their working out, when one did.
std::string BookUses(common::Program& prog, int mode, int stage, const Element& e, RunContext& run,
                     const std::string& failure) {
  for (const MaterialUse& use : e.uses) {
    WarnIfMissing(run, prog.assess.mat, use.matNo, e.file);
    if (!BookMaterial(mode, stage, use, prog.assess.mat, prog.assess.factors, prog.assess.CompSum,
                      prog.building.SelElmIdx))
      return failure;
  }
  if (!e.usesReason.empty()) run.reason = e.usesReason;
  return e.usesError;
}

// A generic element: the user values in force shown in row 1 of the
// material values, then its materials booked.
std::string CalcGeneric(common::Program& prog, int mode, int stage, Element& e, RunContext& run) {
  auto& mat = prog.building.elmMat;
  // User values apply to the materials the file lists and no others; what
  // an earlier element left in row 1 is cleared first. A file that is
  // missing, short or malformed leaves the element's own values.
  mat.ElmUserValFlag = false;
  ClearUserRow(mat);
  if (e.userStatus == building::FileRead::Ok && e.user.InForce > 0) {
    TakeUserRow(mat, e.user);
    mat.ElmUserValFlag = true;
  }
  // The materials, worked out when the element was read (the same at
  // every stage).
  return BookUses(prog, mode, stage, e, run, "Life expectancy too short in " + e.file);
}

// A library element: its default data checked, the user values in force
// shown beside the defaults in the material values, then its materials
// booked.
std::string CalcLibrary(common::Program& prog, int mode, int stage, Element& e, RunContext& run) {
  auto& b = prog.building;
  auto& mat = b.elmMat;
  const auto& table = prog.assess.mat;
  if (!e.defaults) return kOperationsLibraryError;
  if (e.defaults->status == building::DefaultsStatus::NoMaterial) return "No. of Mat'l in Elm. = 0";
  if (e.defaults->status != building::DefaultsStatus::Ok) return kOperationsLibraryError;
  const auto& materials = e.defaults->data.materials;
  const size_t n = materials.size();

  // A user-value file that is missing, short or at 0 leaves the defaults.
  mat.ElmUserValFlag = false;
  if (e.userStatus == building::FileRead::Ok && e.user.InForce != 0) {
    TakeUserRow(mat, e.user);
    for (size_t i = 1; i <= n; ++i) {
      const auto& d = materials[i - 1];
      mat.ElmMatNo[0][i] = d.matNo;
      mat.ElmMatUCost[0][i] = table.MatUCost[static_cast<size_t>(table.MatIdx[static_cast<size_t>(d.matNo)])];
      mat.ElmMatWas[0][i] = d.wastage;
      mat.ElmMatLife[0][i] = d.life;
    }
    mat.ElmUserValFlag = true;
  }

  // The materials, worked out when the element was read (the same at
  // every stage).
  return BookUses(prog, mode, stage, e, run, kOperationsLibraryError);
}

}  // namespace

void CalcElm(common::Program& prog, int mode, int stage, std::string& errText, RunContext& run, Element& entry) {
  auto& b = prog.building;
  Element& e = ElementOf(prog, mode, run, entry);
  switch (e.status) {
    case building::FileRead::Ok:
      break;
    case building::FileRead::WrongKind:
      errText = b.CurElm.ElmFile + " is not for a " + b.GrpTypeName + " element!";
      return;
    default:
      errText = "Error in reading element file " + b.CurElm.ElmFile;
      run.reason = e.error;
      return;
  }
  run.elementRead = e.rec;
  const bool generic = e.rec->ElmTypeNo == 0;
  errText = generic ? CalcGeneric(prog, mode, stage, e, run) : CalcLibrary(prog, mode, stage, e, run);
  if (!errText.empty()) return;
  // A quantity too large for its amounts ends the run here; a library
  // element's bookings fail as its formulas do.
  const auto& sum = prog.assess.CompSum;
  const size_t i = static_cast<size_t>(b.SelElmIdx);
  const LevelAmounts amounts{sum.CompElmImp[i], sum.CompElmEgy[i], sum.CompElmWaste[i], sum.CompElmCost[i]};
  if (generic) {
    Overflowed(mode, amounts, e.file, e.file, errText, run.reason);
  } else if (auto amount = FirstNonFinite(mode, amounts); !amount.empty()) {
    errText = kOperationsLibraryError;
    run.reason = OverflowReason(amount, e.file);
  }
}

}  // namespace ModCal
