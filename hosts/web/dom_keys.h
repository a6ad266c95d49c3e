// SPDX-License-Identifier: MIT
// The page's small key table: the browser's key names to the hosts' named keys.
#pragma once

#include <optional>
#include <string_view>

#include "hosts/common/named_keys.h"

namespace picswap {

// The named key of a DOM KeyboardEvent.key: a named key ("Enter", "ArrowUp", "F5", ...) or a
// letter (either case); nullopt for every other key, whose character comes as text.
[[nodiscard]] std::optional<NamedKey> NamedKeyOfDomKey(std::string_view key);

}  // namespace picswap
