#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class TSQLConnection;
class TSQLQuery;

// The money-related lookups of the shared routine library: currencies,
// purchase-order totals, receivables, bank numbers, due dates and business
// days, interest and fine of a late receivable, card settings, collection
// portfolios, the cash posting period and the started cash balance. Dates
// given as text are "dd/mm/yyyy"; one that does not convert raises
// EConvertError. Values always reach the database as bound parameters.

// Currencies: "01" is the national one; the others have their quotes by date
// in VLMOEDA and in IDENMOE whether the quote multiplies ("M") or divides.
// Valor in MoedaDestino: unchanged when both codes are equal or either is
// empty; between two foreign currencies through "01"; an empty Data means the
// session's movement date.
double FConverteMoeda(const QString& MoedaOrigem, const QString& MoedaDestino, const QString& Data, double Valor);
double FConverteValorMoeda(const QString& MoedaOrigem, const QString& MoedaDestino, const QString& Data, double Valor);
double FConverteMoedaValor(const QString& MoedaOrigem, const QString& MoedaDestino, const QString& Data, double Valor);
// As FConverteMoeda; the item's own quote is not used.
double FConverteValorItem(const QString& MoedaOrigem, const QString& MoedaDestino, const QString& Data, double Valor,
                          double Cotacao);
// The latest quote of the currency on or before Data, read on the main
// database (DbMovanta); 1 when there is none or it rounds to 0.
double FCotacaoMoeda(const QString& CodMoeda, const QString& Data);
// IDENMOE.MultDiv of the currency; empty when it has no row.
void PRetornaMultDiv(const QString& CodMoeda, QString& MultDiv);

// The total of a purchase order: its items summed per branch and delivery
// date (each item's net value with IPI added to the group's running total,
// rounded to 2 after every item), plus freight when it is FOB ("F"), charges
// and ICMS ST, less the discount. An order without items totals 0.
double FTotalOrdemCompra(TSQLConnection* Conexao, const QString& NumeroOC);

// The newer screens' twins of FAbreDocuRec and FAbreMoviRec: the same
// filters, each only when given, the code compared as given. In
// FAbreMoviRecDbx the branch carries the "Where", so a caller that gives a
// later filter gives the branch too.
bool FAbreDocuRecDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                     const QString& CodDocto, const QString& Dt_Emissao, const QString& NossoNumero,
                     const QString& NumDocOrig);
bool FAbreMoviRecDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                     const QString& CodDocto, const QString& TipoMov, const QString& Dt_Movimento,
                     const QString& NumOrd);

// The next bank number (generator G_NOSSONUMERO, on the main database); each
// call consumes one.
int FProximoNossoNumero();

// Day Dia of the month of Data + Dias when that day is still ahead, else of
// the next month; a day the month lacks becomes its last day. An empty Data
// means the session's movement date.
QDateTime FVencimentoDiaFixo(int Dia, int Dias, const QString& Data);
// The first day on or after Data that is neither Saturday, Sunday nor a
// holiday of FERIADOS (kept as "dd/mm", so every holiday recurs each year).
QDateTime FProximoDiaUtil(TSQLConnection* Conexao, const QDateTime& Data);

// The interest parameters of the receivables, from the parameters facade.
struct RegParamJuros {
    QString TipoDiasJuros;  // "1": a partly settled bill counts from its last payment
    double TaxaJuros = 0;   // monthly interest rate, percent
    double CarenciaJuros = 0;  // grace days
    double JurosVmDolar = 0;   // fine, percent
    QString TipoJuros;      // "C": compound
    QString UsarDtMov;
    QString SugereJuros;
};
// The interest and fine of a late receivable.
struct RegJuros {
    double Juros = 0;
    double Multa = 0;
    int Dias = 0;
};
// The library's one set of interest parameters: the screens that compute
// interest load it and PCalculaJuros reads it.
RegParamJuros& ParametrosJuros();
// Loads the receivables parameters through the facade on the connection
// given (zeros and empty texts when there are none).
void PCarregaParametrosJuros(TSQLConnection* Conexao, RegParamJuros& Parametros);
// The interest and fine of a receivable due on Vencimento and paid on
// Pagamento. Nothing is charged up to the grace limit (the next business day
// after the due date, plus the grace days, moved again to a business day);
// after it the days count from the due date, or, for a partly settled bill
// (Situacao "3") when TipoDiasJuros is "1", from its last payment that was
// not reversed. The fine applies whenever a day is charged.
void PCalculaJuros(const QString& Situacao, const QString& CodEmpresa, const QString& TipoDocto,
                   const QDateTime& Vencimento, const QDateTime& Pagamento, double Valor, const QString& CodDocto,
                   const QString& CodCliente, TSQLConnection* Conexao, RegJuros& Resultado);

// The checkout's card-reconciliation switch, through the parameters facade
// on the connection given: with Atualizar, stores Valor for the branch
// (True when a row changed); otherwise True when the branch's (or, without a
// branch, the first) row holds "S". A database without the column answers
// False. Failures raise "Erro ao atualizar parâmetro de conciliação de
// cartões. " or "Erro ao verificar parâmetro de conciliação de cartões. "
// and the cause.
bool FConciliacaoCartao(TSQLConnection* Conexao, const QString& CodEmpresa, bool Atualizar, const QString& Valor);
// True when the card or agreement exists and its CARTCON.TIPO is Tipo.
bool FTipoCartao(TSQLConnection* Conexao, const QString& Codigo, int Tipo);
// The code a bank (four digits) expects for the account's portfolio type;
// Codigo is left as it was for a bank, layout or type the banks do not have.
void PCodigoCarteira(const QString& CodBanco, const QString& Layout, int TipoCarteira, QString& Codigo);

// The message about a movement outside the cash posting period, and its
// display as information, after Prefixo and a line break when Prefixo has text.
void FMensagemPeriodoCaixa(QString& Msg);
void PMostraMensagemPeriodoCaixa(const QString& Prefixo);

// Moves the query to its first row that satisfies Condicao; when none does,
// the query stays on the row it was on. True when found.
bool FLocalizaRegistro(TSQLQuery& Query, const std::function<bool(TSQLQuery&)>& Condicao);
// True when SaldosT (an open query of SALDOST) holds the logged branch's row
// with SALDOINICIAL "S" and Data lies after its DATASALDO. The query is left
// on that row when there is one.
bool FSaldoInicializado(TSQLQuery& SaldosT, const QString& Data);
