#pragma once

#include <QTimer>

namespace nokra {

class CNokraDoc;
class DocumentPrompts;
class ViewServices;

// What the view watches from its start: the catalogue (timer 998 asks for
// the data file while none is loaded) and the free memory (timer 997 notes
// when it runs low).
class ResourceWatch {
public:
    ResourceWatch(ViewServices& view, CNokraDoc& document, DocumentPrompts& prompts);

    // Starts both watches; the data-file question waits seven seconds.
    void Start();
    // "Select the Data file", the file dialog, and "Retry ?" while no
    // catalogue is loaded.
    void AskForDataFile();
    bool DataFileAskPending() const { return askDataFile_.isActive(); }

private:
    void OnMemoryWatch();

    ViewServices& view_;
    CNokraDoc& document_;
    DocumentPrompts& prompts_;
    QTimer memoryWatch_; // 997
    QTimer askDataFile_; // 998
};

} // namespace nokra
