#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TPedidoi;
class TConsultasCancelamentoLotes;

// Lots, serial numbers, consignments and pump supplies of the billing.
class TLotesCancelaFatur {
public:
    explicit TLotesCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TLotesCancelaFatur();
    TLotesCancelaFatur(const TLotesCancelaFatur&) = delete;
    TLotesCancelaFatur& operator=(const TLotesCancelaFatur&) = delete;

    // The supplier's lots the document created for the product.
    void PExcluiLotesFornecedor(const QString& CodEmpresa, const QString& CodFornec, const QString& CodProd,
                                const QString& Documento);
    // The product's lot write-offs in the document.
    void PExcluiLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProd,
                             const QString& Documento);
    // The product's lot movements in the document.
    void PExcluiMvLotes(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProd,
                        const QString& Documento);
    // Releases the serial numbers of one product of the document and
    // reserves them again for the order they came from. Never raises: a
    // failure is shown as a warning and the cancellation goes on.
    void PLiberaSeriais(const QString& TipoMov, const QString& CodProd, const QString& CodEmpresa,
                        const QString& Documento);
    // Reverses the consignment movements of the order.
    void PEstornaConsignacao();
    // A consignment exit can be undone only while nothing of it was
    // returned or billed: raises otherwise.
    void PChecaConsignacaoItem(const TPedidoi& Item);
    // Open quantity of a consignment.
    double FSaldoConsignacao(int IdConsignacao);
    // Stock and lots of an invoice whose first order is of type "CE".
    void PEstornaLotesNFCE();
    // Frees the pump supplies billed by the invoice.
    void PEstornaAbastecimentos();
    // The order came from the counter checkout program ("TW").
    bool FPedidoSistemaOrigemTW(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TContextoCancelaFatur& c_;
    std::unique_ptr<TConsultasCancelamentoLotes> consultas_;    // on the main connection
    std::unique_ptr<TConsultasCancelamentoLotes> consultasNF_;  // on the invoice connection

    TConsultasCancelamentoLotes& consultas();
    TConsultasCancelamentoLotes& consultasNF();
    void liberaSeriais(const QString& TipoMov, const QString& CodProd, const QString& CodEmpresa,
                       const QString& Documento);
};
