#include "forms/platform.h"

#include <cctype>

#include "common/file_names.h"
#include "common/paths.h"

namespace forms {

FileDialogRequest Platform::WithStartFolder(const FileDialogRequest& request) const {
  if (!request.initialFolder.empty() || !projectFolder_) return request;
  std::string presetFolder = request.fileName;
  ModInpCtl::ExtractDirectory(presetFolder);
  if (!presetFolder.empty()) return request;
  FileDialogRequest started = request;
  started.initialFolder = projectFolder_();
  return started;
}

std::optional<std::string> Platform::OpenFileDialog(const FileDialogRequest& request) {
  return ShowOpenDialog(WithStartFolder(request));
}

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The extension a save dialog puts after a name typed without one: the
// request's own, else that of the filter's first pattern ("*.TXT"), else
// none.
std::string ExtensionToAdd(const FileDialogRequest& request) {
  if (!request.addedExtension.empty()) return request.addedExtension;
  auto entries = ParseFilter(request.filter);
  if (entries.empty()) return "";
  const std::string& pattern = entries.front().pattern;
  if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) return "";
  std::string ext = pattern.substr(1);
  if (ext.find_first_of("*?; ") != std::string::npos) return "";
  return ext;
}

// `name` with `ext` after it unless it already ends in `ext` in lower or in
// upper case; a name with an extension of its own keeps it unless the
// request asked for its extension `always`. An existing file of the name
// with the extension in another case is the one meant: OFFICE becomes
// OFFICE.PRJ beside OFFICE.PRJ, never a second file OFFICE.prj.
std::string WithExtension(std::string name, const std::string& ext, bool always) {
  if (ext.empty() || name.ends_with(Lower(ext)) || name.ends_with(Upper(ext))) return name;
  std::string file = name;
  ModInpCtl::ExtractFileName(file);
  if (!always && file.find('.') != std::string::npos) return name;
  for (const std::string& spelling : {ext, Upper(ext), Lower(ext)})
    if (common::FileExists(name + spelling)) return name + spelling;
  return name + ext;
}

}  // namespace

bool Platform::AskToReplace(const std::string& path, const std::string& note) {
  std::string name = path;
  ModInpCtl::ExtractFileName(name);
  return MessageBox(name + " already exists.\n" + (note.empty() ? "" : note + "\n") + "Do you want to replace it?",
                    MsgButtons::YesNoDefaultNo, "") == MsgResult::Yes;
}

std::optional<std::string> Platform::SaveFileDialog(const FileDialogRequest& request) {
  FileDialogRequest shown = WithStartFolder(request);
  const std::string ext = ExtensionToAdd(request);
  for (;;) {
    auto chosen = ShowSaveDialog(shown);
    if (chosen && !chosen->empty()) chosen = WithExtension(*chosen, ext, !request.addedExtension.empty());
    if (!chosen || request.readsChosenFile || !common::FileExists(*chosen) ||
        common::SameFile(*chosen, request.ownFile))
      return chosen;
    const bool unread = common::SameFile(*chosen, request.unreadFile);
    if (AskToReplace(*chosen, unread ? request.unreadNote : "")) return chosen;
    shown.fileName = *chosen;  // back to the dialog, on the name refused
  }
}

std::vector<FilterEntry> ParseFilter(const std::string& filter) {
  std::vector<FilterEntry> out;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= filter.size() && !filter.empty()) {
    size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  for (size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
  if (parts.size() % 2 == 1 && !parts.back().empty()) out.push_back({parts.back(), "*"});
  return out;
}

}  // namespace forms
