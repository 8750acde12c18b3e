#include "shell/database_file_lock.h"

#include <filesystem>
#include <system_error>

namespace shell {

namespace {

QString LockPathOf(const std::string& database_path) { return QString::fromStdString(database_path + ".lock"); }

}  // namespace

DatabaseFileLock::DatabaseFileLock(const std::string& database_path)
    : lock_(std::make_unique<QLockFile>(LockPathOf(database_path))) {
    lock_->setStaleLockTime(0);  // only a dead owner makes a lock stale, never its age
    locked_ = lock_->tryLock(0);
}

void ApagaBancosAnteriores(const std::string& TmpDir, const std::string& keep) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(TmpDir, error)) {
        const std::string name = entry.path().filename().string();
        const bool extracted = name.size() > 16 && name.starts_with("ZELVANI2025_") && name.ends_with(".GDB");
        if (!extracted || name == keep) continue;
        QLockFile lock(LockPathOf(entry.path().string()));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;  // another copy of the program works on it
        std::filesystem::remove(entry.path(), error);
        lock.unlock();
    }
}

}  // namespace shell
