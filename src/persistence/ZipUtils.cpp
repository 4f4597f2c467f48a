// Zip archives over libzip: listing, finding, collecting, safe extraction and compression.
#include "persistence/ZipUtils.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/PlatformLog.h"
#include "infra/SafeFileName.h"

namespace fs = std::filesystem;
using engine::PlatformLog;

namespace {

// Reads and writes zip archives through libzip: it lists entries as text, looks entries up by name
// or folder prefix, extracts them below a target folder and deflates a folder into a new archive.
// The file-local helpers classify entries, format rows, vet names and read entry data under a byte
// limit, and the ZipUtils methods build on them. Both whole-archive extractions reset
// extractedBytes_, then let Walk open the archive and hand its file entries to ExtractFile one by
// one. That counter and the static read buffer are shared without a lock, so calls must not
// overlap. Failures are reported through the log and the return value.
struct Archive {
  zip_t* archive = nullptr;
  ~Archive() {
    if (archive) zip_discard(archive);
  }
};

// Closes the entry's read handle on every way out of ReadEntry, the early returns for a failed
// read or an overlong entry included.
struct EntryFile {
  zip_file_t* file = nullptr;
  ~EntryFile() {
    if (file) zip_fclose(file);
  }
};

bool IsDirectoryName(const char* name) {
  std::string_view text(name);
  return !text.empty() && text.back() == '/';
}

// The entry's Unix file type, when the archive was written on Unix; 0 otherwise.
std::uint32_t UnixType(zip_t* archive, zip_uint64_t index) {
  // The upper 16 bits of the attributes hold the Unix mode: 0x81A40000 shifted by 16 gives 0x81A4,
  // octal 100644, and masking with S_IFMT leaves octal 100000, which is S_IFREG.
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return 0;
  if (system != ZIP_OPSYS_UNIX) return 0;
  return (attributes >> 16) & S_IFMT;
}

// A type of 0 passes as a file, because archives not written on Unix, or written without a mode,
// give no type to judge by. A known type must be a regular file, which shuts out symbolic links,
// devices and sockets.
bool IsFileEntry(zip_t* archive, zip_uint64_t index, const char* name) {
  if (IsDirectoryName(name)) return false;
  std::uint32_t type = UnixType(archive, index);
  return type == 0 || type == S_IFREG;
}

// Year-month-day and the time of day on the 12-hour clock, whatever the machine's locale.
std::string DateText(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string TimeText(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  // Hours 0 and 12 both become 12, and the rest are taken modulo 12, so 15:04:05 is shown as
  // 03:04:05.
  int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  return fmt::format("{:02}:{:02}:{:02}", hour, local.tm_min, local.tm_sec);
}

std::string Row(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // The result is not tested: both values start at 0, so an entry whose attributes cannot be read
  // shows a row of dashes in the last column.
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  // The method counts only when libzip marks the field as valid in the stat; an encrypted entry
  // then gets a star before its size.
  bool encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
  return fmt::format("{:<12}{} {:>10}  {:>3}% {:>10} {:>10} {} {:>8x}   {:>4}", "", encrypted ? "*" : " ", stat.size,
                     ZipUtils::GetCompressionRatio(std::int64_t(stat.comp_size), std::int64_t(stat.size)),
                     stat.comp_size, DateText(stat.mtime), TimeText(stat.mtime), stat.crc,
                     ZipUtils::InterpretExternalAttributes(system, attributes));
}

std::time_t FileTime(const std::string& path) {
  std::error_code ec;
  auto time = fs::last_write_time(path, ec);
  if (ec) return 0;
  // The file clock may have another epoch than the system clock, so the time is carried over as
  // its distance from "now" on both. The two clocks are read one after the other, which makes the
  // result approximate below a second.
  auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      time - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  return std::chrono::system_clock::to_time_t(system);
}

// The entry's name as a relative path that stays inside its folder; nullopt for an absolute
// name, a ".." part or an empty one.
std::optional<fs::path> ContainedName(std::string_view name) {
  // Backslashes count as separators here and in the loop, so a name written with them meets the
  // same tests as one with slashes.
  if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
  fs::path relative;
  std::size_t at = 0;
  // The bound is inclusive because a name ending in a separator leaves at equal to its size;
  // substr then gives an empty part and the loop ends. Empty and "." parts are dropped, so
  // "a/./b//c" becomes a/b/c, while "a/../b" is refused outright rather than folded to "b".
  while (at <= name.size()) {
    std::size_t end = name.find_first_of("/\\", at);
    std::string_view part = name.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") {
      // A drive prefix would root the path elsewhere on some systems.
      if (part.find(':') != std::string_view::npos) return std::nullopt;
      relative /= std::string(part);
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  if (relative.empty()) return std::nullopt;
  return relative;
}

// Compares whole path components, not characters, so /data/outside is not inside /data/out
// although the text begins alike. The root itself does not count as inside either, as at least one
// further component must follow. Both paths should be canonical already, since links and ".." are
// not resolved here.
bool Inside(const fs::path& root, const fs::path& path) {
  auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end() && pathAt != path.end();
}

// Reads at most `limit` bytes of an entry; nullopt when it is longer or cannot be read.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t limit) {
  EntryFile entry{zip_fopen_index(archive, index, 0)};
  if (!entry.file) return std::nullopt;
  std::string text;
  auto& buffer = ZipUtils::GetBuffer();
  for (;;) {
    zip_int64_t read = zip_fread(entry.file, buffer.data(), buffer.size());
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    // The limit is held against the bytes actually unpacked, not the size the archive declares,
    // and before they are appended, so text never grows past it. An entry of exactly limit bytes
    // is accepted.
    if (text.size() + zip_uint64_t(read) > limit) return std::nullopt;
    text.append(buffer.data(), std::size_t(read));
  }
  return text;
}

void Note(std::string& notes, const std::string& line) {
  if (!notes.empty()) notes += "\n";
  notes += line;
}

// Copies an entry's text to the game folder and to the log. An entry that is unreadable or longer
// than MAXENTRYBYTES ends it with a warning, whereas a failed write only adds a warning and the
// text is still logged.
void GetContent(zip_t* archive, zip_uint64_t index, const std::string& zipFileName, const std::string& entryName) {
  std::string message = fmt::format(">> GetContent >> {} : {}\n", zipFileName, entryName);
  auto text = ReadEntry(archive, index, ZipUtils::MAXENTRYBYTES);
  if (!text) {
    PlatformLog::Warning("GetContent: cannot read " + entryName);
    return;
  }
  // Only the part after the last slash is kept, so "docs/a.txt" is written as "a.txt", and entries
  // of the same name in different folders share one target.
  std::string last =
      entryName.substr(entryName.find_last_of('/') == std::string::npos ? 0 : entryName.find_last_of('/') + 1);
  std::string target = PathUtil::Combine(PathUtil::GameFolder(), ToSafeFileName(last));
  PathUtil::CreateDir(PathUtil::GameFolder());
  if (!PathUtil::WriteFileAtomically(target, *text)) PlatformLog::Warning("GetContent: cannot write " + target);
  message += *text;
  message += "<< GetContent <<";
  PlatformLog::Log(message);
}

}  // namespace

// The buffer is sized on first use, so a later change of bufferSize_ has no effect. The minimum of
// 1 matters: a zero-length read would look like the end of an entry, and a negative size would
// turn into a huge one. All callers get the same buffer, so its contents last only until the next
// read.
std::vector<char>& ZipUtils::GetBuffer() {
  static std::vector<char> buffer;
  if (buffer.empty()) buffer.resize(std::size_t(std::max(bufferSize_, 1)));
  return buffer;
}

int ZipUtils::GetCompressionRatio(std::int64_t packedSize, std::int64_t unpackedSize) {
  // Shuts out a division by zero as well as a negative percentage for an entry that grew when
  // packed.
  if (unpackedSize < 1 || unpackedSize < packedSize) return 0;
  double saved = (1.0 - double(packedSize) / double(unpackedSize)) * 100.0;
  // 25 bytes packed from 100 give 75. With the default rounding mode a half goes to the even
  // number, so 7 packed from 8 saves 12.5 and gives 12.
  return int(std::nearbyint(saved));
}

// Builds a fixed-width text in table order, a letter for a set bit and a dash for a clear one:
// system 0 with attributes 0x21 gives "--ra---". System 10 appends the second table, making 14
// characters, and any system but these two gives an empty text.
std::string ZipUtils::InterpretExternalAttributes(int operatingSystem, std::uint32_t attributes) {
  if (operatingSystem != 0 && operatingSystem != 10) return "";
  struct Letter {
    char letter;
    std::uint32_t bit;
  };
  static constexpr Letter Dos[] = {{'D', 0x10}, {'V', 0x08}, {'r', 0x01}, {'a', 0x20},
                                   {'s', 0x04}, {'h', 0x02}, {'d', 0x04}};
  static constexpr Letter Ntfs[] = {{'E', 0x4000}, {'n', 0x2000}, {'O', 0x1000}, {'C', 0x800},
                                    {'R', 0x400},  {'S', 0x200},  {'T', 0x100}};
  std::string text;
  for (const Letter& l : Dos) text += (attributes & l.bit) ? l.letter : '-';
  if (operatingSystem == 10)
    for (const Letter& l : Ntfs) text += (attributes & l.bit) ? l.letter : '-';
  return text;
}

// Answers an archive the caller owns, or null once the reason has been logged. The callers put it
// straight into an Archive, which accepts null and discards the handle at the end of the scope.
zip_t* ZipUtils::Open(const std::string& fileName, const char* missingMessage) {
  if (!PathUtil::FileExists(fileName)) {
    PlatformLog::Log(missingMessage + fileName);
    return nullptr;
  }
  int error = 0;
  zip_t* archive = zip_open(fileName.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    zip_error_t zipError;
    // zip_open reports a bare code when it fails, and the text for it needs a zip_error_t, which
    // has to be released after the message is built.
    zip_error_init_with_code(&zipError, error);
    PlatformLog::Log(std::string("Problem reading archive - ") + zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
  }
  return archive;
}

std::string ZipUtils::ListZipArchiveContents(const std::string& fileName) {
  Archive archive{Open(fileName, "No such file exists ")};
  if (!archive.archive) return "";
  return ListZipArchiveContents(archive.archive, fileName);
}

// The caller keeps ownership of the archive; fileName serves only for the file's size and write
// time in the totals. Entries beyond MAXENTRIES are neither listed nor counted, and one whose stat
// fails is passed over.
std::string ZipUtils::ListZipArchiveContents(zip_t* archive, const std::string& fileName) {
  std::string text;
  bool headerDone = false;
  int files = 0;
  zip_uint64_t totalSize = 0, totalCompressed = 0;
  zip_int64_t count = std::min(zip_get_num_entries(archive, 0), MAXENTRIES);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0) continue;
    if (IsDirectoryName(stat.name)) {
      text += fmt::format("\nDirectory {}", stat.name);
      continue;
    }
    if (!IsFileEntry(archive, zip_uint64_t(i), stat.name)) {
      text += fmt::format("\nNon file entry {}", stat.name);
      continue;
    }
    // The header waits for the first file entry, so an archive holding only directories gets their
    // lines without a table heading.
    if (!headerDone) {
      text += std::string(ListingHeader) + "\n" + ListingSeparator;
      headerDone = true;
    }
    text += fmt::format("\n{}\n{}\n{}", stat.name, Row(archive, zip_uint64_t(i), stat), ListingSeparator);
    ++files;
    totalSize += stat.size;
    totalCompressed += stat.comp_size;
  }
  if (files > 0) {
    std::error_code ec;
    // On failure file_size reports through ec and its return value is no usable length, which is
    // why the totals line prints 0 in that case.
    auto length = fs::file_size(fileName, ec);
    std::time_t written = FileTime(fileName);
    text += fmt::format("\n{}\n{:<12}  {:>10}  {:>3}% {:>10} {:>10} {}\n{}", ListingSeparator,
                        std::to_string(files) + " entries", totalSize,
                        GetCompressionRatio(std::int64_t(totalCompressed), std::int64_t(totalSize)), ec ? 0 : length,
                        DateText(written), TimeText(written), ListingSeparator);
  } else {
    text += "\nArchive is empty!";
  }
  if (!silent_) PlatformLog::Log(text);
  return text;
}

// The result depends on the name lookup alone: a failure to read or write the entry's text under
// logInfos still gives true.
bool ZipUtils::FindFileInZip(const std::string& zipFileName, const std::string& fileToSearch, bool logInfos) {
  Archive archive{Open(zipFileName, "No such Zip file exists : ")};
  if (!archive.archive) return false;
  zip_int64_t index = zip_name_locate(archive.archive, fileToSearch.c_str(), 0);
  if (index < 0) return false;
  if (logInfos) {
    zip_stat_t stat;
    if (zip_stat_index(archive.archive, zip_uint64_t(index), 0, &stat) == 0)
      PlatformLog::Log(fmt::format("{}\n{}", stat.name, Row(archive.archive, zip_uint64_t(index), stat)));
    GetContent(archive.archive, zip_uint64_t(index), zipFileName, fileToSearch);
  }
  return true;
}

bool ZipUtils::FindDirectoryInZip(const std::string& zipFileName, const std::string& directoryToSearch) {
  Archive archive{Open(zipFileName, "No such Zip file exists : ")};
  if (!archive.archive) return false;
  // The slash keeps "map" from matching "maps/a.txt". The entry "map/" itself does match, so a
  // directory that is stored but empty is found too. For names shorter than the prefix substr
  // simply yields less text, which then differs.
  std::string prefix = directoryToSearch + "/";
  zip_int64_t count = zip_get_num_entries(archive.archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive.archive, zip_uint64_t(i), 0);
    if (name && std::string_view(name).substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

// An archive that opens but has nothing below the directory gives an empty vector, not nullopt.
// The last two arguments are ignored; logging depends on silent_ instead. Entries in deeper
// subfolders are included, because only the start of the name is compared.
std::optional<std::vector<FileEntry>> ZipUtils::GetAllFilesNameInDirectory(const std::string& zipFileName,
                                                                           const std::string& directoryToGetAllFiles,
                                                                           bool, bool) {
  Archive archive{Open(zipFileName, "No such Zip file exists : ")};
  if (!archive.archive) return std::nullopt;
  std::string prefix = directoryToGetAllFiles + "/";
  std::vector<FileEntry> files;
  zip_int64_t count = std::min(zip_get_num_entries(archive.archive, 0), MAXENTRIES);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive.archive, zip_uint64_t(i), 0);
    if (!name || !IsFileEntry(archive.archive, zip_uint64_t(i), name)) continue;
    if (std::string_view(name).substr(0, prefix.size()) != prefix) continue;
    FileEntry entry;
    entry.fullName = PathUtil::Combine(zipFileName + "!", name);
    entry.name = PathUtil::FileName(name);
    if (!silent_) PlatformLog::Log("fileInfo.FullName=" + entry.fullName);
    files.push_back(std::move(entry));
  }
  return files;
}

// Runs its tests from cheap to costly and stops at the first that fails: entry type, name,
// resolved path, declared size, then the target itself. Only after that is data unpacked and
// written. It adds to extractedBytes_ without resetting it, so a direct call counts against what
// the previous run has used.
bool ZipUtils::ExtractFile(zip_t* archive, zip_uint64_t index, const std::string& targetDir) {
  zip_stat_t stat;
  if (!archive || targetDir.empty() || zip_stat_index(archive, index, 0, &stat) != 0) {
    PlatformLog::Warning("ExtractFile: no archive, entry or target folder");
    return false;
  }
  if (!IsFileEntry(archive, index, stat.name)) {
    PlatformLog::Warning(std::string("ExtractFile: Not a file: ") + stat.name);
    return false;
  }
  std::string name = stat.name;
  if (name.empty()) return false;
  std::string notes;
  // The notes are gathered and logged in one message, so every return after this point goes
  // through finish; a plain return would lose them.
  auto finish = [&](bool result) {
    if (!silent_) PlatformLog::Log(notes);
    return result;
  };
  auto relative = ContainedName(name);
  std::error_code ec;
  // Canonical paths resolve the links that already exist on disk. A folder link inside the target
  // that points elsewhere therefore shows up as a path outside root, which the name test alone
  // could not notice.
  fs::path root = fs::weakly_canonical(fs::absolute(targetDir, ec), ec);
  fs::path target = relative ? fs::weakly_canonical(root / *relative, ec) : fs::path();
  if (!relative || ec || !Inside(root, target)) {
    Note(notes, "Refusing the entry " + name + ": it would leave " + targetDir);
    return finish(false);
  }
  // The order guards the sum: once stat.size is known to be at most 64 MiB, adding it to
  // extractedBytes_ cannot wrap around. With 500 MiB already written, an entry declaring 20 MiB is
  // refused, as 520 exceeds the total of 512.
  if (stat.size > MAXENTRYBYTES || extractedBytes_ + stat.size > MAXTOTALBYTES) {
    Note(notes, "Refusing the entry " + name + ": it is too large");
    return finish(false);
  }
  std::string directory = target.parent_path().string();
  Note(notes, "Try to Decompress targetfile name " + target.filename().string());
  Note(notes, "Try to Decompress targetpath " + directory);
  if (!PathUtil::DirExists(directory)) {
    Note(notes, "Create directory " + directory);
    fs::create_directories(directory, ec);
    if (ec) {
      Note(notes, "Exception creating directory " + directory + " >> " + ec.message());
      return finish(false);
    }
  } else if (overwriteFiles && fs::exists(target, ec)) {
    Note(notes, "File " + target.string() + " already exists.  Overwrite ");
  }
  // symlink_status looks at the link itself instead of following it, so a link whose destination
  // does not exist is caught here as well.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    Note(notes, "Refusing the entry " + name + ": its target is a link");
    return finish(false);
  }
  Note(notes, "targetName=" + target.string());
  if (!dryRun_) {
    // The declared size may be untrue, so the read gets its own limit: with 500 MiB written it is
    // 12 MiB, not 64. The subtraction cannot go below zero, because each addition to
    // extractedBytes_ was itself held to what remained. A dry run skips this block and so counts
    // no bytes.
    auto text = ReadEntry(archive, index, std::min(MAXENTRYBYTES, MAXTOTALBYTES - extractedBytes_));
    if (!text) {
      Note(notes, "Refusing the entry " + name + ": it cannot be read within its bounds");
      return finish(false);
    }
    Note(notes, "Copy file");
    if (!PathUtil::WriteFileAtomically(target.string(), *text)) {
      Note(notes, "Cannot write " + target.string());
      return finish(false);
    }
    // Counted only after a successful write, so refused entries use up none of the total.
    extractedBytes_ += text->size();
    if (restoreDateTime_ && (stat.valid & ZIP_STAT_MTIME)) {
      auto system = std::chrono::system_clock::from_time_t(stat.mtime);
      // The reverse of the conversion in FileTime, again by distance from "now". If the date
      // cannot be set, that is only noted: the file has been written and the entry still counts as
      // extracted.
      auto fileTime = std::chrono::time_point_cast<fs::file_time_type::duration>(
          system - std::chrono::system_clock::now() + fs::file_time_type::clock::now());
      fs::last_write_time(target, fileTime, ec);
      if (ec) Note(notes, "\nThe 'SetLastWriteTime' process failed: " + ec.message());
    }
  }
  Note(notes, " OK");
  return finish(true);
}

namespace {
// Walks the archive's entries, extracting each file entry as `extract` says; false when the walk
// had to stop.
template <class Extract>
bool Walk(const std::string& fileName, Extract extract) {
  int error = 0;
  if (!PathUtil::FileExists(fileName)) {
    PlatformLog::Log("No such file exists " + fileName);
    return false;
  }
  Archive archive{zip_open(fileName.c_str(), ZIP_RDONLY, &error)};
  if (!archive.archive) {
    PlatformLog::Log("Exception decompressing - cannot open " + fileName);
    return false;
  }
  // An exception from one entry ends the whole walk with false, and files written before it stay
  // on disk. A refusal by ExtractFile is no exception: it returns false to the callback, and the
  // walk goes on to the next entry.
  try {
    zip_int64_t count = zip_get_num_entries(archive.archive, 0);
    if (count > ZipUtils::MAXENTRIES)
      PlatformLog::Warning("Archive " + fileName + " has more than " + std::to_string(ZipUtils::MAXENTRIES) +
                           " entries; the rest are skipped");
    count = std::min(count, ZipUtils::MAXENTRIES);
    for (zip_int64_t i = 0; i < count; ++i) {
      const char* name = zip_get_name(archive.archive, zip_uint64_t(i), 0);
      if (!name) continue;
      if (IsDirectoryName(name)) {
        if (!ZipUtils::silent_) PlatformLog::Log(std::string("IsDirectory : ") + name);
      } else if (!IsFileEntry(archive.archive, zip_uint64_t(i), name)) {
        // Links and devices are never created.
        if (!ZipUtils::silent_) PlatformLog::Log(std::string("Skipping ") + name);
      } else {
        extract(archive.archive, zip_uint64_t(i), name);
      }
    }
  } catch (const std::exception& e) {
    PlatformLog::Log(std::string("Exception decompressing - ") + e.what());
    return false;
  }
  return true;
}
}  // namespace

// The second argument is ignored and the whole archive is processed. A true result means the walk
// reached its end, not that each entry was written; refused ones show up only as warnings.
bool ZipUtils::DecompressArchiveFile(const std::string& fileName, const std::string&, const std::string& targetDir) {
  extractedBytes_ = 0;
  bool read = Walk(fileName, [&](zip_t* archive, zip_uint64_t index, const char* name) {
    if (!ExtractFile(archive, index, targetDir) && !silent_)
      PlatformLog::Warning(std::string("Extraction failed ") + name);
  });
  if (read && !silent_) PlatformLog::Log("Done");
  return read;
}

bool ZipUtils::DecompressArchiveDirectories(const std::string& fileName,
                                            const std::vector<std::string>& directoriesToExtract,
                                            const std::string& targetDir) {
  PlatformLog::Log(">> DecompressArchiveDirectories >> fileName=" + fileName + " / directoriesToExtract Length=" +
                   std::to_string(directoriesToExtract.size()) + " / targetDir:" + targetDir);
  extractedBytes_ = 0;
  int decompressedFilesCount = 0;
  bool read = Walk(fileName, [&](zip_t* archive, zip_uint64_t index, const char* name) {
    // The prefix is compared as given, with no slash added, so "map" also takes "maps/a.txt". With
    // the prefixes "a/" and "a/b/", the entry "a/b/c.txt" is written twice, raises the count by 2
    // and uses up its size twice in the byte total.
    for (const std::string& prefix : directoriesToExtract)
      if (std::string_view(name).substr(0, prefix.size()) == prefix && ExtractFile(archive, index, targetDir))
        ++decompressedFilesCount;
  });
  if (read && !silent_)
    PlatformLog::Log("<< DecompressArchiveDirectories Done - decompressedFilesCount=" +
                     std::to_string(decompressedFilesCount));
  return read;
}

namespace {
// Adds a folder's files, then calls itself for the subfolders with the same offset, so names stay
// relative to the top folder. Folders get no entry of their own, which means an empty one leaves
// no trace in the archive. Failures leave as exceptions, to be caught in CompressDirectory.
bool AddFolder(zip_t* archive, const fs::path& folder, std::size_t offset, const std::optional<std::string>& password) {
  std::vector<fs::path> files, folders;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code keeps an entry whose kind cannot be read from ending the loop, which
    // runs on ec. Links are skipped, so a link back to a parent folder cannot cause endless
    // recursion.
    std::error_code kind;
    if (it->is_symlink(kind)) continue;
    if (it->is_regular_file(kind)) files.push_back(it->path());
    if (it->is_directory(kind)) folders.push_back(it->path());
  }
  if (ec) throw std::runtime_error(ec.message());
  // Directory iteration has no defined order; sorting makes the entry order repeatable.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) {
    // For the folder "data/save" the offset is 10, so "data/save/a/b.txt" is stored as "a/b.txt".
    // The minimum keeps substr from throwing when the path is shorter than the offset.
    std::string name = file.string().substr(std::min(offset, file.string().size()));
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    if (!source) throw std::runtime_error(zip_strerror(archive));
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes over the source only when the add succeeds, so on failure it has to be
      // freed here. The file's data is not read until zip_close, and the files must therefore
      // still exist by then.
      zip_source_free(source);
      throw std::runtime_error(zip_strerror(archive));
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 7);
    zip_file_set_mtime(archive, zip_uint64_t(index), FileTime(file.string()), 0);
    if (password && zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, password->c_str()) != 0)
      throw std::runtime_error(zip_strerror(archive));
  }
  for (const fs::path& sub : folders) AddFolder(archive, sub, offset, password);
  return true;
}
}  // namespace

bool ZipUtils::CompressDirectory(const std::string& outPathname, const std::string& folderName,
                                 const std::optional<std::string>& password) {
  int error = 0;
  // A raw handle rather than an Archive, because a successful zip_close frees it and a discard
  // after that would free it twice. The failure paths discard it themselves.
  zip_t* archive = zip_open(outPathname.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) {
    PlatformLog::Error("Could not compress directory " + folderName + " : cannot create " + outPathname);
    return false;
  }
  try {
    // Counts the separator between the folder and its contents when the name lacks it, so
    // "data/save" and "data/save/" both give 10 and entry names do not begin with a slash.
    std::size_t offset = folderName.size() + (folderName.empty() || folderName.back() != '/' ? 1 : 0);
    AddFolder(archive, fs::path(folderName), offset, password);
  } catch (const std::exception& e) {
    PlatformLog::Error("Could not compress directory " + folderName + " : " + e.what());
    zip_discard(archive);
    return false;
  }
  if (zip_close(archive) != 0) {
    // A failed close leaves the archive allocated, so the error text is read first and the handle
    // discarded after it.
    PlatformLog::Error("Could not compress directory " + folderName + " : " + zip_strerror(archive));
    zip_discard(archive);
    return false;
  }
  return true;
}
