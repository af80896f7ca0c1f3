/*
 * Carries one vehicle row between its DAO and the callers as a plain value object, with a declared
 * column for each value. The first six columns are the key the DAO deletes by, so they must be
 * filled before a row is inserted or deleted; a new object starts with empty texts and zero
 * numbers.
 */
#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The vehicle data of an order item that sells a new vehicle (one
// PEDIDOIVEICULO row, keyed like the item): what the NF-e states of the
// vehicle.
class TPedidoiVeiculo {
    // Q_GADGET gives the class a static metaobject without making it a QObject. Most columns are
    // texts, years and engine data included, so a value such as 01 keeps its leading zero.
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, TipoPedido, {})
    MOVANTA_COLUNA(QString, CodPedido, {})
    MOVANTA_COLUNA(QString, CodProd, {})
    MOVANTA_COLUNA(QString, CodGrade, {})
    MOVANTA_COLUNA(int, Id_Item, 0)
    MOVANTA_COLUNA(QString, TipoOperacao, {})
    MOVANTA_COLUNA(QString, Chassi, {})
    MOVANTA_COLUNA(QString, CodigoCor, {})
    MOVANTA_COLUNA(QString, DescricaoCor, {})
    MOVANTA_COLUNA(QString, PotenciaMotor, {})
    MOVANTA_COLUNA(QString, Cilindradas, {})
    MOVANTA_COLUNA(double, PesoLiquido, 0)
    MOVANTA_COLUNA(double, PesoBruto, 0)
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Combustivel, {})
    MOVANTA_COLUNA(QString, NumeroMotor, {})
    MOVANTA_COLUNA(double, CapacidadeMaxTracao, 0)
    MOVANTA_COLUNA(QString, DistanciaEntreEixos, {})
    MOVANTA_COLUNA(QString, AnoModeloFabricacao, {})
    MOVANTA_COLUNA(QString, AnoFabricacao, {})
    MOVANTA_COLUNA(QString, TipoPintura, {})
    MOVANTA_COLUNA(QString, TipoVeiculo, {})
    MOVANTA_COLUNA(QString, EspecieVeiculo, {})
    MOVANTA_COLUNA(QString, CondicaoVIN, {})
    MOVANTA_COLUNA(QString, CondicaoVeiculo, {})
    MOVANTA_COLUNA(QString, CodigoMarcaModelo, {})
    MOVANTA_COLUNA(QString, CodigoCorDenatran, {})
    MOVANTA_COLUNA(QString, Lotacao, {})
    MOVANTA_COLUNA(QString, Restricao, {})
    MOVANTA_COLUNA(QString, InfAdProd, {})
};
