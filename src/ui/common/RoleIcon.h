/*
 * Builds the sprite's name from the role's index, so index 2 gives icon/role-2 and reordering the
 * roles would swap their icons.
 */
#pragma once

#include "data/CharacterConfig.h"

namespace Brindlecove::UI {

inline Sprite RoleIcon(BuddyRoles role) { return fmt::format("icon/role-{}", EnumIndex(role)); }

}  // namespace Brindlecove::UI
