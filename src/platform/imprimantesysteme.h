// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/imprimante.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace norva {

// The system's default printer (through CUPS), or, when the machine has none, a PDF file in
// the folder and under the name given by nommerdocument(); findocument() then returns its path
// so the caller can tell the user where the document is. Which of the two is chosen again at
// the start of each document.
class ImprimanteSysteme : public Imprimante {
public:
    ImprimanteSysteme();
    ~ImprimanteSysteme() override;

protected:
    QSizeF page() const override;
    QRectF zone() const override;
    const QPaintDevice& surface() const override { return sortie(); }
    bool dessiner(const Operation& operation) override;
    bool pagesuivante() override;
    FinDocument terminer() override;
    void abandonner() override;

private:
    QPrinter& sortie() const;
    bool commencer();
    double pixels(double twips) const;
    QPointF pixels(QPointF twips) const;
    QRectF cadre(const Operation& operation) const;
    QPen crayon(const Operation& operation, Qt::PenCapStyle bout, Qt::PenJoinStyle angle) const;

    // Created at first need, and again at the start of a document when the choice between the
    // printer and the PDF changed. Declared before the painter, which must end first.
    mutable std::unique_ptr<QPrinter> sortie_;
    mutable bool pdf_ = false;
    QPainter peintre_;
    QString fichierpdf_;
};

// Tests call this before anything prints, so that no document ever reaches a real printer:
// every document then goes to its PDF file.
void forcerimpressionpdf(bool forcee);

}
