/*
 * Reads the branch, customer, order, invoice and RPS batch data that issuing an NFS-e needs, one
 * select per call. The methods are static and share no state: each opens a local query on the
 * caller's connection, binds its values by name, and copies the first row, or all rows for the
 * list results, into the return value or output arguments before the query goes away. Values
 * travel as parameters, while table, column and generator names and the optional clauses are
 * joined into the SQL text. The two RPS lookups share one helper that adds the filter to their
 * select, and the two lookups of an invoice's order share another that differs only by table.
 */
#include "nfse/engine/common/consultas_nfse.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"

// The city is joined with LEFT JOIN, so a branch whose CODCIDADE has no match in CIDADES still
// gives its data, with no municipality code. An inner join would make such a branch look as if it
// did not exist.
std::optional<TConsultasNFSe::TDadosPrestador> TConsultasNFSe::DadosPrestador(TSQLConnection* Conexao,
                                                                             const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FILIAIS.CGC, FILIAIS.INSCMUNICIPAL, CIDADES.CODMUNICIPIO, FILIAIS.RAZAOSOCIAL, "
                              "FILIAIS.SENHAISSDIGITAL, FILIAIS.FRASEISSDIGITAL FROM FILIAIS LEFT JOIN CIDADES ON "
                              "CIDADES.CODCIDADE = FILIAIS.CODCIDADE WHERE FILIAIS.CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // The empty optional means there is no such branch. A branch that exists with blank columns
    // comes back as a filled structure, so callers can tell the two cases apart.
    if (q.IsEmpty())
        return std::nullopt;
    TDadosPrestador d;
    d.Cnpj = q.FieldByName(QStringLiteral("CGC")).AsString();
    d.InscricaoMunicipal = q.FieldByName(QStringLiteral("INSCMUNICIPAL")).AsString();
    d.CodigoMunicipio = q.FieldByName(QStringLiteral("CODMUNICIPIO")).AsString();
    d.RazaoSocial = q.FieldByName(QStringLiteral("RAZAOSOCIAL")).AsString();
    d.SenhaIssDigital = q.FieldByName(QStringLiteral("SENHAISSDIGITAL")).AsString();
    d.FraseIssDigital = q.FieldByName(QStringLiteral("FRASEISSDIGITAL")).AsString();
    q.Close();
    return d;
}

// CODCLIENTE is the whole filter; unlike the invoice and order queries here, customers are not
// looked up by company.
QString TConsultasNFSe::NomeCliente(TSQLConnection* Conexao, const QString& CodCliente)
{
    return db::comoTexto(db::PrimeiroValor(Conexao,
                                           QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
                                           {{QStringLiteral("PCODCLIENTE"), CodCliente}}));
}

namespace {

// The order of the first row of the invoice's key in Tabela (NFEPEDI or
// NFSAIDC, named by the callers below); empty when there is none.
QString primeiroPedidoDaNota(TSQLConnection* Conexao, const QString& Tabela, const QString& CodEmpresa,
                             const QString& NumNF, const QString& Serie)
{
    // Tabela is joined to the text as it stands, without db::nomeSql, so it must remain a literal
    // supplied by the code. FIRST 1 has no ORDER BY: when an invoice is linked to several orders,
    // which one comes back is up to the database.
    return db::comoTexto(db::PrimeiroValor(Conexao,
                                           QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM ") + Tabela
                                               + QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = "
                                                                ":PNUMNF AND SERIE = :PSERIE"),
                                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                            {QStringLiteral("PNUMNF"), NumNF},
                                            {QStringLiteral("PSERIE"), Serie}}));
}

}  // namespace

// Looks in the link table, where an invoice can be tied to an order other than the one on its own
// header. PedidoDaNota runs the same search on the invoice header, so the two can give different
// answers for one invoice.
QString TConsultasNFSe::PedidoDaNotaVinculada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                              const QString& Serie)
{
    return primeiroPedidoDaNota(Conexao, QStringLiteral("NFEPEDI"), CodEmpresa, NumNF, Serie);
}

// Takes the order recorded in the invoice header, NFSAIDC, the same table whose dates and totals
// TotaisNotas adds up.
QString TConsultasNFSe::PedidoDaNota(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                     const QString& Serie)
{
    return primeiroPedidoDaNota(Conexao, QStringLiteral("NFSAIDC"), CodEmpresa, NumNF, Serie);
}

// The subquery gathers invoice numbers from NFEPEDI by invoice or by order, and the outer select
// aggregates those of the given series. With links 100 to order 7 and 101 to order 7, asking for
// order 7 covers both 100 and 101. The series is tested on NFSAIDC only, not on the links.
bool TConsultasNFSe::TotaisNotas(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                 const QString& NumNF, const QString& CodPedido, bool ComNotaPropria, QDate& Inicio,
                                 QDate& Fim, double& Valor)
{
    TSQLQuery q(Conexao);
    // The parenthesis opened before N.NUMNF IN is closed by whichever ending is chosen below, so
    // both endings must keep it. It also holds the OR inside the company and series filter;
    // without it, ComNotaPropria would bring in the same invoice number from other companies and
    // series.
    q.SQL() << QStringLiteral("SELECT MIN(N.DT_EMISSAO), MAX(N.DT_EMISSAO), SUM(N.TOTALNF) FROM NFSAIDC N WHERE "
                              "N.CODEMPRESA = :PCODEMPRESA AND N.SERIE = :PSERIE AND (N.NUMNF IN (SELECT P.NUMNF FROM "
                              "NFEPEDI P WHERE P.CODEMPRESA = :PCODEMPRESA AND (P.NUMNF = :PNUMNF OR P.CODPEDIDO = "
                              ":PCODPEDIDO))")
            << (ComNotaPropria ? QStringLiteral(" OR N.NUMNF = :PNUMNF)") : QStringLiteral(")"));
    // PCODEMPRESA occurs twice in the text, and PNUMNF twice when ComNotaPropria is set, yet each
    // is bound once, by name.
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    const bool achou = !q.IsEmpty();
    if (achou) {
        // The aggregates have no alias, so they are read by position: 0 is the earliest date, 1
        // the latest and 2 the sum. Changing the order of the select list means changing these
        // indexes too. The time of day is dropped from both dates.
        Inicio = q.Fields(0).AsDateTime().date();
        Fim = q.Fields(1).AsDateTime().date();
        Valor = q.Fields(2).AsFloat();
    }
    q.Close();
    return achou;
}

// Identifiers cannot be bound as parameters, so the table and column names pass through
// db::nomeSql, while the key's value is bound. The column is read back under the name the caller
// gave.
QString TConsultasNFSe::CampoTabela(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo,
                                    const QString& CampoChave, const QString& ValorChave)
{
    QString sql = QStringLiteral(" SELECT ") + db::nomeSql(Campo) + QStringLiteral(" FROM ") + db::nomeSql(Tabela);
    // The WHERE clause and its parameter depend on the same test, here and before the query opens.
    // If only one of them changed, the code would bind a parameter that the text lacks, or leave
    // one unbound.
    if (!CampoChave.isEmpty())
        sql += QStringLiteral(" WHERE ") + db::nomeSql(CampoChave) + QStringLiteral(" = :PVALORCHAVE");
    TSQLQuery q(Conexao);
    q.SQL() << sql;
    if (!CampoChave.isEmpty())
        q.ParamByName(QStringLiteral("PVALORCHAVE")).SetAsString(ValorChave);
    q.Open();
    // An empty result can mean either no row or a blank column; callers cannot tell which from the
    // return value.
    const QString r = q.IsEmpty() ? QString() : q.FieldByName(Campo).AsString();
    q.Close();
    return r;
}

// RDB$DATABASE is Firebird's one-row system table, used here to evaluate GEN_ID once. An increment
// of 1 takes the next number, and 0 reads the current one without moving it. Generators work
// outside transactions, so a number taken is not given back by a rollback and gaps can appear.
qint64 TConsultasNFSe::ValorGerador(TSQLConnection* Conexao, const QString& Gerador, int Incremento)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" SELECT GEN_ID (") + db::nomeSql(Gerador) + QLatin1Char(',')
                   + QString::number(Incremento) + QStringLiteral(") NUMEROGERADO FROM RDB$DATABASE ");
    q.Open();
    // Read as text and converted to 64 bits, so a generator past the 32-bit range is not cut
    // short. Text that is not a number would give 0.
    const qint64 valor = q.FieldByName(QStringLiteral("NUMEROGERADO")).AsString().toLongLong();
    q.Close();
    return valor;
}

// LOTENFSE can hold several rows for one batch, and the join repeats the batch's COMPLNFSE data
// for each of them. DISTINCT folds the repeats: three pending RPS rows sharing the same document
// and count give one row. Only the first row is read.
bool TConsultasNFSe::LoteATransmitir(TSQLConnection* Conexao, const QString& CodEmpresa, int Lote, QString& Numero,
                                     QString& Documento, int& Quantidade)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DISTINCT C.LOTE, C.LOTERPSASSINADO, C.QUANTIDADERPS FROM LOTENFSE L JOIN "
                              "COMPLNFSE C ON C.CODEMPRESA = L.CODEMPRESA AND C.LOTE = L.LOTE WHERE "
                              "L.CODEMPRESA = :PCODEMPRESA AND L.LOTE = :PLOTE AND L.STATUS IN (0, 1, 3)");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    // On false the three output arguments keep what the caller had in them, so they must not be
    // used without testing the result.
    if (q.IsEmpty())
        return false;
    Numero = q.FieldByName(QStringLiteral("LOTE")).AsString();
    Documento = q.FieldByName(QStringLiteral("LOTERPSASSINADO")).AsString();
    Quantidade = q.FieldByName(QStringLiteral("QUANTIDADERPS")).AsInteger();
    q.Close();
    return true;
}

// Reads FILIAIS alone, without the city join that DadosPrestador makes, and reports nothing about
// whether the branch was found.
void TConsultasNFSe::DadosIssDigital(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Cnpj,
                                     QString& InscricaoMunicipal, QString& Senha, QString& Frase)
{
    TSQLQuery f(Conexao);
    f.SQL() << QStringLiteral("SELECT CGC, INSCMUNICIPAL, SENHAISSDIGITAL, FRASEISSDIGITAL FROM FILIAIS WHERE "
                              "CODEMPRESA = :PCODEMPRESA");
    f.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    f.Open();
    // Yields an empty text when there is no row, so the four outputs are always overwritten and a
    // value left from an earlier branch cannot survive. FieldByName is not reached on an empty
    // result.
    const auto campo = [&](const char* Nome) { return f.IsEmpty() ? QString() : f.FieldByName(QLatin1String(Nome)).AsString(); };
    Cnpj = campo("CGC");
    InscricaoMunicipal = campo("INSCMUNICIPAL");
    Senha = campo("SENHAISSDIGITAL");
    Frase = campo("FRASEISSDIGITAL");
    f.Close();
}

// The product decides whether anything is found; its detail and the item's free description are
// optional. The free description is a subselect rather than a join, so an item without one does
// not hide the product, and FIRST 1 keeps the subselect to a single value when PRDNCAD has several
// matches.
bool TConsultasNFSe::ProdutoDoItem(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                   const QString& CodPedido, int IdItem, const QString& CodProd, QString& Descricao,
                                   QString& CodigoNBS, QString& DescricaoLivre)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT P.DESCRICAO, D.CODIGONBS, (SELECT FIRST 1 N.DESCLIVRE FROM PRDNCAD N WHERE N.CODEMPRESA = "
        ":PCODEMPRESA AND N.TIPOPEDIDO = :PTIPOPEDIDO AND N.CODPEDIDO = :PCODPEDIDO AND N.CODPROD = P.CODPROD AND "
        "N.ID_ITEM = :PIDITEM) AS DESCLIVRE FROM PRODUTO P LEFT JOIN PRODUTODETALHE D ON D.CODPROD = P.CODPROD "
        "WHERE P.CODPROD = :PCODPROD");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PIDITEM")).SetAsInteger(IdItem);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.Open();
    const bool achou = !q.IsEmpty();
    // The outputs are assigned only when the product exists; otherwise they keep the caller's
    // values.
    if (achou) {
        DescricaoLivre = q.FieldByName(QStringLiteral("DESCLIVRE")).AsString();
        Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        CodigoNBS = q.FieldByName(QStringLiteral("CODIGONBS")).AsString();
    }
    q.Close();
    return achou;
}

// The batch row leads to the invoice through NUMNF and SERIENF, and the invoice to its items. Each
// item adds one entry and repeats are kept: items at 2, 2 and 5 give a list of three. No order is
// requested, so positions in the list do not identify items. No match gives an empty list.
QList<double> TConsultasNFSe::AliquotasIssDaNFSe(TSQLConnection* Conexao, const QString& CodEmpresa, int Lote,
                                                const QString& NumeroRps, const QString& NumeroNfse)
{
    QList<double> aliquotas;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT I.ALIQISS FROM LOTENFSE L JOIN NFSAIDI I ON I.CODEMPRESA = L.CODEMPRESA AND "
                              "I.NUMNF = L.NUMNF AND I.SERIE = L.SERIENF WHERE L.CODEMPRESA = :PCODEMPRESA AND "
                              "L.LOTE = :PLOTE AND L.NUMERORPS = :PNUMERORPS AND L.NUMERONFSE = :PNUMERONFSE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRps);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNfse);
    q.Open();
    for (; !q.Eof(); q.Next())
        aliquotas << q.FieldByName(QStringLiteral("ALIQISS")).AsFloat();
    q.Close();
    return aliquotas;
}

namespace {

// Opens the batch row of the RPS (not removed; of the batch, when not 0),
// read by the select given over LOTENFSE L; false when there is none.
bool abreLinhaRPSDocumento(TSQLQuery& Q, const QString& Selecao, const QString& CodEmpresa,
                           const TConsultasNFSe::TChaveRps& N, int Lote)
{
    // Selecao must end before any WHERE and call LOTENFSE L, since the clause added here relies on
    // that alias. Joins in Selecao also act as filters, because a row they drop counts as not
    // found.
    Q.SQL() << Selecao
            << QStringLiteral(" WHERE L.CODEMPRESA = :PCODEMPRESA AND L.NUMERORPS = :PNUMERORPS AND L.SERIERPS = "
                              ":PSERIERPS AND L.TIPORPS = :PTIPORPS AND L.STATUS <> 7");
    // Batch 0 means any batch. The condition is added here and bound below under the same test, so
    // the text and its parameters stay in step.
    if (Lote != 0)
        Q.SQL() << QStringLiteral(" AND L.LOTE = :PLOTE");
    Q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(N.NumeroRps);
    Q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(N.SerieRps);
    Q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(N.TipoRps);
    if (Lote != 0)
        Q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    // The query stays open on the row found, for the caller to read its columns and then close. If
    // several rows match, which is possible with batch 0, the caller sees just the first, in no
    // set order.
    Q.Open();
    return !Q.IsEmpty();
}

}  // namespace

// The customer is joined with an inner join because its state is one of the results, so an RPS
// whose customer is not registered returns false. The outputs are then left as they were.
bool TConsultasNFSe::ClienteDoRps(TSQLConnection* Conexao, const QString& CodEmpresa, const TChaveRps& Rps, int Lote,
                                  QString& CodCliente, QString& TipoDocto, QString& CodDocto, QString& Estado)
{
    TSQLQuery l(Conexao);
    if (!abreLinhaRPSDocumento(l,
                               QStringLiteral("SELECT L.CODCLIENTE, L.TIPODOCTO, L.CODDOCTO, C.ESTADO FROM LOTENFSE L "
                                              "JOIN CLIENTE C ON C.CODCLIENTE = L.CODCLIENTE"),
                               CodEmpresa, Rps, Lote))
        return false;
    CodCliente = l.FieldByName(QStringLiteral("CODCLIENTE")).AsString();
    TipoDocto = l.FieldByName(QStringLiteral("TIPODOCTO")).AsString();
    CodDocto = l.FieldByName(QStringLiteral("CODDOCTO")).AsString();
    Estado = l.FieldByName(QStringLiteral("ESTADO")).AsString();
    l.Close();
    return true;
}

// The order must agree with the batch row on company, order type, number and customer. If the
// order was since moved to another customer, the join finds nothing and the result is false, even
// though the RPS row exists.
bool TConsultasNFSe::PedidoDoRps(TSQLConnection* Conexao, const QString& CodEmpresa, const TChaveRps& Rps, int Lote,
                                 QString& CodPedido, QString& CodCliente, QString& CodDocto, QString& CodOper)
{
    TSQLQuery l(Conexao);
    if (!abreLinhaRPSDocumento(l,
                               QStringLiteral("SELECT L.CODPEDIDO, L.CODCLIENTE, L.CODDOCTO, P.CODOPER FROM LOTENFSE L "
                                              "JOIN PEDIDOC P ON P.CODEMPRESA = L.CODEMPRESA AND P.TIPOPEDIDO = "
                                              "L.TIPOPEDIDO AND P.CODPEDIDO = L.CODPEDIDO AND P.CODCLIENTE = "
                                              "L.CODCLIENTE"),
                               CodEmpresa, Rps, Lote))
        return false;
    CodPedido = l.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
    CodCliente = l.FieldByName(QStringLiteral("CODCLIENTE")).AsString();
    CodDocto = l.FieldByName(QStringLiteral("CODDOCTO")).AsString();
    CodOper = l.FieldByName(QStringLiteral("CODOPER")).AsString();
    l.Close();
    return true;
}

QList<TConsultasNFSe::TDestinatarioEmail> TConsultasNFSe::DestinatariosEmail(TSQLConnection* Conexao, int Origem,
                                                                           const QString& CodEmpresa,
                                                                           const QString& NumeroNFSe,
                                                                           const QString& NumNF,
                                                                           const QString& SerieNF)
{
    // The three selects share this column list and the filter below, and each puts a name and an
    // e-mail in front. The same names in every variant let a single loop read whichever one runs.
    const QString base = QStringLiteral(
        " LOTENFSE.NUMERONFSE, LOTENFSE.SERIENF, LOTENFSE.CODIGOVERIFICACAO, LOTENFSE.NUMNF, LOTENFSE.LOTE FROM "
        "LOTENFSE ");
    const QString onde = QStringLiteral(
        " WHERE LOTENFSE.CODEMPRESA = :PCODEMPRESA AND LOTENFSE.STATUS = 5 AND LOTENFSE.NUMERONFSE = "
        ":PNUMERONFSE AND LOTENFSE.NUMNF = :PNUMNF AND LOTENFSE.SERIENF = :PSERIE");
    // The position in this array is the value of Origem, which is used as the index without a
    // range check: callers must pass 0, 1 or 2, and a new source belongs at the end. The third
    // select can give several rows per NFS-e, one for each contact that passes the condition, all
    // under the customer's name.
    const QString consultas[] = {
        QStringLiteral("SELECT COMPLNF.NOME, COMPLNF.EMAIL,") + base +
            QStringLiteral("JOIN COMPLNF ON COMPLNF.NUMNF = LOTENFSE.NUMNF AND COMPLNF.SERIE = LOTENFSE.SERIENF "
                           "AND COMPLNF.CODEMPRESA = LOTENFSE.CODEMPRESA") + onde,
        QStringLiteral("SELECT CLIENTE.NOME, CLIENTE.EMAIL,") + base +
            QStringLiteral("JOIN CLIENTE ON CLIENTE.CODCLIENTE = LOTENFSE.CODCLIENTE") + onde,
        QStringLiteral("SELECT CLIENTE.NOME, CLIENTECONTATOS.EMAIL,") + base +
            QStringLiteral("JOIN CLIENTE ON CLIENTE.CODCLIENTE = LOTENFSE.CODCLIENTE JOIN CLIENTECONTATOS ON "
                           "CLIENTECONTATOS.CODCLIENTE = LOTENFSE.CODCLIENTE") + onde +
            QStringLiteral(" AND ")
            + TClientecontatosDao::CondicaoLigado(QStringLiteral("CLIENTECONTATOS.ENVIAREMAILNFE"))};
    QList<TDestinatarioEmail> r;
    TSQLQuery q(Conexao);
    q.SQL() << consultas[Origem];
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(SerieNF);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        // Filled by position, so this order must follow the declaration of TDestinatarioEmail. All
        // its fields are texts, and a swap would compile without complaint. Rows with a blank
        // e-mail are returned as well, so the caller has to deal with them.
        r.append({t("NOME"), t("EMAIL"), t("NUMERONFSE"), t("SERIENF"), t("CODIGOVERIFICACAO"), t("NUMNF"), t("LOTE")});
    }
    return r;
}
