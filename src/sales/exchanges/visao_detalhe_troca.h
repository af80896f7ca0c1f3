#pragma once

#include "core/interface/visao_controles.h"

#include <QStringList>

// The exchange item detail ("Detalhe da Troca") as its engine sees it: the
// named controls, the decimals of the numeric fields, the reasons list, the
// complement panel, the grids' columns and the end of the modal run.
class IVisaoDetalheTroca : public IVisaoControles {
public:
    // The decimals a numeric field takes while typing and shows.
    virtual void DefinirDecimais(const QString& Controle, int Casas) = 0;

    // The entries of a list, the one chosen (-1 none), and the list dropped
    // down; MoverSelecao sends it one Down-arrow key.
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    virtual void AbrirLista(const QString& Controle) = 0;
    virtual void MoverSelecao(const QString& Controle) = 0;

    // Shows the complement tabs asked for; with neither the complement
    // panel goes and the dialog loses its height.
    virtual void AjustaForm(bool Series, bool Lotes) = 0;
    // Focuses a grid in the column of that place (0 the first).
    virtual void FocarColuna(const QString& Grade, int Coluna) = 0;
    // Whether the grid's cells may be edited.
    virtual void DefinirGradeEditavel(const QString& Grade, bool Sim) = 0;

    // Ends the modal run: confirmed (OK) or cancelled.
    virtual void Fechar(bool Confirmado) = 0;
};
