/*
 * Moves the receivables of one payment between the model's condition and the screen's controls,
 * which are reached by name through the engine's view. Carregar fills the term fields and the
 * installment grid; Devolver reads the same controls and rebuilds the condition from them. No
 * amount is cached here: the controls hold them as Brazilian-formatted text, parsed again at each
 * read. One flag tells generated rows from typed ones and decides whether the rows may reset the
 * total.
 */
#include "sales/payment_forms/receber_forma_pagamento.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kGrade = u"StrGrdRec"_s;

// Blank or unreadable text counts as 0, so sums can run over half-typed cells;
// FValidaValoresParcelas parses on its own because it must tell a bad number from a zero.
double numero(const QString& Texto) { return formatoBR::lerNumero(Texto.trimmed()).value_or(0); }

}  // namespace

void TReceberFormaPagamento::PIniciaGrade()
{
    QList<QStringList> linhas{{u"Parcela"_s, u"Vencimento"_s, u"Valor"_s}};
    for (int i = 1; i <= LinhasParcelas; ++i)
        linhas << QStringList{QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), QString(), QString()};
    m_.Visao().DefinirGrade(kGrade, linhas);
    // Typed into only once "Gerar" ran or stored installments were shown.
    m_.Visao().Habilitar(kGrade, false);
    parcelasGeradas_ = false;
}

// Gives 24 entries whatever the grid holds: missing rows and cells come out as empty texts. Entry
// 0 is grid row 1, since the titles are skipped.
QList<TReceberFormaPagamento::TLinhaParcela> TReceberFormaPagamento::Parcelas() const
{
    QList<TLinhaParcela> l;
    const QList<QStringList> grade = m_.Visao().Grade(kGrade);
    for (int i = 1; i <= LinhasParcelas; ++i) {
        const QStringList linha = i < grade.size() ? grade.at(i) : QStringList();
        l.append({linha.value(1).trimmed(), linha.value(2).trimmed()});
    }
    return l;
}

void TReceberFormaPagamento::DefinirParcela(int Linha, const QString& Vencimento, const QString& Valor)
{
    QList<QStringList> grade = m_.Visao().Grade(kGrade);
    if (Linha < 1 || Linha >= grade.size())
        return;
    QStringList& l = grade[Linha];
    while (l.size() < 3)
        l << QString();
    l[1] = Vencimento;
    l[2] = Valor;
    // Grade returned a copy, so the new cells reach the screen only through this write of the
    // whole grid.
    m_.Visao().DefinirGrade(kGrade, grade);
}

double TReceberFormaPagamento::ValorRec() const { return numero(m_.Visao().Texto(u"ValorRec"_s)); }

double TReceberFormaPagamento::ValorReceberParcela() const
{
    return numero(m_.Visao().Texto(u"ValorReceberParcela"_s));
}

void TReceberFormaPagamento::DefinirValorReceberParcela(double Valor)
{
    m_.Visao().DefinirTexto(u"ValorReceberParcela"_s, formatoBR::numero(Valor, 2));
}

void TReceberFormaPagamento::Carregar(const TFormaPagamentoMovanta& Forma)
{
    IVisaoFormaPagamento& v = m_.Visao();
    const TCondicaoPagamento& c = Forma.GetCondicao();
    v.DefinirTexto(u"CodPrazo"_s, c.GetCodPrazo().trimmed());
    v.DefinirTexto(u"TipoDocto"_s, c.GetTipoDocto().trimmed());
    v.DefinirTexto(u"ContaCxa"_s, c.GetContaCxa().trimmed());
    // Must run before the rows are filled: it empties them and disables the grid, which stays
    // disabled for a condition without installments.
    PIniciaGrade();
    const TColParcelas* parcelas = c.GetParcelas();
    if (parcelas && parcelas->Count() > 0) {
        int linha = 1;
        for (const TParcelas* p : parcelas->Itens()) {
            if (linha > LinhasParcelas)
                break;
            DefinirParcela(linha++, p->GetVencimento().isValid() ? formatoBR::data(p->GetVencimento()) : QString(),
                           formatoBR::numero(p->GetValor(), 2, false));
        }
        v.DefinirTexto(u"QuantParc"_s, QString::number(parcelas->Count()));
        v.Habilitar(kGrade, true);
        DefinirValorReceberParcela(parcelas->ValorTotal());
        v.DefinirTexto(u"ValorRec"_s, formatoBR::numero(0, 2));
    } else {
        v.DefinirTexto(u"ValorRec"_s, formatoBR::numero(c.GetValorTotal(), 2));
        DefinirValorReceberParcela(0);
    }
}

void TReceberFormaPagamento::Devolver(TFormaPagamentoMovanta& Forma) const
{
    IVisaoFormaPagamento& v = m_.Visao();
    TCondicaoPagamento& c = Forma.GetCondicao();
    c.SetCodPrazo(v.Texto(u"CodPrazo"_s).trimmed());
    // Carregar puts the amount in one of the two boxes and zero in the other: 0,00 + 300,00 gives
    // 300, whichever side holds it.
    c.SetValorTotal(ValorRec() + ValorReceberParcela());
    c.SetTipoDocto(v.Texto(u"TipoDocto"_s).trimmed());
    // The mask's dots are not stored: "12.34.567" becomes "1234567".
    c.SetContaCxa(v.Texto(u"ContaCxa"_s).trimmed().remove(QLatin1Char('.')));
    c.SetDtMovimento(m_.FDataEmissao());
    c.SetDtEmissao(m_.FDataEmissao());
    auto parcelas = std::make_unique<TColParcelas>();
    for (const TLinhaParcela& p : Parcelas()) {
        // The value alone decides whether a row becomes an installment.
        if (p.Valor.isEmpty())
            continue;
        auto* parcela = new TParcelas;
        parcela->SetVencimento(formatoBR::lerData(p.Vencimento));
        parcela->SetValor(numero(p.Valor));
        parcelas->Adicionar(parcela);
    }
    c.SetParcelas(std::move(parcelas));
}

void TReceberFormaPagamento::PZeraValorReceberSemParcelas()
{
    if (ValorReceberParcela() > 0 && Parcelas().value(0).Vencimento.isEmpty())
        DefinirValorReceberParcela(0);
}

bool TReceberFormaPagamento::FValidaValoresParcelas()
{
    for (const TLinhaParcela& p : Parcelas()) {
        if (p.Valor.isEmpty())
            continue;
        // Text that is no number leaves by exception, without the warning and the focus change
        // that a zero gets.
        const std::optional<double> valor = formatoBR::lerNumero(p.Valor);
        if (!valor)
            throw Exception(QStringLiteral("'%1' não é um valor numérico válido.").arg(p.Valor));
        if (*valor > 0)
            continue;
        TMessageUtil::MostrarAlerta(u"O valor da parcela deve ser maior que zero."_s);
        m_.PMostraAbaReceber(u"TabParcelas"_s);
        m_.Visao().Focar(kGrade);
        return false;
    }
    return true;
}

void TReceberFormaPagamento::PSomaParcelasDigitadas()
{
    if (parcelasGeradas_)
        return;
    double soma = 0;
    // Dated rows of 10,00 and 20,00 with an undated 5,00 give 30,00.
    for (const TLinhaParcela& p : Parcelas())
        if (!p.Vencimento.isEmpty())
            soma += numero(p.Valor);
    DefinirValorReceberParcela(TFuncoes::Arredondar(2, soma));
}
