#pragma once

#include "astro/Instant.h"
#include "commands/CommandView.h"
#include "platform/Colour.h"

#include <QString>
#include <QStringList>
#include <array>

namespace nokra {

class CommandBarState;
class DocumentPrompts;
struct AnimationStep;
struct DateTimeFields;
struct Equipment;
struct PlaceFields;
struct ViewSettings;
class Profile;
struct ViewState;

// Everything a command handler or update rule may act on: the view's state
// and operations, and the main window's bars. The main window provides it
// over the real view; tests provide a fake that records what was asked.
class CommandHost {
public:
    virtual ~CommandHost() = default;

    // The sky view the commands act on, handed out once. Before a view is
    // attached it is a stand-in that keeps a state and does nothing.
    virtual CommandView& Port() = 0;
    const CommandView& Port() const { return const_cast<CommandHost*>(this)->Port(); }
    // The view's state.
    ViewState& View() { return Port().State(); }
    const ViewState& View() const { return const_cast<CommandHost*>(this)->Port().State(); }
    // The window's message boxes (Tell without an icon, Stop with the stop
    // icon) and questions.
    virtual DocumentPrompts& Prompts() = 0;
    virtual bool FileExists(const QString& path) const = 0;
    // The clock's instant (universal time); none when the host has no
    // clock.
    virtual std::optional<astro::Instant> UtcNow() const = 0;
    virtual Profile& Settings() = 0;
    // The date and time dialog and the interval dialog, filled with the
    // values handed in; false when cancelled.
    virtual bool AskDateTime(DateTimeFields& fields) = 0;
    virtual bool AskInterval(AnimationStep& step) = 0;
    // The location dialog, filled with the place handed in.
    virtual bool AskLocation(PlaceFields& place) = 0;
    // Option page 0..3, filled from the settings handed in; on OK the page's
    // values are written into them.
    virtual bool AskOptionPage(int page, ViewSettings& settings) = 0;
    // The colour dialog editing the table in place: 1 OK, 2 cancel,
    // 7 "Initialize".
    virtual int EditColours(std::array<Colour, 48>& colours) = 0;
    // The constellation selection dialog; false when cancelled.
    virtual bool AskConstellations(bool& selectOnly, std::array<std::array<char, 4>, 100>& selected) = 0;
    // The equipment dialog editing the instruments and the zoom view's
    // orientation in place; false when cancelled.
    virtual bool AskEquipment(Equipment& equipment, int& orientation) = 0;
    // Shows one day's Today list; true when "Tommorow" was pressed.
    virtual bool ShowTodayList(const QString& header, const QStringList& lines) = 0;
    virtual void ShowAbout() = 0;
    // The phone remote's dialog (the window's server for phones); nothing
    // where there is none.
    virtual void ShowPhoneRemote() {}
    // Ends the program as the window's close would.
    virtual void Exit() = 0;

    // The main window's bars.
    virtual CommandBarState& Bars() = 0;
    const CommandBarState& Bars() const { return const_cast<CommandHost*>(this)->Bars(); }
    // The bars follow a change of their state; a rebuilt band also makes the
    // view re-read its client area.
    virtual void BarsChanged(bool bandRebuilt) = 0;
    // Opens the "▲" bar menu.
    virtual void PopupBarMenu() = 0;
    // Opens the action-key menu (posted as message 2049).
    virtual void PopupActionKeyMenu() = 0;
};

} // namespace nokra
