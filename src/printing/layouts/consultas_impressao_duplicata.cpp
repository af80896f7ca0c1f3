/*
 * Builds each statement of the bill printing as text plus named values, without reading the
 * database; Abre is the one step that runs them, on a query the caller owns and can reuse. Nothing
 * is kept between calls. OrigensDaFatura selects the NUMDOCORIG values by which the statements on
 * an origin document are narrowed. Values from the caller travel as bound parameters, not inside
 * the text.
 */
#include "printing/layouts/consultas_impressao_duplicata.h"

#include "core/db/sql_query.h"

void TConsultasImpressaoDuplicata::Abre(TSQLQuery& Query, const TCondicaoSQL& Consulta)
{
    // The query may still be open on an earlier statement, so it is closed before its text
    // changes; the text is then emptied, since << adds to what is there and the old statement
    // would stay in front of the new.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << Consulta.Texto;
    // Binding needs the new text in place, as that is what names the parameters, and must come
    // before Open; a statement without values, like that of Cidades, skips the loop.
    for (const auto& [nome, valor] : Consulta.Parametros)
        Query.ParamByName(nome).Value = valor;
    Query.Open();
}

TCondicaoSQL TConsultasImpressaoDuplicata::OrigensDaFatura(const QString& CodEmpresa, const QString& Fatura)
{
    // An origin can stand on several rows of one bill: rows with origins 10, 10 and 11 come back
    // as two.
    return TCondicaoSQL(QStringLiteral("SELECT DISTINCT CODEMPRESA, NUMDOCORIG FROM DOCURECFATURA "
                                       "WHERE CODEMPRESA = :CODEMPRESA AND FATURA = :FATURA"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("FATURA"), Fatura}});
}

TCondicaoSQL TConsultasImpressaoDuplicata::DocumentosDaFatura(const QString& CodEmpresa, const QString& Fatura)
{
    // DISTINCT compares all three columns, so a CODDOCTO repeated with the same value and date
    // comes once, but with two different values it comes twice.
    return TCondicaoSQL(QStringLiteral("SELECT DISTINCT CODDOCTO, VALORDOCTO, DT_EMISSAO FROM DOCURECFATURA "
                                       "WHERE CODEMPRESA = :CODEMPRESA AND FATURA = :FATURA ORDER BY CODDOCTO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("FATURA"), Fatura}});
}

TCondicaoSQL TConsultasImpressaoDuplicata::NotasDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido)
{
    // Null <> 'S' is not true in SQL, so the IS NULL test is what keeps invoices whose CANCELADO
    // was never set. The brackets matter too: AND binds tighter than OR, and without them invoices
    // of other orders would come in.
    return TCondicaoSQL(QStringLiteral("SELECT NUMNF, TOTALNF, DT_EMISSAO FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA "
                                       "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                       "AND (CANCELADO IS NULL OR CANCELADO <> 'S')"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("CODPEDIDO"), CodPedido}});
}

TCondicaoSQL TConsultasImpressaoDuplicata::DocumentosDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return TCondicaoSQL(QStringLiteral("SELECT DISTINCT CODDOCTO, VALORDOCTO, DT_EMISSAO FROM DOCURECFATURA "
                                       "WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG ORDER BY CODDOCTO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

TCondicaoSQL TConsultasImpressaoDuplicata::NotaDoCliente(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido, const QString& CodCliente)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE "
                                       "AND (CANCELADO IS NULL OR CANCELADO <> 'S')"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("CODPEDIDO"), CodPedido},
                         {QStringLiteral("CODCLIENTE"), CodCliente}});
}

TCondicaoSQL TConsultasImpressaoDuplicata::Cidades()
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM CIDADES ORDER BY CODCIDADE"));
}

TCondicaoSQL TConsultasImpressaoDuplicata::Sacado(const QString& CodCliente)
{
    // The LEFT JOIN keeps a customer whose CODCIDADE has no match, with CIDADE null; an inner join
    // would return no addressee at all.
    return TCondicaoSQL(QStringLiteral("SELECT C.NOME, C.ENDERECO, C.BAIRRO, C.ESTADO, C.CEP, C.CGCCPF, D.CIDADE "
                                       "FROM CLIENTE C LEFT JOIN CIDADES D ON D.CODCIDADE = C.CODCIDADE "
                                       "WHERE C.CODCLIENTE = :CODCLIENTE"),
                        {{QStringLiteral("CODCLIENTE"), CodCliente}});
}

TCondicaoSQL TConsultasImpressaoDuplicata::Cedente(const QString& CodEmpresa)
{
    return TCondicaoSQL(QStringLiteral("SELECT NOMEEMPRESA, CGC, INSCEST, CIDADE, ESTADO, TELEFONE, CEP FROM FILIAIS "
                                       "WHERE CODEMPRESA = :CODEMPRESA"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}});
}

TCondicaoSQL TConsultasImpressaoDuplicata::TotalDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    // SUM without GROUP BY gives one row even for an origin with no receivables, with TOTAL null,
    // so the end-of-data test cannot tell that case.
    return TCondicaoSQL(QStringLiteral("SELECT SUM(VALORDOCTO) AS TOTAL FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA "
                                       "AND NUMDOCORIG = :NUMDOCORIG"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

TCondicaoSQL TConsultasImpressaoDuplicata::ParcelasDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return TCondicaoSQL(QStringLiteral("SELECT DT_VENCIMENTO, VALORDOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA "
                                       "AND NUMDOCORIG = :NUMDOCORIG"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}
