#pragma once

#include <string_view>

namespace halloffame {

// The hall of fame's file where no other is named: in the working directory and in the data
// folder.
inline constexpr std::string_view kHofFileName = "connect4.hof";

}  // namespace halloffame
