// The link between a second copy and the running one: which messages are taken, and the two
// ends of the socket in one process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ui/frame/CInstanceLink.h"

namespace {

// Checks the text messages by which a second copy hands its request to the running one, first as
// plain bytes and then over a real local socket. The parsing tests need no server. The socket
// tests use a fixture that supplies a server name in a fresh temporary folder, and run sender and
// server in one thread, so a request is reported only once the test lets the event loop run.
TEST(InstanceMessage, OnlyRaiseAndOpenOfAnAbsolutePathAreTaken) {
    // The slash and the letters are one byte each in UTF-8, so the path is exactly
    // kMaxInstancePathBytes long and the case with one more "a" is the first length refused.
    const QString longest = "/" + QString(kMaxInstancePathBytes - 1, 'a');
    const struct {
        const char* name;
        // Held as bytes so that a message may contain a NUL: that case passes its length, 14 + 6 +
        // 1 + 5 = 26, or the text would end at the NUL.
        QByteArray message;
        // nullopt means refused; a request with an empty path means raise.
        std::optional<CInstanceRequest> taken;
    } cases[] = {
        {"raise", "ORVALIS1 RAISE", CInstanceRequest{}},
        {"open", "ORVALIS1 OPEN /home/u/game.kif", CInstanceRequest{"/home/u/game.kif"}},
        {"open with spaces and Japanese", QStringLiteral("ORVALIS1 OPEN /tmp/棋譜 1.kif").toUtf8(),
         CInstanceRequest{QStringLiteral("/tmp/棋譜 1.kif")}},
        {"the longest path", "ORVALIS1 OPEN " + longest.toUtf8(), CInstanceRequest{longest}},
        {"a byte longer", "ORVALIS1 OPEN " + longest.toUtf8() + "a", std::nullopt},
        {"relative path", "ORVALIS1 OPEN game.kif", std::nullopt},
        {"no path", "ORVALIS1 OPEN ", std::nullopt},
        {"raise with more", "ORVALIS1 RAISE now", std::nullopt},
        {"line break in the path", "ORVALIS1 OPEN /tmp/a\nb.kif", std::nullopt},
        {"NUL in the path", QByteArray("ORVALIS1 OPEN /tmp/a\0b.kif", 26), std::nullopt},
        {"escape in the path", "ORVALIS1 OPEN /tmp/\x1b[2Ja.kif", std::nullopt},
        {"not UTF-8", "ORVALIS1 OPEN /tmp/\xff\xfe.kif", std::nullopt},
        {"another command", "ORVALIS1 QUIT", std::nullopt},
        {"another version", "ORVALIS2 RAISE", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseInstanceMessage(c.message), c.taken);
    }
    // What a second copy sends is read back as it was meant.
    for (const CInstanceRequest& request :
         {CInstanceRequest{}, CInstanceRequest{QStringLiteral("/a/b c/棋譜.kif")}})
        EXPECT_EQ(ParseInstanceMessage(InstanceMessage(request)), request);
}

TEST(InstanceMessage, TheServerNameIsAPathInTheRuntimeFolder) {
    const QString name = InstanceServerName(QStringLiteral("/run/user/1000"));
    EXPECT_TRUE(name.startsWith(QStringLiteral("/run/user/1000/orvalis-"))) << name.toStdString();
}

class InstanceLink : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_name = InstanceServerName(m_dir.path());
    }
    // Removed with the fixture, after the server local to the test body is gone.
    QTemporaryDir m_dir;
    QString m_name;
};

TEST_F(InstanceLink, ARequestReachesTheRunningCopy) {
    CInstanceServer server;
    ASSERT_TRUE(server.Listen(m_name));
    QSignalSpy spy(&server, &CInstanceServer::requested);
    for (const CInstanceRequest& request :
         {CInstanceRequest{QStringLiteral("/tmp/棋譜.kif")}, CInstanceRequest{}}) {
        spy.clear();
        ASSERT_TRUE(SendInstanceRequest(m_name, request));
        // wait() counts only signals emitted after it starts, so the send above has to return
        // before the server handles the message.
        ASSERT_TRUE(spy.wait(3000));
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).value<CInstanceRequest>(), request);
    }
}

TEST_F(InstanceLink, NoCopyListeningIsReportedToTheSender) {
    EXPECT_FALSE(SendInstanceRequest(m_name, CInstanceRequest{}, 200));
}

// A message past its limit, or a stranger's bytes, are dropped, and the server goes on
// serving the next sender.
TEST_F(InstanceLink, ADroppedMessageLeavesTheServerListening) {
    CInstanceServer server;
    ASSERT_TRUE(server.Listen(m_name));
    QSignalSpy spy(&server, &CInstanceServer::requested);
    // The first begins like a valid open message, so its length has to rule it out; the second
    // lacks the prefix.
    for (const QByteArray& junk :
         {QByteArray("ORVALIS1 OPEN /") + QByteArray(2 * kMaxInstancePathBytes, 'x'),
          QByteArray("GET / HTTP/1.0\r\n\r\n")}) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(junk);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
        // Lets the server take in the junk; without this the count of 0 below would prove nothing.
        QTest::qWait(100);
    }
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(SendInstanceRequest(m_name, CInstanceRequest{QStringLiteral("/x.kif")}));
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_EQ(spy.at(0).at(0).value<CInstanceRequest>().path, QStringLiteral("/x.kif"));
}

// A socket left behind by a copy that ended without closing it does not keep the next copy
// from listening.
TEST_F(InstanceLink, ASocketLeftBehindIsReplaced) {
    {
        // A plain file takes the socket's place; it stays on disk when QFile closes it.
        QFile left(m_name);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    CInstanceServer server;
    EXPECT_TRUE(server.Listen(m_name));
    QSignalSpy spy(&server, &CInstanceServer::requested);
    // Shows that the name now leads to the new server, beyond Listen returning true.
    ASSERT_TRUE(SendInstanceRequest(m_name, CInstanceRequest{}));
    EXPECT_TRUE(spy.wait(3000));
}

}  // namespace
