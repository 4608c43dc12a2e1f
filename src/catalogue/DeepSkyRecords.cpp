#include "catalogue/DeepSkyRecords.h"

#include "astro/Angles.h"
#include "platform/OemText.h"

namespace nokra {

using astro::kDeg;

bool DeepSkyRecords::Load(QByteArray file, QString& error)
{
    std::lock_guard lock(mutex_);
    stars_.clear();
    objects_.clear();
    return catalogue_.Load(std::move(file), error);
}

QString DeepSkyRecords::LoadBeside(const QString& cataloguePath)
{
    std::lock_guard lock(mutex_);
    stars_.clear();
    objects_.clear();
    return LoadDeepCatalogueBeside(cataloguePath, catalogue_);
}

const CSkyObject& DeepSkyRecords::Star(int index)
{
    std::lock_guard lock(mutex_);
    std::unique_ptr<CSkyObject>& record = stars_[index];
    if (!record) {
        const DeepStar star = catalogue_.Star(index);
        record = std::make_unique<CSkyObject>();
        record->m_type = SkyType::Star;
        record->m_ra = star.raDeg * kDeg;
        record->m_dec = star.decDeg * kDeg;
        record->m_mag = star.mag;
        // A designation makes it tappable, as a Bayer letter does a star.
        record->SetDesignation("   HIP");
        if (star.hasColour)
            record->SetSpectral(std::string(1, SpectralClassFromColour(star.bv)));
        record->SetText(QStringLiteral("HIP %1").arg(star.hip).toStdString());
    }
    return *record;
}

const CSkyObject& DeepSkyRecords::Object(int index)
{
    std::lock_guard lock(mutex_);
    std::unique_ptr<CSkyObject>& record = objects_[index];
    if (!record) {
        const DeepObject object = catalogue_.Object(index);
        record = std::make_unique<CSkyObject>();
        record->m_type = object.type;
        record->m_ra = object.raDeg * kDeg;
        record->m_dec = object.decDeg * kDeg;
        record->m_mag = object.mag;
        // "NGC 7814" as the main catalogue keeps its NGC objects: "NGC" in
        // the designation and 7814 as the number; a designation without a
        // number that fits goes whole into the text.
        const qsizetype space = object.designation.lastIndexOf(' ');
        bool numbered = false;
        const int number = space > 0 ? object.designation.mid(space + 1).toInt(&numbered) : 0;
        const QByteArray prefix = object.designation.left(space).toLatin1();
        QString text;
        if (numbered && number > 0 && number <= 32767 && prefix.size() <= 7) {
            record->SetDesignation("   " + prefix.toStdString());
            record->m_number = static_cast<std::int16_t>(number);
            text = QStringLiteral(" %1").arg(number);
        } else {
            record->SetDesignation("   " + object.designation.left(7).toStdString());
            text = object.designation;
        }
        if (!object.name.isEmpty())
            text += ' ' + object.name;
        record->SetText(WideToOem(text).toStdString());
    }
    return *record;
}

} // namespace nokra
