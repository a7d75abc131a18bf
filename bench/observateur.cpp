// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the screen itself from outside the program: the framebuffer of a virtual X server
// (Xvfb -fbdir, an XWD file mapped in memory), sampled every 50 us. For each timed display the
// program announces on standard input ("x y largeur hauteur ms lettre"), the rectangle is taken
// as it is, "pret" is answered, and the times of its next two changes (the show reaching the
// screen, then the hide) give the time really on screen. One line per display goes to the
// results file: letter, time asked (ms), time on screen (ms), or "perdu" when a change never came.
#include <arpa/inet.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr long periodens = 50'000;
// A change is whole once the rectangle has held still this long (a paint lands in pieces).
constexpr std::int64_t stablens = 300'000;

std::int64_t maintenantns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void dormir()
{
    timespec t{0, periodens};
    clock_nanosleep(CLOCK_MONOTONIC, 0, &t, nullptr);
}

struct Tampon {
    const unsigned char* pixels = nullptr;
    std::uint32_t largeur = 0;
    std::uint32_t hauteur = 0;
    std::uint32_t parligne = 0;
    std::uint32_t parpixel = 0;
};

// XWD header: 25 big-endian words, then the colour map, then the pixels.
Tampon ouvrir(const char* chemin)
{
    const int fd = open(chemin, O_RDONLY);
    if (fd < 0)
        throw std::runtime_error(std::string("framebuffer introuvable: ") + chemin);
    struct stat infos{};
    fstat(fd, &infos);
    void* carte = mmap(nullptr, static_cast<std::size_t>(infos.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (carte == MAP_FAILED)
        throw std::runtime_error("framebuffer illisible");
    const auto* mots = static_cast<const std::uint32_t*>(carte);
    const auto mot = [&](int i) { return ntohl(mots[i]); };
    Tampon t;
    t.largeur = mot(4);
    t.hauteur = mot(5);
    t.parpixel = mot(11) / 8;
    t.parligne = mot(12);
    t.pixels = static_cast<const unsigned char*>(carte) + mot(0) + mot(19) * 12;
    return t;
}

struct Rectangle {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
};

std::vector<unsigned char> prendre(const Tampon& t, const Rectangle& r)
{
    std::vector<unsigned char> copie;
    const std::size_t ligne = static_cast<std::size_t>(r.largeur) * t.parpixel;
    copie.resize(ligne * static_cast<std::size_t>(r.hauteur));
    for (int j = 0; j < r.hauteur; ++j)
        std::memcpy(copie.data() + ligne * j, t.pixels + (r.y + j) * t.parligne + r.x * t.parpixel, ligne);
    return copie;
}

// The moment the rectangle first differs from `avant`, once the change is whole; -1 past the
// limit. `avant` becomes what it shows then.
std::int64_t changement(const Tampon& t, const Rectangle& r, std::vector<unsigned char>& avant, std::int64_t limitens)
{
    std::int64_t premier = -1;
    while (maintenantns() < limitens) {
        const std::int64_t instant = maintenantns();
        std::vector<unsigned char> vu = prendre(t, r);
        if (vu != avant) {
            if (premier < 0)
                premier = instant;
            avant.swap(vu);
            std::int64_t calme = maintenantns();
            while (maintenantns() - calme < stablens) {
                dormir();
                std::vector<unsigned char> encore = prendre(t, r);
                if (encore != avant) {
                    avant.swap(encore);
                    calme = maintenantns();
                }
            }
            return premier;
        }
        dormir();
    }
    return -1;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: bench_observateur <Xvfb_screen0> <resultats>\n";
        return 2;
    }
    // Sampling must not wait behind the load it measures; without the right it runs as it can.
    sched_param priorite{};
    priorite.sched_priority = 50;
    sched_setscheduler(0, SCHED_FIFO, &priorite);

    const Tampon tampon = ouvrir(argv[1]);
    std::ofstream resultats(argv[2]);
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream champs(ligne);
        Rectangle r;
        int ms = 0;
        std::string lettre;
        champs >> r.x >> r.y >> r.largeur >> r.hauteur >> ms >> lettre;
        r.x = std::max(r.x, 0);
        r.y = std::max(r.y, 0);
        r.largeur = std::min<int>(r.largeur, static_cast<int>(tampon.largeur) - r.x);
        r.hauteur = std::min<int>(r.hauteur, static_cast<int>(tampon.hauteur) - r.y);
        std::vector<unsigned char> vu = prendre(tampon, r);
        std::cout << "pret" << std::endl;
        const std::int64_t limite = maintenantns() + (std::int64_t{ms} + 3000) * 1'000'000;
        const std::int64_t montre = changement(tampon, r, vu, limite);
        const std::int64_t cache = montre < 0 ? -1 : changement(tampon, r, vu, limite);
        if (cache < 0)
            resultats << lettre << ' ' << ms << " perdu\n";
        else
            resultats << lettre << ' ' << ms << ' ' << static_cast<double>(cache - montre) / 1e6 << '\n';
        resultats.flush();
    }
    return 0;
}
