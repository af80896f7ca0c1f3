/*
 * Gathers one supplier's dealings: purchase orders, entry invoices, payables, their movements and
 * credits. Header rows supply the keys of the item reads: an order's NUMEROOC goes to
 * ItensOrdemCompra, an invoice's branch and number go with the supplier to ItensNotaEntrada.
 * Descriptions come through LEFT JOINs, so a row whose buyer, term, product or document type isn't
 * registered still appears, with NULL in that column. Filters, sums and sorting are done in SQL.
 */
#include "registers/partners/consultas_historico_fornecedor.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<QVariantHash> TConsultasHistoricoFornecedor::OrdensCompra(const QString& CodFornec)
{
    // The item join repeats the order once per item, so freight, surcharge and order discount stay
    // outside the SUM and in the GROUP BY; inside it they would count once per item. The item
    // discount is per unit: 10 at 5.00 less 0.50 and 2 at 20.00 sum to 85.00, and with freight
    // 15.00 and order discount 5.00 VALOR is 95.00. An order without items still appears, with an
    // item sum of 0.
    return db::TodasLinhas(
        conexao_,
        u"SELECT O.NUMEROOC, O.CODCOMPRADOR, C.NOME AS NOMECOMPRADOR, O.DT_EMISSAO, O.CODPRAZO, "
        "P.DESCRICAO AS DESCPRAZO, O.FECHADO, O.AUTORIZADO, "
        "COALESCE(SUM(COALESCE(I.QUANTIDADE, 0) * (COALESCE(I.PRECOUNIT, 0) - COALESCE(I.DESCONTO, 0))), 0) "
        "+ COALESCE(O.VLRFRETE, 0) + COALESCE(O.ACRESCIMO, 0) - COALESCE(O.DESCONTOVLR, 0) AS VALOR "
        "FROM OCCABEC O "
        "LEFT JOIN OCITENS I ON I.NUMEROOC = O.NUMEROOC "
        "LEFT JOIN COMPRADOR C ON C.CODCOMPRADOR = O.CODCOMPRADOR "
        "LEFT JOIN CONDPAG P ON P.CODPRAZO = O.CODPRAZO "
        "WHERE O.CODFORNEC = :PCODFORNEC "
        "GROUP BY O.NUMEROOC, O.CODCOMPRADOR, C.NOME, O.DT_EMISSAO, O.CODPRAZO, P.DESCRICAO, O.FECHADO, "
        "O.AUTORIZADO, O.VLRFRETE, O.ACRESCIMO, O.DESCONTOVLR "
        "ORDER BY O.DT_EMISSAO, O.NUMEROOC"_s,
        {{u"PCODFORNEC"_s, CodFornec}});
}

QList<QVariantHash> TConsultasHistoricoFornecedor::ItensOrdemCompra(const QString& NumeroOC)
{
    // Sorted by branch and item only, so several grades of one item come in no set order.
    return db::TodasLinhas(conexao_,
                           u"SELECT I.CODEMPRESA, I.CODITEM, P.DESCRICAO, I.CODGRADE, I.DT_ENTREGA, I.QUANTIDADE, "
                           "I.PRECOUNIT, I.DESCONTO, I.QUANTENTREGUE, I.ALIQIPI, I.ALIQICMS "
                           "FROM OCITENS I LEFT JOIN PRODUTO P ON P.CODPROD = I.CODITEM "
                           "WHERE I.NUMEROOC = :PNUMEROOC "
                           "ORDER BY I.CODEMPRESA, I.CODITEM"_s,
                           {{u"PNUMEROOC"_s, NumeroOC}});
}

// UNION ALL pairs columns by position and takes the names from the first SELECT, so a column added
// to one part must go in the same place in the other. ORDER BY 4, 2 also counts positions:
// emission date, then NUMERONF, which is text after the cast, so an unpadded 10 sorts before 9. A
// NUMERONFSE that is NULL or blank falls back to NUMERONFORIGINAL; material invoices show their
// NUMERONF there.
QList<QVariantHash> TConsultasHistoricoFornecedor::NotasEntrada(const QString& CodFornec)
{
    // Both parts give their columns the same types, so the union reads alike.
    return db::TodasLinhas(
        conexao_,
        u"SELECT CAST(N.CODEMPRESA AS VARCHAR(2)) AS CODEMPRESA, CAST(N.NUMERONF AS VARCHAR(9)) AS NUMERONF, "
        "CAST(CASE WHEN N.NUMERONFSE IS NOT NULL AND TRIM(N.NUMERONFSE) <> '' THEN N.NUMERONFSE "
        "ELSE N.NUMERONFORIGINAL END AS VARCHAR(12)) AS NUMERONFORIGINAL, "
        "N.DT_EMISSAO, N.DT_ENTRADA, N.CODOPER, "
        "CAST(N.NUMEROOC AS VARCHAR(12)) AS NUMEROOC, CAST(N.NOP AS VARCHAR(9)) AS NOP, N.TOTALNF, N.DESCPERC, "
        "N.TOTALIPI, N.ENCARGOS, N.FRETENF, N.FRETECONHEC, N.TOTALICM, N.ICMSUBSTIT, N.CODPRAZO, "
        "P.DESCRICAO AS PRAZO "
        "FROM NFENTRC N "
        "LEFT JOIN CONDPAG P ON P.CODPRAZO = N.CODPRAZO "
        "WHERE N.CODFORNEC = :PCODFORNEC "
        "UNION ALL "
        "SELECT CAST(M.CODEMPRESA AS VARCHAR(2)), CAST(M.NUMERONF AS VARCHAR(9)), "
        "CAST(M.NUMERONF AS VARCHAR(12)), M.DT_EMISSAO, M.DT_ENTRADA, M.CODOPER, "
        "CAST(M.NUMEROOC AS VARCHAR(12)), CAST(M.NOP AS VARCHAR(9)), M.TOTALNF, M.DESCPERC, M.TOTALIPI, "
        "M.ENCARGOS, M.FRETENF, M.FRETECONHEC, M.TOTALICM, M.ICMSUBSTIT, M.CODPRAZO, P.DESCRICAO "
        "FROM NFENTRCMAT M "
        "LEFT JOIN CONDPAG P ON P.CODPRAZO = M.CODPRAZO "
        "WHERE M.CODFORNEC = :PCODFORNEC "
        "ORDER BY 4, 2"_s,
        {{u"PCODFORNEC"_s, CodFornec}});
}

QList<QVariantHash> TConsultasHistoricoFornecedor::ItensNotaEntrada(const QString& CodEmpresa,
                                                                    const QString& NumeroNF,
                                                                    const QString& CodFornec)
{
    // Different suppliers can use the same invoice number, so the supplier is part of the
    // condition. The rows come in no set order.
    return db::TodasLinhas(conexao_,
                           u"SELECT I.CODPROD, I.CODGRADE, P.DESCRICAO, I.CFOP, I.QUANTIDADE, I.PRECONF, I.DESCVLR, "
                           "I.ALIQIPI, I.ALIQICM, I.BASEICM "
                           "FROM NFENTRI I LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                           "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.NUMERONF = :PNUMERONF "
                           "AND I.CODFORNEC = :PCODFORNEC"_s,
                           {{u"PCODEMPRESA"_s, CodEmpresa.trimmed()},
                            {u"PNUMERONF"_s, NumeroNF.trimmed()},
                            {u"PCODFORNEC"_s, CodFornec}});
}

QList<QVariantHash> TConsultasHistoricoFornecedor::DocumentosEmAberto(const QString& CodFornec)
{
    // NULL NOT IN (...) is not true in SQL, so without the COALESCE documents with no SITUACAO
    // would drop out. VALORRESTANTE leaves JUROSMULTA out: 100.00 with 10.00 discount and 40.00
    // paid leaves 50.00. DESCSITU repeats the raw code, not a description.
    return db::TodasLinhas(
        conexao_,
        u"SELECT D.CODEMPRESA, D.TIPODOCTO, T.DESCTIPO, D.CODDOCTO, D.DT_EMISSAO, D.DT_VENCIMENTO, D.VALORDOCTO, "
        "D.VALORDESC, D.VALORPAGO, D.JUROSMULTA, "
        "COALESCE(D.VALORDOCTO, 0) - COALESCE(D.VALORDESC, 0) - COALESCE(D.VALORPAGO, 0) AS VALORRESTANTE, D.SITUACAO, D.SITUACAO AS DESCSITU, "
        "D.HISTORICO "
        "FROM DOCUPAG D LEFT JOIN TIPODOC T ON T.TIPODOCTO = D.TIPODOCTO "
        "WHERE D.CODFORNEC = :PCODFORNEC AND COALESCE(D.SITUACAO, '') NOT IN ('2', '4') "
        "ORDER BY D.DT_VENCIMENTO, D.CODDOCTO, D.TIPODOCTO"_s,
        {{u"PCODFORNEC"_s, CodFornec}});
}

QList<QVariantHash> TConsultasHistoricoFornecedor::Movimentos(const QString& CodFornec)
{
    // DESCMOV holds the same raw code as TIPOMOV. DATAHORA puts movements of the same date in
    // sequence.
    return db::TodasLinhas(
        conexao_,
        u"SELECT M.CODEMPRESA, M.TIPODOCTO, T.DESCTIPO, M.CODDOCTO, M.NUMORD, M.TIPOMOV, M.TIPOMOV AS DESCMOV, "
        "M.DT_MOVIMENTO, M.DT_VENCIMENTO, M.VALORDESC, M.VALORMOV, M.JUROSMULTA, M.OBSERVACAO, M.DATAHORA "
        "FROM MOVIPAG M LEFT JOIN TIPODOC T ON T.TIPODOCTO = M.TIPODOCTO "
        "WHERE M.CODFORNEC = :PCODFORNEC "
        "ORDER BY M.DT_MOVIMENTO, M.DATAHORA, M.NUMORD, M.CODDOCTO"_s,
        {{u"PCODFORNEC"_s, CodFornec}});
}

QStringList TConsultasHistoricoFornecedor::Filiais()
{
    QStringList filiais;
    // ORDER BY 1 sorts by the joined text, so codes order as text. The COALESCE keeps a branch
    // without a name from turning into NULL.
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CODEMPRESA || '-' || COALESCE(NOMEEMPRESA, '') AS FILIAL FROM FILIAIS ORDER BY 1"_s))
        filiais << v.toString();
    return filiais;
}

QList<QVariantHash> TConsultasHistoricoFornecedor::Creditos(const QString& CodFornec, const QString& CodEmpresa)
{
    // A CASE without ELSE gives NULL, so each amount lands in one column at most: a "C" row of
    // 200.00 has VALORGERADO 200.00 and VALORAPROVEITADO NULL.
    QString sql = u"SELECT CODEMPRESA, DATA_MOVIMENTO, TIPODOCUMENTO, DOCUMENTO, TIPOREGISTRO, TIPODOCUMENTOBAIXA, "
                  "DOCUMENTOBAIXA, CODEMPRESAORIGEM, "
                  "CASE WHEN TIPOREGISTRO = 'C' THEN VALOR_MOVIMENTO END AS VALORGERADO, "
                  "CASE WHEN TIPOREGISTRO = 'M' THEN VALOR_MOVIMENTO END AS VALORAPROVEITADO "
                  "FROM CREDITO_FORNECEDOR WHERE CODFORNEC = :CODFORNEC"_s;
    db::ValoresSql valores{{u"CODFORNEC"_s, CodFornec.trimmed()}};
    // The condition and its value are added together, so the parameters keep matching the SQL
    // text. Only a truly empty CodEmpresa means every branch; blanks would filter.
    if (!CodEmpresa.isEmpty()) {
        sql += u" AND CODEMPRESA = :CODEMPRESA"_s;
        valores.append({u"CODEMPRESA"_s, CodEmpresa});
    }
    // Appended last because the WHERE clause must be complete. "C" sorts before "M", so on one
    // document and date the credit precedes its uses.
    sql += u" ORDER BY DOCUMENTO, DATA_MOVIMENTO, TIPOREGISTRO"_s;
    return db::TodasLinhas(conexao_, sql, valores);
}
