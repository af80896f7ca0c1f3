/*
 * Composes the product search statement and its bound values from the options of the search
 * window. The select list is written first, and the joins are then chosen by looking for table
 * names in that text, so adding a column is usually enough to bring in its table. Conditions and
 * ordering follow; they are not scanned, so a table they use has to be joined through the list, an
 * option or an unconditional join. Values gather by name in one list as each part is written. With
 * prices per branch, the finished select list is rewritten to read them from PrecoFilial.
 */
#include "shell/pesquisa/consultas_pesquisa_produto_composicao.h"

#include "core/db/custom_connection.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// LIKE patterns: the user's text is data, so its own wildcards and the
// escape character are escaped; only the program adds wildcards.
const QString kEscape = QStringLiteral(" ESCAPE '\\'");

// Puts a backslash before each wildcard and each backslash: "50%_A" becomes "50\%\_A". The result
// means the typed text only in a LIKE that carries kEscape; in an equality test the added
// backslashes would be compared as text.
QString escapaLike(const QString& Texto)
{
    QString r;
    for (const QChar c : Texto) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

// Looks for the table name as a whole word directly followed by a dot, in any case. GRADE is found
// in "GRADE.DESCRICAO" but not in "PRODGRADE.CODGRADE", and FORNECE is not found in
// "FORNECREL.NOME".
bool refere(const QString& Texto, const QString& Tabela)
{
    return Texto.contains(QRegularExpression(QStringLiteral("\\b") + Tabela + QStringLiteral("\\."),
                                             QRegularExpression::CaseInsensitiveOption));
}

// Builds one statement and is then discarded. A second call to compor on the same object would add
// its values to parametros_ again. It refers to the caller's options without copying them, so they
// must outlive it.
class Composicao {
public:
    Composicao(const TOpcoesPesquisaProduto& o, const QSet<QString>& colunas)
        : o_(o), campos_(o.Campos.toUpper()), colunasProduto_(colunas.values())
    {
        // A QSet has no fixed order; sorting gives the same statement text for the same options.
        // The column names must be in upper case, because they are compared with the upper-cased
        // campos_.
        std::sort(colunasProduto_.begin(), colunasProduto_.end());
    }

    // The order of the steps matters: juncoes reads the finished select list to decide which
    // tables are needed, so the list has to be complete before it runs.
    TCondicaoSQL compor()
    {
        QString texto = listaSelecao();
        // In the supplier-code search RELPRFO can hold several rows for one product; DISTINCT
        // merges the rows that come out identical.
        texto = QLatin1String(o_.ProcurarPor == 4 ? "Select distinct " : "Select ") + texto;
        texto += QStringLiteral(" From Produto ");
        texto += juncoes(texto);
        texto += condicoes();
        texto += ordem();
        return TCondicaoSQL(texto, parametros_);
    }

private:
    // A substring test, not a comparison of whole names: when the fields include "PRECOCUSTO",
    // "PRECO" counts as requested too. The loop over the product's columns uses the same test.
    bool contem(const char* nome) const { return campos_.contains(QLatin1String(nome)); }
    bool contemAlgum(std::initializer_list<const char*> nomes) const
    {
        return std::any_of(nomes.begin(), nomes.end(), [this](const char* n) { return contem(n); });
    }
    void parametro(const QString& Nome, const QVariant& Valor) { parametros_.append({Nome, Valor}); }

    QString listaSelecao()
    {
        QStringList itens;
        for (const QString& coluna : colunasProduto_) {
            // Only columns that exist in the table and were requested pass. ESTMINIMO and
            // ESTMAXIMO are skipped because colunasEstoque takes them from COMPPROD, where they
            // are kept for each branch.
            if (!campos_.contains(coluna) || coluna == QLatin1String("ESTMINIMO") || coluna == QLatin1String("ESTMAXIMO"))
                continue;
            // Two columns are not shown as stored. Type 'R' is reported as 'T', and a product cost
            // of NULL or 0 gives way to the one in COMPPROD: 0 in the product and 12.50 in the
            // branch shows 12.50.
            if (coluna == QLatin1String("TIPOPROD"))
                itens << QStringLiteral("IIF(PRODUTO.TIPOPROD = 'R', 'T', PRODUTO.TIPOPROD) AS TIPOPROD");
            else if (coluna == QLatin1String("PRECOCUSTO"))
                itens << QStringLiteral("IIF(COALESCE(Produto.PRECOCUSTO, 0) = 0, COMPPROD.PRECOCUSTO, Produto.PRECOCUSTO) AS PRECOCUSTO");
            else
                itens << QStringLiteral("Produto.") + coluna;
        }
        // PR is '1' when the movement date lies in the promotion period, both ends included. With
        // a NULL start or end the test is not true, so PR is a blank.
        itens << QStringLiteral("IIF(CAST(:PDATAMOVIMENTO AS DATE) BETWEEN Produto.DataIniPromo AND Produto.DataFimPromo, '1', ' ') AS PR");
        parametro(QStringLiteral("PDATAMOVIMENTO"), QDateTime(o_.DataMovimento, QTime(0, 0)));
        const std::pair<const char*, const char*> sempre[] = {
            {"CODPROD", "Produto.CodProd"},         {"DESCRICAO", "Produto.Descricao"},
            {"DESCRICAO2", "Produto.Descricao2"},   {"UNIDADESAIDA", "Produto.UnidadeSaida"},
            {"REFERENCIA", "Produto.Referencia"},   {"PRECO", "Produto.Preco"},
        };
        // These six columns are in the result whatever fields were requested. One already
        // requested is skipped here, as the loop above has listed it from the table's columns.
        for (const auto& [nome, item] : sempre)
            if (!contem(nome))
                itens << QLatin1String(item);
        itens << colunasEstoque();
        itens << colunasDescricao();
        QString lista = itens.join(QStringLiteral(", "));
        // The exchange runs on the joined list, so it also reaches the promotion dates inside the
        // PR expression and the six fixed columns.
        return o_.PrecoPorFilial ? FTrocaCamposPrecoFilial(lista) : lista;
    }

    QStringList colunasEstoque()
    {
        QStringList itens;
        const bool totalFiliais = o_.EstoqueTotalFiliais == 1;
        // One requested field of this group brings in the whole set of COMPPROD columns. Because
        // names are tested as substrings, DESCGRADE also enters here through GRADE.
        if (contemAlgum({"EMP", "GRADE", "PRECOMEDIO", "QUANTBLOQUEADA", "PRECOCUSTO", "QUANTIDADECOMPRADA", "ESTMAXIMO",
                         "ESTMINIMO", "DISPONIVEL"})) {
            itens << QStringLiteral("COMPPROD.CODEMPRESA AS EMP") << QStringLiteral("COMPPROD.PRECOMEDIO")
                  << QStringLiteral("COMPPROD.CODGRADE") << QStringLiteral("COMPPROD.ESTMAXIMO")
                  << QStringLiteral("COMPPROD.ESTMINIMO") << QStringLiteral("COMPPROD.PRECOCUSTO");
            // The quantity still to come on open orders for this branch and grade, never below
            // zero: 50 ordered and 20 delivered gives 30. With no order line the sum is NULL, the
            // comparison is not true and the result is 0.
            itens << QStringLiteral(
                "(SELECT IIF(SUM(COALESCE(OCITENS.QUANTIDADE, 0) - COALESCE(OCITENS.QUANTENTREGUE, 0)) > 0, "
                "SUM(COALESCE(OCITENS.QUANTIDADE, 0) - COALESCE(OCITENS.QUANTENTREGUE, 0)), 0) "
                "FROM OCITENS JOIN OCCABEC ON OCCABEC.NUMEROOC = OCITENS.NUMEROOC AND OCCABEC.CODEMPRESA = OCITENS.CODEMPRESA "
                "WHERE COALESCE(OCCABEC.FECHADO, 'N') <> 'S' AND OCITENS.CODEMPRESA = COMPPROD.CODEMPRESA "
                "AND OCITENS.CODITEM = COMPPROD.CODPROD AND OCITENS.CODGRADE = COMPPROD.CODGRADE "
                "AND OCITENS.TIPOITEM = 'A') AS QUANTIDADECOMPRADA");
            // The closing parenthesis is left out on purpose of the fragment, so that each use can
            // add a condition before closing the subselect.
            const QString mesmaGrade = QStringLiteral(
                " FROM COMPPROD CPPD WHERE CPPD.CODPROD = COMPPROD.CODPROD AND CPPD.CODGRADE = COMPPROD.CODGRADE");
            // Totals across all branches: stock 10 and 5 with 2 and 1 blocked gives ESTOQUE 15,
            // QUANTBLOQUEADA 3 and DISPONIVEL 12. ESTOQUE is tested before DISPONIVEL because its
            // branch supplies both columns; the other way round, asking for both would lose
            // ESTOQUE.
            if (totalFiliais && contem("ESTOQUE")) {
                itens << QStringLiteral("(SELECT SUM(CPPD.QUANTBLOQUEADA)") + mesmaGrade + QStringLiteral(") AS QUANTBLOQUEADA")
                      << QStringLiteral("(SELECT SUM(CPPD.ESTOQUE) - SUM(CPPD.QUANTBLOQUEADA)") + mesmaGrade
                             + QStringLiteral(") AS DISPONIVEL")
                      << QStringLiteral("(SELECT SUM(CPPD.ESTOQUE)") + mesmaGrade + QStringLiteral(") AS ESTOQUE");
            } else if (totalFiliais && contem("DISPONIVEL")) {
                itens << QStringLiteral("(SELECT SUM(CPPD.ESTOQUE) - SUM(CPPD.QUANTBLOQUEADA)") + mesmaGrade
                             + QStringLiteral(") AS DISPONIVEL");
            } else if (contem("ESTOQUE")) {
                // Here the figures are those of the joined branch row, and the stock subselect is
                // narrowed to the same branch.
                itens << QStringLiteral("COMPPROD.QUANTBLOQUEADA")
                      << QStringLiteral("(COMPPROD.ESTOQUE - COMPPROD.QUANTBLOQUEADA) AS DISPONIVEL")
                      << QStringLiteral("(SELECT SUM(CPPD.ESTOQUE)") + mesmaGrade
                             + QStringLiteral(" AND CPPD.CODEMPRESA = COMPPROD.CODEMPRESA) AS ESTOQUE");
            } else if (contem("DISPONIVEL")) {
                itens << QStringLiteral("(COMPPROD.ESTOQUE - COMPPROD.QUANTBLOQUEADA) AS DISPONIVEL");
            }
        } else if (contem("ESTOQUE")) {
            // The total refers to the outer COMPPROD, which makes juncoes join it and gives one
            // row per grade. The other form depends only on PRODUTO and :PFILIAL, so it adds up
            // all grades of the branch without needing that join.
            if (totalFiliais)
                itens << QStringLiteral("(SELECT SUM(CPPD.ESTOQUE) FROM COMPPROD CPPD WHERE CPPD.CODPROD = COMPPROD.CODPROD "
                                        "AND CPPD.CODGRADE = COMPPROD.CODGRADE) AS ESTOQUE");
            else
                itens << QStringLiteral("(SELECT SUM(CPPD.ESTOQUE) FROM COMPPROD CPPD WHERE CPPD.CODPROD = PRODUTO.CODPROD "
                                        "AND CPPD.CODEMPRESA = :PFILIAL) AS ESTOQUE");
        }
        return itens;
    }

    QStringList colunasDescricao()
    {
        // Each description names its table, and that mention is what makes juncoes add the
        // matching join.
        QStringList itens;
        if (contemAlgum({"CODGRUPO", "GRUPO"}))
            itens << QStringLiteral("GRUPROD.DESCRICAO AS GRUPO");
        if (contem("CODCLASFIS"))
            itens << QStringLiteral("CLASFISC.CODNBM AS DESCCLASFISCAL");
        if (contem("DESCRICAOFAMILIA"))
            itens << QStringLiteral("FAMILIA.DESCRICAO AS DESCRICAOFAMILIA");
        // Selected in every search: the ordering by NCM relies on this alias being present.
        itens << QStringLiteral("CLASFISC.CODIGONCM AS NCM");
        if (contem("CSOSN")) {
            // The value of the tax profile for the branch's state comes first, and the product's
            // own default is used when there is none. FIRST 1 is required because a subselect used
            // as a column may return only one row.
            if (o_.ConsiderarCSOSNPerfil)
                itens << QStringLiteral(
                    "COALESCE((SELECT FIRST 1 TUF.CSOSN FROM PERFILIMPOSTO_TRIBUTACAO_UF TUF "
                    "JOIN PERFILIMPOSTO_ITENS PIT ON PIT.ID_PERFILIMPOSTO = TUF.ID_PERFILIMPOSTO "
                    "JOIN PERFILIMPOSTO_FILIAL PFI ON PFI.ID_PERFILIMPOSTO = TUF.ID_PERFILIMPOSTO "
                    "JOIN FILIAIS FIL ON FIL.CODEMPRESA = PFI.CODEMPRESA "
                    "WHERE PIT.CODPROD = PRODUTO.CODPROD AND PFI.CODEMPRESA = :PFILIAL AND TUF.UF = FIL.ESTADO), "
                    "CSOSN_PROD.CODCSOSN) AS CSOSN");
            else
                itens << QStringLiteral("CSOSN_PROD.CODCSOSN AS CSOSN");
        }
        if (contemAlgum({"CODSUBGRUPO", "SUB_GRUPO"}))
            itens << QStringLiteral("SUBGRUP.DESCRICAO AS SUB_GRUPO");
        // ContEstoqueLocal chooses between two location tables: LOCALPROD when it is not zero,
        // LOCPROD when it is. juncoes repeats the same test, so both places must change together.
        if (o_.ContEstoqueLocal != 0 && contemAlgum({"CODLOCAL", "LOCAL"}))
            itens << QStringLiteral("LOCALPROD.DESCRICAO AS LOCAL");
        if (o_.ContEstoqueLocal == 0 && contemAlgum({"CODLOCAL", "LOCALIZACAO"}))
            itens << QStringLiteral("LOCPROD.DESCRICAO AS LOCALIZACAO");
        if (contemAlgum({"CODFABRIC", "FABRICANTE"}))
            itens << QStringLiteral("CADFABR.DESCRICAO AS FABRICANTE");
        if (contemAlgum({"PRINCIPALFORNEC", "FORNECEDOR"}))
            itens << QStringLiteral("FORNECE.NOME AS FORNECEDOR");
        // In the supplier-code search the supplier is the one of the
        // supplier's product code, joined apart from the main supplier.
        if (contem("REFFORNEC"))
            itens << (o_.ProcurarPor == 4 ? QStringLiteral("FORNECREL.NOME AS REFFORNEC")
                                          : QStringLiteral("FORNECE.NOME AS REFFORNEC"));
        if (contem("DESCGRADE"))
            itens << QStringLiteral("GRADE.DESCRICAO AS DESCGRADE");
        itens << QStringLiteral("PRODUTO.ATIVO") << QStringLiteral("PRODUTO.PRODBLOQUEADO");
        return itens;
    }

    // Returns only the joins, but also keeps a copy of the whole text that grows with them, so a
    // table mentioned in one join can call for a later one. The sequence matters, since an ON
    // clause may use only tables joined before it.
    QString juncoes(const QString& Selecao)
    {
        QString texto = Selecao;
        QString j;
        auto junta = [&](const QString& Juncao) {
            j += Juncao;
            texto += Juncao;
        };
        // The branch is tested in the ON clause, not in WHERE, so a product without a stock row in
        // this branch stays in the result with NULL quantities.
        const QString compprod = QStringLiteral(
            " LEFT JOIN COMPPROD ON (PRODUTO.CODPROD = COMPPROD.CODPROD) AND (COMPPROD.CODEMPRESA = :PFILIAL)");
        // GRADE is reached through COMPPROD.CODGRADE, so the two are joined together. The else
        // keeps COMPPROD from being joined twice.
        if (refere(texto, QStringLiteral("GRADE"))) {
            junta(compprod + QStringLiteral(" LEFT JOIN GRADE ON (COMPPROD.CODGRADE = GRADE.CODGRADE)"));
        } else if (refere(texto, QStringLiteral("COMPPROD")) || o_.LocalizaProdutoPorEmpresa == 1 || o_.Estoque != 0) {
            // The two options force the join even if no column names COMPPROD, because the stock
            // filter and the location join below may use it.
            junta(compprod);
        }
        if (o_.PrecoPorFilial)
            junta(QStringLiteral(" LEFT JOIN PRECOFILIAL ON (PRODUTO.CODPROD = PRECOFILIAL.CODPROD) AND "
                                 "(PRECOFILIAL.CODEMPRESA = :PFILIAL)"));
        if (refere(texto, QStringLiteral("GRUPROD")))
            junta(QStringLiteral(" LEFT JOIN GRUPROD ON (PRODUTO.CODGRUPO = GRUPROD.CODGRUPO)"));
        // Joined without a test, because the NCM column is always selected and search mode 8
        // filters on it.
        junta(QStringLiteral(" LEFT JOIN CLASFISC ON (CLASFISC.CODCLASFIS = PRODUTO.CODCLASFIS)"));
        if (refere(texto, QStringLiteral("SUBGRUP")))
            junta(QStringLiteral(" LEFT JOIN SUBGRUP ON (PRODUTO.CODGRUPO = SUBGRUP.CODGRUPO) AND "
                                 "(PRODUTO.CODSUBGRUPO = SUBGRUP.CODSUBGRUPO)"));
        if (refere(texto, QStringLiteral("CSOSN_PROD")))
            junta(QStringLiteral(" LEFT JOIN CSOSN_PROD ON (CSOSN_PROD.CODPROD = PRODUTO.CODPROD) AND CSOSN_PROD.PADRAO = 1"));
        if (o_.ContEstoqueLocal == 0 && refere(texto, QStringLiteral("LOCPROD")))
            junta(QStringLiteral(" LEFT JOIN LOCPROD ON (") + QLatin1String(o_.LocalizaProdutoPorEmpresa != 0 ? "COMPPROD" : "PRODUTO")
                  + QStringLiteral(".CODLOCAL = LOCPROD.CODLOCAL)"));
        if (o_.ContEstoqueLocal != 0 && refere(texto, QStringLiteral("LOCALPROD")))
            junta(QStringLiteral(" LEFT JOIN LOCALPROD ON (PRODUTO.CODLOCAL = LOCALPROD.CODLOCAL)"));
        if (refere(texto, QStringLiteral("CADFABR")))
            junta(QStringLiteral(" LEFT JOIN CADFABR ON (PRODUTO.CODFABRIC = CADFABR.CODFABRIC)"));
        if (refere(texto, QStringLiteral("FORNECE")))
            junta(QStringLiteral(" LEFT JOIN FORNECE ON (PRODUTO.PRINCIPALFORNEC = FORNECE.CODFORNEC)"));
        // The condition of mode 4 reads RELPRFO, which the select list does not name, so the mode
        // itself adds the join. FORNECE comes in under a second name, FORNECREL, to stay apart
        // from the main supplier.
        if (o_.ProcurarPor == 4) {
            junta(QStringLiteral(" LEFT JOIN RELPRFO ON (RELPRFO.CODPROD = PRODUTO.CODPROD)"));
            if (refere(texto, QStringLiteral("FORNECREL")))
                junta(QStringLiteral(" LEFT JOIN FORNECE FORNECREL ON (FORNECREL.CODFORNEC = RELPRFO.CODFORNEC)"));
        }
        if (refere(texto, QStringLiteral("FAMILIA")))
            junta(QStringLiteral(" LEFT JOIN FAMILIA ON (FAMILIA.CODIGO = PRODUTO.CODFAMILIA)"));
        // Bound once, however often the name occurs, and only if it occurs. The test would also
        // match the longer name :PFILIALATIVA, but condicoes adds that one later, so it is not in
        // this text.
        if (texto.contains(QLatin1String(":PFILIAL")))
            parametro(QStringLiteral("PFILIAL"), o_.Filial);
        return j;
    }

    QString filtroAtivoBloqueado() const
    {
        // Without MostraInativos the status filters are not consulted: only products with ATIVO
        // 'S' are listed, and a NULL status is left out.
        if (!o_.MostraInativos)
            return QStringLiteral(" And (PRODUTO.ATIVO = 'S')");
        if (o_.ExibeProdBloqDesativado != 1 || !o_.FiltrosVisiveis)
            return {};
        QStringList c;
        // For both options 0 selects 'S', 1 selects 'N' and another value sets no filter. Ativos 0
        // with Bloqueados 1 lists active products that are not blocked. A NULL in either column is
        // read as 'N'.
        if (o_.Ativos == 0 || o_.Ativos == 1)
            c << QStringLiteral("(COALESCE(PRODUTO.ATIVO,'N') = '%1')").arg(QLatin1Char(o_.Ativos == 0 ? 'S' : 'N'));
        if (o_.Bloqueados == 0 || o_.Bloqueados == 1)
            c << QStringLiteral("(COALESCE(PRODUTO.PRODBLOQUEADO,'N') = '%1')").arg(QLatin1Char(o_.Bloqueados == 0 ? 'S' : 'N'));
        if (c.size() == 2)
            return QStringLiteral(" AND (") + c.join(QStringLiteral(" AND ")) + QStringLiteral(")");
        return c.isEmpty() ? QString() : QStringLiteral(" AND ") + c.first();
    }

    QString filtroEstoque() const
    {
        // Estoque is the index into this table. Position 0 means no filter and is never read, as
        // the test below returns first; a new operator needs the upper limit raised as well.
        static const char* operadores[] = {nullptr, ">", "<", "<=", "<>"};
        if (o_.Estoque <= 0 || o_.Estoque > 4)
            return {};
        const int d = std::max(o_.Decimais, 0);
        // With 2 decimals and Estoque 1 this gives " AND ROUND(COMPPROD.ESTOQUE, 2) > 0.00", so a
        // stock of 0.004 counts as zero. A product without a stock row in the branch has NULL here
        // and fails each of the operators.
        return QStringLiteral(" AND ROUND(COMPPROD.ESTOQUE, %1) %2 0.%3").arg(d).arg(QLatin1String(operadores[o_.Estoque]),
                                                                                QString(d, QLatin1Char('0')));
    }

    // Returns the bracketed condition of the chosen search mode, without a leading AND, and binds
    // its values on the way. It should run once per statement and only when its text is used, or
    // values without a placeholder would remain.
    QString condicaoModo()
    {
        const QString texto = o_.Texto.toUpper();
        // Binds the escaped text as PDESCRICAO and hands the condition back unchanged, so the
        // condition passed in must use that name and carry kEscape.
        auto like = [&](const QString& Cond, const QString& Valor) {
            parametro(QStringLiteral("PDESCRICAO"), escapaLike(Valor));
            return Cond;
        };
        switch (o_.ProcurarPor) {
        case 1:
            // When the typed text has already been resolved to a product, its exact code replaces
            // the search by reference.
            if (o_.CodProdPesquisado) {
                parametro(QStringLiteral("PCodProd"), *o_.CodProdPesquisado);
                return QStringLiteral("(Produto.CodProd = :PCodProd)");
            }
            // Finds references that begin with the text, and also the current reference of an old
            // one: if "ABC1" was replaced by "XYZ9", typing "ABC1" finds "XYZ9". The old reference
            // is compared with "=", so its value is bound without escaping.
            parametro(QStringLiteral("PREFERENCIA"), escapaLike(texto.left(20).trimmed()));
            parametro(QStringLiteral("PREFERENCIAANTIGA"), texto.left(20).trimmed());
            return QStringLiteral("((PRODUTO.REFERENCIA LIKE :PREFERENCIA || '%'") + kEscape
                   + QStringLiteral(") OR (PRODUTO.REFERENCIA IN (SELECT RELACIONAREFANT.REFERENCIAATUAL FROM RELACIONAREFANT "
                                    "WHERE RELACIONAREFANT.REFERENCIAANTIGA = :PREFERENCIAANTIGA)))");
        case 2:
            return like(QStringLiteral("(PRODUTO.REFFABRICANTE LIKE :PDESCRICAO || '%'") + kEscape + QStringLiteral(") "),
                        texto.left(19).trimmed());
        case 3:
            // Both columns use the same placeholder, so one bound value serves the two LIKE tests.
            if (o_.ContendoTambemDescricao2)
                return like(QStringLiteral("( (PRODUTO.DESCRICAO LIKE '%' || :PDESCRICAO || '%'") + kEscape
                                + QStringLiteral(") Or (PRODUTO.DESCRICAO2 LIKE '%' || :PDESCRICAO || '%'") + kEscape
                                + QStringLiteral(") )"),
                            texto.left(50));
            return like(QStringLiteral("(PRODUTO.DESCRICAO LIKE '%' || :PDESCRICAO || '%'") + kEscape + QStringLiteral(") "),
                        texto.left(50));
        case 4:
            return like(QStringLiteral("(Upper(RELPRFO.CODPRODFORNEC) LIKE Upper(:PDESCRICAO || '%')") + kEscape
                            + QStringLiteral(")"),
                        texto.left(19).trimmed());
        case 5:
        case 6: {
            const QString coluna = QLatin1String(o_.ProcurarPor == 5 ? "DESCRICAO2" : "DESCRICAO3");
            return like(QStringLiteral("(PRODUTO.") + coluna + QStringLiteral(" like :PDESCRICAO ||'%'") + kEscape
                            + QStringLiteral(") "),
                        texto.left(19).trimmed());
        }
        case 7: {
            // The blanks the user typed separate words that must appear in
            // that order; the typed text itself stays data.
            const QStringList palavras = o_.Texto.trimmed().toUpper().split(QLatin1Char(' '));
            // Words are escaped one by one before being joined, so the "%" between them stays a
            // wildcard. "tinta azul" becomes "TINTA%AZUL" and finds "TINTA ACRILICA AZUL". Two
            // blanks in a row give an empty word and "%%", which matches the same as one.
            QStringList escapadas;
            for (const auto& p : palavras)
                escapadas << escapaLike(p);
            QString valor = escapadas.join(QLatin1Char('%'));
            if (valor.size() > 50)
                valor = valor.left(50);
            parametro(QStringLiteral("PDESCRICAO"), valor);
            // The three descriptions are searched as one text, so the words may be spread over
            // them. A NULL part would make the whole concatenation NULL and hide the product; an
            // empty or NULL part is therefore replaced by a blank.
            return QStringLiteral("((COALESCE(NULLIF(PRODUTO.DESCRICAO, ''), ' ') || COALESCE(NULLIF(PRODUTO.DESCRICAO2, ''), ' ') "
                                  "|| COALESCE(NULLIF(PRODUTO.DESCRICAO3, ''), ' ')) LIKE '%' || :PDESCRICAO || '%'")
                   + kEscape + QStringLiteral(") ");
        }
        case 8:
            return like(QStringLiteral("(CLASFISC.CODIGONCM LIKE :PDESCRICAO || '%'") + kEscape + QStringLiteral(") "),
                        texto.left(8));
        // Any other mode searches for descriptions that begin with the text.
        default:
            return like(QStringLiteral("(PRODUTO.DESCRICAO LIKE :PDESCRICAO || '%'") + kEscape + QStringLiteral(") "),
                        texto.left(50));
        }
    }

    QString condicoes()
    {
        // This condition is always present, so each later one can simply start with AND. It also
        // keeps products whose code begins with "P" out of every search.
        QString c = QStringLiteral(" WHERE (PRODUTO.CODPROD NOT LIKE 'P%') ");
        c += filtroAtivoBloqueado();
        // Restricts the list to codes that begin with the branch: mode 1 uses the whole branch
        // code, mode 3 only its second character. For branch "02" the codes start with "02" or
        // with "2".
        if (o_.VinculoCodigoFilial == 1 || o_.VinculoCodigoFilial == 3) {
            c += QStringLiteral(" AND (PRODUTO.CODPROD STARTING WITH :PINICIOCODIGO)");
            parametro(QStringLiteral("PINICIOCODIGO"), o_.VinculoCodigoFilial == 1 ? o_.Filial : o_.Filial.mid(1, 1));
        }
        if (o_.OcultaNaoVendaveis || o_.OcultaNaoVendaveisPDV) {
            // A product without a type is no type 07 or 08: it stays listed.
            c += QStringLiteral(" AND (COALESCE(PRODUTO.CODTIPOPRODUTO, '') <> '07')  AND (COALESCE(PRODUTO.CODTIPOPRODUTO, '') <> '08') ");
            // Blocked products are hidden along with the unsaleable types, unless
            // OcultaNaoVendaveisPDV and MostrarProdBloqueadoPDV are both set. A NULL flag counts
            // as not blocked.
            if (!o_.OcultaNaoVendaveisPDV || !o_.MostrarProdBloqueadoPDV)
                c += QStringLiteral(" AND ((PRODUTO.PRODBLOQUEADO <> 'S') OR (PRODUTO.PRODBLOQUEADO IS NULL))");
        }
        if (o_.SomenteFilialAtiva == QLatin1String("S")) {
            c += QStringLiteral(" AND (PRODUTO.CODPROD STARTING WITH :PFILIALATIVA)");
            parametro(QStringLiteral("PFILIALATIVA"), o_.Filial);
        }
        // The code "000000" is treated like an empty one: no filter by application.
        if (!o_.Aplicacao.isEmpty() && o_.Aplicacao != QLatin1String("000000")) {
            c += QStringLiteral(" AND (PRODUTO.CODPROD IN (SELECT PRODAPLIC.CODPROD FROM PRODAPLIC WHERE PRODAPLIC.CODAPLIC = :PCODAPLIC))");
            parametro(QStringLiteral("PCODAPLIC"), o_.Aplicacao);
        }
        // A given list of similar products takes the place of the typed text: condicaoModo is not
        // called, so its values are not bound either. Two codes give "IN (:PSIMILAR0,:PSIMILAR1)".
        // The filters above and the stock filter still apply.
        if (o_.Similares) {
            QStringList marcas;
            for (int i = 0; i < o_.Similares->size(); ++i) {
                marcas << QStringLiteral(":PSIMILAR%1").arg(i);
                parametro(QStringLiteral("PSIMILAR%1").arg(i), o_.Similares->at(i));
            }
            // No similar product lists nothing.
            c += marcas.isEmpty() ? QStringLiteral(" AND (1 = 0)")
                                  : QStringLiteral(" AND (PRODUTO.CODPROD IN (") + marcas.join(QLatin1Char(',')) + QStringLiteral("))");
            return c + filtroEstoque();
        }
        // The reference search places the stock filter before its condition, the other modes after
        // it. Both are joined with AND, so the rows selected are the same.
        if (o_.ProcurarPor == 1)
            return c + filtroEstoque() + QStringLiteral(" AND ") + condicaoModo();
        return c + QStringLiteral(" AND ") + condicaoModo() + filtroEstoque();
    }

    QString ordem() const
    {
        static const char* ordens[] = {
            " ORDER BY PRODUTO.CODPROD,PRODUTO.DESCRICAO",
            " ORDER BY PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO3",
            " ORDER BY PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO",
            " ORDER BY PRODUTO.DESCRICAO3, PRODUTO.DESCRICAO",
            " ORDER BY PRODUTO.REFERENCIA ",
            " ORDER BY PRODUTO.REFFABRICANTE,PRODUTO.DESCRICAO",
            " ORDER BY NCM,PRODUTO.DESCRICAO",
            " ORDER BY PRODUTO.DESCRICAO,PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO3,PRODUTO.CAMPOLIVRE1,PRODUTO.EMBALAGEM",
        };
        // A value outside the table falls back to the first ordering. The limit 8 is the number of
        // entries and has to follow any change to the list.
        const int i = o_.OrdenarPor >= 0 && o_.OrdenarPor < 8 ? o_.OrdenarPor : 0;
        return QLatin1String(ordens[i]);
    }

    const TOpcoesPesquisaProduto& o_;
    const QString campos_;
    QStringList colunasProduto_;
    QList<QPair<QString, QVariant>> parametros_;
};

}  // namespace

TCondicaoSQL FComporPesquisaProduto(const TOpcoesPesquisaProduto& Opcoes, const QSet<QString>& ColunasProduto)
{
    return Composicao(Opcoes, ColunasProduto).compor();
}

// Takes the column names from the connection, so the select list follows the columns PRODUTO has
// in this database.
TCondicaoSQL FComporPesquisaProduto(const TOpcoesPesquisaProduto& Opcoes, TCustomConnection* Conexao)
{
    return FComporPesquisaProduto(Opcoes, Conexao->ColunasDaTabela(QStringLiteral("PRODUTO")));
}

// Rewrites qualified column names in the text; a name without its table prefix is left alone.
QString FTrocaCamposPrecoFilial(const QString& Campos)
{
    static const char* trocados[] = {"Preco",          "Preco2",         "Preco3",         "Preco4",
                                     "DescricaoPreco", "DescricaoPreco2", "DescricaoPreco3", "DescricaoPreco4",
                                     "Lucro",          "Lucro2",         "Lucro3",         "Lucro4",
                                     "DataIniPromo",   "DataFimPromo",   "PrecoPromo"};
    static const char* devolvidos[] = {"lucrosubstrib", "precodolar", "lucroprevisto", "preco_anterior"};
    QString r = Campos;
    // The closing word boundary keeps longer names intact: "Produto.Preco" becomes
    // "PrecoFilial.Preco", while "Produto.PrecoCusto" is not touched.
    for (const char* c : trocados)
        r.replace(QRegularExpression(QStringLiteral("\\bProduto\\.") + QLatin1String(c) + QStringLiteral("\\b"),
                                     QRegularExpression::CaseInsensitiveOption),
                  QStringLiteral("PrecoFilial.") + QLatin1String(c));
    // These four columns go back to produto when the text given names them under precofilial. None
    // of them is in the first list, so the two loops do not undo each other.
    for (const char* c : devolvidos)
        r.replace(QRegularExpression(QStringLiteral("\\bprecofilial\\.") + QLatin1String(c) + QStringLiteral("\\b"),
                                     QRegularExpression::CaseInsensitiveOption),
                  QStringLiteral("produto.") + QLatin1String(c));
    return r;
}
