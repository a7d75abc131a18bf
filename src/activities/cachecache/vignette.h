// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

namespace norva::cachecache {

// A picture of the board or the bar: a picture file drawn sharp at the size the screen gives
// it, or a stock picture stretched as an icon. It lets the pointer through to the screen, which
// follows the pointer and takes the drops itself. A stock picture's accessible name says which
// it is ("dessin 31"), so that it can be read out.
class Vignette : public QWidget {
    Q_OBJECT
public:
    Vignette(const QString& nom, QWidget* parent);

    // A resource or file path; the picture keeps its transparent parts.
    void choisirimage(const QString& chemin);
    // Stock picture `numero`; nothing to show outside the stock.
    void choisirdessin(int numero);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void rendre();

    QString chemin_;
    int dessin_ = -1;
    QImage rendu_;
};

}
