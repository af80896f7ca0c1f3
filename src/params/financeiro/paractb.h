#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's accounting parameters: the single PARACTB row (account
// masks, the open period Perabdtini to Perabdtfim and the posting period
// Perlndtini to Perlndtfim, the cash account, the result-determination
// accounts, the accounts per payment kind of the checkout sales (Conf_ecf_),
// the export and integration options). One property per column, in the
// table's order, named as the column. A new model is empty: texts empty,
// numbers 0, dates the zero date. The login reads the mask and the
// accounts-per-branch switch also from a table that lacks those columns
// (empty then).
class TParactb {
    Q_GADGET
    MOVANTA_COLUNA(QString, Masccontanal, {})
    MOVANTA_COLUNA(QDateTime, Perabdtini, datas::dataZero())
    MOVANTA_COLUNA(QDateTime, Perabdtfim, datas::dataZero())
    MOVANTA_COLUNA(QDateTime, Perlndtini, datas::dataZero())
    MOVANTA_COLUNA(QDateTime, Perlndtfim, datas::dataZero())
    MOVANTA_COLUNA(QString, Contacxactb, {})
    MOVANTA_COLUNA(QString, Contapadrao, {})
    MOVANTA_COLUNA(QString, Lancpendente, {})
    MOVANTA_COLUNA(int, Contadebitofrete, 0)
    MOVANTA_COLUNA_F(QString, Mascaractb, {}, "nova")
    MOVANTA_COLUNA_F(QString, Contasporfilial, {}, "nova")
    MOVANTA_COLUNA(QString, Cred_deb_iguais, {})
    MOVANTA_COLUNA(QString, Ctresapudeb1, {})
    MOVANTA_COLUNA(QString, Ctresapucred1, {})
    MOVANTA_COLUNA(QString, Ctresapudeb2, {})
    MOVANTA_COLUNA(QString, Ctresapucred2, {})
    MOVANTA_COLUNA(QString, NAOUTILIZARLANCPARTIDASDOBRADAS, {})
    MOVANTA_COLUNA(QString, Conf_ecf_desconto, {})
    MOVANTA_COLUNA(QString, Conf_ecf_dinheiro, {})
    MOVANTA_COLUNA(QString, Conf_ecf_receber, {})
    MOVANTA_COLUNA(QString, Conf_ecf_cartao, {})
    MOVANTA_COLUNA(QString, Conf_ecf_cheque, {})
    MOVANTA_COLUNA(QString, Conf_ecf_chequepre, {})
    MOVANTA_COLUNA(QString, Conf_ecf_convenio, {})
    MOVANTA_COLUNA(QString, Conf_ecf_credito, {})
    MOVANTA_COLUNA(QString, Conf_ecf_ticket, {})
    MOVANTA_COLUNA(QString, Conf_ecf_financeira, {})
    MOVANTA_COLUNA(QString, Exportaalterdata, {})
    MOVANTA_COLUNA(QString, IntegracaoContabil, {})
};

// Reads PARACTB on the connection given (not owned), in the caller's
// transaction. Failures, a missing column among them (the two above
// excepted), reach the caller unchanged.
class TParactbDao : public TDaoParametros<TParactb> {
public:
    explicit TParactbDao(TSQLConnection* Conexao);

    // The first row as a new model; nullptr when the table is empty.
    std::unique_ptr<TParactb> Busca();
};
