#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The order-entry parameters the main window checks: the single PARAPED row
// (decimal places of quantities and values, the operation types and cash
// accounts that the entries, the order exits and the invoices of several
// orders need). PARAPED is shared by several programs of the product line,
// each with columns of its own, so every column is read only where the
// table has it (empty text or 0 elsewhere).
class TParaped {
    Q_GADGET
    MOVANTA_COLUNA_F(int, Casasdecimaisquant, 0, "nova")
    MOVANTA_COLUNA_F(int, Casasdecimaisvalor, 0, "nova")
    MOVANTA_COLUNA_F(QString, Codoperlanc, {}, "nova")
    MOVANTA_COLUNA_F(QString, Fretecontcx, {}, "nova")
    MOVANTA_COLUNA_F(QString, Financeirodiffrete, {}, "nova")
    MOVANTA_COLUNA_F(QString, Merccontcx, {}, "nova")
    MOVANTA_COLUNA_F(QString, Codopersai, {}, "nova")
    MOVANTA_COLUNA_F(int, Permitirpedidosaida, 0, "nova")
    MOVANTA_COLUNA_F(QString, Reimprimepedido, {}, "nova")
    MOVANTA_COLUNA_F(QString, Controlaalteracaosaida, {}, "nova")
    MOVANTA_COLUNA_F(QString, Autorizasaidaoutrasfiliais, {}, "nova")
    MOVANTA_COLUNA_F(QString, Utilizaimpressorabandeja, {}, "nova")
    MOVANTA_COLUNA_F(QString, Bandejasaidapedido, {}, "nova")
    MOVANTA_COLUNA_F(int, Qtdeitenssaidasped, 8, "nova")
    MOVANTA_COLUNA_F(int, Formpreimpressosaidas, 0, "nova")
    MOVANTA_COLUNA_F(QString, Bandejalancamentos, {}, "nova")
    MOVANTA_COLUNA_F(int, Qtdeitenslancamentos, 8, "nova")
    MOVANTA_COLUNA_F(int, Formpreimpressolancamentos, 0, "nova")
    MOVANTA_COLUNA_F(QString, Menspadrao, {}, "nova")
    MOVANTA_COLUNA_F(int, Permitefazersaidasdepdv, 0, "nova")
    MOVANTA_COLUNA_F(QString, Codopernfdentro, {}, "nova")
    MOVANTA_COLUNA_F(QString, Codopernffora, {}, "nova")
    MOVANTA_COLUNA_F(QString, Controlaalteracaopedidos, {}, "nova")
    MOVANTA_COLUNA_F(QString, Precokitsomacomponentes, {}, "nova")
    MOVANTA_COLUNA_F(QString, Alteracomponenteskit, {}, "nova")
    MOVANTA_COLUNA_F(QString, Validacomponenteskit, {}, "nova")
    // The monthly interest rate (%) the installments screen of a counter
    // sale starts with; 0 where the table has no such column.
    MOVANTA_COLUNA_F(double, Txjuros, 0, "nova")
};

// Reads PARAPED on the connection given (not owned), in the caller's
// transaction. Failures reach the caller unchanged.
class TParapedDao : public TDaoParametros<TParaped> {
public:
    explicit TParapedDao(TSQLConnection* Conexao);

    // The first row as a new model; nullptr when the table is empty.
    std::unique_ptr<TParaped> Busca();
    // The columns named (program constants) with their values, on every row
    // of the table (it holds one); the rows changed.
    int GravaColunas(const QList<QPair<QString, QVariant>>& Valores);
};
