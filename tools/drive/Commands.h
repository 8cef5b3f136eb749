#pragma once

#include "tools/drive/Driver.h"

namespace vizlume {

/// Carries out one command of the driver's language, such as "wait 500".
Result<> runCommand(Driver& driver, std::string_view command);

}  // namespace vizlume
