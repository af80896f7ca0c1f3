/*
 * Stores and finds the ICMS ST restitutions of return documents and builds the statement of their
 * search. A document is identified by branch, order type and order code, and may have several
 * restitutions. Entry rows hang on a restitution by its id, so loading, saving and deleting them
 * all need that id first. The search statement is only composed here, with its values bound beside
 * the text, and running it is left to the caller.
 */
#include "model/impostos/ressarcimento/restituicaoicmsstdev_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/faturamento/cdoperc.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev_dao.h"
#include "model/pagamentos/falha_escrita.h"

#include <QList>

namespace {

// The text has no WHERE: RetornarId and Excluir write it before the text in their own SELECT, and
// ExcluirModelo receives the condition as it is.
TCondicaoSQL condicaoDoDocumento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("CODPEDIDO"), CodPedido}});
}

}  // namespace

// ID is named as the key, by which Atualizar finds its row; Excluir passes a condition instead.
TRestituicaoicmsstdevDAO::TRestituicaoicmsstdevDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("RESTITUICAOICMSSTDEV"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColRestituicaoicmsstdev> TRestituicaoicmsstdevDAO::RetornarLista(const TCondicaoSQL& Filtro,
                                                                                 bool CarregarEntradas)
{
    auto lista = std::make_unique<TColRestituicaoicmsstdev>();
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    // Without this step each restitution keeps the empty list its constructor made. An empty list
    // therefore means that the entries were not loaded, and a null one that they were looked for
    // and none was found.
    if (CarregarEntradas) {
        TRestituicaoicmsstentdevDAO entradas(Conexao());
        // Runs one query for each restitution, so a long list costs as many queries as it has
        // rows.
        for (TRestituicaoicmsstdev* r : lista->Itens())
            r->SetEntradas(entradas.RetornarLista(
                TCondicaoSQL(QStringLiteral("WHERE RESTITUICAOICMSSTENTDEV.IDRESTITUICAOICMSSTDEV = :ID"),
                             {{QStringLiteral("ID"), r->GetId()}})));
    }
    return lista;
}

bool TRestituicaoicmsstdevDAO::Inserir(const TRestituicaoicmsstdev& Linha)
{
    try {
        // The cast is there because InserirModelo takes a non-const pointer. The id the database
        // gives is not returned from here; RetornarId looks it up.
        InserirModelo(const_cast<TRestituicaoicmsstdev*>(&Linha));
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", "TRestituicaoicmsstdevDAO", e);
    }
}

bool TRestituicaoicmsstdevDAO::Atualizar(const TRestituicaoicmsstdev& Linha)
{
    try {
        AtualizarModelo(&Linha);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", "TRestituicaoicmsstdevDAO", e);
    }
}

int TRestituicaoicmsstdevDAO::RetornarId(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& NumNfDevolucao,
                                         const QString& SerieNfDevolucao)
{
    TCondicaoSQL onde = condicaoDoDocumento(CodEmpresa, TipoPedido, CodPedido);
    // Text and values must grow together: with these two markers the condition has five, and
    // Parametros holds five values.
    onde.Texto += QStringLiteral(" AND NUMNFDEVOLUCAO = :NUMNFDEVOLUCAO AND SERIENFDEVOLUCAO = :SERIENFDEVOLUCAO");
    onde.Parametros << qMakePair(QStringLiteral("NUMNFDEVOLUCAO"), QVariant(NumNfDevolucao))
                    << qMakePair(QStringLiteral("SERIENFDEVOLUCAO"), QVariant(SerieNfDevolucao));
    TSQLQuery& q = Consulta(QStringLiteral("SELECT ID FROM RESTITUICAOICMSSTDEV WHERE ") + onde.Texto, onde);
    q.Open();
    // The value is read before the query is closed. There is no ORDER BY, so if several rows
    // match, the database decides which id comes first.
    const int id = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return id;
}

bool TRestituicaoicmsstdevDAO::Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    const TCondicaoSQL onde = condicaoDoDocumento(CodEmpresa, TipoPedido, CodPedido);
    // The ids are collected and the query closed before anything is deleted, because the entry
    // rows can be found only through them.
    QList<int> ids;
    TSQLQuery& q = Consulta(QStringLiteral("SELECT ID FROM RESTITUICAOICMSSTDEV WHERE ") + onde.Texto, onde);
    q.Open();
    for (; !q.Eof(); q.Next())
        ids << q.Fields(0).AsInteger();
    q.Close();
    if (ids.isEmpty())
        return false;

    // Entry rows go before the restitutions they point to. With ids 7 and 9 this makes two deletes
    // of entry rows, followed by a single delete of both restitutions. A failure here is already
    // worded by the entry DAO, so it stays outside the try below.
    TRestituicaoicmsstentdevDAO entradas(Conexao());
    for (int id : ids)
        entradas.ExcluirDaRestituicao(id);
    try {
        // No row object is given: the same condition that selected the ids selects the rows to
        // delete.
        ExcluirModelo(nullptr, onde);
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", "TRestituicaoicmsstdevDAO", e);
    }
    return true;
}

TCondicaoSQL TRestituicaoicmsstdevDAO::NotaDeDevolucaoDeCompra()
{
    // Operation types are read through the parameters layer; the invoices
    // are then filtered by the purchase-return types as bound values.
    auto* sql = dynamic_cast<TSQLConnection*>(Conexao());
    // TCdopercDaoImpl is given a TSQLConnection, so a null connection or one of another kind is
    // refused here. Only the search for candidates comes this way.
    if (!sql)
        throw Exception(QStringLiteral("Conexão inválida."));
    const auto operacoes = TCdopercDaoImpl(sql).Lista(
        TCondicaoSQL(QStringLiteral("DEVCMP = :DEVCMP"), {{QStringLiteral("DEVCMP"), QStringLiteral("S")}}));
    // An IN list without values is not valid SQL, so a condition that is false for every row takes
    // its place and the search finds nothing.
    if (!operacoes || operacoes->Count() == 0)
        return TCondicaoSQL(QStringLiteral("1 = 0"));
    TCondicaoSQL r;
    QStringList nomes;
    // Numbered names keep the markers apart. Two operation types give NFSAIDC.CODOPER IN
    // (:OPERDEVCMP0,:OPERDEVCMP1); the colon belongs to the text only, not to the parameter's
    // name.
    for (int i = 0; i < operacoes->Count(); ++i) {
        const QString nome = QStringLiteral("OPERDEVCMP%1").arg(i);
        nomes << QLatin1Char(':') + nome;
        r.Parametros.append(qMakePair(nome, QVariant(operacoes->GetItem(i)->GetCodoper())));
    }
    r.Texto = QStringLiteral("NFSAIDC.CODOPER IN (") + nomes.join(QLatin1Char(',')) + QLatin1Char(')');
    return r;
}

void TRestituicaoicmsstdevDAO::MontarSqlPesquisa(const TCondicaoSQL& Filtro, bool NotasDevolucao, bool Gravadas,
                                                 TCondicaoSQL& Sql)
{
    // Stored restitutions need no test of the operation type, so for them the condition stays
    // empty and adds no values to the statement.
    const TCondicaoSQL devolucoes = Gravadas ? TCondicaoSQL() : NotaDeDevolucaoDeCompra();
    QString texto;
    QString ordem;
    if (NotasDevolucao) {
        // Orders by column position: return invoice number, series, branch. Both SELECTs below
        // must keep these columns in places 2, 3 and 1, and they give their columns the same
        // names. Their joins are inner, so an invoice without its customer row is left out.
        ordem = QStringLiteral("ORDER BY 2,3,1");
        if (Gravadas)
            texto = QStringLiteral(
                "SELECT RESTITUICAOICMSSTDEV.CODEMPRESA, RESTITUICAOICMSSTDEV.NUMNFDEVOLUCAO,\n"
                "       RESTITUICAOICMSSTDEV.SERIENFDEVOLUCAO, NFSAIDC.CODCLIENTE, CLIENTE.NOME,\n"
                "       RESTITUICAOICMSSTDEV.CHAVENFEDEVOLUCAO AS CHAVEACESSO\n"
                "  FROM RESTITUICAOICMSSTDEV\n"
                "  JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = RESTITUICAOICMSSTDEV.CODEMPRESA\n"
                "              AND NFSAIDC.NUMNF = RESTITUICAOICMSSTDEV.NUMNFDEVOLUCAO\n"
                "              AND NFSAIDC.SERIE = RESTITUICAOICMSSTDEV.SERIENFDEVOLUCAO\n"
                "  JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE");
        else
            texto = QStringLiteral(
                "SELECT NFSAIDC.CODEMPRESA AS CODEMPRESA, NFSAIDC.NUMNF AS NUMNFDEVOLUCAO,\n"
                "       NFSAIDC.SERIE AS SERIENFDEVOLUCAO, NFSAIDC.CODCLIENTE, CLIENTE.NOME, COMPLNFE.CHAVEACESSO\n"
                "  FROM NFSAIDC\n"
                "  JOIN COMPLNFE ON COMPLNFE.CODEMPRESA = NFSAIDC.CODEMPRESA\n"
                "               AND COMPLNFE.NUMNF = NFSAIDC.NUMNF\n"
                "               AND COMPLNFE.SERIE = NFSAIDC.SERIE\n"
                "  JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE\n"
                " WHERE ") + devolucoes.Texto;
    } else {
        // Again by position: entry invoice number, supplier, branch, so columns 6, 2 and 5 must
        // stay where they are in both SELECTs.
        ordem = QStringLiteral("ORDER BY 6,2,5");
        // MARCAR is 1 on stored rows and 0 on candidates. The candidates are joined through the
        // returned items, so two items from the same entry invoice would repeat its row; DISTINCT
        // leaves one.
        if (Gravadas)
            texto = QStringLiteral(
                "SELECT 1 AS MARCAR, RESTITUICAOICMSSTENTDEV.CODFORNECNFENTRADA, FORNECE.NOME AS NOMEFORNECEDOR,\n"
                "       RESTITUICAOICMSSTENTDEV.CGCCPFENTRADA, RESTITUICAOICMSSTENTDEV.CODEMPRESA,\n"
                "       RESTITUICAOICMSSTENTDEV.NUMNFENTRADA, RESTITUICAOICMSSTENTDEV.NUMNFDEVOLUCAO,\n"
                "       RESTITUICAOICMSSTENTDEV.SERIENFDEVOLUCAO, RESTITUICAOICMSSTENTDEV.CHAVENFEENTRADA AS CHAVEACESSO\n"
                "  FROM RESTITUICAOICMSSTENTDEV\n"
                "  JOIN FORNECE ON FORNECE.CODFORNEC = RESTITUICAOICMSSTENTDEV.CODFORNECNFENTRADA\n"
                "  JOIN RESTITUICAOICMSSTDEV ON RESTITUICAOICMSSTDEV.ID = RESTITUICAOICMSSTENTDEV.IDRESTITUICAOICMSSTDEV");
        else
            texto = QStringLiteral(
                "SELECT DISTINCT 0 AS MARCAR, NFENTRC.CODFORNEC AS CODFORNECNFENTRADA, FORNECE.NOME AS NOMEFORNECEDOR,\n"
                "       FORNECE.CGCCPF AS CGCCPFENTRADA, NFSAIDC.CODEMPRESA AS CODEMPRESA,\n"
                "       NFENTRC.NUMERONF AS NUMNFENTRADA, NFSAIDC.NUMNF AS NUMNFDEVOLUCAO,\n"
                "       NFSAIDC.SERIE AS SERIENFDEVOLUCAO, NFENTRC.CHAVENFE AS CHAVEACESSO\n"
                "  FROM NFSAIDC\n"
                "  JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE\n"
                "  JOIN PEDIDOIDEVOLUCAO ON PEDIDOIDEVOLUCAO.CODEMPRESA = NFSAIDC.CODEMPRESA\n"
                "                       AND PEDIDOIDEVOLUCAO.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO\n"
                "                       AND PEDIDOIDEVOLUCAO.CODPEDIDO = NFSAIDC.CODPEDIDO\n"
                "  JOIN NFENTRC ON NFENTRC.CODEMPRESA = NFSAIDC.CODEMPRESA\n"
                "              AND NFENTRC.SERIE = PEDIDOIDEVOLUCAO.COMPDOCTOORIGEM\n"
                "              AND NFENTRC.NUMERONF = PEDIDOIDEVOLUCAO.DOCTOORIGEM\n"
                "  JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRC.CODFORNEC\n"
                " WHERE ") + devolucoes.Texto;
    }
    if (!Filtro.Texto.isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    // The values follow the order of their markers in the text, operation types first. The filter
    // must not use a name of the OPERDEVCMP series, which would clash with those markers.
    Sql = TCondicaoSQL(texto + QLatin1Char('\n') + ordem, devolucoes.Parametros + Filtro.Parametros);
}

QStringList TRestituicaoicmsstdevDAO::RetornaChavesDevolucao(const QString& CodEmpresa, const QString& NumNF,
                                                             const QString& Serie)
{
    TSQLQuery q(Conexao());
    // Matches the columns NUMNF and SERIE, not NUMNFDEVOLUCAO and SERIENFDEVOLUCAO, by which
    // RetornarId searches.
    q.SQL() << QStringLiteral("SELECT CHAVENFEDEVOLUCAO FROM RESTITUICAOICMSSTDEV WHERE CODEMPRESA = :E "
                              "AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    QStringList chaves;
    // Adds one element for each row, so a blank key stays in the list as an empty string.
    for (; !q.Eof(); q.Next())
        chaves << q.FieldByName(QStringLiteral("CHAVENFEDEVOLUCAO")).AsString().trimmed();
    q.Close();
    return chaves;
}
