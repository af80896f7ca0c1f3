/*
 * Does the arithmetic behind currency conversion, purchase totals, due dates and late charges, and
 * leaves the SQL to TConsultasMoedaJuros and the stored settings to TParametrosBO. A conversion
 * passes through the national currency and takes both the quote and its direction from the main
 * database, while the routines that receive a connection or query work on that one. The
 * late-charge settings are one process-wide set: PCarregaParametrosJuros has to fill
 * ParametrosJuros() before PCalculaJuros runs, since a set still at its zeros charges nothing.
 * Routines that search a query use its cursor as part of their result, so the caller's current row
 * matters.
 */
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "params/parametros_bo.h"
#include "rotinas/financeiro/consultas_moeda_juros.h"
#include "params/financeiro/pararec.h"

#include <QMap>
#include <QPair>
#include <cmath>

namespace {

// The pivot of every conversion: quotes are read as foreign against this code, so a pair without
// it takes two steps.
const QString kMoedaNacionalCodigo = QStringLiteral("01");

QDateTime dataDoTextoMoeda(const QString& Data)
{
    return conversaoTexto::converterData(Data).startOfDay();
}

QString dataOuMovimentoMoeda(const QString& Data)
{
    return Data.isEmpty() ? ValoresLogin().DataMovimento : Data;
}

// Whole days from `de` to `ate`, the fraction cut off.
int diasEntreDatas(const QDateTime& de, const QDateTime& ate)
{
    return static_cast<int>(std::trunc(static_cast<double>(de.msecsTo(ate)) / 86400000.0));
}

// Day `dia` of the month, lowered until the month has it.
QDate diaDoMesVencimento(int ano, int mes, int dia)
{
    // Without this check a day below 1 would never become valid in the loop below, which only
    // counts down. Day 31 in February 2023 goes 31, 30, 29, 28 and stops there.
    if (dia < 1)
        throw EConvertError(QStringLiteral("Dia de vencimento inválido: %1.").arg(dia));
    while (!QDate::isValid(ano, mes, dia))
        --dia;
    return QDate(ano, mes, dia);
}

// One conversion between the national currency and a foreign one.
double converterComNacional(const QString& estrangeira, bool paraNacional, const QString& Data, double Valor)
{
    // The quote is never 0 here, because FCotacaoMoeda replaces a missing or tiny one by 1, so the
    // division below has a usable divisor.
    const double cotacao = FCotacaoMoeda(estrangeira, Data);
    QString multDiv;
    PRetornaMultDiv(estrangeira, multDiv);
    const bool multiplica = multDiv == QLatin1String("M");
    // "M" multiplies on the way to the national currency and divides on the way back; any other
    // mark, an empty one included, does the reverse. With "M" and a quote of 5, 10 foreign become
    // 50 national, and 50 national become 10 foreign.
    return (multiplica == paraNacional) ? Valor * cotacao : Valor / cotacao;
}

}  // namespace

double FConverteMoeda(const QString& MoedaOrigem, const QString& MoedaDestino, const QString& Data, double Valor)
{
    if (MoedaOrigem == MoedaDestino || MoedaOrigem.isEmpty() || MoedaDestino.isEmpty())
        return Valor;
    const QString data = dataOuMovimentoMoeda(Data);
    // Each nested call has the national code on one side, so the recursion ends after one level.
    // The date is resolved beforehand, so both steps use quotes of the same day.
    if (MoedaOrigem != kMoedaNacionalCodigo && MoedaDestino != kMoedaNacionalCodigo)
        return FConverteMoeda(kMoedaNacionalCodigo, MoedaDestino, data, FConverteMoeda(MoedaOrigem, kMoedaNacionalCodigo, data, Valor));
    if (MoedaDestino == kMoedaNacionalCodigo)
        return converterComNacional(MoedaOrigem, true, data, Valor);
    return converterComNacional(MoedaDestino, false, data, Valor);
}

double FConverteValorMoeda(const QString& MoedaOrigem, const QString& MoedaDestino, const QString& Data, double Valor)
{
    return FConverteMoeda(MoedaOrigem, MoedaDestino, Data, Valor);
}

double FConverteMoedaValor(const QString& MoedaOrigem, const QString& MoedaDestino, const QString& Data, double Valor)
{
    return FConverteMoeda(MoedaOrigem, MoedaDestino, Data, Valor);
}

double FConverteValorItem(const QString& MoedaOrigem, const QString& MoedaDestino, const QString& Data, double Valor,
                          double Cotacao)
{
    Q_UNUSED(Cotacao);
    return FConverteMoeda(MoedaOrigem, MoedaDestino, Data, Valor);
}

double FCotacaoMoeda(const QString& CodMoeda, const QString& Data)
{
    const QDateTime data = dataDoTextoMoeda(Data);
    const double cotacao = TConsultasMoedaJuros::Cotacao(dbMovanta::atual(), CodMoeda, data);
    // The rounding serves only the test: 0.00004 rounds to 0 at 4 places and gives 1, while
    // 0.00006 is returned with its full precision.
    return FArredonda(4, cotacao) == 0 ? 1.0 : cotacao;
}

void PRetornaMultDiv(const QString& CodMoeda, QString& MultDiv)
{
    MultDiv = TConsultasMoedaJuros::MultDiv(dbMovanta::atual(), CodMoeda);
}

double FTotalOrdemCompra(TSQLConnection* Conexao, const QString& NumeroOC)
{
    const QList<TConsultasMoedaJuros::TItemOrdemCompra> itens = TConsultasMoedaJuros::ItensOrdemCompra(Conexao, NumeroOC);
    // Leaves before the header is read, so the freight and charges of an order without items do
    // not count either.
    if (itens.isEmpty())
        return 0;

    // The running total of each branch and delivery date, rounded after
    // every item.
    QMap<QPair<QString, QString>, double> grupos;
    for (const TConsultasMoedaJuros::TItemOrdemCompra& i : itens) {
        // The key is the first 2 characters of the branch and the first 10 of the delivery date,
        // so items that differ only beyond those share one running total.
        const QPair<QString, QString> grupo(i.CodEmpresa.left(2), i.DtEntrega.left(10));
        const double quantidade = i.Quantidade;
        // The price is taken as national and turned into the item's currency at the quote of the
        // session's movement date, so the same order can total differently on another day.
        const double preco = FConverteValorItem(kMoedaNacionalCodigo, i.CodMoeda, ValoresLogin().DataMovimento,
                                                i.PrecoUnit, i.Cotacao);
        // The discount is an amount per unit, taken off before IPI. With 10 units at 5.00, a
        // discount of 0.50 and IPI of 10, the net is 50 - 5 = 45 and the item 1.10 * 45 = 49.50.
        const double liquido = quantidade * preco - quantidade * i.Desconto;
        const double item = (i.AliqIPI / 100 + 1) * liquido;
        grupos[grupo] = FArredonda(2, grupos.value(grupo) + item);
    }

    const TConsultasMoedaJuros::TCabecalhoOrdemCompra cabecalho =
        TConsultasMoedaJuros::CabecalhoOrdemCompra(Conexao, NumeroOC);
    // Only the group totals were rounded; the sum and the header amounts added below are not
    // rounded again.
    double total = 0;
    for (double g : std::as_const(grupos))
        total += g;
    if (cabecalho.CifFob == QLatin1String("F"))
        total += cabecalho.VlrFrete;
    total += cabecalho.Encargos;
    total += cabecalho.ICMSubstit;
    total -= cabecalho.DescontoVlr;
    return total;
}

bool FAbreDocuRecDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                     const QString& CodDocto, const QString& Dt_Emissao, const QString& NossoNumero,
                     const QString& NumDocOrig)
{
    // An empty date travels as a null variant beside its text. A filled one is converted first, so
    // a malformed date raises before the query is touched.
    const QVariant emissao = Dt_Emissao.isEmpty() ? QVariant() : QVariant(dataDoTextoMoeda(Dt_Emissao));
    return TConsultasMoedaJuros::AbreDocuRec(Query, CodEmpresa, CodCliente, TipoDocto, CodDocto, Dt_Emissao, emissao,
                                             NossoNumero, NumDocOrig);
}

bool FAbreMoviRecDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                     const QString& CodDocto, const QString& TipoMov, const QString& Dt_Movimento,
                     const QString& NumOrd)
{
    const QVariant movimento = Dt_Movimento.isEmpty() ? QVariant() : QVariant(dataDoTextoMoeda(Dt_Movimento));
    return TConsultasMoedaJuros::AbreMoviRec(Query, CodEmpresa, CodCliente, TipoDocto, CodDocto, TipoMov,
                                             Dt_Movimento, movimento, NumOrd);
}

int FProximoNossoNumero()
{
    return TConsultasMoedaJuros::ProximoNossoNumero(dbMovanta::atual());
}

QDateTime FVencimentoDiaFixo(int Dia, int Dias, const QString& Data)
{
    const QDate base = conversaoTexto::converterData(dataOuMovimentoMoeda(Data)).addDays(Dias);
    // The comparison is strict, so a base already on day Dia moves to the next month. From
    // 20/01/2023 with 15 days the base is 04/02/2023: Dia 10 gives 10/02/2023, and Dia 4 gives
    // 04/03/2023.
    if (base.day() < Dia)
        return diaDoMesVencimento(base.year(), base.month(), Dia).startOfDay();
    const QDate proximo = QDate(base.year(), base.month(), 1).addMonths(1);
    return diaDoMesVencimento(proximo.year(), proximo.month(), Dia).startOfDay();
}

// Steps one calendar day at a time and keeps the time of day of Data. The holiday reader is
// created once for the whole search, and weekends are skipped before it is asked.
QDateTime FProximoDiaUtil(TSQLConnection* Conexao, const QDateTime& Data)
{
    TConsultasMoedaJuros::TFeriados feriados(Conexao);
    for (QDateTime dia = Data;; dia = dia.addDays(1)) {
        const int semana = dia.date().dayOfWeek();
        if (semana == Qt::Saturday || semana == Qt::Sunday)
            continue;
        const bool feriado = feriados.Feriado(dia.date().toString(QStringLiteral("dd/MM")));
        if (!feriado)
            return dia;
    }
}

// Returns a reference to the single static set, so loading or changing it affects every later
// interest calculation in the process.
RegParamJuros& ParametrosJuros()
{
    static RegParamJuros parametros;
    return parametros;
}

void PCarregaParametrosJuros(TSQLConnection* Conexao, RegParamJuros& Parametros)
{
    const auto pararec = TParametrosBO::NovaInstancia(Conexao)->BuscaPararec();
    // Resets the set before testing for a row, so values from an earlier load do not survive when
    // there are no parameters.
    Parametros = RegParamJuros();
    if (!pararec)
        return;
    Parametros.TipoDiasJuros = pararec->GetTipodiasjuros();
    Parametros.TaxaJuros = pararec->GetTaxajuros();
    // The grace is counted in whole days.
    Parametros.CarenciaJuros = static_cast<double>(qRound64(pararec->GetCarenciajuros()));
    Parametros.JurosVmDolar = pararec->GetJurosvmdolar();
    Parametros.TipoJuros = pararec->GetTipojuros();
    Parametros.UsarDtMov = pararec->GetUsardtmov();
    Parametros.SugereJuros = pararec->GetSugerejuros();
}

void PCalculaJuros(const QString& Situacao, const QString& CodEmpresa, const QString& TipoDocto,
                   const QDateTime& Vencimento, const QDateTime& Pagamento, double Valor, const QString& CodDocto,
                   const QString& CodCliente, TSQLConnection* Conexao, RegJuros& Resultado)
{
    // Cleared first, so each early return below hands back zero interest, fine and days, whatever
    // the caller had in it.
    Resultado = RegJuros();
    const RegParamJuros& p = ParametrosJuros();
    if (p.TaxaJuros == 0 && p.JurosVmDolar == 0)
        return;

    // The due date moves to a business day before the grace is added, and the sum moves again.
    // Without holidays, a bill due Saturday 07/01/2023 with 5 grace days goes to 09/01, then
    // 14/01, then Monday 16/01. Paid on the 16th it owes nothing; paid on the 17th it owes 10
    // days, counted from the 7th.
    QDateTime limite = FProximoDiaUtil(Conexao, Vencimento);
    limite = FProximoDiaUtil(Conexao, limite.addDays(static_cast<qint64>(std::trunc(p.CarenciaJuros))));

    int dias = 0;
    if (Situacao == QLatin1String("3") && p.TipoDiasJuros == QLatin1String("1")) {
        if (Pagamento < limite)
            return;
        QDateTime ultimo = TConsultasMoedaJuros::UltimaLiquidacao(Conexao, CodEmpresa, TipoDocto, CodDocto, CodCliente);
        // A payment made before the limit does not bring the grace days into the count. With the
        // limit on 16/01, a last payment on 10/01 and this one on 20/01, 4 days are charged.
        if (ultimo.isValid() && ultimo < limite)
            ultimo = limite;
        if (ultimo.isValid() && ultimo < Pagamento)
            dias = diasEntreDatas(ultimo, Pagamento);
    } else if (limite < Pagamento) {
        // Counted from the due date itself: the grace only decides whether
        // interest applies.
        dias = diasEntreDatas(Vencimento, Pagamento);
    }

    // The monthly rate is spread over 30 days. At 3 percent on 1000 for 10 days, simple interest
    // is 3 / 30 / 100 * 1000 * 10 = 10.00 and compound about 9.90. Zero days give 0 both ways, and
    // the result is not rounded here.
    if (p.TipoJuros == QLatin1String("C"))
        Resultado.Juros = (std::pow(std::pow(1 + p.TaxaJuros / 100, 1.0 / 30), dias) - 1) * Valor;
    else
        Resultado.Juros = p.TaxaJuros / 30 / 100 * Valor * dias;
    // The fine is charged once, however many days have passed: 2 percent on 1000 is 20 for 1 day
    // or for 60.
    if (dias > 0)
        Resultado.Multa = p.JurosVmDolar / 100 * Valor;
    Resultado.Dias = dias;
}

bool FConciliacaoCartao(TSQLConnection* Conexao, const QString& CodEmpresa, bool Atualizar, const QString& Valor)
{
    // Created outside both try blocks, so a failure here reaches the caller without the prefixes
    // added below.
    const auto parametros = TParametrosBO::NovaInstancia(Conexao);
    if (Atualizar) {
        try {
            return parametros->GravaConciliacaoCartao(CodEmpresa, Valor);
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Erro ao atualizar parâmetro de conciliação de cartões. ") + MensagemDe(e));
        }
    }
    try {
        return parametros->RetornaConciliacaoCartao(CodEmpresa);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao verificar parâmetro de conciliação de cartões. ") + MensagemDe(e));
    }
}

bool FTipoCartao(TSQLConnection* Conexao, const QString& Codigo, int Tipo)
{
    const std::optional<int> tipo = TConsultasMoedaJuros::TipoCartao(Conexao, Codigo);
    // The empty optional is tested first, so an unknown code answers false even when Tipo is 0.
    return tipo && *tipo == Tipo;
}

// TipoCarteira is a zero-based position in the bank's list, not the code itself: bank "0399" with
// type 2 gives "09". Codes are kept as text because some need their leading zero.
void PCodigoCarteira(const QString& CodBanco, const QString& Layout, int TipoCarteira, QString& Codigo)
{
    struct Banco {
        const char* codigo;
        const char* layout;  // nullptr: any layout
        QList<const char*> tipos;
    };
    static const QList<Banco> bancos = {
        {"0001", nullptr, {"1", "2", "3", "4", "7"}},
        {"0033", nullptr, {"1", "3", "4", "5", "6"}},
        {"0756", "240", {"1", "1", "3"}},
        {"0756", "400", {"01", "02", "03"}},
        {"0021", nullptr, {"1", "3", "4", "5", "6", "7"}},
        {"0399", nullptr, {"01", "08", "09", "98"}},
        {"0389", nullptr, {"1", "2", "3", "5", "6", "8"}},
        {"0004", nullptr, {"1", "2", "4", "5"}},
        {"0104", nullptr, {"1", "2", "3", "4"}},
        {"0422", nullptr, {"1", "2"}},
    };
    for (const Banco& b : bancos) {
        // Bank and layout must match exactly, so "33" does not find "0033". A bank listed by
        // layout matches nothing under another layout, and the loop then ends with Codigo
        // unchanged.
        if (CodBanco != QLatin1String(b.codigo) || (b.layout && Layout != QLatin1String(b.layout)))
            continue;
        if (TipoCarteira >= 0 && TipoCarteira < b.tipos.size())
            Codigo = QString::fromLatin1(b.tipos[TipoCarteira]);
        // The first matching entry settles the search, even when the type is outside its list. An
        // entry without a layout would therefore hide later ones of the same bank.
        return;
    }
}

void FMensagemPeriodoCaixa(QString& Msg)
{
    Msg = QStringLiteral("O movimento atual não pode ser gerado porque sua data está fora do período de lançamento de "
                         "caixa configurado.  \rUtilize a rotina de \"Cadastro de parâmetros do caixa\" caso a "
                         "configuração esteja no modo automático ou a rotina \r\"Movimento – Período de lançamentos do "
                         "caixa\" caso a configuração esteja no modo manual.");
}

void PMostraMensagemPeriodoCaixa(const QString& Prefixo)
{
    QString msg;
    FMensagemPeriodoCaixa(msg);
    // The trim only decides whether there is text to show; the prefix itself is shown with its
    // spaces as given.
    if (!Prefixo.trimmed().isEmpty())
        msg = Prefixo + QLatin1Char('\r') + msg;
    TMessageUtil::MostrarInformacao(msg);
}

// Scans from the first row, whatever the current one, and on success leaves the cursor on the
// match, which FSaldoInicializado relies on. Condicao should only read the row, since moving the
// cursor would disturb the scan.
bool FLocalizaRegistro(TSQLQuery& Query, const std::function<bool(TSQLQuery&)>& Condicao)
{
    if (!Query.Active() || Query.IsEmpty())
        return false;
    const int linha = Query.RecNo();
    for (Query.First(); !Query.Eof(); Query.Next())
        if (Condicao(Query))
            return true;
    // Returns to the starting row by replaying steps from the top. Row numbers count from 1, so
    // row 3 takes two calls to Next.
    Query.First();
    for (int i = 1; i < linha && !Query.Eof(); ++i)
        Query.Next();
    return false;
}

bool FSaldoInicializado(TSQLQuery& SaldosT, const QString& Data)
{
    const QString filial = ValoresLogin().FilialLogada;
    const bool achou = FLocalizaRegistro(SaldosT, [&filial](TSQLQuery& q) {
        return q.FieldByName(QStringLiteral("CODEMPRESA")).AsString() == filial
            && q.FieldByName(QStringLiteral("SALDOINICIAL")).AsString() == QLatin1String("S");
    });
    if (!achou)
        return false;
    // Reads DATASALDO from the row the search stopped on, so nothing may move the query in
    // between. The comparison is strict: a Data equal to the balance date gives false.
    return dataDoTextoMoeda(Data) > SaldosT.FieldByName(QStringLiteral("DATASALDO")).AsDateTime();
}
