#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/condicao_sql.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's profitability settings (the first PARARENTABILIDADE
// row): cost percentages, planned profitability, the cost basis (2 cost on
// the day of the sale, 3 average cost on that day, 4 current average cost,
// 5 managerial cost, any other value the current cost of the branch's
// product register) and the commission the figures take.
class TPararentabilidade {
    Q_GADGET
    MOVANTA_COLUNA(double, Custooperacional, 0)
    MOVANTA_COLUNA(double, Custosvenda, 0)
    MOVANTA_COLUNA(double, Custosfinanceiros, 0)
    MOVANTA_COLUNA(QString, Ativarentabilidade, {})
    MOVANTA_COLUNA(double, Percrentdesejado, 0)
    MOVANTA_COLUNA(int, Tipocusto, 0)
    MOVANTA_COLUNA(QString, Excluirclientes, {})
    MOVANTA_COLUNA(QString, Excluirvendedores, {})
    MOVANTA_COLUNA(int, Tipocomissao, 0)
};

// Reads PARARENTABILIDADE on the connection given (not owned).
class TPararentabilidadeDao : public TDaoParametros<TPararentabilidade> {
public:
    explicit TPararentabilidadeDao(TSQLConnection* Conexao);

    // The first row that matches, or nullptr when none does. The table is
    // read with "WHERE 1=1" and Filtro, when not blank, after it: a caller's
    // condition begins with AND. All nine columns must exist.
    std::unique_ptr<TPararentabilidade> Busca(const TCondicaoSQL& Filtro);
};
