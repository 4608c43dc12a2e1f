/*
 * Builds the mount whose kind number the profile stores and loads its settings before handing
 * ownership to the caller.
 */
#include "telescope/MountFactory.h"

#include "platform/Profile.h"
#include "telescope/IndiMount.h"
#include "telescope/PracticeMount.h"
#include "telescope/TelescopeLink.h"

namespace nokra {

std::unique_ptr<TelescopeMount> MakeMount(TelescopeHost& host, const Profile& profile)
{
    std::unique_ptr<TelescopeMount> mount;
    // Lx200 is the default passed here; a number matching neither test below also ends in
    // CTelescopeLink.
    const int kind = profile.GetProfileInt(QStringLiteral("TS"), QStringLiteral("KIND"), MountKind::Lx200);
    if (kind == MountKind::Indi)
        mount = std::make_unique<IndiMount>(host);
    else if (kind == MountKind::Practice)
        mount = std::make_unique<PracticeMount>(host);
    else
        mount = std::make_unique<CTelescopeLink>(host);
    mount->LoadSettings(profile);
    return mount;
}

} // namespace nokra
