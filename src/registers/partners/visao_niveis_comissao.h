#pragma once

#include "core/interface/visao_controles.h"

#include <QString>

// The commission levels dialog as its engine sees it: the named controls of
// controlesNiveisComissao::Nomes, the rows of the levels made on the panel,
// the numeric edits' values, and closing.
class IVisaoNiveisComissao : public IVisaoControles {
public:
    // The rows of levels 1 to Niveis made on the panel ("Nivel", "Valor" and
    // "Percentual" followed by the level in two digits), every edit at 0;
    // the panel and the dialog sized to them.
    virtual void MontarNiveis(int Niveis) = 0;
    virtual double Numero(const QString& Controle) const = 0;
    virtual void DefinirNumero(const QString& Controle, double Valor) = 0;
    virtual void Fechar() = 0;
};
