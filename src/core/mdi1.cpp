#include "core/mdi1.h"

#include "core/programme.h"

#include <QCloseEvent>

namespace norva {

MDI1::MDI1(Programme& programme) : programme_(programme), zone_(new QWidget(this))
{
    setObjectName("MDI1");
    setWindowTitle("NORVA");
    setStyleSheet("QMainWindow { background: black; }");
    zone_->setObjectName("zoneecrans");
    zone_->setAutoFillBackground(true);
    QPalette noir = zone_->palette();
    noir.setColor(QPalette::Window, Qt::black);
    zone_->setPalette(noir);
    setCentralWidget(zone_);
}

void MDI1::closeEvent(QCloseEvent* evenement)
{
    // The user's close command ends the program in order; the end itself closes the window.
    if (!programme_.enfin())
        programme_.fermerlogiciel();
    evenement->accept();
}

}
