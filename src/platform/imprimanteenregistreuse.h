// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/imprimante.h"

#include <QImage>

#include <cstddef>
#include <limits>
#include <vector>

namespace norva {

// For tests: a printer that records each operation instead of printing it, and measures texts
// with the fonts' real metrics. While alive it is the program's printer (imprimante()), so a
// screen that prints can be checked; recorders nest, the latest one printing.
class ImprimanteEnregistreuse : public Imprimante {
public:
    // Letter paper with the quarter-inch margins of common printers.
    ImprimanteEnregistreuse();
    // Any sheet and printable area within it, in twips.
    ImprimanteEnregistreuse(QSizeF page, QRectF zone);
    ~ImprimanteEnregistreuse() override;

    const std::vector<Operation>& operations() const { return operations_; }
    // The texts printed, in order.
    std::vector<QString> textes() const;
    // Once `nombre` operations are recorded, every output fails, as a printer gone off line.
    void panneapres(std::size_t nombre) { panne_ = nombre; }

    static ImprimanteEnregistreuse* active();

protected:
    QSizeF page() const override { return page_; }
    QRectF zone() const override { return zone_; }
    const QPaintDevice& surface() const override { return surface_; }
    bool dessiner(const Operation& operation) override;
    bool pagesuivante() override;
    FinDocument terminer() override;
    void abandonner() override {}

private:
    bool enregistrer(const Operation& operation);

    QSizeF page_;
    QRectF zone_;
    QImage surface_;
    std::vector<Operation> operations_;
    std::size_t panne_ = std::numeric_limits<std::size_t>::max();
    ImprimanteEnregistreuse* precedente_;
};

}
