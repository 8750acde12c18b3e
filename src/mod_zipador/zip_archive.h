#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace mod_zipador {

// One ZIP archive on libzip, in the terms the wrapper needs. Member names are raw bytes
// (the OEM code page), never converted. Every failure raises ErroZipador naming the
// archive. Changes reach the file only at Close, which writes a new file and renames it
// over the old one, so an archive is never half written.
class ZipArchive {
public:
    enum class Mode { Create, Read };

    ZipArchive(std::string path, Mode mode);
    // Drops unwritten changes.
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& path() const { return path_; }

    // Adds a file under memberName, replacing a member of that name: deflate at the
    // fastest level, traditional PKWARE encryption when password is not empty. The file
    // is read at Close.
    void AddFile(const std::string& file, const std::string& memberName, const std::string& password);
    void Rename(std::uint64_t index, const std::string& newName);

    // The first member that is not a folder, whatever its name.
    std::optional<std::uint64_t> FirstFileMember();
    // The first file member whose name, without its folders, is baseName.
    std::optional<std::uint64_t> FindFileMember(std::string_view baseName);
    std::string MemberName(std::uint64_t index);
    bool IsEncrypted(std::uint64_t index);
    // A member whose recorded attributes say it is a symbolic link or another special file.
    bool IsSpecialFile(std::uint64_t index);

    // Reads a member through, decrypted with password and inflated, handing each block
    // to sink. Stops with ErroZipador when it would exceed limit bytes, when the password
    // is wrong, or when the data does not match its recorded size and CRC: a caller may
    // trust what it received only when this returns.
    void ReadMember(std::uint64_t index, const std::string& password, std::uint64_t limit,
                    const std::function<void(const char*, std::size_t)>& sink);

    // Asked between members and every few kilobytes while Close writes the archive; true
    // stops the writing there.
    void SetInterruption(std::function<bool()> interrupted);

    // Writes the changes (nothing for a read-only archive), syncs them to the disk and
    // releases the archive. False when the interruption stopped the writing: the archive
    // is released and nothing is left at path(), not even an older file of that name, so
    // no later step can take a stale or half archive for this one.
    [[nodiscard]] bool Close();

private:
    [[noreturn]] void Fail(std::string_view what);
    void FlushToDisk();
    static int OnProgress(zip* archive, void* self);

    std::string path_;
    zip* archive_ = nullptr;
    bool writable_ = false;
    std::function<bool()> interrupted_;
    bool stopped_ = false;  // the interruption answered true while writing
};

}  // namespace mod_zipador
