/*
 * Keeps five pages of view settings as tables of controls and builds a dialog from one of them. A
 * table entry carries a getter and a setter that pass one ViewSettings field as an int, so the
 * dialog works by kind of control and knows no field by name. The constructor reads the settings
 * into the widgets and values_; accept() checks the page and replaces values_ in one go;
 * TakeInto() writes values_ into the settings it is given. The page thus changes settings in
 * TakeInto() alone, and a cancelled page still holds the values it opened with.
 */
#include "dialogs/OptionPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace nokra {
namespace {

using Kind = OptionControl::Kind;

constexpr int kControlHeight = 32; // large enough for a finger

// The member pointer is captured by value, so the two functions outlive this call and work on
// whichever ViewSettings they are given. low and high bound an Edit in accept() and the item shown
// for a Choice; the Check and MagnitudeList code does not read them.
template <typename Field>
OptionControl Control(int id, const char* text, Kind kind, Field ViewSettings::*field, int low = 0, int high = 1)
{
    OptionControl c{id, QCoreApplication::translate("OptionPages", text), kind, low, high, false, {}, {}, {}, false,
                    {}};
    c.get = [field](const ViewSettings& s) { return static_cast<int>(s.*field); };
    c.set = [field](ViewSettings& s, int v) {
        // A bool field becomes true for 1 alone, where a plain conversion would also take 2 or -1
        // as true; other fields take the number as it is.
        if constexpr (std::is_same_v<Field, bool>)
            s.*field = v == 1;
        else
            s.*field = v;
    };
    return c;
}

template <typename Field>
OptionControl Check(int id, const char* text, Field ViewSettings::*field)
{
    return Control(id, text, Kind::Check, field);
}

OptionControl Labelled(OptionControl c, const char* after)
{
    c.after = QCoreApplication::translate("OptionPages", after);
    return c;
}

// A drop-down list whose item i stands for the value i.
OptionControl Choice(int id, const char* text, int ViewSettings::*field, std::initializer_list<const char*> items)
{
    // The range follows from the items: three of them give 0 to 2. An item's place is the value
    // stored, so a new one put anywhere but last changes what existing values mean.
    OptionControl c = Control(id, text, Kind::Choice, field, 0, static_cast<int>(items.size()) - 1);
    for (const char* item : items)
        c.choices << QCoreApplication::translate("OptionPages", item);
    return c;
}

OptionControl UnderHeading(OptionControl c)
{
    c.heading = true;
    return c;
}

// Item i stands for the value i + 1, so the seven items cover 1 to 7, with All as 7. The
// constructor and accept() count on this number and order.
QStringList MagnitudeItems()
{
    static const char* const kItems[] = {
        QT_TRANSLATE_NOOP("OptionPages", "Mag.1"), QT_TRANSLATE_NOOP("OptionPages", "Mag.2"),
        QT_TRANSLATE_NOOP("OptionPages", "Mag.3"), QT_TRANSLATE_NOOP("OptionPages", "Mag.4"),
        QT_TRANSLATE_NOOP("OptionPages", "Mag.5"), QT_TRANSLATE_NOOP("OptionPages", "Mag.6"),
        QT_TRANSLATE_NOOP("OptionPages", "All")};
    QStringList items;
    for (const char* item : kItems)
        items << QCoreApplication::translate("OptionPages", item);
    return items;
}

} // namespace

const std::array<OptionPageSpec, 5>& OptionPages()
{
    // Built once, on the first call, and the texts are translated then; a translator installed
    // later does not change them.
    static const std::array<OptionPageSpec, 5> pages = [] {
        std::array<OptionPageSpec, 5> p;
        p[0] = {
            QCoreApplication::translate("OptionPages", "Option 1"),
            {},
            {Check(1006, QT_TRANSLATE_NOOP("OptionPages", "constellation name"), &ViewSettings::m_constellationNames),
             Control(1007, "", Kind::MagnitudeList, &ViewSettings::m_magLimit, 1, 7),
             // The font's range is the one its drawing can serve.
             Control(1041, QT_TRANSLATE_NOOP("OptionPages", "Sft"), Kind::Edit, &ViewSettings::m_magnShift, -50, 20),
             Control(1042, QT_TRANSLATE_NOOP("OptionPages", "wide"), Kind::Edit, &ViewSettings::m_directWide, 1, 20),
             Control(1043, QT_TRANSLATE_NOOP("OptionPages", "font"), Kind::Edit, &ViewSettings::m_fontSize, 30, 400),
             Check(1049, QT_TRANSLATE_NOOP("OptionPages", "Not show sand clock"), &ViewSettings::m_sandClock),
             Check(1050, QT_TRANSLATE_NOOP("OptionPages", "remember last screen"), &ViewSettings::m_screenEnd),
             Check(1051, QT_TRANSLATE_NOOP("OptionPages", "Use action key menu"), &ViewSettings::m_actionMenu),
             Check(1085, QT_TRANSLATE_NOOP("OptionPages", "square "), &ViewSettings::m_horizontalMode),
             Check(1088, QT_TRANSLATE_NOOP("OptionPages", "Not show observation"), &ViewSettings::m_noKansoku),
             Check(1052, QT_TRANSLATE_NOOP("OptionPages", "not use 90 direction"), &ViewSettings::m_zoomNoNormal),
             Check(1055, QT_TRANSLATE_NOOP("OptionPages", "Use stretch for JPEG"), &ViewSettings::m_stretchBlt),
             Check(1045, QT_TRANSLATE_NOOP("OptionPages", "Enable cursor key"), &ViewSettings::m_cursorKey),
             Check(1077, QT_TRANSLATE_NOOP("OptionPages", "right arrow is make to left"),
                   &ViewSettings::m_cursorReverse)}};
        // Ids repeat between pages: 1088 is m_noKansoku on the first and m_quickMoonColor here.
        // This works because a COptionPage maps the ids of its own table only; inside one table an
        // id has to be unique, or the later widget would take the earlier one's place in
        // controls_.
        p[1] = {
            QCoreApplication::translate("OptionPages", "Option 2"),
            {},
            {Check(1078, QT_TRANSLATE_NOOP("OptionPages", "not show const. in ??? "), &ViewSettings::m_seizaeNotQuick),
             Check(1080, QT_TRANSLATE_NOOP("OptionPages", "Mag.2 in ???"), &ViewSettings::m_quickMag2),
             Check(1088, QT_TRANSLATE_NOOP("OptionPages", "Only color moon in ???"), &ViewSettings::m_quickMoonColor),
             Check(1091, QT_TRANSLATE_NOOP("OptionPages", "Waning of the moon"), &ViewSettings::m_realMoon),
             Check(1089, QT_TRANSLATE_NOOP("OptionPages", "No Sun and Moon"), &ViewSettings::m_noSun),
             Check(1090, QT_TRANSLATE_NOOP("OptionPages", "No Planet"), &ViewSettings::m_noPlanet),
             Check(1092, QT_TRANSLATE_NOOP("OptionPages", "Tap Planet JPEG"), &ViewSettings::m_planetJpeg),
             Check(1029, QT_TRANSLATE_NOOP("OptionPages", "show Planet name"), &ViewSettings::m_planetNames),
             Check(1081, QT_TRANSLATE_NOOP("OptionPages", "Show bright star name"), &ViewSettings::m_brightStarNames),
             Check(1086, QT_TRANSLATE_NOOP("OptionPages", "Show messier num."), &ViewSettings::m_messierNumbers),
             Check(1054, QT_TRANSLATE_NOOP("OptionPages", "Tap Messier JPEG"), &ViewSettings::m_messierJpeg)}};
        // Made ahead of the table so that disabled can be set on it. The box is shown greyed, and
        // accept() passes over it, so the field keeps the value it had.
        OptionControl fullScreen =
            Check(1089, QT_TRANSLATE_NOOP("OptionPages", "Full Screen (Pocket PC)"), &ViewSettings::m_fullScreen);
        fullScreen.disabled = true;
        p[2] = {
            QCoreApplication::translate("OptionPages", "Option 3"),
            {},
            {Check(1092, QT_TRANSLATE_NOOP("OptionPages", "Tap User's Text"), &ViewSettings::m_userTapText),
             Check(1053, QT_TRANSLATE_NOOP("OptionPages", "Tap Execute User's pos."), &ViewSettings::m_tapRegEnable),
             Check(1090, QT_TRANSLATE_NOOP("OptionPages", "No confirm after searching."), &ViewSettings::m_migoroNoa),
             Check(1093, QT_TRANSLATE_NOOP("OptionPages", "Zoom: AutoEnterkey"), &ViewSettings::m_autoEnter),
             Check(1094, QT_TRANSLATE_NOOP("OptionPages", "Zoom: Tap is navigation bar"),
                   &ViewSettings::m_zoomTapFocus),
             Check(1087, QT_TRANSLATE_NOOP("OptionPages", "Zoom: Use X"), &ViewSettings::m_zoomMark), fullScreen,
             Check(1091, QT_TRANSLATE_NOOP("OptionPages", "Use Telescope controller"),
                   &ViewSettings::m_telescopeControl),
             Check(1095, QT_TRANSLATE_NOOP("OptionPages", "Allocate memory for line buff."),
                   &ViewSettings::m_seizeFiles),
             Check(1096, QT_TRANSLATE_NOOP("OptionPages", "large font size"), &ViewSettings::m_tapFontEnlarge),
             Check(1097, QT_TRANSLATE_NOOP("OptionPages", "not red wall"), &ViewSettings::m_noRedBack),
             Check(1098, QT_TRANSLATE_NOOP("OptionPages", "Minuteness"), &ViewSettings::m_gradation),
             // How the user points (TOUCH/SCREEN): a panel that reports no
             // touch device is told here that it is one.
             Choice(1130, QT_TRANSLATE_NOOP("OptionPages", "画面の操作"), &ViewSettings::m_touchScreen,
                    {QT_TRANSLATE_NOOP("OptionPages", "自動検出"), QT_TRANSLATE_NOOP("OptionPages", "タッチ"),
                     QT_TRANSLATE_NOOP("OptionPages", "ペンとマウス")})}};
        // The order shapes the page: the magnitude list ends the row of the first field, so And
        // Shift opens a new one with grade behind it, and Zoom-in, being a heading, stands above
        // its own field.
        p[3] = {QCoreApplication::translate("OptionPages", "Option 4"),
                QCoreApplication::translate("OptionPages", "Zoom parameters"),
                {Labelled(Control(1121, "", Kind::Edit, &ViewSettings::m_zoomUpTo, 100, 901),
                          QT_TRANSLATE_NOOP("OptionPages", "over ")),
                 Control(1120, "", Kind::MagnitudeList, &ViewSettings::m_zoomMag, 1, 7),
                 // "no range" on the device; the range its drawing can serve.
                 Labelled(Control(1119, QT_TRANSLATE_NOOP("OptionPages", "And Shift"), Kind::Edit,
                                  &ViewSettings::m_zoomShift, -100, 100),
                          QT_TRANSLATE_NOOP("OptionPages", "grade")),
                 UnderHeading(Control(1122, QT_TRANSLATE_NOOP("OptionPages", "Zoom-in "), Kind::Edit,
                                      &ViewSettings::m_zoomThisPoint, 30, 900))}};
        // The deep-sky filter of a chart larger than the handheld's: the
        // kinds drawn, and how far the limit that follows the field moves.
        p[4] = {QCoreApplication::translate("OptionPages", "Option 5"),
                QCoreApplication::translate("OptionPages", "表示する星雲・星団"),
                {Check(1131, QT_TRANSLATE_NOOP("OptionPages", "銀河"), &ViewSettings::m_deepGalaxies),
                 Check(1132, QT_TRANSLATE_NOOP("OptionPages", "散光星雲"), &ViewSettings::m_deepNebulae),
                 Check(1133, QT_TRANSLATE_NOOP("OptionPages", "惑星状星雲"), &ViewSettings::m_deepPlanetaries),
                 Check(1134, QT_TRANSLATE_NOOP("OptionPages", "星団"), &ViewSettings::m_deepClusters),
                 Check(1135, QT_TRANSLATE_NOOP("OptionPages", "暗黒星雲"), &ViewSettings::m_deepDark),
                 Check(1136, QT_TRANSLATE_NOOP("OptionPages", "その他の天体"), &ViewSettings::m_deepOthers),
                 Labelled(Control(1137, QT_TRANSLATE_NOOP("OptionPages", "限界等級のずれ"), Kind::Edit,
                                  &ViewSettings::m_deepShift, -5, 5),
                          QT_TRANSLATE_NOOP("OptionPages", "等級"))}};
        return p;
    }();
    return pages;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
COptionPage::COptionPage(const OptionPageSpec& spec, const ViewSettings& settings, QWidget* parent)
    : QDialog(parent), spec_(spec)
{
    setWindowTitle(spec.caption);
    complain_ = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    auto* layout = new QVBoxLayout(this);
    if (!spec.heading.isEmpty())
        layout->addWidget(new QLabel(spec.heading, this));
    // The row an Edit joins; null when the next one has to open a new row. The other kinds set it
    // back to null, so on Option 1 Sft, wide and font share one row between the magnitude list and
    // the next check box.
    QHBoxLayout* editRow = nullptr;
    for (const OptionControl& c : spec.controls) {
        const int value = c.get(settings);
        switch (c.kind) {
        case Kind::Check: {
            auto* box = new QCheckBox(c.text, this);
            box->setMinimumHeight(kControlHeight);
            // An enabled box is ticked for 1 alone; a field holding 2 shows unticked and becomes 0
            // on OK. A disabled box shows ticked for any value but 0, and its value is not
            // rewritten by accept().
            box->setChecked(value == 1 || (value != 0 && c.disabled));
            box->setEnabled(!c.disabled);
            controls_[c.id] = box;
            layout->addWidget(box);
            editRow = nullptr;
            break;
        }
        case Kind::MagnitudeList:
            // Kept in a member that accept() reads, so a page can have one list of this kind; a
            // second would be read for both ids.
            list_ = new QComboBox(this);
            list_->addItems(MagnitudeItems());
            // The value 3 selects index 2, Mag.3. A value outside 1 to 7 selects nothing, and
            // accept() then leaves it as it was.
            list_->setCurrentIndex(value >= 1 && value <= 7 ? value - 1 : -1);
            list_->setMinimumHeight(kControlHeight);
            controls_[c.id] = list_;
            layout->addWidget(list_);
            editRow = nullptr;
            break;
        case Kind::Choice: {
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(c.text, this));
            auto* choice = new QComboBox(this);
            choice->addItems(c.choices);
            // A value out of range shows the first item, and OK then stores 0, unlike the
            // magnitude list, which keeps a value it cannot show.
            choice->setCurrentIndex(value >= c.low && value <= c.high ? value : 0);
            choice->setMinimumHeight(kControlHeight);
            row->addWidget(choice, 1);
            layout->addLayout(row);
            controls_[c.id] = choice;
            editRow = nullptr;
            break;
        }
        case Kind::Edit: {
            // Edit fields stand in one row with their labels around them; a
            // field under a heading has the row to itself, below its label.
            if (c.heading) {
                layout->addWidget(new QLabel(c.text, this));
                editRow = nullptr;
            }
            if (!editRow) {
                editRow = new QHBoxLayout;
                layout->addLayout(editRow);
            }
            // A number outside the range is still shown as it is; OK then refuses it until it is
            // changed, as it would 1000 for the range 100 to 901.
            auto* edit = new QLineEdit(QString::number(value), this);
            // The on-screen keyboard opens on digits (and the minus sign
            // where the range goes below zero).
            edit->setInputMethodHints(c.low < 0 ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
            edit->setMinimumHeight(kControlHeight);
            edit->setMaximumWidth(70);
            edit->setAlignment(Qt::AlignRight);
            if (!c.heading && !c.text.isEmpty())
                editRow->addWidget(new QLabel(c.text, this));
            editRow->addWidget(edit);
            if (!c.after.isEmpty())
                editRow->addWidget(new QLabel(c.after, this));
            controls_[c.id] = edit;
            if (c.heading)
                editRow = nullptr;
            break;
        }
        }
    }
    layout->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so OK runs the check in COptionPage::accept() although the base class
    // is named here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Every control gets a value from the start, because TakeInto() looks each one up with at(),
    // and accept() passes over disabled boxes and lists without a selection.
    for (const OptionControl& c : spec.controls)
        values_[c.id] = c.get(settings);
}

// These three throw for an id the page does not have and return null for a control of another
// kind. Choice also finds the magnitude list, which is a combo box too.
QCheckBox* COptionPage::Check(int id) const { return qobject_cast<QCheckBox*>(controls_.at(id)); }
QLineEdit* COptionPage::Edit(int id) const { return qobject_cast<QLineEdit*>(controls_.at(id)); }
QComboBox* COptionPage::Choice(int id) const { return qobject_cast<QComboBox*>(controls_.at(id)); }

void COptionPage::accept()
{
    // Collected in a copy, so a field refused halfway leaves values_ untouched and the dialog
    // open.
    std::map<int, int> read = values_;
    for (const OptionControl& c : spec_.controls) {
        switch (c.kind) {
        case Kind::Check:
            if (!c.disabled)
                read[c.id] = Check(c.id)->isChecked() ? 1 : 0;
            break;
        case Kind::MagnitudeList:
            // Without a selected item the value stays as it was.
            if (list_->currentIndex() >= 0)
                read[c.id] = list_->currentIndex() + 1;
            break;
        case Kind::Choice:
            if (Choice(c.id)->currentIndex() >= 0)
                read[c.id] = Choice(c.id)->currentIndex();
            break;
        case Kind::Edit: {
            QLineEdit* edit = Edit(c.id);
            bool ok = false;
            // toInt also fails on an empty text, on 12.5 and on a number too large for an int, and
            // these get the same message as one out of range. The first bad field in table order
            // is the one reported.
            const int number = edit->text().trimmed().toInt(&ok);
            if (!ok || number < c.low || number > c.high) {
                complain_(QCoreApplication::translate("OptionPages", "Please enter an integer between %1 and %2.")
                              .arg(c.low)
                              .arg(c.high));
                edit->setFocus();
                edit->selectAll();
                return;
            }
            read[c.id] = number;
            break;
        }
        }
    }
    // Set before QDialog::accept() closes the dialog, so that whatever reacts to its closing gets
    // the new values from TakeInto().
    values_ = read;
    QDialog::accept();
}

// Writes the page's own fields and leaves the rest of settings alone. Fields the user did not
// touch are written too, with the value they had when the page was built, so a change made to them
// elsewhere in the meantime is overwritten.
void COptionPage::TakeInto(ViewSettings& settings) const
{
    for (const OptionControl& c : spec_.controls)
        c.set(settings, values_.at(c.id));
}

} // namespace nokra
