#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "model/estoque/entregas/entregai.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// One delivery header (ENTREGAC): the delivery of one document (DOCUMENTO of
// order type TIPO) of one branch, with the customer's delivery address and
// the day the document was released for delivery. That day is stored as a
// day, "no date" as the zero date itself; it is NULL only when a release was
// undone. Itens holds the items when the reader was asked to load them; it
// starts empty and is shared with whoever keeps it.
class TEntregac {
    Q_GADGET
    MOVANTA_COLUNA(int, Identregac, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Tipo, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Numero, {})
    MOVANTA_COLUNA(QString, Complemento, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Codrota, {})
    MOVANTA_COLUNA(double, Fretetotal, 0)
    MOVANTA_COLUNA_F(QDateTime, Liberadoparaentrega, datas::dataZero(), "zero=data,dia")
    MOVANTA_COLUNA_F(QString, Obscompra, {}, "blob")
    MOVANTA_COLUNA(QString, Distribuicaoimpressa, {})
    MOVANTA_COLUNA(QString, Registroemusopor, {})

public:
    TEntregac() : Itens(std::make_shared<TColEntregai>()) {}

    std::shared_ptr<TColEntregai> Itens;
};
