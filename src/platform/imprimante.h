// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

class QPaintDevice;

namespace norva {

// One drawing operation as the caller asked for it, in the caller's units at that moment.
struct Operation {
    enum class Genre { texte, ligne, boite, boitepleine, cercle, arc, secteur, nouvellepage, findocument };
    Genre genre = Genre::texte;
    double x = 0;      // text: top-left corner; line and box: first corner; circle: centre
    double y = 0;
    double x2 = 0;     // line and box: second corner
    double y2 = 0;
    double rayon = 0;  // in horizontal units
    double aspect = 1; // height / width of the ellipse
    double debut = 0;  // arc and sector: radians counter-clockwise from 3 o'clock
    double fin = 0;
    QString texte;
    QString police;
    double points = 0;
    bool gras = false;
    std::uint32_t couleur = 0;                // &HBBGGRR of the text or the pen
    std::optional<std::uint32_t> remplissage; // circles and sectors: filling colour, if any
    int epaisseur = 1;                        // pen width in 1/600 inch
};

struct FinDocument {
    bool reussie = false;
    QString fichierpdf; // the PDF written because the machine has no printer; empty otherwise
};

// A printer in the manner of a classic printer object. Positions are twips from the top-left
// corner of the printable area, or the units of a scale the caller sets over that area. A pen
// position moves with what is printed: text is printed with its top at the pen, and a printed
// line brings the pen back to the left edge, one text height lower. The document starts with
// the first output and ends with findocument().
//
// Every output reports failure (no printer, PDF not writable); after a failure the rest of the
// document fails too, and findocument() drops it and reports the failure. Nothing here shows a
// message.
class Imprimante {
public:
    virtual ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    // Where the document goes when the machine has no printer: a PDF file named `nom` (".pdf"
    // added when missing) in `dossier`, created if needed. An existing file is never replaced:
    // " (2)", " (3)"... are added to the name. The name also titles the print job.
    void nommerdocument(const QString& dossier, const QString& nom);
    QString dossierdocument() const { return dossierdocument_; }
    QString nomdocument() const { return nomdocument_; }

    // Units. echelletwips() restores twips from the top-left of the printable area;
    // definirechelle() maps the printable area onto gauche..gauche+largeur across and
    // haut..haut+hauteur down (false, nothing changed, for a zero width or height).
    void echelletwips();
    bool definirechelle(double gauche, double haut, double largeur, double hauteur);
    // The printable area in the current units.
    double largeurechelle() const;
    double hauteurechelle() const;
    // The whole sheet, in twips.
    double largeurpage() const;
    double hauteurpage() const;

    double positionx() const;
    double positiony() const;
    void placer(double x, double y);

    // The font of the next texts; a name that is not installed is replaced by its free twin.
    void definirpolice(const QString& nom, double points, bool gras);
    void definircouleur(std::uint32_t couleur);
    // Width of the pen of lines, boxes, circles and arcs, in 1/600 inch (at least 1).
    void definirepaisseur(int epaisseur);
    // Filling of circles, ellipses and sectors; none by default.
    void definirremplissage(std::optional<std::uint32_t> couleur);

    // In the current units, with the current font; a text of several lines (CR LF) measures
    // its widest line and all its lines.
    double largeurtexte(const QString& texte) const;
    double hauteurtexte(const QString& texte) const;

    // Prints at the pen and leaves the pen just after the text, on the same line.
    bool imprimertexte(const QString& texte);
    // Prints at the pen, then moves the pen to the start of the next line. An empty text only
    // moves the pen (and starts the document).
    bool imprimerligne(const QString& texte = {});
    // Moves the pen to column `colonne` (from 1; columns are the font's average character
    // width), on the next line when the pen is already beyond it.
    void tabulation(int colonne);

    // Shapes. The pen ends at the last corner, or at the centre.
    bool ligne(double x1, double y1, double x2, double y2, std::uint32_t couleur);
    bool boite(double x1, double y1, double x2, double y2, std::uint32_t couleur);
    bool boitepleine(double x1, double y1, double x2, double y2, std::uint32_t couleur);
    // The radius is in horizontal units; aspect is the height over the width: below 1 the
    // radius is the half-width, above 1 the half-height. A circle is round on paper whatever
    // the scale.
    bool cercle(double x, double y, double rayon, std::uint32_t couleur, double aspect = 1);
    // From angle `debut` counter-clockwise to `fin` (radians, 0 at 3 o'clock); equal angles
    // give the whole ellipse. A sector closes the arc by two radii and takes the filling.
    bool arc(double x, double y, double rayon, std::uint32_t couleur, double debut, double fin,
             double aspect = 1);
    bool secteur(double x, double y, double rayon, std::uint32_t couleur, double debut,
                 double fin, double aspect = 1);

    // Ends the page (starting the document if needed); the pen returns to the top-left corner.
    bool nouvellepage();
    // Ends the document and sends it; the pen returns to the top-left corner. Nothing started
    // is a success with nothing sent.
    FinDocument findocument();

protected:
    Imprimante();

    // The whole sheet, and the printable area within it, in twips.
    virtual QSizeF page() const = 0;
    virtual QRectF zone() const = 0;
    // The device texts are measured for.
    virtual const QPaintDevice& surface() const = 0;
    // Draws one shape or text (starting the document when needed); false on failure.
    virtual bool dessiner(const Operation& operation) = 0;
    virtual bool pagesuivante() = 0;
    virtual FinDocument terminer() = 0;
    // Drops a document after a failure.
    virtual void abandonner() = 0;

    // The caller's units to twips from the top-left corner of the printable area.
    QPointF entwips(double x, double y) const;
    double largeurentwips(double largeur) const;
    // The font of the current texts, as it is drawn.
    const QFont& policeqt() const { return policeqt_; }

private:
    struct Echelle {
        double gauche, haut, largeur, hauteur;
    };

    double twipsenx(double twips) const;
    double twipseny(double twips) const;
    double lignetwips() const;
    double largeurtwips(const QString& ligne) const;
    bool executer(Operation operation);
    bool deuxcoins(Operation::Genre genre, double x1, double y1, double x2, double y2,
                   std::uint32_t couleur);
    bool ellipse(Operation::Genre genre, double x, double y, double rayon, std::uint32_t couleur,
                 double debut, double fin, double aspect);
    bool imprimer(const QString& texte, bool finligne);
    void retourcoin();

    QString dossierdocument_;
    QString nomdocument_;
    std::optional<Echelle> echelle_;
    QPointF plume_; // twips
    QString nompolice_ = QStringLiteral("Arial");
    double points_ = 10;
    bool gras_ = false;
    QFont policeqt_;
    std::uint32_t couleur_ = 0;
    int epaisseur_ = 1;
    std::optional<std::uint32_t> remplissage_;
    bool echec_ = false;
};

// The program's printer: the system's default printer (or its PDF stand-in), or, while a
// test's ImprimanteEnregistreuse is alive, that recorder.
Imprimante& imprimante();

}
