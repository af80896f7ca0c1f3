/*
 * Builds lookup statements from whichever filters the caller fills in and opens them on the
 * caller's query. Each lookup gathers lines and parameter values in a Comando, then hands both to
 * abrir, which replaces the statement, binds the values, opens the query and tells whether it has
 * a row. A second group of functions saves a query's statement, and in one form its parameter
 * values and row, so that it can be put back later. The serial number lookups and FAbreTabela
 * combine the two: they borrow a query that may be in use and restore it afterwards.
 */
#include "core/negocio/consultas_registros.h"

#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/preenchimento.h"

#include <QDateTime>
#include <functional>

namespace {

using Valores = QList<QPair<QString, QVariant>>;

// The time is set to midnight, so a filter built from this value matches by equality only rows
// stored without a time of day.
QDateTime dataDoTexto(const QString& texto)
{
    return QDateTime(conversaoTexto::converterData(texto), QTime(0, 0));
}

// "dd/mm/yyyy" with an optional time "hh:mm" or "hh:mm:ss".
QDateTime dataHoraDoTexto(const QString& texto)
{
    // "05/03/2024 14:30" has its blank at index 10: the left part is the date and "14:30" the
    // time. Text without a blank is taken as a date alone, at midnight.
    const QString t = texto.trimmed();
    const qsizetype espaco = t.indexOf(QLatin1Char(' '));
    if (espaco < 0)
        return dataDoTexto(t);
    const auto data = conversaoTexto::lerData(t.left(espaco));
    const QString hora = t.mid(espaco + 1).trimmed();
    // The form with seconds is tried first; "14:30" fails it and is then read by the shorter one.
    QTime tempo = QTime::fromString(hora, QStringLiteral("H:mm:ss"));
    if (!tempo.isValid())
        tempo = QTime::fromString(hora, QStringLiteral("H:mm"));
    // Either part being unreadable raises the error with the text as the caller gave it, before
    // trimming.
    if (!data || !tempo.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(texto));
    return QDateTime(*data, tempo);
}

// The statement of a lookup being built: its lines and its values.
struct Comando {
    // The two lists grow together: each parameter named in linhas needs its entry in valores,
    // since abrir sets only what it finds there.
    QStringList linhas;
    Valores valores;
    // Set only by condicao. linha writes its connector as given and leaves this flag alone, so a
    // statement whose WHERE came through linha must not go on with condicao, which would open a
    // second one.
    bool temCondicao = false;

    // A condition opened by the first connector when it is the first one
    // and by the second otherwise.
    void condicao(const QString& primeiro, const QString& seguinte, const QString& texto, const QString& parametro,
                  const QVariant& valor)
    {
        // With "WHERE " and "AND ", the first call gives "WHERE (A = :PA)" and the next "AND (B =
        // :PB)", whichever filters were skipped before them.
        linhas << (temCondicao ? seguinte : primeiro) + texto;
        temCondicao = true;
        valores << qMakePair(parametro, valor);
    }
    void linha(const QString& texto, const QString& parametro, const QVariant& valor)
    {
        linhas << texto;
        valores << qMakePair(parametro, valor);
    }
};

// Binds by the type the value already has, so that dates and integers reach the parameter as such
// instead of as text. Other types, an empty QVariant among them, are assigned to Value as they
// are.
void definirValor(TParam& p, const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QString:
        p.SetAsString(valor.toString());
        break;
    case QMetaType::Int:
        p.SetAsInteger(valor.toInt());
        break;
    case QMetaType::QDateTime:
        p.SetAsDateTime(valor.toDateTime());
        break;
    default:
        p.Value = valor;
    }
}

bool abrir(TSQLQuery& q, const QStringList& linhas, const Valores& valores)
{
    q.Close();
    // The statement goes in before the values because the parameters are looked up by the names it
    // contains.
    q.SQL() = linhas;
    for (const auto& [nome, valor] : valores)
        definirValor(q.ParamByName(nome), valor);
    q.Open();
    // The query stays open even when the answer is false; closing it or restoring it is left to
    // the caller.
    return !q.IsEmpty();
}

// Goes to the row RecNo n; false when the query has no such row.
bool irParaLinha(TSQLQuery& q, int n)
{
    // Walks from the first row, as the position is a row number and not a key. Asking for row 3 of
    // a two-row result ends at Eof and answers false, with the query left there.
    q.First();
    while (!q.Eof() && q.RecNo() < n)
        q.Next();
    return !q.Eof() && q.RecNo() == n;
}

}  // namespace

bool FAbreComplPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    Comando c;
    c.linhas << QStringLiteral("SELECT * FROM COMPLPEDIDO        ");
    // No trailing blank in the connectors here, because each condition below starts with one. With
    // all three filters empty the whole table is opened.
    const QString w = QStringLiteral("WHERE"), a = QStringLiteral("AND");
    if (!CodEmpresa.isEmpty())
        c.condicao(w, a, QStringLiteral(" (CODEMPRESA = :PCODEMPRESA)"), QStringLiteral("PCODEMPRESA"), CodEmpresa);
    if (!CodPedido.isEmpty())
        c.condicao(w, a, QStringLiteral(" (CODPEDIDO  = :PCODPEDIDO )"), QStringLiteral("PCODPEDIDO"), CodPedido);
    if (!TipoPedido.isEmpty())
        c.condicao(w, a, QStringLiteral(" (TIPOPEDIDO = :PTIPOPEDIDO)"), QStringLiteral("PTIPOPEDIDO"), TipoPedido);
    return abrir(Query, c.linhas, c.valores);
}

namespace {

// The text filters of the lot tables, in the order the lookups give them.
void filtrosTexto(Comando& c, const QList<QPair<QString, QString>>& filtros, const QString& fimLinha = {})
{
    // Both %1 marks take the column, so CODPROD gives "(CODPROD = :PCODPROD)" with the value under
    // PCODPROD. Empty values add neither a line nor a parameter, and fimLinha closes each line for
    // callers that join them without a separator.
    for (const auto& [coluna, valor] : filtros)
        if (!valor.isEmpty())
            c.condicao(QStringLiteral("WHERE "), QStringLiteral("AND "),
                       QStringLiteral("(%1 = :P%1)").arg(coluna) + fimLinha, QStringLiteral("P") + coluna, valor);
}

}  // namespace

bool FAbreLoteMovBaixa(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                       const QString& CodProd, const QString& CodLote, const QString& Dt_Movimento, int IdItem)
{
    Comando c;
    c.linhas << QStringLiteral("SELECT * FROM LOTEMOVBAIXA");
    filtrosTexto(c, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("TIPOMOV"), TipoMov},
                     {QStringLiteral("DOCUMENTO"), Documento},
                     {QStringLiteral("CODPROD"), CodProd},
                     {QStringLiteral("CODLOTE"), CodLote}});
    // The date is compared by equality at midnight, like the other dates converted by dataDoTexto.
    if (!Dt_Movimento.isEmpty())
        c.condicao(QStringLiteral("WHERE "), QStringLiteral("AND "), QStringLiteral("(Dt_Movimento = :PDt_Movimento)"),
                   QStringLiteral("PDt_Movimento"), dataDoTexto(Dt_Movimento));
    // Zero or a negative IdItem means no filter on the item.
    if (IdItem > 0)
        c.condicao(QStringLiteral("WHERE "), QStringLiteral("AND "), QStringLiteral("(ID_ITEM = :PID_ITEM)"),
                   QStringLiteral("PID_ITEM"), IdItem);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbreLotes(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                const QString& Documento, const QString& CodProd, const QString& CodLote, const QString& Dt_Entrada)
{
    Comando c;
    c.linhas << QStringLiteral("SELECT * FROM LOTES");
    filtrosTexto(c, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("TIPOMOV"), TipoMov},
                     {QStringLiteral("CODFORNEC"), CodFornec},
                     {QStringLiteral("DOCUMENTO"), Documento},
                     {QStringLiteral("CODPROD"), CodProd},
                     {QStringLiteral("CODLOTE"), CodLote}});
    // As the filters go through condicao, the date can be the only one given and still gets its
    // WHERE.
    if (!Dt_Entrada.isEmpty())
        c.condicao(QStringLiteral("WHERE "), QStringLiteral("AND "), QStringLiteral("(Dt_Entrada = :PDt_Entrada)"),
                   QStringLiteral("PDt_Entrada"), dataDoTexto(Dt_Entrada));
    return abrir(Query, c.linhas, c.valores);
}

bool FAbrePedidoC(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                  const QString& CodCliente)
{
    Comando c;
    c.linhas << QStringLiteral("Select *") << QStringLiteral("From PedidoC");
    // The branch is filtered even when CodEmpresa is empty, so the lines after it can start with
    // And unconditionally.
    c.linha(QStringLiteral("Where CodEmpresa =:PCodEmpresa"), QStringLiteral("PCodEmpresa"), FStrZero(CodEmpresa, 2));
    // A null Faturado counts as "N", so orders without a value are kept and only those marked "X"
    // are left out.
    c.linhas << QStringLiteral("And Coalesce(PedidoC.Faturado,\"N\") <> \"X\" ");
    if (!TipoPedido.isEmpty())
        c.linha(QStringLiteral("And TipoPedido   =:PTipoPedido"), QStringLiteral("PTipoPedido"), TipoPedido);
    if (!CodPedido.isEmpty())
        c.linha(QStringLiteral("And CodPedido    =:PCodPedido"), QStringLiteral("PCodPedido"), CodPedido);
    if (!CodCliente.isEmpty())
        c.linha(QStringLiteral("And CodCliente   =:PCodCliente"), QStringLiteral("PCodCliente"), CodCliente);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbrePedidoI(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                  const QString& CodCliente, const QString& CodProd, const QString& CodGrade)
{
    Comando c;
    c.linhas << QStringLiteral("SELECT * FROM PEDIDOI");
    c.linha(QStringLiteral("WHERE (CODEMPRESA = :PCODEMPRESA)"), QStringLiteral("PCODEMPRESA"),
            FStrZero(CodEmpresa, 2));
    // Null counts as not cancelled; a row with any value other than 'N' is left out.
    c.linhas << QStringLiteral("AND (COALESCE(CANCELADO, 'N') = 'N')");
    const QList<QPair<QString, QString>> filtros{{QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                                 {QStringLiteral("CODPEDIDO"), CodPedido},
                                                 {QStringLiteral("CODCLIENTE"), CodCliente},
                                                 {QStringLiteral("CODPROD"), CodProd},
                                                 {QStringLiteral("CODGRADE"), CodGrade}};
    // The fixed WHERE above lets these filters be plain AND lines in any combination, each with
    // its parameter named after the column.
    for (const auto& [coluna, valor] : filtros)
        if (!valor.isEmpty())
            c.linha(QStringLiteral("AND (%1 = :P%1)").arg(coluna), QStringLiteral("P") + coluna, valor);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbreMoviPag(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                  const QString& CodFornec, const QString& TipoMov, const QString& NumOrd, const QString& Dt_Movimento,
                  const QString& Dt_Vencimento)
{
    // The date texts are converted before the statement is built, so the caller's query is
    // untouched if a conversion raises an error.
    const QVariant movimento = Dt_Movimento.isEmpty() ? QVariant() : QVariant(dataDoTexto(Dt_Movimento));
    const QVariant vencimento = Dt_Vencimento.isEmpty() ? QVariant() : QVariant(dataDoTexto(Dt_Vencimento));
    Comando c;
    c.linhas << QStringLiteral("Select * From MoviPag");
    // Only this line brings the Where, so a caller passing any of the filters below must pass
    // CodEmpresa too. The code is bound as given, without the FStrZero used for PedidoC and
    // PedidoI.
    if (!CodEmpresa.isEmpty())
        c.linha(QStringLiteral("Where (CodEmpresa = :PCodEmpresa)"), QStringLiteral("PCodEmpresa"), CodEmpresa);
    if (!TipoDocto.isEmpty())
        c.linha(QStringLiteral("And (TipoDocto = :PTipoDocto)"), QStringLiteral("PTipoDocto"), TipoDocto);
    if (!CodDocto.isEmpty())
        c.linha(QStringLiteral("And (CodDocto = :PCodDocto)"), QStringLiteral("PCodDocto"), CodDocto);
    if (!CodFornec.isEmpty())
        c.linha(QStringLiteral("And (CodFornec = :PCodFornec)"), QStringLiteral("PCodFornec"), CodFornec);
    if (!NumOrd.isEmpty())
        c.linha(QStringLiteral("And (NumOrd = :PNumOrd)"), QStringLiteral("PNumOrd"), NumOrd);
    if (!TipoMov.isEmpty())
        c.linha(QStringLiteral("And (TipoMov = :PTipoMov)"), QStringLiteral("PTipoMov"), TipoMov);
    if (!Dt_Movimento.isEmpty())
        c.linha(QStringLiteral("And (Dt_Movimento = :PDt_Movimento)"), QStringLiteral("PDt_Movimento"), movimento);
    if (!Dt_Vencimento.isEmpty())
        c.linha(QStringLiteral("And (Dt_Vencimento = :PDt_Vencimento)"), QStringLiteral("PDt_Vencimento"), vencimento);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbreProduto(TSQLQuery& Query, const QString& CodProd)
{
    Comando c;
    c.linhas << QStringLiteral("Select * From Produto");
    // An empty code opens the whole table, so a true answer then means only that some product
    // exists.
    if (!CodProd.isEmpty())
        c.linha(QStringLiteral("Where (CodProd = :PCodProd)"), QStringLiteral("PCodProd"), CodProd);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbreCliente(TSQLQuery& Query, const QString& CodCliente)
{
    Comando c;
    c.linhas << QStringLiteral("Select * From Cliente");
    // As in FAbreProduto, an empty code opens every row rather than none.
    if (!CodCliente.isEmpty())
        c.linha(QStringLiteral("Where (CodCliente = :PCodCliente)"), QStringLiteral("PCodCliente"), CodCliente);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbreMvGeral(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                  const QString& Documento, const QString& CodProd, const QString& CodGrade,
                  const QString& Dt_Movimento, const QString& TipoMov)
{
    // Unlike the other lookups, this one accepts a time with the date, and the match is on the
    // exact moment: a date alone finds only movements stored at midnight. Malformed date-and-time
    // text raises EConvertError before the query is touched.
    const QVariant movimento = Dt_Movimento.isEmpty() ? QVariant() : QVariant(dataHoraDoTexto(Dt_Movimento));
    Comando c;
    c.linhas << QStringLiteral("Select *") << QStringLiteral("From MvGeral");
    // The Where comes with the branch, which the filters below therefore need. Branch and product
    // go through FStrZero, with 2 and 6; the variant, agent and document are bound as given.
    if (!CodEmpresa.isEmpty())
        c.linha(QStringLiteral("Where CodEmpresa  =:PCodEmpresa"), QStringLiteral("PCodEmpresa"), FStrZero(CodEmpresa, 2));
    if (!CodProd.isEmpty())
        c.linha(QStringLiteral("And CodProd       =:PCodProd"), QStringLiteral("PCodProd"), FStrZero(CodProd, 6));
    if (!CodGrade.isEmpty())
        c.linha(QStringLiteral("And CodGrade      =:PCodGrade"), QStringLiteral("PCodGrade"), CodGrade);
    if (!TipoAgente.isEmpty())
        c.linha(QStringLiteral("And TipoAgente    =:PTipoAgente"), QStringLiteral("PTipoAgente"), TipoAgente);
    if (!CodigoAgente.isEmpty())
        c.linha(QStringLiteral("And CodigoAgente  =:PCodigoAgente"), QStringLiteral("PCodigoAgente"), CodigoAgente);
    if (!Documento.isEmpty())
        c.linha(QStringLiteral("And Documento     =:PDocumento"), QStringLiteral("PDocumento"), Documento);
    if (!Dt_Movimento.isEmpty())
        c.linha(QStringLiteral("And Dt_Movimento  =:PDt_Movimento"), QStringLiteral("PDt_Movimento"), movimento);
    if (!TipoMov.isEmpty())
        c.linha(QStringLiteral("And TipoMov      =:PTipoMov"), QStringLiteral("PTipoMov"), TipoMov);
    return abrir(Query, c.linhas, c.valores);
}

namespace {

// The filters of the receivable lookups; Coluna names a DOCUREC column (the
// table's name in front where the statement joins another table).
void condicoesDocuRec(Comando& c, const std::function<QString(const char*)>& Coluna, const QString& CodEmpresa,
                      const QString& CodCliente, const QString& TipoDocto, const QString& CodDocto,
                      const QString& Dt_Emissao, const QString& NossoNumero, const QString& NumDocOrig)
{
    const QVariant emissao = Dt_Emissao.isEmpty() ? QVariant() : QVariant(dataDoTexto(Dt_Emissao));
    const QString w = QStringLiteral("WHERE "), a = QStringLiteral("AND ");
    // The column may carry its table's name, but the parameter never does, so both receivable
    // lookups share the same parameter names.
    const auto cond = [&](const char* coluna, const char* parametro, const QVariant& valor, const char* operador = "=") {
        c.condicao(w, a,
                   QStringLiteral("(%1 %2 :%3)").arg(Coluna(coluna), QLatin1String(operador), QLatin1String(parametro)),
                   QLatin1String(parametro), valor);
    };
    if (!CodEmpresa.isEmpty())
        cond("CODEMPRESA", "PCODEMPRESA", CodEmpresa);
    if (!CodCliente.isEmpty())
        cond("CODCLIENTE", "PCODCLIENTE", CodCliente);
    if (!TipoDocto.isEmpty())
        cond("TIPODOCTO", "PTIPODOCTO", TipoDocto);
    // For "FT" the code "123" becomes Like '%123%', which also finds "51234". For other types, or
    // with no type given, the code is trimmed and must be equal.
    if (!CodDocto.isEmpty()) {
        // A bill's code is looked for inside the codes of its installments.
        if (TipoDocto == QLatin1String("FT"))
            cond("CODDOCTO", "PCODDOCTO", QStringLiteral("%") + CodDocto + QStringLiteral("%"), "Like");
        else
            cond("CODDOCTO", "PCODDOCTO", CodDocto.trimmed());
    }
    if (!NossoNumero.isEmpty())
        cond("NOSSONUMERO", "PNOSSONUMERO", NossoNumero);
    // The issue date is bound under PDT_MOVIMENTO, not a name taken from its column; code reading
    // the parameters back must use that name.
    if (!Dt_Emissao.isEmpty())
        cond("DT_EMISSAO", "PDT_MOVIMENTO", emissao);
    if (!NumDocOrig.isEmpty())
        cond("NUMDOCORIG", "PNUMDOCORIG", NumDocOrig);
}

}  // namespace

bool FAbreDocuRec(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                  const QString& CodDocto, const QString& Dt_Emissao, const QString& NossoNumero,
                  const QString& NumDocOrig)
{
    Comando c;
    c.linhas << QStringLiteral("SELECT * FROM DOCUREC");
    // A single table needs no prefix, so the column names are used bare.
    condicoesDocuRec(c, [](const char* coluna) { return QString::fromLatin1(coluna); }, CodEmpresa, CodCliente,
                     TipoDocto, CodDocto, Dt_Emissao, NossoNumero, NumDocOrig);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbreDocuRecMovimento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                           const QString& TipoDocto, const QString& CodDocto, const QString& Dt_Emissao,
                           const QString& NossoNumero, const QString& NumDocOrig)
{
    Comando c;
    // The type test sits in the ON clause so that a receivable without a '04' or '05' movement is
    // still returned, with JUROSMULTAMOV 0 and null ESTORNADO and VALORMOV. In a WHERE it would
    // drop those rows. A receivable with two such movements comes back twice, so rows must not be
    // counted as documents.
    c.linhas << QStringLiteral("SELECT DOCUREC.*, COALESCE(MOVIREC.JUROSMULTA, 0) AS JUROSMULTAMOV, "
                               "MOVIREC.ESTORNADO, MOVIREC.VALORMOV")
             << QStringLiteral("FROM DOCUREC")
             << QStringLiteral("LEFT JOIN MOVIREC ON (MOVIREC.CODEMPRESA = DOCUREC.CODEMPRESA "
                               "AND MOVIREC.TIPODOCTO = DOCUREC.TIPODOCTO AND MOVIREC.CODDOCTO = DOCUREC.CODDOCTO "
                               "AND MOVIREC.CODCLIENTE = DOCUREC.CODCLIENTE AND MOVIREC.TIPOMOV IN ('04', '05'))");
    // The prefix is required because both tables have the branch, customer and document columns,
    // and a bare name would be ambiguous.
    condicoesDocuRec(c, [](const char* coluna) { return QStringLiteral("DOCUREC.") + QLatin1String(coluna); },
                     CodEmpresa, CodCliente, TipoDocto, CodDocto, Dt_Emissao, NossoNumero, NumDocOrig);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbreMoviRec(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                  const QString& CodDocto, const QString& TipoMov, const QString& Dt_Movimento, const QString& NumOrd)
{
    const QVariant movimento = Dt_Movimento.isEmpty() ? QVariant() : QVariant(dataDoTexto(Dt_Movimento));
    Comando c;
    c.linhas << QStringLiteral("Select * From MoviRec");
    // The Where depends on the branch here as well, so the other filters are to be passed only
    // together with CodEmpresa.
    if (!CodEmpresa.isEmpty())
        c.linha(QStringLiteral("Where (CodEmpresa = :PCodEmpresa)"), QStringLiteral("PCodEmpresa"), CodEmpresa);
    if (!CodCliente.isEmpty())
        c.linha(QStringLiteral("And (CodCliente = :PCodCliente)"), QStringLiteral("PCodCliente"), CodCliente);
    if (!TipoDocto.isEmpty())
        c.linha(QStringLiteral("And (TipoDocto = :PTipoDocto)"), QStringLiteral("PTipoDocto"), TipoDocto);
    if (!CodDocto.isEmpty())
        c.linha(QStringLiteral("And (CodDocto = :PCodDocto)"), QStringLiteral("PCodDocto"), CodDocto);
    if (!TipoMov.isEmpty())
        c.linha(QStringLiteral("And (TipoMov = :PTipoMov)"), QStringLiteral("PTipoMov"), TipoMov);
    if (!Dt_Movimento.isEmpty())
        c.linha(QStringLiteral("And (Dt_Movimento = :PDt_Movimento)"), QStringLiteral("PDt_Movimento"), movimento);
    if (!NumOrd.isEmpty())
        c.linha(QStringLiteral("And (NumOrd = :PNumOrd)"), QStringLiteral("PNumOrd"), NumOrd);
    return abrir(Query, c.linhas, c.valores);
}

bool FAbreLoteMovBaixaDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                          const QString& CodProd, const QString& CodLote)
{
    Comando c;
    // Each line ends in a carriage return, which is the only thing separating it from the next
    // once they are joined.
    c.linhas << QStringLiteral("SELECT * FROM LOTEMOVBAIXA\r");
    filtrosTexto(c,
                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                  {QStringLiteral("TIPOMOV"), TipoMov},
                  {QStringLiteral("DOCUMENTO"), Documento},
                  {QStringLiteral("CODPROD"), CodProd},
                  {QStringLiteral("CODLOTE"), CodLote}},
                 QStringLiteral("\r"));
    // The statement is handed over as one entry, such as "SELECT * FROM LOTEMOVBAIXA\rWHERE
    // (CODPROD = :PCODPROD)\r", instead of one entry per line.
    return abrir(Query, {c.linhas.join(QString())}, c.valores);
}

bool FAbreLotesDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                   const QString& Documento, const QString& CodProd, const QString& CodLote)
{
    Comando c;
    c.linhas << QStringLiteral("SELECT * FROM LOTES\r");
    filtrosTexto(c,
                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                  {QStringLiteral("TIPOMOV"), TipoMov},
                  {QStringLiteral("CODFORNEC"), CodFornec},
                  {QStringLiteral("DOCUMENTO"), Documento},
                  {QStringLiteral("CODPROD"), CodProd},
                  {QStringLiteral("CODLOTE"), CodLote}},
                 QStringLiteral("\r"));
    // Joined into one entry as in FAbreLoteMovBaixaDbx; without the carriage returns the table
    // name would run into WHERE.
    return abrir(Query, {c.linhas.join(QString())}, c.valores);
}

TEstadoQuery PSalvaEstadoQuery(TSQLQuery& Query)
{
    TEstadoQuery e;
    try {
        e.Texto = Query.SQL();
        e.TemTexto = true;
        TParams& ps = Query.Params();
        // Starts false when there are no parameters, so a statement without any goes on to have
        // its row saved.
        bool todosNulos = ps.Count() > 0;
        for (int i = 0; i < ps.Count() && todosNulos; ++i)
            todosNulos = ps[i].IsNull();
        // With parameters present but all null, only the text is kept, and restoring will not
        // reopen the query.
        if (todosNulos)
            return e;
        for (int i = 0; i < ps.Count(); ++i)
            e.Valores << ps[i].Value;
        e.TemValores = true;
        // The row number doubles as the sign that the query was open: it stays unset for a closed
        // one.
        if (Query.Active())
            e.Marcador = Query.RecNo();
    } catch (...) {
    }
    // Errors are swallowed above, so the state may be partial. TemTexto and TemValores tell the
    // restore how far the saving got.
    return e;
}

void PRestauraEstadoQuery(TSQLQuery& Query, TEstadoQuery& Estado)
{
    try {
        Query.Close();
        Query.SQL().clear();
        if (Estado.TemTexto) {
            Query.SQL() = Estado.Texto;
            if (Estado.TemValores) {
                TParams& ps = Query.Params();
                // Values go back by position, not by name, and the double bound covers a parameter
                // count that differs from the saved one.
                for (int i = 0; i < ps.Count() && i < Estado.Valores.size(); ++i)
                    ps[i].Value = Estado.Valores[i];
                // Only a query that was open is opened again. It runs anew, so the saved number
                // may fall on another record if the data changed, and a row that no longer exists
                // leaves the query at Eof.
                if (Estado.Marcador) {
                    Query.Open();
                    irParaLinha(Query, *Estado.Marcador);
                }
            }
        }
    } catch (...) {
    }
    // The state is used up here. A second call with it would close the query and leave its
    // statement empty, as TemTexto is then false.
    Estado = TEstadoQuery();
}

bool FSalvaSQLQuery(TSQLQuery& Query, QString& SQLTexto, std::optional<int>& Marcador)
{
    // The text is given back even when the answer is false, while Marcador is then left as the
    // caller had it. Parameter values are not kept, unlike in PSalvaEstadoQuery.
    SQLTexto = Query.SQL().join(QLatin1Char('\n'));
    if (!Query.Active() || Query.IsEmpty())
        return false;
    Marcador = Query.RecNo();
    return true;
}

void PRestauraSQLQuery(TSQLQuery& Query, const QString& SQLTexto, std::optional<int>& Marcador, bool VoltarMarcador)
{
    // Nothing is caught here, so a failure to reopen reaches the caller, unlike in
    // PRestauraEstadoQuery.
    Query.Close();
    Query.SQL() = SQLTexto.split(QLatin1Char('\n'));
    Query.Open();
    // The marker is spent once tried, whether or not its row was found. Without VoltarMarcador it
    // is kept, and the query goes to its first row.
    if (VoltarMarcador && Marcador) {
        const bool voltou = irParaLinha(Query, *Marcador);
        Marcador.reset();
        if (voltou)
            return;
    }
    Query.First();
}

int FUltimoMovSerie(TSQLQuery& Query, const QString& NumSerie, const QString& CodProd, bool Manter)
{
    TEstadoQuery estado = PSalvaEstadoQuery(Query);
    bool achou = false;
    int ultimo = 0;
    try {
        // The descending order puts the highest UltimoMov in the first row, the only one read. The
        // branch is the one logged in, not an argument.
        achou = abrir(Query,
                      {QStringLiteral("Select * From ContSer"), QStringLiteral("Where CodEmpresa = :PCodEmpresa"),
                       QStringLiteral("And CodProd = :PCodProd"), QStringLiteral("And NumSerie = :PNumSerie"),
                       QStringLiteral("Order By CodProd, NumSerie, UltimoMov Desc")},
                      {{QStringLiteral("PCodEmpresa"), ValoresLogin().FilialLogada},
                       {QStringLiteral("PCodProd"), CodProd},
                       {QStringLiteral("PNumSerie"), NumSerie}});
        if (achou)
            ultimo = Query.FieldByName(QStringLiteral("UltimoMov")).AsInteger();
    } catch (...) {
        // The caller's query is put back before the error goes on, so a failure does not leave it
        // on ContSer.
        PRestauraEstadoQuery(Query, estado);
        throw;
    }
    // With Manter and a row found, the query stays open on ContSer and the old state is dropped.
    // In the other cases it is restored, which is why ultimo was read beforehand; without a row
    // the result is 0.
    if (!achou || !Manter)
        PRestauraEstadoQuery(Query, estado);
    return ultimo;
}

int FContaSeries(TSQLQuery& Query, const QString& CodProd, const QString& CodEmpresa, const QString& TipoMov,
                 const QString& Documento, const QString& CodigoAgente, int IdItem)
{
    TEstadoQuery estado = PSalvaEstadoQuery(Query);
    int contagem = 0;
    try {
        Comando c;
        c.linhas << QStringLiteral("Select Count(CodEmpresa) NumReg From ContSer");
        c.linha(QStringLiteral("Where CodEmpresa = :PCodEmpresa"), QStringLiteral("PCodEmpresa"), CodEmpresa);
        c.linha(QStringLiteral("And TipoMov = :PTipoMov"), QStringLiteral("PTipoMov"), TipoMov);
        c.linha(QStringLiteral("And Documento = :PDocumento"), QStringLiteral("PDocumento"), Documento);
        // Entries belong to their supplier or customer; exits are counted
        // whoever the agent.
        if (conversaoTexto::converterInteiro(TipoMov) <= 50)
            c.linha(QStringLiteral("And CodigoAgente = :PCodigoAgente"), QStringLiteral("PCodigoAgente"), CodigoAgente);
        // "*" counts the serial numbers of every product in the document; an empty code is still a
        // filter.
        if (CodProd != QLatin1String("*"))
            c.linha(QStringLiteral("And CodProd = :PCodProd"), QStringLiteral("PCodProd"), CodProd);
        if (IdItem > 0)
            c.linha(QStringLiteral("And ID_ITEM = :PID_ITEM"), QStringLiteral("PID_ITEM"), IdItem);
        abrir(Query, c.linhas, c.valores);
        // The count has to be read before the restore below, which closes this result.
        contagem = Query.FieldByName(QStringLiteral("NumReg")).AsInteger();
    } catch (...) {
        PRestauraEstadoQuery(Query, estado);
        throw;
    }
    PRestauraEstadoQuery(Query, estado);
    return contagem;
}

bool FAbreTabela(TSQLQuery& Query, const QString& Tabela, const TCondicaoSQL& Condicao, bool Manter)
{
    TEstadoQuery estado = PSalvaEstadoQuery(Query);
    try {
        // Tabela and Condicao.Texto enter the statement as they are, and only the values are
        // bound. The condition must therefore bring its own Where and name the parameters listed
        // in Parametros.
        const bool temLinhas =
            abrir(Query, {QStringLiteral("Select * From ") + Tabela, Condicao.Texto}, Condicao.Parametros);
        // The query is left on the table only if rows were found and Manter is set. Without
        // Manter, a true answer says that rows exist while the query is back on its former
        // statement.
        if (!temLinhas || !Manter)
            PRestauraEstadoQuery(Query, estado);
        return temLinhas;
    } catch (...) {
        // Errors end here instead of reaching the caller, so false can mean either no rows or a
        // failed statement.
        PRestauraEstadoQuery(Query, estado);
        return false;
    }
}
