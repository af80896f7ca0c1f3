#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A bank (one BANCOS row). IntegracaoBoleto is the low byte of
// INTEGRACAO_BOLETO: 1 when the bank's bank-slip integration is on; a NULL
// reads 0.
class TBancos {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codbanco, {})
    MOVANTA_COLUNA(QString, Nomebanco, {})
    MOVANTA_COLUNA(QString, Cnpj, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Numero, {})
    MOVANTA_COLUNA(QString, Complemento, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA_F(int, IntegracaoBoleto, 0, "coluna=INTEGRACAO_BOLETO")

public:
    TBancos();
    TBancos(const QString& Codbanco, const QString& Nomebanco);
};
