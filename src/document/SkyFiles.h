#pragma once

#include <QString>
#include <utility>

namespace nokra {

// The names of the files of a data folder: the sky loader reads them by
// these names (SkyLoader) and nokra-mkdata writes them by the same.
namespace skyfile {
inline constexpr const char* kCatalogue = "nokra.dat";
inline constexpr const char* kUserTaps = "NokraUser.tap";
inline constexpr const char* kDeepCatalogue = "nokradeep.dat";
inline constexpr const char* kEnglishNames = "nokranames_en.txt";
inline constexpr const char* kDesignations = "nokradesig.txt";
inline constexpr const char* kObjectSizes = "nokrasizes.txt";
inline constexpr const char* kMilkyWayOutline = "Milkey.p92";
inline constexpr const char* kMilkyWayBand = "nokramilky.dat";
inline constexpr const char* kConstellationLines = "nokraline.dat";
inline constexpr const char* kConstellationFigures = "nokraconste.dat";
inline constexpr const char* kOrbits = "orbits.txt";
inline constexpr const char* kLists = "lists/";
inline constexpr const char* kHistory = "望遠鏡導入履歴.txt";
} // namespace skyfile

// Where each file of one data folder is.
class SkyFiles {
public:
    // A folder with its trailing separator ("/a/b/").
    explicit SkyFiles(QString folder) : folder_(std::move(folder)) {}

    const QString& Folder() const { return folder_; }
    QString Catalogue() const { return In(skyfile::kCatalogue); }
    QString UserTaps() const { return In(skyfile::kUserTaps); }
    QString DeepCatalogue() const { return In(skyfile::kDeepCatalogue); }
    QString EnglishNames() const { return In(skyfile::kEnglishNames); }
    QString Designations() const { return In(skyfile::kDesignations); }
    QString ObjectSizes() const { return In(skyfile::kObjectSizes); }
    QString MilkyWayOutline() const { return In(skyfile::kMilkyWayOutline); }
    QString MilkyWayBand() const { return In(skyfile::kMilkyWayBand); }
    QString ConstellationLines() const { return In(skyfile::kConstellationLines); }
    QString ConstellationFigures() const { return In(skyfile::kConstellationFigures); }
    QString Orbits() const { return In(skyfile::kOrbits); }
    QString Lists() const { return In(skyfile::kLists); }
    QString History() const { return In(skyfile::kHistory); }

private:
    QString In(const char* name) const { return folder_ + QString::fromUtf8(name); }

    QString folder_;
};

} // namespace nokra
