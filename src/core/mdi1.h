#pragma once
#include <QMainWindow>

namespace norva {

class Programme;

// The main window: full screen, black, caption "NORVA". Screens live in its central area, one
// at a time, each placed at the top and centred horizontally.
class MDI1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDI1(Programme& programme);

    // Where screens are loaded.
    QWidget* zoneecrans() const { return zone_; }

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    Programme& programme_;
    QWidget* zone_;
};

}
