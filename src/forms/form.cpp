/*
 * Implements a window's lifecycle, focus, key routing, menu and control lookup, and the check for
 * unsaved work. Load runs Form_Load and then takes the edited record, and Show, Unload and
 * UserClose keep the loaded_ and visible_ flags while handing the real showing and hiding to the
 * platform. Unsaved compares the record now shown with the one taken, unless the user agreed to
 * drop it. MayEnd and EndWindowsTogether ask the window's question only then. Changes to caption,
 * size and menus reach the attached view through Notify.
 */
#include "forms/form.h"

#include <functional>

#include "forms/menu.h"

namespace forms {

Form::Form(Platform& platform, std::string name) : platform_(platform), name_(std::move(name)) {}

// Tells the attached view, if there is one, that this form is being destroyed.
Form::~Form() {
  if (view_) view_->ModelDestroyed();
}

void Form::Notify(Prop what) {
  if (view_) view_->Changed(what);
}

void Form::SetCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  Notify(Prop::Caption);
}

void Form::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  Notify(Prop::Geometry);
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  // A drop agreed during an earlier load does not carry over, so each load asks again.
  dropAgreed_ = false;
  Form_Load();
  // The record is taken after Form_Load has filled the window, so what Form_Load shows counts as
  // saved. It is skipped when Form_Load unloaded the form again.
  if (loaded_ && record_) record_->Take();
}

void Form::Show(bool modal) {
  Load();
  if (!loaded_) return;  // Form_Load may unload the form again
  // Showing a visible form non-modally again only brings it to the front and leaves visible_ and
  // modal_ as they are.
  if (visible_ && !modal) {
    platform_.ShowForm(*this, false);  // brings it to the front
    return;
  }
  visible_ = true;
  modal_ = modal;
  platform_.ShowForm(*this, modal);
  // The modal platform call returns once the form is hidden, so modal_ is true only for that span.
  if (modal) modal_ = false;
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  platform_.HideForm(*this);
}

bool Form::Unload() {
  if (!loaded_) return true;
  int cancel = 0;
  Form_Unload(cancel);
  // A non-zero cancel keeps everything as it was, including visibility and focus.
  if (cancel != 0) return false;
  loaded_ = false;
  active_ = nullptr;
  if (visible_) {
    visible_ = false;
    platform_.HideForm(*this);
  }
  platform_.UnloadForm(*this);
  return true;
}

void Form::UserClose() {
  int cancel = 0;
  Form_QueryUnload(cancel, 0);
  // Form_QueryUnload with mode 0 is asked first, then the unsaved-work question. Unload's own
  // Form_Unload may still cancel.
  if (cancel == 0 && MayEnd()) Unload();
}

void Form::MoveFocus(Control* to) {
  if (to == active_) return;
  Control* from = active_;
  // active_ is set before either handler runs, so OnLostFocus and OnGotFocus already see the new
  // ActiveControl.
  active_ = to;
  if (from && from->OnLostFocus) from->OnLostFocus();
  if (to) {
    if (to->View()) to->View()->Changed(Prop::Focus);
    if (to->OnGotFocus) to->OnGotFocus();
  }
}

int Form::KeyDown(Control* target, int keyCode, int shift) {
  // With preview on, the form's handler may set keyCode to 0. That keeps the key from the
  // control's OnKeyDown, and 0 is returned.
  if (keyPreview_) Form_KeyDown(keyCode, shift);
  if (keyCode != 0 && target && target->OnKeyDown) target->OnKeyDown(keyCode, shift);
  return keyCode;
}

void Form::PreviewKeyPress(int& keyAscii) {
  if (keyPreview_) Form_KeyPress(keyAscii);
}

Menu* Form::FindMenu(const std::string& name) const {
  // Depth-first: a menu's own name is checked before its submenus, so the first match in menu
  // order wins.
  std::function<Menu*(const std::vector<Menu*>&)> find = [&](const std::vector<Menu*>& items) -> Menu* {
    for (Menu* m : items) {
      if (m->Name() == name) return m;
      if (Menu* sub = find(m->Items())) return sub;
    }
    return nullptr;
  };
  return find(menus_);
}

void Form::MenusChanged() { Notify(Prop::Menus); }

std::vector<Control*> Form::AllControls() const {
  std::vector<Control*> out;
  // Pre-order walk: a frame is listed before its children, then the walk goes on with its later
  // siblings.
  std::function<void(const Container&)> walk = [&](const Container& c) {
    for (Control* child : c.Children()) {
      out.push_back(child);
      if (auto* inner = dynamic_cast<Container*>(child)) walk(*inner);
    }
  };
  walk(*this);
  return out;
}

Control* Form::FindControl(const std::string& fullName) const {
  for (Control* c : AllControls())
    if (c->FullName() == fullName) return c;
  return nullptr;
}

MsgResult Form::MsgBox(const std::string& text, MsgButtons buttons, const std::string& title) {
  return platform_.MessageBox(text, buttons, title);
}

void Form::RecordReadOrSaved() {
  dropAgreed_ = false;
  if (record_) record_->Take();
}

bool Form::Unsaved() const { return loaded_ && !dropAgreed_ && record_ && record_->Differs(); }

void Form::AsksBeforeEnding(std::string question, std::function<bool()> save) {
  endQuestion_ = std::move(question);
  endSave_ = std::move(save);
}

bool Form::MayEnd() {
  // When nothing is unsaved or no question was set, the window may end without asking.
  if (!Unsaved() || endQuestion_.empty()) return true;
  switch (MsgBox(endQuestion_, MsgButtons::YesNoCancel)) {
    case MsgResult::Cancel:
      return false;
    case MsgResult::Yes:
      return endSave_();
    default:
      return true;
  }
}

bool EndWindowsTogether(const std::vector<Form*>& windows, const std::function<bool()>& lastQuestion) {
  std::vector<Form*> toSave, toDrop;
  for (Form* w : windows) {
    // Null entries, windows without unsaved work and windows without a question are skipped.
    if (!w || !w->Unsaved() || w->endQuestion_.empty()) continue;
    switch (w->MsgBox(w->endQuestion_, MsgButtons::YesNoCancel)) {
      case MsgResult::Cancel:
        return false;
      case MsgResult::Yes:
        toSave.push_back(w);
        break;
      default:
        toDrop.push_back(w);
    }
  }
  // Nothing is saved or unloaded until every question, including lastQuestion, has let the windows
  // end.
  if (lastQuestion && !lastQuestion()) return false;
  for (Form* w : toSave)
    if (!w->endSave_()) return false;
  // Windows answered No no longer count as unsaved while they unload.
  for (Form* w : toDrop) w->dropAgreed_ = true;
  bool allEnded = true;
  // Every window is tried even after one refuses through Form_Unload; the result is then false.
  for (Form* w : windows)
    if (w && !w->Unload()) allEnded = false;
  return allEnded;
}

}  // namespace forms
