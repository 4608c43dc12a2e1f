#pragma once

#include "catalogue/SkyObject.h"
#include "commands/CommandBarState.h"
#include "commands/CommandHost.h"
#include "commands/DetachedView.h"
#include "commands/ObservingActions.h"
#include "commands/TelescopeActions.h"
#include "commands/UserDataActions.h"
#include "platform/Profile.h"
#include "render/ViewState.h"
#include "settings/PlaceTable.h"
#include "settings/ViewSettings.h"
#include "support/FakePrompts.h"
#include "timestep/TimeSteps.h"

#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

// Telescope operations that only record what was asked.
class FakeTelescope : public nokra::TelescopeActions {
public:
    bool EditTelescopeSettings() override
    {
        calls << "settings";
        // Set acceptSettings to false to play a refused dialog; the call is recorded either way.
        return acceptSettings;
    }
    void OpenTelescopeController() override { calls << "controller"; }
    void GotoPopupPoint() override { calls << "goto"; }
    void ShowTelescopePointing() override { calls << "trace"; }
    void MoveTelescope(char direction, const QString& note) override
    {
        // The char is wrapped in QChar so that it is inserted as a letter: 'N' with the note
        // "slow" gives "move N slow". Both values are filled in by one call, so a percent sign in
        // the note is not taken for a placeholder.
        calls << QStringLiteral("move %1 %2").arg(QChar(direction), note);
    }
    void SetTelescopeRate(int rate, const QString& note) override
    {
        // The number goes in first and cannot contain a placeholder, so the note can follow safely
        // in a second step: rate 3 with the note "x" gives "rate 3 x".
        calls << QStringLiteral("rate %1 %2").arg(rate).arg(note);
    }
    // Entries stay in the order of the calls, so comparing the whole list also checks the
    // sequence.
    QStringList calls;
    bool acceptSettings = true;
};

// User-data operations that only record what was asked.
class FakeUserData : public nokra::UserDataActions {
public:
    void SaveScreenAsJpeg() override { calls << "capture"; }
    // One method serves two operations, and the recorded text tells which one the flag selected.
    void StartUserTapDialog(bool change) override { calls << (change ? "change tap" : "register tap"); }
    void EditAddIns() override { calls << "add-ins"; }
    void StartDescription(bool edit) override { calls << (edit ? "edit description" : "show description"); }
    void ImportOrbits() override { calls << "import orbits"; }
    QStringList calls;
};

// Observing-list operations that only record what was asked; an object
// named "Vulcan" is refused.
class FakeObserving : public nokra::ObservingActions {
public:
    void ShowLists() override { calls << "lists"; }
    void AddTappedToList() override { calls << "add tapped"; }
    bool AddToList(const QString& list, const QString& object, QString& error) override
    {
        // Recorded before the outcome is decided, so refused requests appear in the list too.
        calls << "add " + list + " " + object;
        // error is assigned on success as well, which clears text left by an earlier call; the
        // return value then follows from whether it is empty.
        error = object == "Vulcan" ? QStringLiteral("nothing is named Vulcan") : QString();
        return error.isEmpty();
    }
    bool MarkSeen(const QString& list, const QString& object, const QString& note, QString& error) override
    {
        // An empty note still leaves its separator, so the recorded text then ends in a space.
        calls << "seen " + list + " " + object + " " + note;
        error = object == "Vulcan" ? QStringLiteral("no Vulcan in the list") : QString();
        return error.isEmpty();
    }
    QStringList calls;
};

// A command host over a plain view state and a profile in a temporary
// folder; it is its own commands' view and remembers what the commands
// asked of the view and the window.
class FakeCommandHost : public nokra::CommandHost, public nokra::DetachedView {
public:
    // bars is built on profile and profile on a path in dir, so the three members must stay
    // declared in the order dir, profile, bars.
    FakeCommandHost() : profile(dir.filePath("profile.ini")), bars(profile)
    {
        // The settings start from the defaults and are not loaded from the profile; values a test
        // writes to the profile do not reach the view by themselves.
        view.settings = nokra::DefaultViewSettings();
    }

    nokra::CommandView& Port() override { return *this; }

    // The commands' view: what the commands ask of it is recorded.
    nokra::ViewState& State() override { return view; }
    void Refresh() override { ++refreshes; }
    void SaveSettings() override { ++saves; }
    void RestartFrames() override { ++restarts; }
    void RebuildSelectionMask() override { ++maskRebuilds; }
    // Texts are collected, not replaced, so a test can check every status line since the last
    // reset.
    void ShowStatus(const QString& text) override { notes << text; }
    nokra::DocumentPrompts& Prompts() override { return prompts; }
    // Looks only in the set filled by the test, never on disk. The two constellation paths below
    // therefore count as missing until they are inserted into existing.
    bool FileExists(const QString& path) const override { return existing.count(path) != 0; }
    QString ConstellationLinePath() const override { return "/data/nokraline.dat"; }
    QString ConstellationFigurePath() const override { return "/data/nokraconste.dat"; }
    // Assign std::nullopt to now to play a clock that gives no time.
    std::optional<nokra::astro::Instant> UtcNow() const override { return now; }
    nokra::Profile& Settings() override { return profile; }
    void FlashGroundScale() override { ++flashes; }
    void Exit() override { ++exits; }
    nokra::CommandBarState& Bars() override { return bars; }
    // Keeps the flag of each call, so the length of the list is also the number of calls.
    void BarsChanged(bool bandRebuilt) override { barChanges << bandRebuilt; }
    void PopupBarMenu() override { ++barMenus; }
    void PopupActionKeyMenu() override { ++actionMenus; }
    void ShowNavigator() override { ++navigatorShows; }
    // No timer runs; only the last requested state is kept.
    void SetAnimationTimer(bool run) override { animationTimer = run; }
    void SetAutoUpdateTimer(bool run) override { autoUpdateTimer = run; }
    nokra::TelescopeActions& Telescope() override { return telescope; }
    FakeTelescope telescope;
    nokra::UserDataActions& UserData() override { return userData; }
    FakeUserData userData;
    nokra::ObservingActions& Observing() override { return observing; }
    FakeObserving observing;

    // The window.
    bool AskDateTime(nokra::DateTimeFields& fields) override
    {
        // The proposed values are copied before an answer may overwrite them, so a test can check
        // what the dialog was opened with. Without a typedDateTime the call returns false and
        // leaves fields alone, like a cancelled dialog. AskInterval and AskLocation work the same
        // way.
        askedDateTime = fields;
        if (typedDateTime)
            fields = *typedDateTime;
        return typedDateTime.has_value();
    }
    bool AskInterval(nokra::AnimationStep& step) override
    {
        askedStep = step;
        if (chosenStep)
            step = *chosenStep;
        return chosenStep.has_value();
    }
    bool AskLocation(nokra::PlaceFields& place) override
    {
        askedPlace = place;
        if (chosenPlace)
            place = *chosenPlace;
        return chosenPlace.has_value();
    }
    bool AskOptionPage(int page, nokra::ViewSettings& settings) override
    {
        // A page is noted even when no answer is set for it, so pagesShown also covers cancelled
        // pages.
        pagesShown.push_back(page);
        const auto answer = pageAnswers.find(page);
        if (answer == pageAnswers.end())
            return false;
        // The answer is a function that edits the settings in place, so a test changes only the
        // fields it cares about and the others keep what the command passed in.
        answer->second(settings);
        return true;
    }
    int EditColours(std::array<nokra::Colour, 48>& colours) override
    {
        // The edit and the result are independent: colours can be changed with any colourResult,
        // which lets a test see what a command does with the edited array for each result.
        if (colourEdit)
            colourEdit(colours);
        return colourResult;
    }
    bool AskConstellations(bool& selectOnly, std::array<std::array<char, 4>, 100>& selected) override
    {
        // An empty function means cancel. Calling an empty std::function would throw, so it is
        // tested first.
        if (!constellationAnswer)
            return false;
        constellationAnswer(selectOnly, selected);
        return true;
    }
    bool AskEquipment(nokra::Equipment& equipment, int& orientation) override
    {
        if (!equipmentAnswer)
            return false;
        equipmentAnswer(equipment, orientation);
        return true;
    }
    bool ShowTodayList(const QString& header, const QStringList& lines) override
    {
        ++todays;
        todayHeaders << header;
        todayLines = lines;
        // True asks for another day. With todayDays at 3 the first two calls return true and the
        // third false; with the default of 1 the first call already ends the list.
        return todays < todayDays;
    }
    void ShowAbout() override { ++abouts; }
    void StartSearch() override { ++searches; }
    void FindByName() override { ++finds; }
    // at() throws for an index outside 0 to 4. A negative one becomes a huge unsigned number in
    // the cast and throws as well.
    nokra::CSkyObject& Mark(int i) override { return marks.at(static_cast<std::size_t>(i)); }

    // Lets a test ignore what its setup steps caused. Prepared answers, the view state and the
    // Today counter stay as they are, so a second Today run in one test continues counting from
    // the first.
    void ResetCounts()
    {
        refreshes = saves = restarts = maskRebuilds = flashes = exits = barMenus = actionMenus = 0;
        navigatorShows = searches = 0;
        notes.clear();
        messages.clear();
        barChanges.clear();
        telescope.calls.clear();
        userData.calls.clear();
    }

    // Declared before profile so that the folder exists when the profile is opened and is removed
    // only after the profile is destroyed.
    QTemporaryDir dir;
    nokra::Profile profile;
    nokra::CommandBarState bars;
    nokra::ViewState view;
    // 2003-03-21 21:30 at the default place's +9 hours.
    std::optional<nokra::astro::Instant> now = nokra::astro::Instant::FromUniversal({2003, 3, 5, 21, 12, 30, 0, 0});
    std::set<QString> existing;
    int refreshes = 0, saves = 0, restarts = 0, maskRebuilds = 0, flashes = 0, exits = 0, barMenus = 0, actionMenus = 0;
    int navigatorShows = 0, searches = 0, todays = 0, abouts = 0, finds = 0;
    // How many days of the Today list are looked at ("Tommorow" pressed on
    // all but the last), the headers shown and the last day's lines.
    int todayDays = 1;
    QStringList todayHeaders, todayLines;
    bool animationTimer = false, autoUpdateTimer = false;
    // In each pair the first field is the answer given by the test and the second records what the
    // command proposed; an empty asked field means the dialog was not opened.
    std::optional<nokra::DateTimeFields> typedDateTime, askedDateTime;
    std::optional<nokra::AnimationStep> chosenStep, askedStep;
    std::optional<nokra::PlaceFields> chosenPlace, askedPlace;
    std::vector<int> pagesShown;
    std::function<void(std::array<nokra::Colour, 48>&)> colourEdit;
    int colourResult = 2;
    std::function<void(bool&, std::array<std::array<char, 4>, 100>&)> constellationAnswer;
    std::function<void(nokra::Equipment&, int&)> equipmentAnswer;
    // Keyed by the page number passed to AskOptionPage; a page without an entry is answered as
    // cancelled.
    std::map<int, std::function<void(nokra::ViewSettings&)>> pageAnswers;
    std::array<nokra::CSkyObject, 5> marks;
    QStringList notes;
    // The message boxes: "tell ..." without an icon, "stop ..." with the
    // stop icon.
    FakePrompts prompts;
    // A reference, not a copy: clearing messages clears prompts.asked. It has to follow prompts,
    // which it is bound to.
    QStringList& messages = prompts.asked;
    QList<bool> barChanges;
};
