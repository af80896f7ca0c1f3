/*
 * Turns NFENTRC rows into header objects and finds which received invoices can still be the origin
 * of a return. The plain readers join a SELECT text with a condition and its named parameters and
 * map the rows through the base DAO. The origin searches build longer statements piece by piece,
 * adding each clause together with its parameters. One compares quantities inside the SQL; the
 * other visits each row and works out its balance with the lots and returns DAOs, sharing two
 * in-memory balance tables that are recreated at the start of each search.
 */
#include "model/fiscal/notas/entrada/nfentrc_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "model/fiscal/notas/entrada/nfentri.h"
#include "model/fiscal/notas/entrada/nfentri_dao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/cadastro/produto.h"

#include "params/faturamento/cdoperc.h"

#include <QDate>

namespace {

// Appended to a statement that already has its WHERE, hence the leading AND and the spaces at both
// ends. The models are compared as text, so the leading zeros count: '01' matches and '1' does
// not.
const char* const kNfentrcModelosFiscais = " AND NFENTRC.MODELO IN ('55', '04', '01') ";

std::unique_ptr<TClientDataSet> nfentrcTabela(std::initializer_list<const char*> Campos)
{
    // Fields have to be added before CreateDataSet, which builds the empty table from them.
    auto tabela = std::make_unique<TClientDataSet>();
    for (const char* campo : Campos)
        tabela->AddField(QString::fromLatin1(campo));
    tabela->CreateDataSet();
    return tabela;
}

}  // namespace

// The same three columns are compared in TextoSelectChave, so a change of key has to be made in
// both places.
TNfentrcDao::TNfentrcDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFENTRC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODFORNEC"), QStringLiteral("NUMERONF")})
{
}

TNfentrcDao::~TNfentrcDao() = default;

QString TNfentrcDao::TextoSelect()
{
    return QStringLiteral(" Select * From Nfentrc ");
}

QString TNfentrcDao::TextoSelectPrimeiro()
{
    // First 1 is Firebird's row limit and has to stand right after Select. Without an order in the
    // condition, which matching row comes first is up to the database.
    return QStringLiteral(" Select First 1 * From Nfentrc ");
}

QString TNfentrcDao::TextoSelectChave()
{
    // The marker names have to match the parameters that RetornaNota builds.
    return QStringLiteral("SELECT * FROM NFENTRC WHERE CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC "
                          "AND NUMERONF = :NUMERONF");
}

std::unique_ptr<TColNfentrc> TNfentrcDao::RetornaNotas(const TCondicaoSQL& Where)
{
    auto lista = std::make_unique<TColNfentrc>();
    // Where serves twice: its text completes the SELECT and its parameters fill the markers. When
    // no row matches, the result is nullptr and not an empty list, so a caller tests the pointer
    // before using it.
    if (Acrescentar(*lista, Consulta(ComCondicao(TextoSelect(), Where), Where)) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TNfentrc> TNfentrcDao::RetornaNota(const QString& CodEmpresa, const QString& CodFornec,
                                                   const QString& NumeroNF)
{
    // The condition text is left empty because TextoSelectChave already has its WHERE; only the
    // parameters are needed here.
    const TCondicaoSQL chave({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("CODFORNEC"), CodFornec},
                                  {QStringLiteral("NUMERONF"), NumeroNF}});
    return primeira(Consulta(TextoSelectChave(), chave));
}

std::unique_ptr<TNfentrc> TNfentrcDao::RetornaPrimeiraNota(const TCondicaoSQL& Where)
{
    return primeira(Consulta(ComCondicao(TextoSelectPrimeiro(), Where), Where));
}

std::unique_ptr<TNfentrc> TNfentrcDao::CriaNota(TSQLQuery& Query)
{
    // Accepts a query that is prepared but not yet open, as well as one already standing on a row.
    // An empty result or a cursor past the last row gives nullptr.
    if (!Query.Active())
        Query.Open();
    if (Query.IsEmpty() || Query.Eof())
        return nullptr;
    return Ler(Query);
}

std::unique_ptr<TNfentrc> TNfentrcDao::primeira(TSQLQuery& Query)
{
    std::unique_ptr<TNfentrc> nota;
    // Returning false ends the walk after the first row, so at most one header is created even if
    // the query would yield more. With no rows the callback does not run and nota stays null.
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        // Novo hands over a raw pointer, and nota takes ownership of it at once.
        nota.reset(l.template Novo<TNfentrc>());
        return false;
    });
    return nota;
}

bool TNfentrcDao::ExisteNotaOrigem(const QString& NumeroNF, const QString& Serie, const QString& CodProd,
                                   const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                                   bool QualquerCliente)
{
    // The number is compared with NUMERONFORIGINAL, the one printed on the supplier's document,
    // although the parameter is called NUMERONF. The joins to the items and to the supplier always
    // apply, so a header without item lines is not found.
    TCondicaoSQL c(QStringLiteral("SELECT FIRST 1 NFENTRC.* FROM NFENTRC "
                                  "INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = NFENTRC.CODEMPRESA "
                                  "AND NFENTRI.NUMERONF = NFENTRC.NUMERONF AND NFENTRI.CODFORNEC = NFENTRC.CODFORNEC "
                                  "INNER JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRC.CODFORNEC "
                                  "WHERE NFENTRC.CODEMPRESA = :CODEMPRESA AND NFENTRC.NUMERONFORIGINAL = :NUMERONF"),
                   {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMERONF"), NumeroNF}});
    // Each optional filter adds its text and its parameter in the same block; one without the
    // other would leave a marker with no value or a value with no marker. An empty series means
    // that any series will do.
    if (!Serie.isEmpty()) {
        c.Texto += QStringLiteral(" AND NFENTRC.SERIE = :SERIE");
        c.Parametros.append({QStringLiteral("SERIE"), Serie});
    }
    // The grade is compared only together with a product, and then even when it is empty. A grade
    // given without a product has no effect.
    if (!CodProd.isEmpty()) {
        c.Texto += QStringLiteral(" AND NFENTRI.CODPROD = :CODPROD AND NFENTRI.CODGRADE = :CODGRADE");
        c.Parametros.append({QStringLiteral("CODPROD"), CodProd});
        c.Parametros.append({QStringLiteral("CODGRADE"), CodGrade});
    }
    // The customer is reached through the supplier record, whose CODCLIENTE names the customer
    // that is the same party.
    if (!QualquerCliente) {
        c.Texto += QStringLiteral(" AND FORNECE.CODCLIENTE = :CODCLIENTE");
        c.Parametros.append({QStringLiteral("CODCLIENTE"), CodCliente});
    }
    TSQLQuery& q = Consulta(c.Texto, c);
    q.Open();
    const bool existe = !q.Eof();
    // The query is used by reference and not owned here, so the result is saved first and the
    // cursor closed before leaving.
    q.Close();
    return existe;
}

double TNfentrcDao::RetornaQuantidadeNota(const QString& NumeroNF, const QString& /*Serie*/, int Id_Item,
                                          bool SemFornecedor, const QString& CodCliente, const QString& CodEmpresa,
                                          const QString& CodGrade, const QString& CodProd)
{
    // Here the number is compared with the internal NUMERONF, unlike ExisteNotaOrigem, which uses
    // the printed one. The text stops before the WHERE because the supplier join may still have to
    // go in between; all four parameters can be given now since their markers are added in either
    // case.
    TCondicaoSQL c(QStringLiteral("SELECT SUM(NFENTRI.QUANTIDADE) AS QUANTIDADE FROM NFENTRC "
                                  "INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = NFENTRC.CODEMPRESA "
                                  "AND NFENTRI.CODFORNEC = NFENTRC.CODFORNEC AND NFENTRI.NUMERONF = NFENTRC.NUMERONF "),
                   {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                    {QStringLiteral("NUMERONF"), NumeroNF},
                    {QStringLiteral("CODPROD"), CodProd},
                    {QStringLiteral("CODGRADE"), CodGrade}});
    if (!SemFornecedor)
        c.Texto += QStringLiteral("INNER JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRC.CODFORNEC ");
    c.Texto += QStringLiteral("WHERE NFENTRC.CODEMPRESA = :CODEMPRESA AND NFENTRC.NUMERONF = :NUMERONF "
                              "AND NFENTRI.CODPROD = :CODPROD AND NFENTRI.CODGRADE = :CODGRADE");
    // Tests the same flag as the join above: FORNECE can be named in the WHERE only when it was
    // joined.
    if (!SemFornecedor) {
        c.Texto += QStringLiteral(" AND FORNECE.CODCLIENTE = :CODCLIENTE");
        c.Parametros.append({QStringLiteral("CODCLIENTE"), CodCliente});
    }
    if (Id_Item > 0) {
        c.Texto += QStringLiteral(" AND NFENTRI.ID_ITEM = :ID_ITEM");
        c.Parametros.append({QStringLiteral("ID_ITEM"), Id_Item});
    }
    TSQLQuery& q = Consulta(c.Texto, c);
    q.Open();
    const double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return quantidade;
}

void TNfentrcDao::MontaSqlDocumentosOrigem(const TSelecaoDoctoOrigemFiltro& Filtro, TCondicaoSQL& Sql,
                                           bool SomenteModelosFiscais)
{
    // One row per invoice, with the quantity entered and the quantity already returned. The
    // returned total is looked up per item line, so lines of the same product and grade repeat it;
    // MAX takes it once. Two lines of 5 with 4 returned give 10 and 4, where a SUM would count 8
    // returned. NUMERONF is here the printed number and NUMNF the internal one, which is also what
    // the returns table is matched on.
    Sql.Texto = QStringLiteral(
        "SELECT FORNECE.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, NFENTRC.DT_EMISSAO, NFENTRC.DT_ENTRADA, "
        "NFENTRC.NUMERONFORIGINAL AS NUMERONF, NFENTRC.NUMERONF AS NUMNF, NFENTRC.SERIE, NFENTRC.CODFORNEC, "
        "SUM(NFENTRI.QTDUNIDSAIDA) AS QUANTIDADEORIGINAL, "
        "MAX((SELECT COALESCE(SUM(PDEV.QUANTIDADE), 0) FROM PEDIDOIDEVOLUCAO PDEV "
        "WHERE PDEV.CODEMPRESA = NFENTRC.CODEMPRESA AND PDEV.CODPROD = NFENTRI.CODPROD "
        "AND PDEV.CODGRADE = NFENTRI.CODGRADE AND (NFENTRC.NUMERONF IS NOT NULL "
        "AND PDEV.DOCTOORIGEM = NFENTRC.NUMERONF AND PDEV.COMPDOCTOORIGEM = NFENTRC.SERIE))) AS QUANTIDADEDEVOLVIDA "
        "FROM NFENTRC "
        "LEFT JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRC.CODFORNEC "
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = FORNECE.CODCLIENTE "
        "INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = NFENTRC.CODEMPRESA AND NFENTRI.CODFORNEC = NFENTRC.CODFORNEC "
        "AND NFENTRI.NUMERONF = NFENTRC.NUMERONF "
        "WHERE NFENTRC.CODEMPRESA = :CODEMPRESA\r");
    Sql.Parametros = {{QStringLiteral("CODEMPRESA"), Filtro.GetCodempresa()}};
    if (Filtro.GetFiltraProduto() == 1) {
        Sql.Texto += QStringLiteral(" AND NFENTRI.CODPROD  = :CODPROD \r AND NFENTRI.CODGRADE = :CODGRADE \r");
        Sql.Parametros.append({QStringLiteral("CODPROD"), Filtro.GetCodprod()});
        Sql.Parametros.append({QStringLiteral("CODGRADE"), Filtro.GetCodgrade()});
    }
    // When the customer is a branch, the search is not limited to suppliers tied to that customer.
    if (!Filtro.GetClienteEhFilial()) {
        Sql.Texto += QStringLiteral(" AND FORNECE.CODCLIENTE = :CODCLIENTE ");
        Sql.Parametros.append({QStringLiteral("CODCLIENTE"), Filtro.GetCodcliente()});
    }
    Sql.Texto += NaoDevolucao(Sql);
    if (!Filtro.GetDocumento().isEmpty()) {
        // Series "1" typed also finds the entries stored as "01".
        const QString serie = Filtro.GetSeriePdv();
        Sql.Texto += QStringLiteral(" AND NFENTRC.NUMERONFORIGINAL = :NUMERONF "
                                    "AND (NFENTRC.SERIE = :SERIE OR NFENTRC.SERIE = :SERIE2) ");
        // Only the first ten characters of the typed number are compared.
        Sql.Parametros.append({QStringLiteral("NUMERONF"), Filtro.GetDocumento().left(10)});
        Sql.Parametros.append({QStringLiteral("SERIE"), serie});
        // The text names both series markers, so both need a value. A series that is not one
        // character long is given twice, and the OR then finds no more than the first comparison
        // does.
        Sql.Parametros.append({QStringLiteral("SERIE2"), serie.size() == 1 ? serie.rightJustified(2, u'0') : serie});
    }
    if (SomenteModelosFiscais)
        Sql.Texto += QString::fromLatin1(kNfentrcModelosFiscais);
    if (Filtro.TemPeriodo()) {
        // A nonzero date type filters by entry date, zero by issue date. BETWEEN includes both
        // ends of the period.
        Sql.Texto += Filtro.GetTipoData() != 0 ? QStringLiteral(" AND NFENTRC.DT_ENTRADA BETWEEN :DATAINI AND :DATAFIM ")
                                               : QStringLiteral(" AND NFENTRC.DT_EMISSAO BETWEEN :DATAINI AND :DATAFIM ");
        Sql.Parametros.append({QStringLiteral("DATAINI"), Filtro.GetDataIni()});
        Sql.Parametros.append({QStringLiteral("DATAFIM"), Filtro.GetDataFim()});
    }
    // The numbers are positions in the SELECT list: the eight columns before the two totals. A
    // column added among them or a change of order has to be followed here.
    Sql.Texto += QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8");
}

std::unique_ptr<TColDocumentoOrigem> TNfentrcDao::RetornaDocumentosOrigem(
    const TSelecaoDoctoOrigemFiltro& Filtro, bool SomenteModelosFiscais)
{
    TCondicaoSQL sql;
    MontaSqlDocumentosOrigem(Filtro, sql, SomenteModelosFiscais);
    // The totals are compared in an outer SELECT because the inner WHERE cannot refer to them. An
    // invoice with 10 entered and 4 returned has 6 left and stays; with 10 returned it drops out.
    // The text is new but the markers are those of the inner statement, so its parameters are
    // passed along unchanged.
    const QString texto = QStringLiteral("SELECT CODCLIENTE, NOMECLIENTE, DT_EMISSAO, DT_ENTRADA, NUMERONF, NUMNF, "
                                         "SERIE, CODFORNEC FROM (")
                          + sql.Texto + QStringLiteral(") WHERE QUANTIDADEORIGINAL - QUANTIDADEDEVOLVIDA > 0");
    auto documentos = std::make_unique<TColDocumentoOrigem>();
    TSQLQuery& q = Consulta(texto, sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        TDocumentoOrigem* d = documentos->GetItem(documentos->Add(std::make_unique<TDocumentoOrigem>()));
        d->SetTipopedido(QStringLiteral("51"));
        d->SetDescricao(QStringLiteral("Nota Fiscal"));
        d->SetData(q.FieldByName(QStringLiteral("DT_ENTRADA")).AsDateTime());
        d->SetDataEmissao(q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime());
        d->SetCodcliente(q.FieldByName(QStringLiteral("CODCLIENTE")).AsString());
        d->SetNomecliente(q.FieldByName(QStringLiteral("NOMECLIENTE")).AsString());
        // Documento shows the printed number, while Numnf keeps the internal one that, with branch
        // and supplier, identifies the stored entry.
        d->SetDocumento(q.FieldByName(QStringLiteral("NUMERONF")).AsString());
        d->SetNumnf(q.FieldByName(QStringLiteral("NUMNF")).AsString());
        d->SetSerie(q.FieldByName(QStringLiteral("SERIE")).AsString());
        d->SetCodfornec(q.FieldByName(QStringLiteral("CODFORNEC")).AsString());
    }
    q.Close();
    return documentos;
}

QString TNfentrcDao::ListaParametros(TCondicaoSQL& Onde, const QString& Prefixo, const QStringList& Valores)
{
    QStringList aparados;
    for (const QString& v : Valores)
        aparados << v.trimmed();
    // Adds one parameter per value to Onde and returns the list text to go after IN. Within one
    // statement each call needs a prefix of its own, or the parameter names would clash.
    return ListaEmParametros(Prefixo, aparados, Onde);
}

QString TNfentrcDao::NaoDevolucao(TCondicaoSQL& Onde)
{
    // Entries of an operation that is itself a purchase return are never
    // offered; an entry without an operation, or of a type without the flag,
    // is an ordinary one. The types are read through the parameters layer.
    const QStringList devolucoes =
        TCdopercDaoImpl(static_cast<TSQLConnection*>(Conexao())).Codigos(TCondicaoSQL(QStringLiteral("DEVCMP = 'S'")));
    // With no return operations there is nothing to exclude, and an empty IN list would not be
    // valid SQL. The single space still matters: RetornaDocumentosSerieLote puts an AND directly
    // after this text, which would otherwise run into :CODCLIENTE.
    if (devolucoes.isEmpty())
        return QStringLiteral(" ");
    // The NULL test is needed because NULL NOT IN (...) is not true in SQL, so entries without an
    // operation would vanish from the result.
    return QStringLiteral(" AND (NFENTRC.CODOPER IS NULL OR NFENTRC.CODOPER NOT IN ")
           + ListaEmParametros(QStringLiteral("DEVCMP"), devolucoes, Onde) + QStringLiteral(") ");
}

QString TNfentrcDao::TextoCamposItem()
{
    // Placed between the header columns and the first TRIM of the item search, so the text has to
    // end with a comma.
    return QStringLiteral(" NFENTRI.CODPROD, NFENTRI.CODGRADE, NFENTRI.ID_ITEM, ");
}

std::unique_ptr<TClientDataSet> TNfentrcDao::CriaSaldoDevolvido()
{
    // DistribuirLoteDevolvido receives this table for each row of a serial or lot search.
    return nfentrcTabela({"codprod", "codlote", "QtdDevolvida", "QtdBaixada", "Saldo"});
}

std::unique_ptr<TClientDataSet> TNfentrcDao::CriaSaldoBaixado()
{
    // The counterpart for CalcularSaldoLoteNF, which receives it for the rows that are not serial
    // numbers.
    return nfentrcTabela({"codprod", "codlote", "QtdLote", "QtdBaixada", "QTDLOTENF", "SaldoQtdBaixada"});
}

std::unique_ptr<TColDocumentoOrigem> TNfentrcDao::RetornaDocumentosSerieLote(
    const QString& CodCliente, const QString& CodEmpresa, bool SomenteModelosFiscais, const QStringList& Numeros,
    const QStringList& Codigos, const QString& Tipo, const QString& CodProd)
{
    // Both tables are made anew before anything else, so balances from an earlier search do not
    // reach this one, even when it ends at the next test.
    saldoDevolvido_ = CriaSaldoDevolvido();
    saldoBaixado_ = CriaSaldoBaixado();
    auto documentos = std::make_unique<TColDocumentoOrigem>();
    // Either list being empty would lead to an IN without values, so the answer is an empty
    // collection and no statement is run.
    if (Numeros.isEmpty() || Codigos.isEmpty())
        return documentos;

    const bool serie = Tipo == QLatin1String("S");
    const bool lote = Tipo == QLatin1String("L");
    // As in RetornaNota, the condition only carries parameters; the text is built apart and grows
    // below together with them.
    TCondicaoSQL c({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODCLIENTE"), CodCliente}});
    // Only the lot search joins the lot lines of the items: the serial
    // search has no lot quantity of its own.
    QString texto = QStringLiteral("SELECT NFENTRC.CODEMPRESA, NFENTRC.CODFORNEC, FORNECE.CODCLIENTE, "
                                   "CLIENTE.NOME AS NOMECLIENTE, NFENTRC.DT_EMISSAO AS DATA, NFENTRC.NUMERONF, "
                                   "NFENTRC.SERIE,")
                    + TextoCamposItem()
                    + QStringLiteral(
                        "TRIM(CASE WHEN PRODUTO.CONTROLESERIE = 'S' THEN 'S' WHEN PRODUTO.CONTROLELOTE = 'S' THEN 'L' "
                        "WHEN PRODUTO.GRADE > 0 THEN 'G' ELSE '' END) AS TIPOESTOQUE, "
                        "TRIM(CASE WHEN PRODUTO.CONTROLESERIE = 'S' THEN CONTSER.NUMSERIE "
                        "WHEN PRODUTO.CONTROLELOTE = 'S' THEN LOTES.CODLOTE WHEN PRODUTO.GRADE > 0 "
                        "THEN NFENTRI.CODGRADE ELSE '0000' END) AS CODESTOQUE, "
                        "CASE WHEN PRODUTO.CONTROLESERIE = 'S' THEN 1 WHEN PRODUTO.CONTROLELOTE = 'S' "
                        "THEN LOTES.QUANTIDADE ELSE NFENTRI.QUANTIDADE END AS QUANTIDADE, ")
                    + (lote ? QStringLiteral("COALESCE(NFLOTES.QUANTIDADE, 0) AS QTDLOTENF, ")
                            : QStringLiteral("CAST(0 AS DOUBLE PRECISION) AS QTDLOTENF, "))
                    + QStringLiteral(
                        "LOTES.QTDEBAIXADA FROM NFENTRC "
                        "INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = NFENTRC.CODEMPRESA "
                        "AND NFENTRI.NUMERONF = NFENTRC.NUMERONF AND NFENTRI.CODFORNEC = NFENTRC.CODFORNEC "
                        "LEFT JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRC.CODFORNEC "
                        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = FORNECE.CODCLIENTE "
                        "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = NFENTRI.CODPROD ");
    // The type searched for gets an INNER JOIN limited to the codes asked for, the other a LEFT
    // JOIN that only supplies columns. Serial and lot lists can share the prefix COD because Tipo
    // cannot be both, so only one of them is in the statement.
    if (serie)
        texto += QStringLiteral("INNER JOIN CONTSER ON CONTSER.CODEMPRESA = NFENTRC.CODEMPRESA AND CONTSER.NUMSERIE IN ")
                 + ListaParametros(c, QStringLiteral("COD"), Codigos);
    else
        texto += QStringLiteral("LEFT JOIN CONTSER ON CONTSER.CODEMPRESA = NFENTRC.CODEMPRESA");
    // Continues the ON clause of whichever CONTSER join was chosen, so it has to come directly
    // after it. In a LEFT JOIN these tests must stay in the ON: moved to the WHERE they would drop
    // the items that have no serial number.
    texto += QStringLiteral(" AND CONTSER.TIPOMOV = '01' AND CONTSER.CODIGOAGENTE = NFENTRC.CODFORNEC "
                            "AND CONTSER.DOCUMENTO = NFENTRC.NUMERONF AND CONTSER.CODPROD = NFENTRI.CODPROD ");
    if (lote)
        texto += QStringLiteral("INNER JOIN LOTES ON LOTES.CODEMPRESA = NFENTRC.CODEMPRESA AND LOTES.CODLOTE IN ")
                 + ListaParametros(c, QStringLiteral("COD"), Codigos);
    else
        texto += QStringLiteral("LEFT JOIN LOTES ON LOTES.CODEMPRESA = NFENTRC.CODEMPRESA");
    texto += QStringLiteral(" AND LOTES.TIPOMOV = '01' AND LOTES.CODFORNEC = NFENTRC.CODFORNEC "
                            "AND LOTES.DOCUMENTO = NFENTRC.NUMERONF AND LOTES.CODPROD = NFENTRI.CODPROD ");
    // Has to follow the LOTES join, since it refers to LOTES.CODLOTE, and goes in only when the
    // SELECT reads NFLOTES.QUANTIDADE. It ties the lot to the exact item line by ID_ITEM, so the
    // same product on two lines keeps two quantities.
    if (lote)
        texto += QStringLiteral("INNER JOIN NFENTRILOTES NFLOTES ON NFLOTES.CODEMPRESA = NFENTRI.CODEMPRESA "
                                "AND NFLOTES.NUMERONF = NFENTRI.NUMERONF AND NFLOTES.CODFORNEC = NFENTRI.CODFORNEC "
                                "AND NFLOTES.CODPROD = NFENTRI.CODPROD AND NFLOTES.CODGRADE = NFENTRI.CODGRADE "
                                "AND NFLOTES.ID_ITEM = NFENTRI.ID_ITEM AND NFLOTES.CODLOTE = LOTES.CODLOTE ");
    texto += QStringLiteral("WHERE NFENTRC.CODEMPRESA = :CODEMPRESA AND FORNECE.CODCLIENTE = :CODCLIENTE")
             + NaoDevolucao(c) + QStringLiteral("AND NFENTRC.NUMERONF IN ")
             + ListaParametros(c, QStringLiteral("NUM"), Numeros);
    if (SomenteModelosFiscais)
        texto += QString::fromLatin1(kNfentrcModelosFiscais);
    if (!CodProd.isEmpty()) {
        texto += QStringLiteral(" AND NFENTRI.CODPROD = :CODPROD");
        c.Parametros.append({QStringLiteral("CODPROD"), CodProd});
    }

    TSQLQuery& q = Consulta(texto, c);
    q.Open();
    QString anterior;
    TDocumentoOrigem* documento = nullptr;
    for (bool primeiro = true; !q.Eof(); q.Next(), primeiro = false) {
        const QString numero = q.FieldByName(QStringLiteral("NUMERONF")).AsString();
        // A new document starts when the number changes from one row to the next: rows 10, 10, 11
        // give two documents. The first row is tested apart because an empty number equals the
        // initial empty anterior, and documento would then still be null when the item is added.
        if (primeiro || numero != anterior) {
            documento = documentos->GetItem(documentos->Add(std::make_unique<TDocumentoOrigem>()));
            documento->SetTipopedido(QStringLiteral("51"));
            documento->SetDescricao(QStringLiteral("Nota Fiscal"));
            documento->SetCodpedido(numero);
            documento->SetDocumento(numero);
            // The statement selects the issue date alone, as DATA, so both dates of the document
            // receive it.
            documento->SetData(q.FieldByName(QStringLiteral("DATA")).AsDateTime());
            documento->SetDataEmissao(q.FieldByName(QStringLiteral("DATA")).AsDateTime());
            documento->SetCodcliente(q.FieldByName(QStringLiteral("CODCLIENTE")).AsString());
            documento->SetNomecliente(q.FieldByName(QStringLiteral("NOMECLIENTE")).AsString());
            documento->SetSerie(q.FieldByName(QStringLiteral("SERIE")).AsString());
            anterior = numero;
        }
        // The document was added to the collection before its items are known, so it stays there
        // even if none of its rows has a balance left.
        AdicionaItemSerieLote(*documento, q);
    }
    q.Close();
    return documentos;
}

bool TNfentrcDao::AdicionaItemSerieLote(TDocumentoOrigem& Documento, TSQLQuery& Query)
{
    // Works on the caller's open query, which has to stay on its current row: three more fields
    // are read from it further down. The lookups go through DAOs of their own on the same
    // connection.
    auto* conexao = static_cast<TSQLConnection*>(Conexao());
    const QString codempresa = Query.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
    const QString numeronf = Query.FieldByName(QStringLiteral("NUMERONF")).AsString();
    const QString codprod = Query.FieldByName(QStringLiteral("CODPROD")).AsString();
    const QString codgrade = Query.FieldByName(QStringLiteral("CODGRADE")).AsString();
    const QString serie = Query.FieldByName(QStringLiteral("SERIE")).AsString();
    const QString tipoEstoque = Query.FieldByName(QStringLiteral("TIPOESTOQUE")).AsString();
    const QString codEstoque = Query.FieldByName(QStringLiteral("CODESTOQUE")).AsString();
    const int idItem = Query.FieldByName(QStringLiteral("ID_ITEM")).AsInteger();
    const double quantidadeLinha = Query.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();

    auto nfItem = TNfentriDao(conexao).RetornaItem(codempresa, numeronf,
                                                   Query.FieldByName(QStringLiteral("CODFORNEC")).AsString(), codprod,
                                                   codgrade, idItem, true);
    // A row whose item line cannot be read back adds nothing to the document.
    if (!nfItem)
        return false;
    auto item = std::make_unique<TDocumentoOrigemItem>();
    // The product may be missing from the item; code and description are then left as a new item
    // has them.
    if (nfItem->GetProduto()) {
        item->SetCodprod(nfItem->GetProduto()->GetCodprod());
        item->SetDescricao(nfItem->GetProduto()->GetDescricao());
    }
    item->SetCodempresa(codempresa);
    item->SetPrecounit(nfItem->GetPreconf());
    item->SetDescontovlr(nfItem->GetDescvlr());
    item->SetUnidade(nfItem->GetUnidadeent());
    item->SetId_item(nfItem->GetId_Item());
    item->SetDocumento(nfItem->GetNumeronf());
    item->SetQuantidadeOrigem(nfItem->GetQuantidade());
    // The grade found is moved into the item, which becomes its owner; when there is none the item
    // goes without.
    if (auto grade = grades::TGradeDaoImpl(conexao).RetornarPorCodigo(nfItem->GetCodgrade()))
        item->SetGrade(std::move(grade));
    item->SetTipoEstoque(tipoEstoque);
    item->SetSerie(serie);
    item->SetCodEstoque(codEstoque);

    TLotesDaoImpl lotes(conexao);
    double quantidade;
    if (tipoEstoque == QLatin1String("S"))
        quantidade = quantidadeLinha;  // one serial number per row
    else
        quantidade = lotes.CalcularSaldoLoteNF(*saldoBaixado_, codprod, quantidadeLinha,
                                               Query.FieldByName(QStringLiteral("QTDEBAIXADA")).AsFloat(),
                                               Query.FieldByName(QStringLiteral("QTDLOTENF")).AsFloat(), codEstoque);
    // What was already returned comes off the balance: a serial number returned once gives 1 - 1 =
    // 0 and is left out below, one never returned keeps 1. The series and the stock code are
    // passed too, so the total is asked for this serial or lot.
    quantidade -= TPedidoidevolucaoDao(conexao).RetornaTotalDevolvido(codempresa, {}, {}, numeronf, codprod, codgrade,
                                                                     serie, codEstoque, idItem, 0);
    // Called before the test for an empty balance, so the shared table is also offered the rows
    // that end up with nothing to return. The condition is a fragment beginning with AND, to be
    // joined to a WHERE that exists already.
    lotes.DistribuirLoteDevolvido(*saldoDevolvido_, quantidade, Documento.GetDataEmissao(), quantidadeLinha,
                                  TCondicaoSQL(QStringLiteral("AND LOTES.CODPROD = :LOTEPROD AND LOTES.CODLOTE = :LOTECOD"),
                                               {{QStringLiteral("LOTEPROD"), codprod},
                                                {QStringLiteral("LOTECOD"), codEstoque}}));
    if (quantidade <= 0)
        return false;
    item->SetQuantidade(quantidade);
    // The tax objects belong to the item and are only borrowed here. They take the rates, bases
    // and codes of the original entry, so the return can repeat the taxation of the purchase.
    TImposto* impostos = item->GetImpostos();
    TICMS* icms = impostos->GetICMS();
    icms->SetCST(nfItem->GetCodtribut());
    icms->SetCSOSN(nfItem->GetCodCSOSN());
    icms->SetAliquota(nfItem->GetAliqicm());
    icms->SetBasePerc(nfItem->GetBaseicm());
    impostos->SetCFOP(nfItem->GetCfop());
    impostos->GetIPI()->SetAliquota(nfItem->GetAliqipi());
    impostos->GetIPI()->SetValor(nfItem->GetVlrIPI());
    impostos->GetIPI()->SetCST(nfItem->GetCSTIPI());
    impostos->GetIPI()->SetBase(nfItem->GetBaseIPI());
    impostos->GetPIS()->SetAliquota(nfItem->GetAliqpis());
    impostos->GetPIS()->SetValor(nfItem->GetVlrpis());
    impostos->GetPIS()->SetCST(nfItem->GetCstpis());
    impostos->GetPIS()->SetBase(nfItem->GetVlrbasepis());
    impostos->GetCOFINS()->SetAliquota(nfItem->GetAliqcofins());
    impostos->GetCOFINS()->SetValor(nfItem->GetVlrcofins());
    impostos->GetCOFINS()->SetCST(nfItem->GetCstcofins());
    impostos->GetCOFINS()->SetBase(nfItem->GetVlrbasecofins());
    icms->SetAliquotaICMSST(nfItem->GetAliqinternast());
    icms->SetBaseICMSST(nfItem->GetBasestvalor());
    icms->SetPercMVAICMSST(nfItem->GetLucrosubstrib());
    // The item is given away here, so everything that sets its fields has to come before this
    // line.
    Documento.GetItens()->Add(std::move(item));
    return false;
}

bool TNfentrcDao::ExisteChaveNfe(const QString& Chave)
{
    // Searches by key alone, across all branches and suppliers. The query is a local object and is
    // released on return.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT 1 FROM NFENTRC WHERE CHAVENFE = :PCHAVE");
    q.ParamByName(QStringLiteral("PCHAVE")).SetAsString(Chave);
    q.Open();
    return !q.Eof();
}

QString TNfentrcDao::ChaveNfeDaNota(const QString& NumeroNf, const QString& Serie, const QString& CodEmpresa)
{
    // Here NumeroNf is the internal number of the entry, not the printed one.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral(" SELECT CHAVENFE FROM NFENTRC          WHERE NFENTRC.NUMERONF = :NUMERONF    AND "
                              "NFENTRC.SERIE = :SERIE            AND NFENTRC.CODEMPRESA = :CODEMPRESA ");
    q.ParamByName(QStringLiteral("NUMERONF")).SetAsString(NumeroNf);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // Reads the first row only. An empty result stands both for an invoice not found and for one
    // stored with a blank key, so the caller cannot tell the two apart.
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}
