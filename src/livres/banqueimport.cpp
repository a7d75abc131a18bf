/*
 * Keeps a full copy of index.liv in memory, with a table from code to number and a sorted set of
 * free numbers, so lookups touch no disk. A caller asks `placer` for a number, then writes the
 * record through `ecrirequestion` and its header through `ecrireindex`. The first goes to a stream
 * kept open, the second changes memory alone and widens the byte range to save. The index reaches
 * the disk only in `enregistrer`, which must therefore come last.
 */
#include "livres/banqueimport.h"

#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <filesystem>

namespace norva {

BanqueImport::BanqueImport(const Module11& g) : g_(g), cheminindex_(cheminindex(g))
{
    if (fichiers::trouvernom(g.dossierlogiciel, std::string(nomindex))) {
        auto octets = fichiers::lire(cheminindex_);
        lue_ = octets.has_value();
        indexliv_ = std::move(octets).value_or("");
    }
    codes_.reserve(static_cast<std::size_t>(nombre()) + 1);
    for (int n = 0; static_cast<std::size_t>(n) * tailleindex + taillecode <= indexliv_.size(); ++n)
        indexer(n);
}

// The constructor calls this in rising order and `emplace` keeps an entry already there, so a code
// held twice in the file is found at its lowest number.
void BanqueImport::indexer(int numero)
{
    const std::string code = indexliv_.substr(static_cast<std::size_t>(numero) * tailleindex, taillecode);
    if (code == codelibre)
        libres_.insert(numero);
    else {
        libres_.erase(numero);
        codes_.emplace(code, numero);
    }
}

int BanqueImport::chercher(std::string_view code) const
{
    const std::string cle = ajuster(code, taillecode);
    if (cle == codelibre)
        return libres_.empty() ? -1 : *libres_.begin();
    const auto trouve = codes_.find(cle);
    return trouve == codes_.end() ? -1 : trouve->second;
}

// Nothing is reserved: until `ecrireindex` stores a record at the number returned, a call for
// another new code gives the same place.
BanqueImport::Place BanqueImport::placer(std::string_view code) const
{
    if (const int n = chercher(code); n >= 0)
        return {n, true};
    if (!libres_.empty())
        return {*libres_.begin(), false};
    if (nombre() >= maxquestionnaires)
        return {};
    return {nombre(), false};
}

int BanqueImport::nombre() const
{
    // Rounds up, so that a new record goes after a cut one and not over it: 130 bytes give (130 +
    // 59) / 60 = 3.
    return static_cast<int>((indexliv_.size() + tailleindex - 1) / tailleindex);
}

std::string BanqueImport::index(int numero) const
{
    const std::size_t debut = static_cast<std::size_t>(numero) * tailleindex;
    return ajuster(debut < indexliv_.size() ? std::string_view(indexliv_).substr(debut, tailleindex) : "", tailleindex);
}

const std::string& BanqueImport::cheminquestion(int numero)
{
    // Numbers 400 to 599 share key 2, so the path is looked up once for each file of 200.
    auto [chemin, nouveau] = cheminsquestions_.try_emplace(numero / fichesparfichier);
    if (nouveau)
        chemin->second = norva::cheminquestion(g_, numero);
    return chemin->second;
}

std::string_view BanqueImport::code(int numero) const
{
    const std::size_t debut = static_cast<std::size_t>(numero) * tailleindex;
    return debut < indexliv_.size() ? std::string_view(indexliv_).substr(debut, taillecode) : std::string_view();
}

std::fstream& BanqueImport::ouvrir(const std::string& chemin)
{
    auto trouve = ouverts_.find(chemin);
    if (trouve != ouverts_.end())
        return trouve->second;
    const std::filesystem::path p(versutf8(chemin));
    std::fstream& fichier = ouverts_[chemin];
    fichier.open(p, std::ios::in | std::ios::out | std::ios::binary);
    // Opening for reading and writing does not create a file. The existence test matters, as
    // `std::ofstream` would empty a file that exists but failed to open.
    if (!fichier.is_open() && !std::filesystem::exists(p)) {
        std::ofstream(p, std::ios::binary);
        fichier.open(p, std::ios::in | std::ios::out | std::ios::binary);
    }
    return fichier;
}

void BanqueImport::ecrireindex(int numero, std::string_view enregistrement)
{
    if (numero < 0 || numero >= maxquestionnaires)
        return;
    const std::size_t debut = static_cast<std::size_t>(numero) * tailleindex;
    // A new record past a record cut short, or past a gap, leaves NUL bytes, as the file does.
    if (indexliv_.size() < debut + tailleindex)
        indexliv_.resize(debut + tailleindex, '\0');
    indexliv_.replace(debut, tailleindex, ajuster(enregistrement, tailleindex));
    // One range covers all pending changes: after records 3 and 7, bytes 180 to 479 are written,
    // records 4 to 6 included as memory holds them.
    debutchange_ = std::min(debutchange_, debut);
    finchange_ = std::max(finchange_, debut + tailleindex);
    indexer(numero);
}

bool BanqueImport::enregistrer()
{
    for (auto& [chemin, fichier] : ouverts_)
        if (!fichier.flush())
            echec_ = true;
    if (debutchange_ < finchange_) {
        std::fstream& fichier = ouvrir(cheminindex_);
        fichier.clear();
        if (!fichier.is_open() || !fichier.seekp(static_cast<std::streamoff>(debutchange_)) ||
            !fichier.write(indexliv_.data() + debutchange_, static_cast<std::streamsize>(finchange_ - debutchange_)) ||
            !fichier.flush())
            return false;
        // Reached only after a successful flush, so the range of a failed write is kept for the
        // next call.
        debutchange_ = std::string::npos;
        finchange_ = 0;
    }
    return !echec_;
}

bool BanqueImport::ecrirequestion(int numero, std::string_view octets, std::size_t decalage)
{
    if (numero < 0 || numero >= maxquestionnaires)
        return false;
    std::fstream& fichier = ouvrir(cheminquestion(numero));
    fichier.clear();
    if (!fichier.is_open() || !fichier.seekp(positionquestion(numero) - 1 + static_cast<long>(decalage)) ||
        !fichier.write(octets.data(), static_cast<std::streamsize>(octets.size())))
        return false;
    // The kept header must match the file: a write from byte 0 replaces it, and one further in
    // drops it, as it may have changed those bytes.
    if (decalage == 0)
        entetes_[numero] = octets.substr(0, std::min(octets.size(), tailleindex));
    else
        entetes_.erase(numero);
    return true;
}

std::string BanqueImport::lirequestion(int numero, std::size_t nombre)
{
    if (const auto ecrit = entetes_.find(numero); ecrit != entetes_.end() && ecrit->second.size() >= nombre)
        return ecrit->second.substr(0, nombre);
    std::string octets(nombre, ' ');
    const std::string& chemin = cheminquestion(numero);
    // `ouvrir` would create the missing file, which a read must not do.
    if (!ouverts_.contains(chemin) && !fichiers::existe(chemin))
        return octets;
    std::fstream& fichier = ouvrir(chemin);
    // An earlier read that met the end of the file leaves the stream failed, and a seek would then
    // fail too.
    fichier.clear();
    if (fichier.is_open() && fichier.seekg(positionquestion(numero) - 1)) {
        fichier.read(octets.data(), static_cast<std::streamsize>(nombre));
        std::fill(octets.begin() + fichier.gcount(), octets.end(), ' ');
    }
    return octets;
}

}
