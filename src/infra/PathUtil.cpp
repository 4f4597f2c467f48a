// The application's folders and quiet file and folder operations.
#include "infra/PathUtil.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Folders.h"
#include "engine/PlatformLog.h"

namespace fs = std::filesystem;
using engine::PlatformLog;

namespace {

// Builds the application's paths and lists, copies, deletes, reads and writes what lies under
// them, taking file-system errors as codes rather than exceptions. Listings turn directory entries
// into FileEntry values and sort them, and the folder copy is built on those listings. A safe
// write fills a temporary file and renames it over the target; the suffix of that file is what the
// later cleanup recognises, so both sides must share it. No state is kept between calls, and the
// disk may change between a check and the action after it.
std::time_t ToTimeT(fs::file_time_type time) {
  auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      time - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  return std::chrono::system_clock::to_time_t(system);
}

// A time that cannot be read leaves lastWriteTime at 0, and the entry is still listed.
FileEntry MakeEntry(const fs::directory_entry& entry) {
  std::error_code ec;
  FileEntry result;
  result.name = entry.path().filename().string();
  result.fullName = entry.path().string();
  auto time = entry.last_write_time(ec);
  if (!ec) result.lastWriteTime = ToTimeT(time);
  return result;
}

// Directory iterators promise no order, so sorting makes listings repeatable. The comparison is by
// character: "Save10" comes before "Save9".
void SortByFullName(std::vector<FileEntry>& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const FileEntry& a, const FileEntry& b) { return a.fullName < b.fullName; });
}

}  // namespace

std::string PathUtil::MyDocuments() { return engine::DocumentsFolder(); }

std::string PathUtil::GameFolder() { return Combine(MyDocuments(), "Pellmoor"); }

std::string PathUtil::DataPath() { return engine::AssetsFolder(); }

std::string PathUtil::StreamingAssetsPath() { return Combine(DataPath(), "bundles"); }

std::string PathUtil::CurrentDirPath() {
  std::error_code ec;
  auto path = fs::absolute(".", ec);
  // Normalizing works on the text alone and keeps a closing slash: "/a/b/." becomes "/a/b/".
  // Combine adds no second slash to such a path.
  return ec ? std::string(".") : path.lexically_normal().string();
}

std::string PathUtil::CurrentDirPathParent() {
  std::error_code ec;
  auto path = fs::absolute("..", ec);
  return ec ? std::string("..") : path.lexically_normal().string();
}

// The first part is taken as it is, even when empty. So "a", "", "b" give "a/b", "a/", "b" give
// the same, and "a", "/b", "c" give "/b/c".
std::string PathUtil::Combine(std::initializer_list<std::string_view> paths) {
  std::string result;
  bool first = true;
  for (std::string_view part : paths) {
    if (first) {
      result = std::string(part);
      first = false;
      continue;
    }
    // This must come before the test for a slash, because front() on an empty view is undefined.
    if (part.empty()) continue;
    if (part.front() == '/') {
      result = std::string(part);
      continue;
    }
    if (!result.empty() && result.back() != '/') result += '/';
    result += part;
  }
  return result;
}

bool PathUtil::FileExists(const std::string& filenamePath) {
  std::error_code ec;
  return fs::is_regular_file(filenamePath, ec);
}

bool PathUtil::DirExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool PathUtil::DirIsEmpty(const std::string& path) {
  // A missing folder is not an empty one: false can mean either that it holds a file or that it
  // does not exist.
  if (!DirExists(path)) return false;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec)) return false;
  return true;
}

// For "/a/b/c.txt" the answer is "/a/b", or just "b" without the path.
std::string PathUtil::DirName(const std::string& path, bool withPath) {
  fs::path parent = fs::path(path).parent_path();
  return withPath ? parent.string() : parent.filename().string();
}

std::string PathUtil::FileName(const std::string& path) { return fs::path(path).filename().string(); }

void PathUtil::CreateDir(const std::string& path) {
  PlatformLog::Log("CreateDir: " + path);
  if (DirExists(path)) return;
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) PlatformLog::Warning("CreateDir: " + path + ": " + ec.message());
}

void PathUtil::DeleteDir(const std::string& path, bool recursive) {
  if (!DirExists(path)) return;
  std::error_code ec;
  // Without `recursive` only an empty folder can go; one with content stays and a warning is
  // logged.
  if (recursive)
    fs::remove_all(path, ec);
  else
    fs::remove(path, ec);
  if (ec) PlatformLog::Warning("DeleteDir: " + path + ": " + ec.message());
}

// A missing folder is not created. An existing one is removed itself and made anew, so permissions
// set on it are not carried over.
void PathUtil::EmptyDir(const std::string& path) {
  if (!DirExists(path)) return;
  std::error_code ec;
  fs::remove_all(path, ec);
  CreateDir(path);
}

bool PathUtil::DeleteFile(const std::string& path) {
  std::error_code ec;
  // A missing file answers false without a warning. The test follows links but the removal does
  // not, so for a link to a file only the link goes.
  if (!fs::is_regular_file(path, ec)) return false;
  bool removed = fs::remove(path, ec);
  if (ec) PlatformLog::Warning("DeleteFile: " + path + ": " + ec.message());
  return removed && !ec;
}

bool PathUtil::MatchesPattern(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with back-tracking to the last '*'.
  std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for nothing, and its place in both texts is remembered. A later star
      // replaces an earlier one, since going back to the last one is enough.
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes behind it. With
      // "*.xml" and "a1.xml", mark moves from 0 to 1 to 2, where ".xml" fits.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Any pattern left over besides stars means no match: "a" fits "a*" but not "a?".
  return p == pattern.size();
}

std::optional<std::vector<FileEntry>> PathUtil::GetAllFilesNameFromPath(const std::string& path,
                                                                        bool inSubdirectories) {
  return GetAllFilesNameFromPath(path, "*", inSubdirectories);
}

std::optional<std::vector<FileEntry>> PathUtil::GetAllFilesNameFromPath(const std::string& path,
                                                                        const std::string& pattern,
                                                                        bool inSubdirectories) {
  if (!DirExists(path)) {
    PlatformLog::Warning("[System Util - getAllFilesNameFromDir] Erreur : " + path + " does not exist");
    return std::nullopt;
  }
  std::vector<FileEntry> files;
  std::error_code ec;
  auto consider = [&](const fs::directory_entry& entry) {
    // Each entry has its own error code. Using the shared one would end the whole walk at the
    // first entry that cannot be examined.
    std::error_code fileEc;
    if (entry.is_regular_file(fileEc) && MatchesPattern(entry.path().filename().string(), pattern))
      files.push_back(MakeEntry(entry));
  };
  if (inSubdirectories) {
    for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  } else {
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  }
  // An error midway ends the walk, but the entries found so far are still returned, so a warning
  // here can go with a partial list.
  if (ec) PlatformLog::Warning("[System Util - getAllFilesNameFromDir] Erreur : " + ec.message());
  SortByFullName(files);
  return files;
}

std::optional<std::vector<FileEntry>> PathUtil::GetAllFilesNameFromStreamingAssetsPath(const std::string& path,
                                                                                       bool inSubdirectories, bool) {
  return GetAllFilesNameFromPath(path, inSubdirectories);
}

std::optional<std::vector<FileEntry>> PathUtil::GetAllDirNameFromPath(const std::string& path) {
  if (!DirExists(path)) {
    PlatformLog::Warning("[System Util - getAllDirNameFromPath] Erreur : " + path + " does not exist");
    // Null stands for a missing folder, while a folder without subfolders gives an empty list.
    return std::nullopt;
  }
  std::vector<FileEntry> dirs;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code dirEc;
    if (it->is_directory(dirEc)) dirs.push_back(MakeEntry(*it));
  }
  if (ec) PlatformLog::Warning("[System Util - getAllDirNameFromPath] Erreur : " + ec.message());
  SortByFullName(dirs);
  return dirs;
}

bool PathUtil::CopyFile(const std::string& sourceFile, const std::string& destFile, bool force) {
  std::error_code ec;
  // Without `force` an existing destination makes copy_file report an error, so the answer is
  // false and the destination is untouched.
  auto options = force ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  bool copied = fs::copy_file(sourceFile, destFile, options, ec);
  return copied && !ec;
}

void PathUtil::CopyDir(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs,
                       bool overwriteFiles, bool deleteDestFirst) {
  if (!DirExists(sourceDirName)) {
    PlatformLog::Error("Source directory does not exist or could not be found: " + sourceDirName);
    return;
  }
  // The subfolders are listed before the destination is made, so that a new destination directly
  // inside the source is not copied into itself.
  auto subDirs = GetAllDirNameFromPath(sourceDirName).value_or(std::vector<FileEntry>{});
  if (DirExists(destDirName) && deleteDestFirst) DeleteDir(destDirName, true);
  if (!DirExists(destDirName)) {
    std::error_code ec;
    fs::create_directories(destDirName, ec);
    if (ec) return;
  }
  for (const FileEntry& file : GetAllFilesNameFromPath(sourceDirName, false).value_or(std::vector<FileEntry>{})) {
    std::string target = Combine(destDirName, file.name);
    // When overwriting is off, a target that already exists also makes CopyFile answer false; the
    // second test keeps that expected case out of the log.
    if (!CopyFile(file.fullName, target, overwriteFiles) && !FileExists(target))
      PlatformLog::Warning("CopyDir: could not copy " + file.fullName + " to " + target);
  }
  // The nested calls never delete first: at this level the whole old destination tree has already
  // gone if that was asked for.
  if (copySubDirs)
    for (const FileEntry& dir : subDirs)
      CopyDir(dir.fullName, Combine(destDirName, dir.name), true, overwriteFiles, false);
}

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

// Takes a saved errno value. A refusal or a read-only file system counts as AccessDenied, anything
// else, such as a full disk, as Failed.
PathUtil::WriteResult FailureOf(int error) {
  return error == EACCES || error == EPERM || error == EROFS ? PathUtil::WriteResult::AccessDenied
                                                             : PathUtil::WriteResult::Failed;
}

// Sixteen hexadecimal digits from the system's random source: a name made in advance by someone
// else, a link for instance, is never the one opened.
std::string RandomPart() {
  unsigned char bytes[8] = {};
  std::size_t got = 0;
  // The call may be interrupted by a signal or return fewer bytes than asked for, so it repeats
  // until all eight are there.
  while (got < sizeof bytes) {
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    got += std::size_t(n);
  }
  if (got < sizeof bytes) {
    // Without the random source the name is still unlikely; O_EXCL keeps it safe all the same.
    auto seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^ std::uint64_t(::getpid());
    std::memcpy(bytes, &seed, sizeof bytes);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) text += {kHex[b >> 4], kHex[b & 15]};
  return text;
}

// One write may take only part of the text, so the loop goes on with the rest and retries after a
// signal. Empty content succeeds without any write; on false, errno still tells the reason.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(std::size_t(n));
  }
  return true;
}

// The rename is only lasting once the folder that holds the name is on the disk too.
void SyncFolder(const std::string& folder) {
  // By now the new file is in place, so a failure here does not change the caller's result.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) != 0) PlatformLog::Warning("Could not sync the folder " + folder + ": " + std::strerror(errno));
  ::close(fd);
}

}  // namespace

// The order matters: the content is written and synced before the rename, because otherwise the
// target's name could point to data that a power cut loses. Until the rename succeeds, the old
// target is left as it was.
PathUtil::WriteResult PathUtil::WriteFileSafely(const std::string& path, std::string_view content) {
  fs::path target(path);
  // A bare name such as "UserData.xml" has no parent, and an empty folder name could not be opened
  // for the sync at the end.
  std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  // ".<name>.<random>.tmp" beside the target, so that the rename never crosses file systems.
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temporary = Combine(folder, "." + target.filename().string() + "." + RandomPart() + std::string(kTemporarySuffix));
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try with new random digits, up to eight times;
    // other errors would come back under any name.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    // Saved at once, since logging may itself change errno.
    int error = errno;
    PlatformLog::Warning("Could not create a temporary file for " + path + ": " + std::strerror(error));
    return FailureOf(error);
  }
  // Must be called right after the failing call, while errno is still its own. It closes the file
  // if still open and removes the temporary one, leaving the target alone.
  auto fail = [&](const char* what) {
    int error = errno;
    PlatformLog::Warning(std::string("Could not ") + what + " " + temporary + ": " + std::strerror(error));
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return FailureOf(error);
  };
  if (!WriteAll(fd, content)) return fail("write");
  if (::fsync(fd) != 0) return fail("sync");
  int closed = ::close(fd);
  // Cleared before the result is examined, so that `fail` does not close the descriptor twice; its
  // number could already belong to another file.
  fd = -1;
  if (closed != 0) return fail("close");
  // The rename replaces the target in one step: a reader opening the path finds the old file or
  // the new one, both whole.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    PlatformLog::Warning("Could not replace " + path + ": " + std::strerror(error));
    ::unlink(temporary.c_str());
    return FailureOf(error);
  }
  SyncFolder(folder);
  return WriteResult::Written;
}

bool PathUtil::IsTemporaryFileName(std::string_view name) {
  // Something must stand before the suffix: "a.tmp" counts, ".tmp" alone does not. Any other file
  // ending this way counts too.
  return name.size() > kTemporarySuffix.size() &&
         name.substr(name.size() - kTemporarySuffix.size()) == kTemporarySuffix;
}

// Must not run while a safe write is under way in the same tree: it would delete the temporary
// file in use, and the rename would then fail.
int PathUtil::RemoveLeftoverTemporaryFiles(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  // The iterator does not enter linked folders: nothing outside the folder is looked at.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code statusEc;
    // Looks at the link itself and not at its target, so a link to a regular file is passed over.
    auto status = it->symlink_status(statusEc);
    if (statusEc || !fs::is_regular_file(status)) continue;
    if (!IsTemporaryFileName(it->path().filename().string())) continue;
    std::error_code removeEc;
    if (fs::remove(it->path(), removeEc)) {
      ++removed;
      PlatformLog::Log("Removed the unfinished write " + it->path().string());
    } else if (removeEc) {
      PlatformLog::Warning("Could not remove " + it->path().string() + ": " + removeEc.message());
    }
  }
  // A folder that does not exist simply has nothing to remove, so it is not worth a warning.
  if (ec && ec != std::errc::no_such_file_or_directory)
    PlatformLog::Warning("Could not look for unfinished writes in " + folder + ": " + ec.message());
  return removed;
}

std::optional<std::string> PathUtil::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // For an empty file this sets the fail state on `text`, not on `in`, so the answer is an empty
  // string and not null.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}
