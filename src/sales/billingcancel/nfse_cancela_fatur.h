#pragma once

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

    void PCancelaNFSe(QString& CodEmpresa, QString& NumNF, QString& Serie, QString& CodPedidoServico,
                      QString& SerieServico, const QString& Motivo);
    // After the commit: the e-mail to the taker of an off-line NFS-e that
    // the step cancelled, when it asked for one.
    void PEnviaEmailsPendentes();

private:
    TContextoCancelaFatur& c_;
};
