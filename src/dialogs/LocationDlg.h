#pragma once

#include "platform/GpsFix.h"
#include "platform/WorldCities.h"
#include "settings/PlaceTable.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QStringListModel;
class QComboBox;
class QLineEdit;

namespace nokra {

class Profile;

// "観測場所": the observing place picked from the 95 built-in places or the
// user's own ten (USERLOC), or typed as a new name with its coordinates and
// time difference, which is then kept as one of the user's own. Typing also
// offers the world's cities; one picked is kept the same way, named by the
// city, with its time zone (LOC_ZONE%02d).
class CLocationDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kUserSlots = 10;
    static constexpr int kUserEntryBase = 1000; // entry number of user slot 0

    CLocationDlg(const PlaceFields& fields, Profile& profile, QWidget* parent = nullptr);
    PlaceFields Result() const { return fields_; }

    // Where the dialog's messages go (message boxes unless a test says).
    void SetMessageHandler(std::function<void(const QString&)> handler) { tell_ = std::move(handler); }
    // Where its Yes/No questions go (message boxes unless a test says).
    void SetQuestionHandler(std::function<bool(const QString&)> handler) { ask_ = std::move(handler); }

    QComboBox* Places() const { return places_; }
    QComboBox* Zone() const { return zone_; }
    QLineEdit* LatDegrees() const { return edits_[0]; }
    QLineEdit* LatMinutes() const { return edits_[1]; }
    QLineEdit* LongDegrees() const { return edits_[2]; }
    QLineEdit* LongMinutes() const { return edits_[3]; }
    QButtonGroup* LatSide() const { return latSide_; }
    QButtonGroup* LongSide() const { return longSide_; }
    QButtonGroup* ZoneSign() const { return zoneSign_; }

    // A place picked in the list: its values fill the controls.
    void OnPlaceChosen(int index);
    // The world's cities offered for a typed text ("Berlin — Berlin, Germany"),
    // and one of them picked: its place, time difference and zone fill the
    // controls and the city's name the place box.
    QStringList OfferWorldCities(const QString& typed);
    void OnWorldCityChosen(const QString& offered);
    // "GPS": the longitude and latitude of a GPS receiver's fix, from gpsd at
    // GPS/HOST and GPS/PORT (localhost:2947); the zone stays the one chosen,
    // or becomes the system's when none is. A clear message when no gpsd
    // answers within five seconds or it has no fix. The ask runs while the
    // dialog goes on answering (Cancel closes it at once); AskingGps() is true
    // until its answer has been taken.
    void TakeGpsFix();
    bool AskingGps() const;
    void accept() override;

private:
    void Show(const PlaceFields& fields);
    void ApplyGpsFix(const GpsFix& fix);
    // Reads and checks the controls into fields_; false (with the message
    // shown and the bad field selected) when one is out of range.
    bool ReadControls();
    void WriteUserSlot(int slot, const QString& name);
    // Whether a typed name may be stored with the coordinates shown: they
    // were typed, or chosen (a world city, a GPS fix), or the user agrees
    // when asked; false keeps the dialog open on the latitude.
    bool CoordinatesGivenOrAgreed(const QString& name);
    QString UserName(int slot) const;

    Profile& profile_;
    PlaceFields fields_;
    PlaceFields entryFields_; // as the chosen place (or the one opened with) gave them
    bool coordinatesChosen_ = false; // a world city or a GPS fix filled them
    std::vector<WorldCity> offered_; // the cities the completion shows
    QStringListModel* cityModel_;
    QComboBox* places_;
    QComboBox* zone_;
    QLineEdit* edits_[4];
    QButtonGroup* latSide_;
    QButtonGroup* longSide_;
    QButtonGroup* zoneSign_;
    std::function<void(const QString&)> tell_;
    std::function<bool(const QString&)> ask_;
};

} // namespace nokra
