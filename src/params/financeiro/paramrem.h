#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>
#include <vector>

class TSQLConnection;

// A bank account a branch issues bank slips on: one PARAMREM row (branch,
// bank, agency, account, the slip model and wallet, the bank-number range
// and the bank's own agreement codes). One property per column, each named
// after its column.
class TParamrem {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codbanco, {})
    MOVANTA_COLUNA(QString, Agencia, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, Modelo, {})
    MOVANTA_COLUNA(QString, Tipocarteira, {})
    MOVANTA_COLUNA(QString, Variacaocarteira, {})
    MOVANTA_COLUNA(QString, Localpagamentoboleto, {})
    MOVANTA_COLUNA(QString, Rangenossonumero, {})
    MOVANTA_COLUNA(QString, Digagen, {})
    MOVANTA_COLUNA(QString, Digconta, {})
    MOVANTA_COLUNA(QString, Noconvenio, {})
    MOVANTA_COLUNA(QString, Conveniolider, {})
    MOVANTA_COLUNA(QString, Codbeneficiario, {})
    MOVANTA_COLUNA(QString, Postocooperativasicredi, {})
    MOVANTA_COLUNA(QString, Usacontaunica, {})
    MOVANTA_COLUNA(int, Atualizarangeautomatico, 0)
    MOVANTA_COLUNA(QString, Digitoinicialnossonum, {})

public:
    // The value of a column by its name, in any letter case (empty for a
    // name the row does not have).
    QString Valor(const QString& Coluna) const;
};

// Reads the slip accounts of PARAMREM on the connection given (not owned),
// in whatever transaction the caller holds there.
class TParamremDao : public TDaoParametros<TParamrem> {
public:
    explicit TParamremDao(TSQLConnection* Conexao);

    // The branch's accounts, by bank, agency and account; an empty bank,
    // agency or account matches any.
    std::vector<std::unique_ptr<TParamrem>> Lista(const QString& Codempresa, const QString& Codbanco = {},
                                                  const QString& Agencia = {}, const QString& Conta = {});
};
