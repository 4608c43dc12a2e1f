// What is known of a tapped object, shown over the frame on the window.
#include "app/TapInformation.h"

#include "app/FrameCycle.h"
#include "app/UserDataSession.h"
#include "app/ViewServices.h"
#include "catalogue/DeepSkyRecords.h"
#include "catalogue/SkyKind.h"
#include "catalogue/SkyObject.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "interaction/HitTest.h"
#include "interaction/ObjectInformation.h"
#include "interaction/RecordTexts.h"
#include "interaction/TapPicture.h"
#include "interaction/UserTapLauncher.h"
#include "pipeline/FrameLayers.h"
#include "platform/ImageSurface.h"
#include "platform/OemText.h"
#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QWidget>

namespace nokra {
namespace {

// Compares addresses, not contents, so an equal record held elsewhere is not found. The search is
// linear and gives -1 when the record is not in the list.
int IndexIn(const SkyObjectList& list, const CSkyObject* record)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == record)
            return static_cast<int>(i);
    return -1;
}

} // namespace

TapInformation::TapInformation(ViewServices& view, CNokraDoc& document, DocumentPrompts& prompts,
                               ConstellationFiles& constellationFiles, UserDataSession& userData,
                               const ViewDelays& delays)
    : view_(view), document_(document), prompts_(prompts), constellationFiles_(constellationFiles), userData_(userData),
      delays_(delays)
{
    picture_.setSingleShot(true);
    QObject::connect(&picture_, &QTimer::timeout, [this] { ShowPendingPicture(); });
}

const CSkyObject* TapInformation::ShowObjectInfoAt(QPoint point, bool draw)
{
    int x = point.x();
    int y = point.y();
    const CSkyObject* record = FindObjectAt(view_.Frames().Drawn(), view_.State().settings.m_tapRegEnable, x, y);
    // A deep-sky record lives while a frame shows it; the tapped one stays
    // for the menus and the telescope after the frame that showed it.
    if (DeepSkyRecords* deep = document_.DeepSky())
        deep->Pin(record);
    // So does a record the frame made itself (a comet, an asteroid, one of
    // Jupiter's moons).
    if (auto held = view_.Frames().Drawn().HeldRecord(record))
        tappedFrameRecord_ = std::move(held);
    if (record == nullptr || !draw)
        return record;
    ShowInformationOf(*record, QPoint(x, y));
    return record;
}

void TapInformation::ShowInformationOf(const CSkyObject& found, QPoint at)
{
    const CSkyObject* record = &found;
    const int x = at.x();
    const int y = at.y();
    // The information is drawn over a copy of the frame on the window, in
    // the projection of that frame.
    QImage picture = view_.Frames().ShownImage();
    if (picture.isNull())
        return;
    ViewState state = view_.Frames().Shown();
    state.settings = view_.State().settings;
    const SkyKind kind = KindOf(*record);
    if ((kind == SkyKind::Planet || kind == SkyKind::JupiterMoon) && state.settings.m_planetJpeg)
        DrawPicture(picture, PlanetPicturePath(document_.GetDataFolder(), *record));
    DrawnObjectList scratch;
    ImageSurface surface(picture);
    // The constellation files are shared with the drawing thread; while it
    // draws, the tapped star's figure is left out.
    FrameContext ctx{surface, state, document_, scratch, view_.Frames().InProgress() ? nullptr : &constellationFiles_};
    layers::SiderealTime(ctx);
    layers::CharacterCell(ctx);
    layers::LatitudeTrig(ctx);
    const ObjectInformation info = DrawObjectInformation(ctx, *record, Point{x, y});

    view_.Overlay() = picture;
    lines_ = info.lines;
    view_.ClearNote();
    picture_.stop();
    pendingPicture_ = info.pendingPicturePath;
    if (!pendingPicture_.isEmpty())
        picture_.start(delays_.pictureMs);
    if (info.userTapAction >= 0)
        RunUserTapAction(info);
    view_.StartRepaintTimer(ViewTimer::InformationSeconds * 1000);
    view_.Widget()->update();
}

void TapInformation::RunUserTapAction(const ObjectInformation& info)
{
    switch (info.userTapAction) {
    case UserTapAction::ShowJpeg: DrawPicture(view_.Overlay(), info.userTapText); break;
    case UserTapAction::ExecuteProgram: {
        // A program named by a tap file runs only when the user says so, No
        // being the default; documents and addresses open as the option says.
        const QString program = UserTapProgram(info.userTapText, document_.GetDataFolder());
        if (!program.isEmpty()) {
            if (!prompts_.AskYesNoDefaultNo(QCoreApplication::translate("NokraViewTap", "Is the program executed ?\n")
                                            + program))
                break;
        } else if (view_.State().settings.m_popup2
                   && !prompts_.AskYesNo(QCoreApplication::translate("NokraViewTap", "Is the program executed ?"))) {
            break;
        }
        // Reached when no question was needed or it was answered Yes. The text returned is shown
        // only if it is not empty.
        const QString error = OpenUserTapTarget(info.userTapText, document_.GetDataFolder());
        if (!error.isEmpty())
            prompts_.Inform(error);
        break;
    }
    case UserTapAction::ShowAddIn: userData_.DrawAddInOver(view_.Overlay(), info.userTapText); break;
    default: break; // "Show Text" is drawn with the information
    }
}

void TapInformation::DrawPicture(QImage& target, const QString& path) const
{
    QString error;
    QImage picture = ReadTapPicture(path, error);
    // The error is told first, then the null image is tested by itself: a picture that is null
    // without an error text is passed over silently.
    if (!error.isEmpty())
        prompts_.StopWithCaption(QCoreApplication::translate("NokraViewTap", "JPEG Library Error"), error);
    if (picture.isNull())
        return;
    // The proportions are not kept: an 800 x 600 picture on a 400 x 400 target is squeezed to 400
    // x 400.
    if (view_.State().settings.m_stretchBlt && picture.width() != target.width())
        picture = picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ImageSurface surface(target);
    surface.DrawImage(0, 0, picture);
}

void TapInformation::ShowPendingPicture()
{
    // The overlay may have been dropped while the timer ran; then there is nothing to draw over.
    if (pendingPicture_.isEmpty() || view_.Overlay().isNull())
        return;
    DrawPicture(view_.Overlay(), pendingPicture_);
    // Cleared once drawn, so the same picture is not drawn again.
    pendingPicture_.clear();
    view_.Widget()->update();
}

QJsonObject TapInformation::TappedObject() const
{
    const CSkyObject* record = view_.State().m_tapRecord;
    if (record == nullptr)
        return {};
    // The record's own name comes first. Without one, a solar system entry gives its translated
    // designation and other records their trimmed designation label. An index of -1 in the result
    // means the record is not in that list.
    QString name = NameOf(*record);
    if (name.isEmpty())
        name = IsSolarSystemEntry(*record) ? TranslatedText("Planet", OemToWide(record->Designation().c_str()))
                                           : DesignationLabel(*record).trimmed();
    return QJsonObject{{"name", name},
                       {"catalogue", IndexIn(document_.Catalogue(), record)},
                       {"userTap", IndexIn(document_.UserTaps(), record)}};
}

} // namespace nokra
