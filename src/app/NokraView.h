#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace nokra {

class CNokraDoc;
class DocumentPrompts;

// The window in which the sky is shown. Each frame is drawn completely into
// an off-screen image of the client size, which a repaint copies to the
// window.
class CNokraView : public QWidget {
    Q_OBJECT
public:
    // After the first update the user is asked for the catalogue this long
    // after start when none was loaded; a retry asks again after 5 s.
    static constexpr int kFirstDataFileAskMs = 7000;
    static constexpr int kRetryDataFileAskMs = 5000;

    CNokraView(CNokraDoc& document, DocumentPrompts& prompts, QWidget* parent = nullptr);

    // Called once the window exists: starts the data-file question when no
    // catalogue was loaded.
    void OnInitialUpdate();
    // Redraws the frame and repaints the window.
    void Refresh();

    const QImage& Frame() const { return frame_; }
    // The data-file question: "Select the Data file", the file dialog, and
    // "Retry ?" while no catalogue is loaded.
    void AskForDataFile();
    bool DataFileAskPending() const { return dataFileTimer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawFrame();

    CNokraDoc& document_;
    DocumentPrompts& prompts_;
    QImage frame_;
    QTimer dataFileTimer_;
};

} // namespace nokra
