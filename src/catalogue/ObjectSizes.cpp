/*
 * Turns the size list kept beside a catalogue into text and back, and copies parsed sizes onto the
 * catalogue's records. Applying a file goes through the parser, which checks the magic line, then
 * the record count, then each entry against that count; one bad entry rejects the whole file.
 * Records are touched only after the file has parsed and its count equals theirs, so a refused
 * file leaves them as they were.
 */
#include "catalogue/ObjectSizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nokra {
namespace {

constexpr qint64 kLargestFile = 1024 * 1024;
constexpr const char* kMagic = "NOKRA-SIZES 2";
constexpr const char* kFirstMagic = "NOKRA-SIZES 1";
// Larger than any object of the sky (the Magellanic Clouds are ~650').
constexpr double kLargestAxis = 1200 * 60.0;

// One record line: INDEX, MAJOR, MINOR (and ANGLE or "-" in the second
// form), each in its range; nothing when any is not.
std::optional<ObjectSize> ParseSizeLine(const QByteArray& line, bool withAngles, int records)
{
    // Trimming removes a carriage return and also a trailing tab, so in the second form a line
    // with an empty ANGLE has only three fields and is refused.
    const QList<QByteArray> fields = line.trimmed().split('\t');
    ObjectSize size;
    // The first form has no angle to check, so its flag starts true; a wrong field count leaves
    // the other flags false and fails the test below.
    bool index = false, major = false, minor = false, angle = !withAngles;
    if (fields.size() == (withAngles ? 4 : 3)) {
        size.index = fields[0].toInt(&index);
        size.majorArcmin = fields[1].toDouble(&major);
        size.minorArcmin = fields[2].toDouble(&minor);
    }
    if (withAngles && fields.size() == 4) {
        if (fields[3] == "-") {
            angle = true;
        } else {
            size.angleDeg = fields[3].toDouble(&angle);
            // A written negative angle is refused, so a parsed -1 comes only from "-" or from the
            // first form.
            angle = angle && size.angleDeg >= 0 && size.angleDeg < 360;
        }
    }
    // NaN and infinity fail these comparisons, so neither can reach a record.
    const auto axisOk = [](double a) { return a >= 0 && a <= kLargestAxis; };
    if (!index || !major || !minor || !angle || size.index < 0 || size.index >= records || !axisOk(size.majorArcmin)
        || !axisOk(size.minorArcmin))
        return std::nullopt;
    return size;
}

} // namespace

QByteArray WriteObjectSizes(const ObjectSizes& sizes)
{
    QByteArray file = QByteArray(kMagic) + '\n' + QByteArray::number(sizes.records) + '\n';
    for (const ObjectSize& size : sizes.sizes)
        file += QByteArray::number(size.index) + '\t' + QByteArray::number(size.majorArcmin, 'f', 1) + '\t'
                + QByteArray::number(size.minorArcmin, 'f', 1) + '\t'
                + (size.angleDeg >= 0 ? QByteArray::number(size.angleDeg, 'f', 0) : QByteArray("-")) + '\n';
    return file;
}

std::optional<ObjectSizes> ParseObjectSizes(const QByteArray& file, QString& error)
{
    if (file.size() > kLargestFile) {
        error = QStringLiteral("the sizes file is larger than 1 MiB");
        return std::nullopt;
    }
    const QList<QByteArray> lines = file.split('\n');
    const bool withAngles = lines.size() >= 2 && lines[0].trimmed() == kMagic;
    if (lines.size() < 2 || (!withAngles && lines[0].trimmed() != kFirstMagic)) {
        error = QStringLiteral("not a sizes file");
        return std::nullopt;
    }
    ObjectSizes sizes;
    bool ok = false;
    sizes.records = lines[1].trimmed().toInt(&ok);
    if (!ok || sizes.records < 0) {
        error = QStringLiteral("the sizes file has no record count");
        return std::nullopt;
    }
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const std::optional<ObjectSize> size = ParseSizeLine(lines[i], withAngles, sizes.records);
        if (!size) {
            error = QStringLiteral("line %1 of the sizes file is not INDEX, MAJOR, MINOR%2 in range")
                        .arg(i + 1)
                        .arg(withAngles ? QStringLiteral(" and ANGLE") : QString());
            return std::nullopt;
        }
        sizes.sizes.push_back(*size);
    }
    return sizes;
}

QString ApplyObjectSizesFile(const QString& path, SkyObjectList& records)
{
    QFile file(path);
    if (!IsRegularFile(file.fileName()))
        return {};
    if (file.size() > kLargestFile || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: cannot be read").arg(file.fileName());
    QString error;
    // Reading up to one byte over the limit lets the parser refuse a file that grew after the size
    // check, instead of accepting it cut short.
    const std::optional<ObjectSizes> sizes = ParseObjectSizes(file.read(kLargestFile + 1), error);
    if (!sizes)
        return QStringLiteral("%1: %2").arg(file.fileName(), error);
    // Equal counts also keep the indexing below in range, since the parser held each index under
    // sizes->records. An index listed twice ends with its last sizes.
    if (sizes->records != static_cast<int>(records.size()))
        return QStringLiteral("the sizes of %1 belong to another catalogue").arg(path);
    for (const ObjectSize& size : sizes->sizes)
        if (CSkyObject* record = records[static_cast<std::size_t>(size.index)].get()) {
            record->m_majorArcmin = static_cast<float>(size.majorArcmin);
            record->m_minorArcmin = static_cast<float>(size.minorArcmin);
            record->m_angleDeg = static_cast<float>(size.angleDeg);
        }
    return {};
}

} // namespace nokra
