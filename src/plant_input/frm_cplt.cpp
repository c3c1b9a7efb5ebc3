/*
 * Runs the central-plant window. The view either edits the plant type, the pumping scheme, the
 * hours and the design temperatures, or edits one numbered item of an equipment or service kind in
 * the msgPlt grid. Edits go to the working copies mCPlt and mNAC, which Form_Load takes from the
 * program's plant records. The grid is written into them when another item is chosen in
 * cboEqNo_Click or when OK is pressed (cmdOK_Click through StoreView), after which GoIdle hides
 * the view. A cell is changed through the txtData box, and cmdEntCell_Click commits it to the
 * grid. RecordShown builds the text of what would be stored without touching the working copies.
 */
#include "plant_input/frm_cplt.h"

#include <cmath>
#include <string>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/project_paths.h"
#include "energy_input/energy_file_names.h"
#include "forms/typed_input.h"
#include "plant_input/plant_files.h"

namespace plant_input {

using common::Integer;
using common::Single;

namespace {

// The value column; the two fixed columns before it hold each row's label and unit.
constexpr int kValueCol = 2;
// Row 0 is the fixed header; design-temperature rows start at row 3.
constexpr int kGridRows = 11;

}  // namespace

frmCPlt::frmCPlt(common::Program& prog, forms::Platform& platform)
    : Form(platform, "frmCPlt"),
      lblSysDes(*this, "lblSysDes"),
      cboACHRS(*this, "cboACHRS"),
      cboChWPS(*this, "cboChWPS"),
      lblNoEq(*this, "lblNoEq"),
      txtNoEq(*this, "txtNoEq"),
      cmdNoEq(*this, "cmdNoEq"),
      lblEqNo(*this, "lblEqNo"),
      cboEqNo(*this, "cboEqNo"),
      cmdAddEq(*this, "cmdAddEq"),
      cmdDelEq(*this, "cmdDelEq"),
      cmdSame(*this, "cmdSame"),
      lblSysNam(*this, "lblSysNam"),
      txtSysNam(*this, "txtSysNam"),
      lblTabHead(*this, "lblTabHead"),
      msgPlt(*this, "msgPlt"),
      cboEqTyp(*this, "cboEqTyp"),
      txtData(*this, "txtData"),
      cmdEntCell(*this, "cmdEntCell"),
      cmdOK(*this, "cmdOK"),
      mnuF(*this, nullptr, "mnuF", "File"),
      mnuFLoad(*this, &mnuF, "mnuFLoad", "Load Plant Data"),
      mnuFSave(*this, &mnuF, "mnuFSave", "Save Plant Data"),
      mnuFExit(*this, &mnuF, "mnuFExit", "Exit"),
      mnuE(*this, nullptr, "mnuE", "Edit"),
      mnuEHVAC(*this, &mnuE, "mnuEHVAC", "HVAC Plant"),
      mnuEType(*this, &mnuEHVAC, "mnuEType", "Plant Type"),
      mnuEChillers(*this, &mnuEHVAC, "mnuEChillers", "Chillers"),
      mnuEPLPs(*this, &mnuEHVAC, "mnuEPLPs", "Primary Chilled Water Pumps"),
      mnuESLPs(*this, &mnuEHVAC, "mnuESLPs", "Secondary Chilled Water Pumps"),
      mnuECWPs(*this, &mnuEHVAC, "mnuECWPs", "Condenser Water Pumps"),
      mnuESWPs(*this, &mnuEHVAC, "mnuESWPs", "Seawater Pumps"),
      mnuECTrs(*this, &mnuEHVAC, "mnuECTrs", "Cooling Towers"),
      mnuEFAUs(*this, &mnuEHVAC, "mnuEFAUs", "Central FA Handling Units"),
      mnuEOthers(*this, &mnuE, "mnuEOthers", "Other Services"),
      mnuEAHVAC(*this, &mnuEOthers, "mnuEAHVAC", "Additional HVAC Systems"),
      mnuEALgtS(*this, &mnuEOthers, "mnuEALgtS", "Additional Elec && Lgt Systems"),
      mnuEFSerS(*this, &mnuEOthers, "mnuEFSerS", "Fire Services"),
      mnuELiftS(*this, &mnuEOthers, "mnuELiftS", "Lifts && Escalatiors"),
      mnuEPaDS(*this, &mnuEOthers, "mnuEPaDS", "P && D"),
      mnuEGasS(*this, &mnuEOthers, "mnuEGasS", "Systems using Town Gas"),
      mnuDirExit(*this, nullptr, "mnuDirExit", "Exit"),
      prog_(prog),
      plant_(prog.plant) {
  SetCaption("Central BS Plants");
  SetClientSize(7560, 6180);

  lblSysDes.Move(240, 120, 7080, 315);
  lblSysDes.SetFontBold(true);
  lblNoEq.Move(240, 630, 4080, 285);
  txtNoEq.Move(4440, 600, 735, 315);
  cmdNoEq.SetCaption("Enter");
  cmdNoEq.Move(5280, 600, 735, 315);
  cboACHRS.Move(4440, 600, 3000, 315);
  lblEqNo.Move(240, 990, 4080, 285);
  cboEqNo.Move(4440, 960, 735, 315);
  cboChWPS.Move(4440, 960, 3000, 315);
  cmdAddEq.SetCaption("Add");
  cmdAddEq.Move(5280, 960, 615, 315);
  cmdDelEq.SetCaption("Del");
  cmdDelEq.Move(5940, 960, 615, 315);
  cmdSame.SetCaption("= last unit");
  cmdSame.Move(6600, 960, 855, 315);
  lblSysNam.SetCaption("Name of System");
  lblSysNam.Move(240, 1410, 1500, 285);
  txtSysNam.Move(1800, 1380, 4140, 315);
  lblTabHead.SetCaption("Characteristics of Equipment");
  lblTabHead.Move(240, 1860, 5100, 285);

  msgPlt.SetRows(kGridRows);
  msgPlt.SetCols(3);
  msgPlt.SetFixedRows(1);
  msgPlt.SetFixedCols(2);
  // Rows as tall as a drop-down list, so that the type list covers the
  // value cell of row 1 exactly.
  msgPlt.SetDefaultRowHeight(315);
  msgPlt.Move(240, 2160, 5100, 3525);
  // Top + 315 skips the header row, which is 315 twips tall by the default row height set above.
  cboEqTyp.Move(msgPlt.Left() + 4060, msgPlt.Top() + 315, 1000, 315);
  for (forms::ComboBox* c : {&cboACHRS, &cboChWPS, &cboEqNo, &cboEqTyp}) c->SetStyle(forms::ComboStyle::DropDownList);
  txtData.Move(0, 0, 1000, 315);
  cmdEntCell.SetCaption("Enter");
  cmdEntCell.Move(0, 0, 615, 315);
  cmdOK.SetCaption("OK");
  cmdOK.Move(5700, 5280, 1335, 435);

  cboACHRS.OnClick = [this] { cboACHRS_Click(); };
  cboChWPS.OnClick = [this] { cboChWPS_Click(); };
  cboEqNo.OnClick = [this] { cboEqNo_Click(); };
  cmdNoEq.OnClick = [this] { cmdNoEq_Click(); };
  cmdAddEq.OnClick = [this] { cmdAddEq_Click(); };
  cmdDelEq.OnClick = [this] { cmdDelEq_Click(); };
  cmdSame.OnClick = [this] { cmdSame_Click(); };
  cmdEntCell.OnClick = [this] { cmdEntCell_Click(); };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  msgPlt.OnClick = [this] { msgPlt_Click(); };
  txtNoEq.OnChange = [this] { txtNoEq_Change(); };
  txtSysNam.OnChange = [this] { txtSysNam_Change(); };
  mnuFLoad.OnClick = [this] { mnuFLoad_Click(); };
  mnuFSave.OnClick = [this] { mnuFSave_Click(); };
  mnuFExit.OnClick = [this] { mnuFExit_Click(); };
  mnuDirExit.OnClick = [this] { mnuDirExit_Click(); };
  mnuEType.OnClick = [this] { mnuEType_Click(); };
  mnuEChillers.OnClick = [this] { mnuEChillers_Click(); };
  mnuEPLPs.OnClick = [this] { mnuEPLPs_Click(); };
  mnuESLPs.OnClick = [this] { mnuESLPs_Click(); };
  mnuECWPs.OnClick = [this] { mnuECWPs_Click(); };
  mnuESWPs.OnClick = [this] { mnuESWPs_Click(); };
  mnuECTrs.OnClick = [this] { mnuECTrs_Click(); };
  mnuEFAUs.OnClick = [this] { mnuEFAUs_Click(); };
  mnuEAHVAC.OnClick = [this] { mnuEAHVAC_Click(); };
  mnuEALgtS.OnClick = [this] { mnuEALgtS_Click(); };
  mnuEFSerS.OnClick = [this] { mnuEFSerS_Click(); };
  mnuELiftS.OnClick = [this] { mnuELiftS_Click(); };
  mnuEPaDS.OnClick = [this] { mnuEPaDS_Click(); };
  mnuEGasS.OnClick = [this] { mnuEGasS_Click(); };
  // RecordShown gives the record this window edits, as text; TakeFiles reports what was read or
  // saved through RecordReadOrSaved.
  EditsRecord<std::string>([this] { return RecordShown(); });
  // StoreAndSave returns false when a refused count keeps the view open or the save does not
  // succeed.
  AsksBeforeEnding("Save data before closing this form?", [this] { return StoreAndSave(); });
}

// Every opening starts idle from the program-wide records; a plant file
// named after the project is offered for loading when it exists.
void frmCPlt::Form_Load() {
  lblSysDes.SetCaption("Load previous input File or Select item to Edit");
  cboACHRS.Clear();
  for (const char* t : kPlantTypes) cboACHRS.AddItem(t);
  cboACHRS.SetVisible(false);
  cboChWPS.Clear();
  for (const char* t : kPumpingSchemes) cboChWPS.AddItem(t);
  cboChWPS.SetVisible(false);
  // These menus stay off until a plant type is picked or a loaded file sets them through
  // SetPlantMenus.
  for (forms::Menu* m : {&mnuEChillers, &mnuEPLPs, &mnuESLPs, &mnuECWPs, &mnuESWPs, &mnuECTrs}) m->SetEnabled(false);
  // A window closed in the middle of a view comes back idle: its Edit menu
  // and top-level Exit usable again.
  mnuE.SetEnabled(true);
  mnuDirExit.SetEnabled(true);
  mItemType = 0;
  lblTabHead.SetVisible(false);
  txtNoEq.SetText("");
  txtNoEq.SetVisible(false);
  lblNoEq.SetVisible(false);
  lblEqNo.SetVisible(false);
  cboEqNo.SetVisible(false);
  // With mItemNo 0, cboEqNo_Click stores the grid into no item.
  mItemNo = 0;
  lblSysNam.SetVisible(false);
  txtSysNam.SetText("");
  txtSysNam.SetVisible(false);
  cboEqTyp.Clear();
  cboEqTyp.SetVisible(false);
  msgPlt.SetColWidth(0, 3000);
  msgPlt.SetColWidth(1, 1000);
  msgPlt.SetColWidth(2, 1000);
  msgPlt.SetVisible(false);
  mCellEditing = false;
  ownWss_.clear();
  ownNac_.clear();
  for (forms::Control* c : {static_cast<forms::Control*>(&txtData), static_cast<forms::Control*>(&cmdEntCell),
                            static_cast<forms::Control*>(&cmdNoEq), static_cast<forms::Control*>(&cmdAddEq),
                            static_cast<forms::Control*>(&cmdDelEq), static_cast<forms::Control*>(&cmdSame),
                            static_cast<forms::Control*>(&cmdOK)})
    c->SetVisible(false);
  // Edits go to these copies, not to plant_ itself.
  mCPlt = plant_.CPlt;
  mNAC = plant_.NAC;

  // The project's own files are offered; the names of the files the
  // records hold change only when these are read.
  const std::string& projFile = prog_.building.Bldg.ProjFile;
  if (!projFile.empty()) {
    const std::string wss = energy_input::EnergyFileName(projFile, "WSS");
    // The WSS file is looked for relative to the project folder; its NAC companion is passed to
    // LoadFiles with it.
    if (common::FileExists(common::ResolveProjectFile(wss, prog_.building.ProjDir))) {
      LoadFiles(wss, energy_input::EnergyFileName(projFile, "NAC"));
      SetPlantMenus();
    }
  }
  // Taken after any load; TakeFiles(false) later reuses this services text beside a fresh plant
  // text.
  servicesTaken_ = ServicesFileText("", mNAC);
}

// ---- the record the window edits ----

std::string frmCPlt::RecordShown() {
  // Copies, so folding in the view's unstored edits leaves mCPlt and mNAC untouched.
  common::CentralPlantData plant = mCPlt;
  common::NonACServicesData services = mNAC;
  std::string refused;
  // Only an open view (OK visible) has edits to fold in; numbers that cannot be stored are
  // collected in `refused` instead of being shown in a message.
  if (cmdOK.Visible()) StoreView(plant, services, &refused);
  // Each refused text follows "\n?", so a refused entry makes the record differ from any stored
  // one.
  return CentralPlantFileText("", plant) + ServicesFileText("", services) + refused;
}

void frmCPlt::TakeFiles(bool servicesToo) {
  // With servicesToo false, the services part stays as it was last taken.
  if (servicesToo) servicesTaken_ = ServicesFileText("", mNAC);
  RecordReadOrSaved(CentralPlantFileText("", mCPlt) + servicesTaken_);
}

bool frmCPlt::StoreAndSave() {
  // An open cell edit is committed first, so that its text reaches the grid before OK reads it.
  if (mCellEditing) cmdEntCell_Click();
  if (cmdOK.Visible()) cmdOK_Click();  // a count it refuses keeps the view open
  // If OK refused a count, the view stays open and nothing is saved.
  return !cmdOK.Visible() && Save();
}

// ---- the plant type and the pumping scheme ----

void frmCPlt::cboACHRS_Click() {
  int code = cboACHRS.ListIndex();
  if (code < 0) return;
  // Rows 3 to 10 lose their labels and units before the new type's design-temperature rows are
  // written from row 3 on.
  for (int r = 3; r < kGridRows; ++r) {
    msgPlt.SetTextMatrix(r, 0, "");
    msgPlt.SetTextMatrix(r, 1, "");
  }
  mnuEChillers.SetEnabled(true);
  mnuEPLPs.SetEnabled(true);
  mnuECWPs.SetEnabled(false);
  mnuECTrs.SetEnabled(false);
  mnuESWPs.SetEnabled(false);
  int r = 3;
  for (const char* name : DesignTempRows(code)) {
    msgPlt.SetTextMatrix(r, 0, name);
    msgPlt.SetTextMatrix(r, 1, "Deg.C");
    ++r;
  }
  // Example: code 4 enables condenser pumps, seawater pumps and cooling towers; code 3 enables
  // only seawater pumps.
  mnuECWPs.SetEnabled(code == 1 || code == 2 || code == 4);
  mnuESWPs.SetEnabled(code >= 2);
  mnuECTrs.SetEnabled(code == 1 || code == 4);
  // Focus goes to OK only while the view is open.
  if (cmdOK.Visible()) cmdOK.SetFocus();
}

void frmCPlt::cboChWPS_Click() {
  int code = cboChWPS.ListIndex();
  if (code < 0) return;
  mnuESLPs.SetEnabled(false);
  // Code 0 leaves the secondary-pump menu off; any other code enables it and gives items 1 to
  // kMaxPlantItems that code as their SLPType.
  if (code > 0) {
    mnuESLPs.SetEnabled(true);
    for (int i = 1; i <= kMaxPlantItems; ++i) mCPlt.SLPType[static_cast<size_t>(i)] = static_cast<Integer>(code);
  }
  if (cmdOK.Visible()) cmdOK.SetFocus();
}

// The equipment menus that the plant type and the pumping scheme allow.
void frmCPlt::SetPlantMenus() {
  mnuEChillers.SetEnabled(true);
  mnuEPLPs.SetEnabled(true);
  // Reads the stored codes rather than the lists, so it also works after a load. Example: HRSType
  // 2 enables condenser and seawater pumps but not cooling towers.
  int code = mCPlt.HRSType;
  mnuECWPs.SetEnabled(code == 1 || code == 2 || code == 4);
  mnuECTrs.SetEnabled(code == 1 || code == 4);
  mnuESWPs.SetEnabled(code >= 2 && code <= 4);
  mnuESLPs.SetEnabled(mCPlt.ChWPSType >= 1);
}

// ---- one item between the grid and the working copies ----

std::string frmCPlt::CellOrBoxText(int row) const {
  // While txtData edits this row's value cell, its uncommitted text counts as the cell's.
  if (mCellEditing && mEditRow == row && mEditCol == kValueCol) return txtData.Text();
  return msgPlt.TextMatrix(row, kValueCol);
}

// A cell's shown number stands while its text does; a number that cannot
// be stored adds its text to `refused`, or else says the value is kept.
std::optional<Single> frmCPlt::CellSingle(int row, std::string* refused) {
  // With `refused` (building the record text) the open edit box counts; without it (storing for
  // real) only the committed cell text does.
  const std::string text = refused != nullptr ? CellOrBoxText(row) : msgPlt.TextMatrix(row, kValueCol);
  auto v =
      text == msgPlt.TextMatrix(row, kValueCol) ? forms::CellSingle(msgPlt, row, kValueCol) : common::TypedSingle(text);
  // A refused number is noted silently for the record text, or reported to the user when storing
  // for real.
  if (!v && refused != nullptr) *refused += "\n?" + text;
  if (!v && refused == nullptr)
    MsgBox(msgPlt.TextMatrix(row, 0) + ": the number is too large. The previous value is kept.");
  return v;
}

std::optional<Integer> frmCPlt::CellInteger(int row, std::string* refused) {
  const std::string text = refused != nullptr ? CellOrBoxText(row) : msgPlt.TextMatrix(row, kValueCol);
  // Whole numbers are always parsed from the text; halves go to the even neighbour, so 12.5 gives
  // 12 and 13.5 gives 14.
  auto v = forms::TypedInteger(text);
  if (!v && refused != nullptr) *refused += "\n?" + text;
  if (!v && refused == nullptr)
    MsgBox(msgPlt.TextMatrix(row, 0) + ": the number lies outside -32768 to 32767. The previous value is kept.");
  return v;
}

void frmCPlt::StoreItemFromGrid(common::CentralPlantData& plant, common::NonACServicesData& services,
                                std::string* refused) {
  const ItemKind* kind = FindItemKind(mItemType);
  // Without a known kind or a selected item (mItemNo is 0 after Del, OK or Form_Load), nothing is
  // stored.
  if (kind == nullptr || mItemNo < 1 || mItemNo > kMaxPlantItems) return;
  auto i = static_cast<size_t>(mItemNo);
  ItemFields f = FieldsOf(mItemType, plant, services);
  if (f.name) (*f.name)[i] = txtSysNam.Text();
  int row = 1;
  // When the kind has a type, it takes row 1 and the values start at row 2 instead of row 1.
  if (f.type) {
    // A secondary pump's type follows the pumping scheme, never the screen.
    if (mItemType != kSecondaryPumps && cboEqTyp.ListIndex() >= 0)
      (*f.type)[i] = static_cast<Integer>(cboEqTyp.ListIndex());
    row = 2;
  }
  // Rows past those the current plant type uses are not read, so their fields keep the numbers
  // they already had.
  int lastRow = RowsInUse(*kind, plant.HRSType);
  for (auto* values : f.values) {
    if (row > lastRow) break;
    // Storing for real makes each row current, which raises the grid's leave and enter events as a
    // user's move would; building the record text leaves the grid alone.
    if (refused == nullptr) msgPlt.SetCell(row, kValueCol);
    // A refused value leaves its field as it was.
    if (auto v = CellSingle(row, refused)) (*values)[i] = *v;
    ++row;
  }
}

void frmCPlt::ShowItemInGrid() {
  const ItemKind* kind = FindItemKind(mItemType);
  if (kind == nullptr || mItemNo < 1 || mItemNo > kMaxPlantItems) return;
  auto i = static_cast<size_t>(mItemNo);
  ItemFields f = FieldsOf(mItemType, mCPlt, mNAC);
  if (f.name) txtSysNam.SetText((*f.name)[i]);
  int row = 1;
  if (f.type) {
    int code = (*f.type)[i];
    // A stored code outside the list shows no type rather than a wrong one.
    cboEqTyp.SetListIndex(code >= 0 && code < cboEqTyp.ListCount() ? code : -1);
    row = 2;
  }
  int lastRow = RowsInUse(*kind, mCPlt.HRSType);
  for (auto* values : f.values) {
    if (row > lastRow) break;
    // The full value is kept beside the display text, so an unchanged cell reads back exactly.
    forms::ShowNumber(msgPlt, row, kValueCol, (*values)[i]);
    ++row;
  }
}

// ---- the item count, the item list, insert, delete, same as last ----

void frmCPlt::cmdNoEq_Click() {
  cmdNoEq.SetFontBold(false);
  // Ignored while a cell edit is open.
  if (txtNoEq.Text().empty() || mCellEditing) return;
  const ItemKind* kind = FindItemKind(mItemType);
  if (kind == nullptr) return;
  // Rounds to the nearest whole number (ties to even in the default rounding mode), so "3.6" gives
  // 4.
  double n = std::nearbyint(common::LeadingNumber(txtNoEq.Text()));
  // An out-of-range count empties the box and sets countRefused_, which StoreCount reads later.
  if (n < 1 || n > kMaxPlantItems) {
    MsgBox(std::string(kind->countRange) + " " + std::to_string(kMaxPlantItems));
    txtNoEq.SetText("");
    countRefused_ = true;
    return;
  }
  cboEqNo.Clear();
  // The list gets the entries 1 to n, and the first one is selected.
  for (int k = 1; k <= static_cast<int>(n); ++k) cboEqNo.AddItem(std::to_string(k));
  cboEqNo.SetListIndex(0);
}

void frmCPlt::cboEqNo_Click() {
  // The grid goes into the item shown so far before the chosen item replaces it; a ListIndex of -1
  // stores the grid and then shows nothing.
  if (mItemNo > 0) StoreItemFromGrid(mCPlt, mNAC, nullptr);
  int k = cboEqNo.ListIndex() + 1;
  if (k >= 1) {
    mItemNo = k;
    ShowItemInGrid();
  }
}

void frmCPlt::cmdAddEq_Click() {
  if (mCellEditing) return;
  const ItemKind* kind = FindItemKind(mItemType);
  int k = cboEqNo.ListIndex() + 1;
  int c = cboEqNo.ListCount();
  if (kind == nullptr || k < 1) return;
  // At kMaxPlantItems entries the list is full and nothing is inserted.
  if (c >= kMaxPlantItems) {
    MsgBox(kind->listFull);
    return;
  }
  // InsertItem gets the selected item number k and the count c. The list and the count box then
  // grow by one, and index k (item k + 1) is selected. Example: with 3 items and item 2 selected,
  // the list becomes 1 to 4 and item 3 is selected.
  InsertItem(mItemType, k, c, mCPlt, mNAC);
  cboEqNo.AddItem(std::to_string(c + 1));
  txtNoEq.SetText(std::to_string(c + 1));
  cboEqNo.SetListIndex(k);
}

void frmCPlt::cmdDelEq_Click() {
  if (mCellEditing) return;
  int k = cboEqNo.ListIndex() + 1;
  int c = cboEqNo.ListCount();
  if (FindItemKind(mItemType) == nullptr || k < 1) return;
  DeleteItem(mItemType, k, c, mCPlt, mNAC);
  mItemNo = 0;  // what is on screen belongs to no item any more
  // The list loses its last entry and the count drops by one, whichever item was deleted.
  cboEqNo.RemoveItem(c - 1);
  txtNoEq.SetText(std::to_string(c - 1));
  txtSysNam.SetText("");
  cboEqNo.SetListIndex(-1);
  cboEqTyp.SetListIndex(-1);
  // Only the value column is emptied; the labels and units stay.
  for (int r = 1; r < kGridRows; ++r) msgPlt.SetTextMatrix(r, kValueCol, "");
}

void frmCPlt::cmdSame_Click() {
  if (mCellEditing) return;
  int p = cboEqNo.ListIndex();
  // p is the 0-based index, so it is also the number of the item before the selected one; the
  // first item has no such item.
  if (p < 1) return;
  // The previous item is shown, then mItemNo is set back to the selected item, so the next store
  // writes those values into it. Example: with item 3 selected (p is 2), item 2's values are shown
  // and later stored as item 3's.
  mItemNo = p;
  ShowItemInGrid();
  mItemNo = p + 1;
}

void frmCPlt::cmdEntCell_Click() {
  // Until this commit, the edit box's text counts only through CellOrBoxText.
  msgPlt.SetTextMatrix(mEditRow, mEditCol, txtData.Text());
  txtData.SetText("");
  txtData.SetVisible(false);
  cmdEntCell.SetVisible(false);
  mCellEditing = false;
  if (cmdOK.Visible()) cmdOK.SetFocus();
}

// ---- OK ----

// A count beyond the arrays would send every later reader past the tenth
// item, so it is refused here and the view stays open for a correction.
// A box that the range message emptied stands for the items listed: the
// stored count, or the list as Add and Del have left it.
bool frmCPlt::StoreCount(const ItemKind& kind, common::CentralPlantData& plant, common::NonACServicesData& services,
                         std::string* refused) {
  ItemFields f = FieldsOf(kind.code, plant, services);
  // After a refused count, the emptied box stands for the list length.
  if (countRefused_ && txtNoEq.Text().empty()) {
    *f.count = static_cast<Integer>(cboEqNo.ListCount());
    return true;
  }
  double n = std::nearbyint(common::LeadingNumber(txtNoEq.Text()));
  // Zero is accepted here, unlike in cmdNoEq_Click.
  if (n < 0 || n > kMaxPlantItems) {
    // When building the record text, a refused count is noted and the store goes on.
    if (refused != nullptr) {
      *refused += "\n?" + txtNoEq.Text();
      return true;
    }
    // When storing for real, the user is told, and false keeps the view open.
    MsgBox(std::string(kind.countRange) + " " + std::to_string(kMaxPlantItems));
    return false;
  }
  *f.count = static_cast<Integer>(n);
  return true;
}

void frmCPlt::StorePlant(common::CentralPlantData& plant, std::string* refused) {
  // An unselected list (-1) keeps the stored code.
  if (cboACHRS.ListIndex() >= 0) plant.HRSType = static_cast<Integer>(cboACHRS.ListIndex());
  if (cboChWPS.ListIndex() >= 0) plant.ChWPSType = static_cast<Integer>(cboChWPS.ListIndex());
  // Rows 1 and 2 hold the start and stop hours.
  if (auto h = CellInteger(1, refused)) plant.StartHour = *h;
  if (auto h = CellInteger(2, refused)) plant.StopHour = *h;
  // The type just stored decides how many design-temperature rows there are; DesignTemp[k] takes
  // row k + 2, so with four rows, rows 3 to 6 fill DesignTemp[1] to DesignTemp[4].
  int used = static_cast<int>(DesignTempRows(plant.HRSType).size());
  for (int k = 1; k <= used; ++k)
    if (auto t = CellSingle(k + 2, refused)) plant.DesignTemp[static_cast<size_t>(k)] = *t;
}

bool frmCPlt::StoreView(common::CentralPlantData& plant, common::NonACServicesData& services, std::string* refused) {
  if (mItemType == kPlantType) {
    StorePlant(plant, refused);
  } else if (const ItemKind* kind = FindItemKind(mItemType)) {
    // A kind's item is stored only after its count is accepted.
    if (!StoreCount(*kind, plant, services, refused)) return false;
    StoreItemFromGrid(plant, services, refused);
  }
  return true;
}

void frmCPlt::cmdOK_Click() {
  // OK does nothing until an open cell edit has been entered.
  if (mCellEditing) return;
  // The view goes idle only when everything was stored; a refused count keeps it open.
  if (StoreView(mCPlt, mNAC, nullptr)) GoIdle();
}

void frmCPlt::GoIdle() {
  lblSysDes.SetCaption("Select item to Edit");
  lblNoEq.SetCaption("");
  lblNoEq.SetVisible(false);
  txtNoEq.SetText("");
  txtNoEq.SetVisible(false);
  cmdNoEq.SetVisible(false);
  cmdAddEq.SetVisible(false);
  cmdDelEq.SetVisible(false);
  cmdSame.SetVisible(false);
  cboACHRS.SetListIndex(-1);
  cboACHRS.SetVisible(false);
  lblEqNo.SetCaption("");
  lblEqNo.SetVisible(false);
  mItemNo = 0;  // stored already: clearing the selection stores nothing again
  cboEqNo.SetListIndex(-1);
  cboEqNo.SetVisible(false);
  cboChWPS.SetListIndex(-1);
  cboChWPS.SetVisible(false);
  lblSysNam.SetVisible(false);
  txtSysNam.SetText("");
  txtSysNam.SetVisible(false);
  lblTabHead.SetCaption("");
  lblTabHead.SetVisible(false);
  cboEqTyp.SetListIndex(-1);
  cboEqTyp.SetVisible(false);
  msgPlt.SetVisible(false);
  mnuE.SetEnabled(true);
  mnuDirExit.SetEnabled(true);
  cmdOK.SetVisible(false);
}

}  // namespace plant_input
