#include "app/NokraView.h"

#include "app/DocumentPrompts.h"
#include "app/NokraDoc.h"
#include "platform/ImageSurface.h"

#include <QPainter>

namespace nokra {

CNokraView::CNokraView(CNokraDoc& document, DocumentPrompts& prompts, QWidget* parent)
    : QWidget(parent), document_(document), prompts_(prompts)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    dataFileTimer_.setSingleShot(true);
    connect(&dataFileTimer_, &QTimer::timeout, this, &CNokraView::AskForDataFile);
    connect(&document_, &CNokraDoc::ViewsNeedUpdate, this, &CNokraView::Refresh);
}

void CNokraView::OnInitialUpdate()
{
    if (!document_.IsDataLoaded())
        dataFileTimer_.start(kFirstDataFileAskMs);
    Refresh();
}

void CNokraView::AskForDataFile()
{
    prompts_.Inform(QStringLiteral("Select the Data file"));
    document_.SelectDataFile();
    if (!document_.IsDataLoaded() && prompts_.AskYesNo(QStringLiteral("Retry ?")))
        dataFileTimer_.start(kRetryDataFileAskMs);
}

void CNokraView::Refresh()
{
    DrawFrame();
    update();
}

void CNokraView::DrawFrame()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (frame_.size() != size)
        frame_ = QImage(size, QImage::Format_RGB32);
    ImageSurface surface(frame_);
    // The sky layers come with the drawing cycle; until then the frame is
    // the plain background.
    surface.FillRect(0, 0, surface.Width(), surface.Height(), Rgb(0, 0, 0));
}

void CNokraView::paintEvent(QPaintEvent*)
{
    if (frame_.size() != size())
        DrawFrame();
    QPainter painter(this);
    painter.drawImage(0, 0, frame_);
}

void CNokraView::resizeEvent(QResizeEvent*) { Refresh(); }

} // namespace nokra
