// CInstanceLink: the message, its check, and the two ends of the local socket.
#include "ui/frame/CInstanceLink.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>
#include <memory>

#include "ui/frame/AccountName.h"

namespace {

constexpr char kRaise[] = "ORVALIS1 RAISE";
constexpr char kOpen[] = "ORVALIS1 OPEN ";
// The whole message: the longer header and the longest path.
constexpr qsizetype kMaxMessageBytes = sizeof kOpen - 1 + kMaxInstancePathBytes;
// How long a connection may take to deliver its message.
constexpr int kReadTimeoutMs = 2000;

bool HasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

}  // namespace

QByteArray InstanceMessage(const CInstanceRequest& request) {
    if (request.path.isEmpty()) return QByteArray(kRaise);
    return QByteArray(kOpen) + request.path.toUtf8();
}

std::optional<CInstanceRequest> ParseInstanceMessage(const QByteArray& message) {
    if (message == kRaise) return CInstanceRequest{};
    if (!message.startsWith(kOpen) || message.size() > kMaxMessageBytes) return std::nullopt;
    const QByteArray bytes = message.mid(sizeof kOpen - 1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8(bytes);
    if (utf8.hasError() || path.isEmpty() || HasControlCharacter(path) ||
        !QDir::isAbsolutePath(path))
        return std::nullopt;
    return CInstanceRequest{path};
}

QString InstanceServerName(const QString& runtimeDir) {
    // The folder is the user's own; the name also carries the account, for systems where the
    // folder falls back to a shared one.
    const QByteArray user = AccountUserName().toUtf8();
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(user, QCryptographicHash::Sha256).toHex().left(16));
    return QDir(runtimeDir).filePath(QStringLiteral("orvalis-") + tag + QStringLiteral(".socket"));
}

bool SendInstanceRequest(const QString& serverName, const CInstanceRequest& request,
                         int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::WriteOnly);
    if (!socket.waitForConnected(timeoutMs)) return false;
    const QByteArray message = InstanceMessage(request);
    if (socket.write(message) != message.size()) return false;
    if (!socket.waitForBytesWritten(timeoutMs) && socket.bytesToWrite() > 0) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return true;
}

CInstanceServer::CInstanceServer(QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)) {
    // Only the user who runs the program can connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CInstanceServer::Accept);
}

CInstanceServer::~CInstanceServer() {
    m_server->close();
}

bool CInstanceServer::Listen(const QString& serverName) {
    if (m_server->listen(serverName)) return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError) return false;
    QLocalServer::removeServer(serverName);
    return m_server->listen(serverName);
}

void CInstanceServer::Accept() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Read until the sender closes; a message that grows past its limit or takes too long
        // is dropped with its connection.
        auto buffer = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, &QLocalSocket::abort);
        const auto take = [socket, buffer] {
            if (buffer->size() > kMaxMessageBytes) return;
            buffer->append(socket->read(kMaxMessageBytes + 1 - buffer->size()));
            if (buffer->size() > kMaxMessageBytes) socket->abort();
        };
        const auto finish = [this, socket, buffer, done, take] {
            if (*done) return;
            *done = true;
            take();
            socket->deleteLater();
            if (const std::optional<CInstanceRequest> request = ParseInstanceMessage(*buffer))
                emit requested(*request);
        };
        connect(socket, &QLocalSocket::readyRead, socket, take);
        connect(socket, &QLocalSocket::disconnected, this, finish);
        timer->start(kReadTimeoutMs);
        // Closed by the sender before the connection was taken up: what it wrote is there.
        if (socket->state() != QLocalSocket::ConnectedState) finish();
    }
}
