/*
 * Keeps a payment condition's installment list and adds up its values, whole or split by due date.
 * The list pointer is never null, which lets the totals walk it unchecked.
 */
#include "model/pagamentos/formas/condicao_pagamento.h"

TParcelas::TParcelas(const QString& TipoDocto, double Desconto, double Valor, const QDate& Vencimento,
                     const QString& CodDocto)
    : m_TipoDocto(TipoDocto), m_CodDocto(CodDocto), m_Vencimento(Vencimento), m_Valor(Valor), m_Desconto(Desconto)
{
}

double TColParcelas::ValorTotal() const
{
    double total = 0;
    for (const TParcelas* p : Itens())
        total += p->GetValor();
    return total;
}

TCondicaoPagamento::TCondicaoPagamento() : parcelas_(std::make_unique<TColParcelas>()) {}

TCondicaoPagamento::~TCondicaoPagamento() = default;

void TCondicaoPagamento::SetParcelas(std::unique_ptr<TColParcelas> Parcelas)
{
    // A null argument becomes an empty list, keeping that guarantee.
    parcelas_ = Parcelas ? std::move(Parcelas) : std::make_unique<TColParcelas>();
}

bool TCondicaoPagamento::ParcelasInformadas() const
{
    // A term code made only of spaces counts as no term.
    return parcelas_->Count() > 0 || m_CodPrazo.trimmed().isEmpty();
}

double TCondicaoPagamento::TotalAVista() const
{
    double total = 0;
    for (const TParcelas* p : parcelas_->Itens())
        if (p->GetVencimento() == m_DtEmissao)
            total += p->GetValor();
    return total;
}

double TCondicaoPagamento::TotalAPrazo() const
{
    double total = 0;
    for (const TParcelas* p : parcelas_->Itens())
        if (p->GetVencimento() != m_DtEmissao)
            total += p->GetValor();
    return total;
}
