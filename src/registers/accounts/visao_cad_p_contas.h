#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The cash accounts register's screen as its engine sees it: the named
// controls (every name in controlesCadPContas::Nomes), the status panel,
// the radio groups and the chart-account lookup by index, the search grid
// and what only the window can do.
class IVisaoCadPContas : public IVisaoControles {
public:
    virtual QString Status() const = 0;
    virtual void DefinirStatus(const QString& Texto) = 0;
    // The chosen item of a radio group (DC, rgTipoDespesa, ConfiguraRGSC) or
    // of the lookup MostraCContabil (-1 none).
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // The entries of the lookup, and its list's width in pixels.
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual void DefinirLarguraLista(const QString& Controle, int Largura) = 0;
    virtual void AbrirLista(const QString& Controle) = 0;
    // The rows of the search grid and its current row (-1 none).
    virtual void DefinirGrade(const QString& Grade, const QList<QStringList>& Linhas) = 0;
    virtual int LinhaGrade(const QString& Grade) const = 0;
    virtual void DefinirLinhaGrade(const QString& Grade, int Linha) = 0;
    // Shows the chart-links dialog, loaded by the engine, modally.
    virtual void MostrarLancAvulso() = 0;

    virtual void Beep() = 0;
    virtual void Fechar() = 0;
    // The user's access level for the register ("0" to "3").
    virtual QString NivelAcesso() const = 0;
};
