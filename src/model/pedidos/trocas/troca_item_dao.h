#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/pedidos/trocas/troca_item.h"

#include <QString>
#include <memory>

class TTroca_item_complemento_loteDao;
class TTroca_item_complemento_serieDao;

// The exchanged items (TROCA_ITEM) with their lots and serial numbers, in
// the caller's transaction: nothing here starts, commits or rolls back one.
// Lists read belong to the caller, nullptr when no row matches. An insert
// that fails is raised as "Ocorreu um erro ao tentar inserir os dados da
// TTroca_itemDao." + carriage return + "Motivo: " + the cause (the caller's
// transaction undoes what went before); reads let failures through.
class TTroca_itemDao : public db::TDaoModelo<TTroca_item> {
public:
    explicit TTroca_itemDao(TCustomConnection* Conexao);
    ~TTroca_itemDao() override;

    // Every item column, the product's description, the origin customer's
    // name and the reason's text (left joins), in no particular order.
    static QString RetornaSqlConsulta();
    // The items of the query with Filtro as a further line (a WHERE on
    // TROCA_ITEM's columns, qualified, with bound values), each with its
    // lots and serials; every item of the database for an empty filter.
    std::unique_ptr<TColTroca_item> RetornaItens(const TCondicaoSQL& Filtro = {});
    // The items of one exchange.
    std::unique_ptr<TColTroca_item> RetornaItensTroca(const QString& Idtroca);

    // The item, then its lots, then its serials.
    bool Insere(const TTroca_item& Item);
    // Insere for each item in order; false at the first false.
    bool InsereItens(const TColTroca_item& Lista);
    // Deletes the exchange's items and, when some went, their serials and
    // lots; true when some item was deleted. A failure is raised as "Houve
    // um erro ao excluir os itens da troca "<id>"." + carriage return + the
    // cause + carriage return + its class name.
    bool ExcluiItens(const QString& Idtroca);
    // Deletes the stock movements written for the exchange (MVGERAL rows of
    // the branch, the document and the customer as agent "C"); true when
    // some went.
    bool ExcluiMovimentoEstoque(const QString& Codempresa, const QString& Idtroca, const QString& Codcliente);
    // Some item whose stock has not been moved back yet.
    bool ExisteEstoquePendente();
    // Some item not yet used by any document.
    bool ExisteTrocaNaoImportada();
    // The exchanges of the items that came from that origin document (of
    // the product and grade when given): with Todas every row's exchange
    // joined by ",", else the first one; empty when none.
    QString RetornaTrocasDocumento(const QString& Codempresa, const QString& Codprod, const QString& Codgrade,
                                   const QString& Coddocto, const QString& Tipodocto, bool Todas);

    // The writes and reads the exchange business object asks for; failures
    // pass unchanged.

    // Sets the stock flag of the items a document used; whether some row
    // changed.
    bool AtualizaEstoqueProcessado(const QString& Codcliente, const QString& Tipodocto, int Valor,
                                   const QString& Codpedido);
    // Ties one item to the invoice that used it; the rows changed.
    int AtualizaNotaItem(const QString& Idtroca, int Iditemtroca, const QString& Numnf, const QString& Serie);
    // Ties one item to the order that used it (and, when DocumentoFiscal is
    // given, to its fiscal document); the rows changed.
    int AtualizaPedidoItem(const QString& Idtroca, int Iditemtroca, const QString& Codcliente,
                           const QString& Tipodocto, const QString& Codpedido, const QString* DocumentoFiscal);
    // Unties the items from the order (type "51") of the customer: only
    // from its invoice when SomenteNota (and then, with VoltaEstoque, with
    // their stock to move again), else from the order altogether.
    void DesvinculaDocumento(const QString& Codcliente, const QString& Codpedido, bool SomenteNota,
                             bool VoltaEstoque);
    // Exchange and item numbers of the exchange's items.
    QList<QPair<QString, int>> RetornaChavesItens(const QString& Idtroca);
    // Whether some item meets Filtro (a WHERE on TROCA_ITEM's columns).
    bool ExisteItem(const TCondicaoSQL& Filtro);

private:
    std::unique_ptr<TTroca_item_complemento_loteDao> lotes_;
    std::unique_ptr<TTroca_item_complemento_serieDao> series_;

public:
    // The invoice entry form's deletion of a document (entryform/commands).
    // Unties the items from the deleted order (type "51") of the customer:
    // order, customer, document type, invoice, series and fiscal document
    // set to NULL.
    void SoltaDoPedidoExcluido(const QString& Codcliente, const QString& Codpedido);
};
