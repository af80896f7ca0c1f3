#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/difal/equip_reducao_base_difal.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class TCustomConnection;

// Reads the base-reduction equivalences on the connection given (not
// owned). Database errors reach the caller unchanged.
class TEquipReducaoBaseDifalDao : public db::TDaoModelo<TEquipReducaoBaseDifal> {
public:
    explicit TEquipReducaoBaseDifalDao(TCustomConnection* Conexao);

    // The row of that id; an empty one (id 0, no description, 0 percent)
    // when there is none.
    std::unique_ptr<TEquipReducaoBaseDifal> Retornar(int Id);
    // Every row (read once for a whole run); nullptr when there is none.
    std::unique_ptr<TColEquipReducaoBaseDifal> RetornarLista();
};

// Each description with its row, in the list's order (the rows stay the
// list's).
QList<QPair<QString, TEquipReducaoBaseDifal*>> MontarListaDescricoes(const TColEquipReducaoBaseDifal& Lista);
