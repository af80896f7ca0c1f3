/*
 * Fetches what the product screen shows from other tables, one query per call on the shared
 * connection. Single-row lookups return an optional that is empty when the row is missing, while
 * the sums and lists fall back to zero or to an empty list. The two list methods read columns by
 * alias, so the aliases in the SQL and the names in the loops must change together.
 */
#include "registers/products/consultas_produtos_registro.h"

#include "core/db/sql_direto.h"

#include <QVariantHash>

using namespace Qt::StringLiterals;

// Only a missing group gives nullopt; a group whose description is blank still returns a value, so
// the caller can tell a wrong code from an unnamed group.
std::optional<QString> TConsultasProdutosRegistro::DescricaoGrupo(const QString& CodGrupo)
{
    const QVariantHash l =
        db::PrimeiraLinha(conexao_, u"SELECT DESCRICAO FROM GRUPROD WHERE CODGRUPO = :CODGRUPO"_s,
                          {{u"CODGRUPO"_s, CodGrupo}});
    if (l.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(l, u"DESCRICAO"_s);
}

std::optional<QString> TConsultasProdutosRegistro::DescricaoFabricante(const QString& CodFabric)
{
    const QVariantHash l =
        db::PrimeiraLinha(conexao_, u"SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :CODFABRIC"_s,
                          {{u"CODFABRIC"_s, CodFabric}});
    if (l.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(l, u"DESCRICAO"_s);
}

// ATIVO is returned and not used as a filter, so an inactive supplier is found like any other and
// the caller decides what to do with it.
std::optional<TFornecedorRegistro> TConsultasProdutosRegistro::Fornecedor(const QString& CodFornec)
{
    const QVariantHash l =
        db::PrimeiraLinha(conexao_, u"SELECT NOME, ATIVO FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"_s,
                          {{u"PCODFORNEC"_s, CodFornec}});
    if (l.isEmpty())
        return std::nullopt;
    return TFornecedorRegistro{db::TextoDaLinha(l, u"NOME"_s), db::TextoDaLinha(l, u"ATIVO"_s)};
}

// Both parts must match in the same row; the code alone may exist under another ID.
bool TConsultasProdutosRegistro::ExisteNaturezaReceita(const QString& CodReceita, int Id)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM NATRECEITA WHERE CODRECEITA = :COD AND ID = :ID"_s,
                           {{u"COD"_s, CodReceita}, {u"ID"_s, Id}});
}

// There are two kinds of "no date": no row gives nullopt, while a row with a NULL DATAFINAL gives
// an optional holding an invalid QDateTime. Check isValid() as well before comparing.
std::optional<QDateTime> TConsultasProdutosRegistro::FimValidadeMensagem(const QString& CodMensagem)
{
    const QVariantHash l =
        db::PrimeiraLinha(conexao_, u"SELECT DATAFINAL FROM TABMENS WHERE CODMENSAGEM = :COD"_s,
                          {{u"COD"_s, CodMensagem}});
    if (l.isEmpty())
        return std::nullopt;
    return l.value(u"DATAFINAL"_s).toDateTime();
}

// Returns plain text, so an unknown code and a blank description look the same to the caller.
QString TConsultasProdutosRegistro::DescricaoEnquadramentoIPI(const QString& Codigo)
{
    return db::PrimeiroValor(conexao_, u"SELECT DESCRICAO FROM CODENQUADRAMENTOIPI WHERE CODIGO = :CODIGO"_s,
                             {{u"CODIGO"_s, Codigo}})
        .toString();
}

// SUM over no rows is NULL, which COALESCE turns into 0. A NULL status is read as '' and so is
// excluded with the blank ones. With released, undelivered lines of 5 in status "01", 3 in "09"
// and 2 with NULL status, the result is 5. The header is joined by id and branch together, and
// LIBERADOPARAENTREGA is tested there, not on the line.
double TConsultasProdutosRegistro::QuantidadeAEntregar(const QString& CodEmpresa, const QString& CodProd)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM ENTREGAI I "
                             "JOIN ENTREGAC C ON C.IDENTREGAC = I.IDENTREGAC AND C.CODEMPRESA = I.CODEMPRESA "
                             "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.CODPROD = :PCODPROD "
                             "AND COALESCE(I.STATUS, '') NOT IN ('', '09', '13') "
                             "AND C.LIBERADOPARAENTREGA IS NOT NULL AND I.DATAENTREGA IS NULL"_s,
                             {{u"PCODEMPRESA"_s, CodEmpresa}, {u"PCODPROD"_s, CodProd}})
        .toDouble();
}

// Lines of an invoice that agree in all the grouped columns merge into one entry: quantities are
// added and the price after discount is a plain average. Two such lines, 10 units at 5 and 30 at
// 7, give Quantidade 40 and Preco 6. The movement is a LEFT JOIN, so an entry without one is kept
// with cost 0. NUMORD orders entries of the same date, which also decides which of them fall
// within the first three.
QList<TEntradaProdutoRegistro> TConsultasProdutosRegistro::UltimasEntradas(const QString& CodProd,
                                                                           const QString& CodEmpresa)
{
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        u"SELECT FIRST 3 I.CODEMPRESA, I.CODPROD, I.CODFORNEC, C.DT_ENTRADA, C.TOTALNF, I.NUMERONF, I.UNIDADEENT, "
        "I.ALIQIPI, I.PRECOUNIDSAIDA, AVG(COALESCE(M.PRECOCUSTO, 0)) AS PRECOCUSTO, C.NUMERONFORIGINAL, "
        "AVG(I.PRECONF - I.DESCVLR) AS PRECO, SUM(I.QUANTIDADE) AS QUANTIDADE, "
        "SUM(I.QTDUNIDSAIDA) AS QUANTUNIDSAIDA "
        "FROM NFENTRI I "
        "JOIN NFENTRC C ON C.CODEMPRESA = I.CODEMPRESA AND C.NUMERONF = I.NUMERONF AND C.CODFORNEC = I.CODFORNEC "
        "LEFT JOIN MVGERAL M ON M.CODEMPRESA = I.CODEMPRESA AND M.TIPOAGENTE = 'F' "
        "AND M.CODIGOAGENTE = I.CODFORNEC AND M.DOCUMENTO = I.NUMERONF AND M.DT_MOVIMENTO = C.DT_ENTRADA "
        "AND M.TIPOMOV = '01' AND M.CODPROD = I.CODPROD AND M.CODGRADE = I.CODGRADE AND M.ID_ITEM = I.ID_ITEM "
        "WHERE I.CODPROD = :PCODPROD AND I.CODEMPRESA = :PCODEMPRESA "
        "GROUP BY I.CODEMPRESA, I.CODPROD, I.CODFORNEC, C.DT_ENTRADA, C.TOTALNF, I.NUMERONF, I.UNIDADEENT, "
        "I.ALIQIPI, I.PRECOUNIDSAIDA, C.NUMERONFORIGINAL, M.PRECOCUSTO, C.NUMORD "
        "ORDER BY C.DT_ENTRADA DESC, C.NUMORD DESC"_s,
        {{u"PCODPROD"_s, CodProd}, {u"PCODEMPRESA"_s, CodEmpresa}});
    QList<TEntradaProdutoRegistro> r;
    for (const QVariantHash& l : linhas) {
        TEntradaProdutoRegistro e;
        e.CodEmpresa = db::TextoDaLinha(l, u"CODEMPRESA"_s);
        e.CodFornec = db::TextoDaLinha(l, u"CODFORNEC"_s);
        // Read straight from the QVariant, as the date has to stay a QDateTime and not pass
        // through text; a NULL date becomes an invalid one.
        e.DtEntrada = l.value(u"DT_ENTRADA"_s).toDateTime();
        e.UnidadeEnt = db::TextoDaLinha(l, u"UNIDADEENT"_s);
        e.AliqIpi = db::RealDaLinha(l, u"ALIQIPI"_s);
        e.PrecoUnidSaida = db::RealDaLinha(l, u"PRECOUNIDSAIDA"_s);
        e.PrecoCusto = db::RealDaLinha(l, u"PRECOCUSTO"_s);
        e.NumeroNfOriginal = db::TextoDaLinha(l, u"NUMERONFORIGINAL"_s);
        e.Preco = db::RealDaLinha(l, u"PRECO"_s);
        e.Quantidade = db::RealDaLinha(l, u"QUANTIDADE"_s);
        e.QuantUnidSaida = db::RealDaLinha(l, u"QUANTUNIDSAIDA"_s);
        r << e;
    }
    return r;
}

// Both statements use the same two values and the same column aliases, so a single loop reads
// either result. Keep the aliases equal when changing one of them.
QList<TPrecoGradeRegistro> TConsultasProdutosRegistro::PrecosGrade(const QString& CodProd, const QString& CodEmpresa,
                                                                   bool Especial)
{
    // The Especial statement starts from PRODGRADE, so a grade without a COMPPROD row still
    // appears; its costs come from subselects tied to product and branch but not to the grade,
    // with 0 when there is none. The other starts from COMPPROD and takes the costs of each
    // grade's own row. There the ATIVA test in the WHERE also drops rows for which the PRODGRADE
    // join found nothing. ORDER BY 1 sorts by CODGRADE, the first column in both.
    const QString sql =
        Especial ? u"SELECT PG.CODGRADE, G.DESCRICAO, "
                   "COALESCE((SELECT FIRST 1 C.PRECOMEDIO FROM COMPPROD C WHERE C.CODEMPRESA = :EMPR "
                   "AND C.CODPROD = :PROD), 0) AS MEDIO, "
                   "COALESCE((SELECT FIRST 1 C.PRECOCUSTO FROM COMPPROD C WHERE C.CODEMPRESA = :EMPR "
                   "AND C.CODPROD = :PROD), 0) AS CUSTO, "
                   "COALESCE(PG.PRECOGRADE, 0) AS GRADE "
                   "FROM PRODGRADE PG JOIN GRADE G ON G.CODGRADE = PG.CODGRADE "
                   "WHERE PG.CODPROD = :PROD AND PG.ATIVA = 'S' ORDER BY 1"_s
                 : u"SELECT C.CODGRADE, G.DESCRICAO, COALESCE(C.PRECOCUSTO, 0) AS CUSTO, "
                   "COALESCE(C.PRECOMEDIO, 0) AS MEDIO, COALESCE(PG.PRECOGRADE, 0) AS GRADE "
                   "FROM COMPPROD C "
                   "LEFT JOIN PRODGRADE PG ON CAST((PG.CODPROD || UPPER(PG.CODGRADE)) AS VARCHAR(50)) = "
                   "CAST((C.CODPROD || UPPER(C.CODGRADE)) AS VARCHAR(50)) "
                   "AND PG.CODPROD = C.CODPROD AND PG.CODGRADE = C.CODGRADE "
                   "LEFT JOIN GRADE G ON G.CODGRADE = C.CODGRADE "
                   "WHERE C.CODPROD = :PROD AND C.CODEMPRESA = :EMPR AND PG.ATIVA = 'S' ORDER BY 1"_s;
    QList<TPrecoGradeRegistro> r;
    // The values fill the struct by position: cost, average, then grade price. All three are
    // doubles, so a swapped pair would still compile; the column order in the SQL does not matter.
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, {{u"PROD"_s, CodProd}, {u"EMPR"_s, CodEmpresa}}))
        r << TPrecoGradeRegistro{db::TextoDaLinha(l, u"CODGRADE"_s), db::TextoDaLinha(l, u"DESCRICAO"_s),
                                 db::RealDaLinha(l, u"CUSTO"_s), db::RealDaLinha(l, u"MEDIO"_s),
                                 db::RealDaLinha(l, u"GRADE"_s)};
    return r;
}
