#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The supplier register's "Histórico" page as its engine sees it: the named
// controls (every name in controlesHistoricoFornecedor::Nomes), the grids,
// the sheets of its page controls and the branch list of the credits.
class IVisaoHistoricoFornecedor : public IVisaoControles {
public:
    // A grid gets its titles and its rows of display texts; its current row
    // becomes the first (-1 with no rows).
    virtual void DefinirGrade(const QString& Grade, const QStringList& Titulos, const QList<QStringList>& Linhas) = 0;
    virtual int LinhaAtual(const QString& Grade) const = 0;
    virtual void DefinirLinhaAtual(const QString& Grade, int Linha) = 0;
    // The rows of a grid painted in the money green (the others plain).
    virtual void DestacarLinhas(const QString& Grade, const QList<int>& Linhas) = 0;
    // Brings a sheet of a page control forward, by their names; the name of
    // the sheet in front.
    virtual void MostrarFolha(const QString& Paginas, const QString& Folha) = 0;
    virtual QString FolhaAtual(const QString& Paginas) const = 0;
    // The entries of a list, its chosen index (-1 none).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // The value of a numeric edit (0 when empty).
    virtual double Valor(const QString& Controle) const = 0;
    virtual void DefinirValor(const QString& Controle, double Valor) = 0;
};
