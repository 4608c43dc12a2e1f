/*
 * Builds the dialog that runs the window's server for phones and draws the QR code of its address.
 * The dialog keeps no server state of its own: it asks PhoneRemoteControl, and Refresh copies the
 * answers into the widgets after construction, a start or stop, and a click on the revoke button.
 * Settings travel the other way, from the fields through SaveSettings, which runs just before a
 * start and when Close is pressed. Given telescope servers, the dialog adds their page as a second
 * tab.
 */
#include "dialogs/PhoneRemoteDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qrencode.h>

namespace nokra {
namespace {

constexpr int kQuietModules = 4;
// A touch screen's finger: the buttons are at least this high.
constexpr int kTouchHeight = 40;

QString Tr(const char* text) { return QCoreApplication::translate("PhoneRemoteDlg", text); }

} // namespace

// Encodes the text as UTF-8 and paints each dark module as a square of scale by scale pixels. With
// scale 4, a code 25 modules wide gives (25 + 2 * 4) * 4 = 132 pixels a side, and its first module
// starts at pixel 16.
QImage QrCodeImage(const QString& text, int scale)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the text; the final 1 keeps
    // upper and lower case apart.
    QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (code == nullptr)
        return {};
    const int side = (code->width + 2 * kQuietModules) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Only the lowest bit of a module's byte tells dark from light, so the others are masked off.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + kQuietModules) * scale, (y + kQuietModules) * scale, scale, scale, Qt::black);
    painter.end();
    QRcode_free(code);
    return image;
}

// The control is kept by reference and must outlive the dialog. Refresh comes last because it
// writes to widgets created all along the way.
CPhoneRemoteDlg::CPhoneRemoteDlg(PhoneRemoteControl& control, QWidget* parent, TelescopeServersControl* servers)
    : QDialog(parent), control_(control)
{
    setWindowTitle(Tr("スマートフォンから操作"));
    auto* phones = new QWidget;
    auto* layout = new QVBoxLayout(phones);
    auto* top = new QHBoxLayout;
    qr_ = new QLabel;
    qr_->setMinimumSize(120, 120);
    auto* texts = new QVBoxLayout;
    url_ = new QLabel;
    url_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    code_ = new QLabel;
    QFont large = code_->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    code_->setFont(large);
    status_ = new QLabel;
    status_->setWordWrap(true);
    texts->addWidget(url_);
    texts->addWidget(new QLabel(Tr("ペアリングコード")));
    texts->addWidget(code_);
    texts->addWidget(status_);
    texts->addStretch();
    top->addWidget(qr_);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    layout->addWidget(new QLabel(Tr("ペアリングした端末")));
    devices_ = new QListWidget;
    devices_->setMinimumHeight(60);
    layout->addWidget(devices_);
    revoke_ = new QPushButton(Tr("取り消す"));
    revoke_->setMinimumHeight(kTouchHeight);
    // The item carries the device's id because its text is shortened and need not be unique. With
    // no current item nothing is revoked, but the list is still read anew.
    connect(revoke_, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = devices_->currentItem())
            control_.Revoke(item->data(Qt::UserRole).toString());
        Refresh();
    });

    auto* form = new QFormLayout;
    startWithWindow_ = new QCheckBox(Tr("ウィンドウと一緒に開始"));
    startWithWindow_->setChecked(control_.StartsWithWindow());
    address_ = new QLineEdit(control_.Address());
    address_->setPlaceholderText(Tr("すべてのアドレス"));
    address_->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
    port_ = new QSpinBox;
    port_->setRange(1, 65535);
    port_->setValue(control_.Port());
    form->addRow(startWithWindow_);
    form->addRow(Tr("アドレス"), address_);
    form->addRow(Tr("ポート"), port_);
    layout->addLayout(form);

    // The phones' own buttons stay on their page; Close ends the dialog.
    auto* phoneButtons = new QDialogButtonBox;
    startStop_ = phoneButtons->addButton(Tr("開始"), QDialogButtonBox::ActionRole);
    phoneButtons->addButton(revoke_, QDialogButtonBox::ActionRole);
    connect(startStop_, &QPushButton::clicked, this, [this] { StartOrStop(); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    for (QDialogButtonBox* row : {phoneButtons, buttons})
        for (QAbstractButton* button : row->buttons())
            button->setMinimumHeight(kTouchHeight);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        SaveSettings();
        reject();
    });
    layout->addWidget(phoneButtons);

    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    if (servers != nullptr) {
        auto* pages = new QTabWidget;
        serverPage_ = new CTelescopeServerPage(*servers);
        pages->addTab(phones, Tr("スマートフォン"));
        pages->addTab(serverPage_, Tr("望遠鏡サーバー"));
        dialogLayout->addWidget(pages);
    } else {
        dialogLayout->addWidget(phones);
    }
    // The dialog's own layout has no margins, so the Close row borrows those of the phones' page.
    auto* closeRow = new QVBoxLayout;
    closeRow->setContentsMargins(layout->contentsMargins());
    closeRow->addWidget(buttons);
    dialogLayout->addLayout(closeRow);
    Refresh();
}

void CPhoneRemoteDlg::SaveSettings()
{
    control_.SetSettings(startWithWindow_->isChecked(), address_->text().trimmed(), port_->value());
}

void CPhoneRemoteDlg::StartOrStop()
{
    if (control_.IsRunning()) {
        control_.Stop();
        status_->clear();
    } else {
        const QString address = address_->text().trimmed();
        // An empty address passes, as it stands for every address. Otherwise only a literal IP
        // address parses; a host name such as localhost is refused before anything is stored or
        // started.
        if (!address.isEmpty() && QHostAddress(address).isNull()) {
            status_->setText(Tr("アドレスが正しくありません: %1").arg(address));
            return;
        }
        // Start takes its address and port from the settings, so the fields are stored first.
        SaveSettings();
        QString error;
        status_->setText(control_.Start(error) ? QString() : error);
    }
    Refresh();
}

void CPhoneRemoteDlg::Refresh()
{
    const bool running = control_.IsRunning();
    startStop_->setText(running ? Tr("停止") : Tr("開始"));
    url_->setText(running ? control_.Url() : Tr("停止中"));
    code_->setText(running ? control_.Code() : QStringLiteral("------"));
    qr_->setPixmap(running ? QPixmap::fromImage(QrCodeImage(control_.Url(), 4)) : QPixmap());
    // The address and port are read at a start, so their fields are locked until the server stops.
    address_->setEnabled(!running);
    port_->setEnabled(!running);
    devices_->clear();
    for (const PairedDevice& device : control_.Devices()) {
        auto* item = new QListWidgetItem(QStringLiteral("%1  %2").arg(device.paired.left(10), device.name.left(60)));
        item->setData(Qt::UserRole, device.id);
        devices_->addItem(item);
    }
    revoke_->setEnabled(devices_->count() > 0);
}

} // namespace nokra
