#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The supplier register's "Contatos" page as its engine sees it: the grid
// GridContatos shows the engine's cells (row 0 the titles, then the data
// rows) with the cursor at (Linha, Coluna) of the same numbering; the page
// hands every edit and cursor move back to the engine.
class IVisaoContatosFornecedor {
public:
    virtual ~IVisaoContatosFornecedor() = default;
    virtual void MostrarContatos(const QStringList& Titulos, const QList<QStringList>& Linhas, int Linha,
                                 int Coluna) = 0;
    // The cells take typing (goEditing).
    virtual void HabilitarEdicaoContatos(bool Sim) = 0;
    virtual void FocarContatos() = 0;
};

// The "Linhas" page: the check list clbLinhas, its items in order.
class IVisaoLinhasFornecedor {
public:
    virtual ~IVisaoLinhasFornecedor() = default;
    virtual void DefinirLinhas(const QStringList& Itens) = 0;
    virtual bool LinhaMarcada(int Indice) const = 0;
    virtual void MarcarLinha(int Indice, bool Sim) = 0;
    virtual void HabilitarLinhas(bool Sim) = 0;
};
