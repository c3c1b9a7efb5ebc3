// The group and component calculation: read the files, compute the selected
// components and elements, and sum them upward (components times their
// number in the group).
#include <future>
#include <system_error>
#include <vector>

#include "assessment/calculation.h"
#include "assessment/results.h"
#include "assessment/run_overflow.h"
#include "building/component_file.h"
#include "building/element_file.h"
#include "building/group_file.h"
#include "common/project_paths.h"

namespace ModCal {
namespace {

using common::Single;

// The sum is formed in double and narrowed back to Single, so each addition rounds once to the
// cell's precision rather than at every term.
void Add(Single& cell, double v) { cell = static_cast<Single>(cell + v); }

// The selection of group kind `grpType` at (group, component): the
// component's factor, and a pointer to its element flags; nullptr for an
// unknown group type or rows outside the tables.
struct Selected {
  Single factor;
  const std::array<bool, 21>* elements;
};
// The component column is bounded by the 101 columns of the tables, the group row by each kind's
// rows: foundations 10, floors and services 20. So floor group 15 is found, but foundation group
// 15 gives nullopt. The element pointer refers into `sel` and lives only as long as it does.
std::optional<Selected> SelectionOf(const common::SelectionTables& sel, int grpType, int g, int c) {
  if (c < 0 || c > 100 || g < 0) return std::nullopt;
  const size_t gi = static_cast<size_t>(g), ci = static_cast<size_t>(c);
  switch (grpType) {
    case 100:
      if (g >= 10) return std::nullopt;
      return Selected{sel.FdnCompAssess[gi][ci], &sel.FdnElmAssess[gi][ci]};
    case 200:
      if (g >= 20) return std::nullopt;
      return Selected{sel.FlrCompAssess[gi][ci], &sel.FlrElmAssess[gi][ci]};
    case 300:
      if (g >= 20) return std::nullopt;
      return Selected{sel.SerCompAssess[gi][ci], &sel.SerElmAssess[gi][ci]};
    default:
      return std::nullopt;
  }
}

// The files of a stage's groups, components or elements as the stage will
// come to them.
struct FileUse {
  int grpType;
  // A group's use has c = -1.
  int g, c;  // the group and, for a component, its row
  std::string path;
};

// The paths are handed over in the order of `uses`; the parsed records are later fetched by path
// through `run.files.Parsed`.
template <class Record>
void ParseEach(RunContext& run, const std::vector<FileUse>& uses, common::FileParser<Record> parse) {
  std::vector<std::string> paths;
  paths.reserve(uses.size());
  for (const FileUse& use : uses) paths.push_back(use.path);
  run.files.ParseAll(paths, parse, run.threads);
}

}  // namespace

// Reading goes in three layers, each parsed on the run's threads. First the groups with a factor
// above 0 of every kind not skipped, then the selected components of the groups that read
// correctly, then the selected elements of those components.
void ReadRunFiles(const common::Program& prog, int mode, RunContext& run) {
  const auto& b = prog.building;
  // The project folder, where the element and user-value files are looked
  // up, is listed while the groups and components are read.
  std::future<void> listed;
  // The future returned by std::async waits in its destructor, so the folder listing has finished
  // before this function returns.
  try {
    listed = std::async(std::launch::async,
                        [&run, path = common::ResolveStoredFile("", b.ProjDir)] { run.files.ListFolderOf(path); });
  } catch (const std::system_error&) {  // no thread: listed at the first look-up
  }
  const auto& bldg = b.Bldg;
  const auto& sel = prog.assess.sel;
  struct Kind {
    int grpType;
    common::Integer skip;
    int count;
    const std::string* files;
    const Single* assess;
    int rows;
  };
  const Kind kinds[] = {
      {100, sel.SkipAllFdn, bldg.NoOfFdnGrp, bldg.FdnGrpFile.data(), sel.FdnGrpAssess.data(),
       static_cast<int>(bldg.FdnGrpFile.size())},
      {200, sel.SkipAllFlr, bldg.NoOfFlrGrp, bldg.FlrGrpFile.data(), sel.FlrGrpAssess.data(),
       static_cast<int>(bldg.FlrGrpFile.size())},
      {300, sel.SkipAllSer, bldg.NoOfSerGrp, bldg.SerGrpFile.data(), sel.SerGrpAssess.data(),
       static_cast<int>(bldg.SerGrpFile.size())},
  };
  std::vector<FileUse> groups, components;
  for (const Kind& k : kinds) {
    if (k.skip != 0) continue;
    // Both the group count and the file array's size bound the loop, so a count larger than the
    // array reads no further than its end.
    for (int g = 0; g < k.count && g < k.rows; ++g)
      if (k.assess[g] > 0) groups.push_back({k.grpType, g, -1, run.files.ResolveStored(k.files[g], b.ProjDir)});
  }
  ParseEach(run, groups, building::ParseGroupFile);

  for (const FileUse& use : groups) {
    const auto& grp = run.files.Parsed(use.path, building::ParseGroupFile);
    // A group file that failed or holds another kind adds no components here, and no error is
    // raised at this point.
    if (building::OutcomeFor(grp, use.grpType).status != building::FileRead::Ok) continue;
    for (int c = 0; c < grp.rec.NoOfComp; ++c) {
      auto selected = SelectionOf(prog.assess.sel, use.grpType, use.g, c);
      // Components beyond column 100 give nullopt and are left out, as are those with factor 0.
      if (selected && selected->factor > 0)
        components.push_back({use.grpType, use.g, c, run.files.ResolveStored(grp.rec.GrpCompFile[c], b.ProjDir)});
    }
  }
  ParseEach(run, components, building::ParseComponentFile);

  // Elements: each element taken once, its file read and parsed with its
  // default data and user values on the threads.
  struct ElementUse {
    int fileType, compType;
    RunContext::Element* entry;
  };
  std::vector<ElementUse> elements;
  for (const FileUse& use : components) {
    const auto& comp = run.files.Parsed(use.path, building::ParseComponentFile);
    // A component's kind code is its group type plus 10, for example 210 for a floor component,
    // the same code CalcGrp puts in FileType.
    if (building::OutcomeFor(comp, use.grpType + 10).status != building::FileRead::Ok) continue;
    // Each use in `components` was queued only where SelectionOf gave a value for the same group
    // and row, so `selected` holds one here.
    const auto selected = SelectionOf(prog.assess.sel, use.grpType, use.g, use.c);
    // Kept for the stages as CalcComp keeps them.
    auto& entries = run.componentElements[use.grpType + 10][use.path];
    for (int e = 0; e < comp.rec.NoOfElm; ++e) {
      if (!(*selected->elements)[static_cast<size_t>(e)]) continue;
      const int fileType = use.grpType + 20;
      RunContext::Element& entry = ElementEntry(run, fileType, comp.rec.CompType, comp.rec.CompElmFile[e]);
      entries[static_cast<size_t>(e)] = &entry;
      // An element file shared by several components has one entry; once it is read or queued,
      // later components only point to it, so each is parsed once.
      if (entry.read || entry.taken) continue;
      entry.taken = true;
      elements.push_back({fileType, comp.rec.CompType, &entry});
    }
  }
  common::ParallelFor(
      elements.size(),
      [&](size_t i) {
        const ElementUse& use = elements[i];
        ReadElement(prog, mode, use.fileType, use.compType, run, *use.entry);
      },
      run.threads, 1);
}

void CalcGrp(common::Program& prog, int mode, int stage, std::string& errText, RunContext& run) {
  auto& b = prog.building;
  auto& sum = prog.assess.GrpSum;
  const std::string& path = run.files.ResolveStored(b.CurGrp.GrpFile, b.ProjDir);
  auto read = building::ReadGroupFile(path, b.GrpType, b.CurGrp, &run.files);
  // A file of the wrong kind gets its own message and leaves run.reason alone; other read failures
  // record the reason.
  if (read.status == building::FileRead::WrongKind) {
    errText = building::GroupKindMessage(b.CurGrp.GrpFile, b.GrpTypeName);
    return;
  }
  if (read.status != building::FileRead::Ok) {
    errText = "Error in reading file: " + b.CurGrp.GrpFile;
    run.reason = read.error;
    return;
  }
  const auto& grp = b.CurGrp;
  for (int c = 0; c < grp.NoOfComp; ++c) {
    const size_t ci = static_cast<size_t>(c);
    b.SelCompIdx = static_cast<common::Integer>(c);
    b.CurComp.CompFile = grp.GrpCompFile[ci];
    auto selected = SelectionOf(prog.assess.sel, b.GrpType, b.SelGrpIdx, c);
    if (!selected) {
      errText = "Group type out of range";
      break;
    }
    // FileType 0 marks a component that is not assessed. Its cells are zeroed so the table does
    // not keep an earlier run's figures, and the group totals get nothing from it.
    b.FileType = selected->factor > 0 ? static_cast<common::Integer>(b.GrpType + 10) : 0;
    if (b.FileType == 0) {
      sum.GrpCompImp[ci] = {};
      sum.GrpCompEgy[ci] = sum.GrpCompWaste[ci] = sum.GrpCompCost[ci] = 0;
      continue;
    }
    // Only the current mode's fields are reset; the other mode's figures in CompSum are left as
    // they are.
    auto& comp = prog.assess.CompSum;
    if (mode == kModeCosting) {
      comp.CompCost = 0;
    } else {
      for (size_t k = 1; k <= 10; ++k) comp.CompImp[k] = 0;
      comp.CompEgy = comp.CompWaste = 0;
    }
    CalcComp(prog, mode, stage, errText, run);
    if (!errText.empty()) break;
    // The component cells keep the value for one unit, and the group total takes it times the
    // quantity: energy 12.5 with quantity 4 adds 50 to GrpEgy.
    const double qty = grp.GrpCompQty[ci];
    if (mode == kModeCosting) {
      sum.GrpCompCost[ci] = comp.CompCost;
      Add(sum.GrpCost, static_cast<double>(comp.CompCost) * qty);
    } else {
      for (size_t k = 1; k <= 10; ++k) {
        sum.GrpCompImp[ci][k] = comp.CompImp[k];
        Add(sum.GrpImp[k], static_cast<double>(comp.CompImp[k]) * qty);
      }
      sum.GrpCompEgy[ci] = comp.CompEgy;
      Add(sum.GrpEgy, static_cast<double>(comp.CompEgy) * qty);
      sum.GrpCompWaste[ci] = comp.CompWaste;
      Add(sum.GrpWaste, static_cast<double>(comp.CompWaste) * qty);
    }
    // The error chain names the group once.
    if (Overflowed(mode, {sum.GrpImp, sum.GrpEgy, sum.GrpWaste, sum.GrpCost}, grp.GrpFile, "", errText, run.reason))
      break;
  }
  // Every error gets the group's suffix, after any suffix CalcComp added. A component read failure
  // thus reads "Error in reading component data!! a.cmp Err with g.grp".
  if (!errText.empty()) errText += " Err with " + grp.GrpFile;
}

void CalcComp(common::Program& prog, int mode, int stage, std::string& errText, RunContext& run) {
  auto& b = prog.building;
  auto& comp = prog.assess.CompSum;
  const std::string& path = run.files.ResolveStored(b.CurComp.CompFile, b.ProjDir);
  // b.FileType here is the component kind set by CalcGrp; the element loop overwrites it, which is
  // why CalcGrp sets it again for each component.
  auto read = building::ReadComponentFile(path, b.FileType, b.CurComp, &run.files);
  // Only a wrong-kind file goes on, so that its message gets the component suffix at the end.
  if (read.status != building::FileRead::Ok && read.status != building::FileRead::WrongKind) {
    // The message names the file: the chain does not name it again.
    errText = "Error in reading component data!! " + b.CurComp.CompFile;
    run.reason = read.error;
    return;
  }
  if (read.status == building::FileRead::WrongKind) {
    errText = building::ComponentKindMessage(b.CurComp.CompFile, read.kindFound, b.FileType);
  } else {
    const auto& cur = b.CurComp;
    // Entries filled by ReadRunFiles are used as they are; an entry still empty is looked up at
    // the call.
    auto& entries = run.componentElements[b.FileType][path];
    for (int e = 0; e < cur.NoOfElm; ++e) {
      const size_t ei = static_cast<size_t>(e);
      b.CurElm.ElmFile = cur.CompElmFile[ei];
      b.CompTypeIdx = cur.CompType;
      b.SelElmIdx = static_cast<common::Integer>(e);
      // Uses the group and component rows set by CalcGrp; SelElmIdx only tells CalcElm which
      // element is current.
      auto selected = SelectionOf(prog.assess.sel, b.GrpType, b.SelGrpIdx, b.SelCompIdx);
      if (!selected) {
        errText = "Group type out of range";
        break;
      }
      b.FileType = (*selected->elements)[ei] ? static_cast<common::Integer>(b.GrpType + 20) : 0;
      if (b.FileType == 0) continue;
      if (mode == kModeCosting) {
        comp.CompElmCost[ei] = 0;
      } else {
        for (size_t k = 1; k <= 10; ++k) comp.CompElmImp[ei][k] = 0;
        comp.CompElmEgy[ei] = comp.CompElmWaste[ei] = 0;
      }
      RunContext::Element*& entry = entries[ei];
      if (!entry) entry = &ElementEntry(run, b.FileType, b.CompTypeIdx, b.CurElm.ElmFile);
      CalcElm(prog, mode, stage, errText, run, *entry);
      if (!errText.empty()) break;
      if (mode == kModeCosting) {
        Add(comp.CompCost, comp.CompElmCost[ei]);
      } else {
        for (size_t k = 1; k <= 10; ++k) Add(comp.CompImp[k], comp.CompElmImp[ei][k]);
        Add(comp.CompEgy, comp.CompElmEgy[ei]);
        Add(comp.CompWaste, comp.CompElmWaste[ei]);
      }
      // The error chain names the component once.
      if (Overflowed(mode, {comp.CompImp, comp.CompEgy, comp.CompWaste, comp.CompCost}, cur.CompFile, "", errText,
                     run.reason))
        break;
    }
    // On success nothing is appended; a wrong-kind file or a loop error falls through to the
    // suffix.
    if (errText.empty()) return;
  }
  errText += " Err with " + b.CurComp.CompFile;
}

}  // namespace ModCal
