/*
 * Sets up the shared test scene: a scratch program folder and desktop, an environment whose
 * desktop is that folder, and a TZipador installed as the global `mod_zipador::Zipador` until the
 * fixture is destroyed. The free helpers use libzip directly, never TZipador. One lists member
 * names as stored, one writes archives exactly as a test describes them, however malformed. The
 * last three run the unzip and 7z programs and return their results, so archives can be checked by
 * outside tools.
 */
#include "zip_fixture.h"

#include <zip.h>

#include <stdexcept>

namespace ziptest {

ZipFixture::ZipFixture() {
    std::filesystem::create_directories(scratch / "program");
    std::filesystem::create_directories(Desktop());
    // AppPath ends in "/", and TempZip() expects the delivery's temp archive under this folder's
    // temp/ subfolder.
    window.InfArquivo.AppPath = (scratch / "program").string() + "/";
    environment.desktopFolder = Desktop().string();
    zipador = std::make_unique<mod_zipador::TZipador>(environment);
    mod_zipador::Zipador = zipador.get();
}

// Clears the global so it does not keep pointing at the TZipador that `zipador` is about to
// destroy.
ZipFixture::~ZipFixture() { mod_zipador::Zipador = nullptr; }

std::vector<std::string> RawMemberNames(const std::string& archive) {
    int code = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (za == nullptr) throw std::runtime_error("cannot open " + archive);
    std::vector<std::string> names;
    // ZIP_FL_ENC_RAW returns each name's bytes as stored, with no code-page conversion, so tests
    // can compare exact bytes.
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        names.emplace_back(zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW));
    }
    zip_discard(za);
    return names;
}

void BuildArchive(const std::string& path, const std::vector<TestMember>& members) {
    int code = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (za == nullptr) throw std::runtime_error("cannot create " + path);
    for (const TestMember& member : members) {
        // Passing 0 for freep means libzip does not own the buffer. libzip reads the data only at
        // zip_close, so each member's content must stay alive until then.
        zip_source_t* source = zip_source_buffer(za, member.content.data(), member.content.size(), 0);
        const zip_int64_t index = zip_file_add(za, member.name.c_str(), source, ZIP_FL_ENC_RAW);
        if (index < 0) throw std::runtime_error(zip_strerror(za));
        const auto at = static_cast<zip_uint64_t>(index);
        // Deflate at level 1 for every member, whatever its content.
        zip_set_file_compression(za, at, ZIP_CM_DEFLATE, 1);
        if (!member.password.empty()) zip_file_set_encryption(za, at, ZIP_EM_TRAD_PKWARE, member.password.c_str());
        // Zip keeps the Unix mode in the upper 16 bits of the external attributes, so the mode is
        // shifted left by 16, e.g. a symbolic link's type bits.
        if (member.unixMode != 0) zip_file_set_external_attributes(za, at, 0, ZIP_OPSYS_UNIX, member.unixMode << 16);
    }
    // The buffers above belong to members, which outlive this call.
    if (zip_close(za) != 0) throw std::runtime_error(zip_strerror(za));
}

testsupport::CommandResult UnzipTest(const std::string& archive, const std::string& password) {
    // `unzip -t` tests every member with the password given by -P. Both the password and the path
    // are shell-quoted, so spaces or quotes stay inside one argument.
    return testsupport::RunCommand(std::string(UNZIP_PROGRAM) + " -t -P " + testsupport::ShellQuote(password) + " " +
                                   testsupport::ShellQuote(archive));
}

testsupport::CommandResult SevenZipTest(const std::string& archive, const std::string& password) {
    // "-p" is joined to the password before quoting, because 7z takes the password attached to the
    // switch as a single argument.
    return testsupport::RunCommand(std::string(SEVENZIP_PROGRAM) + " t " + testsupport::ShellQuote("-p" + password) +
                                   " " + testsupport::ShellQuote(archive));
}

testsupport::CommandResult ZipInfo(const std::string& archive) {
    return testsupport::RunCommand(std::string(UNZIP_PROGRAM) + " -Z -v " + testsupport::ShellQuote(archive));
}

}  // namespace ziptest
