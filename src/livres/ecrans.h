#pragma once

namespace norva {

class Programme;

// Registers the screens of the book questionnaires with the program.
void enregistrerecranslivres(Programme& programme);

}
