"""A SOAP client none of us wrote (Debian's zeep) calls each of the 29 operations
through the stand-in's WSDL and reads every reply."""

import decimal
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import zeep  # noqa: E402
from harness import StandIn  # noqa: E402

TOP_CMAKE = os.path.join(os.path.dirname(__file__), "..", "..", "..", "CMakeLists.txt")
FIRST_LOCAL = "1899-12-30T00:00:00.000-03:00"
FIRST_UTC = "1899-12-30T00:00:00.000Z"
FIRST_REVENUE = "0001-01-01T00:00:00.000Z"

# operation -> (arguments, number of entries, one value the fixture world must show)
CALLS = {
    "relacaoMunicipio": ({}, 2, ("nome", "BELA VISTA")),
    "relacaoCompencia": ({"exercicio": 2025}, 30, ("codigo", 113)),
    "relacaoDocumentoPrestacao": ({"exercicio": 2025}, 27, ("codigoDocumento", 9902)),
    "relacaoTipoComprovanteFiscal": ({"data": FIRST_UTC}, 3, ("descricao", "Nota fiscal eletrônica")),
    "relacaoMercadoria": ({"data": FIRST_UTC}, 2, ("detalhamento", "Operação tributada integralmente")),
    "relacaoPlanoConta": ({"exercicio": 2025, "data": FIRST_UTC}, 19, ("contaSemMascara", "331110100")),
    "relacaoFuncao": ({"exercicio": 2025, "data": FIRST_LOCAL}, 4, ("descricao", "SAÚDE")),
    "relacaoSubFuncao": ({"exercicio": 2025, "data": FIRST_LOCAL}, 3, ("codigo", 301)),
    "relacaoIduso": ({"exercicio": 2025, "data": FIRST_LOCAL}, 2, ("codigo", 0)),
    "relacaoGrupoFonteRecurso": ({"exercicio": 2025, "data": FIRST_LOCAL}, 2, ("codigo", 2)),
    "relacaoFonteRecursoV1": ({"exercicio": 2025, "data": FIRST_LOCAL}, 3, ("codigo", 9900000001)),
    "relacaoEvento": ({"exercicio": 2025, "data": FIRST_LOCAL}, 7, ("natureza", "R")),
    "relacaoEventoPermuta": ({"exercicio": 2025, "data": FIRST_LOCAL}, 2, ("permevento", "5001")),
    "relacaoEventoRoteiro": ({"exercicio": 2025, "data": FIRST_LOCAL}, 16, ("excessoes", "351120101;351120102")),
    "relacaoHistoricoPadrao": ({"exercicio": 2025, "data": FIRST_LOCAL}, 5, ("codigoEvento", 4001)),
    "relacaoTipoAlteracaoOrcamentaria": ({"data": FIRST_UTC}, 3, ("codigo", 3)),
    "relacaoContaReceitaExercicio": ({"data": FIRST_REVENUE, "exercicio": 2025}, 2, ("codigo", "1112020000")),
    "relacaoContaDespesaPorExercicio": ({"data": FIRST_UTC, "exercicio": 2025}, 2, ("codigo", "3390300000")),
    "relacaoVersaoAnalisador": ({"exercicio": 2025}, 2, ("versao", "2025.0.0.0")),
    "configuracaoAnalisador": ({"exercicio": 2025}, 1, ("senha", "senha-de-teste")),
    "relacaoUnidadeGestora": ({"exercicio": 2025, "codigoMunicipio": 15}, 4, ("codigoZelvaniGestora", "1234")),
    "relacaoUnidadeGeral": ({"codigoMunicipio": 15}, 4, ("codigoZelvani", "1237")),
    "relacaoEventoObrigaLicitacao": ({"exercicio": 2025}, 2, ("codigoEvento", 3101)),
    "relacaoOrdenador": ({"exercicio": 2025, "codigoMunicipio": 15}, 3, ("cpf", "12345678909")),
    "relacaoContador": ({"exercicio": 2025, "codigoMunicipio": 15}, 3, ("cpf", "98765432100")),
    "relacaoSaldoContabil": ({"codigoOrgao": 1234, "exercicio": 2025, "mes": 1}, 4,
                             ("saldo", decimal.Decimal("10000000.00"))),
    "relacaoSaldoContabilMunicipio": ({"codigoMunicipioIbge": 15, "exercicio": 2025, "mes": 12}, 10,
                                      ("saldo", decimal.Decimal("2500.75"))),
    "relacaoContaBancaria": ({"codigoOrgao": 1234}, 2, ("permiteAplicacao", True)),
    "relacaoExtratoPrestacaoMunicipio": ({"codigoMunicipioIbge": 27, "exercicio": 2025}, 2,
                                         ("codigoOrgao", 5000000001)),
}


def entries(reply):
    """zeep unwraps a reply of one element: a list, one object, or None when empty."""
    if reply is None:
        return []
    return reply if isinstance(reply, list) else [reply]


class ZeepCallsEveryOperation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.standin = StandIn()
        cls.client = zeep.Client(cls.standin.url + "?wsdl")

    @classmethod
    def tearDownClass(cls):
        cls.standin.stop()

    def test_the_wsdl_offers_the_29_called_operations(self):
        binding = self.client.service._binding
        self.assertEqual(sorted(binding._operations), sorted(CALLS))

    def test_each_operation_answers_with_the_fixture_world(self):
        # A request the stand-in's strictness refused would raise zeep's Fault here.
        for operation, (arguments, count, (field, value)) in CALLS.items():
            with self.subTest(operation=operation):
                got = entries(getattr(self.client.service, operation)(**arguments))
                self.assertEqual(len(got), count)
                every_value = [{name: entry[name] for name in entry} for entry in got]
                self.assertIn(value, [row[field] for row in every_value])

    def test_the_configuration_announces_the_program_version(self):
        with open(TOP_CMAKE, encoding="utf-8") as f:
            version = re.search(r"project\s*\([^)]*\bVERSION\s+([0-9.]+)", f.read()).group(1)
        self.assertEqual(self.client.service.configuracaoAnalisador(exercicio=2025).versao, version)


if __name__ == "__main__":
    unittest.main()
