#include "shell/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace shell {

namespace {

// The user's own runtime folder: another user's copy of the program never meets this one.
QString RuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath() + QStringLiteral("/zelvani-") + qEnvironmentVariable("USER");
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

QString TSingleInstance::NomeDaInstancia(const QString& started_path) { return QFileInfo(started_path).fileName(); }

TSingleInstance::TSingleInstance(const QString& InstanceName)
    : base_(RuntimeFolder() + u'/' + InstanceName + QStringLiteral(".instancia")),
      lock_(std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"))) {
    lock_->setStaleLockTime(0);  // held for the whole run: only a dead owner frees it
    first_ = lock_->tryLock(0);
}

TSingleInstance::~TSingleInstance() {
    if (server_) server_->close();
}

void TSingleInstance::NotificaInstanciaAtiva(std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    QLocalSocket socket;
    socket.connectToServer(base_ + QStringLiteral(".socket"), QIODevice::WriteOnly);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return;
    socket.write("1", 1);
    socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
    socket.disconnectFromServer();
}

void TSingleInstance::Escuta() {
    if (!first_ || server_) return;
    const QString name = base_ + QStringLiteral(".socket");
    // A socket left by a copy that died: the lock says it is ours now.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* connection = server_->nextPendingConnection()) {
            connection->disconnectFromServer();
            connection->deleteLater();
            emit OnSecondRun();
        }
    });
    server_->listen(name);
}

}  // namespace shell
