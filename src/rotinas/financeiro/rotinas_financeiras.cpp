/*
 * Computes order totals, payable installments, late interest and account balances, and translates
 * status and movement codes into fixed-width texts. Installments are first gathered in a list from
 * one of three sources, then the last one absorbs the rounding difference, and only then are rows
 * appended to the caller's data set. Both balance routines end in saldoNoDia, which derives the
 * month's values from the day it gets. The account formatting routines follow the mask kept in the
 * login session.
 */
#include "rotinas/financeiro/rotinas_financeiras.h"

#include "rotinas/financeiro/consultas_financeiras.h"

#include "core/datas/rotinas_data.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/rotinas_texto.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "rotinas/financeiro/rotinas_contabeis.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace {

// The places the order total is rounded to: the caller's, else the billing
// settings' price places, else 5.
int casasDoTotal(int Decimais)
{
    // Zero means "not given" both in the argument and in the settings, so a total rounded to whole
    // units cannot be asked for. Settings that are not available count as 0 too.
    if (Decimais != 0)
        return Decimais;
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
    const int casas = parafat ? static_cast<int>(parafat->GetDecimaisprecosproduto()) : 0;
    return casas != 0 ? casas : 5;
}

// An installment before it becomes a row. The value is kept unrounded, as the difference is
// settled over the whole list.
struct ParcelaGerada {
    QDateTime vencimento;
    double valor = 0;
};

// A missing column and a null both read as 0, which lets the installment code probe numbered
// columns without testing for them first.
int inteiroDoCampo(TSQLQuery& Query, const QString& Campo)
{
    TField* f = Query.FindField(Campo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

double realDoCampo(TSQLQuery& Query, const QString& Campo)
{
    TField* f = Query.FindField(Campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

QString textoData(const QDate& Data)
{
    return Data.toString(QStringLiteral("dd/MM/yyyy"));
}

// The balance of the accounts matching the pattern of Conta on Dia.
double saldoNoDia(TStoredProc& Proc, const QString& CodEmpresaIni, const QString& CodEmpresaFim, const QDate& Dia,
                  const QString& Conta)
{
    // Turns a partly filled mask into a LIKE prefix: "1.1.##.###" loses its placeholders, becomes
    // "1.1." and ends as "1.1.%". A "%" already typed is removed first so that exactly one
    // remains, at the end. An empty Conta gives "%", which matches all accounts.
    QString padrao = Conta;
    padrao.remove(QStringLiteral("#."));
    padrao.remove(QLatin1Char('#'));
    padrao.replace(QStringLiteral(".."), QStringLiteral("."));
    padrao.remove(QLatin1Char('%'));
    padrao += QLatin1Char('%');

    QString anoMes;
    FAnoMesLancamento(textoData(Dia), anoMes);
    // Reuses a parameter that exists and creates the others, so the same Proc can be called again
    // for another day or account.
    const auto define = [&Proc](const QString& Nome, const QVariant& Valor) {
        TParam* p = Proc.ParamByName(Nome);
        if (!p)
            p = &Proc.Params().CreateParam(ftUnknown, Nome, ptInput);
        p->Value = Valor;
    };
    define(QStringLiteral("CODEMPRESAINI"), CodEmpresaIni);
    define(QStringLiteral("CODEMPRESAFIM"), CodEmpresaFim);
    define(QStringLiteral("CONTAANAL"), padrao);
    // All three date values derive from Dia and so agree: for 15/03/2024 the month starts on
    // 01/03/2024 and ANOMESATUAL is "202403".
    define(QStringLiteral("PRIMEIRODIAMESATUAL"), FDataInvertida(textoData(QDate(Dia.year(), Dia.month(), 1))));
    define(QStringLiteral("DIAATUAL"), FDataInvertida(textoData(Dia)));
    define(QStringLiteral("ANOMESATUAL"), anoMes);
    Proc.ExecProc();
    // The output is there only after ExecProc; without such a parameter the balance is 0.
    TParam* saldo = Proc.ParamByName(QStringLiteral("SALDOATUAL"));
    return saldo ? saldo->AsFloat() : 0;
}

QString mascaraContabil()
{
    return ValoresLogin().MascaraContabil;
}

}  // namespace

// The caller's Query is reopened on the order's items and left closed, so any row it stood on is
// lost.
double FCalculaTotalPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           TSQLQuery& Query, bool AplicaDesconto, double DescontoPerc, double DescontoVlr,
                           double Frete, double DescontoExtra, double OutrasDespesas, double Seguro,
                           const QString& TipoFrete, int Decimais, bool SomaIPI)
{
    Q_UNUSED(SomaIPI);
    const int casas = casasDoTotal(Decimais);
    // Coupons keep a running total of two places whatever casas says; casas still applies to their
    // discount and final sum.
    const bool cupom = TipoPedido == QLatin1String("56");

    TConsultasFinanceiras::AbreItensPedido(Query, CodEmpresa, TipoPedido, CodPedido);

    // Truncation is a property of the coupon, asked once.
    const bool truncado =
        cupom && FCupomTruncado(CodEmpresa, CodPedido.left(2), CodPedido.mid(2, 6));
    double total = 0;
    for (; !Query.Eof(); Query.Next()) {
        // Rounding acts on the accumulated total after each item, not on the item alone, so it
        // cannot be moved out of the loop without changing results. With 10.00 so far and 3 x
        // 1.999, the sum 15.997 becomes 15.99 on a truncated coupon and 16.00 on a rounded one.
        const double soma = total + (Query.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat() -
                                     Query.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat()) *
                                        Query.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        if (!cupom)
            total = FArredonda(casas, soma);
        else
            total = truncado ? FTruncaDecimais(2, soma) : FArredonda(2, soma);
    }
    Query.Close();

    // The percentage amount is truncated to cents before being subtracted, and the fixed discounts
    // come off afterwards. For 99.99 at 5%, 4.9995 becomes 4.99 and leaves 95.00; fixed discounts
    // of 2.00 then give 93.00. Without AplicaDesconto the fixed discounts are ignored as well.
    if (AplicaDesconto)
        total = FArredonda(casas, FArredonda(casas, total - FTruncaDecimais(2, DescontoPerc * total / 100)) -
                                      (DescontoExtra + DescontoVlr));
    // Freight enters the total only for an empty type or types 2, 3 and 5. Insurance and other
    // expenses are added in all cases.
    const bool somaFrete = TipoFrete.isEmpty() || TipoFrete == QLatin1String("2") ||
                           TipoFrete == QLatin1String("3") || TipoFrete == QLatin1String("5");
    const double valor = FArredonda(casas, Seguro + OutrasDespesas + (somaFrete ? Frete : 0) + total);
    return FArredonda(casas, valor);
}

// Rows are added to what Parcelas already holds; nothing is cleared. Equal installments come first
// in precedence, then the numbered terms of CodPrazo, then the typed installments.
void PGeraParcelasPagar(TSQLQuery& CondPag, TClientDataSet& Parcelas, const QList<TParcelaDigitada>& Digitadas,
                        const QString& CodPrazo, const QString& DataEmissao, double Total, double Deducao,
                        const QString& CodDoctoBase)
{
    // A separate query on the same connection, so looking up CodPrazo does not disturb the
    // caller's CondPag. It must outlive prazo, which may point to it.
    TSQLQuery busca(CondPag.SQLConnection());
    TSQLQuery* prazo = &CondPag;
    if (!CodPrazo.isEmpty()) {
        TConsultasFinanceiras::AbrePrazo(busca, CodPrazo);
        if (busca.IsEmpty()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Código do prazo não cadastrado!\rContas a pagar não será gerado!"));
            return;
        }
        prazo = &busca;
    }
    // A closed or exhausted CondPag makes every setting read as 0, which leads to the typed
    // installments when CodPrazo is empty.
    const bool temPrazo = prazo->Active() && !prazo->Eof();
    const auto inteiro = [&](const QString& c) { return temPrazo ? inteiroDoCampo(*prazo, c) : 0; };

    const double liquido = Total - Deducao;
    const QDate emissao = conversaoTexto::converterData(DataEmissao);
    const double primeiraDigitada = Digitadas.isEmpty() ? 0 : Digitadas.first().Valor;
    const int numParcelas = inteiro(QStringLiteral("NUMPARCELAS"));
    const int vencerNoDia = inteiro(QStringLiteral("VENCERNODIA"));
    const int carencia = inteiro(QStringLiteral("CARENCIA"));

    QList<ParcelaGerada> parcelas;
    // A first typed value other than 0 rules out equal installments even when the term defines
    // them.
    if (numParcelas >= 1 && primeiraDigitada == 0) {
        const int intervalo = inteiro(QStringLiteral("INTERVALODIASPARCELAS"));
        int dias = 0;
        for (int i = 0; i < numParcelas; ++i) {
            // The base is taken before the interval is added, so the fixed-day calculation starts
            // from the emission date itself. Emitted on 01/03 with 30 days, the bases are 01/03,
            // 31/03 and 30/04, while without a fixed day the due dates are 31/03, 30/04 and 30/05.
            const QDate base = emissao.addDays(dias);
            dias += intervalo >= 1 ? intervalo : 30;
            ParcelaGerada p;
            p.vencimento = vencerNoDia >= 1 ? FVencimentoDiaFixo(vencerNoDia, carencia, textoData(base))
                                            : emissao.addDays(dias).startOfDay();
            p.valor = liquido / numParcelas;
            parcelas << p;
        }
    } else if (!CodPrazo.isEmpty()) {
        // The highest filled PRAZO sets the count, so gaps before it still produce installments:
        // 30, 0 and 90 days give three, the second counted from the emission date with no days
        // added. With none filled from 2 to 12 there is a single one.
        int n = 1;
        for (int k = 12; k >= 2; --k)
            if (inteiro(QStringLiteral("PRAZO%1").arg(k)) != 0) {
                n = k;
                break;
            }
        for (int k = 1; k <= n; ++k) {
            const int dias = inteiro(QStringLiteral("PRAZO%1").arg(k));
            const double percentual = realDoCampo(*prazo, QStringLiteral("PERCENT%1").arg(k));
            ParcelaGerada p;
            // A term with a fixed day still moves each installment by its
            // own days, and keeps its percentages: otherwise all of them
            // would fall due on one day.
            p.vencimento = vencerNoDia >= 1
                               ? FVencimentoDiaFixo(vencerNoDia, carencia, textoData(emissao.addDays(dias)))
                               : emissao.addDays(dias).startOfDay();
            // An installment without a percentage gets an equal share of the net value: of 1000 in
            // four, 50% gives 500 and a blank one 250. What the shares leave over or exceed goes
            // to the last installment below.
            p.valor = percentual != 0 ? percentual * liquido / 100 : liquido / n;
            parcelas << p;
        }
    } else {
        // The first typed installment is taken whatever its value; after it, the first value of 0
        // or less ends the list, and entries beyond that are ignored.
        for (int i = 0; i < Digitadas.size(); ++i) {
            if (i > 0 && Digitadas.at(i).Valor <= 0)
                break;
            parcelas << ParcelaGerada{conversaoTexto::converterData(Digitadas.at(i).Vencimento).startOfDay(),
                                      Digitadas.at(i).Valor};
        }
    }
    if (parcelas.isEmpty())
        return;

    // Sums the values as they look in cents and puts the difference on the last. For 100 in three,
    // 3 x 33.33 is 99.99, so the last gains 0.01 and the installments read 33.33, 33.33 and 33.34.
    // The list must not be empty here, which the return above ensures. Typed installments are
    // adjusted to the net value in the same way.
    double soma = 0;
    for (const ParcelaGerada& p : parcelas)
        soma += FArredonda(2, p.valor);
    parcelas.last().valor += FArredonda(2, liquido - soma);

    for (int i = 0; i < parcelas.size(); ++i) {
        Parcelas.Append();
        // Installments are told apart by a letter after the base number: "1234" gives "1234-A",
        // "1234-B" and so on.
        Parcelas.FieldByName(QStringLiteral("CodDocto"))
            .SetValue(CodDoctoBase + QLatin1Char('-') + QChar(char16_t(65 + i)));
        Parcelas.FieldByName(QStringLiteral("Dt_Vencimento")).SetValue(parcelas.at(i).vencimento);
        Parcelas.FieldByName(QStringLiteral("ValorDocto")).SetValue(parcelas.at(i).valor);
        Parcelas.Post();
    }
}

void PCalculaJurosMulta(const QString& Tipo, RegJuros& Resultado, double Valor, double TaxaMensal, double Dias,
                        double DiasCarencia, double PercMulta)
{
    Resultado.Juros = 0;
    Resultado.Multa = 0;
    // The last day of grace still costs nothing. Once it is passed, interest runs over all of
    // Dias, not just the days beyond the grace.
    if (DiasCarencia >= Dias)
        return;
    if (Tipo == QLatin1String("C"))
        Resultado.Juros = Valor * (std::pow(1 + TaxaMensal / 100, Dias / 30) - 1);
    else
        Resultado.Juros = Dias * Valor * TaxaMensal / 30 / 100;
    if (Dias > 0)
        Resultado.Multa = Valor * PercMulta / 100;
}

// Result is left untouched for a Tipo other than "R" and for an unknown code, so the caller must
// give it a value beforehand.
void FDescricaoSituacaoDocumento(const QString& Tipo, const QString& Situacao, QString& Result)
{
    if (Tipo != QLatin1String("R"))
        return;
    static const QStringList textos = {
        QStringLiteral("Aberto          "), QStringLiteral("Liquidado       "), QStringLiteral("Parc. Liquidado "),
        QStringLiteral("Cancelado       "), QStringLiteral("Em Protesto     "), QStringLiteral("Devolvido       "),
        QStringLiteral("Creditado       ")};
    bool ok = false;
    const int i = Situacao.toInt(&ok);
    // The length test refuses forms such as "01" or "+1", which the conversion alone would accept.
    // Codes start at 1, hence the shift: "3" reads the third text.
    if (ok && Situacao.size() == 1 && i >= 1 && i <= textos.size())
        Result = textos.at(i - 1);
}

namespace {

// The position is the movement code itself, shared by payables and receivables and matched by the
// string of natures below, so entries cannot be reordered or inserted. Each text is padded to 14
// characters.
const QStringList& textosMovimento()
{
    static const QStringList textos = {
        QStringLiteral("Devolucao     "), QStringLiteral("Entrada Docto."), QStringLiteral("Transferencia "),
        QStringLiteral("Protesto      "), QStringLiteral("Liq. Total    "), QStringLiteral("Liq. Parcial  "),
        QStringLiteral("Prorrogacao   "), QStringLiteral("Cancelamento  "), QStringLiteral("Estorno Liq.  "),
        QStringLiteral("Devolução     ")};
    return textos;
}

// The movement code's position in the table (0 to 9), or -1.
int indiceMovimento(const QString& Tipo, int Digitos)
{
    // The exact length separates the two codings: payables use "5" and receivables "05" for the
    // same entry. Checking each character refuses signs and blanks that toInt would let through.
    if (Tipo.size() != Digitos)
        return -1;
    for (QChar c : Tipo)
        if (!c.isDigit())
            return -1;
    const int i = Tipo.toInt();
    return i <= 9 ? i : -1;
}

}  // namespace

// Unlike the document status, an unknown code still overwrites Result, with a text of its own.
void FDescricaoMovimentoPagar(const QString& Tipo, QString& Result)
{
    const int i = indiceMovimento(Tipo, 1);
    Result = i >= 0 ? textosMovimento().at(i) : QStringLiteral("Indefinido ???");
}

void FDescricaoMovimentoReceber(const QString& Tipo, QString& Result)
{
    const int i = indiceMovimento(Tipo, 2);
    Result = i >= 0 ? textosMovimento().at(i) : QStringLiteral("Indefinido ???");
}

void FNaturezaMovimentoReceber(const QString& Tipo, QString& Result)
{
    // One letter for each movement code, by position: "05" gives "C" and "08" gives "D". A blank
    // means the movement has no nature, the same answer as for an unknown code.
    static const QString naturezas = QStringLiteral("CD  CCDCD ");
    const int i = indiceMovimento(Tipo, 2);
    Result = i >= 0 ? QString(naturezas.at(i)) : QStringLiteral(" ");
}

double FSaldoContaContabil(TStoredProc& Proc, const QString& CodEmpresaIni, const QString& CodEmpresaFim,
                           const QString& Data, const QString& Conta)
{
    // A text that is no date gives 0 without running the procedure, so the caller cannot tell it
    // from a real zero balance.
    const std::optional<QDate> dia = conversaoTexto::lerData(Data);
    if (!dia)
        return 0;
    return saldoNoDia(Proc, CodEmpresaIni, CodEmpresaFim, *dia, Conta);
}

double FSaldoContaDiaAnterior(TStoredProc& Proc, const QString& CodEmpresaIni, const QString& CodEmpresaFim,
                              const QString& Data, const QString& Conta)
{
    const std::optional<QDate> dia = conversaoTexto::lerData(Data);
    if (!dia)
        return 0;
    // Stepping back before the month is derived matters on the first day: 01/03/2024 asks for
    // 29/02/2024, with the month's start and year-month those of February.
    return saldoNoDia(Proc, CodEmpresaIni, CodEmpresaFim, dia->addDays(-1), Conta);
}

void FPrefixoContaNivel(const QString& Conta, int Nivel, QString& Result)
{
    const QString mascara = mascaraContabil();
    const QString inicio = mascara.left(20);
    qsizetype tamanho = 0;
    for (int k = 0; k < Nivel; ++k) {
        const qsizetype ponto = inicio.indexOf(QLatin1Char('.'), tamanho);
        if (ponto < 0)
            break;
        tamanho = ponto + 1;
    }
    Result = (Conta.left(tamanho) + QLatin1Char('%')).left(mascara.size());
}

void FFormataContaMascara(const QString& Conta, QString& Result)
{
    const QString digitos = FFiltraDigitos(Conta);
    qsizetype proximo = 0;
    Result.clear();
    for (QChar c : mascaraContabil()) {
        if (c == QLatin1Char('.'))
            Result += QLatin1Char('.');
        else
            Result += proximo < digitos.size() ? digitos.at(proximo++) : QLatin1Char('#');
    }
}

int FGrauConta(const QString& Conta)
{
    if (!Conta.contains(QLatin1Char('.')))
        return 1;
    int grau = 1;
    for (qsizetype i = 1; i < Conta.size(); ++i) {
        const QChar c = Conta.at(i);
        if (c == QLatin1Char('.'))
            ++grau;
        else if (!c.isDigit())
            break;
    }
    return grau;
}

// The mask with its points kept and a space in every other place, so the text has the mask's
// length.
void FMascaraContaVazia(QString& Result)
{
    Result.clear();
    for (QChar c : mascaraContabil())
        Result += c == QLatin1Char('.') ? QLatin1Char('.') : QLatin1Char(' ');
}
