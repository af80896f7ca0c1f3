#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido.h"
#include "model/pedidos/itens/receituarios/pedidoireceituario_dao.h"

#include <QList>

#include <QStringList>
#include <memory>

class TCustomConnection;

// The writes join the caller's transaction and answer true; a database
// failure is raised as "Ocorreu um erro ao tentar inserir os dados da " +
// the DAO's name + "." + carriage return + "Motivo: " + the cause. Reads
// pass failures unchanged.
class TBaixanfDao : public db::TDaoModelo<TBaixanf> {
public:
    explicit TBaixanfDao(TCustomConnection* Conexao);
    bool Inserir(const TBaixanf& Baixanf);

    // Opens Query (text replaced) on every column of the kit's write-off rows of
    // the order, by product.
    void AbreComponentesDoKit(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodKit);


    // --- the several-orders billing ----------------------------------------
    // The batches the order wrote off for the components of the kit, by
    // component.
    QStringList LotesDoKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const QString& CodKit);

    // --- the entry form's imports (importacao_*_dig_em_nf) ------------------
    // One component written off with a kit item of an imported document:
    // its key, quantity and sale price; cost, unit and lot keep the
    // table's defaults.
    void InsereComponenteDoKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               const QString& CodKit, const QString& CodProd, double Quantidade, double PrecoVenda);
};

class TPedidoikitDao : public db::TDaoModelo<TPedidoikit> {
public:
    explicit TPedidoikitDao(TCustomConnection* Conexao);
    // The rows of the condition (empty: every row) in the order read;
    // nullptr when none matches.
    std::unique_ptr<TColPedidoikit> RetornarLista(const TCondicaoSQL& Condicao = {});

    // The sales screens' kit components. The components of the order's kit
    // (code, quantity and unit price read), in the order read; those of a
    // sold counter order (type "55") by component (code and quantity read).
    QList<TPedidoikit> ComponentesDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido, const QString& Codkit);
    QList<TPedidoikit> ComponentesDoVendido(const QString& Codempresa, const QString& Codpedido,
                                            const QString& Codkit);
    // The order's components, of one kit when Codkit is not blank; prepared
    // once for the DAO's life (one statement with and one without the kit).
    void ExcluiComponentes(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                           const QString& Codkit);
    // One component row, prepared once for the DAO's life.
    void InsereComponente(const TPedidoikit& Componente);
};
