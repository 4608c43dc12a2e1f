#pragma once

#include "platform/Clock.h"
#include "platform/Colour.h"

#include <QString>
#include <array>

namespace nokra {

class CommandBarState;
class CSkyObject;
struct AnimationStep;
struct DateTimeFields;
struct PlaceFields;
struct ViewSettings;
class Profile;
struct ViewState;
class TelescopeActions;
class UserDataActions;

// Everything a command handler or update rule may act on: the view's state
// and operations, and the main window's bars. The main window provides it
// over the real view; tests provide a fake that records what was asked.
class CommandHost {
public:
    virtual ~CommandHost() = default;

    // The view.
    virtual ViewState& View() = 0;
    const ViewState& View() const { return const_cast<CommandHost*>(this)->View(); }
    virtual void Refresh() = 0;
    virtual void SaveSettings() = 0;
    // The next frame starts from an empty picture (nothing drawn over).
    virtual void RestartFrames() = 0;
    // Marks the catalogue records of the selected constellations for drawing.
    virtual void RebuildSelectionMask() = 0;
    // A status note at the bottom-left corner of the view.
    virtual void ShowNote(const QString& text) = 0;
    // An information message box, one without an icon, and one with the
    // stop icon.
    virtual void Inform(const QString& text) = 0;
    virtual void Tell(const QString& text) = 0;
    virtual void Error(const QString& text) = 0;
    virtual bool FileExists(const QString& path) const = 0;
    virtual QString ConstellationLinePath() const = 0;
    virtual QString ConstellationFigurePath() const = 0;
    virtual ClockTime Now() const = 0;
    virtual Profile& Settings() = 0;
    // Draws the ground-scale labels onto the window for a few seconds.
    virtual void FlashGroundScale() = 0;
    // Shows the zoom navigator again after a tap hid it.
    virtual void ShowNavigator() = 0;
    // Opens the "You can see ..." list a second later, once the menu that
    // asked for it has closed.
    virtual void StartSearch() = 0;
    // Opens "Find...": an object chosen by name is turned to in the zoom view
    // and becomes the tapped object.
    virtual void FindByName() = 0;
    // Mark record i (0..2: the marks "1", "2", "3").
    virtual CSkyObject& Mark(int i) = 0;
    // The timers of the time stepping: the animation tick (first tick after
    // 100 ms) and the automatic update (every minute).
    virtual void SetAnimationTimer(bool run) = 0;
    virtual void SetAutoUpdateTimer(bool run) = 0;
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
    // The Today list, day after day while "Tommorow" is pressed.
    virtual void ShowToday() = 0;
    virtual void ShowAbout() = 0;
    // The view's telescope operations; null without a view.
    virtual TelescopeActions* Telescope() = 0;
    // The view's user-data operations; null without a view.
    virtual UserDataActions* UserData() = 0;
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
