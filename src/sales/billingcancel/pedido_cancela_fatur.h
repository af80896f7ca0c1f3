#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The billed order brought back to not billed.
class TPedidoCancelaFatur {
public:
    explicit TPedidoCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TPedidoCancelaFatur();
    TPedidoCancelaFatur(const TPedidoCancelaFatur&) = delete;
    TPedidoCancelaFatur& operator=(const TPedidoCancelaFatur&) = delete;

    void PRestauraPedido(bool Excluir);
    double FTotalItensPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                             const QString& CodCliente);
    bool FPedidoTemKitProdutoBaixa(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FExcluiPreVendaAoCancelar(const QString& CodEmpresa);

    // The questions about a pre-sale, asked before the run opens its
    // transaction; the restoring uses the answers kept here.
    void PerguntarAntes();
    // Takes "No.Série" and what follows it out of the texts of the order's
    // free product (PRDNCAD).
    void PRetiraSeriePrdNCad(const QString& CodEmpresa, const QString& CodProd, const QString& TipoPedido,
                             const QString& CodPedido);
    // The branch uses DAVs (PARADIVEMP UTILIZADAV 1) without the fiscal
    // device rules (PARAMECF.UTILIZAPAFECF not "S").
    bool DavSemPafEcf(const QString& CodEmpresa) const;

private:
    // What the pre-sale's discount question works from.
    struct TValoresPreVenda {
        bool PodePerguntar = false;
        double Percentual = 0, Valor = 0, Acrescimo = 0;
    };
    TValoresPreVenda valoresPreVenda() const;
    bool perguntaValores(const TValoresPreVenda& Valores) const;
    static QString textoPerguntaValores(const TValoresPreVenda& Valores);
    bool limpaPrazo() const;
    void restauraPedido();
    void restauraPreVenda();
    void gravaAuditoria();
    void restauraItensCfop();

    TContextoCancelaFatur& c_;
    // The order's header during the step: the run's, or read when the run
    // has none.
    const TPedidoc* cabecalho_ = nullptr;
    std::unique_ptr<TPedidoc> cabecalhoLido_;
    // The answers of PerguntarAntes (none while not asked).
    std::optional<bool> continuaComKit_;
    std::optional<bool> manterValores_;
};
