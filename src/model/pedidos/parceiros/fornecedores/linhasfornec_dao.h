#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/fornecedores/linha_fornecedor.h"

#include <QList>

class TCustomConnection;

// The product lines of a supplier (LINHASFORNEC), its one writer. Runs on
// the connection given (not owned), in its transaction; database errors
// reach the caller unchanged.
class TLinhasFornecDao : public db::TDaoModelo<TLinhaFornecedor> {
public:
    explicit TLinhasFornecDao(TCustomConnection* Conexao);

    // The codes of the supplier's lines, in the database's order.
    QList<int> LinhasDoFornecedor(const QString& CodFornec);
    // Deletes every line of the supplier; the rows deleted.
    int ExcluiLinhas(const QString& CodFornec);
    void InsereLinha(const QString& CodFornec, int CodLinha);
};
