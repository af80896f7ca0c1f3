#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/itens/pedidoi.h"

#include <QList>
#include <QStringList>
#include <memory>

class TPedidoc;
class TSQLConnection;
class TSQLQuery;

// The order items (PEDIDOI). Each item read gets its product (by its code
// alone, with its details), grouping product and origin branch, and the free
// description of PRDNCAD; an unregistered product ("P"/"S" code without a
// description) takes its three descriptions from the PRDNCAD lines. Readers
// answer nullptr when no row matches, lists too. Writes join the caller's
// transaction and answer whether a row was affected; their failures carry
// the DAO's prefix.
class TPedidoiDaoImpl : public db::TDaoModelo<TPedidoi> {
public:
    explicit TPedidoiDaoImpl(TSQLConnection* Conexao);
    ~TPedidoiDaoImpl() override;

    // The current row of an open PEDIDOI query as a new item.
    std::unique_ptr<TPedidoi> MapeiaItem(TSQLQuery& Query);
    std::unique_ptr<TColPedidoi> RetornaItens(const TCondicaoSQL& Where, const QString& Ordem = {});
    // The rows of the condition in that order as stored, each with the free
    // description of its PRDNCAD row, for a list of items: neither the
    // products (each item keeps the empty one a new item has) nor the other
    // related rows are read. One statement for the
    // rows and one for the descriptions of each order they belong to;
    // empty when no row matches.
    QList<TPedidoi> RetornaLinhas(const TCondicaoSQL& Where, const QString& Ordem = {});
    std::unique_ptr<TPedidoi> RetornaItem(const TCondicaoSQL& Where);
    std::unique_ptr<TPedidoi> RetornaItemChave(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido, const QString& Codprod,
                                               const QString& Codgrade, int Sequencia, int Id_Item);
    std::unique_ptr<TPedidoi> RetornaItemGravado(const TPedidoi& Item);
    std::unique_ptr<TPedidoi> RetornaItemSemGrade(const QString& Codempresa, const QString& Tipopedido,
                                                  const QString& Codpedido, const QString& Codprod, int Sequencia,
                                                  int Id_Item);
    std::unique_ptr<TPedidoi> RetornaItemGravadoSemGrade(const TPedidoi& Item);
    // With Modo 0, the items of an order (of its customer, when it has
    // one); only valid ones (not cancelled, priced) when asked, and not
    // cancelled ones when the branch uses DAVs (UTILIZADAV 1). FiltroExtra
    // adds conditions.
    // With Modo 1 or more, the kind of coupon sale brought into another
    // document (1 fiscal-printer coupon, 2 NFC-e, 3 SAT, above 3 any origin
    // document), the items of that sale that can still be returned, each
    // with Quantidade set to what is left of it (see MontaSQLItensDevolucao);
    // SomenteValidos, FiltroExtra and Ordem play no part then. Failures are
    // raised again after a carriage return.
    std::unique_ptr<TColPedidoi> RetornaItensPedido(const TPedidoc& Pedidoc, bool SomenteValidos, int Modo = 0,
                                                    const TCondicaoSQL& FiltroExtra = {}, const QString& Ordem = {});
    // The items of the order of that key with what is left to return of
    // each (QTDEDEVOL): its quantity less every return row that names it as
    // origin, summed, so an item returned in several rows appears once;
    // items with nothing left (0 or less) are not selected. How a return row
    // names its origin depends on Modo (see RetornaItensPedido).
    TCondicaoSQL MontaSQLItensDevolucao(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                        int Modo);
    // Runs that selection; the items in its order, each with its balance in
    // Quantidade (QUANTIDADE when the result has no QTDEDEVOL), nullptr when
    // there are none. The reservation columns of an import are not read and
    // the PRDNCAD description lines neither.
    std::unique_ptr<TColPedidoi> RetornaItensDevolucao(const TCondicaoSQL& Sql);

    bool Inserir(const TPedidoi& Item);
    // Every column but the key and the kit sequence, by the full key.
    bool Atualizar(const TPedidoi& Item);
    // The same and the grade, by the key without the grade.
    bool AtualizarIncluindoGrade(const TPedidoi& Item);
    bool ExcluirChave(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                      const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_Item);
    bool Excluir(const TPedidoi& Item);

    // Renumbers a pre-sale's items 1..n in their order; false when it has
    // none.
    bool AjustaSequenciaItensDAV(const QString& Codpedido, const QString& Codempresa, const QString& Tipopedido);
    // Id_Item of that pre-sale item; 0 when none.
    int RetornaIdItemDAV(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                         const QString& Codgrade, int Sequencia);
    // How much of the product and grade the return orders against invoice
    // NumNF (CODPEDIDODEVOLUCAO) hold in items not cancelled, the voided
    // orders (FATURADO "X") and the return order CodPedido left out; 0 for
    // none. Failures are raised again with their text.
    double RetornaQuantidadeJaDevolvida(const QString& NumNF, const QString& Codprod, const QString& Codgrade,
                                        const QString& Codpedido);
    QString RetornaDescricaoLivre(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                  const QString& Codprod, int Id_Item);
    // LINHA1 to LINHA3 of PRDNCAD; three empty texts when none.
    QStringList RetornaLinhasPrdncad(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     const QString& Codprod, int Id_Item);

private:
    struct Relacionados;
    std::unique_ptr<TPedidoi> completar(std::unique_ptr<TPedidoi> Item, bool LinhasPrdncad = true);
    int atualizar(const TPedidoi& Item, bool ComGrade);

    TSQLConnection* conexao_;
    std::unique_ptr<Relacionados> relacionados_;
};

namespace pedidoiDao {
// The key under which a run keeps the free descriptions of an order; its
// writers of PRDNCAD forget it (TCacheExecucao::Esquecer).
inline QString chaveDescricoesLivres(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return QStringLiteral("PRDNCAD|%1|%2|%3").arg(Codempresa, Tipopedido, Codpedido);
}
}  // namespace pedidoiDao
