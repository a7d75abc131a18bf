#include "activities/commun/dessin.h"

namespace norva {

std::uint32_t encre(std::uint32_t fond)
{
    constexpr std::uint32_t clair = 0xFFFFFF;
    constexpr std::uint32_t noir = 0x000000;
    const int luminance = 299 * (fond & 0xFF) + 587 * ((fond >> 8) & 0xFF) + 114 * ((fond >> 16) & 0xFF);
    return luminance < 100000 ? clair : noir;
}

QString nomindice(const char* nom, int i) { return QString("%1(%2)").arg(nom).arg(i); }

}
