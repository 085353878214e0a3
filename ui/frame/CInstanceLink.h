// CInstanceLink: how a second copy of the program hands its command line to the copy that
// runs already. The running copy listens on a local socket that only its own user can reach;
// a second copy sends one short message, "raise the window" or "open this path", and ends.
// Nothing else is understood: a message that is not exactly one of the two is dropped.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;

// The longest path a message may carry, in bytes of UTF-8.
inline constexpr qsizetype kMaxInstancePathBytes = 4096;

struct CInstanceRequest {
    // Empty: only raise the window.
    QString path;
    bool operator==(const CInstanceRequest&) const = default;
};
Q_DECLARE_METATYPE(CInstanceRequest)

// The message for a request: "ORVALIS1 RAISE" or "ORVALIS1 OPEN " and the path in UTF-8.
QByteArray InstanceMessage(const CInstanceRequest& request);
// The request a message holds, if it is one: the exact header, and for OPEN an absolute path
// of valid UTF-8 of at most kMaxInstancePathBytes bytes without control characters.
std::optional<CInstanceRequest> ParseInstanceMessage(const QByteArray& message);

// The socket's name for this user: a path in `runtimeDir` (the user's own runtime folder).
QString InstanceServerName(const QString& runtimeDir);

// Sends `request` to the copy listening on `serverName`; false when none answered within
// `timeoutMs` or the message could not be written.
bool SendInstanceRequest(const QString& serverName, const CInstanceRequest& request,
                         int timeoutMs = 2000);

// The running copy's end: listens on the name and emits `requested` for each valid message.
class CInstanceServer : public QObject {
    Q_OBJECT
public:
    explicit CInstanceServer(QObject* parent = nullptr);
    ~CInstanceServer() override;
    // Starts listening; a socket left behind by a copy that ended without closing it is
    // replaced (the caller holds the one-copy lock, so no other copy can be using it).
    bool Listen(const QString& serverName);

signals:
    void requested(const CInstanceRequest& request);

private:
    void Accept();
    QLocalServer* m_server;
};
