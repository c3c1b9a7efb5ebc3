#include "building/group_commands.h"

#include "building/file_naming.h"
#include "building/group_file.h"
#include "common/failure_text.h"
#include "common/file_names.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/project_paths.h"

namespace building {

namespace {

// Reads the group file at `path`; `grpFile` is the name the messages show.
CommandResult ReadGrpAt(common::BuildingState& st, const std::string& path, const std::string& grpFile) {
  std::string bare = grpFile;
  ModInpCtl::ExtractFileName(bare);
  st.CurFileName = bare;

  common::GroupRec read = st.CurGrp;
  ReadOutcome out = ReadGroupFile(path, st.GrpType, read);
  switch (out.status) {
    case FileRead::Ok:
      read.GrpFile = bare;
      st.CurGrp = std::move(read);
      return {true, ""};
    case FileRead::WrongKind:
      return {false, GroupKindMessage(grpFile, st.GrpTypeName)};
    case FileRead::NotOpened:
    case FileRead::Failed:
      break;
  }
  return {false, common::WithReason(GroupReadErrorMessage(grpFile), out.error)};
}

}  // namespace

CommandResult ReadGrpFile(common::BuildingState& st, const std::string& grpFile) {
  return ReadGrpAt(st, common::ResolveStoredFile(grpFile, st.ProjDir), grpFile);
}

CommandResult ReadGrpFile(common::BuildingState& st) {
  std::string name = st.CurGrp.GrpFile;
  return ReadGrpFile(st, name);
}

CommandResult LoadGrpFile(common::BuildingState& st, CommandDialogs& dialogs, bool* cancelled) {
  const GroupKind* kind = GroupKindOf(st.GrpType);
  auto chosen =
      dialogs.ChooseFileToOpen({"Load a " + st.GrpTypeName + " File", kind ? kind->GrpFileFilter : "", st.ProjDir});
  if (cancelled) *cancelled = !chosen;
  if (!chosen) return {};
  return ReadGrpAt(st, *chosen, *chosen);
}

namespace {

// The group as "Save" would write it from `boxes` (as far as they can be
// stored), and why it cannot be saved.
struct GroupToSave {
  common::GroupRec grp;
  const GroupKind* kind;  // nullptr for an unknown group type
  std::string refusal;    // empty when the boxes can be saved
  bool reported = true;   // false: the refusal is a write error's reason
};

GroupToSave GroupFromBoxes(const common::BuildingState& st, const GroupBoxes& boxes) {
  GroupToSave out{st.CurGrp, GroupKindOf(st.GrpType), "", true};
  const GroupKind* kind = out.kind;
  auto qty = common::TypedSingle(boxes.groupNo);
  const bool countFits = boxes.listedComponents >= 0 && boxes.listedComponents <= 101;
  if (kind) out.grp.GrpFile = GroupSaveFileName(out.grp.GrpFile, boxes.groupName, kind->DefExt);
  out.grp.GrpName = boxes.groupName;
  if (qty) out.grp.GrpQty = *qty;
  if (countFits) out.grp.NoOfComp = static_cast<common::Integer>(boxes.listedComponents);
  if (boxes.groupName.empty()) {
    out.refusal = st.GrpTypeName + " name missing!";
  } else if (boxes.groupNo.empty()) {
    out.refusal = "Missing no. of identical " + st.GrpTypeName + "(s) in Building!";
  } else {
    out.reported = false;
    out.refusal = !kind        ? "a group type of " + std::to_string(st.GrpType)
                  : !qty       ? common::TooLargeNumber(boxes.groupNo)
                  : !countFits ? "a component count of " + std::to_string(boxes.listedComponents)
                               : "";
  }
  return out;
}

}  // namespace

std::string GroupAsSaved(const common::BuildingState& st, const GroupBoxes& boxes) {
  GroupToSave g = GroupFromBoxes(st, boxes);
  std::string text = GroupFileText(g.grp, st.GrpType);
  if (g.refusal.empty()) return text;
  // The boxes as typed: what cannot be stored differs from what was.
  return text + "\n" + boxes.groupNo;
}

CommandResult SaveGrpFile(common::BuildingState& st, CommandDialogs& dialogs, const GroupBoxes& boxes,
                          const std::string& ownFile, bool askFileName) {
  GroupToSave g = GroupFromBoxes(st, boxes);
  if (g.reported && !g.refusal.empty()) return {false, g.refusal};
  const bool fits = g.refusal.empty();
  common::GroupRec& grp = g.grp;
  // The save dialog asks about a file it replaces in the project folder;
  // one chosen elsewhere names a file of the project folder all the same.
  bool asked = false;
  if (fits && askFileName) {
    const GroupKind* kind = g.kind;
    const std::string own = ownFile.empty() ? "" : common::ProjectSaveFile(ownFile, st.ProjDir);
    auto chosen = dialogs.ChooseFileToSave(
        {{"Save " + st.GrpTypeName + " File", kind->GrpFileFilter, st.ProjDir}, grp.GrpFile, own, kind->DefExt});
    if (!chosen) return {};
    std::string bare = *chosen;
    ModInpCtl::ExtractFileName(bare);
    if (bare.empty()) return {};
    asked = common::SameFile(chosen->substr(0, chosen->size() - bare.size()), st.ProjDir);
    grp.GrpFile = bare;
  }
  if (fits && !asked && !MayReplaceFile(dialogs, grp.GrpFile, ownFile, st.ProjDir)) return {};
  std::string error = g.refusal;
  if (!fits || !WriteGroupFile(common::ProjectSaveFile(grp.GrpFile, st.ProjDir), grp, st.GrpType, error))
    return {false, common::WithReason(GroupWriteErrorMessage(st.GrpTypeName), error)};
  st.CurGrp = std::move(g.grp);
  return {true, ""};
}

}  // namespace building
