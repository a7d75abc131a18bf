// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/imprimantesysteme.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPrinterInfo>

#include <cmath>
#include <numbers>

namespace norva {
namespace {

// Turns operations into QPainter calls on a QPrinter set up for the default printer or for PDF
// output. sortie() creates that device at first need, even for a mere measurement, while
// commencer() opens the painter on the first drawing or page break; an active painter is what
// marks a document as started. Coordinates go from the caller's units to twips through entwips(),
// then to device pixels through pixels(). terminer() or abandonner() closes the painter, after
// which the next output begins a new document.
constexpr double twipsparpouce = 1440.0;
constexpr double twipsparpoint = 20.0;
constexpr double epaisseursparpouce = 600.0;

bool& pdfforce()
{
    static bool force = false;
    return force;
}

// Asked afresh at each call, so the answer may change while the program runs; commencer() compares
// it with pdf_.
bool verspdf() { return pdfforce() || QPrinterInfo::defaultPrinter().isNull(); }

// The paper the machine's users are likely to print the PDF on.
QPageSize formatlocal()
{
    const QLocale::Territory pays = QLocale::system().territory();
    const bool lettre = pays == QLocale::UnitedStates || pays == QLocale::Canada;
    return QPageSize(lettre ? QPageSize::Letter : QPageSize::A4);
}

// The name asked for, or the first of "nom (2).pdf", "nom (3).pdf"... not taken yet, so that
// an earlier document is never lost.
QString fichierlibre(const QString& dossier, const QString& nom)
{
    QString base = nom;
    if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    const QDir repertoire(dossier);
    QString chemin = repertoire.filePath(base + QLatin1String(".pdf"));
    for (int numero = 2; QFileInfo::exists(chemin); ++numero)
        chemin = repertoire.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(numero));
    return chemin;
}

QColor versqcolor(std::uint32_t bgr)
{
    // The low byte is red: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Qt counts angles in sixteenths of a degree, counter-clockwise from 3 o'clock like the caller.
int seiziemes(double radians) { return qRound(radians * 180.0 / std::numbers::pi * 16.0); }

}

void forcerimpressionpdf(bool forcee) { pdfforce() = forcee; }

ImprimanteSysteme::ImprimanteSysteme() = default;

ImprimanteSysteme::~ImprimanteSysteme() = default;

QPrinter& ImprimanteSysteme::sortie() const
{
    if (sortie_)
        return *sortie_;
    // Remembered with the device, so that a whole document keeps the choice it started with.
    pdf_ = verspdf();
    if (pdf_) {
        sortie_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        sortie_->setOutputFormat(QPrinter::PdfFormat);
        sortie_->setPageLayout(QPageLayout(formatlocal(), QPageLayout::Portrait,
                                           QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    } else {
        sortie_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    }
    return *sortie_;
}

QSizeF ImprimanteSysteme::page() const
{
    // A point is 20 twips: a sheet 612 points wide gives 12240.
    return sortie().pageLayout().fullRect(QPageLayout::Point).size() * twipsparpoint;
}

QRectF ImprimanteSysteme::zone() const
{
    const QRectF points = sortie().pageLayout().paintRect(QPageLayout::Point);
    return {points.topLeft() * twipsparpoint, points.size() * twipsparpoint};
}

bool ImprimanteSysteme::commencer()
{
    // Both callers come here only while the painter is inactive, so the device is never destroyed
    // under a painter using it.
    if (sortie_ && pdf_ != verspdf())
        sortie_.reset();
    QPrinter& imprimante = sortie();
    // Cleared before anything below can fail; otherwise abandonner() would remove the PDF of the
    // previous document.
    fichierpdf_.clear();
    imprimante.setDocName(nomdocument());
    if (pdf_) {
        if (dossierdocument().isEmpty() || nomdocument().isEmpty() || !QDir().mkpath(dossierdocument()))
            return false;
        fichierpdf_ = fichierlibre(dossierdocument(), nomdocument());
        // The file name must be set before begin(), which opens the output.
        imprimante.setOutputFileName(fichierpdf_);
    }
    return peintre_.begin(&imprimante);
}

double ImprimanteSysteme::pixels(double twips) const
{
    return twips * sortie().logicalDpiX() / twipsparpouce;
}

QPointF ImprimanteSysteme::pixels(QPointF twips) const
{
    return {twips.x() * sortie().logicalDpiX() / twipsparpouce,
            twips.y() * sortie().logicalDpiY() / twipsparpouce};
}

// The rectangle of an ellipse: the radius is horizontal, and the aspect shapes it on paper.
QRectF ImprimanteSysteme::cadre(const Operation& operation) const
{
    // A radius of 1440 twips with aspect 0.5 gives half-sizes 1440 by 720; with aspect 2, 720 by
    // 1440. Dividing only above 1 also keeps an aspect of 0 away from the division.
    const double rayon = std::abs(largeurentwips(operation.rayon));
    const double aspect = std::abs(operation.aspect);
    const double demilargeur = aspect <= 1 ? rayon : rayon / aspect;
    const double demihauteur = aspect <= 1 ? rayon * aspect : rayon;
    const QPointF centre = pixels(entwips(operation.x, operation.y));
    // Each half-size is scaled by the resolution of its own axis, which keeps a circle round when
    // the two differ.
    const QPointF demi = pixels(QPointF(demilargeur, demihauteur));
    return {centre - demi, centre + demi};
}

QPen ImprimanteSysteme::crayon(const Operation& operation, Qt::PenCapStyle bout,
                               Qt::PenJoinStyle angle) const
{
    // A width of 1 at 1200 dots per inch is 2 pixels.
    const double largeur = operation.epaisseur * sortie().logicalDpiX() / epaisseursparpouce;
    return QPen(QBrush(versqcolor(operation.couleur)), largeur, Qt::SolidLine, bout, angle);
}

bool ImprimanteSysteme::dessiner(const Operation& operation)
{
    // Must come before any conversion to pixels: commencer() may replace the device by one of
    // another resolution.
    if (!peintre_.isActive() && !commencer())
        return false;
    using Genre = Operation::Genre;
    const QPointF coin = pixels(entwips(operation.x, operation.y));
    const QPointF coinoppose = pixels(entwips(operation.x2, operation.y2));
    const QBrush remplissage = operation.remplissage ? QBrush(versqcolor(*operation.remplissage))
                                                     : QBrush(Qt::NoBrush);
    // An arc goes counter-clockwise from its start to its end; equal angles close the ellipse.
    double etendue = operation.fin - operation.debut;
    // From 3π/2 to π/2 the difference is -π; adding a turn gives π, the half passing through 3
    // o'clock.
    if (etendue <= 0)
        etendue += 2 * std::numbers::pi;
    switch (operation.genre) {
    case Genre::texte: {
        peintre_.setFont(policeqt());
        peintre_.setPen(versqcolor(operation.couleur));
        // drawText() places the baseline, so the text is lowered by the ascent to bring its top to
        // the pen. The metrics are taken for the printer, whose resolution sets the size of the
        // font in pixels.
        const QFontMetricsF mesures(policeqt(), sortie_.get());
        peintre_.drawText(coin + QPointF(0, mesures.ascent()), operation.texte);
        break;
    }
    case Genre::ligne:
        peintre_.setPen(crayon(operation, Qt::RoundCap, Qt::RoundJoin));
        peintre_.drawLine(coin, coinoppose);
        break;
    case Genre::boite:
    case Genre::boitepleine:
        peintre_.setPen(crayon(operation, Qt::SquareCap, Qt::MiterJoin));
        // The painter keeps its brush from one shape to the next: without NoBrush, a hollow box
        // after a filled circle would be filled.
        peintre_.setBrush(operation.genre == Genre::boitepleine
                              ? QBrush(versqcolor(operation.couleur))
                              : QBrush(Qt::NoBrush));
        // The corners may come in any order; normalized() removes the negative width or height
        // this gives.
        peintre_.drawRect(QRectF(coin, coinoppose).normalized());
        break;
    case Genre::cercle:
        peintre_.setPen(crayon(operation, Qt::FlatCap, Qt::RoundJoin));
        peintre_.setBrush(remplissage);
        peintre_.drawEllipse(cadre(operation));
        break;
    case Genre::arc:
        peintre_.setPen(crayon(operation, Qt::FlatCap, Qt::RoundJoin));
        // Qt's last argument is the span of the arc, not its end angle.
        peintre_.drawArc(cadre(operation), seiziemes(operation.debut), seiziemes(etendue));
        break;
    case Genre::secteur:
        peintre_.setPen(crayon(operation, Qt::FlatCap, Qt::RoundJoin));
        peintre_.setBrush(remplissage);
        peintre_.drawPie(cadre(operation), seiziemes(operation.debut), seiziemes(etendue));
        break;
    case Genre::nouvellepage:
    case Genre::findocument:
        break;
    }
    return true;
}

bool ImprimanteSysteme::pagesuivante()
{
    // A page break as first output starts the document too, which leaves its first page blank.
    if (!peintre_.isActive() && !commencer())
        return false;
    return sortie_->newPage();
}

FinDocument ImprimanteSysteme::terminer()
{
    // Nothing was started: success with an empty path, even if fichierpdf_ still names an earlier
    // document.
    if (!peintre_.isActive())
        return {true, {}};
    bool reussie = peintre_.end();
    // The file itself is checked as well: size() is 0 for a missing or empty one, which counts as
    // a failure.
    if (pdf_)
        reussie = reussie && QFileInfo(fichierpdf_).size() > 0;
    return {reussie, pdf_ ? fichierpdf_ : QString()};
}

void ImprimanteSysteme::abandonner()
{
    if (peintre_.isActive()) {
        // abort() has to come while the painter is active, since end() would complete the job.
        sortie_->abort();
        peintre_.end();
    }
    // The caller is told of the failure, not of a file: none half written is left behind.
    if (pdf_ && !fichierpdf_.isEmpty())
        QFile::remove(fichierpdf_);
    fichierpdf_.clear();
}

}
