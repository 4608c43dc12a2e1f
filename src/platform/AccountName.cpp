/*
 * Looks up the real user ID in the account database and falls back step by step until a name turns
 * up.
 */
#include "platform/AccountName.h"

#include <pwd.h>
#include <unistd.h>

#include <array>

namespace nokra {

QString AccountFullName()
{
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    // A zero return with found still null means no such account. The entry's strings live in
    // buffer, so they are copied before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        // GECOS is "Full Name,room,work phone,home phone,other".
        const QString gecos = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "").section(',', 0, 0);
        if (!gecos.trimmed().isEmpty())
            return gecos.trimmed();
        if (found->pw_name && *found->pw_name)
            return QString::fromLocal8Bit(found->pw_name);
    }
    return qEnvironmentVariable("USER").trimmed();
}

} // namespace nokra
