#pragma once

#include "core/funcoes/registro.h"

#include <QDate>
#include <QString>
#include <memory>

class TClientDataSet;
class TCondicaoPagamento;
class TSQLConnection;

// The installments a payment condition would generate, worked out in memory
// by the receivables generator and kept as rows (Parcelas, DataVencimento,
// Valor) for the installment detail to list. Nothing is written.
class TDetalhamentoParcelas {
public:
    // Reads the payment term and parameters on Conexao (not owned).
    explicit TDetalhamentoParcelas(TSQLConnection* Conexao);
    ~TDetalhamentoParcelas();
    TDetalhamentoParcelas(const TDetalhamentoParcelas&) = delete;
    TDetalhamentoParcelas& operator=(const TDetalhamentoParcelas&) = delete;

    // A new condition (the caller's) of the logged branch, user, system and
    // movement date, with the texts trimmed, a sale value of V1 - V2 + V3 and
    // ValorReceber as the total to split. NaoUsado is kept unused.
    static std::unique_ptr<TCondicaoPagamento>
    CriarCondicaoPagamento(const QString& NumDocumento, const QString& TipoDocto, const QString& NaoUsado,
                           const QString& CodPedido, const QString& TipoPedido, const QString& CodCliente,
                           const QString& CodPrazo, const QString& CodOper, const QString& CodVendedor,
                           const QString& ContaCxa, const QDate& DtEmissao, double V1, double V2, double V3,
                           double ValorReceber);

    // Lets the generator complete the condition and build its installments,
    // then rewrites the rows from them, in their order. False (no rows)
    // when the generator refuses or fails, or yields no installment: the
    // detail then shows nothing. Never raises.
    bool Calcular(TCondicaoPagamento& Condicao);

    // One row per installment: Parcelas (1, 2, ...), DataVencimento, Valor.
    TClientDataSet& cdsParcelas() const { return *parcelas_; }

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TClientDataSet> parcelas_;
};

// The installment detail of a payment condition, as the payment-forms screen
// opens it: shows the installments modally, or nothing when there are none;
// never raises. The screens register it at start-up.
struct TDialogoDetalhamentoParcelas : FuncaoRegistrada<void(TCondicaoPagamento& Condicao)> {};
