// The "&Parcelas F11" page of the receivables tab: the checks of "Gerar",
// the installment computation, the grid's due dates and values and the
// clearing of the page.
#include "core/datas/rotinas_data.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/receber_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <QStringList>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kGradeParcelas = u"StrGrdRec"_s;
const QString kAtencao = u"Atenção"_s;

// A due-date cell or box left empty: nothing but the mask's separators.
bool dataVazia(const QString& Texto)
{
    // An untouched mask such as "__/__/____" is reduced to nothing and counts as empty; a single
    // typed digit makes it filled, and it then goes through the date checks.
    QString t = Texto;
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}

// A value as the grid shows it ("######0.00").
QString valorGrade(double Valor) { return formatoBR::numero(Valor, 2, false); }

// A grid cell's number; a text that is not one stops with the conversion
// error.
double numeroCelula(const QString& Texto)
{
    const std::optional<double> v = formatoBR::lerNumero(Texto.trimmed());
    if (!v)
        throw Exception(QStringLiteral("'%1' não é um valor numérico válido.").arg(Texto));
    return *v;
}

// Blank or non-numeric text gives 0, which the checks below treat as a missing count or interval.
int inteiro(const QString& Texto) { return Texto.trimmed().toInt(); }

}  // namespace

// An empty or unreadable box counts as 0 here, unlike a grid cell, where numeroCelula raises an
// exception.
double TReceberFormaPagamento::valor(const char* Controle) const
{
    const std::optional<double> v = formatoBR::lerNumero(m_.Visao().Texto(QString::fromLatin1(Controle)).trimmed());
    return FArredondaFormato(2, v.value_or(0));
}

void TReceberFormaPagamento::mostraValor(const char* Controle, double Valor)
{
    m_.Visao().DefinirTexto(QString::fromLatin1(Controle), formatoBR::numero(Valor, 2));
}

void TReceberFormaPagamento::focaParcelas(const char* Controle)
{
    m_.PMostraAbaReceber(u"TabParcelas"_s);
    const QString c = QString::fromLatin1(Controle);
    if (m_.Visao().Habilitado(c))
        m_.Visao().Focar(c);
}

// The session's movement date rules; the document's issue date stands in when the session holds no
// readable one.
QDate TReceberFormaPagamento::dataMovimento() const
{
    const QDate d = formatoBR::lerData(ValoresLogin().DataMovimento);
    return d.isValid() ? d : m_.FDataEmissao();
}

// ---------------------------------------------------------------- "Gerar"

bool TReceberFormaPagamento::FValidaDataInicial()
{
    IVisaoFormaPagamento& v = m_.Visao();
    // A disabled start date ends "Gerar" without a message, as BtGeraParcelaClick stops at the
    // first check that returns false.
    if (!v.Habilitado(u"DataInicial"_s))
        return false;
    const QString digitada = v.Texto(u"DataInicial"_s);
    if (dataVazia(digitada)) {
        // An empty box takes the movement date and passes at once, since that date cannot be
        // earlier than itself.
        v.DefinirTexto(u"DataInicial"_s, formatoBR::data(dataMovimento()));
        return true;
    }
    const QString texto = FCompletaData(digitada);
    v.DefinirTexto(u"DataInicial"_s, texto);
    const QDate data = formatoBR::lerData(texto);
    QString erro;
    // Validity is tested first so that an unreadable date gets its own message; the retroactive
    // parameter is consulted just for dates before the movement date.
    if (!data.isValid())
        erro = u"Data inicial inválida."_s;
    else if (data < dataMovimento() && !configuracoesFiscais::FPermiteDataReceberRetroativa(m_.Conexao()))
        erro = u"Data inicial não pode ser menor que a data do movimento."_s;
    if (erro.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(erro);
    v.DefinirTexto(u"DataInicial"_s, QString());
    focaParcelas("DataInicial");
    return false;
}

bool TReceberFormaPagamento::FValidaQuantidadeParcelas()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const int n = inteiro(v.Texto(u"QuantParc"_s));
    const double entrada = valor("Entrada");
    QString erro;
    if (n == 0) {
        erro = u"Número de parcelas tem que ser maior que 0."_s;
    } else if (entrada >= valor("ValorTotal")) {
        erro = u"Valor da entrada tem que ser inferior ao valor total."_s;
        mostraValor("Entrada", 0);
    } else if (entrada > 0 && n > 23) {
        // The down payment occupies a grid row of its own, so 23 installments are the limit with
        // one and 24 without. Refused counts are reset to 0, which the next attempt rejects until
        // a new number is typed.
        erro = u"Número de parcelas tem que ser menor que 24."_s;
        v.DefinirTexto(u"QuantParc"_s, u"0"_s);
    } else if (n > 24) {
        erro = u"Número de parcelas tem que ser menor que 25."_s;
        v.DefinirTexto(u"QuantParc"_s, u"0"_s);
    }
    if (erro.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(erro);
    focaParcelas("QuantParc");
    return false;
}

bool TReceberFormaPagamento::FValidaIntervalo()
{
    IVisaoFormaPagamento& v = m_.Visao();
    // A single installment may go without an interval; PCalculaParcelas then places it by the
    // issue date's day.
    if (inteiro(v.Texto(u"QuantParc"_s)) > 1 && inteiro(v.Texto(u"NeIntervalo"_s)) <= 0) {
        TMessageUtil::MostrarAlerta(
            u"Valor do intervalo deve ser maior que zero quando o numero de parcelas for maior que 1."_s);
        v.DefinirTexto(u"NeIntervalo"_s, QString());
        focaParcelas("NeIntervalo");
        return false;
    }
    return true;
}

void TReceberFormaPagamento::BtGeraParcelaClick()
{
    // The checks run in this order and stop at the first refusal, so the user gets one message and
    // the focus lands on the box concerned.
    if (!FValidaDataInicial() || !FValidaQuantidadeParcelas() || !FValidaIntervalo())
        return;
    const double aReceber = valor("ValorReceberParcela");
    if (aReceber == 0) {
        TMessageUtil::MostrarInformacao(u"Informe o valor a ser parcelado."_s, nullptr, u"Informação"_s);
        focaParcelas("ValorReceberParcela");
        return;
    }
    // Each installment needs at least one cent: 0.05 in 6 is refused (5 < 6), 0.06 in 6 passes.
    // Rounding matters because 0.29 * 100 falls just below 29 in floating point and would be
    // truncated to 28.
    if (std::llround(aReceber * 100) < inteiro(m_.Visao().Texto(u"QuantParc"_s))) {
        TMessageUtil::MostrarAlerta(u"Valor receber deverá ser maior que o número de parcelas."_s);
        focaParcelas("QuantParc");
        return;
    }
    m_.Visao().Habilitar(kGradeParcelas, true);
    PCalculaParcelas();
    // From here on FValidaParcelas compares the rows with the typed receivable value instead of
    // replacing that value with their sum.
    parcelasGeradas_ = true;
    m_.Visao().DefinirLinhaAtual(kGradeParcelas, 1);
}

// Works from the boxes to the summary figures, then to the grid rows, and finally sums the rows.
// It replaces whatever rows were there, including dates and values edited by hand.
void TReceberFormaPagamento::PCalculaParcelas()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const double total = valor("ValorReceberParcela");
    const double entrada = valor("Entrada");
    const int n = inteiro(v.Texto(u"QuantParc"_s));
    const double taxa = formatoBR::lerNumero(v.Texto(u"TxJuros"_s).trimmed()).value_or(0) / 100;
    // Stops before the divisions by n below.
    if (n <= 0)
        return;
    const double financiado = total - entrada;
    mostraValor("ParcelaFix", financiado / n);
    // The end-of-period payment of the financed amount at the monthly rate.
    mostraValor("ParJuros", taxa == 0 ? financiado / n : financiado * taxa / (1 - std::pow(1 + taxa, -n)));
    // Read back from the box so that the rows use the value rounded to cents. With 1000.00
    // financed at 10% in 2 installments, the formula gives 576.1904..., and 576.19 is used from
    // here on.
    const double parcela = valor("ParJuros");
    // TotalParcelas receives the interest, not the sum of the installments: 2 * 576.19 - 1000.00 =
    // 152.38. FValidaParcelas later subtracts it from the grid's sum.
    mostraValor("TotalParcelas", taxa == 0 ? 0 : n * parcela - financiado);

    // Installments occupy rows 1 to LinhasParcelas, so the grid needs one row more than that; row
    // 0 is left as it is.
    QList<QStringList> grade = v.Grade(kGradeParcelas);
    while (grade.size() <= LinhasParcelas)
        grade << QStringList{QString(), QString(), QString()};
    // Fills the due date and the value, columns 1 and 2, and keeps whatever column 0 holds.
    const auto define = [&grade](int Linha, const QString& Vencimento, const QString& Valor) {
        QStringList& l = grade[Linha];
        while (l.size() < 3)
            l << QString();
        l[1] = Vencimento;
        l[2] = Valor;
    };
    int linha = 1;
    if (entrada > 0)
        define(linha++, v.Texto(u"DtEntrada"_s), valorGrade(entrada));
    const int intervalo = inteiro(v.Texto(u"NeIntervalo"_s));
    const int diaEmissao = m_.FDataEmissao().isValid() ? m_.FDataEmissao().day() : 1;
    QDate data = formatoBR::lerData(v.Texto(u"DataInicial"_s));
    for (int k = 0; k < n && linha <= LinhasParcelas; ++k, ++linha) {
        if (intervalo > 0) {
            // The first installment already falls one interval after the start date: from 10/01
            // with 30 days, the dates are 09/02 and, in a non-leap year, 11/03.
            data = data.addDays(intervalo);
        } else {
            // The issue date's day in the month, or the month's last day.
            const QDate mes(data.year(), data.month(), 1);
            // An issue day of 31 with a start date in April gives 30/04. The month does not
            // advance between rounds, so several installments would share one date;
            // FValidaIntervalo refuses that combination beforehand.
            data = QDate(data.year(), data.month(), std::min(diaEmissao, mes.daysInMonth()));
        }
        // For 100.00 in 3 without interest or down payment, the rows are 33.33, 33.33 and 33.33 +
        // (100.00 - 99.99) = 33.34. With interest all rows stay equal.
        double valorParcela = parcela;
        // Without interest the last one takes the rounding difference.
        if (taxa == 0 && k == n - 1)
            valorParcela = parcela + (total - (entrada + n * parcela));
        define(linha, formatoBR::data(data), valorGrade(FArredondaFormato(2, valorParcela)));
    }
    // Blanks the rows left over from an earlier, longer plan, which would otherwise enter the sum.
    for (; linha <= LinhasParcelas; ++linha)
        define(linha, QString(), QString());
    v.DefinirGrade(kGradeParcelas, grade);

    // Sums the rows just written, down payment included, so TotalJuros shows everything to be
    // paid, interest and all.
    double soma = 0;
    for (const TLinhaParcela& p : Parcelas())
        if (!p.Valor.isEmpty())
            soma += numeroCelula(p.Valor);
    mostraValor("TotalJuros", soma);
}

// ---------------------------------------------------------------- fields of the page

void TReceberFormaPagamento::EntradaExit()
{
    // A down payment equal to the receivable is refused too, since nothing would be left to split.
    // Without a receivable value the warning appears even when the down payment is blank. Neither
    // case changes the typed text.
    const double aReceber = valor("ValorReceberParcela");
    if (aReceber != 0 && valor("Entrada") >= aReceber) {
        TMessageUtil::MostrarAlerta(u"Valor deverá ser menor que o valor a receber."_s);
        focaParcelas("Entrada");
    } else if (aReceber == 0) {
        TMessageUtil::MostrarAlerta(
            u"Para calculo do valor da entrada, é necessário informar o valor a receber."_s);
        focaParcelas("ValorReceberParcela");
    }
}

void TReceberFormaPagamento::DtEntradaExit()
{
    IVisaoFormaPagamento& v = m_.Visao();
    if (!v.Habilitado(u"DtEntrada"_s))
        return;
    const QString digitada = v.Texto(u"DtEntrada"_s);
    if (dataVazia(digitada)) {
        // An empty down-payment date takes the issue date, whereas an empty start date takes the
        // movement date.
        v.DefinirTexto(u"DtEntrada"_s, formatoBR::data(m_.FDataEmissao()));
        return;
    }
    const QString texto = FCompletaData(digitada);
    if (FDataValida(texto)) {
        v.DefinirTexto(u"DtEntrada"_s, texto);
        return;
    }
    TMessageUtil::MostrarAlerta(u"Data inválida."_s);
    v.DefinirTexto(u"DtEntrada"_s, QString());
    focaParcelas("DtEntrada");
}

void TReceberFormaPagamento::TabParcelasShow()
{
    // Fills the date just when it is empty, so one typed earlier survives a change of page.
    if (dataVazia(m_.Visao().Texto(u"DataInicial"_s)))
        m_.Visao().DefinirTexto(u"DataInicial"_s, formatoBR::data(dataMovimento()));
}

void TReceberFormaPagamento::PLimpaParcelas()
{
    IVisaoFormaPagamento& v = m_.Visao();
    // DataInicial and NeIntervalo are not in this list, so they keep their contents for the next
    // plan.
    for (const char* c : {"ValorReceberParcela", "TxJuros", "DtEntrada", "Entrada", "QuantParc", "ParJuros",
                          "ParcelaFix", "TotalParcelas", "TotalJuros"})
        v.DefinirTexto(QString::fromLatin1(c), QString());
    QList<QStringList> grade = v.Grade(kGradeParcelas);
    for (int l = 1; l < grade.size() && l <= LinhasParcelas; ++l)
        for (int c = 1; c < grade[l].size() && c <= 2; ++c)
            grade[l][c].clear();
    v.DefinirGrade(kGradeParcelas, grade);
    v.DefinirLinhaAtual(kGradeParcelas, 1);
    v.Habilitar(kGradeParcelas, false);
    // Back to hand-typed rows: until "Gerar" runs again, FValidaParcelas takes the receivable
    // value from the grid.
    parcelasGeradas_ = false;
}

void TReceberFormaPagamento::btnLimparParcelasClick()
{
    PLimpaParcelas();
    m_.PAtualizaTotais();
    if (m_.Visao().Habilitado(u"ValorReceberParcela"_s))
        m_.Visao().Focar(u"ValorReceberParcela"_s);
}

// ---------------------------------------------------------------- the grid

double TReceberFormaPagamento::FSomaParcelas() const
{
    // Counts rows that have both a date and a value; an amount without a due date is left out. A
    // value that is not a number raises the conversion error.
    double soma = 0;
    for (const TLinhaParcela& p : Parcelas())
        if (!dataVazia(p.Vencimento) && !p.Valor.isEmpty())
            soma += numeroCelula(p.Valor);
    return soma;
}

// Checks one row, numbered from 1, and writes the completed date back into its cell. Each refusal
// shows its message and returns the grid to that row.
bool TReceberFormaPagamento::FValidaVencimento(int Linha)
{
    IVisaoFormaPagamento& v = m_.Visao();
    const auto recusa = [&](const QString& Msg, const QString& Titulo) {
        if (Titulo.isEmpty())
            TMessageUtil::MostrarAlerta(Msg);
        else
            TMessageUtil::MostrarAlerta(Msg, nullptr, Titulo);
        v.DefinirLinhaAtual(kGradeParcelas, Linha);
        return false;
    };
    // This copy predates the rewriting below. A row beyond its end reads as empty and is refused
    // as an invalid date.
    const QList<TLinhaParcela> parcelas = Parcelas();
    const TLinhaParcela p = parcelas.value(Linha - 1);
    if (dataVazia(p.Vencimento))
        return recusa(u"Data inválida."_s, {});
    const QString texto = FCompletaData(p.Vencimento);
    if (!FDataValida(texto)) {
        // The unreadable text is replaced with today's date, yet the row is still refused, so the
        // user has to confirm or correct it.
        DefinirParcela(Linha, formatoBR::data(relogio::hoje()), p.Valor);
        return recusa(u"Data inválida."_s, {});
    }
    DefinirParcela(Linha, texto, p.Valor);
    const QDate data = formatoBR::lerData(texto);
    // Dates before the issue date are refused when the document issues an NF and generates
    // receivables, unless the parameter allows them; the parameter is read last, for such dates
    // alone.
    if (m_.Entrada().EmiteNF && m_.FGeraReceber() && data < m_.FDataEmissao() &&
        !configuracoesFiscais::FPermiteDataReceberRetroativa(m_.Conexao()))
        return recusa(u"Data vencimento não pode ser menor que a data atual."_s, kAtencao);
    // Due dates must rise strictly from row to row: 10/03 after 10/03 is refused. An empty row
    // above is refused as well, which prevents gaps; an unreadable one skips the comparison.
    if (Linha >= 2) {
        const QString anterior = parcelas.value(Linha - 2).Vencimento;
        if (dataVazia(anterior))
            return recusa(u"Informe data anterior."_s, kAtencao);
        const QDate dataAnterior = formatoBR::lerData(FCompletaData(anterior));
        if (dataAnterior.isValid() && data <= dataAnterior)
            return recusa(u"Data vencimento não pode ser menor ou igual a data anterior."_s, kAtencao);
    }
    return true;
}

// Enter on a due date moves to the value in the same row, or stays in the date column when the
// date is refused.
bool TReceberFormaPagamento::EnterVencimento(int& Linha, int& Coluna)
{
    if (!FValidaVencimento(Linha)) {
        Coluna = 1;
        return false;
    }
    Coluna = 2;
    return true;
}

// True means the cursor moved to the next row's due date. The last row also returns false, though
// its value was accepted and reformatted.
bool TReceberFormaPagamento::EnterValor(int& Linha, int& Coluna)
{
    const TLinhaParcela p = Parcelas().value(Linha - 1);
    if (p.Valor.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Informe valor da parcela."_s, nullptr, u"Informação"_s);
        return false;
    }
    const double v = numeroCelula(p.Valor);
    if (v <= 0) {
        TMessageUtil::MostrarAlerta(u"O valor da parcela deve ser maior que zero."_s);
        DefinirParcela(Linha, p.Vencimento, QString());
        return false;
    }
    DefinirParcela(Linha, p.Vencimento, valorGrade(v));
    if (Linha < LinhasParcelas) {
        ++Linha;
        Coluna = 1;
        return true;
    }
    return false;
}

// Dates are checked first, row by row, then the sum against the receivable value; the first
// problem ends the check.
bool TReceberFormaPagamento::FValidaParcelas()
{
    IVisaoFormaPagamento& v = m_.Visao();
    for (int linha = 1; linha <= LinhasParcelas; ++linha) {
        const TLinhaParcela p = Parcelas().value(linha - 1);
        // Skips rows with neither date nor value. A value without a date goes on and is refused
        // for its empty date.
        if (dataVazia(p.Vencimento) && p.Valor.isEmpty())
            continue;
        if (!FValidaVencimento(linha)) {
            focoGrade_ = true;
            m_.PMostraAbaReceber(u"TabParcelas"_s);
            v.Focar(kGradeParcelas);
            v.DefinirLinhaAtual(kGradeParcelas, linha);
            focoGrade_ = false;
            return false;
        }
    }
    // Rows typed by hand define the receivable: 50.00 and 70.00 set it to 120.00, which the
    // comparison below then finds matching.
    if (!parcelasGeradas_)
        DefinirValorReceberParcela(FArredondaFormato(2, FSomaParcelas()));
    const double aReceber = valor("ValorReceberParcela");
    if (aReceber != 0) {
        double soma = 0;
        for (const TLinhaParcela& p : Parcelas())
            if (!p.Valor.isEmpty())
                soma += numeroCelula(p.Valor);
        const double esperado = FArredondaFormato(2, FTruncaDecimais(2, aReceber));
        // Takes the interest out before comparing: 1152.38 - 152.38 = 1000.00, the receivable in
        // the 10% example. The final rounding clears the subtraction's floating-point residue,
        // which would make the exact comparison fail.
        const double obtido = FArredondaFormato(2, FTruncaDecimais(2, soma) - valor("TotalParcelas"));
        if (esperado != obtido) {
            TMessageUtil::MostrarAlerta(u"A soma das parcelas deverá ser igual ao valor do receber."_s);
            focaParcelas("ValorReceberParcela");
            return false;
        }
    }
    return true;
}
