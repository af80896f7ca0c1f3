#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// Lots, serial numbers, consignments and pump supplies of the billing.
class TLotesCancelaFatur {
public:
    explicit TLotesCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TLotesCancelaFatur();
    TLotesCancelaFatur(const TLotesCancelaFatur&) = delete;
    TLotesCancelaFatur& operator=(const TLotesCancelaFatur&) = delete;

    void PExcluiLotesFornecedor(const QString& CodEmpresa, const QString& CodFornec, const QString& CodProd,
                                const QString& Documento);
    void PExcluiLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProd,
                             const QString& Documento);
    void PExcluiMvLotes(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProd,
                        const QString& Documento);
    void PLiberaSeriais(const QString& TipoMov, const QString& CodProd, const QString& CodEmpresa,
                        const QString& Documento);
    void PEstornaConsignacao();
    void PEstornaLotesNFCE();
    void PEstornaAbastecimentos();

private:
    TContextoCancelaFatur& c_;
};
