#pragma once

#include "catalogue/SkyObject.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace nokra {

// A user tap: a place on the sky the user registered with a name, a text
// and an action. It is a sky object marked "!TP!" with magnitude -100, so it
// wins the hit test against anything drawn at the same point.

// The actions, in the order of the dialog's choice list.
QStringList UserTapActions(); // "ShowJPEG", "Execute Prog.", "Show Adin", "Show Text"
// The word list of the dialog (40 words).
QStringList UserTapWords();
// "T%05d".
QString UserTapName(int number);

// The longest text the dialog takes, and the length its hints warn at.
inline constexpr int kUserTapTextMaxChars = 59;
inline constexpr int kUserTapTextHintChars = 30;

struct UserTapFields {
    QString name;
    QString text;
    int action = 0;
};

// A new tap at a place (radians).
std::unique_ptr<CSkyObject> MakeUserTap(int number, const UserTapFields& fields, double ra, double dec);
// A registered tap takes the dialog's values: the name in at most 9
// Shift-JIS bytes (empty when it does not fit), the text in at most 59
// ("変換エラー" when it does not fit), the action.
void ApplyUserTapFields(CSkyObject& tap, const UserTapFields& fields);
// What the dialog shows of a registered tap.
UserTapFields UserTapFieldsOf(const CSkyObject& tap);
bool IsUserTap(const CSkyObject& record);

} // namespace nokra
