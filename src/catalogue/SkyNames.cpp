#include "catalogue/SkyNames.h"

#include "catalogue/CatalogueFile.h"
#include "platform/OemText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unordered_map>

namespace nokra {
namespace {

constexpr qint64 kLargestFile = 4LL * 1024 * 1024;
constexpr const char* kMagic = "NOKRA-NAMES 1 en";
constexpr const char* kDesignationsMagic = "NOKRA-DESIGNATIONS 1";

QByteArray WriteNamesFile(const SkyNames& names, const char* magic)
{
    QByteArray file = QByteArray(magic) + '\n' + QByteArray::number(names.records) + '\n';
    for (const auto& [index, name] : names.names) {
        // A name never carries a line break or a tab into the file.
        QString clean = name;
        clean.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        clean.replace(QLatin1Char('\t'), QLatin1Char(' '));
        file += QByteArray::number(index) + '\t' + clean.toUtf8() + '\n';
    }
    return file;
}

// A line INDEX<TAB>NAME; a record named again keeps its last name.
bool TakeNameLine(QByteArrayView line, int lineNumber, SkyNames& names, std::unordered_map<int, std::size_t>& named,
                  QString& error)
{
    bool ok = false;
    const qsizetype tab = line.indexOf('\t');
    const int index = tab > 0 ? line.first(tab).toInt(&ok) : -1;
    if (tab <= 0 || !ok || index < 0 || index >= names.records) {
        error = QStringLiteral("line %1 of the names file is not INDEX<TAB>NAME within the catalogue").arg(lineNumber);
        return false;
    }
    QString name = QString::fromUtf8(line.sliced(tab + 1));
    const auto [place, added] = named.try_emplace(index, names.names.size());
    if (added)
        names.names.emplace_back(index, std::move(name));
    else
        names.names[place->second].second = std::move(name);
    return true;
}

std::optional<SkyNames> ParseNamesFile(const QByteArray& file, const char* magic, QString& error)
{
    if (file.size() > kLargestFile) {
        error = QStringLiteral("the names file is larger than 4 MiB");
        return std::nullopt;
    }
    // Walked line by line, without a copy of each: a file of many lines
    // costs its bytes, not a list of them. A record named twice keeps its
    // last name, so what is kept and later given to the records is bounded
    // by the records named, however often a line repeats.
    SkyNames names;
    std::unordered_map<int, std::size_t> named; // index -> its place in names.names
    qsizetype start = 0;
    int lineNumber = 0;
    bool ok = false;
    while (start < file.size()) {
        qsizetype end = file.indexOf('\n', start);
        if (end < 0)
            end = file.size();
        QByteArrayView line(file.constData() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (lineNumber == 1) {
            if (line.trimmed() != magic) {
                error = QStringLiteral("not a names file");
                return std::nullopt;
            }
            continue;
        }
        if (lineNumber == 2) {
            names.records = line.trimmed().toInt(&ok);
            if (!ok || names.records < 0) {
                error = QStringLiteral("the names file has no record count");
                return std::nullopt;
            }
            continue;
        }
        if (line.isEmpty())
            continue;
        if (!TakeNameLine(line, lineNumber, names, named, error))
            return std::nullopt;
    }
    if (lineNumber < 2) {
        error =
            lineNumber == 0 ? QStringLiteral("not a names file") : QStringLiteral("the names file has no record count");
        return std::nullopt;
    }
    return names;
}

} // namespace

QByteArray WriteSkyNames(const SkyNames& names) { return WriteNamesFile(names, kMagic); }
QByteArray WriteDesignations(const SkyNames& designations) { return WriteNamesFile(designations, kDesignationsMagic); }
std::optional<SkyNames> ParseSkyNames(const QByteArray& file, QString& error)
{
    return ParseNamesFile(file, kMagic, error);
}

namespace {

// A names file of the given layout: none when there is none (no error),
// none with the reason when it cannot be read or is refused.
std::optional<SkyNames> ReadNamesFile(const QString& path, const char* magic, QString& error)
{
    QFile file(path);
    if (!IsRegularFile(file.fileName()))
        return std::nullopt;
    if (file.size() > kLargestFile || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read or is larger than 4 MiB").arg(file.fileName());
        return std::nullopt;
    }
    return ParseNamesFile(file.read(kLargestFile + 1), magic, error);
}

} // namespace

std::optional<SkyNames> ReadEnglishSkyNames(const QString& path, QString& error)
{
    return ReadNamesFile(path, kMagic, error);
}

OtherNames ReadDesignations(const QString& path, const SkyObjectList& records, QString& error)
{
    const std::optional<SkyNames> designations = ReadNamesFile(path, kDesignationsMagic, error);
    if (!designations)
        return {};
    if (designations->records != static_cast<int>(records.size())) {
        error = QStringLiteral("the designations of %1 belong to another catalogue").arg(path);
        return {};
    }
    return designations->names;
}

LoadedNames LoadSkyNames(const NamesFiles& files, SkyObjectList& records, bool englishShown)
{
    LoadedNames loaded;
    QString englishError;
    loaded.english = ReadEnglishSkyNames(files.english, englishError);
    if (englishShown) {
        loaded.englishProblem = englishError;
        if (loaded.english && !ApplySkyNames(*loaded.english, records, &loaded.otherNames))
            loaded.englishProblem =
                QStringLiteral("the English names of %1 belong to another catalogue").arg(files.english);
    } else if (loaded.english && loaded.english->records == static_cast<int>(records.size())) {
        // A catalogue that shows its own names does without them, but they
        // are found by Find.
        loaded.otherNames = loaded.english->names;
    }
    const OtherNames designations = ReadDesignations(files.designations, records, loaded.designationProblem);
    loaded.otherNames.insert(loaded.otherNames.end(), designations.begin(), designations.end());
    return loaded;
}

bool ApplySkyNames(const SkyNames& names, SkyObjectList& records, OtherNames* replaced)
{
    if (names.records != static_cast<int>(records.size()))
        return false;
    for (const auto& [index, name] : names.names) {
        if (CSkyObject* record = records[static_cast<std::size_t>(index)].get()) {
            if (replaced != nullptr)
                replaced->emplace_back(index, NameText(*record));
            // The record keeps Shift-JIS text, which has no accented letters;
            // the name itself is what the window shows.
            const QByteArray text = WideToOem(WithoutAccents(name));
            record->SetText(text.toStdString());
            record->m_unicodeText.reset();
            if (OemToWide(text) != name)
                record->m_unicodeText = name.toStdString();
        }
    }
    return true;
}

} // namespace nokra
