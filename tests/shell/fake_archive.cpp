#include "fake_archive.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace shelltest {

namespace {

constexpr std::string_view kMagic = "FAKEZIP\n";

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

void FakeArchive::Write(const std::string& path, const std::string& password, const Members& members) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << kMagic << password << '\n';
    // The size line lets Read take exactly that many bytes, so a member may contain newlines or
    // any other byte.
    for (const auto& [name, bytes] : members) out << name << '\n' << bytes.size() << '\n' << bytes;
}

FakeArchive::Members FakeArchive::Read(const std::string& path, std::string* password) {
    const std::string all = Slurp(path);
    // A file that does not begin with the magic line is rejected before anything else is parsed.
    if (!all.starts_with(kMagic)) throw std::runtime_error("not an archive: " + path);
    std::istringstream in(all.substr(kMagic.size()));
    std::string pass;
    std::getline(in, pass);
    if (password) *password = pass;
    Members members;
    std::string name, size;
    // Parsing stops when a name and size pair cannot be read, so trailing data without a size line
    // is ignored.
    while (std::getline(in, name) && std::getline(in, size)) {
        // std::stoul throws on a size line that is not a number.
        std::string bytes(std::stoul(size), '\0');
        // Fewer bytes than the size promised is reported as a truncated archive.
        if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            throw std::runtime_error("truncated archive: " + path);
        }
        // A repeated member name keeps the bytes of its last occurrence.
        members[name] = std::move(bytes);
    }
    return members;
}

void FakeArchive::Talvez(const char* operation) const {
    if (ao_chamar) ao_chamar(operation);
    // The hook runs before the failure check, so it also sees calls that then fail.
    if (falha_em == operation) throw std::runtime_error(std::string(operation) + " failed");
}

bool FakeArchive::SenhaOK(const std::string& FileName, const std::string& Password) {
    Talvez("SenhaOK");
    std::string password;
    const Members members = Read(FileName, &password);
    // An archive with no members fails the check even when the password matches.
    return !members.empty() && password == Password;
}

bool FakeArchive::AbrirArquivoZIP(const std::string& FileName, const std::string& Password, std::uint16_t Mode) {
    Talvez("AbrirArquivoZIP");
    path_ = FileName;
    password_ = Password;
    writing_ = Mode == shell::kModoCriacao;
    // In creation mode the existing file is not read, so its members are replaced when the archive
    // is closed.
    members_ = writing_ ? Members{} : Read(FileName);
    return true;
}

bool FakeArchive::Extrair(const std::string& DirName, const std::string& FileName) {
    Talvez("Extrair");
    // Only the file name part is used to find the member; any folder in FileName is ignored.
    const auto member = members_.find(NameOf(FileName));
    if (member == members_.end()) throw std::runtime_error("no member " + FileName);
    std::ofstream out(std::filesystem::path(DirName) / member->first, std::ios::binary | std::ios::trunc);
    out << member->second;
    return true;
}

bool FakeArchive::Zipar(const std::string& FileName) {
    Talvez("Zipar");
    members_[NameOf(FileName)] = Slurp(FileName);
    return true;
}

bool FakeArchive::Renomear(const std::string& FileName, const std::string& NewFileName) {
    Talvez("Renomear");
    // The map node is taken out and its key changed, so the member's bytes move to the new name
    // without being copied.
    auto node = members_.extract(NameOf(FileName));
    if (node.empty()) throw std::runtime_error("no member " + FileName);
    node.key() = NameOf(NewFileName);
    members_.insert(std::move(node));
    return true;
}

void FakeArchive::FecharArquivoZIP() {
    // Changes made while the archive was open for reading are dropped; only creation mode writes
    // the file.
    if (writing_ && !path_.empty()) Write(path_, password_, members_);
    path_.clear();
    members_.clear();
    writing_ = false;
}

}  // namespace shelltest
