/*
 * Runs the read queries that supply an NF-e's data: the invoice header and items, the retained ST
 * of a product and small lookups by order, tax profile or plate. AbreCabecalho and AbreItens fill
 * queries owned by the caller and leave them open for reading, while the other methods use a local
 * query and return plain values. The three STRetido methods share lerRetido, which reads columns
 * by position, so their SQL must keep the order base, value, own ICMS and, for the last entry,
 * rate.
 */
#include "nfe/generator/consultas_geracao_nfe.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"

#include <QDateTime>

namespace consultasGeracaoNFeDetalhe {

// The invoice's header row with its customer, the customer's state, the
// order, the NF-e complement and the payment terms. The operation type is
// read apart, once, through its register.
const QString kCabecalho = QStringLiteral(
    "SELECT NFSAIDC.*, NFSAIDC.TOTALICMSSUBSTRIB AS TOTALICMSST, CLIENTE.TIPOCLIENTE, CLIENTE.ESTADO, CLIENTE.CONTRIBUINTEICMS, CLIENTE.INSCEST, "
    "CLIENTE.PESSOA_FJ, COALESCE(CLIENTE.CODSEGMENTO, '') AS CODSEGMENTO, ESTADOS.ALIQICM AS ALIQICMSUFDEST, "
    "COMPLNFE.CHAVEACESSO, COMPLNFE.NUMNFORIGCOMPL, COMPLNFE.SERIENFORIGEM, COMPLNFE.MOTIVOENTRCONTING, "
    "PEDIDOC.TIPOPEDIDODEVOLUCAO, PEDIDOC.CODPEDIDODEVOLUCAO, PEDIDOC.CODEMPRESAIMPORTADO, "
    "PEDIDOC.TIPOPEDIDOIMPORTADO, PEDIDOC.CODPEDIDOIMPORTADO, PEDIDOC.CEP_LOCAL_ENTREGA, "
    "PEDIDOC.ENDERECO_LOCAL_ENTREGA, PEDIDOC.NUMERO_LOCAL_ENTREGA, PEDIDOC.COMPLEMENTO_LOCAL_ENTREGA, "
    "PEDIDOC.BAIRRO_LOCAL_ENTREGA, PEDIDOC.ESTADO_LOCAL_ENTREGA, PEDIDOC.CODCIDADE_LOCAL_ENTREGA, "
    "CONDPAG.FORMAPGTOOUTROS "
    "FROM NFSAIDC INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE "
    "LEFT JOIN ESTADOS ON ESTADOS.ESTADO = CLIENTE.ESTADO "
    "LEFT JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = NFSAIDC.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO "
    "AND PEDIDOC.CODPEDIDO = NFSAIDC.CODPEDIDO "
    "LEFT JOIN COMPLNFE ON COMPLNFE.CODEMPRESA = NFSAIDC.CODEMPRESA AND COMPLNFE.NUMNF = NFSAIDC.NUMNF "
    "AND COMPLNFE.SERIE = NFSAIDC.SERIE "
    "LEFT JOIN CONDPAG ON CONDPAG.CODPRAZO = NFSAIDC.CODPRAZO "
    "WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE");

// The items of the invoice with their product, the product's details, its
// classification and its manufacturer.
const QString kItens = QStringLiteral(
    "SELECT NFSAIDI.*, NFSAIDI.QUANTIDADE AS QTDE, NFSAIDI.PERCBASESUBSTRIBSAIDA AS PERCBASEST, "
    "NFSAIDI.PERCICMSSUBSTRIBSAIDA AS ALIQICMSST, NFSAIDI.PERCBASEREDST AS REDBASEST, "
    "PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO3, PRODUTO.REFERENCIA, PRODUTO.REFFABRICANTE, "
    "PRODUTO.UNIDADESAIDA AS UNIDADEPRODUTO, PRODUTO.ENVIARGTIN, PRODUTO.CODCEST, PRODUTO.ESCALARELEVANTE, "
    "PRODUTO.TIPOLISTA, PRODUTO.TIPOPROD, PRODUTO.CODPRODANP, PRODUTO.CODGRUPO, PRODUTO.PESO AS PESOPRODUTO, "
    "PRODUTO.SUBSTRIB, PRODUTO.CODIGOEXTIPI, PRODUTO.SOLICITA_QUANTIDADE_ADICIONAL, "
    "COALESCE(PRODUTODETALHE.PRECOMAXVENDA, 0) AS PRECOMAXVENDA, "
    "COALESCE(PRODUTODETALHE.VLRPAUTAFISCAL, 0) AS VLRPAUTAFISCAL, PRODUTODETALHE.INCIDEMPDOBEM, "
    "PRODUTO.GRADE AS GRADEPRODUTO, PRODUTO.CONTROLESERIE, "
    "COALESCE(PRODUTO.CODREGISTROANVISA, 0) AS CODREGISTROANVISA, COALESCE(PRODUTO.ISENTOANVISA, 0) AS ISENTOANVISA, "
    "COALESCE(PRODUTO.MOTIVOISENTOANVISA, '') AS MOTIVOISENTOANVISA, PRODUTO.PERCGLPDERIVADO, PRODUTO.PERCGASNATURAL, PRODUTO.PERCGASNATURALINTERNACIONAL, "
    "PRODUTOANP.DESCPRODANP, CLASFISC.CODIGONCM, CADFABR.CGCCPF AS CGCFABRICANTE "
    "FROM NFSAIDI INNER JOIN PRODUTO ON PRODUTO.CODPROD = NFSAIDI.CODPROD "
    "LEFT JOIN PRODUTODETALHE ON PRODUTODETALHE.CODPROD = NFSAIDI.CODPROD "
    "LEFT JOIN CLASFISC ON CLASFISC.CODCLASFIS = PRODUTO.CODCLASFIS "
    "LEFT JOIN CADFABR ON CADFABR.CODFABRIC = PRODUTO.CODFABRIC "
    "LEFT JOIN PRODUTOANP ON PRODUTOANP.CODPRODANP = PRODUTO.CODPRODANP "
    "WHERE NFSAIDI.CODEMPRESA = :CODEMPRESA AND NFSAIDI.NUMNF = :NUMNF AND NFSAIDI.SERIE = :SERIE");

// The latest source of retained ST per unit: purchases, own outgoing
// invoices of plain sales and the previous-ST fields of purchases. Mode
// FCP reads the retained FCP-ST columns instead.
QString sqlUltimaEntrada(bool Fcp, const QString& OperacoesVenda)
{
    // The divisor for per-unit values: QTDUNIDSAIDA, or QUANTIDADE when that is NULL or
    // practically zero. A BASESTVALOR of 120 with QTDUNIDSAIDA 24 and QUANTIDADE 2 gives 5 per
    // unit, and with QTDUNIDSAIDA 0 it gives 60. The cast makes the division run in double
    // precision instead of at the columns' scale.
    const QString qtd = QStringLiteral(
        "CAST(CASE WHEN I.QTDUNIDSAIDA > 0.000001 THEN I.QTDUNIDSAIDA ELSE I.QUANTIDADE END AS DOUBLE PRECISION)");
    const QString entradas = QStringLiteral(
        "FROM NFENTRC C INNER JOIN NFENTRI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMERONF = C.NUMERONF "
        "AND I.CODFORNEC = C.CODFORNEC WHERE C.CODEMPRESA = :CODEMPRESA AND I.CODPROD = :CODPROD "
        "AND I.CODGRADE = :CODGRADE AND C.DT_ENTRADA <= :DATA ");
    // Fcp changes the value column in the first two branches, and the base, value and rate in the
    // third. The chosen value column is also the one that must be above 0, so in that mode a row
    // without FCP-ST is passed over even if it carries ordinary ST.
    const QString valorCompra = Fcp ? QStringLiteral("I.VALORFCPST") : QStringLiteral("I.VALORSUBSTRIB");
    const QString valorSaida = Fcp ? QStringLiteral("S.VALORFCPST") : QStringLiteral("S.VLRICMSST");
    const QString baseAnterior = Fcp ? QStringLiteral("I.VLRBASEFCPSTANTERIOR") : QStringLiteral("I.VLRBASEICMSSTANTERIOR");
    const QString valorAnterior = Fcp ? QStringLiteral("I.VLRFCPSTANTERIOR") : QStringLiteral("I.VLRICMSSTANTERIOR");
    const QString aliqAnterior = Fcp ? QStringLiteral("I.ALIQUOTAFCPSTANTERIOR") : QStringLiteral("I.ALIQFCPUFDEST");
    // UNION ALL takes its column names from the first SELECT, which is why only that one has
    // aliases and the outer ORDER BY can use DATA. Each .arg belongs to the literal right before
    // it, so %1 is the quantity in one piece and the value column in another. FIRST 1 after the
    // sort leaves the newest row among all three sources.
    return QStringLiteral("SELECT FIRST 1 BASE, VALOR, PROPRIO, ALIQ, DATA FROM (")
           + QStringLiteral("SELECT I.BASESTVALOR / %1 AS BASE, %2 / %1 AS VALOR, I.VLRICMS / %1 AS PROPRIO, "
                            "I.ALIQFCPUFDEST AS ALIQ, C.DT_ENTRADA AS DATA ")
                 .arg(qtd, valorCompra)
           + entradas + QStringLiteral("AND %1 > 0 ").arg(valorCompra)
           + QStringLiteral("UNION ALL SELECT S.VLRBASEICMSST / CAST(S.QUANTIDADE AS DOUBLE PRECISION), "
                            "%1 / CAST(S.QUANTIDADE AS DOUBLE PRECISION), S.VLRICMS / CAST(S.QUANTIDADE AS DOUBLE PRECISION), "
                            "S.ALIQFCPUFDEST, N.DT_EMISSAO FROM NFSAIDC N INNER JOIN NFSAIDI S ON S.CODEMPRESA = N.CODEMPRESA "
                            "AND S.NUMNF = N.NUMNF AND S.SERIE = N.SERIE "
                            "WHERE N.CODEMPRESA = :CODEMPRESA AND S.CODPROD = :CODPROD AND S.CODGRADE = :CODGRADE "
                            "AND N.DT_EMISSAO <= :DATA AND N.CODOPER IN %2 AND %1 > 0 ")
                 .arg(valorSaida, OperacoesVenda)
           + QStringLiteral("UNION ALL SELECT %2 / %1, %3 / %1, I.VLRICMS / %1, %4, C.DT_ENTRADA ")
                 .arg(qtd, baseAnterior, valorAnterior, aliqAnterior)
           + entradas + QStringLiteral("AND %1 > 0 ").arg(valorAnterior) + QStringLiteral(") ORDER BY DATA DESC");
}

// Per-unit ST of purchases whose ST was paid outside the invoice.
QString sqlSTForaDaNota()
{
    const QString qtd = QStringLiteral(
        "CAST(CASE WHEN I.QTDUNIDSAIDA > 0.000001 THEN I.QTDUNIDSAIDA ELSE I.QUANTIDADE END AS DOUBLE PRECISION)");
    // The join to NFENTRIICMSST includes ID_ITEM, so that a product repeated on one invoice takes
    // the ST of its own line. The columns have no aliases because lerRetido reads them by
    // position.
    return QStringLiteral("SELECT FIRST 1 F.BASESTFORANF / %1, F.VALORSTFORANF / %1, I.VLRICMS / %1 "
                          "FROM NFENTRC C INNER JOIN NFENTRI I ON I.CODEMPRESA = C.CODEMPRESA "
                          "AND I.NUMERONF = C.NUMERONF AND I.CODFORNEC = C.CODFORNEC "
                          "INNER JOIN NFENTRIICMSST F ON F.CODEMPRESA = I.CODEMPRESA AND F.CODFORNEC = I.CODFORNEC "
                          "AND F.NUMERONF = I.NUMERONF AND F.CODPROD = I.CODPROD AND F.CODGRADE = I.CODGRADE "
                          "AND F.ID_ITEM = I.ID_ITEM "
                          "WHERE C.CODEMPRESA = :CODEMPRESA AND I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE "
                          "AND C.DT_ENTRADA <= :DATA AND F.VALORSTFORANF > 0 ORDER BY C.DT_ENTRADA DESC")
        .arg(qtd);
}

// Per-unit values of the stock implantation; a quantity not above 0 counts as 1.
QString sqlImplantacaoEstoque()
{
    // Only the first column is divided; the two ICMS columns are returned as stored. The ELSE 1
    // keeps the division defined when the quantity is zero, negative or NULL.
    return QStringLiteral(
        "SELECT FIRST 1 E.PRECOMEDIO / CAST(CASE WHEN E.QUANTIDADE > 0 THEN E.QUANTIDADE ELSE 1 END AS DOUBLE "
        "PRECISION), E.VLRICMSSTIMPLANTACAO, E.VLRICMSOPIMPLANTACAO FROM INCIEST E "
        "WHERE E.CODEMPRESA = :CODEMPRESA AND E.CODPROD = :CODPROD AND E.CODGRADE = :CODGRADE "
        "AND E.DATAINICIO <= :DATA");
}


// The first column of the first row as trimmed text; empty when there is no
// row or it is NULL.
QString primeiroTexto(TSQLConnection* Conexao, const QString& Sql,
                      std::initializer_list<std::pair<const char*, QString>> Params)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Params)
        q.ParamByName(QString::fromLatin1(nome)).SetAsString(valor);
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString().trimmed();
}

// The per-unit values of the first row: base, value, own ICMS and, with
// ComAliquota, the FCP rate; false without a row.
bool lerRetido(TSQLQuery& Q, bool ComAliquota, TSTRetidoNFe& Retido)
{
    // Returns before touching Retido, so on false the caller's values stay as they were.
    if (Q.IsEmpty())
        return false;
    // NULL amounts become 0, so a true result means that a row was found, not that it holds an
    // amount.
    const auto v = [&Q](int I) { return Q.Fields(I).IsNull() ? 0.0 : Q.Fields(I).AsFloat(); };
    Retido.Base = v(0);
    Retido.Valor = v(1);
    Retido.Proprio = v(2);
    // The fourth column exists only in the result of sqlUltimaEntrada; for the other two queries
    // AliquotaFcp keeps the value it had.
    if (ComAliquota)
        Retido.AliquotaFcp = v(3);
    return true;
}

// Runs the SQL of sqlSTForaDaNota or sqlImplantacaoEstoque, which share the same four parameters
// and three columns. A statement passed here must have both, since the parameters are bound
// without a check and lerRetido is told not to look for a rate.
bool retidoPorSql(TSQLConnection* Conexao, const QString& Sql, const QString& CodEmpresa, const QString& CodProd,
                  const QString& CodGrade, const QDate& Data, TSTRetidoNFe& Retido)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(Data, QTime(0, 0)));
    q.Open();
    return lerRetido(q, false, Retido);
}

}  // namespace consultasGeracaoNFeDetalhe

namespace gerNFe = consultasGeracaoNFeDetalhe;

// Closes the caller's query first, so one query object can serve several invoices in turn, and
// clears the SQL because << appends to it. An invoice without its customer yields no row because
// CLIENTE is inner joined, while a missing order, NF-e complement, state or payment term just
// leaves those columns NULL.
void TConsultasGeracaoNFe::AbreCabecalho(TSQLQuery& Cabecalho, const QString& CodEmpresa, const QString& NumNF,
                                         const QString& Serie)
{
    Cabecalho.Close();
    Cabecalho.SetSQLConnection(conexao_);
    Cabecalho.SQL().clear();
    Cabecalho.SQL() << gerNFe::kCabecalho;
    Cabecalho.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Cabecalho.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNF);
    Cabecalho.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    Cabecalho.Open();
}

// An item whose product is missing from PRODUTO is dropped by the inner join; the product's other
// tables are left joined, so a missing row there costs only its columns.
void TConsultasGeracaoNFe::AbreItens(TSQLQuery& Itens, const QString& CodEmpresa, const QString& NumNF,
                                     const QString& Serie, const QString& OrdenarPor)
{
    // OrdenarPor picks one of four fixed clauses and never enters the SQL itself; another value
    // leaves the order to the database. Each clause starts with a blank because it is glued to the
    // parameter name :SERIE. With "3", ID_ITEM settles items that share a SEQUENCIA.
    QString ordem;
    if (OrdenarPor == QLatin1String("0"))
        ordem = QStringLiteral(" ORDER BY NFSAIDI.CODPROD");
    else if (OrdenarPor == QLatin1String("1"))
        ordem = QStringLiteral(" ORDER BY PRODUTO.DESCRICAO");
    else if (OrdenarPor == QLatin1String("2"))
        ordem = QStringLiteral(" ORDER BY PRODUTO.REFERENCIA");
    else if (OrdenarPor == QLatin1String("3"))
        ordem = QStringLiteral(" ORDER BY NFSAIDI.SEQUENCIA, NFSAIDI.ID_ITEM");
    Itens.SetSQLConnection(conexao_);
    Itens.SQL().clear();
    Itens.SQL() << gerNFe::kItens + ordem;
    Itens.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Itens.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNF);
    Itens.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    Itens.Open();
}

// NFEPEDI links the invoice to its orders, so one call gathers the free descriptions of every
// linked order of type 51. CODPROD and ID_ITEM come back trimmed, while DESCLIVRE keeps its
// spacing. The list is empty when nothing matches.
QList<TDescricaoLivrePrdncad> TConsultasGeracaoNFe::DescricoesLivresPedidosNota(const QString& CodEmpresa,
                                                                               const QString& Serie,
                                                                               const QString& NumNF)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT D.CODPROD, D.ID_ITEM, D.DESCLIVRE FROM NFEPEDI N INNER JOIN PRDNCAD D "
                              "ON D.CODEMPRESA = N.CODEMPRESA AND D.TIPOPEDIDO = N.TIPOPEDIDO "
                              "AND D.CODPEDIDO = N.CODPEDIDO WHERE N.CODEMPRESA = :E AND N.SERIE = :S "
                              "AND N.NUMNF = :N AND N.TIPOPEDIDO = '51'");
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.Open();
    QList<TDescricaoLivrePrdncad> descricoes;
    for (; !q.Eof(); q.Next())
        descricoes.append({q.FieldByName(QStringLiteral("CODPROD")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("ID_ITEM")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("DESCLIVRE")).AsString()});
    q.Close();
    return descricoes;
}

// PDV and CUPOM are cut out of the order code: CODPEDIDO 01000123 looks in ENCERRA for PDV 0001
// and CUPOM 000123. When the invoice covers several coupons, the descending sort makes the highest
// TRUNCARRED win. The result is empty when no linked order matches a coupon.
QString TConsultasGeracaoNFe::TruncamentoCuponsNota(const QString& CodEmpresa, const QString& Serie,
                                                    const QString& NumNF)
{
    return gerNFe::primeiroTexto(
        conexao_,
        QStringLiteral("SELECT FIRST 1 E.TRUNCARRED FROM NFEPEDI N INNER JOIN ENCERRA E ON E.CODEMPRESA = N.CODEMPRESA "
                       "AND E.PDV = '00' || SUBSTRING(N.CODPEDIDO FROM 1 FOR 2) "
                       "AND E.CUPOM = SUBSTRING(N.CODPEDIDO FROM 3 FOR 6) "
                       "WHERE N.CODEMPRESA = :E AND N.SERIE = :S AND N.NUMNF = :N ORDER BY E.TRUNCARRED DESC"),
        {{"E", CodEmpresa}, {"S", Serie}, {"N", NumNF}});
}

// The operation codes become parameters of their own: lista is the text placed after IN, and
// operacoes collects the names and values to bind. The SQL has to be set before the loop, because
// a parameter can be found by name only once the text naming it is there.
bool TConsultasGeracaoNFe::STRetidoUltimaEntrada(bool Fcp, const QStringList& OperacoesVenda,
                                                 const QString& CodEmpresa, const QString& CodProd,
                                                 const QString& CodGrade, const QDate& Data, TSTRetidoNFe& Retido)
{
    TCondicaoSQL operacoes;
    const QString lista = ListaEmParametros(QStringLiteral("OP"), OperacoesVenda, operacoes);
    TSQLQuery q(conexao_);
    q.SQL() << gerNFe::sqlUltimaEntrada(Fcp, lista);
    for (const auto& [nome, valor] : operacoes.Parametros)
        q.ParamByName(nome).SetAsString(valor.toString());
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(Data, QTime(0, 0)));
    q.Open();
    return gerNFe::lerRetido(q, true, Retido);
}

bool TConsultasGeracaoNFe::STRetidoForaDaNota(const QString& CodEmpresa, const QString& CodProd,
                                              const QString& CodGrade, const QDate& Data, TSTRetidoNFe& Retido)
{
    return gerNFe::retidoPorSql(conexao_, gerNFe::sqlSTForaDaNota(), CodEmpresa, CodProd, CodGrade, Data, Retido);
}

// Base comes from PRECOMEDIO here rather than from an ST base, and Valor and Proprio from
// VLRICMSSTIMPLANTACAO and VLRICMSOPIMPLANTACAO.
bool TConsultasGeracaoNFe::STRetidoImplantacaoEstoque(const QString& CodEmpresa, const QString& CodProd,
                                                      const QString& CodGrade, const QDate& Data,
                                                      TSTRetidoNFe& Retido)
{
    return gerNFe::retidoPorSql(conexao_, gerNFe::sqlImplantacaoEstoque(), CodEmpresa, CodProd, CodGrade, Data,
                                Retido);
}

// The inner joins demand that one active profile covers the state, the branch, the product and the
// operation all at once. The result 0 stands for no such profile, a NULL rate and a stored rate of
// 0 alike, so callers cannot tell them apart.
double TConsultasGeracaoNFe::AliquotaFcpPerfilImposto(const QString& UF, const QString& CodEmpresa,
                                                      const QString& CodProd, const QString& CodOper)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 U.ALIQFCP FROM PERFILIMPOSTO P "
                              "INNER JOIN PERFILIMPOSTO_TRIBUTACAO_UF U ON U.ID_PERFILIMPOSTO = P.ID AND U.UF = :UF "
                              "INNER JOIN PERFILIMPOSTO_FILIAL F ON F.ID_PERFILIMPOSTO = P.ID AND F.CODEMPRESA = :CODEMPRESA "
                              "INNER JOIN PERFILIMPOSTO_ITENS I ON I.ID_PERFILIMPOSTO = P.ID AND I.CODPROD = :CODPROD "
                              "INNER JOIN PERFILIMPOSTO_OPERACAO O ON O.ID_PERFILIMPOSTO = P.ID AND O.CODOPER = :CODOPER "
                              "WHERE P.ATIVO = 1");
    q.ParamByName(QStringLiteral("UF")).SetAsString(UF);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODOPER")).SetAsString(CodOper);
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? 0.0 : q.Fields(0).AsFloat();
}

// CodBico is optional: null leaves the search at invoice, product and grade, and a value narrows
// it to that CODBICO. Without a row the result is false and Encerrante is unchanged; with several
// rows the first one is used.
bool TConsultasGeracaoNFe::Encerrante(const QString& NumNF, const QString& Serie, const QString& CodProd,
                                      const QString& CodGrade, const QString* CodBico, TEncerranteNFe& Encerrante)
{
    TSQLQuery q(conexao_);
    // The codes are cut from longer ones: CODBICO 01234 gives BOMBA 01 and BICO 34, and CODTANQUE
    // 01234 gives TANQUE 134. The filter compares the whole M.CODBICO, so the shortened Bico
    // returned here is not a value to pass back as CodBico.
    q.SQL() << QStringLiteral(
                   "SELECT SUBSTRING(M.CODBICO FROM 4 FOR 2) AS BICO, SUBSTRING(B.CODBICO FROM 1 FOR 2) AS BOMBA, "
                   "SUBSTRING(B.CODTANQUE FROM 2 FOR 1) || SUBSTRING(B.CODTANQUE FROM 4 FOR 2) AS TANQUE, "
                   "M.ENCERRANTEINICIAL, M.ENCERRANTEFINAL FROM MVABAST M INNER JOIN BOMBAS B ON B.CODBICO = M.CODBICO "
                   "WHERE M.NUMNF = :N AND M.SERIE = :S AND M.CODPROD = :P AND M.CODGRADE = :G")
                   + (CodBico ? QStringLiteral(" AND M.CODBICO = :BICO") : QString());
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    // Bound under the same test that added the condition, since :BICO is not in the SQL otherwise.
    if (CodBico)
        q.ParamByName(QStringLiteral("BICO")).SetAsString(*CodBico);
    q.Open();
    if (q.IsEmpty())
        return false;
    const auto texto = [&q](const char* C) { return q.FieldByName(QString::fromLatin1(C)).AsString().trimmed(); };
    const auto valor = [&q](const char* C) { return q.FieldByName(QString::fromLatin1(C)).AsFloat(); };
    Encerrante.Bico = texto("BICO");
    Encerrante.Bomba = texto("BOMBA");
    Encerrante.Tanque = texto("TANQUE");
    Encerrante.Inicial = valor("ENCERRANTEINICIAL");
    Encerrante.Final = valor("ENCERRANTEFINAL");
    return true;
}

// The inner join makes an order without a matching payment term look like an order that does not
// exist: both give an empty string.
QString TConsultasGeracaoNFe::DescricaoPrazoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CONDPAG.DESCRICAO FROM PEDIDOC INNER JOIN CONDPAG ON "
                              "CONDPAG.CODPRAZO = PEDIDOC.CODPRAZO WHERE PEDIDOC.CODEMPRESA = "
                              ":CODEMPRESA AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND "
                              "PEDIDOC.CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
}

// MUNICIPIONFSE stores the city by CODCIDADE, and the join to CIDADES turns that into the
// CODMUNICIPIO returned. The result is empty when no city is recorded for the order, its CIDADES
// row is absent or the code is NULL.
QString TConsultasGeracaoNFe::MunicipioServicoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido)
{
    return gerNFe::primeiroTexto(
        conexao_,
        QStringLiteral("SELECT C.CODMUNICIPIO FROM MUNICIPIONFSE M INNER JOIN CIDADES C ON C.CODCIDADE = M.CODCIDADE "
                       "WHERE M.CODEMPRESA = :E AND M.TIPOPEDIDO = :T AND M.CODPEDIDO = :P"),
        {{"E", CodEmpresa}, {"T", TipoPedido}, {"P", CodPedido}});
}

// The state is that of the city in the vehicle's row, so the vehicle needs a CODCIDADE found in
// CIDADES; otherwise, and for an unknown plate, the result is empty. Placa is passed on unchanged,
// with no adjustment of case or punctuation.
QString TConsultasGeracaoNFe::UFPlacaVeiculo(const QString& Placa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CIDADES.ESTADO FROM VEICULOS INNER JOIN CIDADES ON CIDADES.CODCIDADE = "
                              "VEICULOS.CODCIDADE WHERE VEICULOS.PLACA = :PLACA");
    q.ParamByName(QStringLiteral("PLACA")).SetAsString(Placa);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}
