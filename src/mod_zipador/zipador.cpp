/*
 * Implements TZipador, which keeps at most one ZipArchive open in archive_ and reaches it only
 * through Open(), so any operation with no archive open raises ErroZipador. A session opens with
 * AbrirArquivoZIP or AbrirArquivoZIPAnalise, queues members with Zipar or ZiparAnalisado, renames
 * or extracts, and ends with FecharArquivoZIP, whose close writes the archive and may copy a
 * delivery to pFileName. password_ is cleared at each close, delivery_ is reset at each open and
 * fileName_ is cleared when FecharArquivoZIP ends. SenhaOK closes the shared archive and then
 * checks its file with an archive of its own.
 */
#include "mod_zipador/zipador.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "database/principal_frm.h"
#include "database/temp_folder.h"
#include "mod_zipador/member_naming.h"
#include "mod_zipador/oem_names.h"
#include "mod_zipador/zip_archive.h"
#include "mod_zipador/zip_error.h"
#include "objcomuns/atomic_file.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/system_error_text.h"
#include "objcomuns/text.h"

namespace mod_zipador {

TZipador* Zipador = nullptr;

namespace {

constexpr std::string_view kDeliveryArchive = "temp.zip";

// Paths are the file system's bytes while error texts are Windows-1252, so every path put into a
// message goes through this conversion.
std::string Shown(std::string_view path) { return objcomuns::cp1252::FromSystemText(path); }

// The name is trimmed and upper-cased first, so " none " also asks for the dialog.
bool AsksForDialog(const std::string& fileName) {
    const std::string name = objcomuns::UpperCase(objcomuns::Trim(fileName));
    return name.empty() || name == "NONE";
}

ZipArchive::Mode ArchiveMode(std::uint16_t mode) {
    if (mode == fmCreate) return ZipArchive::Mode::Create;
    if (mode == fmOpenRead) return ZipArchive::Mode::Read;
    throw ErroZipador("Modo de abertura de arquivo compactado não suportado: "_cp + std::to_string(mode));
}

// Fails now, with the reason, rather than when the archive is written at close.
void RequireReadable(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // errno is read right after the failed open, so the message carries the system's reason
        // for that file.
        throw ErroZipador("Não foi possível ler o arquivo "_cp + Shown(file) + ": " + objcomuns::TextoDoErroDoSistema(errno));
    }
    ::close(fd);
}

std::string AnalysedFile() {
    // Empty while the main form does not exist, and NomeMembro then gets an empty analysed name.
    return database::principalFRM == nullptr ? std::string() : database::principalFRM->InfArquivo.Nome;
}

}  // namespace

TZipador::TZipador(ZipadorEnvironment environment) : environment_(std::move(environment)) {
    SaveDialog1.Title = "Informe o arquivo a ser Gerado";
    SaveDialog1.Filter = "Arquivo ZIP|*.zip|Todos|*.*";
    SaveDialog1.DefaultExt = "zip";
}

TZipador::~TZipador() = default;

ZipArchive& TZipador::Open() {
    if (!archive_) throw ErroZipador("Nenhum arquivo compactado está aberto"_cp);
    return *archive_;
}

bool TZipador::CloseArchive() {
    // The password is cleared before the early return, so even a call with nothing open leaves no
    // password for the next archive.
    password_.clear();
    if (!archive_) return true;
    // archive_ is emptied before Close runs, so it is null even when Close raises; the local
    // pointer then destroys the archive, which drops unwritten changes.
    const std::unique_ptr<ZipArchive> archive = std::move(archive_);
    return archive->Close();
}

bool TZipador::DeliveryStopped() const {
    // The working archive and a missing callback both answer false, so only a delivery can be
    // stopped.
    return delivery_ && environment_.deliveryStopped && environment_.deliveryStopped();
}

bool TZipador::AbrirArquivoZIP(const std::string& FileName, const std::string& Password, std::uint16_t Mode) {
    std::string name = FileName;
    if (AsksForDialog(name)) {
        const std::optional<std::string> chosen = database::Ui().AskSaveFileName(SaveDialog1);
        if (!chosen) return false;
        name = *chosen;
    }
    // The dialog and the mode are both settled before the current archive is closed: a cancel or
    // an unsupported mode leaves it open and untouched.
    const ZipArchive::Mode mode = ArchiveMode(Mode);
    (void)CloseArchive();
    // Reset on every open; AbrirArquivoZIPAnalise sets it again only after this returns.
    delivery_ = false;
    fileName_ = name;
    archive_ = std::make_unique<ZipArchive>(name, mode);
    password_ = Password;
    return true;
}

bool TZipador::AbrirArquivoZIPAnalise(const std::string& FileName, const std::string& Password, std::uint16_t Mode) {
    pFileName = FileName;
    const std::string appPath = database::principalFRM == nullptr ? std::string() : database::principalFRM->InfArquivo.AppPath;
    // Every delivery is packed into the same temp.zip, which Create mode replaces.
    const std::filesystem::path archive = database::PreparaPastaTemp(appPath) / kDeliveryArchive;
    if (!AbrirArquivoZIP(archive.string(), Password, Mode)) return false;
    // Must follow AbrirArquivoZIP, which has just reset the flag to false.
    delivery_ = true;
    // The same callback stops the packing during Close and, through DeliveryStopped, the copy in
    // FecharArquivoZIP.
    if (environment_.deliveryStopped) archive_->SetInterruption(environment_.deliveryStopped);
    return true;
}

bool TZipador::Zipar(const std::string& FileName) {
    ZipArchive& archive = Open();
    RequireReadable(FileName);
    // The member is named from the file and the analysed file's name, then converted to OEM bytes,
    // the form ZipArchive stores.
    archive.AddFile(FileName, OemName(NomeMembro(FileName, AnalysedFile())), password_);
    return true;
}

bool TZipador::ZiparAnalisado(const std::string& copia) {
    ZipArchive& archive = Open();
    RequireReadable(copia);
    archive.AddFile(copia, std::string(kMembroArquivoAnalisado), password_);
    return true;
}

bool TZipador::Renomear(const std::string& FileName, const std::string& NewFileName) {
    ZipArchive& archive = Open();
    // Only the file name counts: folders in FileName are dropped before the lookup.
    const std::optional<std::uint64_t> member = archive.FindFileMember(OemName(BaseName(FileName)));
    if (!member) {
        throw ErroZipador("O arquivo "_cp + Shown(BaseName(FileName)) + " não está no arquivo compactado "_cp +
                          Shown(archive.path()));
    }
    archive.Rename(*member, OemName(BaseName(NewFileName)));
    return true;
}

bool TZipador::Extrair(const std::string& DirName, const std::string& FileName) {
    ZipArchive& archive = Open();
    const std::string name(BaseName(FileName));
    // BaseName already drops folders; refusing empty, "." and ".." keeps the written file directly
    // inside DirName.
    if (name.empty() || name == "." || name == "..") {
        throw ErroZipador("Nome de arquivo inválido para extração: "_cp + Shown(FileName));
    }
    const std::optional<std::uint64_t> member = archive.FindFileMember(OemName(name));
    if (!member) {
        throw ErroZipador("O arquivo "_cp + Shown(name) + " não está no arquivo compactado "_cp +
                          Shown(archive.path()));
    }
    if (archive.IsSpecialFile(*member)) {
        throw ErroZipador("O membro "_cp + archive.MemberName(*member) + " do arquivo compactado " +
                          Shown(archive.path()) + " não é um arquivo comum e não será extraído"_cp);
    }
    objcomuns::AtomicFileWriter out(std::filesystem::path(DirName) / name);
    archive.ReadMember(*member, password_, environment_.extractionLimit,
                       [&](const char* data, std::size_t size) { out.Write(data, size); });
    // Reached only when ReadMember returned, that is after the size, CRC and extractionLimit
    // checks passed; any raise skips it.
    out.Commit();
    return true;
}

bool TZipador::SenhaOK(const std::string& FileName, const std::string& Password) {
    (void)CloseArchive();
    try {
        ZipArchive archive(FileName, ZipArchive::Mode::Read);
        const std::optional<std::uint64_t> member = archive.FirstFileMember();
        // An archive with no file member, or with a plain first member, cannot confirm any
        // password.
        if (!member || !archive.IsEncrypted(*member)) return false;
        // The data is discarded: reading it through makes the CRC decide, and a wrong password,
        // damaged data or the limit raise ErroZipador, answered below as false.
        archive.ReadMember(*member, Password, environment_.extractionLimit, [](const char*, std::size_t) {});
        return true;
    } catch (const ErroZipador&) {
        return false;
    }
}

ResultadoFechamento TZipador::FecharArquivoZIP(bool CopyFileToDrive) {
    // Clears fileName_ on every exit, raising ones included, while keeping it for the copy below.
    struct ClearName {
        std::string& name;
        ~ClearName() { name.clear(); }
    } clear{fileName_};
    // A stopped delivery already left nothing at its path, so there is nothing to copy.
    if (!CloseArchive()) return {};
    if (!CopyFileToDrive) return {};
    if (fileName_.empty()) throw ErroZipador("Nenhum arquivo compactado foi aberto para cópia"_cp);
    if (!std::filesystem::is_regular_file(fileName_)) {
        throw ErroZipador("O arquivo compactado "_cp + Shown(fileName_) + " não foi gerado"_cp);
    }
    // The last moment a delivery can still be stopped whole: a copy once begun is
    // finished, and a stopped delivery leaves no archive for a later copy to take.
    if (DeliveryStopped()) {
        // A failed removal is ignored: the stop is reported the same way either way.
        std::error_code ignored;
        std::filesystem::remove(fileName_, ignored);
        return {};
    }
    return CopiaParaDestino(fileName_, pFileName, environment_.desktopFolder, environment_.freeSpace);
}

}  // namespace mod_zipador
