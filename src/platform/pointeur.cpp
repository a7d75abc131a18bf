#include "platform/pointeur.h"

#include <QCursor>

namespace norva {

void placerpointeur(int x, int y) { QCursor::setPos(x, y); }

}
