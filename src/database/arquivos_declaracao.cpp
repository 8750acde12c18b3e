/*
 * Keeps the files to pack as an ordered list that Add grows and Clear empties.
 */
#include "database/arquivos_declaracao.h"

namespace database {

TArquivosDeclaracao* ArquivosDeclaracao = nullptr;

void TArquivosDeclaracao::Add(const std::string& nomeArquivo) { Fnomes.push_back(nomeArquivo); }

void TArquivosDeclaracao::Clear() { Fnomes.clear(); }

}  // namespace database
