/*
 * A test window whose handlers count their calls or record their arguments in public members, so a
 * test can drive the widgets and then read how often each event fired and with what. Two flags
 * steer its behaviour: throwOnClick makes cmdOK's handler throw after counting, and refuseClose
 * makes Form_QueryUnload cancel a close. The two overrides count loads and unload queries.
 * txtName's key-press handler records each key before rewriting it. DialogForm is a second,
 * smaller window whose only button hides it.
 */
#pragma once
// A small form with one control of each kind and a menu, counting the
// handlers it runs, for the Qt platform tests.
#include <stdexcept>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grid.h"
#include "forms/menu.h"
#include "forms/picture_box.h"

namespace qtui_test {

class SampleForm : public forms::Form {
 public:
  explicit SampleForm(forms::Platform& platform) : Form(platform, "frmSample") {
    SetCaption("Sample window");
    SetClientSize(7200, 5400);

    cmdOK.Move(120, 120, 1215, 375);
    cmdOK.SetCaption("&OK");
    // The count rises before the throw, so a failing click is still counted.
    cmdOK.OnClick = [this] {
      ++okClicks;
      if (throwOnClick) throw std::runtime_error("Simulated failure");
    };
    lblTitle.Move(1500, 120, 2400, 255);
    lblTitle.SetCaption("Project &name");
    txtName.Move(120, 600, 2400, 285);
    txtName.OnChange = [this] { ++nameChanges; };
    // Key and shift are kept as a pair so a test can compare the whole vector against
    // KeyDownRecord values.
    txtName.OnKeyDown = [this](int& key, int shift) { keyDowns.push_back({key, shift}); };
    txtName.OnKeyPress = [this](int& key) {
      // The key is recorded before any rewrite, so keyPresses holds what arrived, not what was
      // passed on.
      keyPresses.push_back(key);
      if (key == 'x') key = 0;    // swallowed
      if (key == 'a') key = 'A';  // replaced
    };
    lstItems.Move(120, 1020, 1800, 1200);
    for (const char* item : {"Foundation", "Floor", "Services", "Fabric"}) lstItems.AddItem(item);
    lstItems.OnClick = [this] { ++listClicks; };
    lstItems.OnDblClick = [this] { ++listDblClicks; };
    cboKind.Move(2100, 1020, 1800, 315);
    for (const char* item : {"Concrete", "Steel", "Timber"}) cboKind.AddItem(item);
    cboKind.OnClick = [this] { ++comboClicks; };
    cboKind.OnChange = [this] { ++comboChanges; };
    fraMode.Move(4200, 120, 2700, 1200);
    fraMode.SetCaption("Mode");
    optA.Move(120, 300, 2400, 255);
    optA.SetCaption("&Reference");
    optA.OnClick = [this] { ++optAClicks; };
    optB.Move(120, 660, 2400, 255);
    optB.SetCaption("&Alternative");
    optB.OnClick = [this] { ++optBClicks; };
    // Parented to the form rather than fraMode, unlike optA and optB.
    optOutside.Move(4200, 1440, 2400, 255);
    optOutside.SetCaption("Outside the frame");
    chkShow.Move(2100, 1500, 1800, 255);
    chkShow.SetCaption("&Show results");
    chkShow.OnClick = [this] { ++checkClicks; };
    grdData.Move(120, 2400, 4200, 1500);
    grdData.SetRows(12);
    grdData.SetCols(3);
    grdData.SetColWidth(0, 1200);
    grdData.SetColWidth(1, 1500);
    // Row 0, column 1 holds the heading, and only row 2, column 1 holds a value.
    grdData.SetTextMatrix(0, 1, "Value");
    grdData.SetTextMatrix(2, 1, "42");
    grdData.OnClick = [this] { ++gridClicks; };
    grdData.OnDblClick = [this] { ++gridDblClicks; };
    grdData.OnScroll = [this] { ++gridScrolls; };
    picChart.Move(4500, 2400, 2400, 1500);
    picChart.SetBackColor(0xFFFFFF);
    picChart.SetBorderStyle(false);
    // Both ends have the same second coordinate, so the rule is horizontal.
    linRule.SetPoints(120, 4100, 6900, 4100);

    // The menu item starts checked before any click.
    mnuViewGrid.SetChecked(true);
    mnuFile.OnClick = [this] { ++fileMenuOpened; };
    mnuFileOpen.OnClick = [this] { ++openClicks; };
    mnuViewGrid.OnClick = [this] { ++gridMenuClicks; };
  }

  // The user may close the window unless refuseClose.
  bool refuseClose = false;
  // When set, cmdOK's handler throws after counting the click.
  bool throwOnClick = false;
  int loads = 0, queryUnloads = 0;
  int okClicks = 0, nameChanges = 0, listClicks = 0, listDblClicks = 0, comboClicks = 0, comboChanges = 0;
  int optAClicks = 0, optBClicks = 0, checkClicks = 0, gridClicks = 0, gridDblClicks = 0, gridScrolls = 0;
  int fileMenuOpened = 0, openClicks = 0, gridMenuClicks = 0;
  struct KeyDownRecord {
    int key, shift;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of records.
    bool operator==(const KeyDownRecord&) const = default;
  };
  std::vector<KeyDownRecord> keyDowns;
  std::vector<int> keyPresses;

  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::Label lblTitle{*this, "lblTitle"};
  forms::TextBox txtName{*this, "txtName"};
  forms::ListBox lstItems{*this, "lstItems"};
  forms::ComboBox cboKind{*this, "cboKind"};
  forms::Frame fraMode{*this, "fraMode"};
  // optA and optB share the name "optMode" with indexes 0 and 1, forming a two-element array by
  // hand.
  forms::OptionButton optA{fraMode, "optMode", 0};
  forms::OptionButton optB{fraMode, "optMode", 1};
  forms::OptionButton optOutside{*this, "optOutside"};
  forms::CheckBox chkShow{*this, "chkShow"};
  forms::Grid grdData{*this, "grdData"};
  forms::PictureBox picChart{*this, "picChart"};
  forms::Line linRule{*this, "linRule"};

  forms::Menu mnuFile{*this, nullptr, "mnuFile", "&File"};
  forms::Menu mnuFileOpen{*this, &mnuFile, "mnuFileOpen", "&Open..."};
  // Its caption is a single "-".
  forms::Menu mnuFileSep{*this, &mnuFile, "mnuFileSep", "-"};
  forms::Menu mnuFileExit{*this, &mnuFile, "mnuFileExit", "E&xit"};
  forms::Menu mnuView{*this, nullptr, "mnuView", "&View"};
  forms::Menu mnuViewGrid{*this, &mnuView, "mnuViewGrid", "&Grid lines"};

 protected:
  void Form_Load() override { ++loads; }
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    (void)unloadMode;
    ++queryUnloads;
    // Only this flag cancels the close; unloadMode plays no part.
    if (refuseClose) cancel = 1;
  }
};

// A plain form for modal showings.
class DialogForm : public forms::Form {
 public:
  explicit DialogForm(forms::Platform& platform) : Form(platform, "frmDialog") {
    SetCaption("Dialog");
    SetClientSize(3000, 1500);
    cmdClose.Move(900, 600, 1215, 375);
    cmdClose.SetCaption("Close");
    // Hides the dialog rather than unloading it.
    cmdClose.OnClick = [this] { Hide(); };
  }
  forms::CommandButton cmdClose{*this, "cmdClose"};
};

}  // namespace qtui_test
