#pragma once

#include "sales/billingcancel/consultas_cancelamento_estoque.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TStoredProc;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TParafat;
class TParacad;
class TParatlm;

// The stock movements of a billed order reversed through the stock
// procedure, with kits and traded-in products.
class TEstoqueCancelaFatur {
public:
    explicit TEstoqueCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TEstoqueCancelaFatur();
    TEstoqueCancelaFatur(const TEstoqueCancelaFatur&) = delete;
    TEstoqueCancelaFatur& operator=(const TEstoqueCancelaFatur&) = delete;

    // The stock of an invoiced order ("51"): its movements (of type "06"
    // for a return), kits, lots, serials and consignment.
    void PEstornaEstoqueNF();
    // The covenant rows of the closing and, for any other order type, the
    // stock of the order and of its exchange order.
    void PEstornaEstoquePedido();
    // Deletes every customer ("C") movement matching the non-empty keys
    // through the stock procedure, with the used products traded in against
    // it; raises "A última exclusão na MvGeral foi cancelada." when the
    // procedure refuses one. Runs in the transaction the invoice connection
    // holds, or in one of the procedure's own when none runs.
    void PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodigoAgente,
                         const QString& Documento, const QString& CodProd, const QString& CodGrade);

    // Whether the invoice connection holds movements matching the
    // non-empty keys (company and product zero-filled).
    bool FLocalizaMvGeral(const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                          const QString& Documento, const QString& CodProd, const QString& CodGrade,
                          const QDate& Dt_Movimento, const QString& TipoMov);
    // The "07" movements of the used products traded in against CodProd.
    void PEstornaMvGeralPermutas(const QString& CodEmpresa, const QString& TipoAgente, const QString& CodProd,
                                 const QDate& Dt_Movimento, const QString& Documento, const QString& TipoMov,
                                 const QString& CodigoAgente);
    void PEstornaKitBaixaNF(const QString& CodEmpresa, const QString& TipoMov, const QString& CodCliente,
                            const QString& CodKit, const QString& CodPedido);
    void PEstornaKitPedidoIKit(const QString& CodEmpresa, const QString& TipoMov, const QString& CodCliente,
                               const QString& CodKit, const QString& CodPedido);
    bool FRetornaGradeBaixar(const QString& CodProd, const QString& CodGrade, QString& CodGradeBaixar);
    bool FTemProdutoBaixa(const QString& CodProd);
    bool FKitComProdutoBaixa(const QString& CodKit);

private:
    TContextoCancelaFatur& c_;
    std::unique_ptr<TConsultasCancelamentoEstoque> consultasNF_;  // on the invoice connection
    std::unique_ptr<TConsultasCancelamentoEstoque> consultas_;    // on the main connection
    // The stock procedure on the invoice connection, prepared once for all
    // the movements the object reverses.
    std::unique_ptr<TStoredProc> spGravaMvGeral_;
    TStoredProc& spGravaMvGeral();
    // The rows FLocalizaMvGeral found last.
    QList<TConsultasCancelamentoEstoque::TMovimento> qryMvGeral_;

    TConsultasCancelamentoEstoque& consultasNF();
    TConsultasCancelamentoEstoque& consultas();
    std::shared_ptr<const TParafat> parafat() const;
    std::shared_ptr<const TParacad> paracad() const;
    std::shared_ptr<const TParatlm> paratlm() const;
    QString empresaEstoque() const;
    void estornaPedidoTroca();
    void estornaLotesItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodProd,
                          const QString& CodPedido);
};
