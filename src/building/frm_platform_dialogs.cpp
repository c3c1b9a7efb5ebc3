/*
 * Passes the file commands' questions to the platform: replace questions go to a message box, and
 * open and save requests go to its file dialogs, each carried over field by field.
 */
#include "building/frm_platform_dialogs.h"

namespace building {

bool PlatformDialogs::AskToReplace(const std::string& text) {
  // Only a Yes answer allows the replace; No, the default button, refuses it.
  return platform_.MessageBox(text, forms::MsgButtons::YesNoDefaultNo, "") == forms::MsgResult::Yes;
}

std::optional<std::string> PlatformDialogs::ChooseFileToOpen(const OpenFileRequest& request) {
  return platform_.OpenFileDialog({request.title, request.filter, request.initialFolder, ""});
}

std::optional<std::string> PlatformDialogs::ChooseFileToSave(const SaveFileRequest& request) {
  // The request's own file goes along, but the added extension has to be set separately.
  forms::FileDialogRequest shown{request.title, request.filter, request.initialFolder, request.fileName,
                                 request.ownFile};
  shown.addedExtension = request.addedExtension;
  return platform_.SaveFileDialog(shown);
}

void ShowCommandMessage(forms::Form& form, const std::string& message) {
  if (!message.empty()) form.MsgBox(message);
}

}  // namespace building
