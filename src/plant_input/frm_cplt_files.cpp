// Load Plant Data and Save Plant Data of the central plant window: the
// central plant input file first, then the non-AC services input file.
#include "energy_input/energy_file_names.h"
#include "plant_input/frm_cplt.h"
#include "plant_input/plant_files.h"

namespace plant_input {
namespace {

constexpr const char* kPlantFilter = "Central Plant Input Data File (*.WSS)|*.WSS";
constexpr const char* kServicesFilter = "Non-AC Services Input Data File (*.NAC)|*.NAC";

}  // namespace

// Unsaved work is asked about first, as Exit does; Cancel, or a save that
// did not complete, ends the load.
// Each file is read whole before the record takes it, and a name is kept
// only for a file read: a cancelled dialog or a file that cannot be read
// (which says why) changes no data and no name, neither the records nor the
// window's unsaved edits. Once the plant file is read the window shows it;
// the services follow only when their file is read too. Either way the
// equipment menus follow the window's plant, and a view left open shows
// what was loaded. What was read is the record last read: with the plant's
// file alone, the services' edits stay unsaved.
void frmCPlt::mnuFLoad_Click() {
  if (mCellEditing || !MayEnd()) return;
  const FilesRead read = LoadFiles(Preset(plant_.WssFile, "WSS"), Preset(plant_.NacFile, "NAC"));
  if (read != FilesRead::None) {
    ShowLoadedInView();
    TakeFiles(read == FilesRead::Both);
  }
  SetPlantMenus();
}

std::string frmCPlt::Preset(const std::string& name, const char* extension) const {
  const std::string& projFile = prog_.building.Bldg.ProjFile;
  if (!name.empty() || projFile.empty()) return name;
  return energy_input::EnergyFileName(projFile, extension);
}

frmCPlt::FilesRead frmCPlt::LoadFiles(const std::string& wssPreset, const std::string& nacPreset) {
  auto& platform = GetPlatform();
  std::string error;
  auto path = platform.OpenFileDialog({"Read Central Plant Input Data", kPlantFilter, "", wssPreset});
  if (!path) return FilesRead::None;
  if (!ReadCentralPlantFile(*path, plant_.CPlt, error)) {
    MsgBox("The central plant input file could not be read: " + error + ". The plant data are unchanged.");
    return FilesRead::None;
  }
  plant_.WssFile = *path;
  ownWss_ = *path;
  mCPlt = plant_.CPlt;
  auto nac = platform.OpenFileDialog({"Read Input Data For Non-AC Services", kServicesFilter, "", nacPreset});
  if (!nac) return FilesRead::Plant;
  if (!ReadServicesFile(*nac, plant_.NAC, error)) {
    MsgBox("The non-AC services input file could not be read: " + error + ". The services data are unchanged.");
    return FilesRead::Plant;
  }
  plant_.NacFile = *nac;
  ownNac_ = *nac;
  mNAC = plant_.NAC;
  return FilesRead::Both;
}

// The view open during a load showed the plant it replaced: it is filled
// again from the loaded one, and nothing it showed is stored.
void frmCPlt::ShowLoadedInView() {
  if (!cmdOK.Visible()) return;
  mItemNo = 0;
  txtNoEq.SetText("");
  txtSysNam.SetText("");
  if (mItemType == kPlantType) {
    mnuEType_Click();
  } else {
    OpenListView(static_cast<ItemCode>(mItemType));
  }
}

void frmCPlt::mnuFSave_Click() {
  if (mCellEditing) return;
  Save();
}

// Both names are asked for before anything is written, and the services
// file is written before the plant file: the run reads the plant from its
// file and the services from their record, so a save cancelled or failed
// at any point leaves the run computing what it computed before. The
// program-wide records and names take the window's data only once both
// files are written. A cancelled dialog ends the save quietly and a file
// that cannot be written says why; either way the edits stay unsaved, since
// the files do not hold them. A view still open is not saved: what it
// shows stays unsaved.
bool frmCPlt::Save() {
  auto& platform = GetPlatform();
  const std::string& projName = prog_.building.Bldg.ProjName;
  std::string error;
  auto path = platform.SaveFileDialog(
      {"Save Central Plant Input Data", kPlantFilter, "", Preset(plant_.WssFile, "WSS"), ownWss_});
  if (!path) return false;
  auto nac = platform.SaveFileDialog(
      {"Save Input Data For Non-AC Services", kServicesFilter, "", Preset(plant_.NacFile, "NAC"), ownNac_});
  if (!nac) return false;
  if (!WriteServicesFile(*nac, projName, mNAC, error)) {
    MsgBox("The non-AC services input file could not be saved: " + error + ".");
    return false;
  }
  ownNac_ = *nac;
  if (!WriteCentralPlantFile(*path, projName, mCPlt, error)) {
    MsgBox("The central plant input file could not be saved: " + error + ".");
    return false;
  }
  ownWss_ = *path;
  plant_.CPlt = mCPlt;
  plant_.NAC = mNAC;
  plant_.WssFile = *path;
  plant_.NacFile = *nac;
  TakeFiles(true);
  return true;
}

}  // namespace plant_input
