/*
 * Checks that shell::TextoDoErro turns each kind of exception into the text a message box shows.
 * Each case stores an exception_ptr and the expected Windows-1252 text. Archive and plain runtime
 * errors keep their own words. A filesystem error becomes a sentence naming the path and the
 * reason. A database error keeps only its code, and a transport error keeps its message after a
 * fixed lead. A malformed reply and a logic error get fixed texts, and a conversion error keeps
 * its message.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "firebird/fb_error.h"
#include "mod_zipador/zip_error.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "shell/error_text.h"
#include "webservice/service_errors.h"

namespace {

// What a box says for each kind of error: the system's own texts unchanged, a library's
// English replaced by the user's words, keeping only what helps the support.
TEST(ErrorText, NoLibrarysEnglishReachesABox) {
    struct Caso {
        std::exception_ptr erro;
        std::string texto;
    };
    // An ASCII-only path, so the expected text shows it unchanged.
    const std::filesystem::path arquivo = "/home/contador/remessa.txt";
    const Caso casos[] = {
        {std::make_exception_ptr(mod_zipador::ErroZipador("Não foi possível ler o arquivo x"_cp)),
         "Não foi possível ler o arquivo x"_cp},
        {std::make_exception_ptr(std::runtime_error("Não foi possível abrir o arquivo y"_cp)),
         "Não foi possível abrir o arquivo y"_cp},
        {std::make_exception_ptr(std::filesystem::filesystem_error(
             "cannot get file size", arquivo, std::make_error_code(std::errc::permission_denied))),
         "Não foi possível usar o arquivo /home/contador/remessa.txt: permissão negada"_cp},
        // A path is named by cp1252::FromSystemText: a letter outside Windows-1252 by reference.
        {std::make_exception_ptr(std::filesystem::filesystem_error(
             "cannot get file size", std::filesystem::path("/home/contador/Prestação ő/remessa.txt"),
             std::make_error_code(std::errc::permission_denied))),
         "Não foi possível usar o arquivo /home/contador/Prestação &#337;/remessa.txt: permissão negada"_cp},
        {std::make_exception_ptr(fb::FbError(-902, 335544344, "I/O error during \"open\" operation")),
         "Erro no banco de dados de trabalho (código 335544344).\r\nEntre em contato com o suporte do KRV/QV "
         "para maiores informações"_cp},
        {std::make_exception_ptr(webservice::TransportError("Falha na comunicação com h: recusada"_cp)),
         "Houve um problema na comunicação com o computador servidor do KRV/QV.\r\nFalha na comunicação com h: "
         "recusada"_cp},
        {std::make_exception_ptr(webservice::MalformedReplyError("reply: unexpected element")),
         "Houve um problema na comunicação com o computador servidor do KRV/QV.\r\nVerifique a conexão com a "
         "internet e tente novamente."_cp},
        {std::make_exception_ptr(objcomuns::ConvertError(objcomuns::InvalidIntegerMessage("12A"))),
         "'12A' não é um número inteiro válido"_cp},
        {std::make_exception_ptr(std::logic_error("Main window not created")),
         "Ocorreu um erro inesperado.\r\nEntre em contato com o suporte do KRV/QV para maiores informações"_cp},
    };
    // Each stored exception is rethrown and caught as std::exception by reference, so TextoDoErro
    // gets the object's real type to tell the cases apart.
    for (const Caso& caso : casos) {
        try {
            std::rethrow_exception(caso.erro);
        } catch (const std::exception& erro) {
            // On a mismatch the original what() text is printed, showing which case failed.
            EXPECT_EQ(shell::TextoDoErro(erro), caso.texto) << erro.what();
        }
    }
}

}  // namespace
