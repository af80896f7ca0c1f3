#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QStringList>

// The exchange form ("Formulário de Troca") as its engine sees it: the
// named controls, the exchange grid the engine keeps (shown again after
// each change, with the cell of the cursor), and the grid picker.
class IVisaoTrocaPdvVenda : public IVisaoControles {
public:
    // The grid's rows (title included) and the cell the cursor is on.
    virtual void MostrarGrade(const QList<QStringList>& Linhas, int Coluna, int Linha) = 0;
    // The picker's entries, the one selected, and its place below the
    // grid's top in pixels; shown and focused.
    virtual void MostrarListaGrade(const QStringList& Itens, int Selecionado, int Topo) = 0;
    virtual void Fechar() = 0;
};
