#pragma once

#include <QLockFile>

#include <memory>
#include <string>

namespace shell {

// Marks a working database as in use by this process for as long as the object lives, so
// that another copy of the program, cleaning the working folder, leaves it alone. The mark
// is a lock file beside the database; the lock of a process that died counts as free.
class DatabaseFileLock {
public:
    explicit DatabaseFileLock(const std::string& database_path);
    bool Locked() const { return locked_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
};

// Deletes the databases extracted by earlier starts ("ZELVANI2025_*.GDB" in the folder),
// except `keep` and those another running copy still uses; one that cannot be deleted is
// left where it is.
void ApagaBancosAnteriores(const std::string& TmpDir, const std::string& keep);

}  // namespace shell
