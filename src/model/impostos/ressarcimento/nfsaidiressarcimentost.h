#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// One item of an ICMS ST refund invoice (an NFSAIDIRESSARCIMENTOST row): the
// ST refunded for a product of the invoice and the entry invoice that bore
// it. The key, the entry invoice and its supplier, access key and date came
// with later versions of the table and are read and written only where the
// table has them. The database numbers a row inserted with Id 0.
class TNfsaidiressarcimentost {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA_F(int, Id, 0, "nova")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(double, Valoricmsst, 0)
    MOVANTA_COLUNA(int, Coditem, 0)
    MOVANTA_COLUNA_F(QString, Numnfentrada, {}, "nova")
    MOVANTA_COLUNA_F(QString, Serienfentrada, {}, "nova")
    MOVANTA_COLUNA_F(QString, Codfornece, {}, "nova")
    MOVANTA_COLUNA_F(QString, Chaveacessonfent, {}, "nova")
    MOVANTA_COLUNA_F(QDateTime, DtEmissaoNfent, {}, "nova")
};

// The items of one refund invoice; the list owns them.
class TColNfsaidiressarcimentost : public TListaDe<TNfsaidiressarcimentost> {
    Q_GADGET
public:
    TColNfsaidiressarcimentost() : TListaDe(true) {}
    int Add(std::unique_ptr<TNfsaidiressarcimentost> Linha) { return Adicionar(Linha.release()); }
};
