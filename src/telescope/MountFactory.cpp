#include "telescope/MountFactory.h"

#include "telescope/IndiMount.h"
#include "telescope/TelescopeLink.h"

namespace nokra {

std::unique_ptr<TelescopeMount> MakeMount(TelescopeHost& host, const Profile& profile)
{
    std::unique_ptr<TelescopeMount> mount = std::make_unique<CTelescopeLink>(host);
    mount->LoadSettings(profile);
    if (mount->m_kind == MountKind::Indi) {
        mount = std::make_unique<IndiMount>(host);
        mount->LoadSettings(profile);
    }
    return mount;
}

} // namespace nokra
