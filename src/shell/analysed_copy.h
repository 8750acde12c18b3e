#pragma once

#include <filesystem>
#include <string>

namespace shell {

// The analysed file as a delivery packs it: copied into the program's temp folder in the one
// pass that digests it, so that the archive holds exactly the bytes compared with the run's
// digest, whatever happens to the file while the archive is built. The copy keeps the file's
// own name, which the digest file names. It is removed when this goes away.
class CopiaDoAnalisado {
public:
    CopiaDoAnalisado(const std::string& appPath, const std::string& analisado);
    ~CopiaDoAnalisado();
    CopiaDoAnalisado(const CopiaDoAnalisado&) = delete;
    CopiaDoAnalisado& operator=(const CopiaDoAnalisado&) = delete;

    // Makes the copy and gives the SHA-256 of its bytes, as a run takes it; std::runtime_error
    // naming the file that could not be read or written.
    std::string Copia();
    const std::string& Caminho() const { return caminho_; }

private:
    std::string appPath_;
    std::string analisado_;
    std::string caminho_;
};

}  // namespace shell
