// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/coupurecourant.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <fcntl.h>

namespace fs = std::filesystem;

namespace norva::tests {
namespace {

using Appel = CoupureCourant::Appel;
using Genre = CoupureCourant::Genre;

// Keeps an ordered journal of file calls and replays it on a model disk where flushed and
// unflushed changes stay apart. The constructor takes a snapshot of the files under the root and
// registers the object as observer; the callbacks then turn paths and descriptors into file
// numbers and append to the journal. The replay feeds the journal to a Disque one call at a time
// and, after each, combines a prefix of the pending name changes with a Variante of the pending
// bytes. File numbers tie it together: they index the initial contents and the disk's files, and
// stay with a file through renames.
std::string dossierde(const std::string& nom)
{
    const auto barre = nom.rfind('/');
    return barre == std::string::npos ? "" : nom.substr(0, barre);
}

const char* nomgenre(Genre genre)
{
    switch (genre) {
    case Genre::creation: return "create";
    case Genre::ecriture: return "write";
    case Genre::longueur: return "set length";
    case Genre::vidage: return "flush";
    case Genre::renommage: return "rename";
    case Genre::suppression: return "delete";
    case Genre::dossier: return "flush folder";
    }
    return "";
}

// A file's bytes after one change; `moitie` keeps only the first half of a write.
void appliquer(std::string& octets, const Appel& changement, bool moitie)
{
    // A new length cuts the bytes or pads them with zeros, and is applied whole even when `moitie`
    // is set.
    if (changement.genre == Genre::longueur) {
        octets.resize(static_cast<std::size_t>(changement.decalage), '\0');
        return;
    }
    const std::size_t debut = static_cast<std::size_t>(changement.decalage);
    // The half is rounded down: 5 bytes keep 2, and a single byte keeps none.
    const std::size_t nombre = moitie ? changement.octets.size() / 2 : changement.octets.size();
    // A write beyond the end fills the gap with zeros: 4 bytes at offset 5 of a 3-byte file make 9
    // bytes, with bytes 3 and 4 zero.
    if (octets.size() < debut + nombre)
        octets.resize(debut + nombre, '\0');
    octets.replace(debut, nombre, changement.octets, 0, nombre);
}

// Only names change here; the bytes stay with the file number. Creating or renaming onto a name
// already present points that name at the other file.
void appliquerentree(std::map<std::string, int>& noms, const Appel& entree)
{
    switch (entree.genre) {
    case Genre::creation: noms[entree.nom] = entree.fichier; break;
    case Genre::renommage:
        // A rename whose old name is absent changes nothing.
        if (const auto it = noms.find(entree.nom); it != noms.end()) {
            const int fichier = it->second;
            // The number is copied first because erasing invalidates `it`, and the old name goes
            // before the new one is set, so a file renamed to its own name is kept.
            noms.erase(it);
            noms[entree.nouveau] = fichier;
        }
        break;
    case Genre::suppression: noms.erase(entree.nom); break;
    default: break;
    }
}

// The disk as the recorded calls left it: each file's bytes as last flushed and its changes
// since, each name as last flushed with its folder and the entries changed since.
struct Disque {
    struct Fichier {
        std::string durable;
        std::vector<const Appel*> enattente;
    };
    std::vector<Fichier> fichiers;
    std::map<std::string, int> noms;
    // These pointers, like those in `enattente`, lead into the recorder's journal, which must not
    // grow while a Disque is in use.
    std::vector<const Appel*> entrees;

    void faire(const Appel& appel)
    {
        switch (appel.genre) {
        case Genre::creation:
        case Genre::renommage:
        case Genre::suppression: entrees.push_back(&appel); break;
        case Genre::ecriture:
        case Genre::longueur: fichiers[static_cast<std::size_t>(appel.fichier)].enattente.push_back(&appel); break;
        // Flushing a file settles its bytes but not its name: a new file stays absent from `noms`
        // until its folder is flushed too.
        case Genre::vidage: {
            Fichier& f = fichiers[static_cast<std::size_t>(appel.fichier)];
            for (const Appel* changement : f.enattente)
                appliquer(f.durable, *changement, false);
            f.enattente.clear();
            break;
        }
        case Genre::dossier:
            // The predicate does the work as well as the choice: an entry of the flushed folder is
            // applied to the durable names and then dropped, while the others stay pending.
            std::erase_if(entrees, [&](const Appel* entree) {
                // The folder must match exactly: flushing "NORV#00" settles "NORV#00/DUPONT.ELV"
                // but nothing deeper. A rename is judged by the folder of its old name.
                if (dossierde(entree->nom) != appel.nom)
                    return false;
                appliquerentree(noms, *entree);
                return true;
            });
            break;
        }
    }

    // File `fichier` with its first `gardes` changes since its flush; with `moitie`, the next one
    // is written in half.
    std::string contenu(int fichier, std::size_t gardes, bool moitie) const
    {
        const Fichier& f = fichiers[static_cast<std::size_t>(fichier)];
        std::string octets = f.durable;
        // Changes are kept in the order they were made, so a later one is never present without
        // those before it. A `gardes` beyond the pending changes simply keeps them all.
        for (std::size_t k = 0; k < gardes && k < f.enattente.size(); ++k)
            appliquer(octets, *f.enattente[k], false);
        if (moitie && gardes < f.enattente.size())
            appliquer(octets, *f.enattente[gardes], true);
        return octets;
    }
};

// Which bytes of each file reached the disk: every file as flushed or every file as written,
// except `fichier`, which kept its first `gardes` changes (the next one in half with `moitie`).
struct Variante {
    bool ecrits;
    // -1 matches no file, so `ecrits` then decides for all of them.
    int fichier = -1;
    std::size_t gardes = 0;
    bool moitie = false;

    std::string decrire() const
    {
        std::string texte = ecrits ? "every write kept" : "every unflushed write lost";
        if (fichier >= 0)
            texte += ", but file #" + std::to_string(fichier) + " with its first " + std::to_string(gardes)
                     + " unflushed changes" + (moitie ? " and half of the next" : "");
        return texte;
    }
};

// One file at a time departs from the rest, so the list grows with the sum of the pending changes
// and not with their product. A single file with 2 pending changes gives 4 variants for each value
// of `ecrits`: the plain one, half of the first change, the first change, and the first with half
// of the second. That makes 8.
std::vector<Variante> variantes(const Disque& disque)
{
    std::vector<Variante> liste;
    for (const bool ecrits : {false, true}) {
        liste.push_back({ecrits});
        for (std::size_t f = 0; f < disque.fichiers.size(); ++f) {
            const std::size_t changements = disque.fichiers[f].enattente.size();
            for (std::size_t gardes = 0; gardes < changements; ++gardes) {
                liste.push_back({ecrits, static_cast<int>(f), gardes, true});
                if (gardes > 0)
                    liste.push_back({ecrits, static_cast<int>(f), gardes, false});
            }
        }
    }
    return liste;
}

std::string contenuvariante(const Disque& disque, int fichier, const Variante& v)
{
    if (fichier == v.fichier)
        return disque.contenu(fichier, v.gardes, v.moitie);
    // Keeping 0 changes leaves the bytes as last flushed.
    return disque.contenu(fichier, v.ecrits ? disque.fichiers[static_cast<std::size_t>(fichier)].enattente.size() : 0,
                          false);
}

// `fini` is part of the print, so the same folder is checked again once the writer has returned,
// when more may be expected of it. `moment` is left out, so cuts that differ only in their
// description count once.
std::size_t empreinte(const CoupureCourant::Etat& etat)
{
    std::string tout(etat.fini ? "1" : "0");
    // The map is sorted, so equal folders give equal text, and the size written before the bytes
    // marks where each file ends.
    for (const auto& [nom, octets] : etat.dossier)
        tout += nom + '\0' + std::to_string(octets.size()) + '\0' + octets;
    return std::hash<std::string>{}(tout);
}

std::string lirefichier(const fs::path& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

}

CoupureCourant::CoupureCourant(const std::string& racine) : racine_(racine)
{
    // The final "/" keeps a sibling from passing the prefix test of `relatif`: "/tmp/a/" does not
    // begin "/tmp/ab/x".
    if (!racine_.empty() && racine_.back() != '/')
        racine_ += '/';
    for (const auto& entree : fs::recursive_directory_iterator(racine_))
        if (entree.is_regular_file()) {
            // The number given here must be the index of the bytes pushed next, since the replay
            // finds a file's first contents by its number.
            noms_[fs::relative(entree.path(), racine_).string()] = fichiers_++;
            initiaux_.push_back(lirefichier(entree.path()));
        }
    // `noms_` follows the calls from here on; the replay needs the names as they were at the
    // start.
    depart_ = noms_;
    disque::essais::observer(this);
}

CoupureCourant::~CoupureCourant() { arreter(); }

// Can be called more than once, and the destructor calls it again. `actif_` keeps that second call
// from removing an observer registered in the meantime.
void CoupureCourant::arreter()
{
    if (actif_)
        disque::essais::observer(nullptr);
    actif_ = false;
}

std::string CoupureCourant::relatif(const char* chemin) const
{
    const std::string texte(chemin);
    // The root itself gives ".", because an empty result means a path to ignore. With root "/t/",
    // "/t" gives "." and "/t/a/b" gives "a/b", while "/u/b" gives nothing.
    if (texte + "/" == racine_)
        return ".";
    return texte.rfind(racine_, 0) == 0 ? texte.substr(racine_.size()) : "";
}

void CoupureCourant::ouvert(int fd, const char* chemin, int options, bool cree)
{
    const std::string nom = relatif(chemin);
    if (nom.empty())
        return;
    auto it = noms_.find(nom);
    // A name not met before counts as created even when `cree` is false. A new file takes a fresh
    // number, so changes pending on an earlier file of that name stay with the earlier one.
    if (cree || it == noms_.end()) {
        journal_.push_back({Genre::creation, fichiers_, nom});
        it = noms_.insert_or_assign(nom, fichiers_++).first;
    } else if (options & O_TRUNC) {
        // Truncating is a length change to 0 (the default `decalage`), so until the next flush a
        // cut can still bring the old bytes back.
        journal_.push_back({Genre::longueur, it->second, nom});
    }
    // The descriptor leads to the number and not to the name, so writes made after a rename still
    // reach the right file.
    ouverts_[fd] = it->second;
}

void CoupureCourant::ecrit(int fd, const void* octets, size_t nombre, off_t decalage)
{
    // The bytes are copied, as the caller may reuse its buffer. Descriptors not opened under the
    // root are ignored.
    if (const auto it = ouverts_.find(fd); it != ouverts_.end())
        journal_.push_back({Genre::ecriture, it->second, "", "", static_cast<long>(decalage),
                            std::string(static_cast<const char*>(octets), nombre)});
}

void CoupureCourant::longueur(int fd, off_t longueur)
{
    if (const auto it = ouverts_.find(fd); it != ouverts_.end())
        journal_.push_back({Genre::longueur, it->second, "", "", static_cast<long>(longueur)});
}

void CoupureCourant::vide(int fd)
{
    if (const auto it = ouverts_.find(fd); it != ouverts_.end())
        journal_.push_back({Genre::vidage, it->second});
}

// Closing makes nothing durable, so the journal gets no entry. The descriptor must be forgotten
// because the system gives its number to later files.
void CoupureCourant::ferme(int fd) { ouverts_.erase(fd); }

void CoupureCourant::renomme(const char* ancien, const char* nouveau)
{
    const std::string a = relatif(ancien);
    const std::string b = relatif(nouveau);
    const auto it = noms_.find(a);
    // Only a rename of a known file with both paths under the root is recorded.
    if (a.empty() || b.empty() || it == noms_.end())
        return;
    journal_.push_back({Genre::renommage, it->second, a, b});
    const int fichier = it->second;
    noms_.erase(it);
    noms_[b] = fichier;
}

void CoupureCourant::supprime(const char* chemin)
{
    const std::string nom = relatif(chemin);
    if (nom.empty() || !noms_.contains(nom))
        return;
    // Recorded before the name is erased: `noms_[nom]` would otherwise insert it again with number
    // 0.
    journal_.push_back({Genre::suppression, noms_[nom], nom});
    noms_.erase(nom);
}

void CoupureCourant::dossiervide(const char* dossier)
{
    const std::string nom = relatif(dossier);
    // The root is stored as "", which is what `dossierde` gives for a name without a slash.
    if (!nom.empty())
        journal_.push_back({Genre::dossier, -1, nom == "." ? "" : nom});
}

// Stop the recording first: calls recorded from within `verifier` would lengthen the journal being
// walked and could leave the disk's pointers dangling.
std::size_t CoupureCourant::rejouer(const std::function<void(const Etat&)>& verifier) const
{
    Disque disque;
    for (const std::string& octets : initiaux_)
        disque.fichiers.push_back({octets, {}});
    // Files created during the recording start empty. Every number needs its place now, since
    // `faire` indexes without adding any.
    disque.fichiers.resize(static_cast<std::size_t>(fichiers_));
    disque.noms = depart_;
    std::set<std::size_t> vus;
    // `fait` is the number of calls already made, so 3 calls give 4 moments, from before the first
    // to after the last.
    for (std::size_t fait = 0; fait <= journal_.size(); ++fait) {
        if (fait > 0)
            disque.faire(journal_[fait - 1]);
        const std::string apres = fait == 0 ? "before the first call"
                                            : "after call " + std::to_string(fait) + " ("
                                                  + nomgenre(journal_[fait - 1].genre) + ")";
        // This copy gains one pending entry per pass, so the names tried are the durable ones plus
        // the first 0, 1, 2... entries in order.
        std::map<std::string, int> noms = disque.noms;
        for (std::size_t entrees = 0; entrees <= disque.entrees.size(); ++entrees) {
            if (entrees > 0)
                appliquerentree(noms, *disque.entrees[entrees - 1]);
            for (const Variante& v : variantes(disque)) {
                Etat etat{{}, fait == journal_.size(),
                          apres + ", " + std::to_string(entrees) + " of " + std::to_string(disque.entrees.size())
                              + " unflushed folder entries kept, " + v.decrire()};
                for (const auto& [nom, fichier] : noms)
                    etat.dossier[nom] = contenuvariante(disque, fichier, v);
                if (vus.insert(empreinte(etat)).second)
                    verifier(etat);
            }
        }
    }
    return vus.size();
}

}
