#pragma once
#include "core/module11.h"

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

// The questionnaire bank as the start-up import works on it: index.liv read once and followed
// in memory as records are written, so that placing a thousand questionnaires does not read the
// index a thousand times, and the bank files kept open until the import ends. The index records
// changed are written together by `enregistrer`, which the import calls before it deletes the
// files it imported: a questionnaire whose index record was not written is imported again at the
// next start.
namespace norva {

class BanqueImport {
public:
    // Reads index.liv (a missing one is an empty bank); `lue()` is false when it exists and
    // cannot be read.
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
    // Its code as the file holds it: 8 bytes, fewer for a last record cut short.
    std::string_view code(int numero) const;

    // Changes the whole 60-byte index record n (a new record past the end grows the file, a gap
    // reading as NUL bytes).
    void ecrireindex(int numero, std::string_view enregistrement);
    // Writes the index records changed since the last call and flushes the questionnaire files;
    // false when a bank file cannot be written.
    bool enregistrer();
    // Writes `octets` into questionnaire record n from its byte `decalage`; false on failure.
    bool ecrirequestion(int numero, std::string_view octets, std::size_t decalage = 0);
    // The first `nombre` bytes of questionnaire record n, spaces where the file holds none.
    std::string lirequestion(int numero, std::size_t nombre);

private:
    const std::string& cheminquestion(int numero);
    std::fstream& ouvrir(const std::string& chemin);
    void indexer(int numero);

    const Module11& g_;
    std::string indexliv_;
    std::string cheminindex_;
    bool lue_ = true;
    std::unordered_map<std::string, int> codes_;
    std::set<int> libres_;
    std::size_t debutchange_ = std::string::npos;
    std::size_t finchange_ = 0;
    bool echec_ = false;
    // The first bytes of the records this import wrote, so that they need not be read back.
    std::unordered_map<int, std::string> entetes_;
    std::map<int, std::string> cheminsquestions_;
    std::map<std::string, std::fstream> ouverts_;
};

}
