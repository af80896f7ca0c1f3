#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// How the product search and the price and stock query behave: the single
// PARAPESQ row. One property per column, named as the column and in the
// table's order: the "S"/"N" switches of the search grid's columns, the
// three keys a typed product code is matched by in turn ("Código Produto",
// "Referência", "Referência Fabricante"), and whether prices and stock of
// every branch are shown or totalled and blocked or disabled products
// included (ExibeProdBloqDesativado, 1 by default). The brand column switch
// MARCA is not carried.
class TParapesq {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Referencia, {})
    MOVANTA_COLUNA(QString, Referenciafabri, {})
    MOVANTA_COLUNA(QString, Embalagem, {})
    MOVANTA_COLUNA(QString, Unidade, {})
    MOVANTA_COLUNA(QString, Precovenda, {})
    MOVANTA_COLUNA(QString, Precocusto, {})
    MOVANTA_COLUNA(QString, Precoultentrada, {})
    MOVANTA_COLUNA(QString, Estoque, {})
    MOVANTA_COLUNA(QString, Estoquebloqueado, {})
    MOVANTA_COLUNA(QString, Estoquedisponivel, {})
    MOVANTA_COLUNA(QString, Principalfornec, {})
    MOVANTA_COLUNA(QString, Chave1, {})
    MOVANTA_COLUNA(QString, Chave2, {})
    MOVANTA_COLUNA(QString, Chave3, {})
    MOVANTA_COLUNA(QString, Descricao2, {})
    MOVANTA_COLUNA(QString, Descricao3, {})
    MOVANTA_COLUNA(QString, Gridrefrep, {})
    MOVANTA_COLUNA(QString, Padraoconsprod, {})
    MOVANTA_COLUNA(QString, Codlocal, {})
    MOVANTA_COLUNA(QString, Estoqueminimo, {})
    MOVANTA_COLUNA(QString, Estoquefiliais, {})
    MOVANTA_COLUNA(QString, Precodolar, {})
    MOVANTA_COLUNA(QString, Precovenda2, {})
    MOVANTA_COLUNA(QString, Precovenda3, {})
    MOVANTA_COLUNA(QString, Precovenda4, {})
    MOVANTA_COLUNA(QString, Precomedio, {})
    MOVANTA_COLUNA(QString, Mostraprecoultvenda, {})
    MOVANTA_COLUNA(int, Nummesesultvenda, 0)
    MOVANTA_COLUNA(QString, Permitegerentevisualizarprecos, {})
    MOVANTA_COLUNA(int, ExibeProdBloqDesativado, 0)
    MOVANTA_COLUNA(int, EstoqueTotalFiliais, 0)
};

// Loads the PARAPESQ row on the connection given (not owned), in whatever
// transaction the caller holds on it. Nothing here writes the table.
class TParapesqDao : public TDaoParametros<TParapesq> {
public:
    explicit TParapesqDao(TSQLConnection* Conexao);

    // The first row, or nullptr when the table is empty. Every column is
    // required: a missing one, like any database error, passes to the
    // caller unchanged.
    std::unique_ptr<TParapesq> Busca();
    // The billing parameters screen: the columns named (program constants,
    // never outside text) set to their values; an empty table gains its row
    // first. The rows changed.
    int GravaColunas(const QList<QPair<QString, QVariant>>& Valores);
};
