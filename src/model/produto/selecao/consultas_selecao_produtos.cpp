/*
 * Builds and runs the SQL behind a product listing whose columns and filters are chosen at run
 * time. VARCOREL supplies the columns; MontaSql turns the filters into statement text plus a list
 * of named values, and AbreProdutos binds them and hands the open query to its caller. Grades and
 * the branch's location come in through joins, under alias names the caller searches for. The
 * other registers are not joined: LeTabela loads one into memory, keyed so that the caller can
 * find the row of each product.
 */
#include "model/produto/selecao/consultas_selecao_produtos.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

// Table and field names leave here trimmed and in upper case because later lookups compare them
// exactly. The list order is the order of ORDEM, and a form unknown to the catalogue gives an
// empty list.
QList<TColunaSelecao> TConsultasSelecaoProdutos::RetornaColunas(const QString& NomeForm, bool Configurado)
{
    TSQLQuery q(conexao_);
    q.SQL() << (Configurado ? QStringLiteral("SELECT * FROM VARCOREL WHERE NOMEFORM = :NOMEFORM AND SELECIONADO = 'S' "
                                             "ORDER BY NOMEFORM, ORDEM")
                            : QStringLiteral("SELECT * FROM VARCOREL WHERE NOMEFORM = :NOMEFORM AND PADRAO = 'S' "
                                             "ORDER BY NOMEFORM, ORDEM"));
    q.ParamByName(QStringLiteral("NOMEFORM")).Value = NomeForm;
    q.Open();
    QList<TColunaSelecao> r;
    for (; !q.Eof(); q.Next()) {
        TColunaSelecao c;
        c.Tabela = q.FieldByName(QStringLiteral("TABELA")).AsString().trimmed().toUpper();
        c.Campo = q.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed().toUpper();
        c.Titulo = q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
        c.Mascara = q.FieldByName(QStringLiteral("MASCARA")).AsString().trimmed();
        c.Tamanho = q.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
        c.Total = q.FieldByName(QStringLiteral("TOTALCOL")).AsString().trimmed() == QLatin1String("S");
        r << c;
    }
    return r;
}

bool TConsultasSelecaoProdutos::UsaColunaDeGrade(bool Configurado)
{
    TSQLQuery q(conexao_);
    q.SQL() << (Configurado ? QStringLiteral("SELECT FIRST 1 1 AS HA FROM VARCOREL WHERE TABELA = 'PRODGRADE' AND "
                                             "SELECIONADO = 'S'")
                            : QStringLiteral("SELECT FIRST 1 1 AS HA FROM VARCOREL WHERE TABELA = 'PRODGRADE' AND "
                                             "(SELECIONADO = 'S' OR PADRAO = 'S')"));
    q.Open();
    return !q.IsEmpty();
}

// Text and values grow side by side: a condition with a placeholder must also put its value in p
// under the same name. Campos goes in as plain text, since column names cannot be bound: CODPROD
// and CODGRUPO become PRODUTO.CODPROD, PRODUTO.CODGRUPO.
TCondicaoSQL TConsultasSelecaoProdutos::MontaSql(const TFiltroSelecaoProdutos& F,
                                                 const TOpcoesSelecaoProdutos& Opcoes, bool ComGrade,
                                                 const QStringList& Campos)
{
    QList<QPair<QString, QVariant>> p;
    QString sql;
    const QString produto =
        Campos.isEmpty() ? QStringLiteral("PRODUTO.*") : QStringLiteral("PRODUTO.") + Campos.join(QStringLiteral(", PRODUTO."));
    // The branch's location needs its COMPPROD row, with or without grades.
    const QString comp = Opcoes.LocalPorEmpresa ? QStringLiteral(" LEFT JOIN COMPPROD ON COMPPROD.CODPROD = "
                                                                 "PRODUTO.CODPROD AND COMPPROD.CODEMPRESA = :FILIAL")
                                                : QString();
    // The left join keeps products without grades: they give one row with grade 0000 and the
    // product's price. A grade price that is null or 0 also falls back to PRODUTO.PRECO. Executa
    // looks for grade columns by the PG_ prefix, so a grade column without such an alias is not
    // found.
    if (ComGrade) {
        sql = QStringLiteral("SELECT ") + produto + QStringLiteral(", COALESCE(PRODGRADE.CODGRADE, '0000') AS PG_CODGRADE, "
                             "IIF(COALESCE(PRODGRADE.PRECOGRADE, 0) = 0, PRODUTO.PRECO, PRODGRADE.PRECOGRADE) AS "
                             "PG_PRECOGRADE, PRODGRADE.CODBARRA AS PG_CODBARRA")
              + (Opcoes.LocalPorEmpresa ? QStringLiteral(", COMPPROD.CODLOCAL AS CODLOCALCOMP") : QString())
              + QStringLiteral(" FROM PRODUTO LEFT OUTER JOIN PRODGRADE ON PRODGRADE.CODPROD = PRODUTO.CODPROD")
              + comp;
    } else if (Opcoes.LocalPorEmpresa) {
        sql = QStringLiteral("SELECT COMPPROD.CODLOCAL AS CODLOCALCOMP, ") + produto + QStringLiteral(" FROM PRODUTO") + comp;
    } else {
        sql = QStringLiteral("SELECT ") + produto + QStringLiteral(" FROM PRODUTO");
    }
    // The :FILIAL placeholder exists only in the join text, so its value is added under the same
    // option.
    if (Opcoes.LocalPorEmpresa)
        p << qMakePair(QStringLiteral("FILIAL"), QVariant(Opcoes.Filial));

    QStringList onde;
    auto condicao = [&](const QString& Texto, const QString& Nome, const QVariant& Valor) {
        onde << Texto;
        p << qMakePair(Nome, Valor);
    };
    if (F.Alfabetica) {
        // The default Z also guarantees that the end text has a last character to raise below. For
        // example, CAB becomes CAC, so CABO still falls inside the range.
        const QString ini = F.DescProdIni.isEmpty() ? QStringLiteral("0") : F.DescProdIni;
        QString fim = F.DescProdFim.isEmpty() ? QStringLiteral("Z") : F.DescProdFim;
        // Every description that begins with the end text is inside.
        fim[fim.size() - 1] = QChar(fim.at(fim.size() - 1).unicode() + 1);
        condicao(QStringLiteral("UPPER(PRODUTO.DESCRICAO) >= :DESCINI"), QStringLiteral("DESCINI"), ini);
        condicao(QStringLiteral("UPPER(PRODUTO.DESCRICAO) <= :DESCFIM"), QStringLiteral("DESCFIM"), fim);
    } else {
        condicao(QStringLiteral("PRODUTO.CODPROD >= :PRODINI"), QStringLiteral("PRODINI"),
                 F.ProdutoInic.isEmpty() ? QStringLiteral("000001") : F.ProdutoInic);
        condicao(QStringLiteral("PRODUTO.CODPROD <= :PRODFIM"), QStringLiteral("PRODFIM"),
                 F.ProdutoFim.isEmpty() ? QStringLiteral("999999") : F.ProdutoFim);
    }
    // Keeps the codes that carry the branch: with Filial 03, S asks for codes starting with 03 and
    // E for codes starting with 3, the second character. CodigoComPrefixo builds codes by the same
    // rule, so both must change together.
    if (Opcoes.PrefixoCodigo == QLatin1String("S"))
        condicao(QStringLiteral("PRODUTO.CODPROD STARTING WITH :PREFIXO"), QStringLiteral("PREFIXO"), Opcoes.Filial);
    else if (Opcoes.PrefixoCodigo == QLatin1String("E"))
        condicao(QStringLiteral("PRODUTO.CODPROD STARTING WITH :PREFIXO"), QStringLiteral("PREFIXO"),
                 Opcoes.Filial.mid(1, 1));
    // Needs a chosen column and at least one end filled in. Column and bounds are both put in
    // upper case, so case does not matter.
    if (F.FaixaPor > 0 && !(F.FaixaIni.isEmpty() && F.FaixaFim.isEmpty())) {
        const QString coluna = F.FaixaPor == 1 ? QStringLiteral("PRODUTO.REFERENCIA") : QStringLiteral("PRODUTO.REFFABRICANTE");
        condicao(QStringLiteral("UPPER(") + coluna + QStringLiteral(") >= :FAIXAINI"), QStringLiteral("FAIXAINI"),
                 F.FaixaIni.toUpper());
        condicao(QStringLiteral("UPPER(") + coluna + QStringLiteral(") <= :FAIXAFIM"), QStringLiteral("FAIXAFIM"),
                 F.FaixaFim.toUpper());
    }
    // A blank filter adds no condition. Column and parameter names are literals from the calls
    // below; values are bound by name, so each name must stay unique in the statement.
    auto igual = [&](const QString& Valor, const char* Coluna, const char* Nome) {
        if (!Valor.trimmed().isEmpty())
            condicao(QStringLiteral("PRODUTO.%1 = :%2").arg(QLatin1String(Coluna), QLatin1String(Nome)),
                     QLatin1String(Nome), Valor.trimmed());
    };
    igual(F.PrincFornec, "PRINCIPALFORNEC", "FORNEC");
    igual(F.TipoProd, "CODTIPOPRODUTO", "TIPO");
    igual(F.Grupo, "CODGRUPO", "GRUPO");
    igual(F.SubGrupo, "CODSUBGRUPO", "SUBGRUPO");
    if (F.Bloqueado == QLatin1String("Sim"))
        onde << QStringLiteral("PRODUTO.PRODBLOQUEADO = 'S'");
    else if (F.Bloqueado == QStringLiteral("Não"))
        onde << QStringLiteral("PRODUTO.PRODBLOQUEADO = 'N'");
    // 0 keeps active products and 1 inactive ones, with a null flag counted as inactive. Another
    // value adds no condition and lists both.
    if (F.Ativos == 0)
        onde << QStringLiteral("PRODUTO.ATIVO = 'S'");
    else if (F.Ativos == 1)
        onde << QStringLiteral("(PRODUTO.ATIVO = 'N' OR PRODUTO.ATIVO IS NULL)");
    igual(F.CodFabric, "CODFABRIC", "FABRIC");
    igual(F.UnidEnt, "UNIDADEENT", "UNIDENT");
    igual(F.UnidSaida, "UNIDADESAIDA", "UNIDSAIDA");
    igual(F.Embalagem, "EMBALAGEM", "EMBALAGEM");
    // With locations per branch the condition reads the joined row, so a product without a
    // COMPPROD row for the branch drops out despite the left join.
    if (!F.CodLocal.trimmed().isEmpty())
        condicao(Opcoes.LocalPorEmpresa ? QStringLiteral("TRIM(COMPPROD.CODLOCAL) = :CODLOCAL")
                                        : QStringLiteral("TRIM(PRODUTO.CODLOCAL) = :CODLOCAL"),
                 QStringLiteral("CODLOCAL"), F.CodLocal.trimmed());
    igual(F.CodClassFiscal, "CODCLASFIS", "CLASFIS");
    if (F.IdMarca > 0)
        condicao(QStringLiteral("PRODUTO.ID_MARCA = :MARCA"), QStringLiteral("MARCA"), F.IdMarca);
    // These two texts together mean no date filter, which also lets products with a null date
    // through. Once either differs, both bounds apply.
    if (F.DataIni != QLatin1String("01/01/1950") || F.DataFim != QLatin1String("01/01/2099")) {
        const QString coluna = F.Alterados ? QStringLiteral("PRODUTO.DATA_ULT_ALTERACAO") : QStringLiteral("PRODUTO.DT_CADASTRO");
        const auto data = [](const QString& Texto) {
            return QDateTime(QDate::fromString(Texto, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
        };
        // The end bound is the start of the following day, exclusive, so times during the last day
        // count: 10/03/2024 to 10/03/2024 covers 10/03 00:00 up to, but not including, 11/03
        // 00:00.
        condicao(coluna + QStringLiteral(" >= :DTINI"), QStringLiteral("DTINI"), data(F.DataIni));
        condicao(coluna + QStringLiteral(" < :DTFIM"), QStringLiteral("DTFIM"), data(F.DataFim).addDays(1));
    }
    if (!onde.isEmpty())
        sql += QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND "));
    // A column name cannot be a bound value, so the order comes from this fixed list and the index
    // is clamped to stay inside it. Positions 0 to 3 match the labels in RotuloOrdem.
    static const char* const ordens[] = {"PRODUTO.CODPROD", "PRODUTO.DESCRICAO", "PRODUTO.REFERENCIA",
                                         "PRODUTO.REFFABRICANTE"};
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(ordens[qBound(0, F.Ordem, 3)]);
    if (ComGrade)
        sql += QStringLiteral(", PG_CODGRADE");
    return TCondicaoSQL(sql, p);
}

// Ownership passes to the caller, which still has to step through the rows; the connection must
// therefore outlive the returned query.
std::unique_ptr<TSQLQuery> TConsultasSelecaoProdutos::AbreProdutos(const TFiltroSelecaoProdutos& Filtro,
                                                                  const TOpcoesSelecaoProdutos& Opcoes, bool ComGrade,
                                                                  const QStringList& Campos)
{
    const TCondicaoSQL consulta = MontaSql(Filtro, Opcoes, ComGrade, Campos);
    auto q = std::make_unique<TSQLQuery>(conexao_);
    q->SQL() << consulta.Texto;
    for (const auto& p : consulta.Parametros)
        q->ParamByName(p.first).Value = p.second;
    q->Open();
    return q;
}

QSet<QString> TConsultasSelecaoProdutos::RetornaColunasProduto()
{
    // RDB$RELATION_FIELDS is Firebird's system table of columns. Reading it gives Executa a list
    // to check catalogue fields against before they enter a statement.
    TSQLQuery colunas(conexao_);
    colunas.SQL() << QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS WHERE "
                                    "RDB$RELATION_NAME = 'PRODUTO'");
    colunas.Open();
    QSet<QString> existentes;
    for (; !colunas.Eof(); colunas.Next())
        existentes.insert(colunas.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed().toUpper());
    return existentes;
}

// Loads the chosen register whole and converts each cell with Texto while the cursor is on its
// row, so the result stays usable after the query is gone.
QHash<QString, TConsultasSelecaoProdutos::TLinha> TConsultasSelecaoProdutos::LeTabela(
    TTabela Tabela, const QString& Filial, const std::function<QString(const TField&)>& Texto)
{
    QString sql;
    QStringList chave;
    TCondicaoSQL valores;
    switch (Tabela) {
    case TTabela::Grupo:
        sql = QStringLiteral("SELECT * FROM GRUPROD");
        chave = {QStringLiteral("CODGRUPO")};
        break;
    case TTabela::Subgrupo:
        sql = QStringLiteral("SELECT * FROM SUBGRUP");
        // Subgroup codes are looked up together with their group: group 01 and subgroup 005 give
        // the key 01|005.
        chave = {QStringLiteral("CODGRUPO"), QStringLiteral("CODSUBGRUPO")};
        break;
    case TTabela::Fabricante:
        sql = QStringLiteral("SELECT * FROM CADFABR");
        chave = {QStringLiteral("CODFABRIC")};
        break;
    case TTabela::Compprod:
        // Restricting the rows to one branch is what makes CODPROD sufficient as the key;
        // otherwise rows of different branches would overwrite each other in the hash.
        sql = QStringLiteral("SELECT * FROM COMPPROD WHERE CODEMPRESA = :FILIAL");
        chave = {QStringLiteral("CODPROD")};
        valores = TCondicaoSQL(QString(), {{QStringLiteral("FILIAL"), Filial}});
        break;
    case TTabela::Detalhe:
        sql = QStringLiteral("SELECT * FROM PRODUTODETALHE");
        chave = {QStringLiteral("CODPROD")};
        break;
    case TTabela::Csosn:
        sql = QStringLiteral("SELECT * FROM CSOSN_PROD WHERE PADRAO = 1");
        chave = {QStringLiteral("CODPROD")};
        break;
    case TTabela::ClassFiscal:
        sql = QStringLiteral("SELECT CODCLASFIS, CODNBM FROM CLASFISC");
        chave = {QStringLiteral("CODCLASFIS")};
        break;
    case TTabela::Marca:
        sql = QStringLiteral("SELECT ID, DESCRICAO FROM CADMARCA");
        chave = {QStringLiteral("ID")};
        break;
    case TTabela::LocProd:
        sql = QStringLiteral("SELECT * FROM LOCPROD");
        chave = {QStringLiteral("CODLOCAL")};
        break;
    case TTabela::LocalProd:
        sql = QStringLiteral("SELECT * FROM LOCALPROD");
        chave = {QStringLiteral("CODLOCAL")};
        break;
    }
    TSQLQuery q(conexao_);
    q.SQL() << sql;
    for (const auto& p : valores.Parametros)
        q.ParamByName(p.first).Value = p.second;
    q.Open();
    QHash<QString, TLinha> r;
    for (; !q.Eof(); q.Next()) {
        QStringList partes;
        // Key values come straight from the field, not through Texto, so a caller must build its
        // key from trimmed values in this same column order.
        for (const QString& c : chave)
            partes << q.FieldByName(c).AsString().trimmed();
        TLinha l;
        for (int i = 0; i < q.FieldCount(); ++i)
            l.insert(q.Fields(i).FieldName().toUpper(), Texto(q.Fields(i)));
        // When several rows share a key, the last one read stays.
        r.insert(partes.join(QLatin1Char('|')), l);
    }
    return r;
}
