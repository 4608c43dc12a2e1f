/*
 * Runs two single-shot timers from Start(): one reads the free physical memory and is started
 * again after each reading, the other, used only while no data is loaded, asks for the data file.
 * That question comes back only if the selection left nothing loaded and the user agrees to retry.
 */
#include "app/ResourceWatch.h"

#include "app/ViewMessages.h"
#include "app/ViewServices.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "platform/MemoryInfo.h"

#include <QCoreApplication>

namespace nokra {

ResourceWatch::ResourceWatch(ViewServices& view, CNokraDoc& document, DocumentPrompts& prompts)
    : view_(view), document_(document), prompts_(prompts)
{
    memoryWatch_.setSingleShot(true);
    QObject::connect(&memoryWatch_, &QTimer::timeout, [this] { OnMemoryWatch(); });
    askDataFile_.setSingleShot(true);
    QObject::connect(&askDataFile_, &QTimer::timeout, [this] { AskForDataFile(); });
}

void ResourceWatch::Start()
{
    memoryWatch_.start(ViewTimer::MemoryWatchMs);
    if (!document_.IsDataLoaded())
        askDataFile_.start(ViewTimer::FirstDataFileAskMs);
}

void ResourceWatch::AskForDataFile()
{
    prompts_.Inform(QCoreApplication::translate("NokraView", "Select the Data file"));
    document_.SelectDataFile();
    if (!document_.IsDataLoaded() && prompts_.AskYesNo(QCoreApplication::translate("NokraView", "Retry ?")))
        askDataFile_.start(ViewTimer::RetryDataFileAskMs);
}

void ResourceWatch::OnMemoryWatch()
{
    memoryWatch_.stop();
    const std::int64_t available = AvailablePhysicalMemory();
    // A negative reading is treated like ample memory: no note, and the usual interval goes on.
    // Exactly kLowMemoryBytes already counts as low.
    if (available < 0 || available > kLowMemoryBytes) {
        memoryWatch_.start(ViewTimer::MemoryWatchMs);
        return;
    }
    view_.ShowStatus(LowMemoryNote(available));
    memoryWatch_.start(ViewTimer::LowMemoryWatchMs);
}

} // namespace nokra
