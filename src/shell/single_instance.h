#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace shell {

// One running copy of the program per user and executable file name. The first copy holds
// a lock file and, once its main window exists, listens on a local socket; a later start
// finds the lock taken, tells the running copy through the socket and ends.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // InstanceName: the executable's file name as started (the same program in two folders
    // is one program; two file names are two programs).
    explicit TSingleInstance(const QString& InstanceName);
    ~TSingleInstance() override;

    // True when no other copy runs; the lock is then held until this object goes.
    bool PrimeiraInstancia() const { return first_; }
    // Tells the running copy that it was started again, waiting at most `limit` for it.
    void NotificaInstanciaAtiva(std::chrono::milliseconds limit = std::chrono::milliseconds(600));
    // Starts listening for later starts (the running copy, once its main window exists).
    void Escuta();

    // The executable's file name from the path it was started with.
    static QString NomeDaInstancia(const QString& started_path);

signals:
    void OnSecondRun();

private:
    QString base_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    bool first_ = false;
};

}  // namespace shell
