// The energy modelling input's File menu: Load and Save Building Data, and
// Return; Load and Return ask while the data are unsaved.
#include <optional>
#include <string>

#include "common/failure_text.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/project_paths.h"
#include "energy_input/energy_model_files.h"
#include "energy_input/frm_egy_cal_input.h"

namespace energy_input {

namespace {

constexpr const char* kEciFilter = "Energy Calculation Input File (*.ECI)|*.ECI";
constexpr const char* kAssTitle = "Air Side Air-conditioning System Input File";
constexpr const char* kAssFilter = "Air Side AC System Input File (*.ASS)|*.ASS";
constexpr const char* kEciReadError = "Error reading energy calcuation input data file!!";
constexpr const char* kAssReadError = "Error reading air-side AC system input data file!!";
constexpr const char* kEciWriteError = "Error writing energy input data!!";
constexpr const char* kAssWriteError = "Error writing air-side AC system input data!!";

enum class Dialog { Open, Save };

// The file the user chooses in the dialog, starting from `current`; nothing,
// once `refusal` has been said, when the dialog is cancelled or names none.
// A save replaces `own` (the file the window read or wrote) unasked, and
// says so when it would replace a file the window could not read.
std::optional<std::string> ChooseFile(forms::Form& form, Dialog dialog, const char* title, const char* filter,
                                      const std::string& current, const char* refusal, const std::string& own = "",
                                      const std::string& unread = "", const std::string& unreadNote = "") {
  forms::FileDialogRequest request{title, filter, "", current, own};
  request.unreadFile = unread;
  request.unreadNote = unreadNote;
  forms::Platform& platform = form.GetPlatform();
  auto chosen = dialog == Dialog::Open ? platform.OpenFileDialog(request) : platform.SaveFileDialog(request);
  if (chosen && !chosen->empty()) return chosen;
  form.MsgBox(refusal);
  return std::nullopt;
}

}  // namespace

// ---- files ----

void frmEgyCalInput::ShowLoadedModel() {
  txtNZn.SetText(common::DisplayTextInt(mEgyModel.NoOfZn));
  cmdEntNZn_Click();
  if (mEgyModel.NoOfZn < 1 || mEgyModel.ZnNRm[1] < 1 || cboRmNo.ListCount() < 1) return;
  cboRmNo.SetListIndex(0);
  if (mEgyModel.RmNFab[1][1] >= 1 && cboFabComp.ListCount() >= 1) cboFabComp.SetListIndex(0);
}

void frmEgyCalInput::mnuFLoad_Click() {
  if (MayEnd()) LoadBuildingData();
}

void frmEgyCalInput::LoadBuildingData() {
  const std::string& projDir = prog_.building.ProjDir;
  auto chosen =
      ChooseFile(*this, Dialog::Open, "Open Energy Calculation Input File", kEciFilter, egy_.EciFile, kEciReadError);
  if (!chosen) return;
  // The whole file is read before anything is cleared: a file that cannot
  // be read leaves the window, the model, the shading masks and the file's
  // name as they were, so no later command opens the unreadable file.
  common::EnergyModel model = egy_.EgyModel;
  common::PerFabric<std::string> masks{};
  std::string why;
  const std::string eci = common::ResolveProjectFile(*chosen, projDir);
  if (!ReadEnergyModelFile(eci, model, masks, why)) {
    MsgBox(common::WithReason(kEciReadError, why));
    // Neither file is the window's own any more: a save over them asks,
    // and says why.
    unreadEci_ = {eci, "It could not be read: " + why + "."};
    unreadAss_ = {common::ResolveProjectFile(egy_.AssFile, projDir),
                  "It was not read, as the energy calculation input file could not be."};
    if (common::SameFile(eci, ownEci_)) ownEci_.clear();
    if (common::SameFile(unreadAss_.file, ownAss_)) ownAss_.clear();
    return;
  }
  egy_.EciFile = *chosen;
  ownEci_ = eci;
  unreadEci_ = unreadAss_ = {};
  ClearEgyModel();
  egy_.EgyModel = std::move(model);
  egy_.FabShMask = std::move(masks);
  mEgyModel = egy_.EgyModel;
  ShowLoadedModel();
  RecordReadOrSaved();

  chosen = ChooseFile(*this, Dialog::Open, kAssTitle, kAssFilter, egy_.AssFile, kAssReadError);
  if (!chosen) return;
  const std::string ass = common::ResolveProjectFile(*chosen, projDir);
  if (!ReadAirSideFile(ass, egy_.EgyModel, egy_.ASSys, why)) {
    MsgBox(common::WithReason(kAssReadError, why));
    unreadAss_ = {ass, "It could not be read: " + why + "."};
    if (common::SameFile(ass, ownAss_)) ownAss_.clear();
    return;
  }
  egy_.AssFile = *chosen;
  ownAss_ = ass;
  RecordReadOrSaved();
}

bool frmEgyCalInput::SaveBuildingData() {
  // What is shown is taken first, as the zone Enter step takes it; a
  // construction number or a room count that is refused stops the save with
  // the shown values still there to be mended.
  if (!StoreFabCompData() || !EnterZone()) return false;
  const std::string& projDir = prog_.building.ProjDir;
  const std::string& projName = prog_.building.Bldg.ProjName;
  auto chosen = ChooseFile(*this, Dialog::Save, "Save Energy Calculation Input File", kEciFilter, egy_.EciFile,
                           kEciWriteError, ownEci_, unreadEci_.file, unreadEci_.note);
  if (!chosen) return false;
  const std::string eci = common::ResolveProjectFile(*chosen, projDir);
  std::string why;
  // The shared model and the file's name change only once the file holds them.
  if (!WriteEnergyModelFile(eci, projName, mEgyModel, egy_.FabShMask, why)) {
    MsgBox(common::WithReason(kEciWriteError, why));
    return false;
  }
  egy_.EciFile = *chosen;
  egy_.EgyModel = mEgyModel;
  ownEci_ = eci;
  unreadEci_ = {};

  chosen = ChooseFile(*this, Dialog::Save, kAssTitle, kAssFilter, egy_.AssFile, kAssWriteError, ownAss_,
                      unreadAss_.file, unreadAss_.note);
  if (!chosen) return false;
  const std::string ass = common::ResolveProjectFile(*chosen, projDir);
  if (!WriteAirSideFile(ass, projName, egy_.EgyModel, egy_.ASSys, why)) {
    MsgBox(common::WithReason(kAssWriteError, why));
    return false;
  }
  egy_.AssFile = *chosen;
  ownAss_ = ass;
  unreadAss_ = {};
  RecordReadOrSaved();
  return true;
}

void frmEgyCalInput::mnuFSave_Click() { SaveBuildingData(); }

void frmEgyCalInput::mnuFReturn_Click() {
  if (MayEnd()) Unload();
}

}  // namespace energy_input
