#pragma once
#include <string>
#include <string_view>

namespace norva {

// The text without its leading and trailing spaces (only the space character: the program's
// fields are padded with spaces).
std::string sansespaces(std::string_view texte);

}
