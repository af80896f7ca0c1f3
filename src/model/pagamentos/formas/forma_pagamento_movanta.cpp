/*
 * Adds up the payments gathered for an invoice and answers questions on them: the total, the
 * summary lines, whether the sale is at sight and whether a card operation is pending. Each total
 * is computed from the lists and the condition at the moment of the call, so an edit to an entry
 * shows in the next answer. The at-sight test passes the forms one after another through a small
 * marker, and the order in which it does so decides the result.
 */
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include "core/texto/rotinas_numero.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/tipo_forma_pagamento.h"

namespace {

const QString kPrazoAVista = QStringLiteral("000");

// The at-sight marker: empty until some form says "0" (paid on the day) or
// "1" (paid later).
class Marcador {
public:
    // Overwrites whatever the marker holds, even "1", so the forms that use it must be tested
    // before those that can say "paid later".
    void AVista() { valor_ = QStringLiteral("0"); }
    void AVistaSeVazio()
    {
        if (valor_.isEmpty())
            AVista();
    }
    // Final for the steps that follow it in the at-sight test: they only fill an empty marker or
    // write "1" again.
    void APrazo() { valor_ = QStringLiteral("1"); }
    // A covenant entry's or the condition's term: "000" on an empty marker
    // is at sight, any other term is not.
    void Prazo(const QString& CodPrazo)
    {
        if (CodPrazo == kPrazoAVista) {
            AVistaSeVazio();
        } else if (!CodPrazo.isEmpty()) {
            // An empty term reaches neither branch and leaves the marker as it was.
            APrazo();
        }
    }
    bool EhAVista() const { return valor_ == QStringLiteral("0"); }

private:
    QString valor_;
};

}  // namespace

// Fills a new entry that the caller owns. NumDocumento stays empty, as it is given at billing.
std::unique_ptr<TFormaConvenio> TFormaConvenio::CreatePreenchido(const QString& CodConvenio, const QString& Matricula,
                                                                 const QString& Conveniado, const QString& CodPrazo,
                                                                 const QString& CodAutorizacao,
                                                                 const QString& DoctoAutorizacao, double Valor,
                                                                 bool Processado, quint8 FormaPagto,
                                                                 quint8 ModeloCartao)
{
    auto f = std::make_unique<TFormaConvenio>();
    f->SetCodConvenio(CodConvenio);
    f->SetMatricula(Matricula);
    f->SetConveniado(Conveniado);
    f->SetCodPrazo(CodPrazo);
    f->SetCodAutorizacao(CodAutorizacao);
    f->SetDoctoAutorizacao(DoctoAutorizacao);
    f->SetValor(Valor);
    f->SetProcessado(Processado);
    f->SetFormaPagto(FormaPagto);
    f->SetModeloCartao(ModeloCartao);
    return f;
}

double TFormaConvenio::GetValorTotal() const
{
    // The entry's own value hides its nested entries and is not added to them: with Valor 50 over
    // two entries of 30 the answer is 50, with Valor 0 it is 60.
    if (m_Valor != 0)
        return m_Valor;
    double total = 0;
    for (const TFormaConvenio* f : Itens())
        total += f->GetValorTotal();
    return total;
}

// Creates every part at once, because the accessors dereference the pointers without testing them.
TFormaPagamentoMovanta::TFormaPagamentoMovanta()
    : pedidos_(std::make_unique<TColPedidos>()),
      convenios_(std::make_unique<TFormaConvenio>()),
      cheques_(std::make_unique<TFormaCheque>()),
      condicao_(std::make_unique<TCondicaoPagamento>()),
      financiamento_(std::make_unique<TFormaFinanciamento>()),
      movimento_(std::make_unique<TMovimen>()),
      bancos_(std::make_unique<TFormaBanco>()),
      creditos_(std::make_unique<TColCreditos>()),
      carteiraDigital_(std::make_unique<TColPagamentoDigital>())
{
}

// Defined here and not in the header, where several of the owned types are only declared and could
// not be destroyed.
TFormaPagamentoMovanta::~TFormaPagamentoMovanta() = default;

void TFormaPagamentoMovanta::SetCondicao(std::unique_ptr<TCondicaoPagamento> Condicao)
{
    // A null argument becomes an empty condition, so condicao_ can be dereferenced at any time.
    // References taken earlier from GetCondicao are no longer valid after this call.
    condicao_ = Condicao ? std::move(Condicao) : std::make_unique<TCondicaoPagamento>();
}

double TFormaPagamentoMovanta::GetValorConvenio() const
{
    double total = 0;
    // Sums the entries and not the list object itself, whose own Valor would replace the sum if it
    // were set.
    for (const TFormaConvenio* f : convenios_->Itens())
        total += f->GetValorTotal();
    return total;
}

double TFormaPagamentoMovanta::GetValorCheque() const
{
    double total = 0;
    // This test and its opposite in GetValorChequePreDatado split the list in two, so each cheque
    // enters the grand total once.
    for (const TFormaCheque* c : cheques_->Itens())
        if (!c->PreDatado())
            total += c->GetVlrCheque();
    return total;
}

double TFormaPagamentoMovanta::GetValorChequePreDatado() const
{
    double total = 0;
    for (const TFormaCheque* c : cheques_->Itens())
        if (c->PreDatado())
            total += c->GetVlrCheque();
    return total;
}

double TFormaPagamentoMovanta::GetValorReceber() const
{
    return condicao_->GetValorTotal();
}

double TFormaPagamentoMovanta::GetValorFinanciamento() const
{
    const double v = financiamento_->GetValorFinanciado();
    return v > 0 ? v : 0;
}

double TFormaPagamentoMovanta::GetValorBanco() const
{
    double total = 0;
    for (const TFormaBanco* b : bancos_->Itens())
        total += b->GetValorMov();
    return total;
}

double TFormaPagamentoMovanta::GetValorCarteiraDigital() const
{
    return carteiraDigital_->TotalEfetivado();
}

double TFormaPagamentoMovanta::GetValorTotal() const
{
    // Cash is held as handed over, so the change comes off once here: 100.00 in cash with 20.00 of
    // change gives 80.00.
    return GetValorCredito() + GetValorDinheiro() + GetValorConvenio() + GetValorCheque() +
           GetValorChequePreDatado() + GetValorReceber() + GetValorFinanciamento() + GetValorBanco() +
           GetValorCarteiraDigital() - ValorTroco;
}

QStringList TFormaPagamentoMovanta::RetornaResumo() const
{
    // The leading spaces are part of the labels, and the order of the rows is the order of the
    // lines.
    const std::pair<const char*, double> formas[] = {
        {"Aproveit.crédito", GetValorCredito()},
        {"        Banco", GetValorBanco()},
        {"       Cheque", GetValorCheque()},
        {"Cheque Pré-Datado", GetValorChequePreDatado()},
        {"     Convênio", GetValorConvenio()},
        {"     Dinheiro", GetValorDinheiro()},
        {"Financiamento", GetValorFinanciamento()},
        {"      Receber", GetValorReceber()},
        {"Carteira Digital", GetValorCarteiraDigital()},
    };
    QStringList linhas;
    for (const auto& [rotulo, valor] : formas)
        if (valor > 0)
            linhas << QString::fromUtf8(rotulo) + QStringLiteral(": R$ ") +
                          formatarMascara(QStringLiteral("#,###,##0.00"), valor);
    return linhas;
}

bool TFormaPagamentoMovanta::PagamentoAVista() const
{
    Marcador marcador;
    // Credit, cash and deposits come first because they set "0" unconditionally; after a
    // later-dated cheque they would wipe out its "1".
    if (GetValorCredito() > 0)
        marcador.AVista();
    if (GetValorDinheiro() > 0)
        marcador.AVista();
    for (const TFormaBanco* b : bancos_->Itens())
        if (b->GetValorMov() > 0)
            marcador.AVista();
    for (const TFormaCheque* c : cheques_->Itens()) {
        if (c->GetVlrCheque() <= 0)
            continue;
        // A cheque for its issue day only fills an empty marker, so it cannot undo an earlier
        // cheque that was for another day.
        if (c->GetDtEmissao() == c->GetDtEntrada())
            marcador.AVistaSeVazio();
        else
            marcador.APrazo();
    }
    for (const TFormaConvenio* f : convenios_->Itens())
        if (f->GetValorTotal() > 0)
            marcador.Prazo(f->GetCodPrazo());
    if (financiamento_->GetValorFinanciado() > 0)
        marcador.APrazo();
    if (condicao_->GetValorTotal() > 0)
        marcador.Prazo(condicao_->GetCodPrazo());
    // Cash of 50.00 plus one installment due 30 days after DataMovimento goes from "0" to "1", so
    // the sale is not at sight.
    for (const TParcelas* p : condicao_->GetParcelas()->Itens()) {
        if (p->GetVencimento() == DataMovimento)
            marcador.AVistaSeVazio();
        else
            marcador.APrazo();
    }
    // A marker still empty, as when no form has a value, also answers false.
    return marcador.EhAVista();
}

bool TFormaPagamentoMovanta::ExisteTefPendente() const
{
    // Looks at the direct entries of the list only; entries nested inside them are not visited.
    for (const TFormaConvenio* f : convenios_->Itens())
        if (f->GetFormaPagto() == static_cast<quint8>(TTipoFormaPagamento::CartaoTef) && !f->GetProcessado())
            return true;
    return false;
}

QStringList TFormaPagamentoMovanta::PrazosConvenios() const
{
    QStringList prazos;
    // One term per entry in list order, with repeated and empty terms kept.
    for (const TFormaConvenio* f : convenios_->Itens())
        prazos << f->GetCodPrazo();
    return prazos;
}
