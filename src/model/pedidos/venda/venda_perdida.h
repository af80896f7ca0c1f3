#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A lost sale: one VENDAPERDIDA row (what a customer asked for on an order
// line, what was served and what was lost) with the names of its customer,
// product and grade, and the value lost.
class TVendaPerdida {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA_F(QString, Codnomecli, {}, "leitura")
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA_F(QString, Nomeprod, {}, "leitura")
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA_F(QString, Descgrade, {}, "fora")
    MOVANTA_COLUNA(QString, Unidadesaida, {})
    MOVANTA_COLUNA(QDateTime, Datapedido, {})
    MOVANTA_COLUNA(QDateTime, Datafatura, {})
    MOVANTA_COLUNA(double, Valorunitario, 0)
    MOVANTA_COLUNA(double, Qtdepedida, 0)
    MOVANTA_COLUNA(double, Qtdeatendida, 0)
    MOVANTA_COLUNA(double, Qtdeperdida, 0)
    MOVANTA_COLUNA_F(double, Valorperdido, 0, "fora")
};

// Lost sales, in the order they were read; the list owns them.
class TColVendaPerdida : public TListaDe<TVendaPerdida> {
    Q_GADGET
public:
    TColVendaPerdida() : TListaDe<TVendaPerdida>(true) {}
};

// What lost sales to list; an empty field adds no condition. The dates are
// "dd/mm/yyyy" texts; TipoData "Faturamento" filters on the billing date,
// anything else on the order date.
struct TFiltroVendaPerdida {
    QString Codprod;
    QString Codgrade;
    QString Codgrupo;
    QString Codsubgrupo;
    QString Codcliente;
    QString Codpedido;
    QString TipoData;
    QString DataInicial;
    QString DataFinal;
    QStringList Empresas;
};
