// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/imprimante.h"

#include "platform/imprimanteenregistreuse.h"
#include "platform/imprimantesysteme.h"
#include "platform/polices.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace norva {
namespace {

// Keeps the page state (font, colour, pen, optional scale) and turns text and drawing requests
// into Operations that go through executer to dessiner. The pen is held in twips whatever the
// scale; positions are converted when they are set or read. Once an operation or a page change
// fails, echec_ blocks the following ones until findocument abandons the document and clears it.
// imprimante() returns the recording printer while one is active, otherwise a system printer
// created on first use.
constexpr double twipsparpouce = 1440.0;

// "\r\n" is unified first so that it counts as one break. Empty text still gives one empty line,
// which is why imprimerligne("") moves down a line.
QStringList lignesde(const QString& texte)
{
    QString unifie = texte;
    unifie.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return unifie.split(QLatin1Char('\n'));
}

std::unique_ptr<ImprimanteSysteme>& imprimantesysteme()
{
    static std::unique_ptr<ImprimanteSysteme> imprimante;
    return imprimante;
}

// The print system must be let go while the application still exists.
void libererimprimantesysteme() { imprimantesysteme().reset(); }

}

// policeqt_ is built from three other members, so these must be declared before it in the class.
Imprimante::Imprimante() : policeqt_(police(nompolice_, points_, gras_)) {}

Imprimante::~Imprimante() = default;

void Imprimante::nommerdocument(const QString& dossier, const QString& nom)
{
    dossierdocument_ = dossier;
    nomdocument_ = nom;
}

void Imprimante::echelletwips() { echelle_.reset(); }

bool Imprimante::definirechelle(double gauche, double haut, double largeur, double hauteur)
{
    // Both extents serve as divisors in the conversions, so zero is refused and the previous scale
    // stays. Negative extents are accepted and reverse the axis.
    if (largeur == 0 || hauteur == 0)
        return false;
    echelle_ = Echelle{gauche, haut, largeur, hauteur};
    return true;
}

double Imprimante::largeurechelle() const
{
    return echelle_ ? echelle_->largeur : zone().width();
}

double Imprimante::hauteurechelle() const
{
    return echelle_ ? echelle_->hauteur : zone().height();
}

double Imprimante::largeurpage() const { return page().width(); }

double Imprimante::hauteurpage() const { return page().height(); }

// With gauche at -50 and largeur at 100 on a zone 10000 twips wide, x = 0 lands at 50 * 10000 /
// 100 = 5000 twips.
QPointF Imprimante::entwips(double x, double y) const
{
    if (!echelle_)
        return {x, y};
    return {(x - echelle_->gauche) * zone().width() / echelle_->largeur,
            (y - echelle_->haut) * zone().height() / echelle_->hauteur};
}

// A length has no origin, so unlike entwips nothing is subtracted.
double Imprimante::largeurentwips(double largeur) const
{
    return echelle_ ? largeur * zone().width() / echelle_->largeur : largeur;
}

double Imprimante::twipsenx(double twips) const
{
    return echelle_ ? twips * echelle_->largeur / zone().width() : twips;
}

double Imprimante::twipseny(double twips) const
{
    return echelle_ ? twips * echelle_->hauteur / zone().height() : twips;
}

// The inverse of entwips: a pen at 5000 twips on that same scale reads -50 + 50 = 0.
double Imprimante::positionx() const
{
    return (echelle_ ? echelle_->gauche : 0) + twipsenx(plume_.x());
}

double Imprimante::positiony() const
{
    return (echelle_ ? echelle_->haut : 0) + twipseny(plume_.y());
}

void Imprimante::placer(double x, double y) { plume_ = entwips(x, y); }

void Imprimante::definirpolice(const QString& nom, double points, bool gras)
{
    nompolice_ = nom;
    points_ = points;
    gras_ = gras;
    policeqt_ = police(nom, points, gras);
}

void Imprimante::definircouleur(std::uint32_t couleur) { couleur_ = couleur; }

void Imprimante::definirepaisseur(int epaisseur) { epaisseur_ = std::max(1, epaisseur); }

void Imprimante::definirremplissage(std::optional<std::uint32_t> couleur)
{
    remplissage_ = couleur;
}

// The font is measured on the print surface, in its dots, then converted: 50 dots at 600 per inch
// make 50 * 1440 / 600 = 120 twips.
double Imprimante::lignetwips() const
{
    const QFontMetricsF mesures(policeqt_, &surface());
    return mesures.height() * twipsparpouce / surface().logicalDpiY();
}

double Imprimante::largeurtwips(const QString& ligne) const
{
    const QFontMetricsF mesures(policeqt_, &surface());
    return mesures.horizontalAdvance(ligne) * twipsparpouce / surface().logicalDpiX();
}

double Imprimante::largeurtexte(const QString& texte) const
{
    double largeur = 0;
    for (const QString& ligne : lignesde(texte))
        largeur = std::max(largeur, largeurtwips(ligne));
    return twipsenx(largeur);
}

double Imprimante::hauteurtexte(const QString& texte) const
{
    // A trailing line break counts as one more, empty line.
    return twipseny(lignesde(texte).size() * lignetwips());
}

bool Imprimante::executer(Operation operation)
{
    if (echec_)
        return false;
    if (!dessiner(operation))
        echec_ = true;
    return !echec_;
}

bool Imprimante::imprimer(const QString& texte, bool finligne)
{
    const QStringList lignes = lignesde(texte);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        Operation operation;
        operation.genre = Operation::Genre::texte;
        // The operation carries the position in the current scale's units, not in twips.
        operation.x = positionx();
        operation.y = positiony();
        operation.texte = lignes[i];
        operation.police = nompolice_;
        operation.points = points_;
        operation.gras = gras_;
        operation.couleur = couleur_;
        // On failure the pen stays at the start of the line that could not be printed.
        if (!executer(operation))
            return false;
        // For "a\nb" without finligne, the pen goes to the left edge one line down after "a", then
        // stops just right of "b", where the next text continues.
        if (finligne || i + 1 < lignes.size())
            plume_ = {0, plume_.y() + lignetwips()};
        else
            plume_.rx() += largeurtwips(lignes[i]);
    }
    return true;
}

bool Imprimante::imprimertexte(const QString& texte) { return imprimer(texte, false); }

bool Imprimante::imprimerligne(const QString& texte) { return imprimer(texte, true); }

// Columns count from 1, in average character widths of the current font. With a width of 100
// twips, column 11 is at 1000: a pen at 1200 goes down a line first, one at 400 stays on its line.
void Imprimante::tabulation(int colonne)
{
    const QFontMetricsF mesures(policeqt_, &surface());
    const double largeurcolonne = mesures.averageCharWidth() * twipsparpouce / surface().logicalDpiX();
    const double x = (std::max(colonne, 1) - 1) * largeurcolonne;
    // Half a twip of slack, so that a pen already at the column stays on its line.
    if (plume_.x() > x + 0.5)
        plume_.ry() += lignetwips();
    plume_.rx() = x;
}

bool Imprimante::deuxcoins(Operation::Genre genre, double x1, double y1, double x2, double y2,
                           std::uint32_t couleur)
{
    Operation operation;
    operation.genre = genre;
    operation.x = x1;
    operation.y = y1;
    operation.x2 = x2;
    operation.y2 = y2;
    operation.couleur = couleur;
    operation.epaisseur = epaisseur_;
    // The pen goes to the second corner before the drawing is tried, so it moves even when that
    // fails.
    plume_ = entwips(x2, y2);
    return executer(operation);
}

bool Imprimante::ellipse(Operation::Genre genre, double x, double y, double rayon,
                         std::uint32_t couleur, double debut, double fin, double aspect)
{
    Operation operation;
    operation.genre = genre;
    operation.x = x;
    operation.y = y;
    operation.rayon = rayon;
    operation.aspect = aspect;
    operation.debut = debut;
    operation.fin = fin;
    operation.couleur = couleur;
    operation.epaisseur = epaisseur_;
    // An arc never receives the fill colour; circles and sectors do.
    if (genre != Operation::Genre::arc)
        operation.remplissage = remplissage_;
    // The pen ends at the centre, not on the outline.
    plume_ = entwips(x, y);
    return executer(operation);
}

bool Imprimante::ligne(double x1, double y1, double x2, double y2, std::uint32_t couleur)
{
    return deuxcoins(Operation::Genre::ligne, x1, y1, x2, y2, couleur);
}

bool Imprimante::boite(double x1, double y1, double x2, double y2, std::uint32_t couleur)
{
    return deuxcoins(Operation::Genre::boite, x1, y1, x2, y2, couleur);
}

bool Imprimante::boitepleine(double x1, double y1, double x2, double y2, std::uint32_t couleur)
{
    return deuxcoins(Operation::Genre::boitepleine, x1, y1, x2, y2, couleur);
}

bool Imprimante::cercle(double x, double y, double rayon, std::uint32_t couleur, double aspect)
{
    return ellipse(Operation::Genre::cercle, x, y, rayon, couleur, 0, 0, aspect);
}

bool Imprimante::arc(double x, double y, double rayon, std::uint32_t couleur, double debut,
                     double fin, double aspect)
{
    return ellipse(Operation::Genre::arc, x, y, rayon, couleur, debut, fin, aspect);
}

bool Imprimante::secteur(double x, double y, double rayon, std::uint32_t couleur, double debut,
                         double fin, double aspect)
{
    return ellipse(Operation::Genre::secteur, x, y, rayon, couleur, debut, fin, aspect);
}

void Imprimante::retourcoin() { plume_ = {0, 0}; }

bool Imprimante::nouvellepage()
{
    retourcoin();
    if (echec_)
        return false;
    if (!pagesuivante())
        echec_ = true;
    return !echec_;
}

FinDocument Imprimante::findocument()
{
    retourcoin();
    // Clearing the flag here lets the next document start afresh after a failed one, whose result
    // is a default FinDocument.
    if (echec_) {
        abandonner();
        echec_ = false;
        return {};
    }
    return terminer();
}

Imprimante& imprimante()
{
    // Looked up at each call, so callers should not keep the reference across a change of active
    // printer.
    if (ImprimanteEnregistreuse* enregistreuse = ImprimanteEnregistreuse::active())
        return *enregistreuse;
    if (!imprimantesysteme()) {
        imprimantesysteme() = std::make_unique<ImprimanteSysteme>();
        // Runs when the application object is destroyed, ahead of the static pointer's own
        // destruction.
        qAddPostRoutine(libererimprimantesysteme);
    }
    return *imprimantesysteme();
}

}
