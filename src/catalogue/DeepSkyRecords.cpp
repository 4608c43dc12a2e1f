/*
 * Turns entries of the deep catalogue into sky records on request and hands out the same record
 * for as long as somebody holds it. The two maps keep only weak references, so a record lives
 * through its holders or through one of the few pins. Methods called from outside take the mutex;
 * Find and Prune expect it to be held already and must not lock it again.
 */
#include "catalogue/DeepSkyRecords.h"

#include "astro/Angles.h"
#include "platform/OemText.h"

#include <algorithm>

namespace nokra {

using astro::kDeg;

// Records already made for the old catalogue stay valid for whoever holds
// them; a new catalogue's indices start afresh.
bool DeepSkyRecords::Load(QByteArray file, QString& error)
{
    std::lock_guard lock(mutex_);
    // The maps are keyed by bare index, so a record still held would otherwise be returned for
    // another star of the new file. Pins are left alone and keep their old records until later
    // pins replace them.
    stars_.clear();
    objects_.clear();
    return catalogue_.Load(std::move(file), error);
}

QString DeepSkyRecords::LoadIfThere(const QString& path)
{
    std::lock_guard lock(mutex_);
    stars_.clear();
    objects_.clear();
    return LoadDeepCatalogueIfThere(path, catalogue_);
}

template <typename Make>
DeepSkyRecords::Held DeepSkyRecords::Find(Records& records, int index, const Make& make)
{
    // Adds an empty entry for an index not seen before; its lock() then fails and the record is
    // made.
    std::weak_ptr<const CSkyObject>& entry = records[index];
    if (Held held = entry.lock())
        return held;
    // Not make_shared: the record's memory goes with its last holder, not
    // with the map's weak entry.
    Held made = make();
    // Stored before pruning: with made still holding the record, Prune does not see this entry as
    // expired.
    entry = made;
    if (stars_.size() + objects_.size() >= pruneAt_)
        Prune();
    return made;
}

void DeepSkyRecords::Prune()
{
    for (Records* records : {&stars_, &objects_})
        std::erase_if(*records, [](const auto& entry) { return entry.second.expired(); });
    // Doubling the limit spaces out these full passes: 5000 entries left put the next one at
    // 10000, while 1000 left put it at 4096.
    pruneAt_ = std::max<std::size_t>(4096, 2 * (stars_.size() + objects_.size()));
}

void DeepSkyRecords::Pin(const CSkyObject* record)
{
    // Also needed by the search below, where a null pointer would match the first expired entry.
    if (record == nullptr)
        return;
    std::lock_guard lock(mutex_);
    // A record already pinned takes no second slot, so tapping it repeatedly does not push the
    // others out.
    for (const Held& pinned : pinned_)
        if (pinned.get() == record)
            return;
    for (Records* records : {&stars_, &objects_}) {
        for (const auto& [index, entry] : *records) {
            if (Held held = entry.lock(); held.get() == record) {
                // Overwrites the oldest pin, as the slots are filled in turn; a record that only
                // this pin held is destroyed here.
                pinned_[static_cast<std::size_t>(nextPin_)] = std::move(held);
                nextPin_ = (nextPin_ + 1) % kPins;
                return;
            }
        }
    }
}

std::size_t DeepSkyRecords::LiveRecords() const
{
    std::lock_guard lock(mutex_);
    std::size_t live = 0;
    for (const Records* records : {&stars_, &objects_})
        for (const auto& entry : *records)
            live += entry.second.expired() ? 0 : 1;
    return live;
}

DeepSkyRecords::Held DeepSkyRecords::Star(int index)
{
    std::lock_guard lock(mutex_);
    // The lambda runs under the lock, and only when no live record exists for the index.
    return Find(stars_, index, [&] {
        const DeepStar star = catalogue_.Star(index);
        auto record = std::make_unique<CSkyObject>();
        record->m_type = SkyType::Star;
        record->m_ra = star.raDeg * kDeg;
        record->m_dec = star.decDeg * kDeg;
        record->m_mag = star.mag;
        // A designation makes it tappable, as a Bayer letter does a star.
        record->SetDesignation("   HIP");
        if (star.hasColour)
            record->SetSpectral(std::string(1, SpectralClassFromColour(star.bv)));
        record->SetText(QStringLiteral("HIP %1").arg(star.hip).toStdString());
        return record;
    });
}

DeepSkyRecords::Held DeepSkyRecords::Object(int index)
{
    std::lock_guard lock(mutex_);
    return Find(objects_, index, [&] {
        const DeepObject object = catalogue_.Object(index);
        auto record = std::make_unique<CSkyObject>();
        record->m_type = object.type;
        record->m_ra = object.raDeg * kDeg;
        record->m_dec = object.decDeg * kDeg;
        record->m_mag = object.mag;
        record->m_majorArcmin = static_cast<float>(object.majorArcmin);
        record->m_minorArcmin = static_cast<float>(object.minorArcmin);
        record->m_angleDeg = static_cast<float>(object.angleDeg);
        // "NGC 7814" as the main catalogue keeps its NGC objects: "NGC" in
        // the designation and 7814 as the number; a designation without a
        // number that fits goes whole into the text.
        const qsizetype space = object.designation.lastIndexOf(' ');
        bool numbered = false;
        // toInt must accept everything after the last blank. "NGC 7814" gives 7814; "ESO 123-45"
        // fails, leaves numbered false and goes whole into the text.
        const int number = space > 0 ? object.designation.mid(space + 1).toInt(&numbered) : 0;
        const QByteArray prefix = object.designation.left(space).toLatin1();
        QString text;
        // The upper limit is what the 16-bit m_number holds: a number such as 54559 would not fit,
        // so that designation is kept as text.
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
        return record;
    });
}

} // namespace nokra
