/*
 * Reads a whole file into memory under a size limit, checking it twice: first by path, then
 * through the open descriptor. A refusal fills error and returns nothing, with any opened
 * descriptor closed first. The size seen through the descriptor fixes the buffer, so bytes
 * appended later are not read.
 */
#include "platform/FileRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nokra {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FileRead", text); }

QString TooLarge(const QString& path, qint64 largest)
{
    // The shift rounds the shown limit down: 1536 KB reads as 1 MB.
    return largest >= (1 << 20) ? Tr("ファイルが大きすぎます (%1 MB まで): %2").arg(largest >> 20).arg(path)
                                : Tr("ファイルが大きすぎます (%1 KB まで): %2").arg(largest >> 10).arg(path);
}

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 largest, QString& error)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        error = Tr("普通のファイルではありません: %1").arg(path);
        return std::nullopt;
    }
    if (info.size() > largest) {
        error = TooLarge(path, largest);
        return std::nullopt;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = Tr("読めません: %1 (%2)").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    // From here the checks concern the opened file itself, which a rename of the path can no
    // longer change.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = Tr("普通のファイルではありません: %1").arg(path);
        return std::nullopt;
    }
    if (st.st_size > largest) {
        ::close(fd);
        error = TooLarge(path, largest);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size));
    qsizetype done = 0;
    // One read may deliver less than asked, so the loop goes on from done; an interrupted call is
    // simply repeated.
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    bytes.truncate(done); // a file that shrank meanwhile: what it holds now
    return bytes;
}

} // namespace nokra
