#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The territory register's screen as its engine sees it: the named
// controls (every name in controlesCdPracTr::Nomes), the window caption,
// the status panel, the two lists (cbEstados, MostraCidade), the two grids
// (GridPracTra, GridCidades) and what only the window can do.
class IVisaoCdPracTr : public IVisaoControles {
public:
    virtual void DefinirTitulo(const QString& Titulo) = 0;
    virtual QString Status() const = 0;
    virtual void DefinirStatus(const QString& Texto) = 0;
    // The entries of a list and its chosen index (-1 none).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // Drops a list down.
    virtual void AbrirLista(const QString& Controle) = 0;
    // The rows of a grid and its current row (-1 none).
    virtual void DefinirGrade(const QString& Grade, const QList<QStringList>& Linhas) = 0;
    virtual int LinhaGrade(const QString& Grade) const = 0;
    virtual void DefinirLinhaGrade(const QString& Grade, int Linha) = 0;

    virtual void Beep() = 0;
    virtual void Fechar() = 0;
    // The user's access level for the register ("0" to "3").
    virtual QString NivelAcesso() const = 0;
};
