#include "database/analysis_set_up.h"

#include <cstdio>
#include <functional>
#include <string_view>

#include "database/principal_dm.h"
#include "database/principal_frm.h"
#include "database/user_interface.h"
#include "objcomuns/account_masks.h"
#include "objcomuns/amount_text.h"
#include "objcomuns/bank_numbers.h"
#include "objcomuns/bound_statement.h"
#include "objcomuns/competencia_months.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/str_zero.h"

namespace database {

PerBodyDataSource* perBodyDataSource = nullptr;

namespace {

// Runs a select on the scratch query and hands every row over, letting the window
// breathe between rows.
void Carregar(TPrincipalDM& dm, std::string_view sql, const std::function<void(fb::Query&)>& linha) {
    fb::Query& q = dm.NamedQuery("sqlTmp");
    q.Close();
    q.SetSQL(sql);
    q.Open();
    while (!q.Eof()) {
        linha(q);
        q.Next();
        Ui().ProcessMessages();
    }
    q.Close();
}

// The accounts of an exception list, separated by ";": a trailing ";" closes the last
// account, two in a row leave an empty one between them.
std::vector<std::string> ContasDaExcecao(std::string_view texto) {
    std::vector<std::string> contas;
    while (!texto.empty()) {
        const std::size_t fim = texto.find(';');
        contas.emplace_back(texto.substr(0, fim));
        texto = fim == std::string_view::npos ? std::string_view() : texto.substr(fim + 1);
    }
    return contas;
}

DateTime ComoDataHora(const Date& data) {
    if (!data) return std::nullopt;
    return std::chrono::sys_seconds(std::chrono::sys_days(*data));
}

// A CPF read as a number and rounded, with its leading zeros back: eleven digits. The
// amount reader takes the text as hundredths, so its ten-thousandths are the number's
// hundredths.
std::string CpfOnzeDigitos(const std::string& cpf) {
    const std::int64_t centesimos = objcomuns::CentsTextToCurrency(cpf).TenThousandths();
    return objcomuns::dmlib::StrZero((centesimos + (centesimos >= 0 ? 50 : -50)) / 100, 11);
}

// The statement that stores one balance of the court; its values are bound, the literal
// form only goes into the message of a failed insert.
objcomuns::BoundStatement InsertSaldo(const SaldoContabilWs& saldo) {
    static const auto shape = std::make_shared<const objcomuns::StatementShape>(
        objcomuns::StatementShape()
            .Append("insert into E100_SLDCNT_WS (unidade,codigo,conta,valor) values (")
            .AppendValue()
            .Append(",")
            .AppendValue()
            .Append(",")
            .AppendValue()
            .Append(",")
            .AppendValue()
            .Append(")"));
    return objcomuns::BoundStatement(shape, {objcomuns::SqlValue::Quoted(saldo.codigoOrgao),
                                             objcomuns::SqlValue::Bare(std::to_string(saldo.evento)),
                                             objcomuns::SqlValue::Quoted(saldo.codigoConta),
                                             objcomuns::SqlValue::Bare(*saldo.saldo)});
}

// Stores one balance. The amount is the service's text in reais as it came: the table's
// trigger turns it into cents. The text of the statement is the same for every balance,
// so it is prepared once.
void InserirSaldo(TPrincipalDM& dm, const objcomuns::BoundStatement& s) {
    fb::Query& q = dm.NamedQuery("Aux_SldCntWS_Insert");
    const std::string& texto = s.Text();
    if (q.SQL() != texto) q.SetSQL(texto);
    q.SetParams(s.Values());
    q.ExecSQL();
}

}  // namespace

void AnalysisSetUp::PreencherTabelas(TPrincipalDM& dm) {
    resultado_ = {true, ""};
    CarregarRegrasDeEventos(dm);

    dm.cdOrdenadores.EmptyDataSet();
    dm.cdContadores.EmptyDataSet();
    dm.cdOrdCntQRT.EmptyDataSet();
    fb::Query& configuracao = dm.NamedQuery("AuxConfigu");
    if (!configuracao.Active()) configuracao.Open();
    const std::int32_t ano = configuracao.Eof() ? 0 : configuracao.FieldByName("ANO").AsInteger();

    CarregarEventosMural(dm, ano);
    dm.cdRegErrContratos.EmptyDataSet();
    CarregarContasBancarias(dm);
    CarregarResponsaveis(dm, ano);
    CarregarExtrato(dm);
    CarregarSaldosAnteriores(dm);
    CarregarSaldosConsolidacao(dm);
}

void AnalysisSetUp::CarregarRegrasDeEventos(TPrincipalDM& dm) {
    dm.cdExptEventos.EmptyDataSet();
    Carregar(dm,
             "select k.evento, k.op, k.excessoes\nfrom aux_tabroteiros k\n"
             "where CHAR_LENGTH(TRIM(k.excessoes))<>0\norder by evento, op",
             [&](fb::Query& q) {
                 const std::int32_t evento = q.FieldByName("EVENTO").AsInteger();
                 const std::string op = q.FieldByName("OP").AsString();
                 for (const std::string& conta : ContasDaExcecao(q.FieldByName("EXCESSOES").AsString())) {
                     dm.cdExptEventos.Append({evento, op, objcomuns::EliminaQuebras(conta)});
                 }
             });

    // Whether an event is a single entry needs its number of script rows; one query
    // counts them all instead of one count per event.
    dm.cdRegEventos.EmptyDataSet();
    Carregar(dm,
             "select k.codigo, k.decricao, k.natureza,\n"
             "(select count(*) from aux_tabroteiros r where r.evento = k.codigo) qde\n"
             "from aux_tabeventos k\norder by codigo",
             [&](fb::Query& q) {
                 RegEventoRow& row = dm.cdRegEventos.Append();
                 row.Evento = q.FieldByName("CODIGO").AsInteger();
                 row.Descricao = q.FieldByName("DECRICAO").AsString();
                 row.Natureza = q.FieldByName("NATUREZA").AsString();
                 row.PartidaSimples = q.FieldByName("QDE").AsInteger() == 1 ? "S" : "N";
             });

    // Within an event and script, "D" before "C": the order the script look-ups meet them.
    dm.cdEventos.EmptyDataSet();
    Carregar(dm,
             "select k.evento, k.id, k.op, k.conta\nfrom aux_tabroteiros k\n"
             "order by evento, id, op desc, conta",
             [&](fb::Query& q) {
                 dm.cdEventos.Append({q.FieldByName("EVENTO").AsInteger(), q.FieldByName("ID").AsInteger(),
                                      q.FieldByName("OP").AsString(),
                                      objcomuns::EliminaQuebras(q.FieldByName("CONTA").AsString())});
             });

    dm.cdHP.EmptyDataSet();
    Carregar(dm, "select k.codevento, k.codigo\nfrom aux_historicopadrao k\norder by codigo", [&](fb::Query& q) {
        dm.cdHP.Append({q.FieldByName("CODEVENTO").AsInteger(), q.FieldByName("CODIGO").AsInteger()});
    });

    for (const auto& carga : {std::pair{&dm.cdReceitas, "select k.conta, k.descricao, k.analit\nfrom aux_receitas k\norder by conta"},
                              std::pair{&dm.cdDespesas, "select k.conta, k.descricao, k.analit\nfrom aux_despesas k\norder by conta"}}) {
        // Named members, not a structured binding: clang 14 refuses to capture a binding.
        auto* tabela = carga.first;
        const char* sql = carga.second;
        tabela->EmptyDataSet();
        Carregar(dm, sql, [&](fb::Query& q) {
            tabela->Append({q.FieldByName("CONTA").AsString(), q.FieldByName("DESCRICAO").AsString(),
                            q.FieldByName("ANALIT").AsString()});
        });
    }
}

void AnalysisSetUp::CarregarEventosMural(TPrincipalDM& dm, std::int32_t ano) {
    dm.cdEventosMural.EmptyDataSet();
    const WsList<EventoObrigaLicitacaoWs> eventos = service_.buscaEventoObrigaLicitacao(ano);
    if (!eventos) return;
    for (const EventoObrigaLicitacaoWs& e : *eventos) {
        dm.cdEventosMural.Append({e.codigoEvento, e.critica, e.msgAviso, e.msgErro});
    }
}

void AnalysisSetUp::CarregarContasBancarias(TPrincipalDM& dm) {
    using objcomuns::AjustaStrBanco;
    dm.cdCCBanco.EmptyDataSet();
    const WsList<ContaBancariaWs> contas = service_.buscaCCBanco(objcomuns::StrToInt(arquivo_.Orgao));
    if (contas) {
        for (const ContaBancariaWs& c : *contas) {
            CCBancoRow& row = dm.cdCCBanco.Append();
            row.ORGAO = std::to_string(c.codigoOrgao);
            row.BANCO = AjustaStrBanco(c.codigoBanco);
            row.AGENCIA = AjustaStrBanco(c.agencia + c.agencia_dv);
            row.AGENCIA_NUM = AjustaStrBanco(c.agencia);
            row.AGENCIA_DV = AjustaStrBanco(c.agencia_dv);
            row.CONTA = AjustaStrBanco(c.conta + c.conta_dv);
            row.CONTA_NUM = AjustaStrBanco(c.conta);
            row.CONTA_DV = AjustaStrBanco(c.conta_dv);
            row.DESCRICAO = c.descricao;
            row.APLICACAO = c.permiteAplicacao ? "SIM" : "NÃO"_cp;
            Ui().ProcessMessages();
        }
    }

    // The bank-movement listing reads the accounts from the database: replaced whole,
    // emptied even when the service sent nothing.
    dm.NamedQuery("Aux_CCBanco_Delete").ExecSQL();
    fb::Query& insert = dm.NamedQuery("IBUpdateCCBanco");
    for (const CCBancoRow& row : dm.cdCCBanco) {
        insert.SetParams({row.ORGAO.str(), row.BANCO.str(), row.AGENCIA.str(), row.AGENCIA_NUM.str(),
                          row.AGENCIA_DV.str(), row.CONTA.str(), row.CONTA_NUM.str(), row.CONTA_DV.str(),
                          row.DESCRICAO.str(), row.APLICACAO.str()});
        insert.ExecSQL();
    }
}

void AnalysisSetUp::CarregarResponsaveis(TPrincipalDM& dm, std::int32_t ano) {
    const std::int32_t municipio = objcomuns::StrToInt(arquivo_.Municipio);
    const struct {
        const char* tipo;
        MemoryTable<ResponsavelRow>* tabela;
        WsList<ResponsavelWs> (PerBodyDataSource::*busca)(std::int32_t, std::int32_t);
    } grupos[] = {
        {"1", &dm.cdOrdenadores, &PerBodyDataSource::buscaOrdenador},
        {"2", &dm.cdContadores, &PerBodyDataSource::buscaContador},
    };
    for (const auto& grupo : grupos) {
        const WsList<ResponsavelWs> lista = (service_.*grupo.busca)(ano, municipio);
        if (!lista) continue;
        for (const ResponsavelWs& r : *lista) {
            OrdCntRow& row = dm.cdOrdCntQRT.Append();
            row.ORDENADOR_CONTADOR = grupo.tipo;
            row.ORGAO = objcomuns::dmlib::StrZero(objcomuns::StrToInt(r.codigoOrgao), 10);
            row.NOME = r.nome;
            row.CPF = CpfOnzeDigitos(r.cpf);
            row.DATAINICIO = ComoDataHora(r.dataInicio);
            row.DATAFIM = ComoDataHora(r.dataTermino);
            grupo.tabela->Append({row.ORGAO, row.CPF, r.dataInicio, r.dataTermino});
            Ui().ProcessMessages();
        }
    }
}

void AnalysisSetUp::CarregarExtrato(TPrincipalDM& dm) {
    dm.cdExtrato.EmptyDataSet();
    const std::int32_t exercicio = objcomuns::StrToInt(arquivo_.Exercicio);
    const std::int32_t municipio = objcomuns::StrToInt(arquivo_.Municipio);
    for (const std::int32_t ano : {exercicio, exercicio - 1}) {
        const WsList<ExtratoMunicipioWs> extrato = service_.buscaExtrato(ano, municipio);
        if (!extrato) continue;
        for (const ExtratoMunicipioWs& e : *extrato) {
            ExtratoRow& row = dm.cdExtrato.Append();
            row.ORGAO = std::to_string(e.codigoOrgao);
            row.ORGAO_NOME = e.nomeOrgao;
            row.EXERCICIO = ano;
            std::int32_t* meses[] = {&row.C101, &row.C102, &row.C103, &row.C104, &row.C105, &row.C106,
                                     &row.C107, &row.C108, &row.C109, &row.C110, &row.C111, &row.C112};
            for (std::size_t i = 0; i < e.competencias.size(); ++i) *meses[i] = e.competencias[i];
            Ui().ProcessMessages();
        }
    }
}

void AnalysisSetUp::CarregarSaldosAnteriores(TPrincipalDM& dm) {
    // The delivery and its message are reset with the flag: kept from an earlier set-up,
    // they would name another body's or another month's delivery.
    arquivo_.ErroRemessaMesAnterior = false;
    arquivo_.IdRemessaMesAnterior = 0;
    arquivo_.MsgRemessaMesAnterior.clear();
    dm.NamedQuery("Aux_SldCntWS_Delete").ExecSQL();

    const std::string competencia = arquivo_.Competencia;
    if (competencia < "101" || competencia > "112") return;
    const bool janeiro = competencia == "101";
    const std::int32_t exercicio = objcomuns::StrToInt(arquivo_.Exercicio);
    const std::int32_t orgao = objcomuns::StrToInt(arquivo_.Orgao);
    const std::string mesAnterior = objcomuns::GetMesAnteriorCompetencia(competencia);

    const WsList<SaldoContabilWs> saldos =
        service_.buscaSaldoContabil(exercicio, orgao, objcomuns::StrToInt(competencia) - 101);
    if (saldos) {
        for (const SaldoContabilWs& saldo : *saldos) {
            // The budget law carries over only the two families of budget accounts.
            const std::string familia = saldo.codigoConta.substr(0, 5);
            if (janeiro && familia != "52211" && familia != "62211") continue;
            if (!saldo.saldo) continue;  // a balance without its amount has nothing to compare
            InserirSaldo(dm, InsertSaldo(saldo));
            Ui().ProcessMessages();
        }
        arquivo_.IdRemessaMesAnterior = saldos->empty() ? 0 : saldos->back().identificadorRemessa;
        const std::string remessa = ": #" + std::to_string(arquivo_.IdRemessaMesAnterior);
        arquivo_.MsgRemessaMesAnterior = janeiro ? "* Remessa da competência LOA"_cp + remessa
                                                 : "* Remessa da competência do mês de "_cp + mesAnterior + remessa;
        return;
    }

    // No balances: they were due unless the body began delivering in the file's month
    // or later. An unknown activation date counts as the earliest.
    fb::Query& ativacao = dm.NamedQuery("Aux_OrgaoDtAtivacao");
    ativacao.Close();
    ativacao.ParamByName("codorgao").SetInteger(orgao);
    ativacao.Open();
    std::string anoMesAtivacao;
    if (!ativacao.Eof() && !ativacao.FieldByName("DATA_ATIVACAO").IsNull()) {
        const std::chrono::year_month_day data = ativacao.FieldByName("DATA_ATIVACAO").AsDate();
        char texto[16];
        std::snprintf(texto, sizeof texto, "%04d%02u", static_cast<int>(data.year()),
                      static_cast<unsigned>(data.month()));
        anoMesAtivacao = texto;
    }
    ativacao.Close();
    if (anoMesAtivacao >= arquivo_.Exercicio + competencia.substr(1, 2)) return;

    arquivo_.ErroRemessaMesAnterior = true;
    const std::string qual = janeiro ? std::string("LOA") : "do mês de "_cp + mesAnterior;
    arquivo_.MsgRemessaMesAnterior = "* Não foi possível recuperar os saldos da competência "_cp + qual;
    resultado_ = {false, "Não foi possível recuperar os saldos da competência "_cp + (janeiro ? "LOA" : mesAnterior)};
}

void AnalysisSetUp::CarregarSaldosConsolidacao(TPrincipalDM& dm) {
    if (arquivo_.Competencia != "113") return;
    const WsList<SaldoContabilWs> saldos = service_.buscaSaldoContabilMunicipio(
        objcomuns::StrToInt(arquivo_.Exercicio), 12, objcomuns::StrToInt(arquivo_.Municipio));
    if (!saldos) return;
    constexpr std::int32_t kPrimeiroSaldoFinal = 4911;
    for (const SaldoContabilWs& saldo : *saldos) {
        if (saldo.evento < kPrimeiroSaldoFinal || !saldo.saldo) continue;
        const objcomuns::BoundStatement insert = InsertSaldo(saldo);
        try {
            InserirSaldo(dm, insert);
        } catch (const std::exception&) {
            // One balance the database refuses does not stop the others.
 Ui().ShowMessage(MessageKind::Error, "Erro ao inserir. Órgão = "_cp + saldo.codigoOrgao + " Evento = " +
                                                     std::to_string(saldo.evento) + " Conta = " + saldo.codigoConta + " SQL = <" +
                                                     insert.Render() + "> ");
        }
        Ui().ProcessMessages();
    }
}

OperationResult TPrincipalDM::InitBanco() {
    if (perBodyDataSource == nullptr) throw std::logic_error("Court service not created");
    if (principalFRM == nullptr) throw std::logic_error("Main window not created");
    AnalysisSetUp setUp(*perBodyDataSource, principalFRM->InfArquivo);
    setUp.PreencherTabelas(*this);
    return setUp.Resultado();
}

}  // namespace database
