#include "objcomuns/char_tests.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace objcomuns {

bool IsNumber(char pCharacter) { return pCharacter >= '0' && pCharacter <= '9'; }

bool IsNumberStr(std::string_view pString) { return std::ranges::all_of(pString, IsNumber); }

bool StringEhValida(std::string_view pString) {
    return pString == "null" || PrimeiroControle(pString) == std::string_view::npos;
}

// Every record's columns and most of an entry's texts are scanned and almost never hold a
// control character, so eight bytes are tested at once: subtracting 32 from each byte
// borrows into its top bit only where the byte was below 32 (its own top bit clear). The
// first word that holds one is then searched byte by byte. A record's 1,200 columns go four
// words at a time, with one test for the four.
std::size_t PrimeiroControle(std::string_view texto) {
    constexpr std::uint64_t k32 = 0x2020202020202020;
    constexpr std::uint64_t kTopos = 0x8080808080808080;
    constexpr std::size_t kPalavra = sizeof(std::uint64_t);
    const auto controles = [&](std::size_t em) {
        std::uint64_t palavra;
        std::memcpy(&palavra, texto.data() + em, sizeof palavra);
        return (palavra - k32) & ~palavra;
    };
    std::size_t inicio = 0;
    for (; inicio + 4 * kPalavra <= texto.size(); inicio += 4 * kPalavra) {
        const std::uint64_t achados = controles(inicio) | controles(inicio + kPalavra) |
                                      controles(inicio + 2 * kPalavra) | controles(inicio + 3 * kPalavra);
        if ((achados & kTopos) != 0) break;
    }
    for (; inicio + kPalavra <= texto.size(); inicio += kPalavra) {
        if ((controles(inicio) & kTopos) != 0) break;
    }
    const auto achado = std::find_if(texto.begin() + static_cast<std::ptrdiff_t>(inicio), texto.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 32; });
    return achado == texto.end() ? std::string_view::npos : static_cast<std::size_t>(achado - texto.begin());
}

}  // namespace objcomuns
