#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mod_zipador/zipador.h"
#include "support/fake_main_window.h"
#include "support/scratch_folder.h"
#include "support/ui_recorder.h"

namespace ziptest {

// A program folder (AppPath, with its trailing "/"), a desktop and a screen recorder
// around one TZipador, installed as the global Zipador while the fixture lives.
struct ZipFixture {
    ZipFixture();
    ~ZipFixture();

    std::filesystem::path Desktop() const { return scratch / "desktop"; }
    std::filesystem::path TempZip() const { return scratch / "program" / "temp" / "temp.zip"; }

    testsupport::ScratchFolder scratch;
    testsupport::UiRecorder ui;
    testsupport::FakeMainWindow window;
    mod_zipador::ZipadorEnvironment environment;
    std::unique_ptr<mod_zipador::TZipador> zipador;
};

// Member names exactly as stored (raw bytes), in central-directory order.
std::vector<std::string> RawMemberNames(const std::string& archive);

// One member of an archive built for a test, written with libzip as it is told, however
// hostile: any name, stored or deflated, optional encryption, optional Unix file type.
struct TestMember {
    std::string name;
    std::string content;
    std::string password;         // empty: not encrypted
    std::uint32_t unixMode = 0;   // e.g. S_IFLNK | 0777; 0: not recorded
};
void BuildArchive(const std::string& path, const std::vector<TestMember>& members);

// Runs unzip / 7z on an archive; the password is passed on their command line, which is
// fine for a test's own archive.
testsupport::CommandResult UnzipTest(const std::string& archive, const std::string& password);
testsupport::CommandResult SevenZipTest(const std::string& archive, const std::string& password);
// Details of unzip's verbose listing (zipinfo -v).
testsupport::CommandResult ZipInfo(const std::string& archive);

}  // namespace ziptest
