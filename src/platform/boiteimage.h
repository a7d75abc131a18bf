// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/surface.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace norva {

// A picture box, and the picture button of every screen: its background colour, a picture over
// it, and whatever the screen draws on top, all kept on a drawing surface the size of the box.
// Boxes that take presses (the picture buttons Image5(..), the answer squares) show the pressed
// look by drawing a filled box in inversion mode over the whole surface: mouse down draws it,
// mouse up draws it again (restoring the picture) and then acts, a double click draws it once
// more, so the second click of a double click shows pressed and acts again. A disabled box is
// shown faded and takes no press.
class BoiteImage : public QWidget {
    Q_OBJECT
public:
    // Drawn on the surface after the background and the picture, at every redraw (a caption,
    // a term printed in the box...). The surface is in screen pixels.
    using Dessin = std::function<void(Surface&)>;

    BoiteImage(const QString& nom, QWidget* parent);

    void choisirfond(std::uint32_t couleur);
    // The background is whatever colour the box's parent shows, now and after it changes.
    void choisirfondparent();
    std::uint32_t fond() const { return fond_; }
    // Only the picture is drawn: around its shape (rounded corners...) shows whatever lies under
    // the box, a scenery as well as a colour.
    void choisirfondtransparent();
    // A box that follows the screen's background colour takes the new colour of "&Couleurs".
    void suivrefond(bool suit) { suitfond_ = suit; }
    bool suitfond() const { return suitfond_; }

    // The picture: a file or resource (SVG drawn sharp at any size, or any picture Qt reads),
    // or a picture already loaded. Drawn stretched over `zone` (box pixels), or over the whole
    // box when no zone is given. An empty path or a null image takes the picture away.
    void choisirimage(const QString& chemin, std::optional<QRect> zone = std::nullopt);
    void choisirimage(const QImage& image, std::optional<QRect> zone = std::nullopt);
    void choisirdessin(Dessin dessin);

    // Draws everything again (after a change the box cannot see, such as what Dessin draws);
    // a box shown pressed stays pressed.
    void redessiner();
    const Surface& surface() const { return surface_; }

    // Whether presses show the pressed look and act (on by default).
    void accepterpressions(bool accepte) { accepte_ = accepte; }
    bool enfonce() const { return enfonce_; }
    // Back to the normal look without acting (a press that will not be taken).
    void relever();

signals:
    // Mouse down with the left button: the box shows pressed.
    void enfoncee();
    // Mouse up after a press: the box shows its picture again; the press is to be taken.
    void relachee();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    void inverser();
    QImage imagecomposee();
    // The picture's shape over the box: opaque where the picture is, clear elsewhere.
    QImage forme() const;

    Surface surface_;
    std::uint32_t fond_ = 0xC0C000;
    bool suitfond_ = false;
    bool fondparent_ = false;
    bool transparent_ = false;
    QString chemin_;
    QImage image_;
    // The picture file drawn at the size it was last shown, kept until the size changes.
    QImage rendu_;
    std::optional<QRect> zone_;
    Dessin dessin_;
    bool accepte_ = true;
    bool enfonce_ = false;
};

// A picture button drawn over its parent's colour, with the pointing-hand cursor.
BoiteImage* creerboutonimage(const QString& nom, const QString& chemin, QWidget* parent);

// A picture that takes no press, drawn over its parent's colour.
BoiteImage* creerimage(const QString& nom, const QString& chemin, QWidget* parent);

}
