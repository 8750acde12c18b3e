/*
 * Exercises TAnalisadorRegistroPC2003 as a tree of record modules. Each module answers for its own
 * TipoRegistro and, through PodeProcessar, for every type below it. ProcessaRegistro reads the
 * type from columns 1-3 and the sequential from columns 4-13, stores the sequential, then calls
 * OnProcessaRegistro when it is set or builds a RecordResult itself. RepassaSubRegistro hands a
 * record to the first capable sub-module after a prepare step. CarregarRegistro fills
 * CamposRegistro and signals OnCargaRegistro, and Log carries messages up to the root's
 * LogMessage.
 */
#include "objcomuns/register_module.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "objcomuns/field_layout.h"
#include "objcomuns/integer_conversion.h"
#include "support/record_builder.h"

namespace objcomuns {
namespace {

using testsupport::BuildRecord;
using testsupport::Zeros;

// The first 13 columns every record starts with.
const FieldLayout<TAnalisadorRegistroPC2003> kHead[] = {
    {"TIPO", "Tipo do Registro", 3, zlft_NUMERIC, false},
    {"SEQ", "Sequencial", 10, zlft_NUMERIC, false},
};

// Builds the 13-column head, with the type in three columns and the sequential zero-filled to ten,
// then appends rest.
std::string Record(const std::string& tipo, int sequencial, const std::string& rest = "") {
    return BuildRecord(kHead, {{"TIPO", tipo.c_str()}, {"SEQ", Zeros(sequencial)}}) + rest;
}

class Module : public TAnalisadorRegistroPC2003 {
public:
    explicit Module(const char* tipo) { TipoRegistro = tipo; }
};

// A root that keeps what it is asked to log.
class RootModule : public Module {
public:
    using Module::Module;
    struct Entry {
        TAnalisadorRegistroPC2003* module;
        std::string message;
        int level;
    };
    std::vector<Entry> logged;
    // Keeps each call so a test can see which module a message came from and at what level.
    void LogMessage(TAnalisadorRegistroPC2003* ObjRegistro, const std::string& Mensagem, int tipoMensagem) override {
        logged.push_back({ObjRegistro, Mensagem, tipoMensagem});
    }
    using TAnalisadorRegistroPC2003::RepassaSubRegistro;
};

// 000 -> 010 -> 043, 000 -> 999
struct Tree {
    RootModule root{"000"};
    Module child{"010"};
    Module grandchild{"043"};
    Module trailer{"999"};
    Tree() {
        // Adding a module makes this one its parent, which Parent() and Root() then follow upward.
        EXPECT_TRUE(root.AdicionaSubRegistro(&child));
        EXPECT_TRUE(child.AdicionaSubRegistro(&grandchild));
        EXPECT_TRUE(root.AdicionaSubRegistro(&trailer));
    }
};

TEST(RegisterModule, TreeAnswersForEveryTypeBelowIt) {
    Tree tree;
    EXPECT_TRUE(tree.root.PodeProcessar("043"));
    EXPECT_TRUE(tree.root.PodeProcessar("000"));
    // PodeProcessarLocal checks only the module's own type, while PodeProcessar also searches the
    // modules below. Both comparisons are case-sensitive.
    EXPECT_FALSE(tree.root.PodeProcessarLocal("043"));
    EXPECT_TRUE(tree.child.PodeProcessar("043"));
    EXPECT_FALSE(tree.child.PodeProcessar("999"));
    EXPECT_FALSE(tree.root.PodeProcessar("042"));

    Module lower("abc");
    EXPECT_TRUE(lower.PodeProcessarLocal("abc"));
    EXPECT_FALSE(lower.PodeProcessarLocal("ABC"));

    EXPECT_EQ(tree.root.SubRegistros, (std::vector<TAnalisadorRegistroPC2003*>{&tree.child, &tree.trailer}));
    EXPECT_EQ(tree.grandchild.Parent(), &tree.child);
    EXPECT_EQ(&tree.grandchild.Root(), &tree.root);
    EXPECT_EQ(&tree.root.Root(), &tree.root);
}

TEST(RegisterModule, AdicionaSubRegistroRefusesNullAndCycles) {
    Tree tree;
    EXPECT_FALSE(tree.child.AdicionaSubRegistro(nullptr));
    // Refused: null, an ancestor (which would close a cycle) and the module itself. A refusal
    // leaves the sub-module lists unchanged.
    EXPECT_FALSE(tree.grandchild.AdicionaSubRegistro(&tree.root));
    EXPECT_FALSE(tree.child.AdicionaSubRegistro(&tree.child));
    EXPECT_EQ(tree.child.SubRegistros.size(), 1u);
    EXPECT_TRUE(tree.grandchild.SubRegistros.empty());
}

TEST(RegisterModule, ProcessaRegistroWithoutHandlers) {
    const struct {
        std::string record;
        RecordResult expected;
    } cases[] = {
        {Record("043", 5), {false, true, 0, "Linha - <<5>> Registro 043 (OK)"}},
        {Record("000", 1), {false, true, 0, "Linha - <<1>> Registro 000 (OK)"}},
        {Record("042", 7), {false, false, -2, "Registro Desconhecido. Linha- <<7>> Registro 042"}},
    };
    // Without handlers, a type found anywhere in the tree gives result 0 with an OK line, and an
    // unknown type gives -2 with a line quoting the sequential.
    for (const auto& c : cases) {
        Tree tree;
        EXPECT_EQ(tree.root.ProcessaRegistro(c.record), c.expected) << c.record;
    }
}

TEST(RegisterModule, SequentialIsReadWithThePlatformsIntegerSyntax) {
    const struct {
        std::string record;
        std::optional<std::int32_t> sequencial;
    } cases[] = {
        {"0000000000123", 123},
        {"000       123", 123},
        {"0002147483647\r\n", 2147483647},
        {std::string("00000012\0" "99999", 13), 12},  // a zero byte ends the head
        {"00000000001a3", std::nullopt},
        {"000000012 345", std::nullopt},
        {"0000000000012 ", 12},                       // column 14 is not part of it
        {"000000001 ", std::nullopt},
        {"0002147483648", std::nullopt},
        {"000", std::nullopt},
    };
    // The sequential is read with StrToInt's syntax. Leading spaces are allowed and a zero byte
    // ends it early, so the embedded zero byte leaves 00012. Other non-digits, an overflow, or a
    // record shorter than 13 columns raise ConvertError before Sequencial changes or the handler
    // runs.
    for (const auto& c : cases) {
        Tree tree;
        tree.root.Sequencial = -1;
        bool handled = false;
        tree.root.OnProcessaRegistro = [&](const std::string&, std::int32_t, std::string_view) {
            handled = true;
            return std::optional<RecordResult>();
        };
        if (c.sequencial) {
            tree.root.ProcessaRegistro(c.record);
            EXPECT_EQ(tree.root.Sequencial, *c.sequencial) << c.record;
            EXPECT_TRUE(handled);
        } else {
            EXPECT_THROW(tree.root.ProcessaRegistro(c.record), ConvertError) << c.record;
            EXPECT_EQ(tree.root.Sequencial, -1) << "nothing else happens";
            EXPECT_FALSE(handled);
        }
    }
}

TEST(RegisterModule, SequentialAboveTheLargestIntegerRaisesThePlatformMessage) {
    Module module("000");
    try {
        module.ProcessaRegistro("0002147483648");
        FAIL() << "no error raised";
    } catch (const ConvertError& e) {
        // The message quotes the ten sequential columns as they were read.
        EXPECT_STREQ(e.what(), "'2147483648' is not a valid integer value");
    }
}

// A module with the system's record-handler scheme: its own records are loaded, the others go
// to the first capable sub-module after the keys named in `keys` are copied into its CamposFK.
class SchemeModule : public Module {
public:
    SchemeModule(const char* tipo, std::vector<std::string>& trace) : Module(tipo), trace_(trace) {
        OnProcessaRegistro = [this](const std::string& tipo, std::int32_t seq, std::string_view data) {
            return Handle(tipo, seq, data);
        };
    }
    std::vector<std::string> keys;

private:
    // A record of this module's type is loaded and answered with nullopt. Any other type goes down
    // through RepassaSubRegistro, which first copies each key listed in keys into the chosen
    // sub-module's CamposFK.
    std::optional<RecordResult> Handle(const std::string& tipo, std::int32_t seq, std::string_view data) {
        trace_.push_back(TipoRegistro + " got " + tipo + " " + std::to_string(seq));
        if (PodeProcessarLocal(tipo)) {
            CarregarRegistro(data);
            return std::nullopt;  // what the storage routine gives: unassigned
        }
        return RepassaSubRegistro(tipo, seq, data, [this](TAnalisadorRegistroPC2003& sub) {
            // Every name in keys must exist in this module's CamposRegistro and in the
            // sub-module's CamposFK.
            for (const std::string& key : keys) sub.FKByName(key)->FieldData = FieldByName(key)->FieldData;
        });
    }
    std::vector<std::string>& trace_;
};

TEST(RegisterModule, RecordTravelsDownToAGrandchildCarryingKeys) {
    std::vector<std::string> trace;
    SchemeModule root("000", trace);
    SchemeModule child("010", trace);
    SchemeModule grandchild("043", trace);
    root.AdicionaSubRegistro(&child);
    child.AdicionaSubRegistro(&grandchild);
    DeclareFields(child.CamposRegistro, child, kHead);
    child.CamposRegistro.Add().FieldName = "F010_CODUG";
    child.keys = {"F010_CODUG"};
    // Declared in lower case, this key is later found by its upper-case name.
    grandchild.CamposFK.Add().FieldName = "f010_codug";
    DeclareFields(grandchild.CamposRegistro, grandchild, kHead);

    child.FieldByName("F010_CODUG")->FieldData = "12345";
    const std::string record = Record("043", 9, "\r\n");
    // The grandchild's nullopt is passed back up through each RepassaSubRegistro to the root. The
    // trace shows each level's handler ran once, with sequential 9.
    EXPECT_EQ(root.ProcessaRegistro(record), std::nullopt);
    EXPECT_EQ(trace, (std::vector<std::string>{"000 got 043 9", "010 got 043 9", "043 got 043 9"}));
    EXPECT_EQ(grandchild.Sequencial, 9);
    EXPECT_EQ(grandchild.FieldByName("SEQ")->FieldData, "0000000009");
    EXPECT_EQ(grandchild.FKByName("F010_CODUG")->FieldData, "12345");
    // The child's own SEQ field stays blank and so reads as null.
    EXPECT_EQ(child.FieldByName("SEQ")->AsString(), "null") << "the child only passed it on";
}

TEST(RegisterModule, RepassaSubRegistroHandsToTheFirstCapableSubModule) {
    RootModule root("000");
    Module first("010");
    Module second("010");
    root.AdicionaSubRegistro(&first);
    root.AdicionaSubRegistro(&second);
    std::vector<TAnalisadorRegistroPC2003*> prepared;
    auto prepare = [&](TAnalisadorRegistroPC2003& sub) { prepared.push_back(&sub); };

    // Both sub-modules take 010, but only the first is prepared and processes the record. Having
    // no handler, it answers AcceptedWithoutHandler(3, "010").
    EXPECT_EQ(root.RepassaSubRegistro("010", 3, Record("010", 3), prepare),
              RecordResult::AcceptedWithoutHandler(3, "010"));
    EXPECT_EQ(prepared, (std::vector<TAnalisadorRegistroPC2003*>{&first}));
    EXPECT_EQ(first.Sequencial, 3);
    EXPECT_EQ(second.Sequencial, 0);

    // No sub-module takes 020, so prepare is not called. The unknown-record result comes back with
    // its first flag set, unlike the unknown result of ProcessaRegistro.
    EXPECT_EQ(root.RepassaSubRegistro("020", 4, Record("020", 4), prepare),
              (RecordResult{true, false, -2, "Registro Desconhecido. Linha- <<4>> Registro 020"}));
    EXPECT_EQ(prepared.size(), 1u);
}

TEST(RegisterModule, CarregarRegistroFillsOnlyTheRecordFieldsAndSignalsTheLoad) {
    Module module("010");
    DeclareFields(module.CamposRegistro, module, kHead);
    module.CamposFK.Add().FieldName = "KEY";
    module.FKByName("KEY")->FieldData = "from parent";
    TAnalisadorRegistroPC2003* signalled = nullptr;
    std::string seqAtSignal;
    module.OnCargaRegistro = [&](TAnalisadorRegistroPC2003& sender) {
        signalled = &sender;
        seqAtSignal = sender.FieldByName("SEQ")->FieldData;
    };

    // OnCargaRegistro runs after the fields are filled, since it already sees SEQ, and CamposFK
    // keeps the value the parent set.
    module.CarregarRegistro(Record("010", 42));
    EXPECT_EQ(signalled, &module);
    EXPECT_EQ(seqAtSignal, "0000000042");
    EXPECT_EQ(module.FieldByName("tipo")->FieldData, "010");
    EXPECT_EQ(module.FKByName("key")->FieldData, "from parent");
    // FKByName returns a pointer into CamposFK, and nullptr for a name that is only a record
    // field.
    EXPECT_EQ(module.FKByName("KEY"), &module.CamposFK.Items(0));
    EXPECT_EQ(module.FKByName("SEQ"), nullptr);
}

TEST(RegisterModule, LogReachesTheRootWithTheModuleThatHoldsTheRecord) {
    Tree tree;
    // Log passes the module it was called on up to the root, and kLogAlert arrives as level 1.
    tree.grandchild.Log("mensagem", kLogAlert);
    tree.root.Log("do root", kLogError);
    ASSERT_EQ(tree.root.logged.size(), 2u);
    EXPECT_EQ(tree.root.logged[0].module, &tree.grandchild);
    EXPECT_EQ(tree.root.logged[0].message, "mensagem");
    EXPECT_EQ(tree.root.logged[0].level, 1);
    EXPECT_EQ(tree.root.logged[1].module, &tree.root);

    // Calling the base LogMessage directly on a non-root module records nothing at the root.
    tree.child.LogMessage(&tree.child, "ignored", kLogError);  // the base writes nothing
    EXPECT_EQ(tree.root.logged.size(), 2u);
}

}  // namespace
}  // namespace objcomuns
