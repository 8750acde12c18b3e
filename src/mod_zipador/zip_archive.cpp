/*
 * Wraps a libzip archive opened either for creation, truncating any old file, or for
 * consistency-checked reading. Every libzip failure becomes an ErroZipador that names the archive
 * and gives a Portuguese reason. Writing calls AddFile and Rename, optionally SetInterruption, and
 * then Close, which commits and syncs. Reading finds members by index or base name and streams
 * them through ReadMember under a size limit. OnProgress sets stopped_, which Close reads to tell
 * a stop from a failure. The destructor discards whatever Close did not finish.
 */
#include "mod_zipador/zip_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "mod_zipador/oem_names.h"
#include "mod_zipador/zip_error.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/system_error_text.h"

namespace mod_zipador {

namespace {

// Members are read 1 MiB at a time, so memory use does not grow with a member's size.
constexpr std::size_t kReadBlock = 1 << 20;
// The fastest deflate level.
constexpr std::uint32_t kCompressionLevel = 1;
// FILE_ATTRIBUTE_ARCHIVE: an ordinary file, as a Windows archiver records it.
constexpr zip_uint32_t kDosArchiveAttribute = 0x20;

// Paths are in system text while messages are in Windows-1252, so each path is converted before it
// is shown.
std::string Shown(const std::string& path) { return objcomuns::cp1252::FromSystemText(path); }

struct Motivo {
    int codigo;
    const char* texto;
};

// libzip's reasons, in the user's words (its own texts are English).
constexpr Motivo kMotivos[] = {
    {ZIP_ER_RENAME, "falha ao renomear o arquivo temporário"_cp},
    {ZIP_ER_CLOSE, "falha ao fechar o arquivo"},
    {ZIP_ER_SEEK, "erro de posicionamento no arquivo"},
    {ZIP_ER_READ, "erro de leitura"},
    {ZIP_ER_WRITE, "erro de gravação"_cp},
    {ZIP_ER_CRC, "CRC incorreto"},
    {ZIP_ER_NOENT, "arquivo inexistente"},
    {ZIP_ER_EXISTS, "o arquivo já existe"_cp},
    {ZIP_ER_OPEN, "não foi possível abrir o arquivo"_cp},
    {ZIP_ER_TMPOPEN, "não foi possível criar o arquivo temporário"_cp},
    {ZIP_ER_ZLIB, "erro na compressão"_cp},
    {ZIP_ER_MEMORY, "memória insuficiente"_cp},
    {ZIP_ER_COMPNOTSUPP, "método de compressão não suportado"_cp},
    {ZIP_ER_EOF, "fim prematuro do arquivo"},
    {ZIP_ER_NOZIP, "não é um arquivo compactado ZIP"_cp},
    {ZIP_ER_INCONS, "arquivo compactado inconsistente"},
    {ZIP_ER_REMOVE, "não foi possível remover o arquivo"_cp},
    {ZIP_ER_ENCRNOTSUPP, "método de criptografia não suportado"_cp},
    {ZIP_ER_RDONLY, "arquivo compactado somente para leitura"},
    {ZIP_ER_NOPASSWD, "senha não informada"_cp},
    {ZIP_ER_WRONGPASSWD, "senha incorreta"},
    {ZIP_ER_COMPRESSED_DATA, "dados compactados inválidos"_cp},
};

// Starts from a generic text with the code number, replaced when the code is in kMotivos. The
// system's own text is appended when libzip recorded a nonzero system error.
std::string Detalhe(const zip_error_t* error) {
    const int codigo = zip_error_code_zip(error);
    std::string texto = "erro "_cp + std::to_string(codigo) + " da biblioteca ZIP";
    for (const Motivo& motivo : kMotivos) {
        if (motivo.codigo == codigo) texto = motivo.texto;
    }
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0) {
        texto += ": " + objcomuns::TextoDoErroDoSistema(zip_error_code_system(error));
    }
    return texto;
}

ErroZipador ArchiveError(const std::string& path, std::string_view what, const zip_error_t* error) {
    return ErroZipador("Arquivo compactado "_cp + Shown(path) + ": " + std::string(what) + " (" + Detalhe(error) + ")");
}

// Names ending in either separator are folder entries; both separators are tested because archives
// made elsewhere may use backslashes.
bool IsFolderName(std::string_view name) { return !name.empty() && (name.back() == '/' || name.back() == '\\'); }

// Lets unique_ptr close an opened member on every exit from ReadMember, throws included.
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

// zip_open reports failure only as a code, so a zip_error_t is built from that code for the
// message and released before the throw.
ZipArchive::ZipArchive(std::string path, Mode mode) : path_(std::move(path)) {
    const int flags = mode == Mode::Create ? ZIP_CREATE | ZIP_TRUNCATE : ZIP_RDONLY | ZIP_CHECKCONS;
    int code = 0;
    writable_ = mode == Mode::Create;
    archive_ = zip_open(path_.c_str(), flags, &code);
    if (archive_ == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const ErroZipador failure = ArchiveError(path_, "não pode ser aberto"_cp, &error);
        zip_error_fini(&error);
        throw failure;
    }
}

// Close clears archive_, so only an archive that was never closed is discarded here, and its
// unwritten changes are dropped.
ZipArchive::~ZipArchive() {
    if (archive_ != nullptr) zip_discard(archive_);
}

// Always throws; the reason comes from libzip's last error on this archive.
void ZipArchive::Fail(std::string_view what) { throw ArchiveError(path_, what, zip_get_error(archive_)); }

void ZipArchive::AddFile(const std::string& file, const std::string& memberName, const std::string& password) {
    // A member of that name is replaced: deleted first, since libzip's own overwrite keeps
    // the old member's copy of the password allocated.
    const zip_int64_t existing = zip_name_locate(archive_, memberName.c_str(), ZIP_FL_ENC_RAW);
    // zip_name_locate returns -1 when there is no member of that name, so a new name skips the
    // delete.
    if (existing >= 0 && zip_delete(archive_, static_cast<zip_uint64_t>(existing)) != 0) {
        Fail("não foi possível substituir "_cp + memberName);
    }
    // The whole file is taken (start 0, length -1), but libzip reads it only when the archive is
    // closed, so the file must still exist at Close.
    zip_source_t* source = zip_source_file(archive_, file.c_str(), 0, -1);
    if (source == nullptr) Fail("não foi possível incluir "_cp + Shown(file));
    // CP437 here means "store the bytes as they are, without the UTF-8 flag".
    const zip_int64_t index = zip_file_add(archive_, memberName.c_str(), source, ZIP_FL_ENC_CP437);
    // On failure zip_file_add does not take the source, so it is freed here; on success the
    // archive owns it.
    if (index < 0) {
        zip_source_free(source);
        Fail("não foi possível incluir "_cp + Shown(file));
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive_, at, ZIP_CM_DEFLATE, kCompressionLevel) != 0) {
        Fail("compressão indisponível"_cp);
    }
    // Recorded as made on a DOS file system, whose readers take names without the
    // UTF-8 flag to be in the OEM code page, as they are here.
    if (zip_file_set_external_attributes(archive_, at, 0, ZIP_OPSYS_DOS, kDosArchiveAttribute) != 0) {
        Fail("atributos indisponíveis"_cp);
    }
    // An empty password leaves the member unencrypted; any other password applies traditional
    // PKWARE encryption.
    if (!password.empty() && zip_file_set_encryption(archive_, at, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0) {
        Fail("criptografia indisponível"_cp);
    }
}

void ZipArchive::Rename(std::uint64_t index, const std::string& newName) {
    // The new name is stored as given, without the UTF-8 flag, as in AddFile.
    if (zip_file_rename(archive_, index, newName.c_str(), ZIP_FL_ENC_CP437) != 0) {
        Fail("não foi possível renomear "_cp + MemberName(index));
    }
}

// Returns the first entry, in archive order, that is not a folder, or nullopt for an archive
// holding only folders or nothing.
std::optional<std::uint64_t> ZipArchive::FirstFileMember() {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name != nullptr && !IsFolderName(name)) return static_cast<std::uint64_t>(i);
    }
    return std::nullopt;
}

// Only base names are compared, so "dir/a.txt" and "a.txt" both match "a.txt", and the first in
// archive order wins.
std::optional<std::uint64_t> ZipArchive::FindFileMember(std::string_view baseName) {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name != nullptr && !IsFolderName(name) && BaseName(name) == baseName) {
            return static_cast<std::uint64_t>(i);
        }
    }
    return std::nullopt;
}

std::string ZipArchive::MemberName(std::uint64_t index) {
    const char* name = zip_get_name(archive_, index, ZIP_FL_ENC_RAW);
    return name == nullptr ? std::string() : std::string(name);
}

bool ZipArchive::IsEncrypted(std::uint64_t index) {
    zip_stat_t stat;
    if (zip_stat_index(archive_, index, 0, &stat) != 0) Fail("membro ilegível"_cp);
    // True only when libzip reports an encryption method other than none.
    return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
}

bool ZipArchive::IsSpecialFile(std::uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive_, index, 0, &system, &attributes) != 0) Fail("membro ilegível"_cp);
    // Only Unix-made members record a file type, in the high 16 bits of the attributes. A
    // directory, link or device type counts as special; a zero type or a member from another
    // system does not.
    if (system != ZIP_OPSYS_UNIX) return false;
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG;
}

// The size is checked against the header before opening and then against the bytes actually read,
// because the header can be wrong. Data that ends early is reported as incomplete.
void ZipArchive::ReadMember(std::uint64_t index, const std::string& password, std::uint64_t limit,
                            const std::function<void(const char*, std::size_t)>& sink) {
    const std::string member = MemberName(index);
    zip_stat_t stat;
    if (zip_stat_index(archive_, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        Fail("membro ilegível "_cp + member);
    }
    const auto tooLarge = [&] {
        return ErroZipador("Arquivo compactado "_cp + Shown(path_) + ": o membro " + member +
                           " excede o tamanho máximo aceito de "_cp + std::to_string(limit) + " bytes");
    };
    // With limit 100 and a header size of 101, the member is refused before any byte is read.
    if (stat.size > limit) throw tooLarge();

    // A null password opens only unencrypted members; a wrong password fails here or at the first
    // read.
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(
        zip_fopen_index_encrypted(archive_, index, 0, password.empty() ? nullptr : password.c_str()));
    if (!file) Fail("senha incorreta ou membro danificado: "_cp + member);
    const auto readError = [&] {
        return ArchiveError(path_, "senha incorreta ou membro danificado: "_cp + member,
                            zip_file_get_error(file.get()));
    };

    std::vector<char> block(kReadBlock);
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), block.data(), block.size());
        if (got < 0) throw readError();
        if (got == 0) break;
        total += static_cast<std::uint64_t>(got);
        // Checked before sink sees the block, so no block that passes the limit is handed on.
        if (total > limit) throw tooLarge();
        sink(block.data(), static_cast<std::size_t>(got));
    }
    // Also catches data that ends early, or runs past the declared size while staying within the
    // limit.
    if (total != stat.size) {
        throw ErroZipador("Arquivo compactado "_cp + Shown(path_) + ": o membro " + member +
                          " está incompleto ou danificado"_cp);
    }
}

// An empty function unregisters the callback. libzip keeps the this pointer, so this object must
// stay in place until the archive is closed.
void ZipArchive::SetInterruption(std::function<bool()> interrupted) {
    interrupted_ = std::move(interrupted);
    if (zip_register_cancel_callback_with_state(archive_, interrupted_ ? &ZipArchive::OnProgress : nullptr, nullptr,
                                                this) != 0) {
        Fail("interrupção indisponível"_cp);
    }
}

int ZipArchive::OnProgress(zip*, void* self) {
    auto& archive = *static_cast<ZipArchive*>(self);
    // Called from inside libzip, which no exception may cross: a question that cannot be
    // answered does not stop the writing.
    try {
        if (!archive.stopped_ && archive.interrupted_()) archive.stopped_ = true;
    } catch (...) {
    }
    // Once stopped, the callback stays stopped without asking again; returning 1 tells libzip to
    // cancel.
    return archive.stopped_ ? 1 : 0;
}

bool ZipArchive::Close() {
    if (zip_close(archive_) != 0) {
        // Only a cancelled write returns false; any other failure throws after the archive is
        // discarded.
        if (stopped_ && writable_) {
            // libzip removed its own temporary file; an archive of this name from before
            // would now pass for the one that was stopped.
            zip_discard(archive_);
            archive_ = nullptr;
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
            return false;
        }
        const ErroZipador failure = ArchiveError(path_, "não foi possível gravar"_cp, zip_get_error(archive_));
        zip_discard(archive_);
        archive_ = nullptr;
        throw failure;
    }
    // On success libzip has already freed the archive, so the pointer is cleared before the sync,
    // which may throw.
    archive_ = nullptr;
    if (writable_) FlushToDisk();
    return true;
}

// The start-up marks the working archive good right after re-packing it, so the archive
// must be on the disk, not in the cache, by then.
void ZipArchive::FlushToDisk() {
    // The file is reopened by its path because libzip has closed its own descriptor; fsync through
    // a read-only descriptor still flushes the file's data.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;  // an archive left empty is removed, not written
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) throw ErroZipador("Arquivo compactado "_cp + Shown(path_) + ": não foi possível gravar no disco"_cp);
}

}  // namespace mod_zipador
