// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banqueimport.h"

#include "livres/banquefichiers.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "platform/fichiers.h"

#include <algorithm>

namespace norva {

// Holds the bank's index in memory for a whole import and gathers the changed records until one
// journal writes them together. The constructor takes write access, loads index.liv and builds two
// lookups, codes to numbers and an ordered set of free numbers, which placing consults instead of
// the file. Writes change memory alone, and reading a questionnaire lays those pending bytes over
// what its file holds. Nothing reaches the bank before `enregistrer`, which refuses when the
// loading failed.
BanqueImport::BanqueImport(const Module11& g)
    : g_(g), acces_(g, AccesBanque::Mode::ecriture), cheminindex_(cheminindex(g))
{
    lue_ = acces_.tenu() &&
           lireplage(cheminindex_, 0, static_cast<std::size_t>(maxquestionnaires) * tailleindex, indexliv_) !=
               Lecture::echec;
    if (!lue_) {
        indexliv_.clear();
        return;
    }
    // A last record too short to be loaded holds no questionnaire, as for the manager.
    if (indexliv_.size() % tailleindex < tailleindexminimale)
        indexliv_.resize(indexliv_.size() - indexliv_.size() % tailleindex);
    // With 60-byte records, 170 bytes are two whole records and 50 bytes: 10 spaces are added in
    // memory and `debutcomplete_` keeps 170, where the file really ends.
    if (const std::size_t reste = indexliv_.size() % tailleindex; reste != 0) {
        debutcomplete_ = indexliv_.size();
        indexliv_.append(tailleindex - reste, ' ');
    }
    codes_.reserve(static_cast<std::size_t>(nombre()) + 1);
    for (int n = 0; n < nombre(); ++n)
        indexer(n);
}

void BanqueImport::indexer(int numero)
{
    const std::string code = indexliv_.substr(static_cast<std::size_t>(numero) * tailleindex, taillecode);
    if (code == codelibre)
        libres_.insert(numero);
    else {
        libres_.erase(numero);
        // `emplace` keeps an entry already there, so when loading meets a code twice the lower
        // number wins.
        codes_.emplace(code, numero);
    }
}

int BanqueImport::chercher(std::string_view code) const
{
    const std::string cle = ajuster(code, taillecode);
    // Free numbers are not in `codes_`; the set is ordered, so its first element is the lowest
    // one.
    if (cle == codelibre)
        return libres_.empty() ? -1 : *libres_.begin();
    const auto trouve = codes_.find(cle);
    return trouve == codes_.end() ? -1 : trouve->second;
}

BanqueImport::Place BanqueImport::placer(std::string_view code) const
{
    if (const int n = chercher(code); n >= 0)
        return {n, true};
    if (!libres_.empty())
        return {*libres_.begin(), false};
    // Tested after the free records, so a bank of full length still accepts a questionnaire in a
    // freed record.
    if (nombre() >= maxquestionnaires)
        return {};
    return {nombre(), false};
}

int BanqueImport::nombre() const { return static_cast<int>(indexliv_.size() / tailleindex); }

std::string BanqueImport::index(int numero) const
{
    const std::size_t debut = static_cast<std::size_t>(numero) * tailleindex;
    return ajuster(debut < indexliv_.size() ? std::string_view(indexliv_).substr(debut, tailleindex) : "", tailleindex);
}

const std::string& BanqueImport::cheminquestion(int numero)
{
    // The path is looked up once per QUESTION file, since all numbers with the same quotient share
    // it.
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

void BanqueImport::ecrireindex(int numero, std::string_view enregistrement)
{
    if (numero < 0 || numero >= maxquestionnaires)
        return;
    const std::size_t debut = static_cast<std::size_t>(numero) * tailleindex;
    // A new record past a gap leaves NUL bytes, as the file does.
    if (indexliv_.size() < debut + tailleindex)
        indexliv_.resize(debut + tailleindex, '\0');
    indexliv_.replace(debut, tailleindex, ajuster(enregistrement, tailleindex));
    // The changes are kept as one span: writing records 2 and 5 gives bytes 120 to 360, with
    // records 3 and 4 rewritten from memory.
    debutchange_ = std::min(debutchange_, debut);
    finchange_ = std::max(finchange_, debut + tailleindex);
    // The spaces added at loading must reach the file too: for 170, the span is widened to cover
    // 170 to 180.
    if (debutcomplete_ != std::string::npos) {
        debutchange_ = std::min(debutchange_, debutcomplete_);
        finchange_ = std::max(finchange_, debutcomplete_ / tailleindex * tailleindex + tailleindex);
    }
    indexer(numero);
}

void BanqueImport::ecrirequestion(int numero, std::string_view octets)
{
    if (numero < 0 || numero >= maxquestionnaires)
        return;
    octets = octets.substr(0, taillefiche);
    std::string& fiche = fiches_[numero];
    // The old size is taken off before the new one is added, so bytes written twice count once.
    // Writing 60 bytes over a pending 100 leaves 100.
    enattente_ -= fiche.size();
    if (fiche.size() < octets.size())
        fiche.resize(octets.size());
    fiche.replace(0, octets.size(), octets);
    enattente_ += fiche.size();
}

std::string BanqueImport::lirequestion(int numero, std::size_t nombre)
{
    nombre = std::min(nombre, taillefiche);
    std::string octets;
    const auto ecrit = fiches_.find(numero);
    // The file is read only when the pending bytes do not cover the request; they then replace
    // what was read.
    if (ecrit == fiches_.end() || ecrit->second.size() < nombre)
        lireplage(cheminquestion(numero), positionquestion(numero) - 1, nombre, octets);
    octets.resize(nombre, ' ');
    if (ecrit != fiches_.end())
        octets.replace(0, std::min(nombre, ecrit->second.size()), ecrit->second, 0, nombre);
    return octets;
}

bool BanqueImport::enregistrer()
{
    if (!lue_)
        return false;
    Journal journal(cheminjournalbanque(g_));
    if (debutchange_ < finchange_)
        journal.ecrire(nomdansbanque(g_, cheminindex_), static_cast<long>(debutchange_),
                       std::string_view(indexliv_).substr(debutchange_, finchange_ - debutchange_));
    for (const auto& [numero, fiche] : fiches_)
        journal.ecrire(nomdansbanque(g_, cheminquestion(numero)), positionquestion(numero) - 1, fiche);
    if (!journal.vide() && !journal.valider())
        return false;
    // Reached only once the journal is validated or there was nothing to write; after a failure
    // the changes stay pending for another call.
    debutchange_ = std::string::npos;
    finchange_ = 0;
    debutcomplete_ = std::string::npos;
    fiches_.clear();
    enattente_ = 0;
    return true;
}

}
