// The application's folders and quiet file and folder operations.
#include "infra/PathUtil.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Folders.h"
#include "engine/PlatformLog.h"

namespace fs = std::filesystem;
using engine::PlatformLog;

namespace {

std::time_t ToTimeT(fs::file_time_type time) {
  auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      time - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  return std::chrono::system_clock::to_time_t(system);
}

FileEntry MakeEntry(const fs::directory_entry& entry) {
  std::error_code ec;
  FileEntry result;
  result.name = entry.path().filename().string();
  result.fullName = entry.path().string();
  auto time = entry.last_write_time(ec);
  if (!ec) result.lastWriteTime = ToTimeT(time);
  return result;
}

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
  return ec ? std::string(".") : path.lexically_normal().string();
}

std::string PathUtil::CurrentDirPathParent() {
  std::error_code ec;
  auto path = fs::absolute("..", ec);
  return ec ? std::string("..") : path.lexically_normal().string();
}

std::string PathUtil::Combine(std::initializer_list<std::string_view> paths) {
  std::string result;
  bool first = true;
  for (std::string_view part : paths) {
    if (first) {
      result = std::string(part);
      first = false;
      continue;
    }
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
  if (!DirExists(path)) return false;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec)) return false;
  return true;
}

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
  if (recursive)
    fs::remove_all(path, ec);
  else
    fs::remove(path, ec);
  if (ec) PlatformLog::Warning("DeleteDir: " + path + ": " + ec.message());
}

void PathUtil::EmptyDir(const std::string& path) {
  if (!DirExists(path)) return;
  std::error_code ec;
  fs::remove_all(path, ec);
  CreateDir(path);
}

bool PathUtil::DeleteFile(const std::string& path) {
  std::error_code ec;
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
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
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
    std::error_code fileEc;
    if (entry.is_regular_file(fileEc) && MatchesPattern(entry.path().filename().string(), pattern))
      files.push_back(MakeEntry(entry));
  };
  if (inSubdirectories) {
    for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  } else {
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  }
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
  auto subDirs = GetAllDirNameFromPath(sourceDirName).value_or(std::vector<FileEntry>{});
  if (DirExists(destDirName) && deleteDestFirst) DeleteDir(destDirName, true);
  if (!DirExists(destDirName)) {
    std::error_code ec;
    fs::create_directories(destDirName, ec);
    if (ec) return;
  }
  for (const FileEntry& file : GetAllFilesNameFromPath(sourceDirName, false).value_or(std::vector<FileEntry>{})) {
    std::string target = Combine(destDirName, file.name);
    if (!CopyFile(file.fullName, target, overwriteFiles) && !FileExists(target))
      PlatformLog::Warning("CopyDir: could not copy " + file.fullName + " to " + target);
  }
  if (copySubDirs)
    for (const FileEntry& dir : subDirs)
      CopyDir(dir.fullName, Combine(destDirName, dir.name), true, overwriteFiles, false);
}

bool PathUtil::WriteFileAtomically(const std::string& path, std::string_view content) {
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      PlatformLog::Warning("Could not write " + temporary);
      return false;
    }
    out.write(content.data(), std::streamsize(content.size()));
    out.flush();
    if (!out) {
      PlatformLog::Warning("Could not write " + temporary);
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    PlatformLog::Warning("Could not replace " + path + ": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

std::optional<std::string> PathUtil::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}
