#pragma once

#include "core/interface/visao_controles.h"

// The operation-type register's screen as its engine sees it: the named
// controls (every name in controlesCadTipoOP::Nomes). A check box reads and
// takes "S" or "N"; a radio group or a combo box gives its chosen item by
// index. A tab is a control too: Focar brings its page forward.
class IVisaoCadTipoOP : public IVisaoControles {
public:
    // The chosen item of a radio group or combo box, -1 for none.
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // The entries of a combo box, replaced (no entry chosen afterwards).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // One item of a radio group enabled or disabled (the others as they are).
    virtual void HabilitarItem(const QString& Controle, int Indice, bool Sim) = 0;
    virtual bool ItemHabilitado(const QString& Controle, int Indice) const = 0;
    // The name of the tab whose page is in front ("TabNFe" ...).
    virtual QString AbaAtual() const = 0;
};
