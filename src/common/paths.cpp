/*
 * Path helpers over POSIX calls: the settings folder from the environment, separator conversion,
 * names taken in a folder, and stat-based checks. FindExisting walks an absolute path part by
 * part. It keeps each part whose exact spelling stat finds, and otherwise asks MatchInFolder,
 * which scans the folder's entries with an ASCII-only case comparison.
 */
#include "common/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace common {
namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Only A to Z are folded, so names that differ in the case of any other letter, non-ASCII ones
// included, do not match.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The entry of `folder` whose name matches `name` ignoring case.
std::optional<std::string> MatchInFolder(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(dir)) {
    // The first match in readdir order wins; when a folder holds two names that differ only in
    // case, that order decides which is taken.
    if (SameIgnoringCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::string SettingsFolder() {
  // The variables are tried in this order, and an empty value counts as unset.
  if (const char* home = std::getenv("OSTREVO_HOME"); home && *home) return WithSlash(home);
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return WithSlash(xdg) + "ostrevo/";
  const char* home = std::getenv("HOME");
  return WithSlash(home && *home ? home : ".") + ".config/ostrevo/";
}

void AnchorSettingsFolder() {
  const std::string folder = SettingsFolder();
  // SettingsFolder never returns an empty name, so front() always has a character to look at.
  if (folder.front() == '/') return;
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec);
  // When the folder cannot be made absolute, the environment is left as it was.
  if (!ec) setenv("OSTREVO_HOME", absolute.c_str(), 1);
}

std::string ToNativeSeparators(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string PathIn(const std::string& folder, const std::string& name) {
  std::string n = ToNativeSeparators(name);
  if (!n.empty() && n.front() == '/') return n;
  if (folder.empty()) return {};
  while (n.compare(0, 2, "./") == 0) n.erase(0, 2);
  return WithSlash(ToNativeSeparators(folder)) + n;
}

std::string NameHoldsNulError(const std::string& path) {
  std::string shown;
  for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  return "the name " + shown + " holds a NUL byte";
}

bool FileExists(const std::string& path) {
  struct stat st;
  // stat follows links, so a link to a regular file counts as a file.
  return !path.empty() && !HoldsNul(path) && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (a.empty() || b.empty() || HoldsNul(a) || HoldsNul(b)) return false;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool NothingAt(const std::string& rawPath) {
  const std::string path = ToNativeSeparators(rawPath);
  struct stat st;
  // Anything stat sees, or a stat failure other than ENOENT such as missing permission, means the
  // path is not free.
  if (path.empty() || HoldsNul(path) || stat(path.c_str(), &st) == 0 || errno != ENOENT) return false;
  return !FindExisting(path);
}

bool FolderExists(const std::string& path) {
  struct stat st;
  return !path.empty() && !HoldsNul(path) && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FindExisting(const std::string& rawPath) {
  std::string path = ToNativeSeparators(rawPath);
  // A relative name would be looked up in the process's current folder.
  if (path.empty() || path[0] != '/') return std::nullopt;
  if (FileExists(path)) return path;
  // Walk the path part by part, matching each part ignoring case.
  std::string built = "/";
  size_t start = 1;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    bool last = slash == std::string::npos;
    if (!part.empty()) {
      std::string candidate = built + part;
      struct stat st;
      // A part spelt exactly as on disk, file or folder, is kept, and "." and ".." are kept as
      // they stand. For /Data/a.TXT with only /data/a.txt on disk, /Data fails stat, MatchInFolder
      // gives data, and a.TXT then matches a.txt.
      if (part == "." || part == ".." || stat(candidate.c_str(), &st) == 0) {
        built = candidate;
      } else {
        auto match = MatchInFolder(built, part);
        if (!match) return std::nullopt;
        built += *match;
      }
      // Empty parts from "//" add nothing; a path ending in "/" leaves built ending in "/", and
      // FileExists then rejects it.
      if (!last) built += '/';
    }
    if (last) break;
    start = slash + 1;
  }
  // The last part may have matched a folder, so only a regular file is returned.
  if (FileExists(built)) return built;
  return std::nullopt;
}

bool MakeFolder(const std::string& folder) {
  if (HoldsNul(folder)) return false;
  std::error_code ec;
  fs::create_directories(ToNativeSeparators(folder), ec);
  // Success is read from the folder's existence, not from ec, so a folder that is already there
  // gives true.
  return FolderExists(ToNativeSeparators(folder));
}

bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Both separators are refused, since stored names have "\" turned into "/".
  return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace common
