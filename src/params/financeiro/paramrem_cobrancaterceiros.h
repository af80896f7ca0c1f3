#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The outsourced collector of a slip account whose collection another
// company runs: one PARAMREM_COBRANCATERCEIROS row for the account's branch,
// bank, agency and account, with the collector's name, address and taxpayer
// number. One property per column, each named after its column.
class TParamrem_Cobrancaterceiros {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codbanco, {})
    MOVANTA_COLUNA(QString, Agencia, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, Razaosocial, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Numero, {})
    MOVANTA_COLUNA(QString, Complemento, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Cnpjcpf, {})
};

// Reads the outsourced collectors on the connection given (not owned), in
// whatever transaction the caller holds there. The rows are kept by the
// receivables module; nothing here writes them.
class TParamrem_CobrancaterceirosDao : public TDaoParametros<TParamrem_Cobrancaterceiros> {
public:
    explicit TParamrem_CobrancaterceirosDao(TSQLConnection* Conexao);

    // The collector of that account (the bank in four digits, agency and
    // account without check digits), or nullptr; the caller owns it.
    std::unique_ptr<TParamrem_Cobrancaterceiros> RetornarCobrancaTerceiros(const QString& Codempresa,
                                                                          const QString& Codbanco,
                                                                          const QString& Agencia,
                                                                          const QString& Conta);
};
