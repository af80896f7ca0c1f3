#pragma once

#include "core/interface/visao_controles.h"

#include <QString>
#include <QStringList>

// The supplier register's screen as its engine and topics see it: the named
// controls (every name in controlesCadForne::Nomes), the tabs, the status
// bar, the lists and the masks of the "Dados" tab.
class IVisaoCadForne : public IVisaoControles {
public:
    // Brings a tab forward by its caption ("Dados", "Histórico", "Contatos",
    // "Linhas"); the caption of the tab in front.
    virtual void MostrarAba(const QString& Aba) = 0;
    virtual QString AbaAtual() const = 0;
    // The status bar's panel 0 or 1.
    virtual QString Status(int Painel) const = 0;
    virtual void DefinirStatus(int Painel, const QString& Texto) = 0;
    // The entries of a list, its chosen index (-1 none).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // The edit mask of a masked edit ("" none), as "99.999.999/9999-99;0;_".
    virtual void DefinirMascara(const QString& Controle, const QString& Mascara) = 0;
};
