// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "livres/accesbanque.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

// The questionnaire bank as the start-up import works on it: index.liv read once and followed
// in memory as records are written, so that placing a thousand questionnaires does not read the
// index a thousand times. The bank is held for the whole import (other computers wait), and the
// records changed are kept until `enregistrer` writes them all together through the bank's
// journal, which the import calls before it deletes the files it imported: a crash, or a disk
// that fills up, leaves the bank as it was before that call or as it is after it, and the files
// not yet deleted are imported again at the next start.
namespace norva {

class BanqueImport {
public:
    // Waits for the bank and reads index.liv (a missing one is an empty bank, and only its first
    // 20 000 records count); `lue()` is false when the bank cannot be had or index.liv cannot be
    // read.
    explicit BanqueImport(const Module11& g);
    BanqueImport(const BanqueImport&) = delete;
    BanqueImport& operator=(const BanqueImport&) = delete;

    bool lue() const { return lue_; }

    // The number of the first record whose code is `code` (padded or cut to 8; case matters),
    // -1 when none. The code of a free number finds the first free record.
    int chercher(std::string_view code) const;
    // Where a questionnaire of that code goes: the record holding the code (`existant`), else the
    // first free record, else a new record after the last one; -1 when the bank holds 20 000.
    struct Place {
        int numero = -1;
        bool existant = false;
    };
    Place placer(std::string_view code) const;

    // Records in index.liv, a record cut short counting as one.
    int nombre() const;
    // Index record n as it stands (60 bytes, spaces beyond the end of the file).
    std::string index(int numero) const;
    // Its code: 8 bytes (a last record cut short is read completed with spaces), none beyond the
    // end of the file.
    std::string_view code(int numero) const;

    // Changes the whole 60-byte index record n (a new record past the end grows the file, a gap
    // reading as NUL bytes; a last record cut short is first completed with spaces).
    void ecrireindex(int numero, std::string_view enregistrement);
    // Writes `octets` over the first bytes of questionnaire record n.
    void ecrirequestion(int numero, std::string_view octets);
    // The first `nombre` bytes of questionnaire record n as written so far, spaces where the
    // file holds none.
    std::string lirequestion(int numero, std::size_t nombre);
    // Bytes waiting to be written.
    std::size_t enattente() const { return enattente_; }
    // Writes every change since the last call, all together; false when the bank could not be
    // written (it is then as it was at the last call).
    bool enregistrer();

private:
    const std::string& cheminquestion(int numero);
    void indexer(int numero);

    const Module11& g_;
    AccesBanque acces_;
    std::string indexliv_;
    std::string cheminindex_;
    bool lue_ = true;
    std::unordered_map<std::string, int> codes_;
    std::set<int> libres_;
    std::size_t debutchange_ = std::string::npos;
    std::size_t finchange_ = 0;
    // A last record cut short, completed in memory: written with the first change.
    std::size_t debutcomplete_ = std::string::npos;
    // The first bytes of the questionnaire records changed, by number.
    std::map<int, std::string> fiches_;
    std::size_t enattente_ = 0;
    std::map<int, std::string> cheminsquestions_;
};

}
