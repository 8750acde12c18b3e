/*
 * Maps an errno value to a Portuguese reason by a linear search of a fixed table. A value missing
 * from the table gets a generic prefix followed by its number.
 */
#include "objcomuns/system_error_text.h"

#include <cerrno>

#include "objcomuns/cp1252.h"

namespace objcomuns {

namespace {

// One table entry: an errno value and the text shown for it.
struct Razao {
    int numero;
    const char* texto;
};

// The reasons a user can act on; any other is named by its number for the support.
constexpr Razao kRazoes[] = {
    {ENOENT, "arquivo ou pasta inexistente"},
    {EACCES, "permissão negada"_cp},
    {EPERM, "operação não permitida"_cp},
    {ENOSPC, "não há espaço livre no disco"_cp},
    {EDQUOT, "cota de disco excedida"},
    {EROFS, "o disco só permite leitura"_cp},
    {EISDIR, "é uma pasta, não um arquivo"_cp},
    {ENOTDIR, "parte do caminho não é uma pasta"_cp},
    {EEXIST, "o arquivo já existe"_cp},
    {EBUSY, "o arquivo está em uso"_cp},
    {ETXTBSY, "o arquivo está em uso"_cp},
    {ENAMETOOLONG, "nome de arquivo longo demais"},
    {EMFILE, "arquivos abertos demais"},
    {ENFILE, "arquivos abertos demais"},
    {EIO, "erro de leitura ou gravação no disco"_cp},
    {EFBIG, "arquivo grande demais"},
    {ENOMEM, "memória insuficiente"_cp},
    {EXDEV, "origem e destino em discos diferentes"},
};

}  // namespace

// The first entry with an equal number wins, so EBUSY and ETXTBSY can share a text without
// clashing. A number missing from the table, such as 9999, yields the prefix followed by "9999".
std::string TextoDoErroDoSistema(int numero) {
    for (const Razao& razao : kRazoes) {
        if (razao.numero == numero) return razao.texto;
    }
    return "erro do sistema "_cp + std::to_string(numero);
}

}  // namespace objcomuns
