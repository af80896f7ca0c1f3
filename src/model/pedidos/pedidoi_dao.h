#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedidoi.h"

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
    std::unique_ptr<TPedidoi> RetornaItem(const TCondicaoSQL& Where);
    std::unique_ptr<TPedidoi> RetornaItemChave(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido, const QString& Codprod,
                                               const QString& Codgrade, int Sequencia, int Id_Item);
    std::unique_ptr<TPedidoi> RetornaItemGravado(const TPedidoi& Item);
    std::unique_ptr<TPedidoi> RetornaItemSemGrade(const QString& Codempresa, const QString& Tipopedido,
                                                  const QString& Codpedido, const QString& Codprod, int Sequencia,
                                                  int Id_Item);
    std::unique_ptr<TPedidoi> RetornaItemGravadoSemGrade(const TPedidoi& Item);
    // The items of an order (of its customer, when it has one); only valid
    // ones (not cancelled, priced) when asked, and not cancelled ones when
    // the branch uses DAVs (UTILIZADAV 1). FiltroExtra adds conditions.
    std::unique_ptr<TColPedidoi> RetornaItensPedido(const TPedidoc& Pedidoc, bool SomenteValidos,
                                                    const TCondicaoSQL& FiltroExtra = {}, const QString& Ordem = {});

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
    double QuantidadeDevolvidaNota(const QString& NumNF, const QString& CodProd, const QString& CodPedido,
                                   const QString& CodGrade);
    QString RetornaDescricaoLivre(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                  const QString& Codprod, int Id_Item);
    // LINHA1 to LINHA3 of PRDNCAD; three empty texts when none.
    QStringList RetornaLinhasPrdncad(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     const QString& Codprod, int Id_Item);

private:
    struct Relacionados;
    std::unique_ptr<TPedidoi> completar(std::unique_ptr<TPedidoi> Item);
    int atualizar(const TPedidoi& Item, bool ComGrade);

    TSQLConnection* conexao_;
    std::unique_ptr<Relacionados> relacionados_;
};
