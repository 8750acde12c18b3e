/*
 * Builds the Portuguese messages that name a failed record. A record's place comes from its
 * sequential when that parses as an integer, and from its position otherwise. ErroNoRegistro joins
 * the lead, that place, the field and CausaDoErro's rewording of the cause into one runtime_error
 * message. Database errors are recognised by their dynamic type and cut down to a single line.
 */
#include "analysis/record_error.h"

#include <optional>

#include "firebird/fb_error.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/str_zero.h"
#include "objcomuns/text.h"

namespace analysis {
namespace {

constexpr int kColunasSequencial = 10;
// The line of the database's text that names a value it could not convert to a
// parameter's type; the value stands between its quotes.
constexpr std::string_view kErroDeConversao = "conversion error from string \"";

// Returns the line of texto starting at inicio without its line feed, or the rest of the text when
// no line feed follows.
std::string_view Linha(std::string_view texto, std::size_t inicio) {
    const std::string_view resto = texto.substr(inicio);
    return resto.substr(0, resto.find('\n'));
}

std::string Mensagem(const LugarDoRegistro& lugar, const objcomuns::TZelvani2003Field* campo,
                     const std::exception& causa) {
    std::string texto = kErroNaExecucao + lugar.Texto();
    if (campo != nullptr) {
        // The alias names the field unless it is blank after trimming, in which case the field
        // name is used.
        texto += ", campo " + (objcomuns::Trim(campo->FieldAlias).empty() ? campo->FieldName : campo->FieldAlias);
    }
    return texto + ": " + CausaDoErro(causa);
}

}  // namespace

const std::string kErroNaExecucao = "Erro na execução do registro: "_cp;

std::string LugarDoRegistro::Texto() const {
    if (porPosicao) return "posição "_cp + std::to_string(sequencial) + " do arquivo, tipo " + tipo;
    // The sequential is zero-padded to ten columns, so 7 prints as 0000000007.
    return "sequencial " + objcomuns::dmlib::StrZero(sequencial, kColunasSequencial) + ", tipo " + tipo;
}

LugarDoRegistro LugarNoArquivo(std::string_view record, std::int32_t posicao, std::string_view tipo) {
    return LugarDoSequencial(objcomuns::SequencialDoRegistro(record), posicao, tipo);
}

LugarDoRegistro LugarDoSequencial(std::string_view sequencialLido, std::int32_t posicao, std::string_view tipo) {
    const std::optional<std::int32_t> sequencial = objcomuns::TryStrToInt(sequencialLido);
    if (sequencial) return {*sequencial, false, std::string(tipo)};
    // When the columns do not convert, the position is used instead, and porPosicao switches Texto
    // to the "posição" form.
    return {posicao, true, std::string(tipo)};
}

LugarDoRegistro LugarNoModulo(const objcomuns::TAnalisadorRegistroPC2003& modulo) {
    return {modulo.Sequencial, false, modulo.TipoRegistro};
}

ErroNoRegistro::ErroNoRegistro(const LugarDoRegistro& lugar, const objcomuns::TZelvani2003Field* campo,
                               const std::exception& causa)
    : std::runtime_error(Mensagem(lugar, campo, causa)) {}

std::string CausaDoErro(const std::exception& causa) {
    const auto* banco = dynamic_cast<const fb::FbError*>(&causa);
    if (banco == nullptr) return causa.what();
    const std::string_view texto = banco->Message();
    const std::size_t conversao = texto.find(kErroDeConversao);
    if (conversao != std::string_view::npos) {
        const std::string_view linha = Linha(texto, conversao);
        // The line starts at kErroDeConversao, so abre is the index of its opening quote. The
        // substring from abre through fecha keeps both quotes. For the line conversion error from
        // string "12a", abre is 29 and fecha is 33, which gives "12a" with its quotes.
        const std::size_t abre = kErroDeConversao.size() - 1;
        const std::size_t fecha = linha.rfind('"');
        // The line always holds the opening quote, so fecha is at least abre. When that is the
        // only quote, fecha equals abre and the generic database message is used.
        if (fecha > abre) return "o valor " + std::string(linha.substr(abre, fecha - abre + 1)) + " não é um número"_cp;
    }
    return "erro do banco de dados: " + std::string(Linha(texto, 0));
}

}  // namespace analysis
