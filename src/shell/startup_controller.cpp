#include "shell/startup_controller.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "objcomuns/atomic_file.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "shell/generation.h"
#include "shell/startup_paths.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// Section of the settings file and its keys.
constexpr const char* kSecao = "principalFRM";
constexpr const char* kTmpDir = "TmpDir";
constexpr const char* kDBPath = "DBPath";
constexpr const char* kApagarZIP = "ApagarZIP";

constexpr const char* kArquivoBase = "ZELVANI2025_BASE.ZIP";
constexpr const char* kArquivoTrabalho = "ZELVANI2025.ZIP";
constexpr const char* kMembroBanco = "ZELVANI2025.GDB";
// The pictures the pages show from the folder above their own, as the build installs them
// beside the executable (src/shell/CMakeLists.txt holds the list).
constexpr const char* kImagensDasPaginas[] = {ANALISADOR_PAGE_IMAGES};

namespace texto {
const std::string kTituloPasta = "Selecione o diretório para o banco de dados do Zezodudize..."_cp;
const std::string kImpossivel = "Impossível continuar..."_cp;
const std::string kInstalacao =
    "A estrutura de instalação está corrompida, não é possível continuar!\r\n"
    "Por favor refaça a instalação deste analisador ou entre em contato\r\n"
    "com o suporte do KRV/QV para maiores informações"_cp;
const std::string kBancoInvalido =
    "O arquivo de banco de dados não é válido. Não é possível continuar!\r\n\r\n"
    "A aplicação será encerrada, tente iniciar o Zezodudize Zelvani novamente...\r\n\r\n"
    "Caso o problema persista por favor entre em contato com o suporte do KRV/QV para maiores informações"_cp;
const std::string kNaoAtualizou =
    "Não foi possível atualizar o arquivo do banco de dados. Não é possível continuar!\r\n"
    "Entre em contato com o suporte do KRV/QV para maiores informações"_cp;
const std::string kNaoEncontrado =
    "O arquivo do banco de dados não foi encontrado. Não é possível continuar!\r\n"
    "Entre em contato com o suporte do KRV/QV para maiores informações"_cp;
const std::string kVersaoAntes =
    "Esta versão do Zezodudize de Arquivos não está mais ativa, por favor efetue o download da versão mais "
    "atualizada ("_cp;
const std::string kVersaoDepois = ") do site do KRV/QV";
const std::string kSair = "Deseja realmente sair do programa?";
}  // namespace texto

void ErrorBox(const std::string& text) { database::Ui().ShowMessage(database::MessageKind::Error, text); }

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool Remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error) && !error;
}

// The target is either the old file or a whole copy.
bool CopiaInteira(const std::string& from, const std::string& to) {
    try {
        objcomuns::CopyFileReplacing(from, to);
        return true;
    } catch (const objcomuns::FileError&) {
        return false;
    }
}

}  // namespace

TStartup::TStartup(StartupEnvironment environment, WorkingArchive& archive, Synchronisation& synchronisation,
                   StartupDatabase& database)
    : env_(std::move(environment)), archive_(archive), synchronisation_(synchronisation), database_(database) {}

void TStartup::Falha(const std::string& message) {
    if (!message.empty()) ErrorBox(message);
    falhou_ = true;
}

void TStartup::FormCreate(database::TInfArquivo& InfArquivo) {
    StraightClose = true;
    InfArquivo.Analisando = false;
    PreencheCaminhos(InfArquivo, env_.exe_path, env_.desktop);
    PreparaPastaTemporaria(InfArquivo);

    arquivo_db_ = "ZELVANI2025_" + env_.carimbo() + ".GDB";
    database::ArquivoDB = arquivo_db_;
    storage_.emplace(InfArquivo.AppNome + ".ini", kSecao);

    const std::string padrao = PastaDeTrabalhoPadrao();
    InfArquivo.DBPath = storage_->ReadString(kDBPath, InfArquivo.AppPath + "baseib/");
    storage_->WriteString(kDBPath, InfArquivo.DBPath);
    InfArquivo.TmpDir = ComSeparador(storage_->ReadString(kTmpDir, ComSeparador(padrao)));
    // A cancelled dialog leaves a folder nobody can use: keep it out of the settings, so
    // that the next start offers the dialog again.
    if (!falhou_) storage_->WriteString(kTmpDir, InfArquivo.TmpDir);

    // The system asked the program to end: the working folder stays as it is.
    if (objcomuns::EndRequested()) {
        InfArquivo.StartupOK = false;
        falhou_ = true;
        return;
    }
    if (!PreparaArquivoDeTrabalho(InfArquivo)) {
        Falha(texto::kInstalacao);
        return;
    }

    InfArquivo.StartupOK = false;
    const std::string banco = InfArquivo.TmpDir + arquivo_db_;
    lock_ = std::make_unique<DatabaseFileLock>(banco);
    try {
        ApagaBancosAnteriores(InfArquivo.TmpDir, arquivo_db_);
    } catch (const std::exception&) {
        // What cannot be cleaned now is cleaned by a later start.
    }
    pode_extrair_ = lock_->Locked() && (!Exists(banco) || Remove(banco));
    if (pode_extrair_ && Exists(InfArquivo.TmpDir + kArquivoTrabalho)) ExtraiBanco(InfArquivo);

    if (!InfArquivo.StartupOK) Falha(texto::kNaoAtualizou);
    if (!Exists(banco)) Falha(texto::kNaoEncontrado);
}

void TStartup::PreparaPastaTemporaria(const database::TInfArquivo& InfArquivo) {
    // No installer creates the folder of the logs and pages, nor the pictures the pages show.
    std::error_code error;
    const fs::path temp = PastaTemporaria(env_.desktop);
    fs::create_directories(temp, error);
    for (const char* nome : kImagensDasPaginas) {
        const fs::path imagem = temp.parent_path().parent_path() / nome;
        if (!fs::exists(imagem, error)) fs::copy_file(InfArquivo.AppPath + nome, imagem, error);
    }
}

std::string TStartup::PastaDeTrabalhoPadrao() {
    if (!storage_->ReadString(kTmpDir).empty()) return {};
    std::string pasta = env_.desktop + "/ZELVANI_KRVQV";
    try {
        std::error_code error;
        if (!fs::is_directory(pasta, error) && !fs::create_directories(pasta, error)) {
            if (const std::optional<std::string> escolhida = env_.escolhe_pasta(texto::kTituloPasta, pasta)) {
                pasta = *escolhida;
            } else {
                Falha(texto::kImpossivel);
            }
        }
    } catch (const std::exception&) {
        // The folder is tried again when the archive is copied into it.
    }
    return pasta;
}

bool TStartup::PreparaArquivoDeTrabalho(const database::TInfArquivo& InfArquivo) {
    const std::string base = ComSeparador(InfArquivo.DBPath) + kArquivoBase;
    const std::string trabalho = InfArquivo.TmpDir + kArquivoTrabalho;
    if (!Exists(base)) return false;
    if (Exists(trabalho) && storage_->ReadString(kApagarZIP) != "True") return true;
    if (!CopiaInteira(base, trabalho)) return false;
    storage_->WriteString(kApagarZIP, "False");
    return true;
}

void TStartup::ExtraiBanco(database::TInfArquivo& InfArquivo) {
    const std::string trabalho = InfArquivo.TmpDir + kArquivoTrabalho;
    try {
        if (!archive_.SenhaOK(trabalho, env_.senha_banco)) {
            ErrorBox(texto::kBancoInvalido);
            storage_->WriteString(kApagarZIP, "True");
            falhou_ = true;
            return;
        }
        try {
            if (archive_.AbrirArquivoZIP(trabalho, env_.senha_banco, kModoLeitura) &&
                archive_.Extrair(InfArquivo.TmpDir, kMembroBanco)) {
                fs::rename(InfArquivo.TmpDir + kMembroBanco, InfArquivo.TmpDir + arquivo_db_);
                InfArquivo.StartupOK = true;
            }
        } catch (...) {
            archive_.FecharArquivoZIP();
            throw;
        }
        archive_.FecharArquivoZIP();
    } catch (...) {
        // Reported below by the box of a database that could not be brought up to date.
    }
    // Whatever kept the database from coming out (a damaged or half-written archive, a
    // missing member, a read error), the next start must begin again from the base archive.
    if (!InfArquivo.StartupOK) storage_->WriteString(kApagarZIP, "True");
}

TStartup::ShowOutcome TStartup::FormShow(database::TInfArquivo& InfArquivo) {
    ShowOutcome outcome;
    if (!InfArquivo.StartupOK || FimPedido(outcome)) {
        outcome.fechar = true;
        return outcome;
    }
    try {
        database_.AbrirBanco(InfArquivo.TmpDir);
    } catch (const std::exception& error) {
        // An extracted file the engine cannot open: nothing after this step can run, and
        // the next start must take a fresh copy of the base archive.
        storage_->WriteString(kApagarZIP, "True");
        ErrorBox(error.what());
        outcome.fechar = true;
        return outcome;
    }
    if (!synchronisation_.inicializacao(kAnoPrograma)) outcome.fechar = true;
    // Asked during the synchronisation (which then gave up): the archive the next start
    // extracts is still the last whole one, and ApagarZIP keeps what it said.
    if (FimPedido(outcome)) return outcome;

    storage_->WriteString(kApagarZIP, "True");
    if (const std::optional<std::string> erro = ReempacotaBanco(InfArquivo)) ErrorBox(*erro);
    // A re-pack under way was finished first; the version is not worth a box nor a page now.
    if (FimPedido(outcome)) return outcome;

    std::string versao;
    try {
        versao = database_.VersaoConfigurada();
    } catch (const std::exception& error) {
        ErrorBox(error.what());
        outcome.fechar = true;
        return outcome;
    }
    if (versao != env_.versao_numero) {
        ErrorBox(texto::kVersaoAntes + versao + texto::kVersaoDepois);
        env_.abre_pagina(env_.pagina_web);
        StraightClose = true;
        outcome.fechar = true;
        return outcome;
    }
    outcome.liga_tmrClose = !outcome.fechar;
    StraightClose = outcome.fechar;
    return outcome;
}

bool TStartup::FimPedido(ShowOutcome& outcome) {
    if (!objcomuns::EndRequested()) return false;
    StraightClose = true;
    outcome.fechar = true;
    outcome.liga_tmrClose = false;
    return true;
}

std::optional<std::string> TStartup::ReempacotaBanco(const database::TInfArquivo& InfArquivo) {
    const std::string trabalho = InfArquivo.TmpDir + kArquivoTrabalho;
    // An archive that cannot be deleted is kept as it is, and ApagarZIP stays "True".
    if (!Remove(trabalho)) return std::nullopt;
    std::optional<std::string> erro;
    bool empacotado = false;
    try {
        database_.FecharBanco();
        empacotado = archive_.AbrirArquivoZIP(trabalho, env_.senha_banco, kModoCriacao) &&
                     archive_.Zipar(InfArquivo.TmpDir + arquivo_db_) &&
                     archive_.Renomear(arquivo_db_, kMembroBanco);
    } catch (const std::exception& error) {
        erro = error.what();
    }
    // The archive is whole only once closed: only then may the next start trust it.
    try {
        archive_.FecharArquivoZIP();
        if (empacotado && !erro) storage_->WriteString(kApagarZIP, "False");
    } catch (const std::exception& error) {
        if (!erro) erro = error.what();
    }
    try {
        database_.AbrirBanco(InfArquivo.TmpDir);
    } catch (const std::exception& error) {
        if (!erro) erro = error.what();
    }
    return erro;
}

bool TStartup::FormCloseQuery() {
    if (StraightClose) return true;
    // The system may ask the program to end while the question is open: the question is
    // closed unanswered and the window closes all the same.
    return database::Ui().AskYesNo(texto::kSair, database::MessageKind::Confirmation) || StraightClose;
}

}  // namespace shell
