// Writes the seed corpora of the fuzz targets from the clean-file generators, so that no
// large file is kept in the tree:
//   make_seeds <folder>   ->  <folder>/{exec_driver,fp_driver,record_reader,conversions,soap_reply}/
// Every file is rewritten on each run; a target's own finds go to a working corpus elsewhere.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/fp_file_generator.h"
#include "webservice/soap_envelope.h"
#include "webservice/wire_responses.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A reply as the service writes it, through the client's own field tables, after the byte
// that picks its response class in soap_reply_fuzz.cpp.
template <class Response>
std::string Reply(char selector, const Response& response) {
    return selector + webservice::WriteRequestEnvelope(Response::kWire, &response, "urn:analisador-v1",
                                                       std::chrono::minutes{0});
}

void WriteReplySeeds(const std::filesystem::path& folder) {
    using namespace webservice;
    using namespace std::chrono;
    relacaoFuncaoResponse funcoes;
    funcoes.listaFuncao.emplace_back().emplace(funcao{4, "ADMINISTRA\xC7\xC3O", 2025y / 1 / 2, "S"});
    funcoes.listaFuncao.emplace_back();
    relacaoPlanoContaResponse plano;
    auto& conta = plano.listaPlanoConta.emplace_back().emplace();
    conta.conta = "1.0.0.0.0.00.00";
    conta.titulo = "ATIVO";
    conta.sinal = 1;
    conta.tamanho = 9;
    conta.contaSemMascara = "100000000 ";
    conta.dataAtualizacao = 2025y / 1 / 2;
    relacaoSaldoContabilResponse saldos;
    saldos.listaSaldoContabil.emplace_back().emplace(saldoContabil{"1234", "522110100", 2025, 0, 4911,
                                                                   XsdDecimal{"10000000.00"}, 800});
    relacaoExtratoPrestacaoMunicipioResponse extrato;
    auto& orgao = extrato.listaExtratoPrestacaoMunicipio.emplace_back().emplace();
    orgao.codigoOrgao = 9223372036854775807;
    orgao.codigoMunicipio = 15;
    orgao.competencia101 = 1;
    relacaoContaBancariaResponse contas;
    contas.listaContaBancaria.emplace_back().emplace().permiteAplicacao = true;
    configuracaoAnalisadorResponse config;
    config.configuracaoExercicio = configAnalisador{2025, "Aviso", "2025.0.0.1", 0, "senha", 2025y / 3 / 10, 1};
    relacaoDocumentoPrestacaoResponse documentos;
    auto& documento = documentos.listaDocumentoPrestacao.emplace_back().emplace();
    documento.codigoDocumento = 9901;
    documento.dataInicioPrazoEntrega = 2025y / 2 / 1;
    relacaoContratoResponse contratos;
    contratos.listaContrato.emplace_back().emplace().valor = XsdDecimal{"-0.01"};

    const std::string replies[] = {
        Reply('\0', funcoes), Reply('\1', plano),  Reply('\2', saldos),     Reply('\3', extrato),
        Reply('\4', contas),  Reply('\5', config), Reply('\6', documentos), Reply('\7', contratos),
        std::string(1, '\0') +
            "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><S:Fault>"
            "<faultcode>S:Server</faultcode><faultstring>Falha</faultstring></S:Fault></S:Body></S:Envelope>",
    };
    for (std::size_t i = 0; i < std::size(replies); ++i) Write(folder / ("seed" + std::to_string(i)), replies[i]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const testsupport::ExecFixture fixture;
    const std::string exec = testsupport::ExecFileGenerator(fixture, {}).Text();
    std::ostringstream fpText;
    testsupport::FpFileGenerator(2).Write(fpText);
    const std::string fp = fpText.str();

    Write(root / "exec_driver" / "clean", exec);
    Write(root / "fp_driver" / "clean", fp);
    // The reader's first byte chooses the table: even for budget execution, odd for payroll.
    Write(root / "record_reader" / "exec", "\x00" + exec);
    Write(root / "record_reader" / "fp", "\x01" + fp);

    // The conversions' first byte chooses a column width (1 + byte % 20): 15 for the amounts.
    const std::vector<std::string> textos = {
        "999999999999999", "00099999999E+08", "000000000015000", "-0000000000150", "150,5", "1E2",
        "31122025",        "29022024",        "31022025",        "00122025",       "3101202", "31 12025",
    };
    for (std::size_t i = 0; i < textos.size(); ++i) {
        Write(root / "conversions" / ("seed" + std::to_string(i)), std::string(1, '\x0e') + textos[i]);
    }
    WriteReplySeeds(root / "soap_reply");
    return 0;
}
