#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/caixa/sangria.h"

#include <QString>

// The cash withdrawals (SANGRIA) on the connection given (not owned), inside
// whatever transaction it holds: nothing here starts, commits or rolls back
// one.
class TSangriaDao : public db::TDaoModelo<TSangria> {
public:
    explicit TSangriaDao(TCustomConnection* Conexao);

    // The change given back in cash for an exchange, taken out of the
    // logged user's cash session opened on the movement date in the logged
    // branch and still open: today, now, "D", under the next withdrawal
    // code, with the session's shift. False, and nothing written, when no
    // such session is open. Raises "Erro ao inserir movimentação de
    // sangria: " + the cause.
    bool InserirTrocoTroca(const QString& CodEmpresa, const QString& CodPedido, const QString& IdTroca, double Valor);
    // Deletes the change given back for that exchange, and for no other
    // exchange whose number merely begins with it.
    void ExcluirTrocoTroca(const QString& IdTroca);

    // "Troco referente a troca nº " + IdTroca + " do pedido " + CodPedido.
    static QString MotivoTroco(const QString& IdTroca, const QString& CodPedido);

private:
    QString proximoCodigo();
};
