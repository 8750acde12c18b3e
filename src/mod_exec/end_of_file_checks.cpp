#include "mod_exec/end_of_file_checks.h"

#include <string>

#include "database/inf_arquivo.h"
#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "objcomuns/number_format.h"

namespace mod_exec {
namespace {

constexpr int kErro = 0;

bool Mensal(const std::string& competencia) { return competencia >= "101" && competencia <= "112"; }

// Balances declared, nothing moved and nothing wrong so far: the user may be declaring a
// period without movement on purpose, so ask before calling it a fault.
bool DeclaraSemMovimento(const database::TotDCResult& totais, const database::TInfArquivo& infArquivo,
                         int qdeErro, database::UserInterface& ui) {
    if (totais.debit != database::Currency() || totais.credit != database::Currency()) return false;
    if (!infArquivo.PossuiDeclaracaoSaldos || qdeErro != 0) return false;
    return ui.AskYesNo(
        "Este arquivo possui saldos iniciais e finais declarados e movimenta\xE7\xE3o a d\xE9" "bito e a "
        "cr\xE9" "dito iguais a zero.\r\n\r\nDeseja declarar este arquivo como SEM MOVIMENTA\xC7\xC3O NO "
        "PER\xCD" "ODO?",
        database::MessageKind::Warning);
}

}  // namespace

void RunEndOfFileChecks(const EndOfFileLog& log, const ErrorCount& qdeErro, database::TInfArquivo& infArquivo,
                        database::TPrincipalDM& dm, database::UserInterface& ui) {
    const std::string competencia = infArquivo.Competencia.str();

    if (infArquivo.ErroRemessaMesAnterior) log(kErro, infArquivo.MsgRemessaMesAnterior.str());

    if (Mensal(competencia) && !dm.SaldoAnteriorCorreto()) {
        log(kErro,
            "Existem saldos iniciais declarados de maneira inconsistente. Verifique a Listagem para "
            "Confer\xEAncia para maiores informa\xE7\xF5" "es");
    }

    if ((Mensal(competencia) || competencia == "901") && !dm.ValidaSaldosFinais().ok) {
        log(kErro,
            "Existem contas com saldos declarados inconsistentes. Verifique a Listagem para Confer\xEAncia "
            "para maiores informa\xE7\xF5" "es");
    }

    const database::TotDCResult totais = dm.ValidaTotDC();
    if (!totais.ok) {
        if (DeclaraSemMovimento(totais, infArquivo, qdeErro(), ui)) infArquivo.DeclaradoComoSemMovimento = true;
        if (!infArquivo.DeclaradoComoSemMovimento) {
            log(kErro, "A somat\xF3ria de d\xE9" "bitos e cr\xE9" "ditos do arquivo \xE9 divergente ou zero: D\xE9"
                       "bitos = " + totais.debitText + " / Cr\xE9" "ditos = " + totais.creditText);
        }
    }

    // Only a run that met a batch header has batch totals to compare.
    if (infArquivo.Lote_Id != database::kLoteIdNaoIniciado &&
        (infArquivo.Lote_TotAcumD != totais.debit || infArquivo.Lote_TotAcumC != totais.credit)) {
        log(kErro,
            "O total acumulado de d\xE9" "bito e cr\xE9" "dito nos registros de lote n\xE3o corresponde ao "
            "acumulado nos registros de lan\xE7" "amentos. Lote/D = " +
                objcomuns::FormatMoney(infArquivo.Lote_TotAcumD.TenThousandths()) +
                " Lote/C = " + objcomuns::FormatMoney(infArquivo.Lote_TotAcumC.TenThousandths()) +
                " Lan\xE7" "amentos/D = " + totais.debitText + " Lan\xE7" "amentos/C = " + totais.creditText);
    }

    if (competencia == "901") {
        const database::CheckResult loa = dm.ValidaLOA_RP_DF();
        if (!loa.ok) {
            log(kErro, "O valor da Receita Prevista difere do valor da Despesa Fixada: Receita Prevista = " +
                           loa.text1 + " / Despesa Fixada = " + loa.text2);
        }
    }
}

}  // namespace mod_exec
