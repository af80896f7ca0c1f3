#pragma once

#include <QString>

class TCustomConnection;
class TFormaPagamentoMovanta;

// What the spreading of withheld taxes asks of the tax rules: whether the
// logged branch prefers the simple-regime tax profile, in which case the
// taxes are not spread over the payment forms.
class IPerfilImpostoSimples {
public:
    virtual ~IPerfilImpostoSimples() = default;
    virtual bool PriorizarPerfilImpostoSimples() const = 0;
};

// The writing side of the payment composite: the billing closing of an
// order, the use of the customer's credit, the removal of an origin's cash
// rows and the spreading of withheld taxes over the forms. It writes on the
// caller's connection (not owned), in its transaction. A write failure is
// raised as "Falha ao gravar faturamento, tabela <table>. Motivo: " + the
// cause, keeping a database failure's codes.
class TFormaPagamentoMovantaDAO {
public:
    explicit TFormaPagamentoMovantaDAO(TCustomConnection* Conexao);

    // The closing row of one billed order.
    void GravarEncefat(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                       const QString& ContaCxa, const TFormaPagamentoMovanta& Forma);
    // Spends the credit the sale uses (ValorCredito) out of the customer's
    // open credits in the branch, in the order the database gives them, each
    // use locking its credit row and leaving a use row of the order. Nothing
    // unless the sale uses credit. What the open credits do not cover stays
    // unused.
    void GravarAproveitamentoCredito(const QString& CodEmpresa, const QString& TipoPedido,
                                     const QString& CodPedido, const QString& Usuario,
                                     const TFormaPagamentoMovanta& Forma);
    // Deletes the cash rows of the branch and origin document; nothing for
    // a blank origin.
    void ExcluirMovimentoCaixa(const QString& CodEmpresa, const QString& NumDocOrig);

    // Spreads the taxes withheld on the invoice (Valor) over the payment
    // forms in proportion to each, so that the forms add up to what the
    // customer really pays. Once per composite (RetencaoRateada), only when
    // it asks for it and the branch does not prefer the simple-regime
    // profile. Raises nothing; Texto comes back empty.
    static void RatearRetencoes(TFormaPagamentoMovanta& Forma, QString& Texto, double Valor,
                                const IPerfilImpostoSimples& Perfil);

private:
    TCustomConnection* conexao_;
};
