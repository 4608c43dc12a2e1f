/*
 * Searches the program's list of cities by the beginning of a name and checks the JSON array it
 * prints, its limit of fifty entries and the exit status.
 */
#include "support/ProcessRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

ProcessRun Places(const QStringList& arguments)
{
    return RunProgram(NOKRA_CLI_BINARY, QStringList{"places"} + arguments);
}

TEST(PlacesCommandTest, ACitysBeginningFindsItWithItsZoneFirst)
{
    const ProcessRun run = Places({"Berl"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray cities = QJsonDocument::fromJson(run.out).array();
    ASSERT_FALSE(cities.isEmpty()) << run.out.toStdString();
    EXPECT_LE(cities.size(), 50);
    // The order matters: the city itself has to come before other places that begin with the same
    // letters.
    const QJsonObject berlin = cities[0].toObject();
    EXPECT_EQ(berlin["name"].toString(), "Berlin");
    EXPECT_EQ(berlin["state"].toString(), "Berlin");
    EXPECT_EQ(berlin["country"].toString(), "Germany");
    EXPECT_EQ(berlin["zone"].toString(), "Europe/Berlin");
    EXPECT_NEAR(berlin["lat"].toDouble(), 52.52, 0.05);
    EXPECT_NEAR(berlin["lon"].toDouble(), 13.41, 0.05);
}

TEST(PlacesCommandTest, NoMatchIsStatusOneAndNoQueryStatusTwo)
{
    const ProcessRun none = Places({"Xyzzyq"});
    EXPECT_EQ(none.status, 1);
    // An empty array is still printed, so a reader of the output gets valid JSON even with status
    // 1.
    EXPECT_EQ(none.out.trimmed(), "[]");
    EXPECT_EQ(Places({}).status, 2);
    // The query is one argument, so a second word is refused and not joined to the first.
    EXPECT_EQ(Places({"Berlin", "Paris"}).status, 2);
}

TEST(PlacesCommandTest, ACommonBeginningGivesAtMostFifty)
{
    const ProcessRun run = Places({"San"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(run.out).array().size(), 50);
}

} // namespace
