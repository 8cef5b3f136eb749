#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vizlume {

/// The names that the hub passes on, built with the labels of the current language.
std::vector<std::string> hubList();

/// What an icon button of that category sends when it is tapped.
std::string buttonEvent(std::string_view category, std::string_view label);

}  // namespace vizlume
