#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// An authorised NF-e cancelled with the authority, and its answer stored.
class TNFeCancelaFatur {
public:
    explicit TNFeCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TNFeCancelaFatur();
    TNFeCancelaFatur(const TNFeCancelaFatur&) = delete;
    TNFeCancelaFatur& operator=(const TNFeCancelaFatur&) = delete;

    void PCancelaNFe(const QString& CodEmpresa, const QString& Justificativa);
    // After the run's commit: the cancellation of each recorded NF-e still
    // in COMPLNFE is sent; the message of the engine, empty when none.
    QString PEnviaCancelamentoNFe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

private:
    TContextoCancelaFatur& c_;
};
