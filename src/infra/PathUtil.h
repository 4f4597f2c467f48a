// The application's folders and quiet file and folder operations.
#pragma once

#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One file or directory found by a listing.
struct FileEntry {
  std::string name;      // the last part, with extension
  std::string fullName;  // the whole path
  std::time_t lastWriteTime = 0;
};

// Every operation is quiet: a system error is written to the developer console and the
// operation answers its fallback (false, null, empty).
class PathUtil {
 public:
  // The user's persistent data folder (the documents folder).
  static std::string MyDocuments();
  static std::string persistantDataPath() { return MyDocuments(); }
  // The game's own folder "Pellmoor" below the documents folder.
  static std::string GameFolder();
  // The installed data folder.
  static std::string DataPath();
  // The read-only folder of the asset bundles.
  static std::string StreamingAssetsPath();
  static std::string CurrentDirPath();
  static std::string CurrentDirPathParent();

  // The parts joined left to right; an absolute part replaces what came before it.
  static std::string Combine(std::initializer_list<std::string_view> paths);
  template <class... Parts>
  static std::string Combine(const Parts&... parts) {
    return Combine({std::string_view(parts)...});
  }

  static bool StreamingAssetFileExists(const std::string& filenamePath) { return FileExists(filenamePath); }
  static bool StreamingAssetDirExists(const std::string& path) { return DirExists(path); }
  static bool FileExists(const std::string& filenamePath);
  static bool DirExists(const std::string& path);
  // True when the directory exists and holds no file directly (subdirectories do not count).
  static bool DirIsEmpty(const std::string& path);
  static std::string DirName(const std::string& path, bool withPath = true);
  static std::string FileName(const std::string& path);

  static void CreateDir(const std::string& path);
  static void DeleteDir(const std::string& path, bool recursive);
  static void EmptyDir(const std::string& path);
  static bool DeleteFile(const std::string& path);

  // Files matching the pattern ('*' any run, '?' one character), sorted by full name; nullopt
  // (and a warning) when the folder is missing.
  static std::optional<std::vector<FileEntry>> GetAllFilesNameFromPath(const std::string& path, bool inSubdirectories);
  static std::optional<std::vector<FileEntry>> GetAllFilesNameFromPath(const std::string& path,
                                                                       const std::string& pattern,
                                                                       bool inSubdirectories);
  static std::optional<std::vector<FileEntry>> GetAllFilesNameFromStreamingAssetsPath(const std::string& path,
                                                                                      bool inSubdirectories,
                                                                                      bool getFullName);
  static std::optional<std::vector<FileEntry>> GetAllDirNameFromPath(const std::string& path);

  // Copies a file, replacing an existing destination only when `force`; false when nothing was copied.
  static bool CopyFile(const std::string& sourceFile, const std::string& destFile, bool force);
  static void CopyDir(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs,
                      bool overwriteFiles, bool deleteDestFirst);

  // How a safe write ended; a folder or file the user may not write gives AccessDenied.
  enum class WriteResult { Written, AccessDenied, Failed };
  // Writes the text to a temporary file created new in the same folder, under a name nobody can
  // guess and never through a link, syncs it to the disk, renames it over the target and syncs
  // the folder, so that neither a crash nor a power cut leaves half a file or a lost one.
  static WriteResult WriteFileSafely(const std::string& path, std::string_view content);
  static bool WriteFileAtomically(const std::string& path, std::string_view content) {
    return WriteFileSafely(path, content) == WriteResult::Written;
  }
  // Whether a file name is that of a temporary file of an unfinished write (ours, or of the
  // older "<name>.tmp" form).
  static bool IsTemporaryFileName(std::string_view name);
  // Deletes the temporary files that unfinished writes left in the folder and its subfolders;
  // links are neither followed nor deleted. Answers how many files went.
  static int RemoveLeftoverTemporaryFiles(const std::string& folder);
  static std::optional<std::string> ReadFile(const std::string& path);

  // Whether `name` matches a pattern of '*' and '?'.
  static bool MatchesPattern(std::string_view name, std::string_view pattern);
};
