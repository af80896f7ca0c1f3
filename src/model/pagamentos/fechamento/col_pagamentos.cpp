/*
 * Holds the payments of one sale and adds them up. The constructor creates every member object and
 * the setters put a new empty one in place of a null, so the accessors and Total can dereference
 * them without a test. The indexed getters share one range check.
 */
#include "model/pagamentos/fechamento/col_pagamentos.h"

#include "core/funcoes/excecao.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/davpv.h"
#include "model/pagamentos/cartoes/pagamento_cartao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/fechamento/receber.h"

namespace {

// The item at that position of a list, or the list's index error.
template <class L>
auto itemDaLista(const L& Lista, int Indice)
{
    // Checked before GetItem, so a bad position ends in the list's index error.
    if (Indice < 0 || Indice >= Lista.Count())
        ErroIndiceLista(Indice);
    return Lista.GetItem(Indice);
}

// A member replaced by an object read: none leaves a new empty one.
template <class T>
void substituir(std::unique_ptr<T>& Membro, std::unique_ptr<T> Valor)
{
    // The old object is freed here, so references obtained earlier from the accessors no longer
    // hold.
    Membro = Valor ? std::move(Valor) : std::make_unique<T>();
}

}  // namespace

TColPagamentos::TColPagamentos(TSQLConnection* Conexao)
    : conexao_(Conexao),
      receber_(std::make_unique<TReceber>()),
      cartoesPos_(std::make_unique<TColCartaoPos>()),
      cartoesTef_(std::make_unique<TColCartaoTef>()),
      financiamento_(std::make_unique<TDavpv_financiamento>()),
      deposito_(std::make_unique<TDavpv_deposito>()),
      encerramento_(std::make_unique<TDav_encerramento>()),
      creditosUtilizados_(std::make_unique<TColDavpv_credito>()),
      pagamentosDigitais_(std::make_unique<TColPagamentoDigital>())
{
}

// Defined here because the header only declares the member classes, and unique_ptr needs their
// full types to delete them.
TColPagamentos::~TColPagamentos() = default;

void TColPagamentos::SetFinanciamento(std::unique_ptr<TDavpv_financiamento> Valor)
{
    substituir(financiamento_, std::move(Valor));
}

void TColPagamentos::SetDeposito(std::unique_ptr<TDavpv_deposito> Valor)
{
    substituir(deposito_, std::move(Valor));
}

void TColPagamentos::SetEncerramento(std::unique_ptr<TDav_encerramento> Valor)
{
    substituir(encerramento_, std::move(Valor));
}

void TColPagamentos::SetPagamentosDigitais(std::unique_ptr<TColPagamentoDigital> Valor)
{
    substituir(pagamentosDigitais_, std::move(Valor));
}

TCheque* TColPagamentos::GetCheque(int Indice) const
{
    return itemDaLista(cheques_, Indice);
}

// Covenant payments are the items of cartoesPos_; there is no separate list for them.
TPagamentoEmConvenio* TColPagamentos::GetConvenio(int Indice) const
{
    return itemDaLista(*cartoesPos_, Indice);
}

TPagamentoEmCartaoTef* TColPagamentos::GetCartaoTef(int Indice) const
{
    return itemDaLista(*cartoesTef_, Indice);
}

TPagamentoDigital* TColPagamentos::GetPagamentoDigital(int Indice) const
{
    return itemDaLista(*pagamentosDigitais_, Indice);
}

// The closing amounts are not added: change and credit generated result from the payments and are
// not payments themselves. A failure in the cheques arrives with both prefixes, this one first and
// then that of GetValorTotal.
double TColPagamentos::Total() const
{
    try {
        double total = cheques_.GetValorTotal();
        total += dinheiro_;
        total += receber_->TotalSemJuros();
        total += ticket_.Total();
        total += cartoesPos_->Total();
        total += cartoesTef_->Total();
        total += financiamento_->GetValor();
        total += deposito_->GetValor();
        // The list is passed as a pointer to a static function, which counts the reserved credits.
        total += TColDavpv_credito::TotalReservado(creditosUtilizados_.get());
        total += pagamentosDigitais_->TotalEfetivado();
        return total;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter total de pagamentos informados.\r") + MensagemDe(e));
    }
}
