// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/dessin.h"

#include "platform/surface.h"

#include <algorithm>
#include <map>

namespace norva {

// Finds the ground colour under a text and names the elements of control arrays. The colour comes
// from counting the pixels of the zone that lie on the surface. A zone wholly outside yields the
// surface's own background; on a tie the lowest colour value wins, as the map is sorted.
std::uint32_t fondsous(const Surface& surface, const QRect& zone)
{
    std::map<std::uint32_t, int> compte;
    const QRect dedans = zone.intersected(surface.image().rect());
    for (int y = dedans.top(); y <= dedans.bottom(); ++y)
        for (int x = dedans.left(); x <= dedans.right(); ++x)
            ++compte[static_cast<std::uint32_t>(surface.couleurpoint(QPoint(x, y)))];
    if (compte.empty())
        return surface.fond();
    return std::max_element(compte.begin(), compte.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

QString nomindice(const char* nom, int i) { return QString("%1(%2)").arg(nom).arg(i); }

}
