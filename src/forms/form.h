#pragma once
// A window. Derived classes own their controls and menus as members, lay
// them out in twips and implement the handlers. A form exists once per
// program run: created on first use, kept after it is unloaded; each load
// runs Form_Load again.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/edited_record.h"
#include "forms/platform.h"

namespace forms {

class Menu;

class Form : public Container {
 public:
  Form(Platform& platform, std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Form& OwnerForm() override { return *this; }
  Platform& GetPlatform() const { return platform_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  // The client area in twips (without frame and menu bar).
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetClientSize(int width, int height);

  // Keys go to the form's handlers before the control's.
  void SetKeyPreview(bool v) { keyPreview_ = v; }

  // Lifecycle.
  void Load();                    // runs Form_Load when not loaded
  void Show(bool modal = false);  // loads, then shows; modal returns when hidden
  void Hide();
  // Unloads unless Form_Unload cancels; returns true when unloaded.
  bool Unload();
  // The user closes the window by its frame: Form_QueryUnload may cancel,
  // then the window's question is asked while its work is unsaved (MayEnd).
  void UserClose();
  bool IsLoaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  bool IsModal() const { return modal_; }

  // The Tab key's order where it differs from the order of creation: Tab
  // from each listed control goes on to the next one listed.
  const std::vector<Control*>& TabOrder() const { return tabOrder_; }
  void SetTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }

  // Focus.
  Control* ActiveControl() const { return active_; }
  void MoveFocus(Control* to);
  void ClearFocus() { active_ = nullptr; }

  // Keys from the platform: the form's previews first, then the control's.
  // Returns the key code the handlers left (0 when one swallowed it).
  int KeyDown(Control* target, int keyCode, int shift);
  void PreviewKeyPress(int& keyAscii);

  // Menus.
  const std::vector<Menu*>& Menus() const { return menus_; }
  Menu* FindMenu(const std::string& name) const;
  void RegisterMenu(Menu* menu) { menus_.push_back(menu); }
  void MenusChanged();

  // Every control of the form, in any container, in creation order.
  std::vector<Control*> AllControls() const;
  Control* FindControl(const std::string& fullName) const;

  // A message box with the program's title.
  MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK, const std::string& title = "");

  // ---- Unsaved work ----
  // The record this window edits: `shown` gives it as the window's own
  // Enter, OK or Return would store it now, text typed in a box and not yet
  // entered included, as something that compares with == (the text its
  // file writer writes, or the record itself). The work is unsaved exactly
  // when that differs from the record as last read or saved, which is
  // taken as the window loads and again at each RecordReadOrSaved().
  template <class Record>
  void EditsRecord(std::function<Record()> shown) {
    record_ = std::make_unique<EditedRecordOf<Record>>(std::move(shown));
  }
  // What the window shows is what its files hold: just read, saved, or
  // started anew.
  void RecordReadOrSaved();
  // The same where the files hold other than what is shown (a view still
  // open through a save, a read of one file of two): `held` is the record
  // as the files now hold it, of the type EditsRecord named.
  template <class Record>
  void RecordReadOrSaved(Record held) {
    dropAgreed_ = false;
    if (auto* record = dynamic_cast<EditedRecordOf<Record>*>(record_.get())) record->Take(std::move(held));
  }
  bool Unsaved() const;
  // The question a command that ends the window or replaces its record
  // asks (Yes, No, Cancel) while the work is unsaved; Yes runs `save`,
  // which returns whether the work was saved.
  void AsksBeforeEnding(std::string question, std::function<bool()> save);
  // True when the window may end or its record be replaced: nothing
  // unsaved, or the question answered No, or Yes and saved. Cancel, or a
  // save that failed or was cancelled, keeps the window and its work.
  bool MayEnd();

  void Attach(ControlView* view) { view_ = view; }
  ControlView* View() const { return view_; }

 protected:
  virtual void Form_Load() {}
  // Set cancel to non-zero to keep the form loaded.
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  // unloadMode 0: closed by the user through the frame.
  virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel, (void)unloadMode; }
  virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
  virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }

 private:
  friend bool EndWindowsTogether(const std::vector<Form*>&, const std::function<bool()>&);
  void Notify(Prop what);
  std::unique_ptr<EditedRecord> record_;
  std::string endQuestion_;
  std::function<bool()> endSave_;
  // The user agreed to drop the unsaved work: the window ends without
  // asking again (until it loads again).
  bool dropAgreed_ = false;
  Platform& platform_;
  std::string name_;
  std::string caption_;
  int clientWidth_ = 4800, clientHeight_ = 3600;
  bool keyPreview_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  Control* active_ = nullptr;
  std::vector<Menu*> menus_;
  std::vector<Control*> tabOrder_;
  ControlView* view_ = nullptr;
};

// Ends `windows` together, as Exit does: each loaded one with unsaved
// work is asked its question first, then `lastQuestion` (when given; false
// means Cancel). Only after the last answer lets them are the Yes answers
// saved, in order, and the windows unloaded. Cancel in any question keeps
// every window, every typed text and every file as they were; a save that
// fails or is cancelled (it has said so) stops there with every window
// still open. True when all of them have ended.
bool EndWindowsTogether(const std::vector<Form*>& windows, const std::function<bool()>& lastQuestion);

}  // namespace forms
