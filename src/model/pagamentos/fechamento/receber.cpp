/*
 * Splits a value into dated installments according to a payment term, and totals them.
 * GerarParcelasAutomaticas picks the target list, empties it and hands it to one of three
 * generators: a fixed day of the month, a set of terms, or a plain number of installments. The
 * value, the term and the dates are read from the object at that moment, so they have to be set
 * first. Generated installments enter through Adicionar, which refuses a repeated due date.
 */
#include "model/pagamentos/fechamento/receber.h"

#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <cmath>

namespace {

// Runs a step of the line, raising any failure as the step's sentence
// followed by the cause.
template <class F>
auto comPrefixo(const char* Prefixo, F&& Passo) -> decltype(Passo())
{
    // Steps nest, so the sentences stack with the outermost first. The rethrow is always a plain
    // Exception: an EConvertError from inside keeps its message but not its type.
    try {
        return Passo();
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(Prefixo) + MensagemDe(e));
    }
}

}  // namespace

double TParcela::ValorMaisJuros() const
{
    // The addition is a thirtieth of m_Juros times the value, whatever the due date: m_Juros 0
    // leaves the value as it is and 30 doubles it.
    return m_Valor + m_Juros / 30 * m_Valor;
}

TParcela* TListaParcelasReceber::GetParcela(int Indice) const
{
    return comPrefixo("Erro ao retornar parcela.\r", [&] {
        // Indexes run from 0 to Count() - 1, whereas the generators number installments from 1.
        if (Indice < 0 || Indice >= Count())
            throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Indice));
        return GetItem(Indice);
    });
}

int TListaParcelasReceber::Adicionar(std::unique_ptr<TParcela> Parcela)
{
    // The comparison includes the time of day. It comes before release(), so a refused installment
    // is still owned by the parameter and is destroyed with it.
    for (const TParcela* p : Itens())
        if (p->GetVencimento() == Parcela->GetVencimento())
            throw Exception(QStringLiteral("Já existe uma parcela com esta data de vencimento."));
    return TListaDe<TParcela>::Adicionar(Parcela.release());
}

void TListaParcelasReceber::Limpar()
{
    // Removing from the end keeps the indexes of the remaining items unchanged.
    while (Count() > 0)
        Remover(Count() - 1);
}

double receber::TColParcelas::Total() const
{
    double total = 0;
    for (const TParcela* p : Itens())
        total += p->GetValor();
    return total;
}

// The base date starts as the current moment, time included. The other three start at the zero
// date, which lies before it, so GerarParcelasPorPrazos treats them as past. No installment list
// exists until one is set or generated.
TReceber::TReceber()
    : cliente_(std::make_unique<TCliente>()),
      condpag_(std::make_unique<TCondpag>()),
      dataBase_(relogio::agora()),
      dataPadrao_(datas::dataZero()),
      dataEntrega_(datas::dataZero()),
      dataFatura_(datas::dataZero())
{
}

TReceber::~TReceber() = default;

void TReceber::SetCondpag(std::unique_ptr<TCondpag> Condpag)
{
    // A null term becomes an empty one, because the generators use condpag_ without testing it.
    condpag_ = Condpag ? std::move(Condpag) : std::make_unique<TCondpag>();
}

void TReceber::SetParcelas(std::unique_ptr<receber::TColParcelas> Parcelas)
{
    // Null is accepted here: the totals then give 0 and the next generation without a callback
    // creates a new list.
    parcelas_ = std::move(Parcelas);
}

void TReceber::GerarParcelasAutomaticas(const TCallbackParcelas& Callback, const QVariant& Dados)
{
    comPrefixo("Erro ao gerar parcelas automáticas para o Receber.\r", [&] {
        TListaParcelasReceber* lista;
        // With a callback the installments go to detalhes_ and parcelas_ stays untouched, so the
        // totals, which read parcelas_, do not change.
        if (Callback) {
            if (!detalhes_)
                detalhes_ = std::make_unique<TColDetalhesParcelas>();
            lista = detalhes_.get();
        } else {
            if (!parcelas_)
                parcelas_ = std::make_unique<receber::TColParcelas>();
            lista = parcelas_.get();
        }
        // The list is reused between calls; installments left from an earlier run would add to the
        // new ones and could trip the check for repeated due dates.
        lista->Limpar();

        // A due day counts only when the term has no number of installments; it yields one
        // installment for the whole value.
        if (condpag_->GetVencernodia() > 0 && condpag_->GetNumparcelas() == 0) {
            GerarParcelaDiaFixo(*lista);
            return;
        }
        if (condpag_->TemPrazosFixos())
            GerarParcelasPorPrazos(*lista);
        else
            GerarParcelasPorNumero(*lista);
        if (Callback)
            Callback(Dados, detalhes_.get());
    });
}

void TReceber::GerarParcelaDiaFixo(TListaParcelasReceber& Lista)
{
    const int dia = condpag_->GetVencernodia();
    QDate data(dataBase_.date().year(), dataBase_.date().month(), dia);
    if (!data.isValid())
        throw EConvertError(QStringLiteral("Argumento inválido para codificar data"));
    // With due day 15, a base date of March 10 stays at March 15 and one of March 20 moves to
    // April 15. QDate::addMonths shortens to the month's end, so January 31 becomes the last day
    // of February.
    if (dataBase_.date().day() >= dia)
        data = data.addMonths(1);
    const QDateTime agora = relogio::agora();
    // The grace days count from now, not from the base date, and the due date is taken at
    // midnight. On March 10 at 10:00 with 5 days, March 15 is already reached and the due date
    // becomes April 15.
    if (agora.addDays(condpag_->GetCarencia()) >= QDateTime(data, QTime(0, 0)))
        data = data.addMonths(1);

    auto p = std::make_unique<TParcela>();
    p->SetNumero(1);
    p->SetDataEmissao(agora);
    p->SetVencimento(QDateTime(data, QTime(0, 0)));
    p->SetValor(valor_);
    Lista.Adicionar(std::move(p));
}

void TReceber::GerarParcelasPorPrazos(TListaParcelasReceber& Lista)
{
    comPrefixo("Erro ao gerar parcelas através prazos fixos.\r", [&] {
        const std::shared_ptr<const TParatlm> paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        const bool pelaFatura = paratlm && paratlm->GetGerarrecdatafatura() == QLatin1String("S");
        const bool pelaEntrega = paratlm && paratlm->GetGerarrecdataentrega() == QLatin1String("S");
        const int quantidade = condpag_->QuantidadeParcelas();
        double construido = 0;
        int numero = 0;
        for (int i = 1; i <= quantidade; ++i) {
            // A slot with a negative term and no percentage is skipped, and numero advances only
            // for used slots, so the numbering has no gaps.
            if (condpag_->Prazo(i) < 0 && condpag_->Percentual(i) <= 0)
                continue;
            auto p = std::make_unique<TParcela>();
            p->SetNumero(++numero);
            p->SetDataEmissao(dataBase_);

            // A start date already past counts from the sale's date; one
            // date is raised per installment, in this order.
            if (dataFatura_ < dataBase_)
                dataFatura_ = dataBase_;
            else if (dataEntrega_ < dataBase_)
                dataEntrega_ = dataBase_;
            else if (dataPadrao_ < dataBase_)
                dataPadrao_ = dataBase_;

            QDateTime inicio;
            // The invoice date wins when both parameters are "S"; with neither, or without
            // parameters, the default date is the start.
            if (pelaFatura) {
                inicio = dataFatura_;
                p->SetDataEmissao(dataFatura_);
            } else if (pelaEntrega) {
                inicio = dataEntrega_;
                if (!(relogio::hoje() > dataEntrega_.date()))
                    p->SetDataEmissao(dataEntrega_);
            } else {
                inicio = dataPadrao_;
                p->SetDataEmissao(dataPadrao_);
            }

            QDateTime vencimento = inicio.addDays(static_cast<qint64>(std::trunc(condpag_->Prazo(i))));
            // A negative term, or a start date not raised yet, can put the due date before the
            // base date. It is then counted from the base date by slot: slot 2 with an interval of
            // 30 falls 60 days after it.
            if (vencimento < dataBase_)
                vencimento = dataBase_.addDays(static_cast<qint64>(i) * condpag_->GetIntervaloDiasParcelas());
            p->SetVencimento(vencimento);
            // The last slot takes what the earlier ones left, which absorbs rounding: 100 in three
            // equal slots gives 33.33, 33.33 and 33.34.
            p->SetValor(i == quantidade ? valor_ - construido : ValorParcelaProporcional(i));
            construido += p->GetValor();
            Lista.Adicionar(std::move(p));
        }
    });
}

void TReceber::GerarParcelasPorNumero(TListaParcelasReceber& Lista)
{
    comPrefixo("Erro ao gerar parcelas através do número de parcelas.\r", [&] {
        // A term without a number of installments yields a single one for the whole value.
        const int n = condpag_->GetNumparcelas() > 0 ? condpag_->GetNumparcelas() : 1;
        const int intervalo = condpag_->GetIntervaloDiasParcelas();
        const double valorParcela = FArredondaPar(2, valor_ / n);
        double construido = 0;
        for (int i = 1; i <= n; ++i) {
            auto p = std::make_unique<TParcela>();
            p->SetNumero(i);
            p->SetDataEmissao(dataBase_);
            p->SetVencimento(intervalo <= 0 ? dataBase_ : dataBase_.addDays(static_cast<qint64>(i) * intervalo));
            // The last installment is the remainder rather than the rounded share, so the sum
            // matches valor_.
            p->SetValor(i == n ? valor_ - construido : valorParcela);
            construido += p->GetValor();
            Lista.Adicionar(std::move(p));
        }
    });
}

double TReceber::ValorParcelaProporcional(int Indice) const
{
    return comPrefixo("Erro ao obter o valor proporcional da parcela, conforme prazo de pagamento. \r", [&] {
        const double percentual = condpag_->Percentual(Indice);
        // A slot without a percentage gets an equal share of all slots: of 200, a slot at 25
        // percent gets 50, and so does one without a percentage among four.
        const double valor =
            percentual != 0 ? valor_ * percentual / 100 : valor_ / condpag_->QuantidadeParcelas();
        return FArredondaPar(2, valor);
    });
}

double TReceber::TotalMaisJuros() const
{
    double total = 0;
    // Only parcelas_ is summed; before any list exists the total is 0.
    if (parcelas_)
        for (const TParcela* p : parcelas_->Itens())
            total += p->ValorMaisJuros();
    return total;
}

double TReceber::TotalSemJuros() const
{
    return parcelas_ ? parcelas_->Total() : 0;
}
