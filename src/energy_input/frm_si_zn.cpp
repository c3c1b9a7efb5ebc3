/*
 * Runs the air-side system window one zone at a time. LoadZone copies egy_.ASSys into asSys_ and
 * clamps SIZnCurZn into mCurZn. Choosing a row in cboZnRm first stores the boxes of the row shown
 * into asSys_, then shows the new row. mnuFSave_Click stores the shown row and copies asSys_ back
 * into egy_.ASSys whole. Zone moves save first and then reload through SIZnCurZn. curRow_ is -1
 * for no row, 0 for the zone (six values) and 1 and up for a room (three values); the fan and
 * chilled-water values are per zone only.
 */
#include "energy_input/frm_si_zn.h"

#include <string>

#include "energy_input/energy_codes.h"
#include "energy_input/frm_code_lists.h"
#include "forms/control_array.h"
#include "forms/typed_input.h"

namespace energy_input {

using common::Integer;

namespace {

// Captions of boxes 0..2 for the zone row. kRoomCaption serves room rows, and kFanCaption names
// boxes 3..5, which only the zone row shows.
constexpr const char* kZoneCaption[3] = {"Design Sensible Cooling Load of the Zone (kW)",
                                         "Design Total Cooling Load of the Zone (kW)",
                                         "Design Supply Air Flow Rate for the Zone (cu.m/s)"};
constexpr const char* kRoomCaption[3] = {"Design Sensible Cooling Load of the Room (kW)",
                                         "Design Total Cooling Load of the Room (kW)",
                                         "Design Supply Air Flow Rate for the Room (cu.m/s)"};
constexpr const char* kFanCaption[3] = {"Design Supply Air Fan Pressure (Pa)", "Design Supply Air Fan Power (kW)",
                                        "Design Chilled Water Flow Rate (kg/s)"};

}  // namespace

frmSIZn::frmSIZn(common::Program& prog, forms::Platform& platform)
    : Form(platform, "frmSIZn"),
      lblZnNam(*this, "lblZnNam"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label4(*this, "Label4"),
      Label5(*this, "Label5"),
      Label6(*this, "Label6"),
      Label7(*this, "Label7"),
      Label8(*this, "Label8"),
      Label9(*this, "Label9"),
      cboASTyp(*this, "cboASTyp"),
      cboFATyp(*this, "cboFATyp"),
      cboZnRm(*this, "cboZnRm"),
      txtRmNam(*this, "txtRmNam"),
      Label3(forms::MakeControlArray<forms::Label, 6>(*this, "Label3")),
      txtZnRmD(forms::MakeControlArray<forms::TextBox, 6>(*this, "txtZnRmD")),
      cmdPrZn(*this, "cmdPrZn"),
      cmdNxZn(*this, "cmdNxZn"),
      cmdPrRm(*this, "cmdPrRm"),
      cmdNxRm(*this, "cmdNxRm"),
      cmdSaQ(*this, "cmdSaQ"),
      mnuF(*this, nullptr, "mnuF", "File"),
      mnuFSave(*this, &mnuF, "mnuFSave", "Save Data"),
      mnuFExit(*this, &mnuF, "mnuFExit", "Exit"),
      egy_(prog.energyInput) {
  Layout();
  cboZnRm.OnClick = [this] { cboZnRm_Click(); };
  cmdNxRm.OnClick = [this] { cmdNxRm_Click(); };
  cmdPrRm.OnClick = [this] { cmdPrRm_Click(); };
  cmdNxZn.OnClick = [this] { cmdNxZn_Click(); };
  cmdPrZn.OnClick = [this] { cmdPrZn_Click(); };
  mnuFSave.OnClick = [this] { mnuFSave_Click(); };
  mnuFExit.OnClick = [this] { mnuFExit_Click(); };
  cmdSaQ.OnClick = [this] { cmdSaQ_Click(); };
  // The design as Save Data would give it back now, typed values included.
  EditsRecord<std::pair<common::AirSideSystemData, std::string>>([this] {
    std::pair<common::AirSideSystemData, std::string> shown{asSys_, ""};
    StoreShown(shown.first, &shown.second);
    return shown;
  });
  // This returns true whatever StoreTyped refused, because mnuFSave_Click reports nothing back.
  AsksBeforeEnding("Save Data before closing this form?", [this] {
    mnuFSave_Click();
    return true;
  });
}

void frmSIZn::Layout() {
  SetCaption("Air Side Air Conditioning System in Selected Zone");
  SetClientSize(8430, 5520);
  lblZnNam.Move(1080, 240, 6255, 255);
  lblZnNam.SetFontBold(true);
  Label1.SetCaption("Type of Air-conditioning System");
  Label1.Move(840, 840, 3015, 255);
  cboASTyp.Move(3960, 840, 3735, 315);
  Label2.SetCaption("Type of Fresh Air Supply System");
  Label2.Move(840, 1200, 3015, 255);
  cboFATyp.Move(3960, 1200, 3735, 315);
  Label4.SetCaption("Select Zone/Room");
  Label4.Move(840, 1560, 3015, 255);
  cboZnRm.Move(3960, 1560, 1215, 315);
  // Each list's choice is a code or a place: typing could only unset it.
  for (forms::ComboBox* c : {&cboASTyp, &cboFATyp, &cboZnRm}) c->SetStyle(forms::ComboStyle::DropDownList);
  Label5.SetCaption("Name");
  Label5.Move(5280, 1560, 555, 255);
  txtRmNam.Move(5880, 1560, 1815, 285);
  // The name comes from the model. Because the box is locked, TypeChar still runs the key handlers
  // but changes no text.
  txtRmNam.SetLocked(true);
  // The six rows are 360 apart from 2280, so row 5 sits at 4080.
  for (size_t i = 0; i < 6; ++i) {
    int top = 2280 + 360 * static_cast<int>(i);
    Label3[i].Move(1200, top, 3615, 255);
    txtZnRmD[i].Move(4920, top, 1575, 285);
  }
  cmdPrRm.SetCaption("<");
  cmdPrRm.Move(6720, 2520, 375, 315);
  Label9.SetCaption("Last Room");
  Label9.Move(7200, 2550, 1095, 255);
  cmdNxRm.SetCaption(">");
  cmdNxRm.Move(6720, 2880, 375, 315);
  Label8.SetCaption("Next Room");
  Label8.Move(7200, 2910, 1095, 255);
  cmdPrZn.SetCaption("<");
  cmdPrZn.Move(6720, 3480, 375, 315);
  Label7.SetCaption("Last Zone");
  Label7.Move(7200, 3510, 1095, 255);
  cmdNxZn.SetCaption(">");
  cmdNxZn.Move(6720, 3840, 375, 315);
  Label6.SetCaption("Next Zone");
  Label6.Move(7200, 3870, 1095, 255);
  cmdSaQ.SetCaption("Save and Exit");
  cmdSaQ.Move(3240, 4800, 1935, 375);
}

int frmSIZn::RoomCount() const {
  // ZnNRm is clamped to 0..kMaxRooms, so the list and the room buttons stay inside the room
  // arrays. For example, -3 becomes 0 and kMaxRooms+5 becomes kMaxRooms.
  int n = egy_.EgyModel.ZnNRm[static_cast<size_t>(mCurZn)];
  return n < 0 ? 0 : (n > common::kMaxRooms ? common::kMaxRooms : n);
}

void frmSIZn::Form_Load() { LoadZone(); }

void frmSIZn::LoadZone() {
  asSys_ = egy_.ASSys;
  const int z = egy_.SIZnCurZn;
  // A SIZnCurZn outside 0..kMaxZones shows zone 0 but leaves SIZnCurZn unchanged.
  mCurZn = z >= 0 && z <= common::kMaxZones ? z : 0;
  const auto& model = egy_.EgyModel;
  lblZnNam.SetCaption("Zone Name: " + model.ZnName[static_cast<size_t>(mCurZn)]);
  FillCodes(cboASTyp, kAirSideTypes);
  FillCodes(cboFATyp, kFreshAirTypes);
  cboZnRm.Clear();
  cboZnRm.AddItem("Zone");
  // The list index equals the row: 0 is the zone and i is room i. curRow_ therefore indexes
  // RmName[z][r] and the design arrays directly.
  for (int i = 1; i <= RoomCount(); ++i) cboZnRm.AddItem("Rm No " + std::to_string(i));
  // curRow_ must be -1 before the row is chosen at the end of LoadZone. That choice runs
  // cboZnRm_Click, whose store would otherwise write the previous zone's boxes into this zone's
  // row.
  curRow_ = -1;
  txtRmNam.SetText("");
  // Fan captions never change with the row, so they are set once per load.
  for (size_t i = 3; i < 6; ++i) Label3[i].SetCaption(kFanCaption[i - 3]);
  for (size_t i = 0; i < 6; ++i) {
    Label3[i].SetVisible(false);
    txtZnRmD[i].SetVisible(false);
  }
  const size_t zi = static_cast<size_t>(mCurZn);
  int as = asSys_.ASTyp[zi], fa = asSys_.FATyp[zi];
  // A stored code outside the list shows no choice. Passing it on would make SetListIndex throw
  // out_of_range.
  cboASTyp.SetListIndex(as >= 0 && as < cboASTyp.ListCount() ? as : -1);
  cboFATyp.SetListIndex(fa >= 0 && fa < cboFATyp.ListCount() ? fa : -1);
  // The lists must be set before this line, because the Click raised here stores their codes into
  // asSys_. With SIZnCurZn 0 or below no row is chosen, and the boxes stay hidden until the user
  // picks one.
  if (egy_.SIZnCurZn > 0) cboZnRm.SetListIndex(0);
  RecordReadOrSaved();
}

void frmSIZn::StoreShown(common::AirSideSystemData& into, std::string* untaken) {
  const size_t z = static_cast<size_t>(mCurZn);
  into.ASTyp[z] = CodeOf(cboASTyp);
  into.FATyp[z] = CodeOf(cboFATyp);
  // With no row shown, only the two list codes are stored.
  if (curRow_ < 0) return;
  const size_t r = static_cast<size_t>(curRow_);
  // The first three fields are indexed by zone and row, the last three by zone only. Room rows
  // therefore never touch the fan values.
  common::Single* fields[6] = {&into.DsgSensLd[0][z][r], &into.DsgTotLd[0][z][r], &into.DsgSAFlow[0][z][r],
                               &into.DsgFanPres[0][z],   &into.DsgFanPwr[0][z],   &into.DsgCHWFlow[0][z]};
  // The zone row has six values, a room row three.
  for (size_t i = 0; i < (curRow_ > 0 ? 3u : 6u); ++i) {
    // Without untaken, StoreTyped refuses a bad number with a message. With it, a box BoxSingle
    // cannot read leaves its field as it was and adds a "name=text" line.
    if (!untaken) {
      StoreTyped(*this, txtZnRmD[i], *fields[i]);
    } else if (auto v = forms::BoxSingle(txtZnRmD[i])) {
      *fields[i] = *v;
    } else {
      *untaken += txtZnRmD[i].FullName() + "=" + txtZnRmD[i].Text() + "\n";
    }
  }
}

void frmSIZn::StoreZnRmData() { StoreShown(asSys_, nullptr); }

void frmSIZn::cboZnRm_Click() {
  // SetListIndex(-1) still raises Click. This guard keeps curRow_ and the stored values as they
  // were.
  if (cboZnRm.ListIndex() < 0) return;
  // The store must come before curRow_ changes so the boxes go back into the row they showed. In
  // the other order they would overwrite the newly chosen row.
  StoreZnRmData();
  curRow_ = cboZnRm.ListIndex();
  // Everything is hidden first so the zone row's fan boxes do not stay visible on a room row.
  for (size_t i = 0; i < 6; ++i) {
    Label3[i].SetVisible(false);
    txtZnRmD[i].SetVisible(false);
  }
  const size_t z = static_cast<size_t>(mCurZn), r = static_cast<size_t>(curRow_);
  const auto& model = egy_.EgyModel;
  const bool room = curRow_ > 0;
  txtRmNam.SetText(room ? model.RmName[z][r] : model.ZnName[z]);
  for (size_t i = 0; i < 3; ++i) Label3[i].SetCaption(room ? kRoomCaption[i] : kZoneCaption[i]);
  ShowNumber(txtZnRmD[0], asSys_.DsgSensLd[0][z][r]);
  ShowNumber(txtZnRmD[1], asSys_.DsgTotLd[0][z][r]);
  ShowNumber(txtZnRmD[2], asSys_.DsgSAFlow[0][z][r]);
  if (!room) {
    ShowNumber(txtZnRmD[3], asSys_.DsgFanPres[0][z]);
    ShowNumber(txtZnRmD[4], asSys_.DsgFanPwr[0][z]);
    ShowNumber(txtZnRmD[5], asSys_.DsgCHWFlow[0][z]);
  }
  for (size_t i = 0; i < (room ? 3u : 6u); ++i) {
    Label3[i].SetVisible(true);
    txtZnRmD[i].SetVisible(true);
  }
}

void frmSIZn::cmdNxRm_Click() {
  // With 3 rooms the rows are 0..3, and row 3 goes no further. From -1 (no row shown) this moves
  // to the zone row.
  if (curRow_ < RoomCount() && curRow_ + 1 < cboZnRm.ListCount()) cboZnRm.SetListIndex(curRow_ + 1);
}

void frmSIZn::cmdPrRm_Click() {
  // At the zone row, or with no row shown, nothing happens.
  if (curRow_ > 0) cboZnRm.SetListIndex(curRow_ - 1);
}

void frmSIZn::cmdNxZn_Click() {
  // The save puts the zone being left into egy_.ASSys before LoadZone copies it back. Without it,
  // the move would drop that zone's edits. The save happens even at the last zone.
  mnuFSave_Click();
  // With NoOfZn 4, zone 4 stays put after the save, and zones 1..3 move on.
  if (mCurZn < egy_.EgyModel.NoOfZn && mCurZn < common::kMaxZones) {
    egy_.SIZnCurZn = static_cast<Integer>(mCurZn + 1);
    LoadZone();
  }
}

void frmSIZn::cmdPrZn_Click() {
  mnuFSave_Click();
  // Going back stops at zone 1, so zone 0 is only ever shown by the fallback in LoadZone.
  if (mCurZn > 1) {
    egy_.SIZnCurZn = static_cast<Integer>(mCurZn - 1);
    LoadZone();
  }
}

void frmSIZn::mnuFSave_Click() {
  StoreZnRmData();
  egy_.ASSys = asSys_;
  RecordReadOrSaved();
}

void frmSIZn::mnuFExit_Click() {
  if (MayEnd()) Unload();
}

void frmSIZn::cmdSaQ_Click() {
  mnuFSave_Click();
  mnuFExit_Click();
}

}  // namespace energy_input
