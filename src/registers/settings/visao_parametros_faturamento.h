#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The billing parameters screen as its engine sees it: the controls of
// controlesCdPaFa::Nomes (a check box reads and takes "S"/"N"), plus the
// selection of the radio groups and lists, the checked items of the
// operation-type lists, and the tabs of PageControl1.
class IVisaoParametrosFaturamento : public IVisaoControles {
public:
    // The item selected in a radio group or list (-1: none), and its choice.
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // The entries of a list or check list.
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // The positions of the checked items of a check list, and their choice.
    virtual QList<int> Marcados(const QString& Lista) const = 0;
    virtual void DefinirMarcados(const QString& Lista, const QList<int>& Itens) = 0;
    // The tab shown (catalogoFat::TAba), showing one, and whether a tab is
    // offered at all.
    virtual int AbaAtual() const = 0;
    virtual void MostrarAba(int Aba) = 0;
    virtual void ExibirAba(int Aba, bool Sim) = 0;
    // The main window's caption.
    virtual QString LegendaJanelaPrincipal() const = 0;
};
