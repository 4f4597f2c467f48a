// Zip archives: a listing as text, finding and collecting entries, extracting safely and compressing a folder.
#pragma once

#include <zip.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "infra/PathUtil.h"

// Nothing in the game calls it; messages go to the developer console. An archive comes from
// outside: extraction keeps every entry inside its target folder and bounds what it writes.
class ZipUtils {
 public:
  static inline bool silent_ = false;
  // Extraction says what it would write but writes no file.
  static inline bool dryRun_ = false;
  // Extraction mentions an existing target before writing over it.
  static inline bool overwriteFiles = true;
  // An extracted file takes the entry's date as its last write time.
  static inline bool restoreDateTime_ = true;
  static inline int bufferSize_ = 4096;

  static constexpr zip_int64_t MAXENTRIES = 10000;
  static constexpr zip_uint64_t MAXENTRYBYTES = 64ull << 20;
  static constexpr zip_uint64_t MAXTOTALBYTES = 512ull << 20;

  static constexpr const char* ListingHeader =
      "Name              Length Ratio Size           Date & time     CRC-32     Attr";
  static constexpr const char* ListingSeparator =
      "------------  ---------- ----- ---------- ------------------- --------   ------";

  // Logs the listing unless silent and answers its text ("" when the archive cannot be read).
  static std::string ListZipArchiveContents(const std::string& fileName);
  // Whether an entry has exactly that name; with logInfos its row and text are logged and the
  // text is written to a file of the same (made safe) name in the game folder.
  static bool FindFileInZip(const std::string& zipFileName, const std::string& fileToSearch, bool logInfos);
  // Whether an entry's name starts with the directory and "/".
  static bool FindDirectoryInZip(const std::string& zipFileName, const std::string& directoryToSearch);
  // The file entries below the directory, as "<archive>!/<entry>", in archive order; nullopt
  // when the archive cannot be read.
  static std::optional<std::vector<FileEntry>> GetAllFilesNameInDirectory(const std::string& zipFileName,
                                                                          const std::string& directoryToGetAllFiles,
                                                                          bool getFullName, bool logInfos);
  // Deflates the folder's files (files before subfolders), AES-256 encrypted when a password is given.
  static bool CompressDirectory(const std::string& outPathname, const std::string& folderName,
                                const std::optional<std::string>& password);
  // Extracts every file entry into the target folder; false when the archive could not be read through.
  static bool DecompressArchiveFile(const std::string& fileName, const std::string& fileToExtract,
                                    const std::string& targetDir);
  // Extracts each file entry once per directory prefix it starts with.
  static bool DecompressArchiveDirectories(const std::string& fileName,
                                           const std::vector<std::string>& directoriesToExtract,
                                           const std::string& targetDir);
  // Writes one file entry below the target folder; false for an entry refused (absolute, with
  // "..", a link or device, beyond the size bounds) or not written.
  static bool ExtractFile(zip_t* archive, zip_uint64_t index, const std::string& targetDir);

  // The percentage saved, 0 when nothing was saved.
  static int GetCompressionRatio(std::int64_t packedSize, std::int64_t unpackedSize);
  static std::string InterpretExternalAttributes(int operatingSystem, std::uint32_t attributes);
  static std::vector<char>& GetBuffer();

  // The listing of an open archive, with the archive file's length and write time for the totals.
  static std::string ListZipArchiveContents(zip_t* archive, const std::string& fileName);

 private:
  static zip_t* Open(const std::string& fileName, const char* missingMessage);
  // What a whole extraction has written so far.
  static inline zip_uint64_t extractedBytes_ = 0;
};
