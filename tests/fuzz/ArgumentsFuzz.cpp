// The command line's values: --set assignments, dates, places and numbers.
#include "FuzzTarget.h"
#include "document/ValueText.h"
#include "settings/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One input feeds each parser below. fromUtf8 replaces malformed sequences, so they meet
    // arbitrary text, though not the raw invalid bytes.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    nokra::ViewSettings settings = nokra::DefaultViewSettings();
    (void)nokra::ApplySettingOverride(settings, text, error);
    (void)nokra::ParseDateTime(text, true, error);
    (void)nokra::ParseDateTime(text, false, error);
    (void)nokra::ParseDegMin(text, 90, error);
    (void)nokra::ParseInt(text, -12, 12, error);
    // Rejected text is an ordinary outcome, so results and messages are ignored.
    return 0;
}
