#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "database/user_interface.h"
#include "mod_zipador/delivery_copy.h"
#include "objcomuns/end_request.h"

namespace mod_zipador {

class ZipArchive;

// Open modes the callers use: a new archive replacing any file of that name, or reading.
inline constexpr std::uint16_t fmCreate = 0xFFFF;
inline constexpr std::uint16_t fmOpenRead = 0;

// The working database is a few hundred MB at most; a member that inflates beyond this
// is refused rather than allowed to fill the disk.
inline constexpr std::uint64_t kLimiteExtracaoPadrao = std::uint64_t{1} << 30;

// What the archive module needs from the machine, given by the start-up routine (and by
// tests, which inject the free space).
struct ZipadorEnvironment {
    std::string desktopFolder;  // where a delivery that could not be copied is left
    FreeSpaceSource freeSpace = FileSystemFreeSpace;
    std::uint64_t extractionLimit = kLimiteExtracaoPadrao;
    // Asked while a delivery archive is packed (between members and every few kilobytes)
    // and once more just before it is copied: true stops the delivery there, with no
    // archive left in the temp folder, at the destination or on the desktop. The working
    // archive never asks: a re-pack begun is finished.
    std::function<bool()> deliveryStopped = objcomuns::EndRequested;
};

// The archive operations the system needs: the working-database archive (check, extract,
// re-pack) and the delivery archive (built in the program's temp folder, then copied to
// the user's destination). One archive is open at a time. Operations return true when
// they complete and raise ErroZipador (or the temp folder's std::runtime_error) on any
// failure; paths are the file system's own bytes.
class TZipador {
public:
    explicit TZipador(ZipadorEnvironment environment);
    ~TZipador();
    TZipador(const TZipador&) = delete;
    TZipador& operator=(const TZipador&) = delete;

    // Asked when AbrirArquivoZIP gets no file name.
    database::SaveDialogOptions SaveDialog1;
    // The delivery destination remembered by AbrirArquivoZIPAnalise.
    std::string pFileName;

    // FileName "NONE" (any case) or blank asks SaveDialog1 and returns false when the user
    // cancels. Mode fmCreate or fmOpenRead. Password encrypts the members added and
    // decrypts those extracted afterwards.
    bool AbrirArquivoZIP(const std::string& FileName, const std::string& Password, std::uint16_t Mode);
    // Remembers FileName as the destination and opens <AppPath>temp/temp.zip instead; the
    // temp folder is created when missing.
    bool AbrirArquivoZIPAnalise(const std::string& FileName, const std::string& Password, std::uint16_t Mode);
    // Adds one file without its folder, under the name NomeMembro gives.
    bool Zipar(const std::string& FileName);
    // Adds a copy of the analysed file, made apart for the delivery, under the analysed
    // file's member name, whatever the copy's own name.
    bool ZiparAnalisado(const std::string& copia);
    // Renames the member named like FileName's file name to NewFileName's file name.
    bool Renomear(const std::string& FileName, const std::string& NewFileName);
    // Writes the member named like FileName's file name to DirName under that file name,
    // whatever folders the member's own name carries. The file appears under its final
    // name only after the whole member was read and matched its size and CRC.
    bool Extrair(const std::string& DirName, const std::string& FileName);
    // True only when the archive's first file member is encrypted and Password opens it:
    // the member is read through and its CRC checked, since a wrong password passes the
    // one-byte header check about once in 256 tries. Closes any open archive first; a
    // missing or damaged archive gives false.
    bool SenhaOK(const std::string& FileName, const std::string& Password);
    // Closes the archive and, when asked, copies it to pFileName (CopiaParaDestino). A
    // delivery stopped by environment.deliveryStopped before its copy began gives
    // [false, -1] as without a copy, and leaves no archive anywhere; a copy once begun is
    // finished.
    ResultadoFechamento FecharArquivoZIP(bool CopyFileToDrive);

private:
    ZipArchive& Open();
    // False when the packing of a delivery was stopped (nothing was left at its path).
    bool CloseArchive();
    bool DeliveryStopped() const;

    ZipadorEnvironment environment_;
    std::unique_ptr<ZipArchive> archive_;  // the one open archive
    std::string fileName_;                 // its path, kept until FecharArquivoZIP ends
    std::string password_;
    bool delivery_ = false;  // the archive last opened is a delivery (AbrirArquivoZIPAnalise)
};

// Created by the start-up routine before any window; null before.
extern TZipador* Zipador;

}  // namespace mod_zipador
