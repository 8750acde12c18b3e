#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/log_timestamp.h"
#include "database/inf_arquivo.h"
#include "database/memory_table.h"
#include "database/memory_tables.h"
#include "database/rule_result.h"
#include "firebird/fb_query.h"
#include "objcomuns/currency.h"
#include "receipts/page_sink.h"

namespace receipts {

// Builds the receipt ("Recibo.htm") and the conference listing ("ListagemConferencia.htm")
// of the file just analysed, from the page templates, the report queries of the data module
// (PrincipalDM) over the work tables, and the file-information record. The period code
// chooses the document: budget law, monthly accounting, consolidation of balances, general
// balance or payroll.
//
// The handlers below fill the placeholders of the templates named after them. Sections that
// keep state while they expand (the bank and event groups, the budget-law totals) rely on
// the renderer filling placeholders in text order.
class TreciboDM {
public:
    // Writes the receipt (Recibo true) to InfArquivo.ReciboNome or the listing to
    // InfArquivo.ListagemNome. [True] on success; on any failure [False, message], the box
    // "Erro na geração: " + message, and no page under the final name. A period code outside
    // the five documents gives an empty page.
    database::OperationResult GerarRecibo(database::TInfArquivo InfArquivo, const std::string& Versao_Layout,
                                          const std::string& Versao_Analisador, bool Recibo);

    // Where "datageracao" takes the time from: the machine's clock, a fixed time in tests.
    analysis::LogClock Relogio = analysis::NowLocal;

    // State of the last call.
    database::TInfArquivo local_InfArquivo;
    std::string local_Versao_Layout;
    std::string local_Versao_Analisador;
    bool flgRecibo = false;

    // The data module's report data sets the current document reads (never owned here).
    fb::Query* sqlresumoUG = nullptr;
    fb::Query* sqlMesDivergencia = nullptr;
    fb::Query* sqlMesBalancete = nullptr;
    fb::Query* sqlMesMovBancaria = nullptr;
    fb::Query* sqlMesMovEvento = nullptr;
    fb::Query* sql13Divergencia = nullptr;
    fb::Query* sql13Balancete = nullptr;
    const database::MemoryTable<database::ExtratoRow>* sqlBGDivergencia = nullptr;

private:
    friend struct TagsValorUnidade;
    using Handler = void (TreciboDM::*)(std::string_view TagString, PageSink& out);

    struct Documento;
    static const Documento kDocumentos[];

    void GerarPagina(PageSink& out);
    // Expands a template through one of the handlers below (none: copied as it is).
    void Expandir(std::string_view nome, Handler handler, PageSink& out);
    // The tags every top-level page shares; false when the tag is not one of them.
    bool TagComum(std::string_view TagString, bool notaEntreParenteses, PageSink& out);
    int QdeAlerta() const;

    // Budget law (recibo_loa.cpp).
    void ResumoLOAHTMLTag(std::string_view TagString, PageSink& out);
    void ResumoLOA_UGHTMLTag(std::string_view TagString, PageSink& out);
    void ResumoLOA_UGTotHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemCTB_LinhaContabilUGHTMLTag(std::string_view TagString, PageSink& out);
    void UnidadesLOA(PageSink& out);
    void LinhasContabeisLOA(PageSink& out);

    // Monthly accounting and general balance (recibo_ctb.cpp).
    void ListagemCTBHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemCTB_LinhaContabilHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemCTB_MovBancariaHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemCTB_MovBancariaTotHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemCTB_MovEventoHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemCTB_CabecalhoDivergenciaHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemCTB_LinhaDivergenciaHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemBG_CabecalhoDivergenciaHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemBG_LinhaDivergenciaHTMLTag(std::string_view TagString, PageSink& out);
    void LinhasContabeis(std::string_view linha, Handler handler, PageSink& out);
    void SecaoMovBancaria(PageSink& out);
    void SecaoMovEvento(PageSink& out);

    // Payroll (recibo_fpg.cpp).
    void ListagemFPGHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemFPG_UGHTMLTag(std::string_view TagString, PageSink& out);
    void ListagemFPG_LinhaHTMLTag(std::string_view TagString, PageSink& out);

    // Consolidation of balances (recibo_13.cpp).
    void Listagem13HTMLTag(std::string_view TagString, PageSink& out);
    void Listagem13_LinhaExtratoHTMLTag(std::string_view TagString, PageSink& out);
    void Listagem13_CabecalhoDivergenciaHTMLTag(std::string_view TagString, PageSink& out);
    void Listagem13_LinhaDivergenciaHTMLTag(std::string_view TagString, PageSink& out);
    void Listagem13_CabecalhoSaldoHTMLTag(std::string_view TagString, PageSink& out);
    void Listagem13_LinhaSaldoHTMLTag(std::string_view TagString, PageSink& out);
    void BlocosPorOrgao(fb::Query& linhas, std::string_view cabecalho, Handler handler, PageSink& out);
    void LinhasDoOrgao(fb::Query& linhas, std::string_view linha, Handler handler, PageSink& out);
    void CabecalhoDoOrgao(std::string_view TagString, std::string_view tagLinhas, fb::Query& linhas,
                          std::string_view linha, Handler handler, PageSink& out);

    // Group state of the bank and event sections.
    std::int32_t flgPermBanco_Codigo = 0;
    std::string flgPermBanco_Nome;
    std::string flgPermAgencia;
    std::string flgPermContaCorrente;
    std::string flgPermDescricao;
    std::string flgPermAplicacao;
    objcomuns::Currency flgDebitos;
    objcomuns::Currency flgCreditos;

    // Running totals of the budget-law units.
    objcomuns::Currency orgao_r_d;
    objcomuns::Currency orgao_r_c;
    objcomuns::Currency orgao_r_s;
    objcomuns::Currency tot_r_s;
    objcomuns::Currency tot_d_s;

    // The payroll driver's alert count is the one shown (payroll documents).
    bool folha_ = false;
    // The current row of the delivery statement, and the body whose block is expanding.
    std::size_t linhaExtrato_ = 0;
    fb::Query* orgaos_ = nullptr;
};

// The receipts module, created with the program's windows; null before.
extern TreciboDM* reciboDM;

}  // namespace receipts
