#include "mod_exec/end_of_file_checks.h"

#include <string>

#include "database/inf_arquivo.h"
#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/number_format.h"

namespace mod_exec {
namespace {

constexpr int kErro = 0;

bool Mensal(const std::string& competencia) { return competencia >= "101" && competencia <= "112"; }

// Balances declared, nothing moved and nothing wrong so far: the user may be declaring a
// period without movement on purpose, so ask before calling it a fault.
bool DeclaraSemMovimento(const database::TotDCResult& totais, const database::TInfArquivo& infArquivo,
                         int qdeErro, database::UserInterface& ui) {
    if (totais.debit != objcomuns::Currency() || totais.credit != objcomuns::Currency()) return false;
    if (!infArquivo.PossuiDeclaracaoSaldos || qdeErro != 0) return false;
    return ui.AskYesNo(
        "Este arquivo possui saldos iniciais e finais declarados e movimentação a débito e a "
        "crédito iguais a zero.\r\n\r\nDeseja declarar este arquivo como SEM MOVIMENTAÇÃO NO "
        "PERÍ" "ODO?"_cp,
        database::MessageKind::Warning);
}

// What the consolidation's receipt notes beside its statement and its balances: a unit that
// has not delivered December of the file's year, and a declared closing apart from the
// court's December closing (the listing shows which). Neither is a fault of the file's
// records, so neither is logged.
void MarcaNotasDaConsolidacao(database::TInfArquivo& infArquivo, database::TPrincipalDM& dm) {
    const std::string& exercicio = infArquivo.Exercicio.str();
    infArquivo.RemessaDezAusente = dm.cdExtrato.Find([&exercicio](const database::ExtratoRow& row) {
        return row.DoExercicio(exercicio) && row.C112 == 0;
    }) != nullptr;
    fb::Query& divergencias = dm.get13_Divergencia();
    infArquivo.SaldosInconsistentes = !divergencias.Eof();
    divergencias.Close();
}

}  // namespace

void RunEndOfFileChecks(const EndOfFileLog& log, const ErrorCount& qdeErro, database::TInfArquivo& infArquivo,
                        database::TPrincipalDM& dm, database::UserInterface& ui) {
    const std::string competencia = infArquivo.Competencia.str();

    if (infArquivo.ErroRemessaMesAnterior) log(kErro, infArquivo.MsgRemessaMesAnterior.str());

    if (Mensal(competencia) && !dm.SaldoAnteriorCorreto()) {
        log(kErro,
            "Existem saldos iniciais declarados de maneira inconsistente. Verifique a Listagem para "
            "Conferência para maiores informações"_cp);
    }

    if ((Mensal(competencia) || competencia == "901") && !dm.ValidaSaldosFinais().ok) {
        log(kErro,
            "Existem contas com saldos declarados inconsistentes. Verifique a Listagem para Conferência "
            "para maiores informações"_cp);
    }

    const database::TotDCResult totais = dm.ValidaTotDC();
    if (!totais.ok) {
        if (DeclaraSemMovimento(totais, infArquivo, qdeErro(), ui)) infArquivo.DeclaradoComoSemMovimento = true;
        if (!infArquivo.DeclaradoComoSemMovimento) {
            log(kErro, "A somatória de débitos e créditos do arquivo é divergente ou zero: Dé"
                       "bitos = "_cp + totais.debitText + " / Créditos = "_cp + totais.creditText);
        }
    }

    // Only a run that met a batch header has batch totals to compare.
    if (infArquivo.Lote_Id != database::kLoteIdNaoIniciado &&
        (infArquivo.Lote_TotAcumD != totais.debit || infArquivo.Lote_TotAcumC != totais.credit)) {
        log(kErro,
            "O total acumulado de débito e crédito nos registros de lote não corresponde ao "
            "acumulado nos registros de lançamentos. Lote/D = "_cp +
                objcomuns::FormatMoney(infArquivo.Lote_TotAcumD.TenThousandths()) +
                " Lote/C = " + objcomuns::FormatMoney(infArquivo.Lote_TotAcumC.TenThousandths()) +
                " Lançamentos/D = "_cp + totais.debitText + " Lançamentos/C = "_cp + totais.creditText);
    }

    if (competencia == "113") MarcaNotasDaConsolidacao(infArquivo, dm);

    if (competencia == "901") {
        const database::CheckResult loa = dm.ValidaLOA_RP_DF();
        if (!loa.ok) {
            log(kErro, "O valor da Receita Prevista difere do valor da Despesa Fixada: Receita Prevista = " +
                           loa.text1 + " / Despesa Fixada = " + loa.text2);
        }
    }
}

}  // namespace mod_exec
