#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A financing company through which a sale can be financed (one FINANCEIRA
// row): its flags ("S"/"N"), the branches and cash accounts of its entries,
// its customer and payment term, and its codes in the partner system.
class TFinanceira {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codfinanceira, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Telefone, {})
    MOVANTA_COLUNA(QString, Vendesementrada, {})
    MOVANTA_COLUNA(QString, Contato, {})
    MOVANTA_COLUNA(QString, Geracxa, {})
    MOVANTA_COLUNA(QString, Gerarec, {})
    MOVANTA_COLUNA(QString, Codempresacxa, {})
    MOVANTA_COLUNA(QString, Codempresarec, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(int, Diascompensacao, 0)
    MOVANTA_COLUNA(QString, Contacx, {})
    MOVANTA_COLUNA(QString, Centrocusto, {})
    MOVANTA_COLUNA(QString, Contacxfinanc, {})
    MOVANTA_COLUNA(double, Limiteajusteparcela, 0)
    MOVANTA_COLUNA(QString, Cartaoproprio, {})
    MOVANTA_COLUNA(QDateTime, Version, datas::dataZero())
    MOVANTA_COLUNA(QString, Cod_conv_java, {})
    MOVANTA_COLUNA(QString, Cod_filial_java, {})
    MOVANTA_COLUNA(int, Id_filial_java, 0)

public:
    TFinanceira();
};
