/*
 * Edits a working copy of the energy model at three levels (zones, their rooms, each room's fabric
 * components), with the zone, room and component shown held as 1-based numbers (0 for none) in
 * mCurZn, mCurRm and mCurFab. A count takes effect only through its Enter button, which checks it
 * and fills the next level's selection list with "1" to n. Changing a selection first stores the
 * boxes of the level shown and the levels below it, then shows the new item. Form_Load resets
 * every control, copies the program's model, derives the file names, reads the project's
 * constructions and then loads the model file if the project folder holds it. DataAsShown rebuilds
 * on a copy what a save would write, so unsaved edits can be detected.
 */
#include "energy_input/frm_egy_cal_input.h"

#include <string>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/project_paths.h"
#include "energy_input/energy_codes.h"
#include "energy_input/energy_file_names.h"
#include "energy_input/frm_code_lists.h"
#include "energy_input/model_check.h"
#include "energy_input/project_constructions.h"
#include "forms/control_array.h"
#include "forms/typed_input.h"

namespace energy_input {

using common::Integer;

namespace {

// A stored code as a list position; codes are kept within their lists.
void ShowCode(forms::ComboBox& list, int code) {
  // An empty list has nothing to select. A code outside the list shows its first entry, so code 7
  // in a five-item list shows position 0.
  if (list.ListCount() == 0) return;
  list.SetListIndex(code >= 0 && code < list.ListCount() ? code : 0);
}

// `defined` is how many constructions the tables hold and `kept` is the number the component still
// has. With defined 4 and kept 2 the text ends "Choose a construction from 1 to 4 (0 for none);
// the component keeps construction 2."
std::string ConstructionNumberRefused(int defined, int kept) {
  std::string text = "Construction No. outside range! ";
  text += defined < 1 ? "No constructions are defined yet (0 for none)"
                      : "Choose a construction from 1 to " + std::to_string(defined) + " (0 for none)";
  text += kept > 0 ? "; the component keeps construction " + std::to_string(kept) + "." : "; the component keeps none.";
  return text;
}

}  // namespace

// Each control is built with its frame or menu as parent. prog_ and egy_ refer to program-wide
// state that must outlive the window.
frmEgyCalInput::frmEgyCalInput(common::Program& prog, forms::Platform& platform, Windows windows)
    : Form(platform, "frmEgyCalInput"),
      fraZn(*this, "fraZn"),
      fraRm(*this, "fraRm"),
      fraFab(*this, "fraFab"),
      lblNZn(fraZn, "lblNZn"),
      lblZNo(fraZn, "lblZNo"),
      lblZnNam(fraZn, "lblZnNam"),
      lblNIZn(fraZn, "lblNIZn"),
      lblNRmIZ(fraZn, "lblNRmIZ"),
      txtNZn(fraZn, "txtNZn"),
      txtZnNam(fraZn, "txtZnNam"),
      txtNIZn(fraZn, "txtNIZn"),
      txtNRmIZ(fraZn, "txtNRmIZ"),
      cboZNo(fraZn, "cboZNo"),
      cmdEntNZn(fraZn, "cmdEntNZn"),
      cmdAZn(fraZn, "cmdAZn"),
      cmdDZn(fraZn, "cmdDZn"),
      cmdEntNRm(fraZn, "cmdEntNRm"),
      cmdEAC(fraZn, "cmdEAC"),
      lblRmNo(fraRm, "lblRmNo"),
      lblRmNam(fraRm, "lblRmNam"),
      lblRmTyp(fraRm, "lblRmTyp"),
      lblNIdRm(fraRm, "lblNIdRm"),
      lblRmArea(fraRm, "lblRmArea"),
      lblRmHgt(fraRm, "lblRmHgt"),
      lblNOcc(fraRm, "lblNOcc"),
      lblVent(fraRm, "lblVent"),
      lblTemp(fraRm, "lblTemp"),
      lblRH(fraRm, "lblRH"),
      lblLgtW(fraRm, "lblLgtW"),
      lblEqpW(fraRm, "lblEqpW"),
      lblNFabComp(fraRm, "lblNFabComp"),
      cboRmNo(fraRm, "cboRmNo"),
      cboRmTyp(fraRm, "cboRmTyp"),
      txtRmNam(fraRm, "txtRmNam"),
      txtNIdRm(fraRm, "txtNIdRm"),
      txtRmArea(fraRm, "txtRmArea"),
      txtRmHgt(fraRm, "txtRmHgt"),
      txtNOcc(fraRm, "txtNOcc"),
      txtVent(fraRm, "txtVent"),
      txtTemp(fraRm, "txtTemp"),
      txtRH(fraRm, "txtRH"),
      txtLgtW(fraRm, "txtLgtW"),
      txtEqpW(fraRm, "txtEqpW"),
      txtNFabComp(fraRm, "txtNFabComp"),
      cmdARm(fraRm, "cmdARm"),
      cmdDRm(fraRm, "cmdDRm"),
      cmdEntRmChar(fraRm, "cmdEntRmChar"),
      lblFabComp(fraFab, "lblFabComp"),
      lblCompL(fraFab, "lblCompL"),
      lblCompA(fraFab, "lblCompA"),
      lblCompTyp(fraFab, "lblCompTyp"),
      lblCompC(fraFab, "lblCompC"),
      lblOrient(fraFab, "lblOrient"),
      lblShMask(fraFab, "lblShMask"),
      cboFabComp(fraFab, "cboFabComp"),
      cboCompTyp(fraFab, "cboCompTyp"),
      cboOrient(fraFab, "cboOrient"),
      txtCompL(fraFab, "txtCompL"),
      txtCompA(fraFab, "txtCompA"),
      txtShMask(fraFab, "txtShMask"),
      txtCompC(forms::MakeControlArray<forms::TextBox, 2>(fraFab, "txtCompC")),
      cmdAExWall(fraFab, "cmdAExWall"),
      cmdDExWall(fraFab, "cmdDExWall"),
      cmdSelCons(fraFab, "cmdSelCons"),
      cmdSelShM(fraFab, "cmdSelShM"),
      cmdEntComp(fraFab, "cmdEntComp"),
      mnuF(*this, nullptr, "mnuF", "File"),
      mnuFLoad(*this, &mnuF, "mnuFLoad", "Load Building Data"),
      mnuFSave(*this, &mnuF, "mnuFSave", "Save Building Data"),
      mnuFReturn(*this, &mnuF, "mnuFReturn", "Return"),
      mnuE(*this, nullptr, "mnuE", "Edit"),
      mnuEConstr(*this, &mnuE, "mnuEConstr", "Fabric Constructions"),
      mnuEShMask(*this, &mnuE, "mnuEShMask", "Shading Mask"),
      mnuESIZn(*this, &mnuE, "mnuESIZn", "Air-side A/C System in Selected Zone"),
      mnuECPlt(*this, &mnuE, "mnuECPlt", "Central Plants"),
      mnuDirRet(*this, nullptr, "mnuDirRet", "Return"),
      prog_(prog),
      egy_(prog.energyInput),
      windows_(std::move(windows)) {
  // Layout sets captions, positions and list styles before any handler is attached.
  Layout();

  // A count typed makes its Enter button bold until it is entered.
  txtNZn.OnChange = [this] { cmdEntNZn.SetFontBold(true); };
  // Each count box bolds only its own Enter button, which marks a count typed but not yet entered;
  // DataAsShown reads the zone button's bold state for that purpose.
  txtNRmIZ.OnChange = [this] { cmdEntNRm.SetFontBold(true); };
  txtNFabComp.OnChange = [this] { cmdEntRmChar.SetFontBold(true); };
  // Each lambda captures the box pointer rather than the window, and runs DropLineBreaks on that
  // box at every change.
  for (forms::TextBox* box : {&txtZnNam, &txtRmNam, &txtCompL, &txtShMask})
    box->OnChange = [box] { DropLineBreaks(*box); };

  cmdEntNZn.OnClick = [this] { cmdEntNZn_Click(); };
  cmdEntNRm.OnClick = [this] { cmdEntNRm_Click(); };
  cmdEntRmChar.OnClick = [this] { cmdEntRmChar_Click(); };
  cmdEntComp.OnClick = [this] { cmdEntComp_Click(); };
  cboZNo.OnClick = [this] { cboZNo_Click(); };
  cboRmNo.OnClick = [this] { cboRmNo_Click(); };
  cboFabComp.OnClick = [this] { cboFabComp_Click(); };
  cboCompTyp.OnClick = [this] { cboCompTyp_Click(); };
  cmdAZn.OnClick = [this] { cmdAZn_Click(); };
  cmdARm.OnClick = [this] { cmdARm_Click(); };
  cmdAExWall.OnClick = [this] { cmdAExWall_Click(); };
  cmdDZn.OnClick = [this] { cmdDZn_Click(); };
  cmdDRm.OnClick = [this] { cmdDRm_Click(); };
  cmdDExWall.OnClick = [this] { cmdDExWall_Click(); };
  cmdSelCons.OnClick = [this] { cmdSelCons_Click(); };
  cmdSelShM.OnClick = [this] { cmdSelShM_Click(); };
  cmdEAC.OnClick = [this] { cmdEAC_Click(); };
  mnuFLoad.OnClick = [this] { mnuFLoad_Click(); };
  mnuFSave.OnClick = [this] { mnuFSave_Click(); };
  mnuFReturn.OnClick = [this] { mnuFReturn_Click(); };
  // The top-level Return menu and File > Return share one handler.
  mnuDirRet.OnClick = [this] { mnuFReturn_Click(); };
  mnuEConstr.OnClick = [this] { mnuEConstr_Click(); };
  mnuEShMask.OnClick = [this] { mnuEShMask_Click(); };
  mnuESIZn.OnClick = [this] { mnuESIZn_Click(); };
  mnuECPlt.OnClick = [this] { mnuECPlt_Click(); };

  // DataAsShown is the snapshot handed to EditsRecord, and SaveBuildingData is the action behind
  // the question asked before the window ends.
  EditsRecord<DataShown>([this] { return DataAsShown(); });
  AsksBeforeEnding("Save data before closing this form?", [this] { return SaveBuildingData(); });
}

void frmEgyCalInput::Layout() {
  SetCaption("Inputs for Energy Calculation");
  SetClientSize(9960, 7320);

  fraZn.SetCaption("Zone Characteristics");
  fraZn.Move(120, 120, 9720, 1680);
  lblNZn.SetCaption("Total No. of Unique Zones in Building (Max. 20) >");
  lblNZn.Move(120, 330, 3960, 255);
  txtNZn.Move(4200, 300, 615, 285);
  cmdEntNZn.SetCaption("Enter");
  cmdEntNZn.Move(4920, 270, 855, 345);
  cmdEAC.SetCaption("Edit AC for the Zone >");
  cmdEAC.Move(7200, 270, 2295, 345);
  lblZNo.SetCaption("Select Zone >");
  lblZNo.Move(120, 750, 1215, 255);
  cboZNo.Move(1440, 720, 855, 315);
  cmdAZn.SetCaption("Add");
  cmdAZn.Move(2400, 705, 615, 345);
  cmdDZn.SetCaption("Del");
  cmdDZn.Move(3120, 705, 615, 345);
  txtZnNam.Move(4200, 720, 3015, 285);
  lblZnNam.SetCaption("< Zone Name");
  lblZnNam.Move(7320, 750, 1215, 255);
  lblNIZn.SetCaption("# of Identical Zones >");
  lblNIZn.Move(120, 1230, 1815, 255);
  txtNIZn.Move(2040, 1200, 855, 285);
  lblNRmIZ.SetCaption("No. of Unique Rooms in Zone (Max. 12) >");
  lblNRmIZ.Move(3120, 1230, 3255, 255);
  txtNRmIZ.Move(6480, 1200, 615, 285);
  cmdEntNRm.SetCaption("Enter");
  cmdEntNRm.Move(7200, 1170, 855, 345);

  fraRm.SetCaption("Room Characteristics");
  fraRm.Move(120, 1920, 9720, 2700);
  lblRmNo.SetCaption("Select Room >");
  lblRmNo.Move(120, 330, 1215, 255);
  cboRmNo.Move(1440, 300, 855, 315);
  cmdARm.SetCaption("Add");
  cmdARm.Move(2400, 285, 615, 345);
  cmdDRm.SetCaption("Del");
  cmdDRm.Move(3120, 285, 615, 345);
  // Two rows of fields, each label above its box.
  struct Field {
    forms::Label& label;
    const char* caption;
    forms::Control& box;
    int width;
  };
  // Lays out one row from left to right. Each label is 255 high, and its box sits directly below
  // it at top + 255, 315 high for a combo box and 285 otherwise. Neighbours are 120 apart, so in
  // the first room row Room Type starts at 120 + 2295 + 120 = 2535.
  auto place = [](std::initializer_list<Field> row, int top) {
    int left = 120;
    for (const Field& f : row) {
      f.label.SetCaption(f.caption);
      f.label.Move(left, top, f.width, 255);
      f.box.Move(left, top + 255, f.width, f.box.Kind() == forms::ControlKind::ComboBox ? 315 : 285);
      left += f.width + 120;
    }
  };
  place({{lblRmNam, "Room Name", txtRmNam, 2295},
         {lblRmTyp, "Room Type", cboRmTyp, 1935},
         {lblNIdRm, "# of Identical Rms", txtNIdRm, 1575},
         {lblRmArea, "Area (sqm)", txtRmArea, 1095},
         {lblRmHgt, "Height (m)", txtRmHgt, 1095}},
        780);
  place({{lblNOcc, "# of Occupants", txtNOcc, 1335},
         {lblVent, "Vent. Rate (l/s-p)", txtVent, 1455},
         {lblTemp, "Rm Temp (C)", txtTemp, 1215},
         {lblRH, "Rm RH (%)", txtRH, 1095},
         {lblLgtW, "Lgt Ld (W/sqm)", txtLgtW, 1335},
         {lblEqpW, "Eqp Ld (W/sqm)", txtEqpW, 1335}},
        1440);
  lblNFabComp.SetCaption("No. of Fabric Components (Max. 10) >");
  lblNFabComp.Move(120, 2190, 3015, 255);
  txtNFabComp.Move(3240, 2160, 615, 285);
  cmdEntRmChar.SetCaption("Enter");
  cmdEntRmChar.Move(3960, 2130, 855, 345);

  fraFab.SetCaption("Fabric Component Characteristics");
  fraFab.Move(120, 4740, 9720, 2460);
  lblFabComp.SetCaption("Select Fabric Component >");
  lblFabComp.Move(120, 330, 2055, 255);
  cboFabComp.Move(2280, 300, 855, 315);
  cmdAExWall.SetCaption("Add");
  cmdAExWall.Move(3240, 285, 615, 345);
  cmdDExWall.SetCaption("Del");
  cmdDExWall.Move(3960, 285, 615, 345);
  place({{lblCompL, "Component Name", txtCompL, 2535},
         {lblCompA, "Area (sqm)", txtCompA, 1095},
         {lblCompTyp, "Component Type", cboCompTyp, 1815}},
        780);
  lblCompC.SetCaption("Construction >");
  lblCompC.Move(120, 1530, 1215, 255);
  txtCompC[0].Move(1440, 1500, 615, 285);
  txtCompC[1].Move(2160, 1500, 3015, 285);
  // The name box only mirrors the construction number through ConstructionName, so it cannot be
  // typed into.
  txtCompC[1].SetLocked(true);
  cmdSelCons.SetCaption("Sel");
  cmdSelCons.Move(5280, 1470, 615, 345);
  cboOrient.Move(6120, 1500, 975, 315);
  // Codes and zone, room and component numbers: chosen, never typed.
  for (forms::ComboBox* c : {&cboZNo, &cboRmNo, &cboFabComp, &cboRmTyp, &cboCompTyp, &cboOrient})
    c->SetStyle(forms::ComboStyle::DropDownList);
  lblOrient.SetCaption("< Orientation");
  lblOrient.Move(7200, 1530, 1215, 255);
  lblShMask.SetCaption("Shading Mask >");
  lblShMask.Move(120, 2010, 1215, 255);
  txtShMask.Move(1440, 1980, 3735, 285);
  cmdSelShM.SetCaption("Sel");
  cmdSelShM.Move(5280, 1950, 615, 345);
  cmdEntComp.SetCaption("Enter");
  cmdEntComp.Move(8520, 1950, 975, 345);

  // The Enter buttons start bold: no count has been taken yet.
  for (forms::CommandButton* b : {&cmdEntNZn, &cmdEntNRm, &cmdEntRmChar, &cmdEntComp}) b->SetFontBold(true);
}

// ---- internal steps ----

void frmEgyCalInput::FillNumbers(forms::ComboBox& list, int n) {
  // Position i of the list holds item i + 1, which the selection handlers rely on when they
  // compute ListIndex() + 1. An n of 0 or less leaves the list empty.
  list.Clear();
  for (int i = 1; i <= n; ++i) list.AddItem(std::to_string(i));
}

int frmEgyCalInput::TypedCount(const forms::TextBox& box) {
  // Text that TypedInteger cannot read gives -1, which the n < 1 tests of the Enter steps refuse.
  auto n = forms::TypedInteger(box.Text());
  return n ? *n : -1;
}

void frmEgyCalInput::ClearEgyModel() {
  // Clears the program's shading masks along with the working model. The Enter buttons are
  // unbolded because the count boxes are emptied and nothing is left to enter.
  mEgyModel = common::EnergyModel{};
  egy_.FabShMask = {};
  for (forms::TextBox* box : {&txtNZn, &txtZnNam, &txtNIZn, &txtNRmIZ, &txtNIdRm}) box->SetText("");
  cboZNo.Clear();
  mCurZn = 0;
  ClearRmControls();
  ClearFabCompControls();
  for (forms::CommandButton* b : {&cmdEntNZn, &cmdEntNRm, &cmdEntRmChar, &cmdEntComp}) b->SetFontBold(false);
}

void frmEgyCalInput::EmptyZnFields() {
  txtZnNam.SetText("");
  txtNIZn.SetText("");
  txtNRmIZ.SetText("");
}

void frmEgyCalInput::EmptyRmFields() {
  for (forms::TextBox* box : {&txtRmNam, &txtNIdRm, &txtRmArea, &txtRmHgt, &txtNOcc, &txtVent, &txtTemp, &txtRH,
                              &txtLgtW, &txtEqpW, &txtNFabComp})
    box->SetText("");
  ShowCode(cboRmTyp, 0);
}

void frmEgyCalInput::ClearRmControls() {
  cboRmNo.Clear();
  mCurRm = 0;
  EmptyRmFields();
}

void frmEgyCalInput::EmptyFabCompFields() {
  for (forms::TextBox* box : {&txtCompL, &txtCompA, &txtCompC[0], &txtCompC[1], &txtShMask}) box->SetText("");
  ShowCode(cboCompTyp, 0);
  ShowCode(cboOrient, 0);
}

void frmEgyCalInput::ClearFabCompControls() {
  cboFabComp.Clear();
  mCurFab = 0;
  EmptyFabCompFields();
}

// The zone boxes into the zone shown. A room count typed but not entered
// is taken only when the model can hold it.
void frmEgyCalInput::StoreZnData() {
  // Zone numbers run from 1 to kMaxZones; with no zone shown there is nothing to store.
  if (mCurZn < 1 || mCurZn > common::kMaxZones) return;
  mEgyModel.ZnName[mCurZn] = txtZnNam.Text();
  StoreTyped(*this, txtNIZn, mEgyModel.ZnNIdent[mCurZn]);
  int n = TypedCount(txtNRmIZ);
  // An empty problem text means the count is accepted. Otherwise the stored room count stays as it
  // was.
  if (RoomCountProblem(mEgyModel, mCurZn, n).empty()) mEgyModel.ZnNRm[mCurZn] = static_cast<Integer>(n);
}

void frmEgyCalInput::StoreRmData() {
  // Only zone and room being selected is checked here; the room number stays within the list that
  // cmdEntNRm filled.
  if (mCurZn < 1 || mCurRm < 1) return;
  const size_t z = static_cast<size_t>(mCurZn), r = static_cast<size_t>(mCurRm);
  auto& m = mEgyModel;
  m.RmName[z][r] = txtRmNam.Text();
  // The code stored is the list position, which matches the code ShowCode shows.
  m.RmType[z][r] = CodeOf(cboRmTyp);
  StoreTyped(*this, txtNIdRm, m.RmNIdent[z][r]);
  StoreTyped(*this, txtRmArea, m.RmArea[z][r]);
  StoreTyped(*this, txtRmHgt, m.RmHgt[z][r]);
  StoreTyped(*this, txtNOcc, m.RmNOcc[z][r]);
  StoreTyped(*this, txtVent, m.RmVent[z][r]);
  StoreTyped(*this, txtTemp, m.RmTemp[z][r]);
  StoreTyped(*this, txtRH, m.RmRH[z][r]);
  StoreTyped(*this, txtLgtW, m.RmLgtW[z][r]);
  StoreTyped(*this, txtEqpW, m.RmEqpW[z][r]);
  // A component count typed but not entered is taken only when the model
  // can hold it.
  int n = TypedCount(txtNFabComp);
  if (FabricCountProblem(m, mCurZn, mCurRm, n).empty()) m.RmNFab[z][r] = static_cast<Integer>(n);
}

bool frmEgyCalInput::StoreFabCompData() {
  // With no component shown nothing is refused, so the result is true.
  if (mCurZn < 1 || mCurRm < 1 || mCurFab < 1) return true;
  const size_t z = static_cast<size_t>(mCurZn), r = static_cast<size_t>(mCurRm), c = static_cast<size_t>(mCurFab);
  auto& m = mEgyModel;
  m.FabName[z][r][c] = txtCompL.Text();
  StoreTyped(*this, txtCompA, m.FabArea[z][r][c]);
  m.FabType[z][r][c] = CodeOf(cboCompTyp);
  m.FabOrient[z][r][c] = CodeOf(cboOrient);
  egy_.FabShMask[z][r][c] = txtShMask.Text();
  // A number typed must name a construction of the tables (or none); a
  // number the model already held is kept as it stands and left to the
  // check before a simulation.
  Integer& cons = m.FabCons[z][r][c];
  const int typed = TypedCount(txtCompC[0]);
  // A number equal to the one held passes unchecked, even if the tables have since shrunk below
  // it. For example, if the component holds 5 and only 3 constructions remain, typing 5 keeps 5.
  if (typed == cons) return true;
  if (ConstructionNumberProblem(m, mCurZn, mCurRm, mCurFab, typed, egy_.cons).empty()) {
    cons = static_cast<Integer>(typed);
    return true;
  }
  // The name, area, type, orientation and mask above are already stored; only the construction
  // number is refused.
  MsgBox(ConstructionNumberRefused(DefinedConstructions(egy_.cons), cons));
  return false;
}

std::string frmEgyCalInput::ConstructionName(int number) const {
  // Returns "" for 0, a negative number, or a number past the defined constructions.
  return number >= 1 && number <= DefinedConstructions(egy_.cons) ? egy_.cons.ConsName[static_cast<size_t>(number)]
                                                                  : "";
}

void frmEgyCalInput::ShowZnData() {
  const size_t z = static_cast<size_t>(mCurZn);
  txtZnNam.SetText(mEgyModel.ZnName[z]);
  ShowNumber(txtNIZn, mEgyModel.ZnNIdent[z]);
  // The room count is an integer shown through DisplayTextInt; the identical-zone count is shown
  // as a number by ShowNumber.
  txtNRmIZ.SetText(common::DisplayTextInt(mEgyModel.ZnNRm[z]));
}

// ---- unsaved work ----

// As Save Building Data takes the boxes: the component, then the zone
// Enter step (zone, room count, room). Each store is made on a copy.
frmEgyCalInput::DataShown frmEgyCalInput::DataAsShown() const {
  // Copies of the working model, the program's masks and its air-side record; nothing is untaken
  // yet.
  DataShown d{mEgyModel, egy_.FabShMask, egy_.ASSys, {}};
  // Row 1 holds a run's working values, never saved.
  d.airSide.DsgSensLd[1] = d.airSide.DsgTotLd[1] = d.airSide.DsgSAFlow[1] = {};
  d.airSide.DsgFanPres[1] = d.airSide.DsgFanPwr[1] = d.airSide.DsgCHWFlow[1] = {};
  // Each box whose text is not taken adds a line "FullName=Text", so two snapshots with different
  // untaken text compare unequal.
  auto untaken = [&d](const forms::TextBox& box) { d.untaken += box.FullName() + "=" + box.Text() + "\n"; };
  auto number = [&](const forms::TextBox& box, common::Single& field) {
    // Text that BoxSingle cannot read leaves the field as it was and is recorded as untaken.
    if (auto v = forms::BoxSingle(box))
      field = *v;
    else
      untaken(box);
  };
  // A count is taken when the model can hold it; any other text is untaken
  // unless it shows the count stored.
  auto count = [&](const forms::TextBox& box, Integer& field, bool fits) {
    // A count that fits is stored. Otherwise the text counts as untaken, unless it reads exactly
    // as the stored count would show.
    if (fits)
      field = static_cast<Integer>(TypedCount(box));
    else if (box.Text() != common::DisplayTextInt(field))
      untaken(box);
  };
  auto& m = d.model;
  // A bold zone Enter button means the zone count was typed but not entered; once entered, NoOfZn
  // already holds it.
  if (cmdEntNZn.Font().Bold) {
    const int n = TypedCount(txtNZn);
    count(txtNZn, m.NoOfZn, n >= 1 && ZoneCountProblem(n).empty());
  }
  const size_t z = static_cast<size_t>(mCurZn), r = static_cast<size_t>(mCurRm), c = static_cast<size_t>(mCurFab);
  // The component is stored first, as in the save order, so the construction check sees the
  // component's other fields as the boxes show them.
  if (mCurZn >= 1 && mCurRm >= 1 && mCurFab >= 1) {
    m.FabName[z][r][c] = txtCompL.Text();
    number(txtCompA, m.FabArea[z][r][c]);
    m.FabType[z][r][c] = CodeOf(cboCompTyp);
    m.FabOrient[z][r][c] = CodeOf(cboOrient);
    d.masks[z][r][c] = txtShMask.Text();
    const int typed = TypedCount(txtCompC[0]);
    count(txtCompC[0], m.FabCons[z][r][c],
          ConstructionNumberProblem(m, mCurZn, mCurRm, mCurFab, typed, egy_.cons).empty());
  }
  if (mCurZn >= 1 && mCurZn <= common::kMaxZones) {
    m.ZnName[z] = txtZnNam.Text();
    number(txtNIZn, m.ZnNIdent[z]);
    const int n = TypedCount(txtNRmIZ);
    // As in EnterZone, a room count below 1 never fits.
    count(txtNRmIZ, m.ZnNRm[z], n >= 1 && RoomCountProblem(m, mCurZn, n).empty());
  }
  // The room comes last, after the zone's room count has been taken from its box.
  if (mCurZn >= 1 && mCurRm >= 1) {
    m.RmName[z][r] = txtRmNam.Text();
    m.RmType[z][r] = CodeOf(cboRmTyp);
    number(txtNIdRm, m.RmNIdent[z][r]);
    number(txtRmArea, m.RmArea[z][r]);
    number(txtRmHgt, m.RmHgt[z][r]);
    number(txtNOcc, m.RmNOcc[z][r]);
    number(txtVent, m.RmVent[z][r]);
    number(txtTemp, m.RmTemp[z][r]);
    number(txtRH, m.RmRH[z][r]);
    number(txtLgtW, m.RmLgtW[z][r]);
    number(txtEqpW, m.RmEqpW[z][r]);
    const int n = TypedCount(txtNFabComp);
    count(txtNFabComp, m.RmNFab[z][r], FabricCountProblem(m, mCurZn, mCurRm, n).empty());
  }
  return d;
}

// ---- loading ----

void frmEgyCalInput::Form_Load() {
  // The code lists are filled before the Clear calls, because ShowCode leaves an empty list
  // unchanged.
  egy_.ConsFormMode = 0;
  txtNZn.SetText("");
  cboZNo.Clear();
  EmptyZnFields();
  mCurZn = 0;
  FillCodes(cboRmTyp, kRoomTypes);
  ClearRmControls();
  FillCodes(cboCompTyp, kFabricTypes);
  FillCodes(cboOrient, kOrientations);
  ClearFabCompControls();
  // The working copy starts from the program's model whether or not a file is found below.
  mEgyModel = egy_.EgyModel;
  ownEci_.clear();
  ownAss_.clear();
  // The own and unread file records are reset, so a save after this load asks again as needed.
  unreadEci_ = unreadAss_ = {};

  const std::string& projFile = prog_.building.Bldg.ProjFile;
  // Without a project file the window stays empty, with the Enter buttons still bold from Layout.
  if (projFile.empty()) return;
  // Each input file name is derived from the project file with its own code.
  egy_.ConsFile = EnergyFileName(projFile, "CON");
  egy_.EciFile = EnergyFileName(projFile, "ECI");
  egy_.AssFile = EnergyFileName(projFile, "ASS");
  // The model is looked for in the project folder alone. A model the
  // window cannot read is not its own file: a save over it asks first.
  const std::string eci = common::ResolveProjectFile(egy_.EciFile, prog_.building.ProjDir);

  // Constructions are read before the model so that construction numbers can be named and checked.
  // A failure shows its message, and any outcome other than Read stops the load with the Enter
  // buttons still bold.
  ConsLoadResult cons = ReadProjectConstructions(prog_);
  if (cons.outcome == ConsLoad::Failed) MsgBox(cons.message);
  if (cons.outcome != ConsLoad::Read) return;

  for (forms::CommandButton* b : {&cmdEntNZn, &cmdEntNRm, &cmdEntRmChar, &cmdEntComp}) b->SetFontBold(false);
  // The model file is loaded only if it exists in the project folder.
  if (common::FindExisting(eci)) LoadBuildingData();
}

// ---- counts ----

void frmEgyCalInput::cmdEntNZn_Click() {
  // A count entered makes at least one zone.
  int n = TypedCount(txtNZn);
  // Refuses 0, an empty box and unreadable text (-1), as well as any count that ZoneCountProblem
  // rejects.
  if (n < 1 || !ZoneCountProblem(n).empty()) {
    MsgBox("No. of Zones outside range!");
    return;
  }
  cmdEntNZn.SetFontBold(false);
  mEgyModel.NoOfZn = static_cast<Integer>(n);
  FillNumbers(cboZNo, n);
  // Position 0 selects zone 1 in the freshly filled list.
  cboZNo.SetListIndex(0);
}

void frmEgyCalInput::cmdEntNRm_Click() { EnterZone(); }

bool frmEgyCalInput::EnterZone() {
  // With no zone shown there is nothing to refuse, so the result is true.
  if (mCurZn < 1) return true;
  int n = TypedCount(txtNRmIZ);
  // The button is unbolded even when the count is refused.
  cmdEntNRm.SetFontBold(false);
  if (n < 1 || !RoomCountProblem(mEgyModel, mCurZn, n).empty()) {
    MsgBox("No. of Rooms outside range!");
    return false;
  }
  const size_t z = static_cast<size_t>(mCurZn);
  // The zone fields are written directly rather than through StoreZnData, because the room count
  // has just been checked.
  mEgyModel.ZnName[z] = txtZnNam.Text();
  StoreTyped(*this, txtNIZn, mEgyModel.ZnNIdent[z]);
  mEgyModel.ZnNRm[z] = static_cast<Integer>(n);
  // The component and room are stored before the Clear calls reset mCurFab and mCurRm to 0; after
  // that these stores would do nothing.
  bool taken = StoreFabCompData();
  StoreRmData();
  ClearFabCompControls();
  ClearRmControls();
  // The room list is refilled with nothing selected, so no room is shown until one is chosen.
  FillNumbers(cboRmNo, n);
  return taken;
}

void frmEgyCalInput::cmdEntRmChar_Click() {
  // The button is unbolded before the selection test, so a click with no room shown also clears
  // the bold state.
  cmdEntRmChar.SetFontBold(false);
  if (mCurZn < 1 || mCurRm < 1) return;
  int n = TypedCount(txtNFabComp);
  if (n < 1 || !FabricCountProblem(mEgyModel, mCurZn, mCurRm, n).empty()) {
    MsgBox("No. of Fabric Components outside range!");
    return;
  }
  // The room goes first, then the component it holds, before the component list is refilled for
  // the new count.
  StoreRmData();
  StoreFabCompData();
  ClearFabCompControls();
  FillNumbers(cboFabComp, n);
}

// Any refusal is reported by StoreFabCompData itself.
void frmEgyCalInput::cmdEntComp_Click() { StoreFabCompData(); }

// ---- selections ----

void frmEgyCalInput::cboZNo_Click() {
  // The old zone's component and room are stored while their numbers are still set. Clearing then
  // resets them to 0, and the zone boxes are stored last while mCurZn still names the old zone.
  if (mCurZn > 0) {
    StoreFabCompData();
    StoreRmData();
    ClearFabCompControls();
    ClearRmControls();
    StoreZnData();
  }
  // A ListIndex of -1 (nothing selected) gives zone 0.
  mCurZn = cboZNo.ListIndex() + 1;
  if (mCurZn < 1) {
    EmptyZnFields();
    return;
  }
  ShowZnData();
  int rooms = mEgyModel.ZnNRm[static_cast<size_t>(mCurZn)];
  // A valid stored room count enters the zone automatically and fills the room list; for example,
  // ZnNRm 3 lists "1", "2" and "3".
  if (rooms >= 1 && RoomCountProblem(mEgyModel, mCurZn, rooms).empty()) cmdEntNRm_Click();
}

void frmEgyCalInput::cboRmNo_Click() {
  // The shown room and its component are stored only while both a zone and a room are selected.
  if (mCurZn >= 1 && mCurRm >= 1) {
    StoreFabCompData();
    StoreRmData();
    ClearFabCompControls();
  }
  mCurRm = cboRmNo.ListIndex() + 1;
  if (mCurZn < 1 || mCurRm < 1) {
    ClearRmControls();
    return;
  }
  const size_t z = static_cast<size_t>(mCurZn), r = static_cast<size_t>(mCurRm);
  const auto& m = mEgyModel;
  txtRmNam.SetText(m.RmName[z][r]);
  ShowCode(cboRmTyp, m.RmType[z][r]);
  ShowNumber(txtNIdRm, m.RmNIdent[z][r]);
  ShowNumber(txtRmArea, m.RmArea[z][r]);
  ShowNumber(txtRmHgt, m.RmHgt[z][r]);
  ShowNumber(txtNOcc, m.RmNOcc[z][r]);
  ShowNumber(txtVent, m.RmVent[z][r]);
  ShowNumber(txtTemp, m.RmTemp[z][r]);
  ShowNumber(txtRH, m.RmRH[z][r]);
  ShowNumber(txtLgtW, m.RmLgtW[z][r]);
  ShowNumber(txtEqpW, m.RmEqpW[z][r]);
  txtNFabComp.SetText(common::DisplayTextInt(m.RmNFab[z][r]));
  int fabs = m.RmNFab[z][r];
  // A valid stored component count fills the component list just as if Enter had been clicked.
  if (fabs >= 1 && FabricCountProblem(m, mCurZn, mCurRm, fabs).empty()) cmdEntRmChar_Click();
}

void frmEgyCalInput::cboFabComp_Click() {
  if (mCurZn < 1 || mCurRm < 1) return;
  // The previous component is stored before the number changes, so its boxes are not lost.
  if (mCurFab > 0) StoreFabCompData();
  mCurFab = cboFabComp.ListIndex() + 1;
  if (mCurFab < 1) return;
  const size_t z = static_cast<size_t>(mCurZn), r = static_cast<size_t>(mCurRm), c = static_cast<size_t>(mCurFab);
  const auto& m = mEgyModel;
  txtCompL.SetText(m.FabName[z][r][c]);
  ShowNumber(txtCompA, m.FabArea[z][r][c]);
  // The type first: choosing a roof or floor sets the orientation, and
  // the stored orientation must be what shows.
  ShowCode(cboCompTyp, m.FabType[z][r][c]);
  int cons = m.FabCons[z][r][c];
  txtCompC[0].SetText(common::DisplayTextInt(cons));
  // The name box follows the stored number; it is empty for 0 or for a number the tables no longer
  // hold.
  txtCompC[1].SetText(ConstructionName(cons));
  ShowCode(cboOrient, m.FabOrient[z][r][c]);
  txtShMask.SetText(egy_.FabShMask[z][r][c]);
}

void frmEgyCalInput::cboCompTyp_Click() {
  int type = cboCompTyp.ListIndex();
  // A roof or floor/ceiling forces the orientation to horizontal; list positions equal the codes,
  // as ShowCode relies on.
  if (type == kRoof || type == kFloorCeiling) cboOrient.SetListIndex(kHorizontal);
}

}  // namespace energy_input
