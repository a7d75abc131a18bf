#include "platform/texte.h"

namespace norva {

std::string sansespaces(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return std::string(texte.substr(debut, texte.find_last_not_of(' ') - debut + 1));
}

}
