/*
 * Joins the observing lists to the rest of the window: the list dialog and the add and mark-seen
 * actions come in here, and the work is passed on to the list functions, the finder, the telescope
 * and the prompts. No list is held in memory; each call asks afresh for the folder and, where
 * needed, the current list's name. Objects are looked up in the document's name index. Failures
 * come back as text for the caller to show. Turning to an object runs through the finder first,
 * and the telescope follows only after the finder has succeeded.
 */
#include "app/ObservingSession.h"

#include "app/ObjectFinder.h"
#include "app/TapInformation.h"
#include "app/TelescopeSession.h"
#include "app/ViewServices.h"
#include "catalogue/NameIndex.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "observing/ListEditing.h"
#include "observing/ListImport.h"
#include "observing/ListStore.h"
#include "observing/NightPlan.h"
#include "observing/PlanPlot.h"
#include "platform/AccountName.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"
#include "telescope/TelescopeMount.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QJsonObject>

namespace nokra {
namespace {

constexpr const char* kSection = "LIST";
constexpr const char* kKeyCurrent = "CURRENT";

// Looked up under the context "ObservingList", not the class name; translations are found only
// under that context.
QString Tr(const char* text) { return QCoreApplication::translate("ObservingList", text); }

} // namespace

// All of these are kept as references, so each must outlive the session.
ObservingSession::ObservingSession(ViewServices& view, CNokraDoc& document, Profile& profile, DocumentPrompts& prompts,
                                   const Clock& clock, ObjectFinder& finder, TapInformation& information,
                                   TelescopeSession& telescope)
    : view_(view), document_(document), profile_(profile), prompts_(prompts), clock_(clock), finder_(finder),
      information_(information), telescope_(telescope)
{
    // The finder keeps this callback with a bare pointer to the session, so the session must still
    // exist whenever the "Find..." dialog can add a name.
    finder_.SetAddToList([this](const QString& name) { return AddToCurrent(name); });
}

void ObservingSession::ShowLists()
{
    CObservingListDlg dialog(*this, view_.Widget());
    RunDialog(runner_, dialog);
}

// Success and failure both come back as the note to show; a caller cannot tell them apart except
// by the text. The two-argument arg() fills both places in one pass, so a "%2" inside an object's
// name stays as it is.
QString ObservingSession::AddToCurrent(const QString& name)
{
    QString error;
    const QString list = CurrentList();
    if (!AddToList(list, name, error))
        return error;
    return Tr("%1 を %2 に加えました").arg(name, list);
}

void ObservingSession::AddTappedToList()
{
    const QString name = information_.TappedObject().value("name").toString();
    if (name.isEmpty()) {
        view_.ShowStatus(Tr("加える天体をタップしてください"));
        return;
    }
    view_.ShowStatus(AddToCurrent(name));
}

bool ObservingSession::AddToList(const QString& list, const QString& object, QString& error)
{
    // The shared pointer keeps the index alive for the whole call, as the reference taken from it
    // owns nothing.
    const std::shared_ptr<const NameIndex> names = document_.Names();
    const NameIndex& index = *names;
    // Asked before the adding: afterwards the list exists either way, and a new one could not be
    // told from an old one.
    const bool made = !ReadStoredList(ListsFolder(), list).exists;
    // The nokra:: is needed, since the member of the same name hides the free function.
    if (!nokra::AddToList(ListsFolder(), list, index, object, {}, error))
        return false;
    // Said once: a new list goes to the user's own folder while the data
    // folder cannot be written.
    if (const QString fallback = FallbackListsFolder(ListsFolder()); made && !fallback.isEmpty() && !toldFallback_) {
        // Kept in memory only, so the next session tells it once more.
        toldFallback_ = true;
        view_.ShowStatus(Tr("%1 に書き込めないので、新しいリストは %2 に作ります").arg(ListsFolder(), fallback));
    }
    return true;
}

bool ObservingSession::MarkSeen(const QString& list, const QString& object, const QString& note, QString& error)
{
    return nokra::MarkSeen(ListsFolder(), list, object, SeenNow(note), error);
}

QString ObservingSession::ListsFolder() { return nokra::ListsFolder(document_.GetDataFolder()); }

QString ObservingSession::CurrentList()
{
    const QString stored = profile_.GetProfileString(kSection, kKeyCurrent, QString()).trimmed();
    // An empty name, or one that ListNameError objects to, gives the default list; the stored
    // value is left as it is.
    return stored.isEmpty() || !ListNameError(stored).isEmpty() ? Tr("観測リスト") : stored;
}

void ObservingSession::SetCurrentList(const QString& name) { profile_.WriteProfileString(kSection, kKeyCurrent, name); }

Sighting ObservingSession::SeenNow(const QString& note)
{
    // The time is the clock's, not the chart's, so a sighting noted while the chart shows another
    // date still carries the real time.
    return SightingAt(view_.State().settings, clock_.UtcNow().Universal(), note);
}

bool ObservingSession::TurnTo(const QString& name)
{
    // False also for an object below the horizon, so no slew is offered to one.
    if (!finder_.FindAndShow(name))
        return false;
    // Null when no link was made; asking here does not make one.
    const TelescopeMount* link = telescope_.LinkIfMade();
    if (link != nullptr && link->m_status != LinkStatus::NotConnected
        && prompts_.AskYesNo(Tr("望遠鏡を %1 に向けますか?").arg(name))) {
        // Once the frame shows it, at the point it is drawn.
        finder_.AfterShown([this] { telescope_.GotoPopupPoint(); });
    }
    return true;
}

std::vector<ListEntry> ObservingSession::Resolve(std::vector<ListEntry> entries, QStringList& notFound)
{
    const std::shared_ptr<const NameIndex> names = document_.Names();
    const NameIndex& index = *names;
    ResolvedList resolved = ResolveEntries(index, std::move(entries));
    notFound = resolved.notFound;
    // A member of a local is not moved by a plain return, which would copy the whole list.
    return std::move(resolved.entries);
}

QImage ObservingSession::PlanPicture(const ObservingList& list, QStringList& lines)
{
    const std::shared_ptr<const NameIndex> names = document_.Names();
    const NameIndex& index = *names;
    const ViewSettings& place = view_.State().settings;
    // Tonight: the night that began on the shown date, or before dawn on
    // the one before.
    astro::DateTime local = LocalTimeOf(place, ShownUniversalTime(view_.State()));
    // At 02:30 on 1 March the night is that of the last day of February; at 12:00 or later it is
    // the shown date's own.
    if (local.hour < 12)
        astro::SubtractTimeSpan(local, astro::MakeTimeSpan(0, 24, 0, 0));
    // The 30 is the altitude limit in degrees, which the lines below spell out as 30°; the two
    // must change together.
    const NightPlan plan = PlanNight(list, index, place, local.year, local.month, local.day, 30);
    const auto hhmm = [&](const astro::DateTime& utc) {
        const astro::DateTime t = LocalTimeOf(place, utc);
        return QString::asprintf("%02d:%02d", t.hour, t.minute);
    };
    if (plan.dark.dusk && plan.dark.dawn)
        lines << Tr("暗い時間: %1 - %2").arg(hhmm(*plan.dark.dusk), hhmm(*plan.dark.dawn));
    else
        lines << Tr("天文薄明の終わらない夜です");
    for (const PlanItem& item : plan.items)
        lines << Tr("%1  %2  高度 %3°  30°以上 %4 分")
                     .arg(hhmm(item.best), item.name)
                     .arg(item.bestAltitudeDeg, 0, 'f', 0)
                     .arg(item.minutesAbove);
    if (!plan.neverAbove.isEmpty())
        lines << Tr("30°に届かない: %1").arg(plan.neverAbove.join(QStringLiteral(", ")));
    if (!plan.unplaced.isEmpty())
        lines << Tr("位置の分からない: %1").arg(plan.unplaced.join(QStringLiteral(", ")));
    return nokra::PlanPicture(plan, place, 440, 280);
}

QString ObservingSession::ChooseFileToOpen(const QString& filter) { return prompts_.ChooseFileToOpen({}, filter); }

QString ObservingSession::ChooseFileToSave(const QString& proposed, const QString& filter)
{
    return prompts_.ChooseFileToSave(proposed, filter);
}

QString ObservingSession::AskText(const QString& question, const QString& initial)
{
    if (answer_)
        return answer_(question, initial);
    // Cancelling gives an empty string, the same as an empty answer.
    return QInputDialog::getText(view_.Widget(), Tr("観測リスト"), question, QLineEdit::Normal, initial, nullptr, {},
                                 Qt::ImhPreferLatin);
}

bool ObservingSession::AskYesNoDefaultNo(const QString& question) { return prompts_.AskYesNoDefaultNo(question); }

QString ObservingSession::ObserverName()
{
    QString stored = profile_.GetProfileString("OBSERVER", "NAME", QString()).trimmed();
    if (!stored.isEmpty())
        return stored;
    QString given = AskText(Tr("観測記録に書く観測者の名前:"), AccountFullName()).trimmed();
    // An empty or cancelled answer is not stored, so the question comes again next time.
    if (!given.isEmpty()) {
        profile_.WriteProfileString("OBSERVER", "NAME", given);
        profile_.Commit();
    }
    return given;
}

void ObservingSession::Tell(const QString& text) { prompts_.Inform(text); }

} // namespace nokra
