#pragma once
// The central plant window: the plant (heat rejection type, chilled-water
// pumping scheme, operating hours, design temperatures), its equipment
// lists and the other services' systems, up to 10 items a list. It edits
// working copies of the plant and services records, one kind of item at
// a time through the Edit menu, and gives them back to the program-wide
// records only on Save. Its work is unsaved while the plant and services,
// as OK would store the screen now, differ from the files last read or
// saved.
#include <optional>
#include <string>

#include "common/program.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grid.h"
#include "forms/menu.h"
#include "plant_input/plant_items.h"

namespace plant_input {

class frmCPlt : public forms::Form {
 public:
  frmCPlt(common::Program& prog, forms::Platform& platform);

  forms::Label lblSysDes;
  forms::ComboBox cboACHRS, cboChWPS;
  forms::Label lblNoEq;
  forms::TextBox txtNoEq;
  forms::CommandButton cmdNoEq;
  forms::Label lblEqNo;
  forms::ComboBox cboEqNo;
  forms::CommandButton cmdAddEq, cmdDelEq, cmdSame;
  forms::Label lblSysNam;
  forms::TextBox txtSysNam;
  forms::Label lblTabHead;
  forms::Grid msgPlt;
  forms::ComboBox cboEqTyp;
  forms::TextBox txtData;
  forms::CommandButton cmdEntCell;
  forms::CommandButton cmdOK;

  forms::Menu mnuF, mnuFLoad, mnuFSave, mnuFExit;
  forms::Menu mnuE, mnuEHVAC, mnuEType, mnuEChillers, mnuEPLPs, mnuESLPs, mnuECWPs, mnuESWPs, mnuECTrs, mnuEFAUs;
  forms::Menu mnuEOthers, mnuEAHVAC, mnuEALgtS, mnuEFSerS, mnuELiftS, mnuEPaDS, mnuEGasS;
  forms::Menu mnuDirExit;

  // Handlers.
  void cboACHRS_Click();
  void cboChWPS_Click();
  void cboEqNo_Click();
  void cmdNoEq_Click();
  void cmdAddEq_Click();
  void cmdDelEq_Click();
  void cmdSame_Click();
  void cmdEntCell_Click();
  void cmdOK_Click();
  void msgPlt_Click();
  void txtNoEq_Change();
  void txtSysNam_Change();
  void mnuFLoad_Click();
  void mnuFSave_Click();
  void mnuFExit_Click();
  void mnuDirExit_Click() { mnuFExit_Click(); }
  void mnuEType_Click();
  void mnuEChillers_Click() { OpenListView(kChillers); }
  void mnuEPLPs_Click() { OpenListView(kPrimaryPumps); }
  void mnuESLPs_Click() { OpenListView(kSecondaryPumps); }
  void mnuECWPs_Click() { OpenListView(kCondenserPumps); }
  void mnuESWPs_Click() { OpenListView(kSeawaterPumps); }
  void mnuECTrs_Click() { OpenListView(kCoolingTowers); }
  void mnuEFAUs_Click() { OpenListView(kFreshAirUnits); }
  void mnuEAHVAC_Click() { OpenListView(kAddHVAC); }
  void mnuEALgtS_Click() { OpenListView(kAddLighting); }
  void mnuEFSerS_Click() { OpenListView(kFireServices); }
  void mnuELiftS_Click() { OpenListView(kLifts); }
  void mnuEPaDS_Click() { OpenListView(kPlumbing); }
  void mnuEGasS_Click() { OpenListView(kTownGas); }

  // The window's state, for the windows that look at it and for tests.
  int ItemType() const { return mItemType; }
  int ItemNo() const { return mItemNo; }
  bool CellEditing() const { return mCellEditing; }
  const common::CentralPlantData& WorkingPlant() const { return mCPlt; }
  const common::NonACServicesData& WorkingServices() const { return mNAC; }

 protected:
  void Form_Load() override;

 private:
  void OpenListView(ItemCode code);
  void BeginView(int code);
  // The screen of the open view into `plant` and `services`, as OK stores
  // it. With `refused` null these are the working copies: a number that
  // cannot be stored is kept out with a message, and a count out of range
  // is refused (false). Otherwise the screen goes into copies quietly, the
  // in-place box's text as if entered, and every text that cannot be
  // stored is added to `refused`.
  bool StoreView(common::CentralPlantData& plant, common::NonACServicesData& services, std::string* refused);
  void StoreItemFromGrid(common::CentralPlantData& plant, common::NonACServicesData& services, std::string* refused);
  void ShowItemInGrid();
  void SetPlantMenus();
  bool StoreCount(const ItemKind& kind, common::CentralPlantData& plant, common::NonACServicesData& services,
                  std::string* refused);
  void StorePlant(common::CentralPlantData& plant, std::string* refused);
  void GoIdle();
  // The plant and services as OK would store the screen now, as their
  // files' text.
  std::string RecordShown();
  // The files now hold the working copies (only the plant's when
  // `servicesToo` is false): they become the record last read or saved.
  void TakeFiles(bool servicesToo);
  // Yes to the question: the open view stored as OK stores it, then Save.
  bool StoreAndSave();
  enum class FilesRead { None, Plant, Both };
  // The two files of Load, each into its record and the window's copy,
  // their dialogs preset to the names given.
  FilesRead LoadFiles(const std::string& wssPreset, const std::string& nacPreset);
  // A file's name for its dialog: `name`, or when none is known the
  // project's own file with `extension`.
  std::string Preset(const std::string& name, const char* extension) const;
  void ShowLoadedInView();
  // Both files; true when both were written.
  bool Save();
  // Reads a value cell under the leading-number rule; nullopt when the
  // number lies beyond the field's range (see StoreView for `refused`).
  std::optional<common::Single> CellSingle(int row, std::string* refused);
  std::optional<common::Integer> CellInteger(int row, std::string* refused);
  // A value cell's text, or the in-place box's while it edits that cell.
  std::string CellOrBoxText(int row) const;

  common::Program& prog_;
  common::PlantState& plant_;

  int mItemType = 0;
  int mItemNo = 0;
  bool mCellEditing = false;
  // The count box was emptied by the range message and not typed in since:
  // OK then keeps the items listed rather than reading the empty box as 0.
  bool countRefused_ = false;
  int mEditCol = 0, mEditRow = 0;
  int mCellLeft = 0, mCellTop = 0;
  common::CentralPlantData mCPlt;
  common::NonACServicesData mNAC;
  // The plant and services files read or written since the window loaded:
  // saving to them again asks nothing.
  std::string ownWss_, ownNac_;
  // The services' text as last read or saved, for a load that reads the
  // plant's file alone.
  std::string servicesTaken_;
};

}  // namespace plant_input
