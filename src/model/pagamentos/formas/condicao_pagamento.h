#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDate>
#include <QString>
#include <memory>

// One installment of a payment condition: its document type and code, due
// date, value and discount. A new one is empty.
class TParcelas {
    Q_GADGET
    MOVANTA_COLUNA(QString, TipoDocto, {})
    MOVANTA_COLUNA(QString, CodDocto, {})
    MOVANTA_COLUNA(QDate, Vencimento, {})
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(double, Desconto, 0)
public:
    TParcelas() = default;
    // An installment filled at once (the original's CreateDados).
    TParcelas(const QString& TipoDocto, double Desconto, double Valor, const QDate& Vencimento,
              const QString& CodDocto);
};

// The installments of a payment condition; the list owns them.
class TColParcelas : public TListaDe<TParcelas> {
    Q_GADGET
public:
    TColParcelas() : TListaDe<TParcelas>(true) {}
    // The sum of the installments' values.
    double ValorTotal() const;
};

// A payment condition: what the invoice, sale-closing and purchase screens
// hand to the receivables and payables generators, field by field: who owes,
// how much, under which term, with which document number and type, and
// optionally the installments already worked out. It lives in memory only;
// its fields are properties so that the property routines see them.
//
// A new condition has every text empty, every number 0, no dates, an empty
// installment list, and CodMoeda "01". The generators fill in what an empty
// bank ("9999"), portfolio ("999") and document type ("AV") stand for.
// NossoNumero, CentroCusto, DtEntrada and SufixoDocumento are set by no
// screen and keep their defaults.
class TCondicaoPagamento {
    Q_GADGET
    MOVANTA_COLUNA(double, ValorTotal, 0)
    MOVANTA_COLUNA(double, ValorDesconto, 0)
    MOVANTA_COLUNA(double, ValorAdicional, 0)
    MOVANTA_COLUNA(int, CodProj, 0)
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, NumOrd, {})
    MOVANTA_COLUNA(QString, CodOper, {})
    MOVANTA_COLUNA(QString, CodCliente, {})
    MOVANTA_COLUNA(QString, CodPrazo, {})
    MOVANTA_COLUNA(QString, CodBanco, {})
    MOVANTA_COLUNA(QString, CodCart, {})
    MOVANTA_COLUNA(QString, TipoDocto, {})
    MOVANTA_COLUNA(QString, CodVendedor, {})
    MOVANTA_COLUNA(QString, ContaCxa, {})
    MOVANTA_COLUNA(QString, TipoPedido, {})
    MOVANTA_COLUNA(QString, NumDocumento, {})
    MOVANTA_COLUNA(QString, CodPedido, {})
    MOVANTA_COLUNA(QString, TipoPedidoParcelas, {})
    MOVANTA_COLUNA(QDate, DtEmissao, {})
    MOVANTA_COLUNA(quint8, TipoGeracao, 0)
    MOVANTA_COLUNA(QString, CodVinculo, {})
    MOVANTA_COLUNA(QString, CodPlanoVinculo, {})
    MOVANTA_COLUNA(QString, CodFormaVinculo, {})
    MOVANTA_COLUNA(double, ValorSeguro, 0)
    MOVANTA_COLUNA(double, ValorTac, 0)
    MOVANTA_COLUNA(double, ValorTacLoja, 0)
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(QString, CodMoeda, QStringLiteral("01"))
    MOVANTA_COLUNA(QString, NossoNumero, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Sistema, {})
    MOVANTA_COLUNA(QDate, DtMovimento, {})
    MOVANTA_COLUNA(QString, CentroCusto, {})
    MOVANTA_COLUNA(QDate, DtEntrada, {})
    MOVANTA_COLUNA(QString, CodEmpresaOrigem, {})
    MOVANTA_COLUNA(QString, SufixoDocumento, {})
    MOVANTA_COLUNA(quint8, SituacaoPagar, 0)
    MOVANTA_COLUNA(int, QuantidadeParcelasManual, 0)
    MOVANTA_COLUNA(bool, PrazoCarregado, false)
    MOVANTA_COLUNA(QString, IdOrdemServico, {})
    MOVANTA_COLUNA(double, ValorVenda, 0)
    MOVANTA_COLUNA(double, ValorImpresso1, 0)
    MOVANTA_COLUNA(double, ValorImpresso2, 0)
    MOVANTA_COLUNA(double, ValorImpresso3, 0)
    MOVANTA_COLUNA(QString, CodAutorizacao, {})
    MOVANTA_COLUNA(QString, DoctoAutorizacao, {})

public:
    TCondicaoPagamento();
    ~TCondicaoPagamento();
    TCondicaoPagamento(const TCondicaoPagamento&) = delete;
    TCondicaoPagamento& operator=(const TCondicaoPagamento&) = delete;

    // The installments, owned by the condition.
    TColParcelas* GetParcelas() const { return parcelas_.get(); }
    // Replaces the installments (the previous list is freed); no list
    // leaves an empty one.
    void SetParcelas(std::unique_ptr<TColParcelas> Parcelas);

    // Whether the installments need not be built from a term: some are
    // given, or there is no term.
    bool ParcelasInformadas() const;
    // The installments due on the issue date, and the others.
    double TotalAVista() const;
    double TotalAPrazo() const;

private:
    std::unique_ptr<TColParcelas> parcelas_;
};
