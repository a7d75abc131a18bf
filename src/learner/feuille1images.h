#pragma once
#include <QColor>
#include <QSvgRenderer>
#include <QWidget>

namespace norva {

// A picture drawn from an SVG file at whatever size the widget has, so that it stays sharp at
// every scale of the screen.
class ImageSvg : public QWidget {
    Q_OBJECT
public:
    ImageSvg(const QString& chemin, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    // The picture over the colour of what lies under it.
    QImage rendu();

private:
    QSvgRenderer rendu_;
};

// A picture button. It looks pressed (its colours inverted) from a mouse press or a double click
// to the release, and acts on the release, so a double click acts twice. Disabled, it is shown
// faded and takes no press.
class ImageBouton : public ImageSvg {
    Q_OBJECT
public:
    ImageBouton(const QString& chemin, QWidget* parent);

    bool enfonce() const { return enfonce_; }

signals:
    void relache();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    void inverser();

    bool enfonce_ = false;
};

}
