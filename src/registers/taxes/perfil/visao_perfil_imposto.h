#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tax-profile register's screen as its engine sees it: the named
// controls (every name in controlesPerfilImposto::Nomes), the two tabs, the
// status bar, the grids and the lists.
class IVisaoPerfilImposto : public IVisaoControles {
public:
    // Brings a tab forward by its caption ("Identificadores", "Tributações");
    // the caption of the tab in front.
    virtual void MostrarAba(const QString& Aba) = 0;
    virtual QString AbaAtual() const = 0;
    // The status bar: panel 0 the mode, 1 the progress texts.
    virtual QString Painel(int Indice) const = 0;
    virtual void DefinirPainel(int Indice, const QString& Texto) = 0;
    // A grid's cells, row by row, and its current row (-1 none).
    virtual QList<QStringList> Grade(const QString& Controle) const = 0;
    virtual void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) = 0;
    virtual int LinhaAtual(const QString& Controle) const = 0;
    virtual void DefinirLinhaAtual(const QString& Controle, int Linha) = 0;
    // A grid column's title and whether it is shown.
    virtual void DefinirColuna(const QString& Controle, int Coluna, const QString& Titulo, bool Visivel) = 0;
    // A drop-down list's entries and the chosen one (-1 none).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // A lookup combo keyed by codes: it lists the descriptions, and its text
    // reads and is set as the chosen row's code ("" none).
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;
    // A caption of a check box or label.
    virtual void DefinirLegenda(const QString& Controle, const QString& Legenda) = 0;
    // The hourglass cursor while a long step runs.
    virtual void Ampulheta(bool Sim) = 0;
};
