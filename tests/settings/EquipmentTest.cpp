#include "settings/Equipment.h"
#include "platform/Profile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(EquipmentTest, AnEyepieceInATelescopeGivesItsMagnificationFieldPupilAndLimit)
{
    struct Case {
        Telescope scope;
        Eyepiece eyepiece;
        double magnification, field, pupil, limit;
    };
    const Case cases[] = {
        {{"200mm f/5", 200, 1000}, {"25mm", 25, 52}, 40, 1.30, 5.0, 14.20},
        {{"ETX-90", 90, 1250}, {"10mm", 10, 52}, 125, 0.416, 0.72, 12.47},
        {{"80mm f/5", 80, 400}, {"32mm", 32, 50}, 12.5, 4.0, 6.4, 12.22},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Magnification(c.scope, c.eyepiece), c.magnification, 1e-9) << c.scope.name.toStdString();
        EXPECT_NEAR(TrueFieldDeg(c.scope, c.eyepiece), c.field, 0.001) << c.scope.name.toStdString();
        EXPECT_NEAR(ExitPupilMm(c.scope, c.eyepiece), c.pupil, 0.001) << c.scope.name.toStdString();
        EXPECT_NEAR(LimitingMagnitude(c.scope), c.limit, 0.01) << c.scope.name.toStdString();
    }
    // An APS-C sensor, 23.5 mm wide, at 1000 mm sees 1.35 degrees.
    EXPECT_NEAR(CameraFieldDeg(23.5, 1000), 1.346, 0.001);
}

TEST(EquipmentTest, StoredEquipmentReadsBackAndADamagedEntryIsLeftOut)
{
    QTemporaryDir dir;
    Profile profile(dir.filePath("p.ini"));
    // Nothing stored yet: the equipment to start with.
    EXPECT_EQ(ReadEquipment(profile).telescopes.size(), DefaultEquipment().telescopes.size());

    Equipment mine;
    mine.telescopes = {{"Dob, 300", 300, 1500}, {"Refractor", 102, 714}};
    mine.eyepieces = {{"Nagler 13", 13, 82}};
    mine.telescope = 1;
    WriteEquipment(profile, mine);
    Equipment back = ReadEquipment(profile);
    ASSERT_EQ(back.telescopes.size(), 2u);
    EXPECT_EQ(back.telescopes[0].name, "Dob, 300"); // a comma in a name
    EXPECT_EQ(back.telescopes[1].focalLengthMm, 714);
    EXPECT_EQ(back.telescope, 1);
    // An emptied list stays empty rather than coming back as the defaults.
    EXPECT_TRUE(back.finders.empty());

    // Damaged entries: not numbers, out of range, no name, not finite.
    for (const char* text : {"abc,1500,X", "0,1500,X", "300,1500,", "nan,1500,X", "300", "1e308,1500,X"}) {
        profile.WriteProfileString("EQUIPMENT", "SCOPE2", text);
        back = ReadEquipment(profile);
        ASSERT_EQ(back.telescopes.size(), 1u) << text;
        EXPECT_EQ(back.telescope, 0) << text; // the one in use is no longer there
    }
    // A shorter list written over a longer one leaves no old tail.
    mine.telescopes.resize(1);
    WriteEquipment(profile, mine);
    EXPECT_EQ(profile.GetProfileString("EQUIPMENT", "SCOPE2", "gone"), "gone");
}

TEST(EquipmentTest, TheFieldCommandCyclesThroughEveryFieldThenNone)
{
    const Equipment e = DefaultEquipment();
    std::vector<QString> seen;
    QString name;
    do {
        name = NextFieldName(e, name);
        seen.push_back(name);
    } while (!name.isEmpty() && seen.size() < 50);
    // Three eyepieces and a camera in the telescope in use, two finders,
    // the Telrad, then none.
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[6], kTelradName);
    EXPECT_TRUE(seen[7].isEmpty());
    const std::optional<FieldOfView> telrad = FieldNamed(e, "telrad");
    ASSERT_TRUE(telrad);
    EXPECT_EQ(telrad->circleDiametersDeg, (std::vector<double>{0.5, 2.0, 4.0}));
    EXPECT_FALSE(telrad->limitingMagnitude); // no telescope behind it
    const std::optional<FieldOfView> camera = FieldNamed(e, "APS-C camera");
    ASSERT_TRUE(camera);
    EXPECT_NEAR(camera->widthDeg, 1.346, 0.001);
    EXPECT_FALSE(FieldNamed(e, "no such eyepiece"));
    // An unknown current name starts over from none.
    EXPECT_TRUE(NextFieldName(e, "gone").isEmpty());
}

} // namespace
} // namespace nokra
