#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// One LOTENFSE row: one RPS of a batch, with the invoice and order it came
// from, its NFS-e number and verification code once issued, its status
// (0 created or reset, 1 to 4 the batch's situation at the city hall,
// 5 issued, 6 cancelled, 7 removed from its batch) and the synchronisation
// of its issue and cancellation with the invoice store. The key is
// (CodEmpresa, Lote, NumeroRPS, SerieRPS, TipoRPS). A new row has every text
// empty and every number 0.
class TLoteNfse {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(int, Lote, 0)
    MOVANTA_COLUNA(QString, NumeroRPS, {})
    MOVANTA_COLUNA(QString, SerieRPS, {})
    MOVANTA_COLUNA(QString, TipoRPS, {})
    MOVANTA_COLUNA(QString, CodCliente, {})
    MOVANTA_COLUNA(QString, TipoDocto, {})
    MOVANTA_COLUNA(QString, CodDocto, {})
    MOVANTA_COLUNA(QString, TipoPedido, {})
    MOVANTA_COLUNA(QString, CodPedido, {})
    MOVANTA_COLUNA(QString, NumNF, {})
    MOVANTA_COLUNA(QString, SerieNF, {})
    MOVANTA_COLUNA(QString, NumeroNFSe, {})
    MOVANTA_COLUNA(QString, CodigoVerificacao, {})
    MOVANTA_COLUNA(int, Status, 0)
    MOVANTA_COLUNA(int, SincEmissao, 0)
    MOVANTA_COLUNA(int, SincCancelamento, 0)
    MOVANTA_COLUNA(QString, SincErro, {})
    MOVANTA_COLUNA_F(QString, NFSeGerada, {}, "blob")
    MOVANTA_COLUNA_F(QString, CancelXML, {}, "blob")
    MOVANTA_COLUNA(QString, TipoAmbiente, {})
};

// One COMPLNFSE row: one batch, with the signed batch as sent, the city
// hall's answer, the NFS-e it issued, its protocol and error list. The key
// is (CodEmpresa, Lote). A creation date never set is written as NULL.
class TComplnfse {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(int, Lote, 0)
    MOVANTA_COLUNA_F(QString, LoteRPSAssinado, {}, "blob")
    MOVANTA_COLUNA_F(QString, RetornoXML, {}, "blob")
    MOVANTA_COLUNA_F(QString, NFSeGerada, {}, "blob")
    MOVANTA_COLUNA(int, QuantidadeRPS, 0)
    MOVANTA_COLUNA(QString, Protocolo, {})
    MOVANTA_COLUNA_F(QString, ListaErros, {}, "blob")
    MOVANTA_COLUNA_F(QDateTime, Dt_Criacao, {}, "zero=nulo")
};

// What the cancellation message shows of a cancelled NFS-e; empty when the
// invoice has none.
struct TDadosNFSeEmitida {
    QString NumNF;
    QString Protocolo;
    QString CodigoVerificacao;
    QDateTime Data;
};
