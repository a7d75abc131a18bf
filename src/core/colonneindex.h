// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace norva {

// One field of every record of the questionnaire index (the code, the title or the levels and
// statistics), kept end to end in one block of bytes: loading 20 000 records makes no allocation
// per field, and each field is seen in place.
template <std::size_t largeur_> class ColonneIndex {
public:
    static constexpr std::size_t largeur() { return largeur_; }
    std::size_t size() const { return octets_.size() / largeur_; }
    bool empty() const { return octets_.empty(); }
    std::string_view operator[](std::size_t n) const
    {
        return std::string_view(octets_).substr(n * largeur_, largeur_);
    }

    void clear() { octets_.clear(); }
    void reserve(std::size_t nombre) { octets_.reserve(nombre * largeur_); }
    // A field is cut or padded with spaces to the width of the column.
    void push_back(std::string_view champ)
    {
        const std::size_t pris = std::min(champ.size(), largeur_);
        octets_.append(champ.data(), pris);
        octets_.append(largeur_ - pris, ' ');
    }
    void resize(std::size_t nombre, std::string_view champ)
    {
        while (size() > nombre)
            octets_.resize(nombre * largeur_);
        while (size() < nombre)
            push_back(champ);
    }
    void assign(std::size_t nombre, std::string_view champ)
    {
        clear();
        resize(nombre, champ);
    }
    void placer(std::size_t n, std::string_view champ)
    {
        const std::size_t pris = std::min(champ.size(), largeur_);
        octets_.replace(n * largeur_, pris, champ.data(), pris);
        octets_.replace(n * largeur_ + pris, largeur_ - pris, largeur_ - pris, ' ');
    }

    // The fields at byte `decalage` of `nombre` records of `pas` bytes lying end to end in
    // `enregistrements`, in place of what the column held.
    void charger(std::string_view enregistrements, std::size_t decalage, std::size_t pas, std::size_t nombre)
    {
        octets_.resize(nombre * largeur_);
        for (std::size_t k = 0; k < nombre; ++k)
            std::memcpy(octets_.data() + k * largeur_, enregistrements.data() + k * pas + decalage, largeur_);
    }

    bool operator==(const ColonneIndex&) const = default;

private:
    std::string octets_;
};

}
