/*
 * Reads what the currency, interest and receivables calculations need from the database. Most
 * methods run a query of their own and close it before answering with plain values, so nothing
 * stays open behind them. AbreDocuRec and AbreMoviRec differ: they rebuild the statement of the
 * caller's query from the filters that are not empty and leave it open on the rows found.
 * TFeriados keeps one prepared question for as long as it lives and asks it day by day, through
 * the run's cache.
 */
#include "rotinas/financeiro/consultas_moeda_juros.h"

#include "core/db/cache_execucao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QPair>

// Uses the latest quotation dated on or before Data: with quotations on the 1st and the 10th, the
// 5th gets that of the 1st. A later quotation is never used.
double TConsultasMoedaJuros::Cotacao(TCustomConnection* Conexao, const QString& CodMoeda, const QDateTime& Data)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select ValorCotacao From VlMoeda Where CodMoeda = :PCodMoeda")
            << QStringLiteral("And DataCotacao = (Select Max(DataCotacao) From VlMoeda VM2")
            << QStringLiteral("Where VM2.CodMoeda = VlMoeda.CodMoeda And VM2.DataCotacao <= :PData)");
    q.ParamByName(QStringLiteral("PCodMoeda")).SetAsString(CodMoeda);
    q.ParamByName(QStringLiteral("PData")).SetAsDateTime(Data);
    q.Open();
    // With no quotation up to that date the answer is 0.0, the same as a stored zero. A caller
    // that divides by it has to check first.
    const double cotacao = q.Eof() ? 0.0 : q.FieldByName(QStringLiteral("ValorCotacao")).AsFloat();
    q.Close();
    return cotacao;
}

QString TConsultasMoedaJuros::MultDiv(TCustomConnection* Conexao, const QString& CodMoeda)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select MultDiv From IdenMoe Where CodMoeda = :PCodMoeda");
    q.ParamByName(QStringLiteral("PCodMoeda")).SetAsString(CodMoeda);
    q.Open();
    // A currency with no row gives an empty text rather than a failure.
    const QString multDiv = q.Eof() ? QString() : q.FieldByName(QStringLiteral("MultDiv")).AsString();
    q.Close();
    return multDiv;
}

// Copies the order's items into a list, so the caller can go through them after the query is
// closed. The sort puts items of the same company and delivery date next to each other. An order
// without items gives an empty list.
QList<TConsultasMoedaJuros::TItemOrdemCompra> TConsultasMoedaJuros::ItensOrdemCompra(TSQLConnection* Conexao,
                                                                                     const QString& NumeroOC)
{
    TSQLQuery itens(Conexao);
    itens.SQL() << QStringLiteral("SELECT CODEMPRESA, DT_ENTREGA, QUANTIDADE, PRECOUNIT, DESCONTO, ALIQIPI, COTACAO, "
                                  "CODMOEDA FROM OCITENS WHERE (NUMEROOC = :PNUMEROOC) ORDER BY CODEMPRESA, DT_ENTREGA");
    itens.ParamByName(QStringLiteral("PNUMEROOC")).SetAsString(NumeroOC);
    itens.Open();
    QList<TItemOrdemCompra> r;
    for (; !itens.Eof(); itens.Next()) {
        TItemOrdemCompra i;
        i.CodEmpresa = itens.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
        i.DtEntrega = itens.FieldByName(QStringLiteral("DT_ENTREGA")).AsString();
        i.Quantidade = itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        i.CodMoeda = itens.FieldByName(QStringLiteral("CODMOEDA")).AsString();
        i.PrecoUnit = itens.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat();
        i.Cotacao = itens.FieldByName(QStringLiteral("COTACAO")).AsFloat();
        i.Desconto = itens.FieldByName(QStringLiteral("DESCONTO")).AsFloat();
        i.AliqIPI = itens.FieldByName(QStringLiteral("ALIQIPI")).AsFloat();
        r << i;
    }
    itens.Close();
    return r;
}

TConsultasMoedaJuros::TCabecalhoOrdemCompra TConsultasMoedaJuros::CabecalhoOrdemCompra(TSQLConnection* Conexao,
                                                                                       const QString& NumeroOC)
{
    TSQLQuery cabecalho(Conexao);
    cabecalho.SQL() << QStringLiteral("SELECT OCCABEC.ENCARGOS, OCCABEC.DESCONTOVLR, OCCABEC.ICMSUBSTIT, OCCABEC.VlRFRETE, "
                                      "OCCABEC.CIFFOB FROM OCCABEC WHERE OCCABEC.NUMEROOC = :PNUMEROOC");
    cabecalho.ParamByName(QStringLiteral("PNUMEROOC")).SetAsString(NumeroOC);
    cabecalho.Open();
    TCabecalhoOrdemCompra c;
    c.CifFob = cabecalho.FieldByName(QStringLiteral("CIFFOB")).AsString();
    c.VlrFrete = cabecalho.FieldByName(QStringLiteral("VLRFRETE")).AsFloat();
    c.Encargos = cabecalho.FieldByName(QStringLiteral("ENCARGOS")).AsFloat();
    c.ICMSubstit = cabecalho.FieldByName(QStringLiteral("ICMSUBSTIT")).AsFloat();
    c.DescontoVlr = cabecalho.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat();
    cabecalho.Close();
    return c;
}

// Filters combine with And, and an empty one is left out; with all of them empty, every row of
// DocuRec is opened. The answer tells whether there is any row, and the query stays open in both
// cases.
bool TConsultasMoedaJuros::AbreDocuRec(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                                       const QString& TipoDocto, const QString& CodDocto, const QString& Dt_Emissao,
                                       const QVariant& Emissao, const QString& NossoNumero, const QString& NumDocOrig)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral(" Select DocuRec.* ") << QStringLiteral(" From DocuRec ");
    QList<QPair<QString, QVariant>> valores;
    // valores doubles as the count of conditions: it is still empty for the first one, which gets
    // Where. With only CodCliente and CodDocto given, the lines are Where for the client and And
    // for the document.
    auto condicao = [&](const QString& texto, const QString& nome, const QVariant& valor) {
        Query.SQL() << (valores.isEmpty() ? QStringLiteral("Where ") : QStringLiteral("And ")) + texto;
        valores.append({nome, valor});
    };
    if (!CodEmpresa.isEmpty())
        condicao(QStringLiteral("(DocuRec.CodEmpresa = :PCodEmpresa)"), QStringLiteral("PCodEmpresa"), CodEmpresa);
    if (!CodCliente.isEmpty())
        condicao(QStringLiteral("(DocuRec.CodCliente = :PCodCliente)"), QStringLiteral("PCodCliente"), CodCliente);
    if (!TipoDocto.isEmpty())
        condicao(QStringLiteral("(DocuRec.TipoDocto = :PTipoDocto)"), QStringLiteral("PTipoDocto"), TipoDocto);
    if (!CodDocto.isEmpty())
        condicao(QStringLiteral("(DocuRec.CodDocto = :PCodDocto)"), QStringLiteral("PCodDocto"), CodDocto);
    if (!NossoNumero.isEmpty())
        condicao(QStringLiteral("(DocuRec.NossoNumero = :PNossoNumero)"), QStringLiteral("PNossoNumero"), NossoNumero);
    // Dt_Emissao only decides whether to filter; the value compared is Emissao, so the two must be
    // passed together.
    if (!Dt_Emissao.isEmpty())
        condicao(QStringLiteral("(DocuRec.DT_Emissao = :PDT_Movimento)"), QStringLiteral("PDT_Movimento"), Emissao);
    if (!NumDocOrig.isEmpty())
        condicao(QStringLiteral("(DocuRec.NumDocOrig = :PNumDocOrig)"), QStringLiteral("PNumDocOrig"), NumDocOrig);
    // Bound only now, when the statement is whole. The list holds just the filters added, so each
    // name is present in the text.
    for (const auto& [nome, valor] : valores)
        Query.ParamByName(nome).Value = valor;
    Query.Open();
    return !Query.IsEmpty();
}

// Runs in the same steps as AbreDocuRec: replace the statement, add a line for each filter given,
// bind, open. The difference is that each line brings its own connector, so the order of these
// blocks is part of the statement.
bool TConsultasMoedaJuros::AbreMoviRec(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                                       const QString& TipoDocto, const QString& CodDocto, const QString& TipoMov,
                                       const QString& Dt_Movimento, const QVariant& Movimento, const QString& NumOrd)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral(" Select MoviRec.* ") << QStringLiteral(" From MoviRec ");
    QList<QPair<QString, QVariant>> valores;
    auto linha = [&](const QString& texto, const QString& nome, const QVariant& valor) {
        Query.SQL() << texto;
        valores.append({nome, valor});
    };
    if (!CodEmpresa.isEmpty())
        linha(QStringLiteral("Where (MoviRec.CodEmpresa = :PCodEmpresa)"), QStringLiteral("PCodEmpresa"), CodEmpresa);
    if (!CodCliente.isEmpty())
        linha(QStringLiteral("And (MoviRec.CodCliente = :PCodCliente)"), QStringLiteral("PCodCliente"), CodCliente);
    if (!TipoDocto.isEmpty())
        linha(QStringLiteral("And (MoviRec.TipoDocto = :PTipoDocto)"), QStringLiteral("PTipoDocto"), TipoDocto);
    if (!CodDocto.isEmpty())
        linha(QStringLiteral("And (MoviRec.CodDocto = :PCodDocto)"), QStringLiteral("PCodDocto"), CodDocto);
    if (!TipoMov.isEmpty())
        linha(QStringLiteral("And (MoviRec.TipoMov = :PTipoMov)"), QStringLiteral("PTipoMov"), TipoMov);
    // As with the issue date in AbreDocuRec, the text switches the filter on and Movimento is the
    // value bound.
    if (!Dt_Movimento.isEmpty())
        linha(QStringLiteral("And (MoviRec.Dt_Movimento = :PDt_Movimento)"), QStringLiteral("PDt_Movimento"), Movimento);
    if (!NumOrd.isEmpty())
        linha(QStringLiteral("And (MoviRec.NumOrd = :PNumOrd)"), QStringLiteral("PNumOrd"), NumOrd);
    for (const auto& [nome, valor] : valores)
        Query.ParamByName(nome).Value = valor;
    Query.Open();
    // False means no movement matched; the query is open all the same.
    return !Query.IsEmpty();
}

// Each call uses up a number, even if the caller then drops it: a Firebird generator stands
// outside transactions and does not go back on a rollback. Call it only when the number is going
// to be used, and expect gaps.
int TConsultasMoedaJuros::ProximoNossoNumero(TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Gen_ID (G_NossoNumero,1) NossoNumero From RDB$DATABASE");
    q.Open();
    const int numero = q.FieldByName(QStringLiteral("NossoNumero")).AsInteger();
    q.Close();
    return numero;
}

// Looks only at movements of type 05 that are not marked as reversed, for the one document named
// by all four keys.
QDateTime TConsultasMoedaJuros::UltimaLiquidacao(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                 const QString& TipoDocto, const QString& CodDocto,
                                                 const QString& CodCliente)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select MoviRec.Dt_Movimento From MoviRec")
            << QStringLiteral("Where (MoviRec.CodEmpresa = :PCodEmpresa) And (MoviRec.TipoDocto = :PTipoDocto)")
            << QStringLiteral("And (MoviRec.CodDocto = :PCodDocto) And (MoviRec.CodCliente = :PCodCliente)")
            << QStringLiteral("And (MoviRec.TipoMov = \"05\") And (MoviRec.Estornado <> \"S\")")
            << QStringLiteral("Order By MoviRec.Dt_Movimento desc");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTipoDocto")).SetAsString(TipoDocto);
    q.ParamByName(QStringLiteral("PCodDocto")).SetAsString(CodDocto);
    q.ParamByName(QStringLiteral("PCodCliente")).SetAsString(CodCliente);
    q.Open();
    QDateTime ultimo;
    // The newest date comes first, so one row is enough: settlements on the 3rd and the 17th give
    // the 17th. With no row, or a null date, the answer stays a null QDateTime, which the caller
    // tests with isNull or isValid.
    if (!q.Eof() && !q.FieldByName(QStringLiteral("Dt_Movimento")).IsNull())
        ultimo = q.FieldByName(QStringLiteral("Dt_Movimento")).AsDateTime();
    q.Close();
    return ultimo;
}

// No value means the code is not in cartcon, which keeps an unknown card apart from one whose type
// is 0.
std::optional<int> TConsultasMoedaJuros::TipoCartao(TSQLConnection* Conexao, const QString& Codigo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT tipo FROM cartcon WHERE codigo = :pCodigo");
    q.ParamByName(QStringLiteral("pCodigo")).SetAsString(Codigo);
    q.Open();
    std::optional<int> tipo;
    if (!q.Eof())
        tipo = q.FieldByName(QStringLiteral("tipo")).AsInteger();
    q.Close();
    return tipo;
}

// The statement is set once here; Feriado then changes only the parameter.
TConsultasMoedaJuros::TFeriados::TFeriados(TSQLConnection* Conexao) : q_(std::make_unique<TSQLQuery>(Conexao))
{
    q_->SQL() << QStringLiteral("SELECT FERIADOS.DATA FROM FERIADOS WHERE FERIADOS.DATA = :pDATA");
}

// Defined here because destroying the unique_ptr needs the full type of TSQLQuery, which this file
// includes.
TConsultasMoedaJuros::TFeriados::~TFeriados() = default;

// A day is a holiday when FERIADOS has a row whose DATA equals DiaMes, so the text must be in the
// form the table stores. The prefix in the key keeps these answers apart from other entries of the
// cache.
bool TConsultasMoedaJuros::TFeriados::Feriado(const QString& DiaMes)
{
    // A run that computes the interest of many bills (a customer's
    // receivables) asks the same days again and again: it reads each once.
    const auto feriado = TCacheExecucao::Obter<bool>(QStringLiteral("FERIADOS|") + DiaMes, [&] {
        q_->ParamByName(QStringLiteral("pDATA")).SetAsString(DiaMes);
        q_->Open();
        const bool achou = !q_->Eof();
        // The query is shared by later calls, so it is closed before the next day is bound and
        // opened.
        q_->Close();
        // A day that is not a holiday is stored too, as false, so it is not asked again either.
        return std::make_shared<const bool>(achou);
    });
    return *feriado;
}
