#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/notas/nfsaidi.h"

#include <QHash>
#include <memory>

class TFiliaisDao;
class TNfsaidc;
class TProdutoDaoImpl;
class TSQLConnection;

// The items of issued invoices (NFSAIDI). A series goes to the table in its
// stored form and comes back in its numeric form (ConverterSerieNF). Every
// statement runs in the caller's transaction; none starts, commits or rolls
// one back. Readers answer nullptr when no row matches, lists included. Each
// item read gets its branch and product looked up anew (nullptr when the
// code names none).
class TNfsaidiDao : public db::TDaoModelo<TNfsaidi> {
public:
    explicit TNfsaidiDao(TSQLConnection* Conexao);
    ~TNfsaidiDao() override;

    // The items the condition selects (it may carry its own WHERE), each
    // with its product's detail row.
    std::shared_ptr<TColNfsaidi> RetornaItens(const TCondicaoSQL& Filtro, bool Distinto = false);
    // The first item the condition selects, without the product's detail
    // row and with the FCP of the origin state left at zero.
    std::shared_ptr<TNfsaidi> RetornaItem(const TCondicaoSQL& Filtro);
    // The items of the invoice's branch, order type and number (and series,
    // when it has one).
    std::shared_ptr<TColNfsaidi> RetornaItensDaNota(const TNfsaidc& Nota);
    // The item's branch and product codes copied, then the row inserted.
    bool Inserir(TNfsaidi& Item);
    // One above the highest ID_ITEM of the invoice; 1 for the first item.
    int RetornaProximoIdItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The relieved ICMS of the invoice (PorPedido false) or of the order's
    // uncancelled invoices for that customer (PorPedido true).
    double RetornaTotalIcmsDesonerado(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                      const QString& CodCliente, const QString& CodPedido, bool PorPedido);

    // From now on, items of the same branch or product share the branch
    // and product objects read for the first of them, for as long as this
    // DAO lives: a search over many invoices reads each register once.
    // Only for a reader that changes neither object.
    void CompartilharCadastros() { compartilhar_ = true; }

private:
    void completa(TNfsaidi& Item, bool DetalheProduto);

    TSQLConnection* conexao_;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TProdutoDaoImpl> produtos_;
    bool compartilhar_ = false;
    QHash<QString, std::shared_ptr<TFiliais>> filiaisLidas_;
    QHash<QString, std::shared_ptr<TProduto>> produtosLidos_[2];  // without, with the detail row
};
