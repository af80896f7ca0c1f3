#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/pedidos/trocas/troca_cab.h"

#include <QString>
#include <memory>

class TTroca_itemDao;

// The exchange headers (TROCA_CAB) with their items, in the caller's
// transaction: nothing here starts, commits or rolls back one, so the
// exchange business object brackets a save or a deletion as a whole.
// Headers and lists read belong to the caller, nullptr when no row
// matches. Writes raise "Ocorreu um erro ao tentar inserir (atualizar,
// apagar) os dados da TTroca_cabDao." + carriage return + "Motivo: " + the
// cause; reads let failures through.
class TTroca_cabDao : public db::TDaoModelo<TTroca_cab> {
public:
    explicit TTroca_cabDao(TCustomConnection* Conexao);
    ~TTroca_cabDao() override;

    // The exchange, with its items when CarregaItens.
    std::unique_ptr<TTroca_cab> RetornaTroca(const QString& Idtroca, bool CarregaItens);
    // The exchange of that customer, with (when CarregaItens) only the
    // items of that origin customer and document.
    std::unique_ptr<TTroca_cab> RetornaTrocaCliente(const QString& Idtroca, const QString& Codcliente,
                                                    const QString& CodClienteOrigem, const QString& CodDoctoOrigem,
                                                    bool CarregaItens);
    // The headers of the condition (every header for an empty one), each
    // with its items exchanged without an origin document.
    std::unique_ptr<TColTroca_cab> RetornaTrocas(const TCondicaoSQL& Condicao = {});

    // The header, then its items when it has some.
    bool InsereTroca(const TTroca_cab& Troca);
    // The header's columns; the items are left as they are.
    bool AtualizaTroca(const TTroca_cab& Troca);
    // Undoes what the exchange moved in money (the receivables it reduced
    // get their values back; its change withdrawals go; its cash refunds go
    // when made today, else each gets a reversal into the exchanges'
    // reversal cash account), then deletes the header and its items with
    // their lots and serials. False when there was no such header.
    bool ExcluiTroca(const QString& Idtroca);

    // The exchange numbers' generator (GEN_IDTROCA): its next value, and
    // starting it again at 1. Failures pass unchanged.
    qint64 ProximoIdTroca();
    void ReiniciaGeradorTroca();

private:
    void carregaItens(TTroca_cab& Troca, const TCondicaoSQL& Filtro);
    std::unique_ptr<TTroca_itemDao> itens_;
};
