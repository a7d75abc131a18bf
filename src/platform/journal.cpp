// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journal.h"

#include "platform/cp1252.h"
#include "platform/disque.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norva {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view magie = "NORVA-JOURNAL 1\n";
// Bounds no journal of the program comes near; beyond them the bytes are damaged.
constexpr std::uint32_t maxfichiers = 1000;
constexpr std::uint32_t maxnom = 255;
constexpr std::uint64_t maxdecalage = std::uint64_t{1} << 40;
// A write's bytes are pieces of bytes, or of one byte repeated; shorter runs stay bytes.
constexpr char genrelitteral = 'L';
constexpr char genreremplissage = 'R';
constexpr std::size_t minremplissage = 64;
// Beyond this a journal was not written by the program, whose largest change (a part of an
// import) holds some twenty megabytes: a few bytes of a damaged journal never stand for more.
constexpr std::uint64_t maxecrit = std::uint64_t{1} << 28;
// Those bytes with the layout around them: a longer journal file is damaged and not read further.
constexpr std::uint64_t maxjournal = maxecrit + (std::uint64_t{1} << 24);

std::uint64_t empreinte(std::string_view octets)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : octets) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

template <typename Entier> void ajouter(std::string& s, Entier v)
{
    for (std::size_t k = 0; k < sizeof(Entier); ++k)
        s.push_back(static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * k)) & 0xFF));
}

// Reads the journal's fields in order; every read past the end fails the whole reading.
class Lecteur {
public:
    explicit Lecteur(std::string_view octets) : octets_(octets) {}
    template <typename Entier> bool lire(Entier& v)
    {
        if (octets_.size() - pos_ < sizeof(Entier))
            return false;
        std::uint64_t x = 0;
        for (std::size_t k = 0; k < sizeof(Entier); ++k)
            x |= static_cast<std::uint64_t>(static_cast<unsigned char>(octets_[pos_ + k])) << (8 * k);
        v = static_cast<Entier>(x);
        pos_ += sizeof(Entier);
        return true;
    }
    bool lire(std::size_t nombre, std::string_view& v)
    {
        if (octets_.size() - pos_ < nombre)
            return false;
        v = octets_.substr(pos_, nombre);
        pos_ += nombre;
        return true;
    }
    std::size_t position() const { return pos_; }

private:
    std::string_view octets_;
    std::size_t pos_ = 0;
};

void coder(std::string& journal, std::string_view octets)
{
    auto piece = [&](char genre, std::size_t debut, std::size_t fin) {
        journal += genre;
        ajouter(journal, static_cast<std::uint64_t>(fin - debut));
        if (genre == genrelitteral)
            journal.append(octets.substr(debut, fin - debut));
        else
            journal += octets[debut];
    };
    std::size_t debutlitteral = 0;
    for (std::size_t i = 0; i < octets.size();) {
        std::size_t fin = i + 1;
        while (fin < octets.size() && octets[fin] == octets[i])
            ++fin;
        if (fin - i >= minremplissage) {
            if (i > debutlitteral)
                piece(genrelitteral, debutlitteral, i);
            piece(genreremplissage, i, fin);
            debutlitteral = fin;
        }
        i = fin;
    }
    if (debutlitteral < octets.size())
        piece(genrelitteral, debutlitteral, octets.size());
}

bool decoder(Lecteur& lecteur, std::uint64_t taille, std::string& octets)
{
    octets.clear();
    while (octets.size() < taille) {
        char genre = 0;
        std::uint64_t longueur = 0;
        if (!lecteur.lire(genre) || !lecteur.lire(longueur) || longueur == 0 || longueur > taille - octets.size())
            return false;
        if (genre == genrelitteral) {
            std::string_view piece;
            if (!lecteur.lire(static_cast<std::size_t>(longueur), piece))
                return false;
            octets.append(piece);
        } else if (char repete = 0; genre == genreremplissage && lecteur.lire(repete))
            octets.append(static_cast<std::size_t>(longueur), repete);
        else
            return false;
    }
    return true;
}

bool nomvalide(std::string_view nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string_view::npos &&
           nom.find('\0') == std::string_view::npos;
}

fs::path natif(const std::string& chemin) { return fs::path(versutf8(chemin)); }

bool toutecrire(int fd, std::string_view octets, std::uint64_t decalage)
{
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = disque::ecrire(fd, octets.data() + ecrits, octets.size() - ecrits,
                                   static_cast<off_t>(decalage + ecrits));
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

void supprimerjournal(const std::string& journal)
{
    disque::supprimer(natif(journal).c_str());
    fichiers::synchroniserdossier(journal);
}

// The files of a journal, open while its changes are made.
class Fichiers {
public:
    Fichiers(const fs::path& dossier, const ContenuJournal& contenu) : dossier_(dossier), contenu_(contenu) {}
    Fichiers(const Fichiers&) = delete;
    Fichiers& operator=(const Fichiers&) = delete;
    ~Fichiers()
    {
        for (const int fd : fds_)
            if (fd >= 0)
                disque::fermer(fd);
    }

    // Opens every file and takes the room the writes need beyond its end. On failure of a new
    // change every file is brought back to its length before it (those that were absent
    // removed); a journal being resumed may have been partly made, and its files stay as they are.
    bool preparer(bool reprise)
    {
        std::vector<std::uint64_t> fins(contenu_.fichiers.size(), 0);
        for (const auto& e : contenu_.ecritures)
            fins[e.fichier] = std::max<std::uint64_t>(fins[e.fichier], e.decalage + e.octets.size());
        // Every file is opened before any grows: one that cannot be opened leaves the others as
        // they were.
        for (std::size_t i = 0; i < contenu_.fichiers.size(); ++i) {
            fds_.push_back(disque::ouvrir(chemin(i).c_str(), O_RDWR | O_CREAT | O_CLOEXEC));
            if (fds_.back() < 0)
                return abandonner(reprise);
        }
        for (std::size_t i = 0; i < contenu_.fichiers.size(); ++i) {
            struct stat etat {};
            if (::fstat(fds_[i], &etat) != 0 ||
                (fins[i] > static_cast<std::uint64_t>(etat.st_size) &&
                 disque::reserver(fds_[i], etat.st_size, static_cast<off_t>(fins[i] - etat.st_size)) != 0))
                return abandonner(reprise);
        }
        return true;
    }

    bool ecrire()
    {
        for (const auto& e : contenu_.ecritures)
            if (!toutecrire(fds_[e.fichier], e.octets, e.decalage))
                return false;
        bool sur = true;
        for (const int fd : fds_)
            sur = disque::vider(fd) == 0 && sur;
        return sur;
    }

private:
    bool abandonner(bool reprise)
    {
        if (!reprise)
            retablirlongueurs();
        return false;
    }

    fs::path chemin(std::size_t i) const { return dossier_ / natif(contenu_.fichiers[i].nom); }

    void retablirlongueurs()
    {
        for (std::size_t i = 0; i < fds_.size(); ++i) {
            const std::int64_t avant = contenu_.fichiers[i].longueur;
            if (avant < 0)
                disque::supprimer(chemin(i).c_str());
            else if (fds_[i] >= 0)
                (void)!disque::tronquer(fds_[i], static_cast<off_t>(avant));
        }
    }

    fs::path dossier_;
    const ContenuJournal& contenu_;
    std::vector<int> fds_;
};

enum class Execution { faite, refusee, interrompue };

Execution executer(const fs::path& journal, const ContenuJournal& contenu, bool reprise)
{
    Fichiers fichiers(journal.parent_path(), contenu);
    if (!fichiers.preparer(reprise))
        return Execution::refusee;
    return fichiers.ecrire() ? Execution::faite : Execution::interrompue;
}

// The length of a file before the change, -1 when it is absent.
std::int64_t longueuravant(const fs::path& chemin)
{
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0)
        return -1;
    return static_cast<std::int64_t>(etat.st_size);
}

// The journal file's bytes; empty when a name cannot be written.
std::string encoder(const ContenuJournal& contenu)
{
    std::size_t taille = 0;
    for (const auto& e : contenu.ecritures)
        taille += e.octets.size();
    std::string octets(magie);
    octets.reserve(taille + 64 * contenu.ecritures.size() + 1024);
    ajouter(octets, static_cast<std::uint32_t>(contenu.fichiers.size()));
    for (const auto& f : contenu.fichiers) {
        if (!nomvalide(f.nom))
            return {};
        ajouter(octets, static_cast<std::uint32_t>(f.nom.size()));
        octets += f.nom;
        ajouter(octets, f.longueur);
    }
    ajouter(octets, static_cast<std::uint32_t>(contenu.ecritures.size()));
    for (const auto& e : contenu.ecritures) {
        if (e.decalage > maxdecalage)
            return {};
        ajouter(octets, e.fichier);
        ajouter(octets, e.decalage);
        ajouter(octets, static_cast<std::uint64_t>(e.octets.size()));
        coder(octets, e.octets);
    }
    ajouter(octets, empreinte(octets));
    return octets;
}

}

Journal::Journal(std::string chemin) : chemin_(std::move(chemin)) {}

void Journal::ecrire(const std::string& nom, long decalage, std::string_view octets)
{
    const auto trouve = std::find(noms_.begin(), noms_.end(), nom);
    const std::size_t fichier = static_cast<std::size_t>(trouve - noms_.begin());
    if (trouve == noms_.end())
        noms_.push_back(nom);
    ecritures_.push_back({fichier, decalage, std::string(octets)});
}

bool Journal::valider()
{
    const fs::path journal = natif(chemin_);
    // What a program that stopped left undone comes first: writing over its journal would lose
    // it, and the lengths of the files are taken once it is done.
    if (journalpresent(chemin_) && reprendrejournal(chemin_) == Reprise::echec)
        return false;
    std::vector<Ecriture> ecritures;
    ecritures.swap(ecritures_);
    const ContenuJournal contenu = decrire(std::move(ecritures));
    noms_.clear();

    const std::string octets = encoder(contenu);
    if (octets.empty())
        return false;
    const int fd = disque::ouvrir(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ecrit = toutecrire(fd, octets, 0) && disque::vider(fd) == 0;
    ecrit = disque::fermer(fd) == 0 && ecrit;
    if (!ecrit) {
        supprimerjournal(chemin_);
        return false;
    }
    fichiers::synchroniserdossier(chemin_);

    const Execution execution = executer(journal, contenu, false);
    if (execution != Execution::interrompue)
        supprimerjournal(chemin_);
    return execution == Execution::faite;
}

std::string Journal::contenu() const { return encoder(decrire(ecritures_)); }

ContenuJournal Journal::decrire(std::vector<Ecriture> ecritures) const
{
    const fs::path dossier = natif(chemin_).parent_path();
    ContenuJournal contenu;
    for (const std::string& nom : noms_)
        contenu.fichiers.push_back({nom, nomvalide(nom) ? longueuravant(dossier / natif(nom)) : -1});
    for (Ecriture& e : ecritures)
        contenu.ecritures.push_back({static_cast<std::uint32_t>(e.fichier), static_cast<std::uint64_t>(e.decalage),
                                     std::move(e.octets)});
    return contenu;
}

bool journalpresent(const std::string& chemin)
{
    struct stat etat {};
    return ::lstat(natif(chemin).c_str(), &etat) == 0;
}

Reprise reprendrejournal(const std::string& chemin)
{
    if (!journalpresent(chemin))
        return Reprise::aucune;
    // A journal that cannot be read now, or whose files cannot be opened or grown now, may hold a
    // change half made: it stays until a later try makes it whole.
    const auto octets = fichiers::lire(chemin, maxjournal);
    if (!octets)
        return Reprise::echec;
    ContenuJournal contenu;
    if (octets->size() > maxjournal || !lirejournal(*octets, contenu)) {
        supprimerjournal(chemin);
        return Reprise::annulee;
    }
    if (executer(natif(chemin), contenu, true) != Execution::faite)
        return Reprise::echec;
    supprimerjournal(chemin);
    return Reprise::achevee;
}

bool lirejournal(std::string_view octets, ContenuJournal& contenu)
{
    contenu = {};
    constexpr std::size_t tailleempreinte = sizeof(std::uint64_t);
    if (octets.size() < magie.size() + tailleempreinte || octets.substr(0, magie.size()) != magie)
        return false;
    const std::string_view corps = octets.substr(0, octets.size() - tailleempreinte);
    std::uint64_t attendue = 0;
    Lecteur fin(octets.substr(corps.size()));
    if (!fin.lire(attendue) || attendue != empreinte(corps))
        return false;
    Lecteur lecteur(corps);
    std::string_view ignore;
    std::uint32_t nombre = 0;
    if (!lecteur.lire(magie.size(), ignore) || !lecteur.lire(nombre) || nombre > maxfichiers)
        return false;
    for (std::uint32_t i = 0; i < nombre; ++i) {
        std::uint32_t taille = 0;
        std::string_view nom;
        std::int64_t longueur = 0;
        if (!lecteur.lire(taille) || taille > maxnom || !lecteur.lire(taille, nom) || !nomvalide(nom) ||
            !lecteur.lire(longueur) || longueur < -1)
            return false;
        contenu.fichiers.push_back({std::string(nom), longueur});
    }
    if (!lecteur.lire(nombre))
        return false;
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < nombre; ++i) {
        ContenuJournal::Ecriture e{};
        std::uint64_t taille = 0;
        if (!lecteur.lire(e.fichier) || e.fichier >= contenu.fichiers.size() || !lecteur.lire(e.decalage) ||
            e.decalage > maxdecalage || !lecteur.lire(taille) || taille > maxecrit - total ||
            !decoder(lecteur, taille, e.octets))
            return false;
        total += taille;
        contenu.ecritures.push_back(std::move(e));
    }
    if (lecteur.position() != corps.size()) {
        contenu = {};
        return false;
    }
    return true;
}

}
