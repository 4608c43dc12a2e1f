/*
 * Shows the telescope servers' settings and turns a click on a check box into a start or stop at
 * once. A toggle runs Apply, which gathers the whole page into one settings value, switches off
 * servers with a bad address and hands the rest to the control; Refresh then sets the server boxes
 * to what really runs. Editing an address or port does nothing by itself: it is taken along with
 * the next toggle.
 */
#include "dialogs/TelescopeServerPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace nokra {
namespace {

// The page is part of the phone remote's dialog and shares its texts.
QString Tr(const char* text) { return QCoreApplication::translate("PhoneRemoteDlg", text); }

// One server's row: its check box, then its address and port.
void AddServerRows(QGridLayout& grid, int row, QCheckBox* box, QLineEdit* address, QSpinBox* port)
{
    // Each server fills two grid rows, so the callers pass rows 0 and 2 and the site box below
    // them takes row 4.
    grid.addWidget(box, row, 0, 1, 4);
    grid.addWidget(new QLabel(Tr("アドレス")), row + 1, 0);
    grid.addWidget(address, row + 1, 1);
    grid.addWidget(new QLabel(Tr("ポート")), row + 1, 2);
    grid.addWidget(port, row + 1, 3);
}

// The range must be set before the value: a new spin box ends at 99 and would cut 4030 down to
// that.
QSpinBox* PortBox(int port)
{
    auto* box = new QSpinBox;
    box->setRange(1, 65535);
    box->setValue(port);
    return box;
}

bool GoodAddress(const QString& address) { return address.isEmpty() || !QHostAddress(address).isNull(); }

} // namespace

CTelescopeServerPage::CTelescopeServerPage(TelescopeServersControl& control, QWidget* parent)
    : QWidget(parent), control_(control)
{
    const TelescopeServerSettings settings = control_.Settings();
    lx200_ = new QCheckBox(Tr("LX200 サーバー"));
    // Ticked by what runs, not by the stored switch, just as Refresh does later.
    lx200_->setChecked(control_.Lx200Running());
    lx200Address_ = new QLineEdit(settings.lx200Address);
    lx200Address_->setPlaceholderText(Tr("すべてのアドレス"));
    lx200Port_ = PortBox(settings.lx200Port);
    alpaca_ = new QCheckBox(Tr("ASCOM Alpaca サーバー"));
    alpaca_->setChecked(control_.AlpacaRunning());
    alpacaAddress_ = new QLineEdit(settings.alpacaAddress);
    alpacaAddress_->setPlaceholderText(Tr("すべてのアドレス"));
    alpacaPort_ = PortBox(settings.alpacaPort);
    acceptSite_ = new QCheckBox(Tr("クライアントが送る場所と時刻を使う"));
    acceptSite_->setChecked(settings.acceptSite);
    listening_ = new QLabel;
    listening_->setWordWrap(true);
    listening_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_ = new QLabel;
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    AddServerRows(*grid, 0, lx200_, lx200Address_, lx200Port_);
    AddServerRows(*grid, 2, alpaca_, alpacaAddress_, alpacaPort_);
    grid->addWidget(acceptSite_, 4, 0, 1, 4);
    layout->addLayout(grid);
    layout->addWidget(listening_);
    layout->addWidget(status_);
    layout->addStretch();

    // Connected only after the boxes have their first state, so filling the page does not call
    // Apply.
    for (QCheckBox* box : {lx200_, alpaca_, acceptSite_})
        connect(box, &QCheckBox::toggled, this, [this] { Apply(); });
    Refresh();
}

void CTelescopeServerPage::Apply()
{
    TelescopeServerSettings settings;
    settings.lx200 = lx200_->isChecked();
    settings.lx200Address = lx200Address_->text().trimmed();
    settings.lx200Port = lx200Port_->value();
    settings.alpaca = alpaca_->isChecked();
    settings.alpacaAddress = alpacaAddress_->text().trimmed();
    settings.alpacaPort = alpacaPort_->value();
    settings.acceptSite = acceptSite_->isChecked();
    // A wrong address is not tried: its server stays off.
    QString problem;
    // Each pair points at the switch inside settings, so clearing it changes what is handed on.
    // With both boxes ticked, "abc" for LX200 and an empty Alpaca address, LX200 goes off and
    // Alpaca is still passed as on. The address of a server that is off is not checked.
    for (auto [on, address] :
         {std::pair{&settings.lx200, settings.lx200Address}, std::pair{&settings.alpaca, settings.alpacaAddress}})
        if (*on && !GoodAddress(address)) {
            *on = false;
            problem = Tr("アドレスが正しくありません: %1").arg(address);
        }
    const QString error = control_.Apply(settings);
    status_->setText(problem.isEmpty() ? error : problem);
    // A server that did not start loses its tick here, and its fields stay open for correction.
    Refresh();
}

void CTelescopeServerPage::Refresh()
{
    // The boxes show what runs; their signals would start it again.
    const bool lx200 = control_.Lx200Running();
    const bool alpaca = control_.AlpacaRunning();
    for (auto [box, on] : {std::pair{lx200_, lx200}, std::pair{alpaca_, alpaca}}) {
        // Lives for one pass of the loop, so each box gets its signals back right after its
        // update.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    lx200Address_->setEnabled(!lx200);
    lx200Port_->setEnabled(!lx200);
    alpacaAddress_->setEnabled(!alpaca);
    alpacaPort_->setEnabled(!alpaca);
    // Neither protocol has a login: the user sees whom the servers take.
    const QString listening = control_.Listening();
    listening_->setText((listening.isEmpty() ? Tr("停止中") : listening) + '\n'
                        + Tr("接続を受けるネットワーク: %1").arg(control_.Allowed()));
}

} // namespace nokra
