#pragma once

#include "core/db/dao_tabela.h"
#include "registers/operations/contacontabil_tpo_filial.h"

#include <QString>

class TCustomConnection;

// The one writer of CONTACONTABIL_TPO_FILIAL, on the connection given (not
// owned), in whatever transaction it holds. Write failures are raised as
// "Ocorreu um erro ao tentar inserir (apagar) os dados da
// TContacontabil_tpo_filialDao." with the driver's reason.
class TContacontabil_tpo_filialDao : public db::TDaoModelo<TContacontabil_tpo_filial> {
public:
    explicit TContacontabil_tpo_filialDao(TCustomConnection* Conexao);

    // INSERT of the row or, with AtualizarOuInserir, UPDATE OR INSERT
    // matching the branch and operation type.
    bool Gravar(const TContacontabil_tpo_filial& Item, bool AtualizarOuInserir);
    // Gravar of every item in order; false at the first false.
    bool GravarLista(const TColContacontabil_tpo_filial& Lista, bool AtualizarOuInserir);
    // Deletes every row of the operation type.
    bool ExcluirPorOperacao(const QString& CodOper);
    // The next row number, drawn from GEN_CONTACONTABIL_TPO_FILIAL (outside
    // any transaction: two stations saving at once get distinct numbers).
    int ProximoId();
};
