/*
 * Runs the building window. Three identical bands of controls (foundation, floor and services) are
 * laid out and wired from the `bands_` table, and each event runs one operation parameterised by
 * the band's Kind. Each operation keeps three things in step. These are the kind's row arrays in
 * `prog_.building.Bldg` (file, name, qty and count), the name and number list boxes, and the
 * kind's selection branch in `prog_.assess.sel`. Add and Edit pass a group to the modal group
 * editor through CurGrp and copy it back once the editor closes. Return, or closing by the frame,
 * stores the floor area and the counts through StoreBuilding.
 */
#include "building/frm_bldg_sys_input.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "assessment/selection_branch.h"
#include "building/group_kind_tables.h"
#include "building/project_file.h"
#include "common/number_text.h"
#include "forms/keys.h"
#include "forms/typed_input.h"

namespace building {

using assessment::SelectionBranchOf;
using common::Single;

namespace {

// Top of each band, indexed by Kind. Each band sits 120 below its separator line: 1560 below Line1
// at 1440, 3480 below Line2 at 3360, 5400 below Line3 at 5280. Consecutive bands are 1920 apart.
constexpr int kBandTop[3] = {1560, 3480, 5400};

}  // namespace

// `bands_` holds references to the controls, so it must be initialised after them. The header
// declares it last, and members are built in declaration order. The option buttons are children of
// their frames. The codes 100, 200 and 300 are the grpType keys given to BldgGroupListOf and
// SelectionBranchOf.
frmBldgSysInput::frmBldgSysInput(common::Program& prog, forms::Platform& platform, forms::Form& groupEditor,
                                 std::function<void()> showMain)
    : Form(platform, "frmBldgSysInput"),
      lblProjName(*this, "lblProjName"),
      lblCFA(*this, "lblCFA"),
      txtProjName(*this, "txtProjName"),
      txtCFA(*this, "txtCFA"),
      cmdReturn(*this, "cmdReturn"),
      Line1(*this, "Line1"),
      Line2(*this, "Line2"),
      Line3(*this, "Line3"),
      cmdFdnUp(*this, "cmdFdnUp"),
      cmdFdnDn(*this, "cmdFdnDn"),
      lblFoundationName(*this, "lblFoundationName"),
      lblFdnNo(*this, "lblFdnNo"),
      lstFoundationName(*this, "lstFoundationName"),
      lstFdnNo(*this, "lstFdnNo"),
      cmdAddFoundation(*this, "cmdAddFoundation"),
      cmdEditFoundation(*this, "cmdEditFoundation"),
      cmdDeleteFoundation(*this, "cmdDeleteFoundation"),
      lblFdnAssess(*this, "lblFdnAssess"),
      Frame1(*this, "Frame1"),
      Option1(Frame1, "Option1"),
      Option2(Frame1, "Option2"),
      Option3(Frame1, "Option3"),
      chkFdn(*this, "chkFdn"),
      cmdFlrUp(*this, "cmdFlrUp"),
      cmdFlrDn(*this, "cmdFlrDn"),
      lblFloorName(*this, "lblFloorName"),
      lblFlrNo(*this, "lblFlrNo"),
      lstFloorName(*this, "lstFloorName"),
      lstFlrNo(*this, "lstFlrNo"),
      cmdAddFloor(*this, "cmdAddFloor"),
      cmdEditFloor(*this, "cmdEditFloor"),
      cmdDeleteFloor(*this, "cmdDeleteFloor"),
      lblFlrAssess(*this, "lblFlrAssess"),
      Frame2(*this, "Frame2"),
      Option4(Frame2, "Option4"),
      Option5(Frame2, "Option5"),
      Option6(Frame2, "Option6"),
      chkFlr(*this, "chkFlr"),
      cmdSerUp(*this, "cmdSerUp"),
      cmdSerDn(*this, "cmdSerDn"),
      lblServicesName(*this, "lblServicesName"),
      lblSerNo(*this, "lblSerNo"),
      lstServicesName(*this, "lstServicesName"),
      lstSerNo(*this, "lstSerNo"),
      cmdAddServices(*this, "cmdAddServices"),
      cmdEditServices(*this, "cmdEditServices"),
      cmdDeleteServices(*this, "cmdDeleteServices"),
      lblSerAssess(*this, "lblSerAssess"),
      Frame3(*this, "Frame3"),
      Option7(Frame3, "Option7"),
      Option8(Frame3, "Option8"),
      Option9(Frame3, "Option9"),
      chkSer(*this, "chkSer"),
      prog_(prog),
      groupEditor_(groupEditor),
      showMain_(std::move(showMain)),
      bands_{{{100, "Foundation", lstFoundationName, lstFdnNo, cmdAddFoundation, cmdEditFoundation, cmdDeleteFoundation,
               cmdFdnUp, cmdFdnDn, chkFdn, Option1, Option2, Option3},
              {200, "Floor", lstFloorName, lstFlrNo, cmdAddFloor, cmdEditFloor, cmdDeleteFloor, cmdFlrUp, cmdFlrDn,
               chkFlr, Option4, Option5, Option6},
              {300, "Services", lstServicesName, lstSerNo, cmdAddServices, cmdEditServices, cmdDeleteServices, cmdSerUp,
               cmdSerDn, chkSer, Option7, Option8, Option9}}} {
  Layout();
  WireHandlers();
}

void frmBldgSysInput::Layout() {
  SetCaption("Building and System");
  SetClientSize(8655, 6975);
  lblProjName.SetCaption("Project Name");
  lblProjName.Move(600, 360, 3615, 255);
  txtProjName.Move(600, 600, 3615, 285);
  txtProjName.SetLocked(true);  // shown only: the name is set in the main window
  lblCFA.SetCaption("CFA (sqm)");
  lblCFA.Move(4320, 360, 1215, 255);
  txtCFA.Move(4320, 600, 1215, 285);
  cmdReturn.SetCaption("Return");
  cmdReturn.Move(6360, 240, 1695, 375);
  Line1.SetPoints(120, 1440, 8535, 1440);
  Line2.SetPoints(120, 3360, 8535, 3360);
  Line3.SetPoints(120, 5280, 8535, 5280);
  // The headings and the frame are passed separately because Band holds only the controls that the
  // operations touch.
  LayoutBand(bands_[kFdn], lblFoundationName, lblFdnNo, lblFdnAssess, Frame1, "Foundation Name", kBandTop[kFdn]);
  LayoutBand(bands_[kFlr], lblFloorName, lblFlrNo, lblFlrAssess, Frame2, "Floor Name", kBandTop[kFlr]);
  LayoutBand(bands_[kSer], lblServicesName, lblSerNo, lblSerAssess, Frame3, "Services Name", kBandTop[kSer]);
}

// Places every control relative to the band's `top`. For the floor band (top 3480), the up button
// is at 3720, the down button at 4080, the heading at 3420, and the lists run from 3680 for 1230
// down to 4910. The option positions are inside the frame, and Skip All sits at top+1200, just
// below the frame's bottom at top+1175.
void frmBldgSysInput::LayoutBand(Band& b, forms::Label& nameHead, forms::Label& numberHead, forms::Label& assessHead,
                                 forms::Frame& frame, const char* nameCaption, int top) {
  // The arrow glyphs stand for the arrow pictures of the move buttons.
  b.up.SetCaption("\u25B2");
  b.up.Move(240, top + 240, 255, 255);
  b.dn.SetCaption("\u25BC");
  b.dn.Move(240, top + 600, 255, 255);
  nameHead.SetCaption(nameCaption);
  nameHead.Move(600, top - 60, 3615, 255);
  b.names.Move(600, top + 200, 3615, 1230);
  numberHead.SetCaption("No. in Building");
  numberHead.Move(4320, top - 60, 1215, 255);
  b.numbers.Move(4320, top + 200, 1215, 1230);
  // Copied into a std::string so that "Add " + word concatenates text; adding two character
  // pointers would not.
  std::string word = b.word;
  b.add.SetCaption("Add " + word);
  b.add.Move(5640, top + 200, 1575, 375);
  b.edit.SetCaption("Edit " + word);
  b.edit.Move(5640, top + 620, 1575, 375);
  b.del.SetCaption("Delete " + word);
  b.del.Move(5640, top + 1040, 1575, 375);
  assessHead.SetCaption("Comp(s) to be Assessed");
  assessHead.Move(7320, top - 60, 1215, 375);
  frame.SetCaption("");
  frame.Move(7320, top + 320, 1095, 855);
  b.all.SetCaption("All");
  b.all.Move(120, 60, 855, 255);
  b.some.SetCaption("Some");
  b.some.Move(120, 310, 855, 255);
  b.none.SetCaption("None");
  b.none.Move(120, 560, 855, 255);
  b.skip.SetCaption("Skip All");
  b.skip.Move(7320, top + 1200, 1095, 255);
}

// Each control's event calls the public handler of the same name, which forwards to the kind's
// operation. KeyDown passes the key code by reference so that the handler can change it.
void frmBldgSysInput::WireHandlers() {
  cmdReturn.OnClick = [this] { cmdReturn_Click(); };
  cmdAddFoundation.OnClick = [this] { cmdAddFoundation_Click(); };
  cmdAddFloor.OnClick = [this] { cmdAddFloor_Click(); };
  cmdAddServices.OnClick = [this] { cmdAddServices_Click(); };
  cmdEditFoundation.OnClick = [this] { cmdEditFoundation_Click(); };
  cmdEditFloor.OnClick = [this] { cmdEditFloor_Click(); };
  cmdEditServices.OnClick = [this] { cmdEditServices_Click(); };
  cmdDeleteFoundation.OnClick = [this] { cmdDeleteFoundation_Click(); };
  cmdDeleteFloor.OnClick = [this] { cmdDeleteFloor_Click(); };
  cmdDeleteServices.OnClick = [this] { cmdDeleteServices_Click(); };
  cmdFdnUp.OnClick = [this] { cmdFdnUp_Click(); };
  cmdFlrUp.OnClick = [this] { cmdFlrUp_Click(); };
  cmdSerUp.OnClick = [this] { cmdSerUp_Click(); };
  cmdFdnDn.OnClick = [this] { cmdFdnDn_Click(); };
  cmdFlrDn.OnClick = [this] { cmdFlrDn_Click(); };
  cmdSerDn.OnClick = [this] { cmdSerDn_Click(); };
  lstFoundationName.OnClick = [this] { lstFoundationName_Click(); };
  lstFloorName.OnClick = [this] { lstFloorName_Click(); };
  lstServicesName.OnClick = [this] { lstServicesName_Click(); };
  lstFoundationName.OnDblClick = [this] { lstFoundationName_DblClick(); };
  lstFloorName.OnDblClick = [this] { lstFloorName_DblClick(); };
  lstServicesName.OnDblClick = [this] { lstServicesName_DblClick(); };
  lstFoundationName.OnKeyDown = [this](int& key, int shift) { lstFoundationName_KeyDown(key, shift); };
  lstFloorName.OnKeyDown = [this](int& key, int shift) { lstFloorName_KeyDown(key, shift); };
  lstServicesName.OnKeyDown = [this](int& key, int shift) { lstServicesName_KeyDown(key, shift); };
  lstFdnNo.OnClick = [this] { lstFdnNo_Click(); };
  lstFlrNo.OnClick = [this] { lstFlrNo_Click(); };
  lstSerNo.OnClick = [this] { lstSerNo_Click(); };
  chkFdn.OnClick = [this] { chkFdn_Click(); };
  chkFlr.OnClick = [this] { chkFlr_Click(); };
  chkSer.OnClick = [this] { chkSer_Click(); };
  Option1.OnClick = [this] { Option1_Click(); };
  Option2.OnClick = [this] { Option2_Click(); };
  Option3.OnClick = [this] { Option3_Click(); };
  Option4.OnClick = [this] { Option4_Click(); };
  Option5.OnClick = [this] { Option5_Click(); };
  Option6.OnClick = [this] { Option6_Click(); };
  Option7.OnClick = [this] { Option7_Click(); };
  Option8.OnClick = [this] { Option8_Click(); };
  Option9.OnClick = [this] { Option9_Click(); };
}

// ---- Load and Return ----

void frmBldgSysInput::Form_Load() {
  // Both lists of every band are emptied before anything is read, so reloading never doubles the
  // rows.
  auto& bldg = prog_.building.Bldg;
  for (Band& b : bands_) {
    b.names.Clear();
    b.numbers.Clear();
  }
  txtCFA.SetText("");
  for (int k = kFdn; k <= kSer; ++k) {
    Band& b = bands_[static_cast<size_t>(k)];
    SetEditDelete(static_cast<Kind>(k), false);
    // The Skip All box shows 1 for any nonzero skip flag in the kind's branch.
    auto branch = SelectionBranchOf(prog_.assess.sel, b.grpType);
    b.skip.SetValue(branch->skip != 0 ? 1 : 0);
    // The options start cleared and disabled. OptionDisplay enables them again once a row is
    // selected, or, outside the floor band, on any name click.
    for (forms::OptionButton* o : {&b.all, &b.some, &b.none}) {
      o->SetValue(false);
      o->SetEnabled(false);
    }
  }
  txtProjName.SetText(bldg.ProjName);
  forms::ShowNumber(txtCFA, bldg.CFA, common::ShortText);
  // Without a project file the lists stay empty, even though the name and the floor area are still
  // shown.
  if (bldg.ProjFile.empty()) return;
  for (Band& b : bands_) {
    auto rows = BldgGroupListOf(bldg, b.grpType);
    // A count beyond the rows of the list shows every row it can.
    int count = std::clamp<int>(rows->count, 0, static_cast<int>(rows->name.size()));
    for (int i = 0; i < count; ++i) {
      b.names.AddItem(rows->name[static_cast<size_t>(i)]);
      b.numbers.AddItem(common::ShortText(rows->qty[static_cast<size_t>(i)]));
    }
  }
}

// The floor area is checked before anything is written, so a failure leaves both CFA and the
// counts as they were. Each count becomes the row count of its name list, which Add and Delete
// already keep equal to the stored count.
bool frmBldgSysInput::StoreBuilding() {
  auto& bldg = prog_.building.Bldg;
  auto cfa = forms::BoxSingle(txtCFA);
  if (!cfa) {
    MsgBox("The construction floor area is too large to be stored.");
    return false;
  }
  bldg.CFA = *cfa;
  for (Band& b : bands_) BldgGroupListOf(bldg, b.grpType)->count = static_cast<common::Integer>(b.names.ListCount());
  return true;
}

// `bldg` is taken by value, so only this copy receives the typed floor area. When the window is
// not loaded, the text is that of the record exactly as given.
std::string frmBldgSysInput::BuildingAsShown(common::BldgRec bldg) const {
  if (!IsLoaded()) return building::ProjectFileText(bldg);
  auto cfa = forms::BoxSingle(txtCFA);
  if (cfa) bldg.CFA = *cfa;
  // A floor area that cannot be stored differs from every stored one.
  return building::ProjectFileText(bldg) + (cfa ? "" : "\n" + txtCFA.Text());
}

// When storing fails, the window stays open and the main window is not shown. `showMain_` may be
// empty.
void frmBldgSysInput::cmdReturn_Click() {
  if (!StoreBuilding()) return;
  if (showMain_) showMain_();
  Unload();
}

// Only unload mode 0 stores. If the floor area cannot be stored, the close is cancelled; other
// modes close without storing.
void frmBldgSysInput::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == 0 && !StoreBuilding()) cancel = 1;
}

// ---- Selecting a row ----

void frmBldgSysInput::SetEditDelete(Kind k, bool enabled) {
  bands_[k].edit.SetEnabled(enabled);
  bands_[k].del.SetEnabled(enabled);
}

// A click that leaves no row (index -1) does not disable Edit and Delete, but SelGrpIdx still
// becomes -1. The number list follows the name list's selection.
void frmBldgSysInput::NameSelected(Kind k) {
  Band& b = bands_[k];
  int row = b.names.ListIndex();
  if (row >= 0) SetEditDelete(k, true);
  prog_.building.SelGrpIdx = static_cast<common::Integer>(row);
  b.numbers.SetListIndex(row);
  OptionDisplay(k);
}

// Only mirrors the selection into the name list. Neither SelGrpIdx nor the options are set here.
void frmBldgSysInput::NumberSelected(Kind k) {
  Band& b = bands_[k];
  int row = b.numbers.ListIndex();
  if (row >= 0) SetEditDelete(k, true);
  b.names.SetListIndex(row);
}

// Enter on the name list edits the selected row, as a double click does. `shift` is ignored.
void frmBldgSysInput::NameKeyDown(Kind k, int& keyCode, int shift) {
  (void)shift;
  if (keyCode == forms::keys::Return) Edit(k);
}

// When no row is selected, NameSelected runs directly, so SelGrpIdx becomes -1 and the number list
// is cleared as well.
void frmBldgSysInput::ClearSelection(Kind k) {
  Band& b = bands_[k];
  if (b.names.ListIndex() != -1) {
    b.names.SetListIndex(-1);
  } else {
    NameSelected(k);
  }
}

// ---- Selection for assessment ----

void frmBldgSysInput::OptionDisplay(Kind k) {
  Band& b = bands_[k];
  int row = b.names.ListIndex();
  // Floors enable their options only for a selected group.
  if (k != kFlr || row >= 0) {
    b.all.SetEnabled(true);
    b.none.SetEnabled(true);
  }
  if (row < 0) return;
  Single factor = SelectionBranchOf(prog_.assess.sel, b.grpType)->grp[static_cast<size_t>(row)];
  if (factor == 1.0f) {
    b.all.SetValue(true);
  } else if (factor == 0.0f) {
    b.none.SetValue(true);
  } else {
    b.some.SetEnabled(true);
    b.some.SetValue(true);
  }
}

// A box value of 1 stores skip 1; any other value stores 0.
void frmBldgSysInput::SkipAllClicked(Kind k) {
  Band& b = bands_[k];
  SelectionBranchOf(prog_.assess.sel, b.grpType)->skip = static_cast<common::Integer>(b.skip.Value() == 1 ? 1 : 0);
}

// SelGrpIdx is recorded before the row check, so it becomes -1 when nothing is selected. The group
// is set wholly assessed (factor 1) and resetComp is called for its row. Some is disabled because
// All and None cover the row.
void frmBldgSysInput::OptionAll(Kind k) {
  Band& b = bands_[k];
  int row = b.names.ListIndex();
  prog_.building.SelGrpIdx = static_cast<common::Integer>(row);
  if (row < 0) return;
  auto branch = SelectionBranchOf(prog_.assess.sel, b.grpType);
  branch->grp[static_cast<size_t>(row)] = 1.0f;
  branch->resetComp(prog_.assess.sel, row, 0);
  b.some.SetEnabled(false);
}

// 0.5 marks the group as partly assessed. The component choices are left as they are.
void frmBldgSysInput::OptionSome(Kind k) {
  Band& b = bands_[k];
  int row = b.names.ListIndex();
  prog_.building.SelGrpIdx = static_cast<common::Integer>(row);
  if (row < 0) return;
  SelectionBranchOf(prog_.assess.sel, b.grpType)->grp[static_cast<size_t>(row)] = 0.5f;
}

void frmBldgSysInput::OptionNone(Kind k) {
  Band& b = bands_[k];
  int row = b.names.ListIndex();
  prog_.building.SelGrpIdx = static_cast<common::Integer>(row);
  if (row < 0) return;
  SelectionBranchOf(prog_.assess.sel, b.grpType)->grp[static_cast<size_t>(row)] = 0.0f;
  b.some.SetEnabled(false);
}

// Reads the first NoOfComp component factors of row `s`, taking the count from CurGrp as the
// editor left it and clamping it to the table. For example, All shown with factors {1, 0.5, 1} and
// NoOfComp 3 is not wholly assessed, so Some is enabled and set. Some shown with {1, 1} sets All.
// A None choice is never changed.
void frmBldgSysInput::RederiveAfterEdit(Kind k, int s) {
  Band& b = bands_[k];
  const auto& comp = SelectionBranchOf(prog_.assess.sel, b.grpType)->comp[static_cast<size_t>(s)];
  int count = std::clamp<int>(prog_.building.CurGrp.NoOfComp, 0, static_cast<int>(comp.size()));
  bool allWhole = std::all_of(comp.begin(), comp.begin() + count, [](Single f) { return f == 1.0f; });
  if (b.all.Value()) {
    if (!allWhole) {
      b.some.SetEnabled(true);
      b.some.SetValue(true);
    }
  } else if (b.some.Value()) {
    if (allWhole) b.all.SetValue(true);
  }
}

// ---- The list commands ----

void frmBldgSysInput::Add(Kind k) {
  auto& st = prog_.building;
  Band& b = bands_[k];
  auto rows = BldgGroupListOf(st.Bldg, b.grpType);
  int n = b.names.ListCount();
  int capacity = static_cast<int>(rows->name.size());
  if (n >= capacity) {
    MsgBox("No more " + std::string(b.word) + " groups can be added: a building holds at most " +
           std::to_string(capacity) + ".");
    return;
  }
  int s = b.names.ListIndex();
  // SelGrpIdx -1 tells the editor that the group has no row yet. The editor is modal, so the code
  // after Show runs only once it closes.
  st.GrpType = b.grpType;
  st.GrpTypeName = b.word;
  st.SelGrpIdx = -1;
  st.CurGrp.GrpFile.clear();
  st.CurGrp.GrpName.clear();
  st.CurGrp.GrpQty = 0;
  groupEditor_.Show(true);
  // Nothing comes back for an editor left without a name, nor for a group
  // that was never saved or loaded: it has no file to stand for.
  if (st.CurGrp.GrpName.empty() || st.CurGrp.GrpFile.empty()) return;

  int at = s + 1;
  for (int i = n; i > at; --i) {
    auto from = static_cast<size_t>(i - 1), to = static_cast<size_t>(i);
    rows->file[to] = rows->file[from];
    rows->name[to] = rows->name[from];
    rows->qty[to] = rows->qty[from];
  }
  auto row = static_cast<size_t>(at);
  rows->file[row] = st.CurGrp.GrpFile;
  rows->name[row] = st.CurGrp.GrpName;
  rows->qty[row] = st.CurGrp.GrpQty;
  b.names.AddItem(st.CurGrp.GrpName, at);
  b.numbers.AddItem(common::ShortText(st.CurGrp.GrpQty), at);
  // The count follows the rows at once, so a project saved meanwhile holds
  // exactly the rows shown.
  rows->count = static_cast<common::Integer>(n + 1);
  SetEditDelete(k, false);
  // The new group comes in assessed whole; every other group keeps its
  // choice, moving down with its row.
  auto branch = SelectionBranchOf(prog_.assess.sel, b.grpType);
  // The free slot n is first made All and then moved to `at`. With n=3 and at=2, the choice of old
  // row 2 moves to 3, and rows 0 and 1 keep theirs.
  assessment::SetGroupAll(*branch, prog_.assess.sel, n);
  assessment::MoveGroupChoice(*branch, n, at);
  // The options of a row still selected show the factor of the group now there.
  if (b.names.ListIndex() >= 0) OptionDisplay(k);
}

// The row is copied into CurGrp and copied back after the modal editor closes. Unlike Add, there
// is no check for an empty name or file, so whatever CurGrp then holds replaces the row and its
// list texts.
void frmBldgSysInput::Edit(Kind k) {
  auto& st = prog_.building;
  Band& b = bands_[k];
  int s = b.names.ListIndex();
  if (s < 0) return;
  auto rows = BldgGroupListOf(st.Bldg, b.grpType);
  auto row = static_cast<size_t>(s);
  st.GrpType = b.grpType;
  st.GrpTypeName = b.word;
  st.SelGrpIdx = static_cast<common::Integer>(s);
  st.CurGrp.GrpFile = rows->file[row];
  st.CurGrp.GrpName = rows->name[row];
  st.CurGrp.GrpQty = rows->qty[row];
  groupEditor_.Show(true);

  rows->file[row] = st.CurGrp.GrpFile;
  rows->name[row] = st.CurGrp.GrpName;
  rows->qty[row] = st.CurGrp.GrpQty;
  b.names.SetList(s, st.CurGrp.GrpName);
  b.numbers.SetList(s, common::ShortText(st.CurGrp.GrpQty));
  SetEditDelete(k, false);
  RederiveAfterEdit(k, s);
}

// With 4 rows and row 1 deleted, rows 2 and 3 move up to 1 and 2, slot 3 is emptied, and the count
// becomes 3. The selection is cleared and Edit and Delete are disabled even when the question is
// cancelled.
void frmBldgSysInput::Delete(Kind k) {
  auto& st = prog_.building;
  Band& b = bands_[k];
  int s = b.names.ListIndex();
  if (s < 0) return;
  auto rows = BldgGroupListOf(st.Bldg, b.grpType);
  std::string question = rows->name[static_cast<size_t>(s)] + " will be removed from the Project. Continue?";
  if (MsgBox(question, forms::MsgButtons::OKCancel) == forms::MsgResult::OK) {
    int last = b.names.ListCount() - 1;
    for (int i = s; i < last; ++i) {
      auto to = static_cast<size_t>(i), from = static_cast<size_t>(i + 1);
      rows->file[to] = rows->file[from];
      rows->name[to] = rows->name[from];
      rows->qty[to] = rows->qty[from];
      b.names.SetList(i, rows->name[to]);
      b.numbers.SetList(i, common::ShortText(rows->qty[to]));
    }
    auto vacated = static_cast<size_t>(last);
    rows->file[vacated].clear();
    rows->name[vacated].clear();
    rows->qty[vacated] = 0;
    b.names.RemoveItem(last);
    b.numbers.RemoveItem(last);
    rows->count = static_cast<common::Integer>(last);
    // The groups below move up with their choices; the vacated row is All.
    auto branch = SelectionBranchOf(prog_.assess.sel, b.grpType);
    // The deleted row's choice is carried down to the last slot, then reset to All there. The
    // choices of the rows in between move up one.
    assessment::MoveGroupChoice(*branch, s, last);
    assessment::SetGroupAll(*branch, prog_.assess.sel, last);
  }
  ClearSelection(k);
  SetEditDelete(k, false);
}

// Swaps the two rows in the arrays and rewrites only those two list texts. The callers move the
// selection to follow the row.
void frmBldgSysInput::SwapRows(Kind k, int a, int c) {
  Band& b = bands_[k];
  auto rows = BldgGroupListOf(prog_.building.Bldg, b.grpType);
  auto i = static_cast<size_t>(a), j = static_cast<size_t>(c);
  std::swap(rows->file[i], rows->file[j]);
  std::swap(rows->name[i], rows->name[j]);
  std::swap(rows->qty[i], rows->qty[j]);
  // Each group's choice goes with it; the other groups' stay as they were.
  assessment::MoveGroupChoice(*SelectionBranchOf(prog_.assess.sel, b.grpType), a, c);
  for (int r : {a, c}) {
    b.names.SetList(r, rows->name[static_cast<size_t>(r)]);
    b.numbers.SetList(r, common::ShortText(rows->qty[static_cast<size_t>(r)]));
  }
}

// Does nothing for the top row or when no row is selected.
void frmBldgSysInput::MoveUp(Kind k) {
  Band& b = bands_[k];
  int s = b.names.ListIndex();
  if (s <= 0) return;
  SwapRows(k, s - 1, s);
  b.names.SetListIndex(s - 1);
}

// Does nothing for the last row or when no row is selected, which also covers an empty list.
void frmBldgSysInput::MoveDown(Kind k) {
  Band& b = bands_[k];
  int s = b.names.ListIndex();
  if (s < 0 || s >= b.names.ListCount() - 1) return;
  SwapRows(k, s, s + 1);
  b.names.SetListIndex(s + 1);
}

}  // namespace building
