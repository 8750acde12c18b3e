#include "shell/error_text.h"

#include <filesystem>
#include <new>
#include <system_error>
#include <typeinfo>

#include "analysis/record_error.h"
#include "firebird/fb_error.h"
#include "mod_zipador/zip_error.h"
#include "objcomuns/atomic_file.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/system_error_text.h"
#include "webservice/service_errors.h"
#include "ws_consumer/support_table.h"

namespace shell {

namespace {

template <class Erro>
bool Eh(const std::exception& erro) {
    return dynamic_cast<const Erro*>(&erro) != nullptr;
}

std::string Caminho(const std::filesystem::path& caminho) {
    return objcomuns::cp1252::FromSystemText(caminho.string());
}

std::string RazaoDoSistema(const std::error_code& codigo) {
    if (codigo.category() == std::generic_category() || codigo.category() == std::system_category()) {
        return objcomuns::TextoDoErroDoSistema(codigo.value());
    }
    return "erro "_cp + std::to_string(codigo.value());
}

const std::string kServidor = "Houve um problema na comunicação com o computador servidor do KRV/QV."_cp;
const std::string kSuporte = "Entre em contato com o suporte do KRV/QV para maiores informações"_cp;

}  // namespace

std::string TextoDoErro(const std::exception& erro) {
    if (Eh<mod_zipador::ErroZipador>(erro) || Eh<objcomuns::FileError>(erro) || Eh<analysis::ErroNoRegistro>(erro) ||
        Eh<ws_consumer::RespostaIncompleta>(erro)) {
        return erro.what();
    }
    // The court's own fault text and the connection's failure (told in Portuguese by the
    // transport) are for the user; a status line or a reply's parse error are not.
    if (Eh<webservice::SoapFaultError>(erro) || Eh<webservice::TransportError>(erro)) {
        return kServidor + "\r\n" + erro.what();
    }
    if (Eh<webservice::ServiceError>(erro)) return kServidor + "\r\nVerifique a conexão com a internet e tente novamente."_cp;
    if (const auto* banco = dynamic_cast<const fb::FbError*>(&erro)) {
        return "Erro no banco de dados de trabalho (código "_cp + std::to_string(banco->GdsCode()) + ").\r\n" + kSuporte;
    }
    if (const auto* arquivo = dynamic_cast<const std::filesystem::filesystem_error*>(&erro)) {
        std::string texto = "Não foi possível usar o arquivo "_cp + Caminho(arquivo->path1());
        return texto + ": " + RazaoDoSistema(arquivo->code());
    }
    if (const auto* sistema = dynamic_cast<const std::system_error*>(&erro)) {
        return "Erro do sistema: "_cp + RazaoDoSistema(sistema->code());
    }
    if (Eh<objcomuns::ConvertError>(erro)) {
        // "'<text>' is not a valid integer value": the text, in the user's words.
        std::string texto = erro.what();
        const std::string::size_type fim = texto.rfind('\'');
        texto = fim == std::string::npos ? std::string() : texto.substr(0, fim + 1);
        return texto + " não é um número inteiro válido"_cp;
    }
    if (Eh<std::bad_alloc>(erro)) return "Memória insuficiente para continuar a operação."_cp;
    // The system's own plain errors are written for the user (the file that could not be
    // opened, the temp folder that could not be made); the library's and the program's
    // internal ones (logic errors, ranges) are not.
    if (typeid(erro) == typeid(std::runtime_error)) return erro.what();
    return "Ocorreu um erro inesperado.\r\n"_cp + kSuporte;
}

}  // namespace shell
