# Banks with no lesson, no sequence and no drawing: every byte a space, at the banks' full sizes
# (lesson bank 214 300 bytes, sequence file 1000 + 32 x 800, drawing bank 27 x 105).
string(REPEAT " " 214300 lecons)
file(WRITE ${DOSSIER}/LECONS.LEC "${lecons}")
string(REPEAT " " 26600 sequences)
file(WRITE ${DOSSIER}/SEQUENCE.LEC "${sequences}")
string(REPEAT " " 2835 dessins)
file(WRITE ${DOSSIER}/DESSINS.LEC "${dessins}")
