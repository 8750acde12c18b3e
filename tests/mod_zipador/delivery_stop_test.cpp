// A delivery stopped by the end of the program: before its copy begins, it leaves no archive
// anywhere, not even a half one in the temp folder; the working archive is always finished.

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "zip_fixture.h"

namespace {

namespace fs = std::filesystem;
using mod_zipador::fmCreate;
using mod_zipador::ResultadoFechamento;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Bytes deflate cannot shrink: packing them asks whether to stop every few kilobytes.
std::string Incompressible(std::size_t bytes) {
    std::mt19937_64 random(7);
    std::string data(bytes, '\0');
    for (std::size_t i = 0; i + sizeof(std::uint64_t) <= bytes; i += sizeof(std::uint64_t)) {
        const std::uint64_t value = random();
        std::memcpy(data.data() + i, &value, sizeof value);
    }
    return data;
}

class DeliveryStopTest : public ::testing::Test, public ziptest::ZipFixture {
protected:
    DeliveryStopTest() {
        WriteBytes(scratch / "BAL.TXT", Incompressible(4 << 20));
        window.InfArquivo.Nome = (scratch / "BAL.TXT").string();
        WriteBytes(Desktop() / "Recibo.htm", "<html>recibo</html>\r\n");
        fs::create_directories(TempZip().parent_path());
        WriteBytes(TempZip().parent_path() / "recibo.md5", "ABC#x\r\n\r\n");
    }

    fs::path Destination() const { return scratch / "entrega" / "zv2025.zip"; }

    // A delivery of the analysed file, the receipt and the digest through a TZipador whose
    // end request is `stopped`.
    ResultadoFechamento Deliver(std::function<bool()> stopped) {
        fs::create_directories(Destination().parent_path());
        environment.deliveryStopped = std::move(stopped);
        zipador = std::make_unique<mod_zipador::TZipador>(environment);
        mod_zipador::Zipador = zipador.get();
        EXPECT_TRUE(zipador->AbrirArquivoZIPAnalise(Destination().string(), "senha", fmCreate));
        for (const fs::path& file :
             {scratch / "BAL.TXT", Desktop() / "Recibo.htm", TempZip().parent_path() / "recibo.md5"}) {
            EXPECT_TRUE(zipador->Zipar(file.string()));
        }
        return zipador->FecharArquivoZIP(true);
    }

    // What the temp folder holds besides the digest: the archive and any file of its packing.
    std::vector<std::string> ArchiveFilesInTemp() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& item : fs::directory_iterator(TempZip().parent_path())) {
            if (item.path().filename() != "recibo.md5") names.push_back(item.path().filename().string());
        }
        return names;
    }

    // The file libzip writes beside the archive until the archive is whole.
    std::uintmax_t BytesUnderConstruction() const {
        for (const fs::directory_entry& item : fs::directory_iterator(TempZip().parent_path())) {
            if (item.path().filename().string().rfind("temp.zip.", 0) == 0) return fs::file_size(item.path());
        }
        return 0;
    }
};

TEST_F(DeliveryStopTest, AnEndBeforeTheCopyBeganLeavesNoArchiveAnywhere) {
    // How many times a whole delivery asks: while packing, and once just before the copy.
    int asked = 0;
    ASSERT_TRUE(Deliver([&] { return ++asked, false; }).ok);
    ASSERT_GT(asked, 100);
    const int whole = asked;

    struct Moment {
        const char* what;
        int call;  // the request's first "true"
    };
    const Moment moments[] = {
        {"as the packing begins", 1},
        {"in the middle of the analysed file", whole / 2},
        {"with the archive packed, before the copy", whole},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        fs::remove_all(Destination().parent_path());
        // An earlier delivery's archive must not be taken for this one either.
        WriteBytes(TempZip(), "an earlier delivery");
        int calls = 0;
        std::uintmax_t underConstruction = 0;  // when the end came
        std::uintmax_t packed = 0;
        const ResultadoFechamento result = Deliver([&] {
            if (++calls < moment.call) return false;
            underConstruction = BytesUnderConstruction();
            packed = fs::exists(TempZip()) ? fs::file_size(TempZip()) : 0;
            return true;
        });

        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.code, -1);
        EXPECT_FALSE(result.message.has_value());
        // Stopped where it was asked, not after packing the rest.
        EXPECT_EQ(calls, moment.call);
        if (moment.call == whole / 2) {
            EXPECT_GT(underConstruction, 1u << 20);
            EXPECT_LT(underConstruction, 3u << 20);
        }
        if (moment.call == whole) {
            EXPECT_GT(packed, 4u << 20);
        }
        EXPECT_TRUE(fs::is_empty(Destination().parent_path()));
        EXPECT_FALSE(fs::exists(Desktop() / Destination().filename()));
        EXPECT_EQ(ArchiveFilesInTemp(), std::vector<std::string>{});
    }

    // The working archive asks nothing: a re-pack begun is always finished.
    int asks = 0;
    const fs::path working = scratch / "ZELVANI.ZIP";
    environment.deliveryStopped = [&] { return ++asks, true; };
    zipador = std::make_unique<mod_zipador::TZipador>(environment);
    mod_zipador::Zipador = zipador.get();
    ASSERT_TRUE(zipador->AbrirArquivoZIP(working.string(), "senha", fmCreate));
    ASSERT_TRUE(zipador->Zipar((scratch / "BAL.TXT").string()));
    zipador->FecharArquivoZIP(false);
    EXPECT_EQ(asks, 0);
    EXPECT_EQ(ziptest::UnzipTest(working.string(), "senha").status, 0);
}

}  // namespace
