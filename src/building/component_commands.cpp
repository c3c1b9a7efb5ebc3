/*
 * Carries out the component editor's save, read and load commands on the shared BuildingState,
 * without a window. Saving goes through ComponentFromBoxes, which builds the record to write from
 * CurComp and the boxes. It sorts any refusal into one shown as the message, one passed on as a
 * write error's reason, or a silent one. ComponentAsSaved takes the same path to give comparable
 * text. Reading goes through ReadCompAt, which parses into a copy and commits it to CurComp only
 * on success; LoadCompFile first sets st.FileType through SetCompFileKind and asks the dialog for
 * a path.
 */
#include "building/component_commands.h"

#include <algorithm>
#include <optional>

#include "building/component_file.h"
#include "building/file_naming.h"
#include "common/failure_text.h"
#include "common/file_names.h"
#include "common/number_text.h"
#include "common/project_paths.h"

namespace building {
namespace {

ComponentBoxes BoxesOf(const common::CompRec& comp) {
  ComponentBoxes b;
  b.compName = comp.CompName;
  b.compTypeIndex = comp.CompType;
  b.compNo = common::ExactText(comp.CompQty);  // a second save keeps every digit
  // One name per element slot, up to the component's count.
  for (int i = 0; i < comp.NoOfElm; ++i) b.elementNames.push_back(comp.CompElmName[i]);
  return b;
}

// The component as "Save Component" would write it from `boxes` (as far
// as they can be stored), and why it cannot be saved.
struct ComponentToSave {
  common::CompRec comp;
  std::optional<CompFileKind> kind;
  std::string refusal;   // empty when the boxes can be saved
  bool reported = true;  // false: the refusal is a write error's reason
  bool silent = false;   // an unknown group type: nothing is said
};

ComponentToSave ComponentFromBoxes(const common::BuildingState& st, const ComponentBoxes& boxes) {
  // Starts from a copy of CurComp, so the element files and type numbers the boxes do not hold
  // carry over; kind is nullopt for an unknown group type.
  ComponentToSave out{st.CurComp, CompFileKindOf(st.GrpType), "", true, false};
  common::CompRec& comp = out.comp;
  auto qty = common::TypedSingle(boxes.compNo);
  // Only a known kind gives an extension to name the file with; otherwise CompFile stays as
  // CurComp had it.
  if (out.kind) comp.CompFile = SaveFileName(comp.CompFile, boxes.compName, out.kind->DefExt);
  comp.CompType = static_cast<common::Integer>(boxes.compTypeIndex);
  comp.CompName = boxes.compName;
  comp.CompQty = qty.value_or(0);
  // Capped at 21, one past the file's limit, so too many names still give a count no saved file
  // holds; 25 names give 21.
  comp.NoOfElm = static_cast<common::Integer>(std::min<size_t>(boxes.elementNames.size(), 21));
  // These three refusals, checked in this order, are shown as the message itself; a missing type
  // is reported before a missing name.
  if (boxes.compTypeIndex < 0) {
    out.refusal = "Component type not defined!!";
  } else if (boxes.compName.empty()) {
    out.refusal = "Component Name not defined!!";
  } else if (boxes.compNo.empty()) {
    out.refusal = "No. of Identical Components not defined!!";
  } else if (!out.kind) {
    // An unknown group type has no file kind: nothing can be named or written.
    out.refusal = "a group type of " + std::to_string(st.GrpType);
    out.silent = true;
  } else {
    // From here a refusal becomes the reason of "Error in saving component data!!". For example,
    // 22 names give "more than 20 elements".
    out.reported = false;
    out.refusal = !qty                             ? common::TooLargeNumber(boxes.compNo)
                  : boxes.compTypeIndex > 19       ? "a type out of range"
                  : boxes.elementNames.size() > 20 ? "more than 20 elements"
                                                   : "";
  }
  return out;
}

}  // namespace

std::string ComponentAsSaved(const common::BuildingState& st, const ComponentBoxes& boxes) {
  ComponentToSave c = ComponentFromBoxes(st, boxes);
  // Built even when refused; the kind code is the group type plus 10, 210 for floors.
  std::string text = ComponentFileText(c.comp, st.GrpType + 10);
  if (c.refusal.empty()) return text;
  // The boxes as typed: what cannot be stored differs from what was.
  return text + "\n" + std::to_string(boxes.compTypeIndex) + "\n" + boxes.compNo;
}

CommandResult SaveCompFile(common::BuildingState& st, CommandDialogs& dialogs, const ComponentBoxes& boxes,
                           const std::string& ownFile) {
  ComponentToSave c = ComponentFromBoxes(st, boxes);
  // An unknown group type ends with done false and no message.
  if (c.silent) return {};
  if (c.reported && !c.refusal.empty()) return {false, c.refusal};
  // FileType is set before the question, so it stays even if the user declines or the write fails.
  st.FileType = c.kind->FileType;
  std::string error = c.refusal;
  const bool fits = error.empty();
  // Only a record that fits asks about replacing; declining gives an empty result with no message.
  if (fits && !MayReplaceFile(dialogs, c.comp.CompFile, ownFile, st.ProjDir)) return {};
  if (!fits ||
      !WriteComponentFile(common::ProjectSaveFile(c.comp.CompFile, st.ProjDir), c.comp, c.kind->FileType, error))
    return {false, common::WithReason("Error in saving component data!!", error)};
  // CurComp changes only after a complete write, so a failed save leaves it as it was.
  st.CurComp = std::move(c.comp);
  return {true, ""};
}

namespace {

// Reads the component file at `path`; `compFile` is the name the messages show.
ComponentRead ReadCompAt(common::BuildingState& st, const std::string& path, const std::string& compFile) {
  std::string bare = compFile;
  ModInpCtl::ExtractFileName(bare);
  // CurFileName takes the bare name even when the read then fails.
  st.CurFileName = bare;

  // Read into a copy, so a file of the wrong kind or a malformed one leaves CurComp unchanged;
  // slots beyond the file's count keep what CurComp held.
  common::CompRec read = st.CurComp;
  ReadOutcome out = ReadComponentFile(path, st.FileType, read);
  switch (out.status) {
    case FileRead::Ok:
      // CompFile becomes the bare name of the file asked for, not the name on the file's first
      // line.
      read.CompFile = bare;
      st.CurComp = std::move(read);
      return {CommandRead::Read, BoxesOf(st.CurComp), "", ""};
    case FileRead::WrongKind:
      return {CommandRead::WrongKind, {}, ComponentKindMessage(compFile, out.kindFound, st.FileType), ""};
    case FileRead::Failed:
      return {CommandRead::Failed, {}, common::WithReason("Error in reading component data!!", out.error), ""};
    case FileRead::NotOpened:
      break;
  }
  // NotOpened carries no message; the caller gets the cause in `reason`.
  return {CommandRead::NotOpened, {}, "", out.error};
}

}  // namespace

ComponentRead ReadCompFile(common::BuildingState& st, const std::string& compFile) {
  // The path is resolved for reading, while messages still show compFile as given.
  return ReadCompAt(st, common::ResolveStoredFile(compFile, st.ProjDir), compFile);
}

ComponentRead ReadCompFile(common::BuildingState& st) {
  // A copy, so the name passed on does not alias CurComp, which a successful read replaces.
  std::string name = st.CurComp.CompFile;
  return ReadCompFile(st, name);
}

ComponentRead LoadCompFile(common::BuildingState& st, CommandDialogs& dialogs) {
  auto kind = SetCompFileKind(st);
  // An unknown kind gives an empty filter and leaves st.FileType as it was, which the read then
  // checks against.
  auto chosen = dialogs.ChooseFileToOpen({"Load Component", kind ? kind->FileFilter : "", st.ProjDir});
  if (!chosen) return {CommandRead::Cancelled, {}, "", ""};
  ComponentRead read = ReadCompAt(st, *chosen, *chosen);
  // Set for every outcome, failed reads included.
  read.projectsOwn = IsProjectsOwnFile(*chosen, st.ProjDir);
  return read;
}

}  // namespace building
