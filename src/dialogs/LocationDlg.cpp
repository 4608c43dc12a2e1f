/*
 * Edits an observing place: a name, latitude and longitude in whole degrees and minutes, and a
 * time difference in hours. A list entry, a world city or a GPS fix fills fields_, and Show copies
 * fields_ to the controls; what the user types goes back the other way when ReadControls runs.
 * entryFields_ keeps the values of the entry last chosen and coordinatesChosen_ notes a city or a
 * fix, so that accept can tell whether a newly typed name has coordinates of its own. accept then
 * takes a built-in place as it is or writes a user slot in the profile.
 */
#include "dialogs/LocationDlg.h"

#include "platform/Clock.h"
#include "platform/GpsFix.h"
#include "platform/Profile.h"
#include "platform/UiLanguage.h"
#include "settings/PlaceTime.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

namespace nokra {
namespace {

constexpr int kControlHeight = 36; // large enough for a finger

// What the GPS thread hands back to the dialog.
struct GpsAnswer {
    // Held for both done and fix, which the GPS thread writes and the dialog's timer reads.
    std::mutex lock;
    bool done = false;
    GpsFix fix;
};

// The format must hold one integer conversion: "LOC%02d" with slot 3 gives "LOC03".
QString Key(const char* format, int slot) { return QString::asprintf(format, slot); }

// The first button gets id 0 and the second id 1. These ids are the values of latSide, longSide
// and zoneSign, so the order of the two texts decides what is stored: North, East and East+ are 0.
QButtonGroup* RadioPair(QWidget* parent, QLayout* into, const char* first, const char* second)
{
    auto* group = new QButtonGroup(parent);
    int id = 0;
    for (const char* text : {first, second}) {
        auto* button = new QRadioButton(QString::fromUtf8(text), parent);
        button->setMinimumHeight(kControlHeight);
        group->addButton(button, id++);
        into->addWidget(button);
    }
    return group;
}

// Degrees north and east as the dialog's whole degrees, minutes and sides.
void SetCoordinates(PlaceFields& fields, double latitude, double longitude)
{
    const auto degMin = [](double degrees, int& whole, int& minutes) {
        // Rounded as a total of minutes before the split, so the minutes never come out as 60:
        // 35.9999 gives 2160, that is 36 and 0. -33.865 gives 2032, that is 33 and 52, with the
        // side set to 1 below.
        const int total = static_cast<int>(std::lround(std::fabs(degrees) * 60.0));
        whole = total / 60;
        minutes = total % 60;
    };
    degMin(latitude, fields.latDegrees, fields.latMinutes);
    degMin(longitude, fields.longDegrees, fields.longMinutes);
    // The side comes from the signed value, because the whole degrees carry no sign: -0.5 is 0
    // degrees 30 minutes South.
    fields.latSide = latitude < 0 ? 1 : 0;
    fields.longSide = longitude < 0 ? 1 : 0;
}

// A time zone, and the whole hours of its offset now for the dialog's field.
void SetZone(PlaceFields& fields, const QString& zone)
{
    // Sign and size are kept apart, as the dialog shows them: -5 hours becomes zoneSign 1 and
    // zoneIndex 5.
    const int hours = WholeHoursOfZone(zone, SystemClock().UtcNow());
    fields.zoneSign = hours < 0 ? 1 : 0;
    fields.zoneIndex = std::abs(hours);
    fields.zone = zone;
}

} // namespace

CLocationDlg::CLocationDlg(const PlaceFields& fields, Profile& profile, QWidget* parent)
    : QDialog(parent), profile_(profile), fields_(fields), cityModel_(new QStringListModel(this)),
      places_(new QComboBox(this)), zone_(new QComboBox(this))
{
    setWindowTitle(QCoreApplication::translate("LocationDlg", "観測場所"));
    tell_ = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    // Closing the box without an answer counts as no, since only Yes gives true.
    ask_ = [this](const QString& text) { return QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes; };

    places_->setEditable(true);
    // Enter in the editable box must not add a row: such a row would have no data, and its toInt()
    // of 0 would read as the first built-in place.
    places_->setInsertPolicy(QComboBox::NoInsert);
    places_->setMinimumHeight(kControlHeight);
    places_->setMaxVisibleItems(12);
    // The data of a row says what it is: a built-in place's index here, kUserEntryBase plus the
    // slot number below. OnPlaceChosen and accept both decode it.
    for (int i = 0; i < kBuiltInPlaceCount; ++i)
        places_->addItem(TranslatedText("Place", QString::fromUtf8(BuiltInPlaces()[static_cast<std::size_t>(i)].name)),
                         i);
    // Empty slots get no row, so a row's position does not give its slot; the data does.
    for (int n = 0; n < kUserSlots; ++n) {
        const QString name = UserName(n);
        if (!name.isEmpty())
            places_->addItem(name, kUserEntryBase + n);
    }
    // activated comes from the user's choice, not from setCurrentIndex, so the calls in this class
    // that move the selection do not load an entry over fields_.
    connect(places_, &QComboBox::activated, this, &CLocationDlg::OnPlaceChosen);
    // The world's cities complete what is typed.
    auto* completer = new QCompleter(cityModel_, this);
    // The model holds only the cities libgeonames matched, which folds
    // accents ("Sao Paulo" finds São Paulo): the completion shows them all
    // rather than filtering them again by the typed letters.
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    places_->setCompleter(completer);
    places_->setInputMethodHints(Qt::ImhPreferLatin); // the world's cities by their Latin names
    // textEdited is sent for typing but not for setEditText, so putting a city's name in the box
    // from code leaves its zone alone.
    connect(places_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        fields_.zone.clear(); // a name typed over a picked city is a place of its own
        OfferWorldCities(typed);
    });
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &CLocationDlg::OnWorldCityChosen);

    // The row number is the number of hours, 0 to 12, so zoneIndex serves as the row without
    // conversion.
    zone_->addItem(QCoreApplication::translate("LocationDlg", "0hour"));
    for (int h = 1; h <= 12; ++h)
        zone_->addItem(QString::number(h));
    zone_->setMinimumHeight(kControlHeight);
    // The loop variable is a reference to the pointer, so this fills edits_ itself. The order is
    // latitude degrees, latitude minutes, longitude degrees, longitude minutes; Show and
    // ReadControls rely on it.
    for (QLineEdit*& edit : edits_) {
        edit = new QLineEdit(this);
        edit->setInputMethodHints(Qt::ImhDigitsOnly); // whole degrees and minutes
        edit->setMinimumHeight(kControlHeight);
        edit->setMaximumWidth(80);
        edit->setAlignment(Qt::AlignRight);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("LocationDlg", "You live in ..."), this));
    layout->addWidget(places_);
    auto* grid = new QGridLayout;
    // The degree and minute columns' headings ("deg" and the handheld's
    // double quote; in English the degree sign and the prime).
    grid->addWidget(new QLabel(QCoreApplication::translate("LocationDlg", "deg"), this), 0, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("LocationDlg", "\""), this), 0, 2);
    auto* latButtons = new QHBoxLayout;
    latSide_ = RadioPair(this, latButtons, "North", "South");
    grid->addLayout(latButtons, 1, 0);
    grid->addWidget(edits_[0], 1, 1);
    grid->addWidget(edits_[1], 1, 2);
    auto* longButtons = new QHBoxLayout;
    longSide_ = RadioPair(this, longButtons, "East", "West");
    grid->addLayout(longButtons, 2, 0);
    grid->addWidget(edits_[2], 2, 1);
    grid->addWidget(edits_[3], 2, 2);
    layout->addLayout(grid);
    auto* gps = new QPushButton(QStringLiteral("GPS"), this);
    gps->setObjectName(QStringLiteral("gps"));
    gps->setMinimumHeight(kControlHeight);
    // Keeps Enter in a field from pressing this button instead of OK.
    gps->setAutoDefault(false);
    connect(gps, &QPushButton::clicked, this, &CLocationDlg::TakeGpsFix);
    layout->addWidget(gps);
    auto* zoneBox = new QGroupBox(QCoreApplication::translate("LocationDlg", "Time deffernce"), this);
    auto* zoneRow = new QHBoxLayout(zoneBox);
    zoneRow->addWidget(zone_);
    zoneSign_ = RadioPair(zoneBox, zoneRow, "East+", "West-");
    layout->addWidget(zoneBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this runs CLocationDlg::accept with its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    Show(fields_);
    // The starting place counts as the chosen entry: a new name typed over it with the same
    // coordinates makes accept ask first.
    entryFields_ = fields_;
    const QString shownName = TranslatedText("Place", fields_.name);
    // findText gives -1 for a place not in the list, and selecting -1 empties the text, so the
    // name is set after it.
    places_->setCurrentIndex(places_->findText(shownName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    places_->setEditText(shownName);
}

// offered_ and the model's lines are filled in the same order, which lets OnWorldCityChosen go
// from a line back to its city. Fewer than two letters, spaces at the ends not counted, search
// nothing and empty both.
QStringList CLocationDlg::OfferWorldCities(const QString& typed)
{
    offered_ = typed.trimmed().size() >= 2 ? FindWorldCities(typed, 50) : std::vector<WorldCity>{};
    QStringList texts;
    for (const WorldCity& city : offered_)
        texts << QCoreApplication::translate("LocationDlg", "%1 — %2, %3").arg(city.name, city.state, city.country);
    cityModel_->setStringList(texts);
    return texts;
}

void CLocationDlg::OnWorldCityChosen(const QString& offered)
{
    // A line that is no longer in the model gives -1 and changes nothing.
    const int index = cityModel_->stringList().indexOf(offered);
    if (index < 0 || index >= static_cast<int>(offered_.size()))
        return;
    const WorldCity city = offered_[static_cast<std::size_t>(index)];
    SetCoordinates(fields_, city.latitude, city.longitude);
    SetZone(fields_, city.zone);
    fields_.name = city.name;
    coordinatesChosen_ = true;
    Show(fields_);
    // Without this a list entry of the same name would still be selected, and accept would take
    // the city for that entry. It also clears the text, so the name follows.
    places_->setCurrentIndex(-1);
    places_->setEditText(city.name);
    // The completion writes its own line into the box after this; the name
    // alone takes its place again.
    QTimer::singleShot(0, this, [this, name = city.name] { places_->setEditText(name); });
}

// The thread holds the shared answer, the host and the port but not the dialog, so it can finish
// after the dialog is gone. A timer on the dialog's own thread looks for the answer, because
// widgets may be touched only there.
void CLocationDlg::TakeGpsFix()
{
    const QString host = profile_.GetProfileString("GPS", "HOST", QStringLiteral("localhost"));
    const int port = profile_.GetProfileInt("GPS", "PORT", 2947);
    // Asked on a thread of its own, so the dialog keeps answering meanwhile:
    // Cancel closes it at once, and an answer that comes after is dropped.
    // The ask ends by itself within five seconds, so the thread never lingers.
    auto answer = std::make_shared<GpsAnswer>();
    std::thread([answer, host, port] {
        // Read before the lock is taken, so the timer never waits for the network.
        GpsFix fix = ReadGpsFix(host, port, 5000);
        const std::lock_guard<std::mutex> lock(answer->lock);
        answer->fix = std::move(fix);
        answer->done = true;
    }).detach();
    auto* gps = findChild<QPushButton*>(QStringLiteral("gps"));
    // The disabled button prevents a second ask and is also what AskingGps looks at.
    gps->setEnabled(false);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, answer, poll, gps] {
        GpsFix fix;
        {
            // The lock ends with this block, before ApplyGpsFix, which may open a message box.
            const std::lock_guard<std::mutex> lock(answer->lock);
            if (!answer->done)
                return;
            fix = answer->fix;
        }
        // Deleted later, not at once, because this code runs inside the timer's own signal.
        poll->deleteLater();
        gps->setEnabled(true);
        ApplyGpsFix(fix);
    });
    // A dialog closed meanwhile drops the ask.
    connect(this, &QDialog::finished, poll, [poll, gps] {
        poll->deleteLater();
        gps->setEnabled(true);
    });
    poll->start(20);
}

void CLocationDlg::ApplyGpsFix(const GpsFix& fix)
{
    if (!fix.ok) {
        tell_(fix.error);
        return;
    }
    // Show rewrites the controls from fields_, so what the user has set in them is read first or
    // it would be lost. If a field does not read, the fix is not applied.
    if (!ReadControls())
        return;
    SetCoordinates(fields_, fix.latitude, fix.longitude);
    coordinatesChosen_ = true;
    const QString system = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    // A zone already there, such as a picked city's, is kept. Without a known system zone the
    // hours just read from the controls stay.
    if (fields_.zone.isEmpty() && IsKnownZone(system))
        SetZone(fields_, system);
    Show(fields_);
}

bool CLocationDlg::AskingGps() const
{
    const auto* gps = findChild<QPushButton*>(QStringLiteral("gps"));
    return gps != nullptr && !gps->isEnabled();
}

QString CLocationDlg::UserName(int slot) const
{
    // An empty name marks a free slot; the constructor and accept both go by this.
    return profile_.GetProfileString("USERLOC", Key("LOC%02d", slot), QString());
}

void CLocationDlg::Show(const PlaceFields& f)
{
    const int numbers[4] = {f.latDegrees, f.latMinutes, f.longDegrees, f.longMinutes};
    for (int i = 0; i < 4; ++i)
        edits_[i]->setText(QString::number(numbers[i]));
    // button() gives null for an id other than 0 or 1, such as a stray value from the profile, and
    // the pair then stays as it was.
    const auto check = [](QButtonGroup* group, int id) {
        if (QAbstractButton* button = group->button(id))
            button->setChecked(true);
    };
    check(latSide_, f.latSide);
    check(longSide_, f.longSide);
    check(zoneSign_, f.zoneSign);
    // Hours outside the rows leave the box with nothing selected.
    zone_->setCurrentIndex(f.zoneIndex >= 0 && f.zoneIndex <= 12 ? f.zoneIndex : -1);
}

void CLocationDlg::OnPlaceChosen(int index)
{
    if (index < 0)
        return;
    const int entry = places_->itemData(index).toInt();
    if (entry < kBuiltInPlaceCount) {
        const BuiltInPlace& p = BuiltInPlaces()[static_cast<std::size_t>(entry)];
        fields_.latDegrees = p.latDeg;
        fields_.latMinutes = p.latMin;
        fields_.longDegrees = p.longDeg;
        fields_.longMinutes = p.longMin;
        fields_.zoneIndex = p.hours;
        // The table of built-in places has no sides, so they are set to 0: North, East and East+.
        fields_.latSide = fields_.longSide = fields_.zoneSign = 0;
        fields_.name = QString::fromUtf8(p.name);
        fields_.zone.clear();
    } else {
        const int n = entry - kUserEntryBase;
        // Reads the keys WriteUserSlot writes; the two lists of keys must stay alike. A slot
        // without a stored time difference gets 9 hours, East+.
        const auto read = [&](const char* format, int fallback) {
            return profile_.GetProfileInt("USERLOC", Key(format, n), fallback);
        };
        fields_.name = UserName(n);
        fields_.latDegrees = read("LOC_IDOH%02d", 0);
        fields_.latMinutes = read("LOC_IDOF%02d", 0);
        fields_.longDegrees = read("LOC_KEIDOH%02d", 0);
        fields_.longMinutes = read("LOC_KEIDOF%02d", 0);
        fields_.latSide = read("LOC_NANBOKU%02d", 0);
        fields_.longSide = read("LOC_TOUZAI%02d", 0);
        fields_.zoneIndex = read("LOC_JISA%02d", 9);
        fields_.zoneSign = read("LOC_JISAM%02d", 0);
        fields_.zone = profile_.GetProfileString("USERLOC", Key("LOC_ZONE%02d", n), QString());
    }
    // The comparison in CoordinatesGivenOrAgreed starts again from this entry, so coordinates from
    // an earlier city or fix no longer count as given.
    entryFields_ = fields_;
    coordinatesChosen_ = false;
    Show(fields_);
}

bool CLocationDlg::ReadControls()
{
    struct Check {
        QLineEdit* edit;
        int high;
        int PlaceFields::*value;
    };
    const Check checks[] = {{edits_[0], 90, &PlaceFields::latDegrees},
                            {edits_[1], 59, &PlaceFields::latMinutes},
                            {edits_[2], 180, &PlaceFields::longDegrees},
                            {edits_[3], 59, &PlaceFields::longMinutes}};
    // Filled as a copy and stored only when the four numbers are good, so a refused one leaves
    // fields_ untouched. The copy also carries the name and zone, which are not read here.
    PlaceFields read = fields_;
    for (const Check& c : checks) {
        bool ok = false;
        const int number = c.edit->text().trimmed().toInt(&ok);
        // The first bad field ends the check: 91 in the latitude degrees names the limit 90 and
        // puts the cursor there with the text selected.
        if (!ok || number < 0 || number > c.high) {
            tell_(QCoreApplication::translate("LocationDlg", "Please enter an integer between 0 and %1.").arg(c.high));
            c.edit->setFocus();
            c.edit->selectAll();
            return false;
        }
        read.*c.value = number;
    }
    // Qt gives -1 when nothing is checked or selected; that is stored as 0.
    read.latSide = std::max(latSide_->checkedId(), 0);
    read.longSide = std::max(longSide_->checkedId(), 0);
    read.zoneSign = std::max(zoneSign_->checkedId(), 0);
    read.zoneIndex = std::max(zone_->currentIndex(), 0);
    fields_ = read;
    return true;
}

// Stores fields_ as it stands, so ReadControls must have succeeded first. The name comes
// separately because callers set fields_.name afterwards.
void CLocationDlg::WriteUserSlot(int n, const QString& name)
{
    const auto write = [&](const char* format, int value) {
        profile_.WriteProfileInt("USERLOC", Key(format, n), value);
    };
    profile_.WriteProfileString("USERLOC", Key("LOC%02d", n), name);
    write("LOC_IDOH%02d", fields_.latDegrees);
    write("LOC_IDOF%02d", fields_.latMinutes);
    write("LOC_KEIDOH%02d", fields_.longDegrees);
    write("LOC_KEIDOF%02d", fields_.longMinutes);
    write("LOC_NANBOKU%02d", fields_.latSide);
    write("LOC_TOUZAI%02d", fields_.longSide);
    write("LOC_JISA%02d", fields_.zoneIndex);
    write("LOC_JISAM%02d", fields_.zoneSign);
    profile_.WriteProfileString("USERLOC", Key("LOC_ZONE%02d", n), fields_.zone);
}

void CLocationDlg::accept()
{
    // The selection counts only while the text is still the chosen entry's:
    // a name typed over it is a new place. The chosen entry is known by its
    // index, so a built-in place that shares its name with another is still
    // the one chosen.
    const QString text = places_->currentText();
    const int index = places_->currentIndex();
    const int entry = index >= 0 && places_->itemText(index) == text ? places_->itemData(index).toInt() : -1;
    if (!ReadControls())
        return;
    // A user's own entry is written back to its slot with the numbers now shown, so choosing it
    // and editing them updates it.
    if (entry >= kUserEntryBase) {
        WriteUserSlot(entry - kUserEntryBase, text);
        fields_.name = text;
        QDialog::accept();
        return;
    }
    if (entry >= 0) {
        // A built-in place is stored by its own name, whatever language
        // the list shows it in.
        fields_.name = QString::fromUtf8(BuiltInPlaces()[static_cast<std::size_t>(entry)].name);
        QDialog::accept();
        return;
    }
    if (text.isEmpty())
        return;
    // The first slot that is free or already has this name takes the place; slots with other names
    // are passed over.
    for (int n = 0; n < kUserSlots; ++n) {
        const QString name = UserName(n);
        // Asked before anything is written, so a no leaves the profile as it was and the dialog
        // open.
        if ((name.isEmpty() || name == text) && !CoordinatesGivenOrAgreed(text))
            return;
        if (name.isEmpty()) {
            WriteUserSlot(n, text);
            tell_(QCoreApplication::translate("LocationDlg", "新しい観測地を登録しました(%1/%2)")
                      .arg(n + 1)
                      .arg(kUserSlots));
        } else if (name == text) {
            WriteUserSlot(n, text);
        } else {
            continue;
        }
        fields_.name = text;
        QDialog::accept();
        return;
    }
    // Reached when the slots are all taken by other names; the dialog stays open.
    tell_(QCoreApplication::translate("LocationDlg", "Can't registered region more. Please delete another region."));
}

bool CLocationDlg::CoordinatesGivenOrAgreed(const QString& name)
{
    // The sides are compared too, so changing North to South counts as new coordinates. The time
    // difference is left out: changing it alone does not.
    const auto place = [](const PlaceFields& f) {
        return std::tuple(f.latDegrees, f.latMinutes, f.latSide, f.longDegrees, f.longMinutes, f.longSide);
    };
    if (coordinatesChosen_ || place(fields_) != place(entryFields_))
        return true;
    // The coordinates shown are still those of the place chosen before: a
    // name typed alone (a city the search did not offer) is not stored there
    // without a word.
    if (ask_(QCoreApplication::translate("LocationDlg",
                                         "「%1」の緯度・経度が入力されていません。表示中の緯度・経度で登録しますか?")
                 .arg(name)))
        return true;
    // After a no the cursor goes to the latitude degrees, the first number to fill in.
    edits_[0]->setFocus();
    edits_[0]->selectAll();
    return false;
}

} // namespace nokra
