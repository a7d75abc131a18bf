// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

// Pictures of "Le train" (data/activites/train), compiled into the program.
namespace norva::train {

// The train: its locomotive and four wagons, 490 x 116 design pixels.
QString imagetrain();
// Track piece `image` (0 left end, 1 middle, 2 right end, 3 post); the stock tokens show
// piece 3.
QString imagepiece(int image);
// The board the track is laid on, 387 x 250.
QString imageplateau();
// The arrow over the wagon to fill, 32 x 32.
QString imagepointeur();
// The face of an answer button, 73 x 73, and the shelf under the buttons, 417 x 3.
QString imagebouton();
QString imageetagere();

// A picture drawn over whatever lies under it, drawn afresh at the size the screen gives it so
// that it stays sharp at every scale. It takes no presses: a press on it is the press on what
// lies under it.
class Image : public QWidget {
    Q_OBJECT
public:
    Image(const QString& nom, const QString& chemin, QWidget* parent);
    void choisirimage(const QString& chemin);
    const QString& chemin() const { return chemin_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QString chemin_;
    // The picture drawn at the size it was last shown, kept until the size changes.
    QImage rendu_;
};

}
