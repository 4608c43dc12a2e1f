// Replays inputs through a fuzz target as an ordinary test: the seed corpus
// and every crash file found so far, so that a fixed fault stays fixed.
#include "FuzzTarget.h"
#include "support/PinnedEnvironment.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    PinLocaleAndZone();
    QCoreApplication application(argc, argv);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QStringList files;
        // A folder is searched with its subfolders, a file is taken as it is, and a path that is
        // neither adds nothing.
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else if (QFileInfo(path).isFile()) {
            files << path;
        }
        // The iterator promises no order; sorting makes runs over the same files comparable.
        files.sort();
        for (const QString& file : files) {
            // Dot files and Markdown notes may lie beside the inputs and are not replayed, even
            // when named directly.
            if (QFileInfo(file).fileName().startsWith('.') || file.endsWith(".md"))
                continue;
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = input.readAll();
            std::printf("replay %s (%lld bytes)\n", qPrintable(file), static_cast<long long>(bytes.size()));
            // Flushed before the call, so that after a crash the last line shown names the input
            // that caused it.
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()));
            ++replayed;
        }
    }
    std::printf("%d inputs replayed\n", replayed);
    // A run that replayed nothing fails, so a mistyped path or empty folder cannot pass as a
    // success.
    return replayed > 0 ? 0 : 1;
}
