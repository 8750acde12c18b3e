// The picked file: its header decoded into InfArquivo, its municipality and body looked up,
// the header checked against the choices, and the information area that shows the result.

#include "shell/principal_controller.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>

#include "database/arquivos_declaracao.h"
#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "firebird/fb_query.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/number_format.h"
#include "objcomuns/str_zero.h"
#include "objcomuns/text.h"
#include "shell/error_text.h"
#include "shell/generation.h"
#include "shell/header_decode.h"

namespace shell {

namespace {

using database::MessageKind;
using database::TZelvaniTipoArquivo;

struct TipoPorLayout {
    std::string_view layout;
    TZelvaniTipoArquivo tipo;
    const char* sigla;
    const char* descricao;
};

constexpr TipoPorLayout kTipos[] = {
    {kLayoutEXEC, TZelvaniTipoArquivo::etaEXEC, "BAL", "EXECUÇÃO ORÇAMENTÁRIA"_cp},
    {kLayoutFP, TZelvaniTipoArquivo::etaFP, "FPG", "FOLHA DE PAGAMENTO"},
};

// A code read from the file, as a number for a bound parameter; nothing when it is not
// digits only (such a code is simply not found).
std::optional<std::int64_t> CodigoNumerico(std::string_view texto) {
    const std::string codigo = objcomuns::Trim(texto);
    if (codigo.empty() || codigo.size() > 18) return std::nullopt;
    for (const char c : codigo) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return std::stoll(codigo);
}

// The query's rows as the look-up counts them: found only when exactly one row matched, so
// that a CNPJ registered for two bodies names neither.
bool UmaLinha(fb::Query& query) {
    query.Open();
    if (!query.Eof()) query.Next();
    const bool uma = query.RecordCount() == 1;
    if (uma) query.First();
    return uma;
}

// "dd/mm/yy hh:nn:ss" of the file's last modification, in local time.
std::string DataArquivo(const std::filesystem::path& caminho) {
    const auto escrita = std::filesystem::last_write_time(caminho);
    const std::time_t t =
        std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(escrita)));
    std::tm local{};
    localtime_r(&t, &local);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d/%m/%y %H:%M:%S", &local);
    return texto;
}

const std::string kNenhumArquivo = "NENHUM ARQUIVO SELECIONADO";
const std::string kValido = "ARQUIVO VÁLIDO PARA ANÁLISE"_cp;
const std::string kInvalido = "ARQUIVO INVÁLIDO PARA ANÁLISE"_cp;
const std::string kArquivoVazio = "O arquivo escolhido está vazio. Impossível continuar análise do arquivo"_cp;

}  // namespace

void TPrincipalController::edOrigemAfterDialog(const std::string& nome) {
    if (ocupado_ || InfArquivo.Analisando) return;
    edOrigem_ = nome;
    DialogoOrigemPasta = std::filesystem::path(nome).parent_path().string();
    for (int painel = 0; painel < 3; ++painel) database::Ui().SetStatusText(painel, "");
    Habilita(Comando::Gerar, false);
    Habilita(Comando::Conferencia, false);
    Arquivo_Checar(nome);
    Avisa();
}

void TPrincipalController::Arquivo_Checar(const std::string& pNome) {
    InfArquivo.Nome = pNome;
    database::ArquivosDeclaracao->Clear();
    database::ArquivosDeclaracao->Add(pNome);
    database::ArquivosDeclaracao->Add(InfArquivo.ReciboNome);
    Arquivo_ColetarInfo();
    SegueValidade();
}

void TPrincipalController::SegueValidade() {
    Habilita(Comando::Analisar, InfArquivo.ArquivoValido);
    Habilita(Comando::VisualizarOrgaos, InfArquivo.ArquivoValido);
    // A file no longer valid for the choices must not be delivered from the last run.
    if (!InfArquivo.ArquivoValido) Habilita(Comando::Gerar, false);
}

database::TZelvaniTipoArquivo TPrincipalController::Arquivo_ColetarInfo() {
    Arquivo_MostrarInfo(false);
    InfArquivo.ArquivoValido = false;
    naoDecodificado_ = true;
    try {
        if (!LeCabecalho()) return InfArquivo.TpArquivo;
        ProcuraMunicipio();
        orgaoEncontrado_ = ProcuraOrgao();
        for (const TipoPorLayout& tipo : kTipos) {
            if (InfArquivo.Layout != tipo.layout) continue;
            InfArquivo.TpArquivo = tipo.tipo;
            InfArquivo.TpArquivoSiglaStr = tipo.sigla;
            InfArquivo.TpArquivoStr = tipo.descricao;
        }
        InfArquivo.Registros = 24;
        // A year or period that is not a number is a code like any other that matches no
        // choice: the period reads "<code> - CÓDIGO INVÁLIDO" and the check fails, no box.
        InfArquivo.CompetenciaStr = NomeCompetencia(InfArquivo.Competencia, InfArquivo.TpArquivo);
        naoDecodificado_ = false;
        ChecarCabecalhoArquivo();
    } catch (const std::exception& erro) {
        InfArquivo.ArquivoValido = false;
        database::Ui().ShowMessage(MessageKind::Error, TextoDoErro(erro));
        if (naoDecodificado_) return InfArquivo.TpArquivo;
    }
    InfArquivo.RegistrosStr = objcomuns::FormatGrouped(InfArquivo.Registros);
    InfArquivo.RetificadoraStr = "";
    maximoDaBarra_ = InfArquivo.Registros;
    database::Ui().SetProgressMax(maximoDaBarra_);
    Arquivo_MostrarInfo(true);
    return InfArquivo.TpArquivo;
}

// Steps up to the blank-field checks; false after the box that stops the decode.
bool TPrincipalController::LeCabecalho() {
    std::ifstream arquivo(InfArquivo.Nome, std::ios::binary);
    if (!arquivo) {
        throw std::runtime_error("Não foi possível abrir o arquivo "_cp +
                                 objcomuns::cp1252::FromSystemText(InfArquivo.Nome));
    }
    std::string bytes(kTamanhoCabecalho, '\0');
    arquivo.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(arquivo.gcount()));
    arquivo.close();
    if (bytes.empty()) {
        database::Ui().ShowMessage(MessageKind::Error, kArquivoVazio);
        return false;
    }
    const CabecalhoLido lido = DecodificaCabecalho(bytes);
    InfArquivo.Layout = lido.Layout;
    if (lido.reconhecido) {
        InfArquivo.Municipio = lido.Municipio;
        InfArquivo.Exercicio = lido.Exercicio;
        InfArquivo.Competencia = lido.Competencia;
        if (lido.Layout.starts_with("BAL")) InfArquivo.CNPJ = lido.CNPJ;
        if (lido.Layout.starts_with("FPG")) InfArquivo.Orgao = lido.Orgao;
        InfArquivo.Retificadora = "1";
    }
    const std::filesystem::path caminho(InfArquivo.Nome);
    InfArquivo.Tamamho = static_cast<std::int32_t>(std::filesystem::file_size(caminho));
    InfArquivo.DtGeracao = DataArquivo(caminho);

    const char* parada = nullptr;
    if (!LayoutAceito(InfArquivo.Layout)) {
        parada = "Valor no campo 'Versão do layout' do registro 000 deve ser BAL202500 ou FPG202500. "
                 "Impossível continuar análise do arquivo"_cp;
    } else if (objcomuns::Trim(InfArquivo.Municipio).empty()) {
        parada = "Código do município não informado. Impossível continuar análise do arquivo"_cp;
    } else if (InfArquivo.Layout == kLayoutEXEC && objcomuns::Trim(InfArquivo.CNPJ).empty()) {
        parada = "CNPJ do órgão responsável não informado. Impossível continuar análise do arquivo"_cp;
    } else if (InfArquivo.Layout == kLayoutFP && objcomuns::Trim(InfArquivo.Orgao).empty()) {
        parada = "Código do órgão responsável não informado. Impossível continuar análise do arquivo"_cp;
    }
    if (parada != nullptr) {
        database::Ui().ShowMessage(MessageKind::Error, parada);
        return false;
    }
    return true;
}

void TPrincipalController::ProcuraMunicipio() {
    fb::Query& query = database::PrincipalDM->NamedQuery("sqlCollectInfo");
    query.Close();
    const std::optional<std::int64_t> codigo = CodigoNumerico(InfArquivo.Municipio);
    bool achou = false;
    if (codigo) {
        query.SetSQL("SELECT DESCRICAO\nFROM AUX_MUNIC\nWHERE CODMUNICIPIO = ?");
        query.Params(0).SetInteger(*codigo);
        achou = UmaLinha(query);
    }
    InfArquivo.MunicipioStr = achou ? query.FieldByName("DESCRICAO").AsString()
                                    : InfArquivo.Municipio.str() + " CÓDIGO INVÁLIDO"_cp;
    query.Close();
}

bool TPrincipalController::ProcuraOrgao() {
    fb::Query& query = database::PrincipalDM->NamedQuery("sqlCollectInfo");
    query.Close();
    const bool bal = InfArquivo.Layout.str().starts_with("BAL");
    const std::optional<std::int64_t> municipio = CodigoNumerico(InfArquivo.Municipio);
    const std::optional<std::int64_t> orgao = bal ? std::optional<std::int64_t>(0) : CodigoNumerico(InfArquivo.Orgao);
    bool achou = false;
    if (municipio && orgao) {
        if (bal) {
            query.SetSQL("SELECT DESCRICAO,CODORGAO\nFROM AUX_ORGAO\nWHERE CODMUNICIPIO = ?\nAND CNPJ = ?");
            query.Params(1).SetString(InfArquivo.CNPJ.str());
        } else {
            query.SetSQL("SELECT DESCRICAO,CODORGAO\nFROM AUX_ORGAO\nWHERE CODMUNICIPIO = ?\nAND CODORGAO = ?");
            query.Params(1).SetInteger(*orgao);
        }
        query.Params(0).SetInteger(*municipio);
        achou = UmaLinha(query);
    }
    if (achou) {
        InfArquivo.Orgao = objcomuns::dmlib::StrZero(query.FieldByName("CODORGAO").AsInteger(), 7);
        InfArquivo.OrgaoStr = query.FieldByName("DESCRICAO").AsString();
    } else {
        InfArquivo.OrgaoStr = bal ? "CNPJ " + InfArquivo.CNPJ.str() + " NÃO ENCONTRADO - INVÁLIDO"_cp
                                  : "Código de órgão "_cp + InfArquivo.Orgao.str() + " NÃO ENCONTRADO - INVÁLIDO"_cp;
    }
    query.Close();
    return achou;
}

void TPrincipalController::ChecarCabecalhoArquivo() {
    const std::string& municipio = Chave(Campo::Municipio);
    const std::string& documento = Chave(Campo::Documento);
    const std::optional<std::int64_t> municipioArquivo = CodigoNumerico(InfArquivo.Municipio);
    // The file's code and the chosen one are compared as numbers: a code written with
    // leading zeros ("000015") is the same municipality as the look-up's 15.
    bool valido = !naoDecodificado_ && orgaoEncontrado_ && !municipio.empty() && municipioArquivo &&
                  *municipioArquivo == objcomuns::StrToInt(municipio) &&
                  InfArquivo.Competencia == Chave(Campo::Referencia) &&
                  ((InfArquivo.Layout.str().starts_with("BAL") && documento == "9901") ||
                   (InfArquivo.Layout.str().starts_with("FPG") && documento == "9902")) &&
                  objcomuns::TryStrToInt(InfArquivo.Exercicio) == kAnoPrograma;
    const std::string& orgao = Chave(Campo::Orgao);
    const std::string orgaoEscolhido = orgao.empty() ? std::string() : objcomuns::dmlib::StrZero(objcomuns::StrToInt(orgao), 7);
    valido = valido && !orgaoEscolhido.empty() && InfArquivo.Orgao == orgaoEscolhido;
    InfArquivo.ArquivoValido = valido;
    if (!valido) return;
    InfArquivo.Orgao = orgaoEscolhido;
    if (InfArquivo.Orgao == oldOrgao && InfArquivo.Municipio == oldMunicipio) return;
    oldOrgao = InfArquivo.Orgao;
    oldMunicipio = InfArquivo.Municipio;
    database::OperationResult resultado;
    {
        const Ocupado preparo(ocupado_);
        resultado = servicos_.InitBanco();
    }
    if (!resultado.ok) {
        database::Ui().ShowMessage(MessageKind::Error,
                                   "Ocorreu o seguinte erro ao efetuar a validação do arquivo: \r\n\r\n"_cp +
                                       resultado.message);
    }
}

// A shown situation line and the commands that follow the file's validity change together:
// the window never calls a file valid while its analysis is disabled, nor the other way
// round. Hiding the area while a header is decoded leaves the commands alone, so that a
// decode that finds the file valid again never takes the focused command away meanwhile.
void TPrincipalController::Arquivo_MostrarInfo(bool pMostrar) {
    if (pMostrar) SegueValidade();
    info_.visivel = pMostrar;
    if (!pMostrar) {
        info_.valido = false;
        info_.situacao = kNenhumArquivo;
    } else {
        info_.valido = InfArquivo.ArquivoValido;
        InfArquivo.SitArquivoStr = InfArquivo.ArquivoValido ? kValido : kInvalido;
        info_.situacao = InfArquivo.SitArquivoStr;
        info_.pares = {{
            {"Tipo do Arquivo:", InfArquivo.TpArquivoStr},
            {"Município:"_cp, InfArquivo.MunicipioStr},
            {"Exercício:"_cp, InfArquivo.Exercicio.str() + InfArquivo.RetificadoraStr.str()},
            {"Competência:"_cp, InfArquivo.CompetenciaStr},
            {"Órgão Resp.:"_cp, InfArquivo.OrgaoStr},
            {"Arquivo:", "de " + InfArquivo.DtGeracao.str()},
        }};
    }
    Avisa();
    database::Ui().ProcessMessages();
}

}  // namespace shell
