#pragma once

#include <string>
#include <vector>

namespace database {

// The files that go into the delivery archive, as full paths in the order they were
// added, repeats kept: the analysed file and the receipt when a file is picked, the
// digest file each time it is written. The archive is built by walking nomes.
class TArquivosDeclaracao {
public:
    const std::vector<std::string>& nomes() const { return Fnomes; }
    void Add(const std::string& nomeArquivo);
    void Clear();

private:
    std::vector<std::string> Fnomes;
};

// Set by the start-up routine with the application's modules; null before.
extern TArquivosDeclaracao* ArquivosDeclaracao;

}  // namespace database
