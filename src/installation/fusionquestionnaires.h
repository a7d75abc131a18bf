// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <map>
#include <string>

// Bringing a new version's questionnaires into a school's questionnaire bank. A questionnaire is
// known by its book code, whatever its number. One the school left as it was delivered takes the
// new version's text and keeps the school's readers and appreciation points; one the school
// changed or deleted stays as the school has it; a book the new version brings and the school
// does not have is added at its delivered number, or at the lowest free one when that number is
// taken.
namespace norva::installation {

// The bank's files: index.liv and the questionnaire files by name ("QUESTION.000" ...), each
// read whole; a file absent from the map is absent from the folder.
struct FichiersQuestionnaires {
    std::string index;
    std::map<std::string, std::string> questions;
    bool operator==(const FichiersQuestionnaires&) const = default;
};

// The school's bank after the merge. `origine` is the bank the folder was last made from (empty
// when unknown: then every book the school has counts as the school's).
FichiersQuestionnaires fusionnerquestionnaires(const FichiersQuestionnaires& origine,
                                               const FichiersQuestionnaires& ecole,
                                               const FichiersQuestionnaires& nouvelle);

}
