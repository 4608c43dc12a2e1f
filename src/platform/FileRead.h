#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace nokra {

// The bytes of a regular file of at most largest bytes, or nothing with the
// reason. A pipe, a device, a folder or a file too large is refused before
// a byte is read: the file is opened without waiting (a FIFO cannot hold
// the caller), and what was opened is checked again, so a path swapped
// between the look and the open is refused too.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 largest, QString& error);

} // namespace nokra
