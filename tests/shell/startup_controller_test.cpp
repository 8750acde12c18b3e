/*
 * Runs shell::TStartup in a StartupWorld and checks what each start leaves behind: the message
 * boxes in order, the ApagarZIP setting, StartupOK, whether the close timer is switched on, and
 * the files in the working folder. The kCases table drives one parameterised test on a fresh world
 * per row, and each row may script the world before the start and check more after it. The other
 * tests run several starts in one world and set a new carimbo before each later start, so its
 * extracted database gets its own name. They follow ApagarZIP across starts, real archives, the
 * folder dialog, cleaning, end requests and the exit question.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "database/user_interface.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "startup_world.h"
#include "support/scratch_folder.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;

// The boxes of the start, as the user reads them.
const std::string kInstalacao =
    "A estrutura de instalação está corrompida, não é possível continuar!\r\n"
    "Por favor refaça a instalação deste analisador ou entre em contato\r\n"
    "com o suporte do KRV/QV para maiores informações"_cp;
// The _cp suffix gives each text in the code-page bytes the program's boxes carry, so boxes
// compare byte for byte; this one comes first when the working archive's password is wrong.
const std::string kInvalido =
    "O arquivo de banco de dados não é válido. Não é possível continuar!\r\n\r\n"
    "A aplicação será encerrada, tente iniciar o Zezodudize Zelvani novamente...\r\n\r\n"
    "Caso o problema persista por favor entre em contato com o suporte do KRV/QV para maiores informações"_cp;
// Shown whenever the database cannot be taken from the working archive, and also alone when a
// leftover database cannot be deleted.
const std::string kNaoAtualizou =
    "Não foi possível atualizar o arquivo do banco de dados. Não é possível continuar!\r\n"
    "Entre em contato com o suporte do KRV/QV para maiores informações"_cp;
// Follows kNaoAtualizou in every archive failure except the undeletable leftover.
const std::string kNaoEncontrado =
    "O arquivo do banco de dados não foi encontrado. Não é possível continuar!\r\n"
    "Entre em contato com o suporte do KRV/QV para maiores informações"_cp;
// Shown before kInstalacao when the working folder cannot be made and the folder dialog returns
// nothing.
const std::string kImpossivel = "Impossível continuar..."_cp;
// Shown by the scripted synchronisation itself in its failure row, not by the start.
const std::string kSync = "Houve um problema na comunicação (stand-in)"_cp;

// The box quotes the version found in the database: VersionBox("") when no configuration row was
// stored, VersionBox("2025.0.0.01") when that text was.
std::string VersionBox(const std::string& versao) {
    return "Esta versão do Zezodudize de Arquivos não está mais ativa, por favor efetue o download da versão "
           "mais atualizada ("_cp +
           versao + ") do site do KRV/QV";
}

// The name the start gives its extracted database: the member name's stem, an underscore and the
// world's default carimbo "20250102030405"; a start with carimbo "20250102030406" writes a file
// ending "_20250102030406.GDB" instead.
const std::string kStampedDb = "ZELVANI2025_20250102030405.GDB";

struct Case {
    const char* name;
    // Runs on the fresh world before the start; nullptr keeps the defaults.
    std::function<void(StartupWorld&)> setup;
    std::vector<std::string> boxes;
    // The ApagarZIP text after the start, "<absent>" when the start never wrote it.
    std::string apagar_zip;
    bool startup_ok;
    // The test also requires fechar to be its opposite.
    bool liga_tmrClose;
    std::function<void(StartupWorld&, const StartupWorld::Outcome&)> check = nullptr;
};

// Shows that the re-pack left one member under the unstamped database name, locked with the
// world's password.
void WorkingArchiveHoldsOnlyTheDatabase(StartupWorld& world, const StartupWorld::Outcome&) {
    std::string password;
    const FakeArchive::Members members = FakeArchive::Read(world.WorkingArchivePath(), &password);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members.begin()->first, "ZELVANI2025.GDB");
    EXPECT_EQ(password, StartupWorld::Senha());
}

// A row names its case, setup, boxes, ApagarZIP, StartupOK and timer; in the last row the fake
// archive fails on "Zipar", whose error box shows while the start still succeeds and ApagarZIP
// turns "True".
const Case kCases[] = {
    {"Success", nullptr, {}, "False", true, true,
     [](StartupWorld& world, const StartupWorld::Outcome& outcome) {
         WorkingArchiveHoldsOnlyTheDatabase(world, outcome);
         EXPECT_TRUE(fs::exists(world.TmpDir() + kStampedDb));
         EXPECT_EQ(outcome.inf.TmpDir, world.TmpDir());
         EXPECT_EQ(outcome.inf.DBPath, world.program + "baseib/");
         EXPECT_EQ(outcome.inf.AppPath, world.program);
         EXPECT_EQ(outcome.inf.AppNome, world.program + "analisador");
         // The log and receipt pages go to a temp folder under the desktop's assets folder, which
         // the start creates.
         EXPECT_EQ(outcome.inf.LogErro, world.desktop + "/ZELVANI_KRVQV/assets2025/temp/ZELVANI2025_ERROS.htm");
         EXPECT_EQ(outcome.inf.ReciboNome, world.desktop + "/ZELVANI_KRVQV/assets2025/temp/Recibo.htm");
         EXPECT_TRUE(fs::is_directory(world.desktop + "/ZELVANI_KRVQV/assets2025/temp"));
     }},
    {"NoTmpDirTakesTheDesktopFolderAndWritesIt", nullptr, {}, "False", true, true,
     [](StartupWorld& world, const StartupWorld::Outcome&) { EXPECT_EQ(world.Ini("TmpDir"), world.TmpDir()); }},
    {"TmpDirWithoutSeparatorIsJoinedWithOne",
     [](StartupWorld& world) { world.SetIni("TmpDir", world.desktop + "/ZELVANI_KRVQV"); }, {}, "False", true, true,
     [](StartupWorld& world, const StartupWorld::Outcome& outcome) {
         EXPECT_EQ(outcome.inf.TmpDir, world.TmpDir());
         WorkingArchiveHoldsOnlyTheDatabase(world, outcome);
     }},
    {"TmpDirThatDoesNotExistIsUsedUnchangedAndTheCopyFails",
     [](StartupWorld& world) { world.SetIni("TmpDir", world.desktop + "/nao-existe/"); }, {kInstalacao},
     "<absent>", false, false,
     [](StartupWorld& world, const StartupWorld::Outcome&) {
         // The folder is not created, so copying the base archive into it fails and the
         // installation box shows.
         EXPECT_FALSE(fs::exists(world.desktop + "/nao-existe"));
     }},
    {"BaseArchiveMissing", [](StartupWorld& world) { world.RemoveBaseArchive(); }, {kInstalacao}, "<absent>", false,
     false},
    {"WrongArchivePassword",
     [](StartupWorld& world) {
         fs::create_directories(world.TmpDir());
         // A working archive locked with another password; ApagarZIP "False" makes the start use
         // it instead of a fresh copy, and the failure then turns ApagarZIP to "True".
         FakeArchive::Write(world.WorkingArchivePath(), "outra", {{"ZELVANI2025.GDB", "x"}});
         world.SetIni("ApagarZIP", "False");
     },
     {kInvalido, kNaoAtualizou, kNaoEncontrado}, "True", false, false},
    {"LeftoverDatabaseThatCannotBeDeleted",
     [](StartupWorld& world) {
         // A folder under this start's database name stands for a file nobody may delete.
         fs::create_directories(world.TmpDir() + kStampedDb + "/dentro");
     },
     {kNaoAtualizou}, "False", false, false},
    {"LeftoverDatabaseIsReplaced",
     [](StartupWorld& world) {
         fs::create_directories(world.TmpDir());
         // A three-byte file under this start's database name; the check below sees it replaced by
         // the installed database.
         std::ofstream(world.TmpDir() + kStampedDb) << "old";
     },
     {}, "False", true, true,
     [](StartupWorld& world, const StartupWorld::Outcome&) {
         EXPECT_EQ(fs::file_size(world.TmpDir() + kStampedDb), StartupWorld::InstalledDatabaseBytes().size());
     }},
    {"DamagedWorkingArchiveAsksForAFreshCopy",
     [](StartupWorld& world) {
         fs::create_directories(world.TmpDir());
         // A working archive with the right password but damaged content, so the password box is
         // skipped and only the two database boxes show.
         std::ofstream(world.WorkingArchivePath()) << "FAKEZIP\n" << StartupWorld::Senha() << "\nZELVANI2025.GDB\n99\nab";
         world.SetIni("ApagarZIP", "False");
     },
     {kNaoAtualizou, kNaoEncontrado}, "True", false, false},
    {"MissingMemberAsksForAFreshCopy",
     [](StartupWorld& world) {
         fs::create_directories(world.TmpDir());
         FakeArchive::Write(world.WorkingArchivePath(), StartupWorld::Senha(), {{"OUTRO.GDB", "x"}});
         world.SetIni("ApagarZIP", "False");
     },
     {kNaoAtualizou, kNaoEncontrado}, "True", false, false},
    {"EmptyConfigurationRefusesTheVersion",
     [](StartupWorld& world) { world.sync = [](database::TPrincipalDM&) { return true; }; },
     {VersionBox("")}, "False", true, false,
     [](StartupWorld& world, const StartupWorld::Outcome& outcome) {
         // The refused version opens the program's page once; StartupOK stays true, but the timer
         // is not switched on.
         EXPECT_EQ(world.opened_pages, std::vector<std::string>{"https://analisador.example/"});
         WorkingArchiveHoldsOnlyTheDatabase(world, outcome);
     }},
    {"OtherVersionIsComparedAsText",
     [](StartupWorld& world) {
         world.sync = [](database::TPrincipalDM& dm) {
             // Same numbers as Versao()'s "2025.0.0.1", but the text differs, so the version is
             // refused.
             StoreVersion(dm, "2025.0.0.01");
             return true;
         };
     },
     {VersionBox("2025.0.0.01")}, "False", true, false},
    {"SynchronisationFailureStillRepacks",
     [](StartupWorld& world) {
         world.sync = [](database::TPrincipalDM& dm) {
             // As the real one: its writes are undone and it shows its own box.
             dm.StartTransaction();
             dm.ExecSQL("INSERT INTO AUX_CONFIGURACAO (ANO, VERSAO) VALUES (2025, '2025.0.0.1')");
             // Rolled back, so the database keeps no configuration row and the start goes on to
             // show VersionBox("").
             dm.mainTM.Rollback();
             database::Ui().ShowMessage(database::MessageKind::Error, kSync);
             return false;
         };
     },
     {kSync, VersionBox("")}, "False", true, false, WorkingArchiveHoldsOnlyTheDatabase},
    {"RepackErrorIsShownAndTheStartGoesOn",
     [](StartupWorld& world) { world.archive.falha_em = "Zipar"; }, {"Zipar failed"}, "True", true, true},
};

// gtest prints a parameter through PrintTo, so failure messages name the case instead of dumping
// its bytes.
void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class StartupCase : public testing::TestWithParam<Case> {};

TEST_P(StartupCase, Start) {
    const Case& test = GetParam();
    StartupWorld world;
    if (test.setup) test.setup(world);
    const StartupWorld::Outcome outcome = world.Start();
    EXPECT_EQ(outcome.boxes, test.boxes);
    EXPECT_EQ(world.Ini("ApagarZIP"), test.apagar_zip);
    EXPECT_EQ(outcome.startup_ok, test.startup_ok);
    EXPECT_EQ(outcome.liga_tmrClose, test.liga_tmrClose);
    EXPECT_EQ(outcome.fechar, !test.liga_tmrClose);
    if (test.check) test.check(world, outcome);
}

// gtest names each instance after Case::name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StartupCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ApagarZIP decides between the working archive and a fresh copy of the base archive; only
// the exact text "True" asks for the copy.
TEST(StartupApagarZIP, OnlyExactTrueReplacesTheWorkingArchive) {
    for (const auto& [value, copied] : {std::pair{"true", false}, {"TRUE", false}, {"False", false}, {"True", true}}) {
        SCOPED_TRACE(value);
        StartupWorld world;
        // The first start packs a database holding the program's version into the working archive.
        ASSERT_TRUE(world.Start().liga_tmrClose);  // a working archive that knows the version
        world.SetIni("ApagarZIP", value);
        // The next start's synchronisation stores nothing: only the archive it came from tells.
        world.sync = [](database::TPrincipalDM&) { return true; };
        // A new stamp, so this start extracts to another file than the first.
        world.carimbo = "20250102030406";
        const StartupWorld::Outcome outcome = world.Start();
        // Only "True" takes the base archive and so shows VersionBox(""); "true", "TRUE" and
        // "False" keep the working archive and show nothing.
        EXPECT_EQ(outcome.boxes, copied ? std::vector<std::string>{VersionBox("")} : std::vector<std::string>{});
        EXPECT_EQ(world.Ini("ApagarZIP"), "False");
    }
}

// The same life cycle on real archives, as the archive module writes and reads them.
TEST(StartupRealArchives, SuccessLeavesOneMemberAndWrongPasswordAsksForACopy) {
    StartupWorld world(true);
    const StartupWorld::Outcome outcome = world.Start();
    EXPECT_TRUE(outcome.boxes.empty());
    EXPECT_TRUE(outcome.liga_tmrClose);
    EXPECT_EQ(world.Ini("ApagarZIP"), "False");
    mod_zipador::TZipador reader(mod_zipador::ZipadorEnvironment{world.desktop});
    EXPECT_TRUE(reader.SenhaOK(world.WorkingArchivePath(), StartupWorld::Senha()));
    const std::string look = (world.root / "olhar").string();
    fs::create_directories(look);
    reader.AbrirArquivoZIP(world.WorkingArchivePath(), StartupWorld::Senha(), mod_zipador::fmOpenRead);
    // The extracted database serves below as the content of a working archive locked with another
    // password.
    EXPECT_TRUE(reader.Extrair(look, "ZELVANI2025.GDB"));
    reader.FecharArquivoZIP(false);
    // An independent reader lists the members: exactly the database, renamed.
    EXPECT_EQ(MemberNames(world.WorkingArchivePath()), "ZELVANI2025.GDB\n");

    // The working archive locked with another password.
    fs::remove(world.WorkingArchivePath());
    // Sixty-four 'x' characters: the same length as Senha() but another password.
    reader.AbrirArquivoZIP(world.WorkingArchivePath(), std::string(64, 'x'), mod_zipador::fmCreate);
    reader.Zipar(look + "/ZELVANI2025.GDB");
    reader.FecharArquivoZIP(false);
    world.carimbo = "20250102030406";
    // The same three boxes as the fake archive's wrong-password row, and ApagarZIP turns "True",
    // so the third start takes a fresh copy.
    EXPECT_EQ(world.Start().boxes, (std::vector<std::string>{kInvalido, kNaoAtualizou, kNaoEncontrado}));
    EXPECT_EQ(world.Ini("ApagarZIP"), "True");
    world.carimbo = "20250102030407";
    EXPECT_TRUE(world.Start().liga_tmrClose);
}

TEST(StartupApagarZIP, FailedExtractionRecoversAtTheNextStart) {
    StartupWorld world;
    fs::create_directories(world.TmpDir());
    FakeArchive::Write(world.WorkingArchivePath(), "outra", {{"ZELVANI2025.GDB", "x"}});
    world.SetIni("ApagarZIP", "False");
    // Wrong password: this start fails and sets ApagarZIP "True", so the next one copies the base
    // archive and the default sync stores the version.
    EXPECT_FALSE(world.Start().startup_ok);
    world.carimbo = "20250102030406";
    const StartupWorld::Outcome again = world.Start();
    EXPECT_TRUE(again.boxes.empty());
    EXPECT_TRUE(again.liga_tmrClose);
}

TEST(StartupApagarZIP, SynchronisationFailureLeavesTheDatabaseAsExtracted) {
    StartupWorld world;
    world.sync = [](database::TPrincipalDM& dm) {
        dm.StartTransaction();
        dm.ExecSQL("INSERT INTO AUX_CONFIGURACAO (ANO, VERSAO) VALUES (2025, '2025.0.0.1')");
        // The insert is undone, and the start re-packs the database as extracted.
        dm.mainTM.Rollback();
        return false;
    };
    world.Start();
    // The next start extracts what was packed: still no configuration row.
    world.sync = [](database::TPrincipalDM&) { return true; };
    world.carimbo = "20250102030406";
    // VersionBox("") proves the packed database had no configuration row.
    EXPECT_EQ(world.Start().boxes, std::vector<std::string>{VersionBox("")});
}

TEST(StartupFolders, CancelledFolderDialogIsNotWritten) {
    StartupWorld world;
    // A file where the working folder should be: the folder cannot be created.
    std::ofstream(world.desktop + "/ZELVANI_KRVQV") << "file";
    const StartupWorld::Outcome outcome = world.Start();
    EXPECT_EQ(outcome.boxes, (std::vector<std::string>{kImpossivel, kInstalacao}));
    EXPECT_EQ(world.Ini("TmpDir"), "<absent>");
    EXPECT_TRUE(outcome.fechar);
}

TEST(StartupFolders, ChosenFolderIsUsedAndWritten) {
    StartupWorld world;
    std::ofstream(world.desktop + "/ZELVANI_KRVQV") << "file";
    const std::string chosen = (world.root / "escolhida").string();
    fs::create_directories(chosen);
    // The dialog returns this folder; the start writes it with a trailing "/" and copies the
    // working archive into it.
    world.dialog_answer = chosen;
    const StartupWorld::Outcome outcome = world.Start();
    EXPECT_TRUE(outcome.boxes.empty());
    EXPECT_EQ(world.Ini("TmpDir"), chosen + "/");
    EXPECT_TRUE(fs::exists(chosen + "/ZELVANI2025.ZIP"));
}

// The pages in assets2025/temp show the receipts' logo and the logs' emblem as "../<name>".
TEST(StartupFolders, ThePagesPicturesArePutBesideTheTempFolder) {
    const std::string assets = "/ZELVANI_KRVQV/assets2025/";
    StartupWorld world;
    std::ofstream(world.program + "logoKRV35.png") << "png";
    std::ofstream(world.program + "BrasaoQV.JPG") << "jpg";
    EXPECT_TRUE(world.Start().boxes.empty());
    EXPECT_EQ(testsupport::ReadBytes(world.desktop + assets + "logoKRV35.png"), "png");
    EXPECT_EQ(testsupport::ReadBytes(world.desktop + assets + "BrasaoQV.JPG"), "jpg");
    // A picture already there is left as it is.
    std::ofstream(world.program + "logoKRV35.png") << "novo";
    world.carimbo = "20250102030406";
    world.Start();
    EXPECT_EQ(testsupport::ReadBytes(world.desktop + assets + "logoKRV35.png"), "png");

    // One missing from the program folder stops nothing, and the next still comes.
    StartupWorld semLogo;
    std::ofstream(semLogo.program + "BrasaoQV.JPG") << "jpg";
    EXPECT_TRUE(semLogo.Start().boxes.empty());
    EXPECT_FALSE(fs::exists(semLogo.desktop + assets + "logoKRV35.png"));
    EXPECT_EQ(testsupport::ReadBytes(semLogo.desktop + assets + "BrasaoQV.JPG"), "jpg");
}

TEST(StartupCleaning, EarlierDatabasesGoExceptOnesInUse) {
    StartupWorld world;
    ASSERT_TRUE(world.Start().liga_tmrClose);  // leaves ZELVANI2025_20250102030405.GDB
    // Another copy of the program, still running on its own database.
    world.carimbo = "20250102030406";
    const std::unique_ptr<shell::TStartup> running = world.MakeStartup();
    database::TInfArquivo running_inf;
    running->FormCreate(running_inf);
    ASSERT_TRUE(running_inf.StartupOK);

    world.carimbo = "20250102030407";
    database::TInfArquivo inf;
    const std::unique_ptr<shell::TStartup> third = world.MakeStartup();
    third->FormCreate(inf);
    EXPECT_FALSE(fs::exists(world.TmpDir() + kStampedDb));
    EXPECT_TRUE(fs::exists(world.TmpDir() + "ZELVANI2025_20250102030406.GDB"));
    EXPECT_TRUE(fs::exists(world.TmpDir() + "ZELVANI2025_20250102030407.GDB"));
}

// The system asked the program to end at some moment of the start: the start ends there,
// with no box and without the exit question. The working archive is left as the last start
// packed it, and ApagarZIP with it, unless its re-pack had begun: that one is finished.
TEST(StartupEnd, EndsWhereItIsAndRepacksOnlyWhatItBeganToRepack) {
    enum When { BeforeCreation, BeforeDisplay, DuringSynchronisation, DuringRepack };
    const struct {
        const char* name;
        When when;
        bool extracted;
        // Whether the working archive's member changed, which only a re-pack does, because this
        // start's database holds another version.
        bool repacked;
    } moments[] = {
        {"before the creation", BeforeCreation, false, false},
        {"before the display", BeforeDisplay, true, false},
        {"during the synchronisation", DuringSynchronisation, true, false},
        {"during the re-pack", DuringRepack, true, true},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        StartupWorld world;
        ASSERT_TRUE(world.Start().liga_tmrClose);  // the working archive of an earlier start
        // The only member's content as the earlier start packed it.
        const std::string packed = FakeArchive::Read(world.WorkingArchivePath()).begin()->second;
        world.carimbo = "20250102030406";
        // A version other than the program's: a start that went on would show its box and page.
        world.sync = [&moment](database::TPrincipalDM& dm) {
            // Committed first, so a database re-packed by this start differs from packed.
            StoreVersion(dm, "2025.0.0.9");
            if (moment.when != DuringSynchronisation) return true;
            // As the real one: the court's call gives up and the writes are undone.
            objcomuns::RequestEnd();
            dm.StartTransaction();
            dm.ExecSQL("DELETE FROM AUX_CONFIGURACAO");
            dm.mainTM.Rollback();
            return false;
        };
        world.archive.ao_chamar = [&moment](const std::string& operation) {
            // The fake archive calls this hook with each operation's name; a request raised on
            // "Zipar" comes after the re-pack began, so that re-pack is finished.
            if (moment.when == DuringRepack && operation == "Zipar") objcomuns::RequestEnd();
        };

        const std::unique_ptr<shell::TStartup> startup = world.MakeStartup();
        database::TInfArquivo inf;
        if (moment.when == BeforeCreation) objcomuns::RequestEnd();
        startup->FormCreate(inf);
        if (moment.when == BeforeDisplay) objcomuns::RequestEnd();
        const shell::TStartup::ShowOutcome outcome = startup->FormShow(inf);
        const bool ended = objcomuns::EndRequested();
        // The request stays raised until forgotten, so each moment and each later test starts
        // without it.
        objcomuns::ForgetEndRequest();
        // Driving the startup by hand, the test closes the database as Start would.
        world.dm.FecharBanco();

        EXPECT_TRUE(ended);
        EXPECT_TRUE(outcome.fechar);
        EXPECT_FALSE(outcome.liga_tmrClose);
        EXPECT_TRUE(startup->FormCloseQuery()) << "nobody is asked whether to leave";
        EXPECT_TRUE(world.ui.Of(testsupport::UiRecorder::Call::Message).empty());
        EXPECT_TRUE(world.ui.Of(testsupport::UiRecorder::Call::Question).empty());
        EXPECT_TRUE(world.opened_pages.empty());
        EXPECT_EQ(fs::exists(world.TmpDir() + "ZELVANI2025_20250102030406.GDB"), moment.extracted);
        EXPECT_EQ(world.Ini("ApagarZIP"), "False");
        const std::string now = FakeArchive::Read(world.WorkingArchivePath()).begin()->second;
        EXPECT_EQ(now != packed, moment.repacked) << "the working archive";
    }
}

TEST(StartupExit, QuestionOnlyOnceTheStartIsOver) {
    StartupWorld world;
    const std::unique_ptr<shell::TStartup> startup = world.MakeStartup();
    database::TInfArquivo inf;
    startup->FormCreate(inf);
    // FormShow has not run, so the start is not over and the window may close without asking.
    EXPECT_TRUE(startup->FormCloseQuery());  // during the start: no question
    ASSERT_TRUE(startup->FormShow(inf).liga_tmrClose);
    // The recorder answers the two questions in order: first "no", then "yes".
    world.ui.answers = {false, true};
    EXPECT_FALSE(startup->FormCloseQuery());
    EXPECT_TRUE(startup->FormCloseQuery());
    const auto questions = world.ui.Of(testsupport::UiRecorder::Call::Question);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].text, "Deseja realmente sair do programa?");
    EXPECT_EQ(questions[0].kind, database::MessageKind::Confirmation);

    // The system asks the program to end while the question is open (the program then sets
    // StraightClose and closes the question unanswered): the window closes all the same.
    world.ui.answers = {false};
    // OnQuestion runs while the question is open; setting StraightClose there makes the refused
    // answer not count.
    world.ui.OnQuestion = [&startup] { startup->StraightClose = true; };
    EXPECT_TRUE(startup->FormCloseQuery());
}

}  // namespace
}  // namespace shelltest
