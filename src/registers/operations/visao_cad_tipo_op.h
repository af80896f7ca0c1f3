#pragma once

#include "core/interface/visao_controles.h"

#include <QString>
#include <QStringList>

// The operation-type register's screen as its engine sees it: the named
// controls (every name in controlesCadTipoOP::Nomes). A check box reads and
// takes "S" or "N"; a radio group or a combo box gives its chosen item by
// index. A tab is a control too, named "Tab..." ("TabDadInic", "TabNFe"
// ...): MostrarAba or Focar brings its page forward.
class IVisaoCadTipoOP : public IVisaoControles {
public:
    // The chosen item of a radio group or combo box, -1 for none.
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // Replaces the entries of a combo box (its chosen item is lost).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // One item of a radio group, by index, enabled or not.
    virtual bool ItemHabilitado(const QString& Controle, int Indice) const = 0;
    virtual void HabilitarItem(const QString& Controle, int Indice, bool Sim) = 0;
    // Brings a tab forward, by its name ("TabDadInic" ...).
    virtual void MostrarAba(const QString& Aba) = 0;
    // The name of the tab in front.
    virtual QString AbaAtual() const = 0;
};
