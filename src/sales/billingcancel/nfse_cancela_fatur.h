#pragma once

#include "sales/billingcancel/consultas_cancelamento_nfe.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The NFS-e of the invoice cancelled with the city, or only here where the
// rules say so.
class TNFSeCancelaFatur {
public:
    explicit TNFSeCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TNFSeCancelaFatur();
    TNFSeCancelaFatur(const TNFSeCancelaFatur&) = delete;
    TNFSeCancelaFatur& operator=(const TNFSeCancelaFatur&) = delete;

    // Without a number or series the first invoice of NFGeradas is taken
    // (and written back, trimmed, to the arguments and the context). With a
    // service order, every invoice of that order and series is cancelled: an
    // NFS-e the city reports already cancelled ("E79 - ") is cancelled here
    // only. Errors are raised.
    void PCancelaNFSe(QString& CodEmpresa, QString& NumNF, QString& Serie, QString& CodPedidoServico,
                      QString& SerieServico, const QString& Motivo);
    // After the commit: the e-mail to the taker of an off-line NFS-e that
    // the step cancelled, when it asked for one. A failure of the sending is
    // raised (the cancellation stays done).
    void PEnviaEmailsPendentes();

    // The NFS-e of one invoice: at the city, through the NFS-e component, or
    // in this system only (taker in another municipality with the branch's
    // restriction, or an off-line municipality, whose taker gets an e-mail).
    void PCancelaUmaNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie, const QString& Motivo);
    // NFSAIDC.NUMERONFSE; empty without the row or the number.
    QString FRetornaNumeroNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The logged branch restricts cancellations for takers of another
    // municipality (PARANFSE.RESTRINGECANCNFSE "S") and the invoice's taker
    // and branch lie in different, known municipalities.
    bool FRestringeCancelamentoNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    void PForcaCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& Serie);
    void PSolicitaCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& Serie,
                                   const QString& Motivo);
    // Keeps the e-mail to the batch's taker for PEnviaEmailsPendentes.
    void PEnviaEmailCancelamentoNFSe(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                                     const QString& Serie);

    // The texts of the e-mail.
    static QString FAssuntoEmailCancelamento(const QString& NumeroNFSe);
    static QString FCorpoEmailCancelamento(const QString& Nome, const QString& CgcCpf, const QString& NumeroNFSe);
    // 11 characters as a CPF, 14 as a CNPJ; empty for any other length.
    static QString FFormataCgcCpf(const QString& Documento);

private:
    struct TEmailPendente {
        TTomadorNFSeCancelada Tomador;
        QString NumeroNFSe;
    };

    TContextoCancelaFatur& c_;
    QList<TEmailPendente> emailsPendentes_;
};
