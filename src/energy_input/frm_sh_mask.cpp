/*
 * Runs the shading mask window. Generate reads the orientation and the eight dimension boxes, and
 * GenerateShadingMask computes a mask from them. SaveMask then rounds that mask and writes it to a
 * .SHM file in the project folder. Generate changes orientation_, dims_ and mask_ together, and
 * only when every box reads and the computation succeeds. SaveMask writes the members dims_ and
 * mask_, not the boxes. The edit record makes the form unsaved from a successful Generate until a
 * successful SaveMask calls RecordReadOrSaved, and closing with unsaved work offers SaveMask
 * itself.
 */
#include "energy_input/frm_sh_mask.h"

#include <tuple>

#include "common/paths.h"
#include "common/project_paths.h"
#include "energy_input/energy_codes.h"
#include "energy_input/shading_mask_file.h"
#include "forms/typed_input.h"

namespace energy_input {

using common::Single;

frmShMask::frmShMask(common::Program& prog, forms::Platform& platform)
    : Form(platform, "frmShMask"),
      lblOri(*this, "lblOri"),
      lblWindow(*this, "lblWindow"),
      lblDevices(*this, "lblDevices"),
      lblWW(*this, "lblWW"),
      lblWH(*this, "lblWH"),
      lblOP(*this, "lblOP"),
      lblDT(*this, "lblDT"),
      lblLP(*this, "lblLP"),
      lblDL(*this, "lblDL"),
      lblRP(*this, "lblRP"),
      lblDR(*this, "lblDR"),
      lblShMaskFNam(*this, "lblShMaskFNam"),
      lblCurDir(*this, "lblCurDir"),
      cboOri(*this, "cboOri"),
      txtWW(*this, "txtWW"),
      txtWH(*this, "txtWH"),
      txtOP(*this, "txtOP"),
      txtDT(*this, "txtDT"),
      txtLP(*this, "txtLP"),
      txtDL(*this, "txtDL"),
      txtRP(*this, "txtRP"),
      txtDR(*this, "txtDR"),
      txtShMaskFNam(*this, "txtShMaskFNam"),
      cmdGO(*this, "cmdGO"),
      mnuA(*this, nullptr, "mnuA", "Action"),
      mnuACal(*this, &mnuA, "mnuACal", "Generate Shading Mask"),
      mnuASave(*this, &mnuA, "mnuASave", "Save Shading Mask"),
      mnuAExit(*this, &mnuA, "mnuAExit", "Exit"),
      prog_(prog) {
  Layout();
  mnuACal.OnClick = [this] { mnuACal_Click(); };
  mnuASave.OnClick = [this] { mnuASave_Click(); };
  mnuAExit.OnClick = [this] { mnuAExit_Click(); };
  cmdGO.OnClick = [this] { cmdGO_Click(); };
  // The work is the mask last generated, with what it was generated for:
  // unsaved from a Generate until a Save writes it.
  EditsRecord<std::tuple<int, WindowShading, ShadingMask>>([this] { return std::tuple{orientation_, dims_, mask_}; });
  // Closing offers the same SaveMask as the menu, so it asks the same questions and refuses in the
  // same cases: no name, a name with a folder, no project, a declined replace or a failed write.
  AsksBeforeEnding("Save shading mask before closing this form?", [this] { return SaveMask(); });
}

void frmShMask::Layout() {
  SetCaption("Shading Mask Calculation");
  SetClientSize(7320, 5520);
  lblOri.SetCaption("Exposure direction");
  lblOri.Move(240, 240, 2535, 255);
  cboOri.Move(2880, 210, 1095, 315);
  cboOri.SetStyle(forms::ComboStyle::DropDownList);  // an orientation code: no typing
  lblWindow.SetCaption("Window");
  lblWindow.Move(240, 720, 2535, 255);
  lblWindow.SetFontBold(true);
  // Label, box, label: the second label follows the box where it reads on.
  struct Row {
    forms::Label& label;
    const char* caption;
    forms::TextBox& box;
    int top;
    int left;
  };
  // Each label sits 30 below its box's top so the two texts line up. The rows on the left share
  // one label column at 240 and one box column at 2880.
  for (const Row& r :
       {Row{lblWW, "Window Width (m)", txtWW, 1020, 240}, Row{lblWH, "Window Height (m)", txtWH, 1380, 240},
        Row{lblOP, "Overhang Projection (m)", txtOP, 2220, 240},
        Row{lblLP, "Left Sidefin Projection (m)", txtLP, 2580, 240},
        Row{lblRP, "Right Sidefin Projection (m)", txtRP, 2940, 240}}) {
    r.label.SetCaption(r.caption);
    r.label.Move(r.left, r.top + 30, 2535, 255);
    r.box.Move(2880, r.top, 855, 285);
  }
  lblDevices.SetCaption("Shading Devices");
  lblDevices.Move(240, 1860, 2535, 255);
  lblDevices.SetFontBold(true);
  // The device distances reuse the tops of the projection rows (2220, 2580, 2940). Their box is at
  // 3960 and their label follows it at 4920, so each row reads as projection box, distance box,
  // "(m) from ...".
  for (const Row& r : {Row{lblDT, "(m) above Top side of Window", txtDT, 2220, 4920},
                       Row{lblDL, "(m) from Left edge of Window", txtDL, 2580, 4920},
                       Row{lblDR, "(m) from Right edge of Window", txtDR, 2940, 4920}}) {
    r.box.Move(3960, r.top, 855, 285);
    r.label.SetCaption(r.caption);
    r.label.Move(r.left, r.top + 30, 2295, 255);
  }
  lblShMaskFNam.SetCaption("Name for the Shading Mask");
  lblShMaskFNam.Move(240, 3510, 2535, 255);
  txtShMaskFNam.Move(2880, 3480, 2055, 285);
  cmdGO.SetCaption("Generate Shading Mask");
  cmdGO.Move(2880, 3960, 2055, 375);
  lblCurDir.Move(240, 4560, 6495, 615);
}

void frmShMask::Form_Load() {
  cboOri.Clear();
  // The list has nine entries. Generate refuses index 0 as unset, so indices 1..8 are the
  // orientation codes 1 N to 8 NW that GenerateShadingMask takes.
  for (int k = 0; k <= 8; ++k) cboOri.AddItem(std::string(kOrientations[static_cast<size_t>(k)]));
  // The boxes restart at 0 and the name empty on each load, while dims_ and mask_ keep what the
  // last successful Generate made.
  for (forms::TextBox* box : {&txtWW, &txtWH, &txtOP, &txtDT, &txtLP, &txtDL, &txtRP, &txtDR}) box->SetText("0");
  txtShMaskFNam.SetText("");
  lblCurDir.SetCaption(prog_.building.ProjDir);  // the folder a mask is saved into
}

bool frmShMask::ReadBox(const forms::TextBox& box, Single& value) {
  // When TypedSingle yields nothing, value is left untouched. The false result ends Generate's ||
  // chain at the first such box, so later boxes are not read and no further message appears.
  auto v = forms::TypedSingle(box.Text());
  if (!v) {
    MsgBox("The number " + box.Text() + " is too large; no shading mask is generated.");
    return false;
  }
  value = *v;
  return true;
}

void frmShMask::mnuACal_Click() { Generate(); }

// The mask and the dimensions it was made for change together, and only
// when a new mask is made: a refused Generate leaves both as they were.
bool frmShMask::Generate() {
  lblCurDir.SetCaption("Shading mask generation in progress ...");
  const int orientation = cboOri.ListIndex();
  // ListIndex -1 (nothing chosen) and 0 (the first entry) are both refused.
  if (orientation < 1) {
    MsgBox("Window orientation not yet set !");
    return false;
  }
  // Reading into a copy keeps dims_ whole when a box fails partway, for example after W and H were
  // read but OP fails. The mask copy likewise leaves mask_ as it was whatever GenerateShadingMask
  // does on failure.
  WindowShading dims = dims_;
  if (!ReadBox(txtWW, dims.W) || !ReadBox(txtWH, dims.H) || !ReadBox(txtOP, dims.OP) || !ReadBox(txtDT, dims.DT) ||
      !ReadBox(txtLP, dims.LP) || !ReadBox(txtDL, dims.DL) || !ReadBox(txtRP, dims.RP) || !ReadBox(txtDR, dims.DR))
    return false;
  ShadingMask mask = mask_;
  std::string problem = GenerateShadingMask(orientation, dims, mask);
  if (!problem.empty()) {
    MsgBox(problem);
    return false;
  }
  orientation_ = orientation;
  dims_ = dims;
  mask_ = mask;
  return true;
}

void frmShMask::mnuASave_Click() { SaveMask(); }

bool frmShMask::SaveMask() {
  const std::string& name = txtShMaskFNam.Text();
  if (name.empty()) {
    MsgBox("No name given to shading mask yet!");
    return false;
  }
  // The mask lands in the project folder: the name may hold no folder.
  if (!common::IsPlainName(name) || name.find_first_of("\r\n") != std::string::npos) {
    MsgBox("Type the name of the shading mask without a folder.");
    return false;
  }
  // For example, the name "South1" gives the file "South1.SHM".
  const std::string fileName = name + ".SHM";
  // An empty path means the file has nowhere to go, and this is reported as no project being open.
  std::string path = common::ResolveProjectFile(fileName, prog_.building.ProjDir);
  if (path.empty()) {
    MsgBox("The shading mask was not saved: no project is open to hold it.");
    return false;
  }
  // Only an existing file that this window did not last write needs a Yes; No is the default
  // button. Saving again to the file just written goes ahead without asking.
  if (common::FileExists(path) && !common::SameFile(path, savedPath_) &&
      MsgBox(fileName + " already exists in the project folder. Replace it?", forms::MsgButtons::YesNoDefaultNo) !=
          forms::MsgResult::Yes)
    return false;
  // Rounding is in place, so mask_ holds the 4-decimal values after the save. The mean is taken
  // from the values before rounding.
  Single mean = RoundShadingMask(mask_);
  std::string why;
  if (!WriteShadingMaskFile(path, mask_, mean, cboOri.Text(), dims_, fileName, why)) {
    MsgBox("The shading mask was not saved: " + path + " could not be written (" + why + ").");
    return false;
  }
  // savedPath_ changes only after a successful write, so after a failed write an existing file is
  // still asked about next time.
  savedPath_ = path;
  lblCurDir.SetCaption("Shading mask generated and saved.");
  RecordReadOrSaved();
  return true;
}

// Saves only a mask just made: after a refused Generate the file would hold
// the previous mask under the new dimensions.
void frmShMask::cmdGO_Click() {
  if (Generate()) mnuASave_Click();
}

void frmShMask::mnuAExit_Click() {
  if (MayEnd()) Unload();
}

}  // namespace energy_input
