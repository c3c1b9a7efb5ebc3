#pragma once
// What the editors' file commands ask of the user while they run: a Yes/No
// question and the choice of a file to open or to save. Every other message a command
// has for the user comes back in its result, for the window to show. The
// windows library answers these questions through the platform
// (building/frm_platform_dialogs.h), so the commands never see a window.
#include <optional>
#include <string>

namespace building {

struct OpenFileRequest {
  std::string title;
  std::string filter;         // "Description|*.EXT" pairs
  std::string initialFolder;  // empty: as the platform starts a dialog that names no folder
};

struct SaveFileRequest : OpenFileRequest {
  std::string fileName;        // the name offered
  std::string ownFile;         // replaced without a question
  std::string addedExtension;  // put after a chosen name that lacks it
};

class CommandDialogs {
 public:
  virtual ~CommandDialogs() = default;
  // The question before a file is replaced: a Yes/No message box with the
  // program's title and No as the default answer; true for Yes.
  virtual bool AskToReplace(const std::string& text) = 0;
  // An open dialog: the chosen path, or nullopt when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) = 0;
  // A save dialog, which asks before it hands on an existing file other
  // than the request's own: the chosen path, or nullopt when cancelled.
  virtual std::optional<std::string> ChooseFileToSave(const SaveFileRequest& request) = 0;
};

// How a command ended, and the message box the window shows for it.
struct CommandResult {
  bool done = false;
  std::string message;  // empty: nothing to show
};

}  // namespace building
