// One running copy per user: a lock file in the user's runtime folder, released when the process ends, and
// a local socket beside it through which a later start hands its request to the running copy.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

class SingleInstance {
public:
    explicit SingleInstance(const QString& name);

    // True when this is the only copy. A lock left behind by a process that is gone is taken over.
    bool TryLock();
    QString LockPath() const { return path; }
    // Why TryLock failed when no other copy holds the lock (folder missing, no permission).
    QString ErrorText() const;

private:
    QString path;
    QLockFile lock;
};

// Messages from a later start to the running copy: a few lines of text, each message ended by an empty
// line and answered with a receipt. The socket lives in the user's runtime folder and is open to the user
// alone; still, the running copy checks every line before it acts on it.
class InstanceChannel : public QObject {
public:
    // More than this in one message, and the message is dropped.
    static constexpr qsizetype kMaxMessageBytes = 64 * 1024;
    static constexpr qsizetype kMaxLines = 64;

    explicit InstanceChannel(const QString& name);
    ~InstanceChannel() override;

    // The running copy (the holder of the lock): takes over the socket and hands each complete message's
    // lines to onMessage. False, with the reason in *error, when it cannot listen.
    bool Listen(std::function<void(const QStringList&)> onMessage, QString* error = nullptr);
    // A later start: hands the lines (none: just come forward) to the running copy. False when no copy
    // took them within the time.
    bool Send(const QStringList& lines, int timeoutMs = 3000) const;
    QString SocketPath() const { return path; }

private:
    void Accept();
    void Read(QLocalSocket* socket);

    QString path;
    QLocalServer* server = nullptr;
    std::function<void(const QStringList&)> onMessage;
};

}  // namespace platform
