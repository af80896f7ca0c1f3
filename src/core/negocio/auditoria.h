#pragma once

#include "core/negocio/tipo_documento_pedido.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// One row of AUDITORIA: an audited action on an order, such as a billing
// cancellation. Written through the generic DAO, so every property is a
// column of the table. A new object has every field empty or zero, the same
// state the DAO gives the objects it reads.
class TAuditoria {
    Q_GADGET
public:
    enum TTipoAcao {
        taCancelamento,
        taCancelamentoCFe,
        taCancelamentoNFCe,
        taCancelamentoVendaAtual,
        taCancelamentoSistema,
    };
    Q_ENUM(TTipoAcao)
    enum TTipoAuditoria { taPedido };
    Q_ENUM(TTipoAuditoria)

    Q_PROPERTY(QString Id MEMBER Id)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Codempresapedido MEMBER Codempresapedido)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Codvendedor MEMBER Codvendedor)
    Q_PROPERTY(QDateTime Datafaturamento MEMBER Datafaturamento)
    Q_PROPERTY(QString Codempresaimportado MEMBER Codempresaimportado)
    Q_PROPERTY(QString Tipopedidoimportado MEMBER Tipopedidoimportado)
    Q_PROPERTY(QString Codpedidoimportado MEMBER Codpedidoimportado)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(QString Motivo MEMBER Motivo)
    Q_PROPERTY(TTipoAcao Acao MEMBER Acao)
    Q_PROPERTY(TTipoAuditoria Tipo MEMBER Tipo)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Usuariosolicitante MEMBER Usuariosolicitante)
    Q_PROPERTY(QString Usuarioalcada MEMBER Usuarioalcada)
    Q_PROPERTY(QString Tipoliberacao MEMBER Tipoliberacao)
    Q_PROPERTY(QDateTime Data MEMBER Data)
    Q_PROPERTY(QString Hora MEMBER Hora)
    Q_PROPERTY(QString Sistema MEMBER Sistema)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(tiposPedido::TTipoDocumentoPedido Tipodocumentopedido MEMBER Tipodocumentopedido)

public:
    QString Id;
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Numnf;
    QString Serie;
    QString Codempresapedido;
    QString Codcliente;
    QString Codvendedor;
    QDateTime Datafaturamento;
    QString Codempresaimportado;
    QString Tipopedidoimportado;
    QString Codpedidoimportado;
    double Valor = 0;
    QString Motivo;
    TTipoAcao Acao = taCancelamento;
    TTipoAuditoria Tipo = taPedido;
    QString Usuario;
    QString Usuariosolicitante;
    QString Usuarioalcada;
    QString Tipoliberacao;
    QDateTime Data;  // "no date" until set
    QString Hora;    // "hh:mm:ss"
    QString Sistema;
    QString Observacao;
    TTipoDocumentoPedido Tipodocumentopedido = tdNenhum;
};
