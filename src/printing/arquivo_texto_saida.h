#pragma once

#include <QString>

// The text file a print goes to (or a saved print is read from), as the
// print dialog checks the name typed.
namespace arquivoTextoSaida {

enum class Situacao { PastaInvalida, Existe, NaoExiste };

struct TConferencia {
    QString Nome;               // the name, with ".txt" in place of another suffix (or added)
    bool SufixoTrocado = false; // the name did not end in ".txt"
    Situacao Estado = Situacao::NaoExiste;
};

// Conferes a name given (trimmed, not empty): its suffix, whether it names
// a folder (a path with "/" or "\") that exists, and whether the file is
// already there.
TConferencia Confere(const QString& Nome);

}  // namespace arquivoTextoSaida
