#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace platform {
namespace {

// A client that connects and never finishes its message is let go after this long.
constexpr int kMessageTimeoutMs = 5000;
constexpr char kReceipt[] = "ok\n";

QString RuntimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The name is a plain word; anything that could leave the folder is replaced.
QString RuntimePath(QString name, const char* suffix) {
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    if (name.isEmpty() || name.startsWith(u'.')) {
        name.prepend(u'_');
    }
    return RuntimeFolder() + u'/' + name + QLatin1String(suffix);
}

}  // namespace

SingleInstance::SingleInstance(const QString& name) : path(RuntimePath(name, ".lock")), lock(path) {
    // The lock is held for the program's whole life: only a dead owner makes it stale, never its age.
    lock.setStaleLockTime(0);
}

bool SingleInstance::TryLock() {
    return lock.isLocked() || lock.tryLock(0);
}

QString SingleInstance::ErrorText() const {
    switch (lock.error()) {
        case QLockFile::NoError:
            return {};
        case QLockFile::LockFailedError:
            return QCoreApplication::translate("platform", "Another copy is running.");
        case QLockFile::PermissionError:
            return QCoreApplication::translate("platform", "No permission to create \"%1\".").arg(path);
        case QLockFile::UnknownError:
            break;
    }
    return QCoreApplication::translate("platform", "Cannot create \"%1\".").arg(path);
}

InstanceChannel::InstanceChannel(const QString& name) : path(RuntimePath(name, ".socket")) {}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::Listen(std::function<void(const QStringList&)> handler, QString* error) {
    onMessage = std::move(handler);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the lock's holder listens, so a socket already there was left by a copy that is gone.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        if (error != nullptr) {
            *error = QCoreApplication::translate("platform", "Cannot listen on \"%1\": %2")
                         .arg(path, server->errorString());
        }
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &InstanceChannel::Accept);
    return true;
}

void InstanceChannel::Accept() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        QTimer::singleShot(kMessageTimeoutMs, socket, [socket] { socket->abort(); });
    }
}

void InstanceChannel::Read(QLocalSocket* socket) {
    if (socket->bytesAvailable() > kMaxMessageBytes) {
        socket->abort();
        return;
    }
    const QByteArray pending = socket->peek(kMaxMessageBytes + 1);
    const bool emptyMessage = pending.startsWith('\n');
    const qsizetype end = emptyMessage ? 0 : pending.indexOf("\n\n");
    if (end < 0) {
        if (pending.size() > kMaxMessageBytes) {
            socket->abort();
        }
        return;  // the rest is on its way
    }
    const QByteArray message = socket->read(end + (emptyMessage ? 1 : 2));
    QStringList lines;
    if (!emptyMessage) {
        for (const QByteArray& line : message.left(end).split('\n')) {
            lines << QString::fromUtf8(line);
        }
    }
    socket->write(kReceipt);
    socket->flush();
    if (lines.size() <= kMaxLines && onMessage) {
        onMessage(lines);
    }
}

bool InstanceChannel::Send(const QStringList& lines, int timeoutMs) const {
    QByteArray message;
    for (const QString& line : lines) {
        if (line.isEmpty() || line.contains(u'\n')) {
            return false;  // would end the message early or split a line
        }
        message += line.toUtf8() + '\n';
    }
    message += '\n';
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    while (socket.bytesAvailable() < qsizetype(sizeof kReceipt - 1)) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
    }
    return socket.readAll().startsWith(kReceipt);
}

}  // namespace platform
