// The settings file: any bytes as Nokra.ini, read as the view reads it.
#include "FuzzTarget.h"
#include "platform/Profile.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath("Nokra.ini");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    nokra::Profile profile(path);
    const nokra::ViewSettings settings = nokra::LoadViewSettings(profile);
    (void)settings;
    return 0;
}
