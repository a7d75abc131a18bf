// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fichiers.h"

#include "platform/cp1252.h"
#include "platform/disque.h"
#include "platform/verrou.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace norva::fichiers {
namespace {

// Paths are converted by natif, then examined with the error_code forms of std::filesystem, so a
// failure ends up as a return value. Changes to files go through disque, while reads use streams
// or plain descriptors. Replacing a whole file chains most of the private helpers in a fixed
// order: sweep old temporaries, create and lock a new one, write, flush, close, rename, then flush
// the folder. Name searches list the folder, convert the names back and compare them with ASCII
// letters folded. The one object kept between calls is the test hook behind interruption().
fs::path natif(const std::string& chemin) { return fs::path(versutf8(chemin)); }

// An empty path cannot be opened as a folder, so "." stands in for it.
fs::path dossiernatif(const std::string& dossier) { return dossier.empty() ? fs::path(".") : natif(dossier); }

// Follows symbolic links: a link to a regular file counts as one. With the error_code form, a
// missing or unreachable path gives false instead of an exception.
bool fichierregulier(const fs::path& p)
{
    std::error_code e;
    return fs::is_regular_file(p, e);
}

std::string joindre(const std::string& dossier, const std::string& nom)
{
    if (dossier.empty() || dossier.back() == '/')
        return dossier + nom;
    return dossier + "/" + nom;
}

// Folds A to Z only, whatever the locale. Accented Windows-1252 bytes pass unchanged, so names
// that differ in the case of an accented letter stay different.
char minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string plie(std::string texte)
{
    for (char& c : texte)
        c = minuscule(c);
    return texte;
}

bool egauxsanscasse(const std::string& a, const std::string& b) { return plie(a) == plie(b); }

// Alphabetical without regard to case, as a Windows folder lists its files; names that differ
// only in case keep a fixed order.
bool avantsanscasse(const std::string& a, const std::string& b)
{
    const std::string pa = plie(a);
    const std::string pb = plie(b);
    return pa != pb ? pa < pb : a < b;
}

// Names of the regular files of a folder, as program text; a name without a Windows-1252
// spelling is left out, since the program could not reach the file through it.
std::vector<std::string> nomsfichiers(const std::string& dossier)
{
    std::vector<std::string> noms;
    std::error_code e;
    for (fs::directory_iterator it(dossiernatif(dossier), e), fin; !e && it != fin; it.increment(e)) {
        // Kept apart from e, which the loop condition tests: an entry whose type cannot be read is
        // skipped without ending the listing.
        std::error_code etat;
        if (!it->is_regular_file(etat))
            continue;
        const std::string brut = it->path().filename().string();
        std::string nom = depuisutf8(brut);
        if (versutf8(nom) == brut)
            noms.push_back(std::move(nom));
    }
    return noms;
}

essais::Interruption& interruption()
{
    static essais::Interruption seam;
    return seam;
}

// A temporary file younger than this may be one a program without locks is writing (an older
// version on another computer of the school): such writes take milliseconds.
constexpr auto agetemporaire = std::chrono::seconds(10);

// ".NAME.pid-n.tmp", the names nomtemporaire gives.
bool nomdetemporaire(const std::string& nom)
{
    const std::string fin = ".tmp";
    if (nom.size() < 1 + fin.size() || nom.front() != '.' || nom.compare(nom.size() - fin.size(), fin.size(), fin) != 0)
        return false;
    const std::string milieu = nom.substr(0, nom.size() - fin.size());
    const auto point = milieu.rfind('.');
    const auto tiret = milieu.rfind('-');
    // For ".a.txt.12-3.tmp", milieu is ".a.txt.12-3", with point at 6 and tiret at 9, which leaves
    // "12" and "3" to check as digits. The tests refuse a name whose only dot is the leading one,
    // and an empty number on either side of the dash; all_of would accept an empty range.
    if (point == std::string::npos || point == 0 || tiret == std::string::npos || tiret < point + 2
        || tiret + 1 == milieu.size())
        return false;
    const auto chiffres = [&](std::size_t debut, std::size_t fin) {
        return std::all_of(milieu.begin() + static_cast<long>(debut), milieu.begin() + static_cast<long>(fin),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    return chiffres(point + 1, tiret) && chiffres(tiret + 1, milieu.size());
}

// Removes a temporary file that no program is writing: its writer holds a lock on it until the
// rename, so a temporary that can be locked and was not touched for a while was left by a
// program that stopped in the middle of a write.
void supprimersiabandonne(const fs::path& chemin)
{
    // O_NOFOLLOW makes the open fail on a symbolic link that bears a temporary's name, so the
    // checks below are made on the entry itself. Read access is enough for the read lock asked for
    // next.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    // Zero-initialised on purpose: l_start and l_len at 0 cover the whole file, and open file
    // description locks require l_pid to be 0.
    struct flock zone {};
    zone.l_type = F_RDLCK;
    zone.l_whence = SEEK_SET;
    struct stat ouvert {};
    struct stat present {};
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
    // F_OFD_SETLK does not wait: a conflicting lock means the file is in use and it stays. A
    // modification time in the future gives a negative age, so that file stays too. Since deletion
    // goes by name, the inode and device are compared last, to see that the name still leads to
    // the file that was opened and locked.
    if (::fcntl(fd, F_OFD_SETLK, &zone) == 0 && ::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode)
        && maintenant - std::chrono::seconds(ouvert.st_mtim.tv_sec) > agetemporaire
        && ::lstat(chemin.c_str(), &present) == 0 && present.st_ino == ouvert.st_ino
        && present.st_dev == ouvert.st_dev)
        disque::supprimer(chemin.c_str());
    ::close(fd);
}

void supprimertemporairesabandonnes(const fs::path& dossier)
{
    std::error_code e;
    for (fs::directory_iterator it(dossier.empty() ? fs::path(".") : dossier, e), fin; !e && it != fin;
         it.increment(e))
        if (nomdetemporaire(it->path().filename().string()))
            supprimersiabandonne(it->path());
}

// The temporary sits in the target's own folder because a rename cannot cross file systems. The
// process id keeps two programs on one machine apart, and the try number lets creertemporaire step
// past a name already taken. Any change of pattern must be matched in nomdetemporaire, or
// leftovers are no longer recognised.
std::string nomtemporaire(const fs::path& cible, int essai)
{
    const std::string nom = "." + cible.filename().string() + "." + std::to_string(::getpid()) + "-"
                            + std::to_string(essai) + ".tmp";
    return (cible.parent_path() / nom).string();
}

// Creates a temporary file beside `cible` that did not exist before; -1 on failure.
int creertemporaire(const fs::path& cible, std::string& temporaire)
{
    for (int essai = 0; essai < 100; ++essai) {
        temporaire = nomtemporaire(cible, essai);
        // O_EXCL refuses a name that exists, and only that refusal leads to the next number.
        // Another error, such as a read-only folder, would come back for each name, so it is
        // returned at once.
        const int fd = disque::ouvrir(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A write may accept fewer bytes than asked, so the loop resumes after those already taken: with
// 10 bytes at offset 4, if 6 are accepted, the next call sends 4 bytes at offset 10. An
// interrupted call is simply repeated.
bool ecriretout(int fd, const std::string& octets, off_t decalage = 0)
{
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = disque::ecrire(fd, octets.data() + ecrits, octets.size() - ecrits,
                                         decalage + static_cast<off_t>(ecrits));
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            ecrits += static_cast<std::size_t>(n);
    }
    return true;
}


}

bool existe(const std::string& chemin)
{
    const fs::path p = natif(chemin);
    // Checked before opening, since opening a named pipe for reading would wait for a writer.
    if (!fichierregulier(p))
        return false;
    std::ifstream fichier(p, std::ios::binary);
    return fichier.is_open();
}

std::optional<std::string> lire(const std::string& chemin)
{
    const fs::path p = natif(chemin);
    if (!fichierregulier(p))
        return std::nullopt;
    std::ifstream fichier(p, std::ios::binary | std::ios::ate);
    if (!fichier)
        return std::nullopt;
    // One read of the size found, then whatever the file may have gained meanwhile.
    const std::streamoff taille = fichier.tellg();
    // tellg gives -1 on failure, hence the test. A file that reports size 0 yet has content, like
    // those of /proc, is still read by the append further down.
    std::string contenu(taille > 0 ? static_cast<std::size_t>(taille) : 0, '\0');
    fichier.seekg(0);
    fichier.read(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    contenu.resize(static_cast<std::size_t>(fichier.gcount()));
    if (fichier.bad())
        return std::nullopt;
    fichier.clear();
    contenu.append(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
    if (fichier.bad())
        return std::nullopt;
    return contenu;
}

std::optional<std::string> lire(const std::string& chemin, std::size_t maximum)
{
    const int fd = ::open(natif(chemin).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The type and size are asked of the open descriptor, not of the path, so they describe the
    // very file that is then read.
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Room for the file as it is, one byte more telling one that grew or is too long: a small
    // file never costs the room of the largest.
    const std::size_t plafond = maximum + 1;
    // With maximum at 1000, a 200-byte file gets 201 bytes of room, and the spare byte lets the
    // next read find the end without growing the buffer. A 5000-byte file gets 1001, fills them
    // and stops, so the caller sees a size above 1000. A file that grows meanwhile moves through
    // 402 and 804 up to 1001.
    std::string contenu(std::min(static_cast<std::size_t>(etat.st_size) + 1, plafond), '\0');
    std::size_t lus = 0;
    bool erreur = false;
    for (;;) {
        if (lus == contenu.size()) {
            if (contenu.size() == plafond)
                break;
            contenu.resize(std::min(2 * contenu.size(), plafond));
        }
        const ssize_t n = ::read(fd, contenu.data() + lus, contenu.size() - lus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            erreur = n < 0;
            break;
        }
        lus += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (erreur)
        return std::nullopt;
    contenu.resize(lus);
    return contenu;
}

std::optional<long> longueur(const std::string& chemin)
{
    const fs::path p = natif(chemin);
    if (!fichierregulier(p))
        return std::nullopt;
    std::error_code e;
    const auto taille = fs::file_size(p, e);
    if (e)
        return std::nullopt;
    return static_cast<long>(taille);
}

bool lireoctets(const std::string& chemin, long position, std::size_t nombre, std::string& octets)
{
    octets.clear();
    const fs::path p = natif(chemin);
    if (position < 1 || !fichierregulier(p))
        return false;
    std::ifstream fichier(p, std::ios::binary);
    if (!fichier.seekg(position - 1))
        return false;
    // Read into a local string and moved out only when complete, so the caller never receives part
    // of the range.
    std::string lus(nombre, '\0');
    fichier.read(lus.data(), static_cast<std::streamsize>(nombre));
    if (static_cast<std::size_t>(fichier.gcount()) != nombre)
        return false;
    octets = std::move(lus);
    return true;
}

bool ecrireoctets(const std::string& chemin, long position, const std::string& octets, SiAbsent siabsent)
{
    const fs::path p = natif(chemin);
    if (position < 1)
        return false;
    // Without O_TRUNC, the bytes outside the range written keep their value.
    int options = O_WRONLY | O_CLOEXEC;
    if (!fichierregulier(p)) {
        std::error_code e;
        // A folder or a dangling link also fails the regular-file test. symlink_status looks at
        // the link itself, so creation goes ahead only when nothing bears the name; O_CREAT would
        // otherwise create the file a dangling link points to.
        if (siabsent == SiAbsent::echec || fs::exists(fs::symlink_status(p, e)))
            return false;
        options |= O_CREAT;
    }
    const int fd = disque::ouvrir(p.c_str(), options);
    if (fd < 0)
        return false;
    const bool ecrit = ecriretout(fd, octets, position - 1);
    // The close comes first in the condition, so the descriptor is released even after a failed
    // write, and an error reported at closing counts as a failure.
    return disque::fermer(fd) == 0 && ecrit;
}

bool ecrireatomique(const std::string& chemin, const std::string& octets)
{
    const fs::path cible = natif(chemin);
    // Sweeps the whole folder, not just this target's leftovers, at each replacement.
    supprimertemporairesabandonnes(cible.parent_path());
    std::string temporaire;
    const int fd = creertemporaire(cible, temporaire);
    if (fd < 0)
        return false;
    // Held until the rename, so that no other program takes the temporary for an abandoned one.
    const Verrou enecriture = Verrou::prendre(depuisutf8(temporaire), 0, 0, std::chrono::milliseconds(0));
    // The flush must succeed before the rename; otherwise a crash could leave the final name on
    // data that never reached the disk.
    bool pret = ecriretout(fd, octets) && disque::vider(fd) == 0;
    pret = disque::fermer(fd) == 0 && pret;
    if (pret && interruption())
        pret = interruption()(depuisutf8(temporaire));
    // A refusal by the test hook takes the same path as a real error: the temporary goes and the
    // target has not been touched.
    if (!pret || disque::renommer(temporaire.c_str(), cible.c_str()) != 0) {
        disque::supprimer(temporaire.c_str());
        return false;
    }
    // The rename made durable; the data already is, so a failure here changes nothing.
    synchroniserdossier(chemin);
    return true;
}

std::optional<std::string> trouvernom(const std::string& dossier, const std::string& nom)
{
    const std::string exact = joindre(dossier, nom);
    if (existe(exact))
        return exact;
    std::vector<std::string> noms = nomsfichiers(dossier);
    // The order in which a folder gives its entries is unspecified. Sorting by bytes makes the
    // choice repeatable when several names differ only in case: "LECONS.LEC" comes before
    // "Lecons.lec", as capitals sort first.
    std::sort(noms.begin(), noms.end());
    for (const auto& candidat : noms)
        if (egauxsanscasse(candidat, nom))
            return joindre(dossier, candidat);
    return std::nullopt;
}

bool correspond(const std::string& nom, const std::string& motif)
{
    // Greedy walk that returns to the last '*' and lets it take one more character on a
    // mismatch; linear in practice and never recursive.
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t etoile = std::string::npos;
    std::size_t reprise = 0;
    while (n < nom.size()) {
        // Tested before the character comparison, so a '*' in the pattern is a wildcard even when
        // the name holds a '*' at that place.
        if (m < motif.size() && motif[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (m < motif.size() && (motif[m] == '?' || minuscule(motif[m]) == minuscule(nom[n]))) {
            ++n;
            ++m;
        } else if (etoile != std::string::npos) {
            // With "abab" and "*ab", the first "ab" matches but the pattern ends too early. The
            // walk returns to just after the star with reprise at 1, fails on "b", then starts
            // again at 2 and matches to the end.
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "a" matches "a**".
    while (m < motif.size() && motif[m] == '*')
        ++m;
    return m == motif.size();
}

std::vector<std::string> lister(const std::string& dossier, const std::string& motif)
{
    std::vector<std::string> noms = nomsfichiers(dossier);
    std::erase_if(noms, [&](const std::string& nom) { return !correspond(nom, motif); });
    std::sort(noms.begin(), noms.end(), avantsanscasse);
    return noms;
}

bool dossierexiste(const std::string& chemin)
{
    std::error_code e;
    return fs::is_directory(natif(chemin), e);
}

bool creerdossier(const std::string& chemin)
{
    const fs::path p = natif(chemin);
    std::error_code e;
    fs::create_directory(p, e);
    // Creating a folder that exists sets no error, so this last test confirms that what bears the
    // name is a folder.
    return !e && fs::is_directory(p, e);
}

bool supprimerdossier(const std::string& chemin)
{
    const fs::path p = natif(chemin);
    std::error_code e;
    // The link itself is examined, so a symbolic link to a folder is refused here; supprimer is
    // the one that deletes it.
    if (!fs::is_directory(fs::symlink_status(p, e)))
        return false;
    return fs::remove(p, e) && !e;
}

bool supprimer(const std::string& chemin)
{
    const fs::path p = natif(chemin);
    std::error_code e;
    const auto etat = fs::symlink_status(p, e);
    if (!fs::exists(etat) || fs::is_directory(etat))
        return false;
    return disque::supprimer(p.c_str()) == 0;
}

bool renommer(const std::string& ancien, const std::string& nouveau)
{
    const fs::path source = natif(ancien);
    const fs::path cible = natif(nouveau);
    std::error_code e;
    const auto etat = fs::symlink_status(source, e);
    // A POSIX rename silently replaces an existing file, so a taken name is refused beforehand. A
    // dangling link counts as taken.
    if (!fs::exists(etat) || fs::is_directory(etat) || fs::exists(fs::symlink_status(cible, e)))
        return false;
    return disque::renommer(source.c_str(), cible.c_str()) == 0;
}

void synchroniserdossier(const std::string& chemin)
{
    const fs::path dossier = natif(chemin).parent_path();
    disque::viderdossier(dossier.empty() ? "." : dossier.c_str());
}

std::optional<std::uint64_t> espacelibre(const std::string& chemin)
{
    fs::path p = natif(chemin);
    std::error_code e;
    // Climbs until something exists: for "/a/b/c.txt" with only "/a" present, the space is asked
    // of "/a". A relative path with no existing part ends up empty and becomes the current folder.
    while (!p.empty() && !fs::exists(p, e))
        p = p.parent_path();
    if (p.empty())
        p = ".";
    const auto info = fs::space(p, e);
    if (e)
        return std::nullopt;
    return info.available;
}

std::string dossiercourant()
{
    std::error_code e;
    const fs::path courant = fs::current_path(e);
    // "./" still lets names be appended and reach the current folder when its full path cannot be
    // had.
    if (e)
        return "./";
    std::string dossier = depuisutf8(courant.string());
    if (dossier.back() != '/')
        dossier += '/';
    return dossier;
}

namespace essais {
void interrompreecriture(Interruption seam) { interruption() = std::move(seam); }
}

}
