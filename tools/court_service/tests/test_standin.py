"""The stand-in's own behaviour: strictness, incremental answers, failure injection,
the request log, fixture checking and the large world."""

import http.client
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import SCRIPT, StandIn, envelope  # noqa: E402

FUNCAO = [("exercicio", "2025"), ("data", "1899-12-30T00:00:00.000-03:00")]


def entries(body, field):
    root = ET.fromstring(body)
    return [e for e in root.iter() if e.tag == field]


def faultstring(body):
    return ET.fromstring(body).find(".//faultstring").text


class Strictness(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = StandIn()

    @classmethod
    def tearDownClass(cls):
        cls.s.stop()

    def test_requests_that_differ_from_the_wire_are_refused(self):
        ok = envelope("relacaoFuncao", FUNCAO)
        cases = {
            "field order": envelope("relacaoFuncao", FUNCAO[::-1]),
            "missing field": envelope("relacaoFuncao", FUNCAO[:1]),
            "extra field": envelope("relacaoFuncao", FUNCAO + [("mes", "1")]),
            "misspelt field": envelope("relacaoFuncao", [("Exercicio", "2025"), FUNCAO[1]]),
            "misspelt operation": envelope("relacaoFuncoes", FUNCAO),
            "request class of another operation": envelope("relacaoSubFuncao", [("exercicio", "2025")]),
            "other namespace": envelope("relacaoFuncao", FUNCAO, namespace="urn:outro"),
            "qualified child": ok.replace(b"<exercicio>2025</exercicio>",
                                          b"<a:exercicio>2025</a:exercicio>"),
            "int out of range": envelope("relacaoCompencia", [("exercicio", "2147483648")]),
            "empty value": envelope("relacaoCompencia", [("exercicio", "")]),
            "nil value": ok.replace(b"<exercicio>2025</exercicio>",
                                    b'<exercicio xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
                                    b'xsi:nil="true"/>'),
            "uncalled operation": envelope("relacaoContrato", [("exercicio", "2025"), ("codigoMunicipio", "15")]),
            "local form without zone": envelope("relacaoFuncao", [("exercicio", "2025"),
                                                                  ("data", "2025-03-10T00:00:00.000")]),
            "offset with seconds": envelope("relacaoFuncao", [("exercicio", "2025"),
                                                              ("data", "1899-12-30T00:00:00.000-03:06:28")]),
            "UTC form with offset": envelope("relacaoPlanoConta", [("exercicio", "2025"),
                                                                   ("data", "2025-03-10T00:00:00.000-03:00")]),
            "revenue with the 1899 date": envelope("relacaoContaReceitaExercicio",
                                                   [("data", "1899-12-30T00:00:00.000Z"), ("exercicio", "2025")]),
            "not a date": envelope("relacaoMercadoria", [("data", "2025-02-30T00:00:00.000Z")]),
            "malformed XML": ok[:-20],
            "document type": ok.replace(b"?>", b'?><!DOCTYPE x [<!ENTITY a "b">]>', 1),
            "declared Latin-1": ok.replace(b'encoding="UTF-8"', b'encoding="ISO-8859-1"'),
            "encoded style": ok.replace(b'<a:relacaoFuncao xmlns:a="urn:analisador-v1">',
                                        b'<a:relacaoFuncao xmlns:a="urn:analisador-v1" xmlns:e="'
                                        b'http://schemas.xmlsoap.org/soap/envelope/" '
                                        b'e:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">'),
            "typed child": ok.replace(b"<exercicio>", b'<exercicio xmlns:xsi="http://www.w3.org/2001/'
                                                      b'XMLSchema-instance" xsi:type="xsd:int">'),
            "not UTF-8": ok.replace(b"2025", "2025\u00e9".encode("latin-1")),
            "SOAP 1.2 envelope": ok.replace(b"http://schemas.xmlsoap.org/soap/envelope/",
                                            b"http://www.w3.org/2003/05/soap-envelope"),
        }
        self.assertEqual(self.s.post(ok)[0], 200)
        for case, body in cases.items():
            with self.subTest(case=case):
                status, content_type, reply = self.s.post(body)
                self.assertEqual(status, 500)
                self.assertEqual(ET.fromstring(reply).find(".//faultcode").text, "S:Client")

    def test_transport_headers_are_checked(self):
        ok = envelope("relacaoMunicipio")
        for case, kwargs in {"no SOAPAction": {"soapaction": None},
                             "a SOAPAction": {"soapaction": '"relacaoMunicipio"'},
                             "SOAP 1.2 content type": {"content_type": "application/soap+xml; charset=utf-8"},
                             "another charset": {"content_type": "text/xml; charset=iso-8859-1"}}.items():
            with self.subTest(case=case):
                self.assertEqual(self.s.post(ok, **kwargs)[0], 500)
        self.assertEqual(self.s.post(ok, content_type="text/xml")[0], 200)

    def test_an_operation_with_no_fields_takes_an_empty_element(self):
        body = envelope("relacaoMunicipio").replace(b"></a:relacaoMunicipio>", b"/>")
        self.assertEqual(len(entries(self.s.post(body)[2], "listaMunicipio")), 2)


class Answers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        fixtures = os.path.join(os.path.dirname(SCRIPT), "fixtures")
        shutil.copytree(fixtures, cls.folder, dirs_exist_ok=True)
        with open(os.path.join(cls.folder, "funcao.csv"), "a", encoding="utf-8") as f:
            f.write("8,ASSISTÊNCIA SOCIAL,2025-03-11,S\n")
            f.write("9,PREVIDÊNCIA SOCIAL,{nil},S\n")
        cls.s = StandIn("--fixtures", cls.folder)

    @classmethod
    def tearDownClass(cls):
        cls.s.stop()
        shutil.rmtree(cls.folder)

    def funcoes(self, data):
        status, _, body = self.s.post(envelope("relacaoFuncao", [("exercicio", "2025"), ("data", data)]))
        self.assertEqual(status, 200, body)
        return [e.find("codigo").text for e in entries(body, "listaFuncao")]

    def test_incremental_fetches_send_rows_changed_after_the_date(self):
        self.assertEqual(self.funcoes("1899-12-30T00:00:00.000-03:00"), ["4", "10", "12", "28", "8", "9"])
        # The clock value is read as written, whatever the zone: no shift across midnight.
        for data in ("2025-03-10T00:00:00.000-03:00", "2025-03-10T00:00:00.000+09:00", "2025-03-10T00:00:00Z"):
            with self.subTest(data=data):
                self.assertEqual(self.funcoes(data), ["8", "9"])
        self.assertEqual(self.funcoes("2025-03-11T00:00:00.000-03:00"), ["9"])

    def test_the_revenue_fetch_takes_year_one_for_everything(self):
        body = self.s.post(envelope("relacaoContaReceitaExercicio",
                                    [("data", "0001-01-01T00:00:00.000Z"), ("exercicio", "2025")]))[2]
        self.assertEqual(len(entries(body, "listaContaReceitaExercicio")), 2)
        body = self.s.post(envelope("relacaoContaReceitaExercicio",
                                    [("data", "2025-03-10T00:00:00.000Z"), ("exercicio", "2025")]))[2]
        self.assertEqual(entries(body, "listaContaReceitaExercicio"), [])

    def test_rows_are_selected_by_the_request_keys(self):
        def count(operation, fields, field):
            return len(entries(self.s.post(envelope(operation, fields))[2], field))
        self.assertEqual(count("relacaoCompencia", [("exercicio", "2024")], "listaCompetencia"), 0)
        self.assertEqual(count("relacaoUnidadeGestora", [("exercicio", "2025"), ("codigoMunicipio", "27")],
                               "listaGestora"), 3)
        self.assertEqual(count("relacaoExtratoPrestacaoMunicipio",
                               [("codigoMunicipioIbge", "15"), ("exercicio", "2024")],
                               "listaExtratoPrestacaoMunicipio"), 2)
        self.assertEqual(count("relacaoSaldoContabil", [("codigoOrgao", "1234"), ("exercicio", "2025"),
                                                       ("mes", "0")], "listaSaldoContabil"), 2)
        self.assertEqual(count("configuracaoAnalisador", [("exercicio", "2024")], "configuracaoExercicio"), 0)

    def test_each_municipalitys_own_body_answers_for_itself_with_its_cnpj(self):
        # The annual periods are delivered by the body whose code ends in 001; the program
        # finds it by the file's CNPJ, which it stores only for a managing unit.
        for municipio, codigo, cnpj in (("15", "15001", "11222333000343"), ("27", "27001", "22333444000343")):
            with self.subTest(municipio=municipio):
                gestoras = entries(self.s.post(envelope("relacaoUnidadeGestora",
                                                        [("exercicio", "2025"), ("codigoMunicipio", municipio)]))[2],
                                   "listaGestora")
                proprio = [g for g in gestoras if g.find("codigoZelvani").text == codigo]
                self.assertEqual(len(proprio), 1)
                self.assertIsNone(proprio[0].find("codigoZelvaniGestora"))
                self.assertEqual(proprio[0].find("cnpj").text, cnpj)
                for operacao, campo in (("relacaoOrdenador", "listaOrdenador"), ("relacaoContador", "listaContador")):
                    linhas = entries(self.s.post(envelope(operacao, [("exercicio", "2025"),
                                                                     ("codigoMunicipio", municipio)]))[2], campo)
                    self.assertIn(codigo, [l.find("codigoOrgao").text for l in linhas], operacao)
                contas = entries(self.s.post(envelope("relacaoContaBancaria", [("codigoOrgao", codigo)]))[2],
                                 "listaContaBancaria")
                self.assertEqual(len(contas), 1)

    def test_the_consolidation_gets_the_december_closings_of_every_unit_it_declares(self):
        # A clean consolidation of gerar_arquivo_exec declares exactly these closings (codes
        # 4911 and above); the opening of 1234 in the same reply is one the program skips.
        saldos = entries(self.s.post(envelope("relacaoSaldoContabilMunicipio", [("codigoMunicipioIbge", "15"),
                                                                                ("exercicio", "2025"), ("mes", "12")]))[2],
                         "listaSaldoContabilMunicipio")
        linhas = [(s.find("codigoOrgao").text, s.find("evento").text, s.find("codigoConta").text, s.find("saldo").text)
                  for s in saldos]
        self.assertEqual(sorted(l for l in linhas if int(l[1]) >= 4911), sorted([
            ("1234", "4911", "331110100", "10000000.00"), ("1234", "4912", "211110100", "10000000.00"),
            ("1234", "4911", "111110100", "10000000.00"), ("1234", "4912", "411110100", "10000000.00"),
            ("1235", "4911", "111110100", "2500.75"),
            ("15001", "4911", "331110100", "1250000.25"), ("15001", "4912", "211110100", "750000.50"),
            ("15001", "4911", "111110100", "2500000.00"), ("15001", "4912", "411110100", "3000000.75"),
        ]))
        self.assertEqual([l for l in linhas if int(l[1]) < 4911], [("1234", "4901", "331110100", "10000000.00")])

    def test_missing_nil_and_empty_cells(self):
        body = self.s.post(envelope("relacaoFuncao", FUNCAO))[2]
        nil = entries(body, "listaFuncao")[-1].find("dataAtualizacao")
        self.assertEqual(nil.get("{http://www.w3.org/2001/XMLSchema-instance}nil"), "true")
        gestoras = entries(self.s.post(envelope("relacaoUnidadeGestora",
                                                [("exercicio", "2025"), ("codigoMunicipio", "15")]))[2], "listaGestora")
        self.assertIsNone(gestoras[0].find("codigoZelvaniGestora"))   # empty cell: element left out
        mercadorias = entries(self.s.post(envelope("relacaoMercadoria", [("data", "1899-12-30T00:00:00.000Z")]))[2],
                              "listaMercadoria")
        self.assertEqual(mercadorias[1].find("detalhamento").text, None)  # {empty}: present, no text
        self.assertIsNotNone(mercadorias[1].find("detalhamento"))

    def test_texts_and_numbers_go_out_exactly(self):
        body = self.s.post(envelope("relacaoSaldoContabilMunicipio", [("codigoMunicipioIbge", "15"),
                                                                      ("exercicio", "2025"), ("mes", "12")]))[2]
        self.assertIn(b"<saldo>2500.75</saldo>", body)
        body = self.s.post(envelope("relacaoPlanoConta", [("exercicio", "2025"), ("data", "1899-12-30T00:00:00Z")]))[2]
        self.assertIn("<contaSemMascara>721110100  </contaSemMascara>".encode(), body)
        self.assertIn("<titulo>PASSIVO E PATRIMÔNIO LÍQUIDO</titulo>".encode("utf-8"), body)


class FailuresAndLog(unittest.TestCase):
    def setUp(self):
        self.s = StandIn("--fail", "relacaoIduso:fault", "--stall-seconds", "2")
        self.addCleanup(self.s.stop)

    def test_each_failure_mode(self):
        ok = envelope("relacaoFuncao", FUNCAO)
        status, _, body = self.s.post(envelope("relacaoIduso", FUNCAO))
        self.assertEqual((status, ET.fromstring(body).find(".//faultcode").text), (500, "S:Server"))
        self.s.fail("relacaoFuncao", "fault", message="Serviço em manutenção")
        self.assertEqual(faultstring(self.s.post(ok)[2]), "Serviço em manutenção")
        self.s.control("DELETE", "fail")
        self.s.fail("relacaoFuncao", "http500")
        status, content_type, body = self.s.post(ok)
        self.assertEqual((status, content_type.split(";")[0]), (500, "text/html"))
        self.s.control("DELETE", "fail")
        self.s.fail("relacaoFuncao", "malformed")
        status, _, body = self.s.post(ok)
        self.assertEqual(status, 200)
        self.assertRaises(ET.ParseError, ET.fromstring, body)
        self.s.control("DELETE", "fail")
        self.s.fail("relacaoFuncao", "nil")
        status, _, body = self.s.post(ok)
        reply = ET.fromstring(body).find("./{http://schemas.xmlsoap.org/soap/envelope/}Body")[0]
        self.assertEqual((status, reply.tag.split("}")[1], list(reply), reply.attrib),
                         (200, "relacaoFuncaoResponse", [],
                          {"{http://www.w3.org/2001/XMLSchema-instance}nil": "true"}))
        self.s.control("DELETE", "fail")
        self.s.fail("relacaoFuncao", "empty")
        status, _, body = self.s.post(ok)
        self.assertEqual((status, list(ET.fromstring(body).find("./{http://schemas.xmlsoap.org/soap/envelope/}Body"))),
                         (200, []))
        for mode in ("drop", "stall"):
            with self.subTest(mode=mode):
                self.s.control("DELETE", "fail")
                self.s.fail("relacaoFuncao", mode)
                self.assertRaises((http.client.RemoteDisconnected, ConnectionError), self.s.post, ok)

    def test_only_the_nth_call_fails(self):
        ok = envelope("relacaoFuncao", FUNCAO)
        self.s.fail("relacaoFuncao", "http500", call=2)
        self.assertEqual([self.s.post(ok)[0] for _ in range(3)], [200, 500, 200])

    def test_the_log_keeps_the_exact_request_bytes(self):
        body = envelope("relacaoFuncao", FUNCAO)
        self.s.post(body)
        self.s.post(b"<nada/>")
        last, refused = self.s.log()[-2:]
        self.assertEqual((last["operation"], last["body"].encode()), ("relacaoFuncao", body))
        self.assertEqual((last["soapaction"], last["content_type"]), ('""', "text/xml; charset=utf-8"))
        self.assertEqual((refused["operation"], refused["body"]), (None, "<nada/>"))
        self.s.control("DELETE", "log")
        self.assertEqual(self.s.log(), [])


class StartUp(unittest.TestCase):
    def run_standin(self, *args):
        return subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True, timeout=20)

    def test_a_bad_fixture_cell_stops_the_start_with_its_place(self):
        with tempfile.TemporaryDirectory() as folder:
            shutil.copytree(os.path.join(os.path.dirname(SCRIPT), "fixtures"), folder, dirs_exist_ok=True)
            with open(os.path.join(folder, "funcao.csv"), "a", encoding="utf-8") as f:
                f.write("dez,DEZ,2025-01-02,S\n")
            result = self.run_standin("--fixtures", folder)
        self.assertEqual(result.returncode, 2)
        self.assertIn("funcao.csv:6: codigo", result.stderr)

    def test_an_invalid_cell_goes_out_as_written(self):
        with tempfile.TemporaryDirectory() as folder:
            shutil.copytree(os.path.join(os.path.dirname(SCRIPT), "fixtures"), folder, dirs_exist_ok=True)
            with open(os.path.join(folder, "funcao.csv"), "a", encoding="utf-8") as f:
                f.write("11,ONZE,{invalid:31/02/2025 & x},S\n")
            with StandIn("--fixtures", folder) as s:
                body = s.post(envelope("relacaoFuncao", FUNCAO))[2]
        self.assertEqual(entries(body, "listaFuncao")[-1].find("dataAtualizacao").text, "31/02/2025 & x")

    def test_a_bad_failure_option_stops_the_start(self):
        for option in ("relacaoFuncao:explode", "relacaoFuncoes:fault", "relacaoFuncao:fault:0"):
            with self.subTest(option=option):
                self.assertEqual(self.run_standin("--fail", option).returncode, 2)

    def test_the_large_world_adds_generated_rows(self):
        with StandIn("--large-world", "0.01") as s:
            plano = s.post(envelope("relacaoPlanoConta", [("exercicio", "2025"), ("data", "1899-12-30T00:00:00Z")]))
            roteiro = s.post(envelope("relacaoEventoRoteiro", FUNCAO))
            orgaos = s.post(envelope("relacaoUnidadeGestora", [("exercicio", "2025"), ("codigoMunicipio", "99")]))
        self.assertEqual(len(entries(plano[2], "listaPlanoConta")), 19 + 1000)
        self.assertEqual(len(entries(roteiro[2], "listaEventoRoteiro")), 16 + 5 * 200)
        self.assertEqual(len(entries(orgaos[2], "listaGestora")), 50)

    def test_the_wsdl_names_the_running_endpoint(self):
        with StandIn("--namespace", "urn:outro") as s:
            conn = http.client.HTTPConnection("127.0.0.1", s.port, timeout=10)
            conn.request("GET", "/krv-qv-ws/services/analisadorV1?wsdl")
            wsdl = ET.fromstring(conn.getresponse().read())
            conn.close()
        self.assertEqual(wsdl.get("targetNamespace"), "urn:outro")
        address = wsdl.find(".//{http://schemas.xmlsoap.org/wsdl/soap/}address").get("location")
        self.assertEqual(address, s.url)


if __name__ == "__main__":
    unittest.main()
