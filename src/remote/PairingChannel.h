#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

namespace nokra {

// How `nokra-cli pair` reaches the server running for this user: a local
// socket in the user's runtime folder, which only this user may open. Each
// connection is answered with a fresh pairing code.
class PairingChannel : public QObject {
    Q_OBJECT
public:
    explicit PairingChannel(std::function<QString()> freshCode, QObject* parent = nullptr);
    ~PairingChannel() override;
    // False with a reason when another server of this user has it.
    bool Open(QString& error);

    // The socket's name for this user.
    static QString Name();

private:
    std::function<QString()> freshCode_;
    std::unique_ptr<QLocalServer> server_;
};

// Asks the running server for a fresh code: nothing, with the reason, when
// no server runs for this user.
std::optional<QString> AskFreshPairingCode(QString& error);

} // namespace nokra
