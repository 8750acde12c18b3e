#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "objcomuns/currency.h"
#include "objcomuns/short_string.h"

namespace database {

// Kind of the chosen file. etaLOA is declared for completeness: no header decodes to it.
enum class TZelvaniTipoArquivo : std::uint8_t {
    etaEXEC = 0,  // budget execution, layout "BAL202500"
    etaLOA = 1,   // budget law
    etaFP = 2,    // payroll, layout "FPG202500"
};

// Batch identifier set before every run, so that end-of-file checks can tell a run
// that never met a batch header from one that did.
inline constexpr std::string_view kLoteIdNaoIniciado = "_not-init_";

// Everything known about the chosen file and the analysis under way. One instance lives in
// the main window (MainWindowBase::InfArquivo); every module reads and writes it there.
// Bounded texts (the record's fixed-size strings) cut what does not fit. A fresh record is all empty, zero and false, as the main window
// starts with it; the start-up, the file pick and the analysis command fill it in.
struct TInfArquivo {
    // Header data and display texts of the chosen file.
    std::string Nome;
    bool StartupOK = false;
    bool ArquivoValido = false;
    objcomuns::ShortString<1> SitArquivo;  // not used
    objcomuns::ShortString<30> SitArquivoStr;
    objcomuns::ShortString<3> TpArquivoSiglaStr;
    objcomuns::ShortString<30> TpArquivoStr;
    objcomuns::ShortString<9> Layout;
    std::int32_t TamReg = 0;  // not used
    std::int32_t Tamamho = 0;  // size of the chosen file in bytes
    objcomuns::ShortString<4> Exercicio;
    objcomuns::ShortString<6> Municipio;
    objcomuns::ShortString<30> MunicipioStr;
    objcomuns::ShortString<7> Orgao;
    objcomuns::ShortString<14> CNPJ;
    objcomuns::ShortString<30> OrgaoStr;
    objcomuns::ShortString<3> Competencia;
    objcomuns::ShortString<30> CompetenciaStr;

    // Run counters.
    std::int32_t Registros = 0;
    std::string RegistrosStr;

    // Header dates and delivery kind.
    objcomuns::ShortString<20> DtGeracao;
    objcomuns::ShortString<1> Retificadora;
    objcomuns::ShortString<20> RetificadoraStr;

    // Previous-period state, from the analysis set-up.
    bool RemessaDezAusente = false;
    bool SaldosInconsistentes = false;
    std::int32_t IdRemessaMesAnterior = 0;
    objcomuns::ShortString<255> MsgRemessaMesAnterior;
    bool ErroRemessaMesAnterior = false;
    double RecTot = 0;  // not used
    double DspTot = 0;  // not used

    // Working folders and output names, set at start-up.
    std::string AppPath;
    std::string DBPath;
    std::string TmpDir;
    std::string AppNome;
    std::string LogErro;
    std::string LogAlerta;
    std::string ReciboNome;
    std::string ListagemNome;

    // Run flags.
    bool Analisando = false;
    bool ArquivoEncerrado = false;

    // The SHA-256 of the bytes the last run read, when it read the whole file and ended
    // neither refused nor interrupted; empty otherwise. A delivery packs exactly these bytes.
    std::string HashAnalisado;

    // Digest of the chosen file.
    objcomuns::ShortString<32> Hash;
    objcomuns::ShortString<16> HashSubs1;
    objcomuns::ShortString<16> HashSubs2;

    TZelvaniTipoArquivo TpArquivo = TZelvaniTipoArquivo::etaEXEC;

    // Budget-execution group: used whatever the kind of file.
    bool PossuiDeclaracaoSaldos = false;
    bool DeclarandoSaldos = false;
    bool DeclaradoComoSemMovimento = false;
    double RecOrc = 0;  // RecOrc to Pagamentos: not used
    double RecExt = 0;
    double RecAnl = 0;
    double DspOrc = 0;
    double DspExt = 0;
    double DspAnl = 0;
    double Pagamentos = 0;
    objcomuns::ShortString<10> Lote_Id;
    objcomuns::ShortString<10> Lote_Unidade;
    objcomuns::ShortString<8> Lote_Data;
    objcomuns::Currency Lote_Valor;
    objcomuns::Currency Lote_AcumD;
    objcomuns::Currency Lote_AcumC;
    objcomuns::Currency Lote_TotAcumD;
    objcomuns::Currency Lote_TotAcumC;

    // Payroll totals group: declared, never read or written.
    std::int32_t QTf = 0;
    double RBf = 0;
    double GFf = 0;
    double ORf = 0;
    double TDf = 0;
    double CPf = 0;
    double IRf = 0;
    double DIf = 0;
    std::int32_t QTa = 0;
    double RBa = 0;
    double GFa = 0;
    double ORa = 0;
    double TDa = 0;
    double CPa = 0;
    double IRa = 0;
    double DIa = 0;

    // Budget-law group: declared, never read or written.
    objcomuns::ShortString<10> NumLei;
    objcomuns::ShortString<10> DtLei;
    double Diferenca = 0;
};

}  // namespace database
