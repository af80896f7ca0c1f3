#pragma once

#include "core/interface/visao_controles.h"

// The operation-type register's screen as its engine sees it: the named
// controls (every name in controlesCadTipoOP::Nomes). A check box reads and
// takes "S" or "N"; a radio group or a combo box gives its chosen item by
// index.
class IVisaoCadTipoOP : public IVisaoControles {
public:
    // The chosen item of a radio group or combo box, -1 for none.
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
};
