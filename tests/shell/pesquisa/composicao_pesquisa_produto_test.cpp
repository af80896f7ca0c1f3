/*
 * Runs the composed product search against a small seeded database and checks the rows, their
 * order, the columns and the first row's values. SetUp seeds the tables and opens a connection, a
 * test adjusts the options from opcoes(), and executar() composes the SQL, binds its parameters
 * and reads the result. That call also overwrites ultimaConsulta and valor, so assertions on them
 * describe the latest executar() only. The last test needs no database: it checks a plain text
 * rewrite of price column names.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "shell/pesquisa/consultas_pesquisa_produto_composicao.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>

namespace teste_shell_pesquisa_composicao_pesquisa_produto_test {

using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

namespace {

// The table-driven test runs all its cases over the rows seeded here, so adding or changing one
// row can alter several expected lists at once.
class ComposicaoPesquisaProduto : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Values follow the column order of the INSERT below. The rows differ on purpose: 000003
        // is inactive, 000005 is blocked, P00004 has a letter prefix, 010006 starts with the
        // branch code 01 and has type 07, and 000002 has no type plus a percent sign and an
        // apostrophe in its texts.
        const char* produtos[] = {
            "'000001', 'PARAFUSO SEXTAVADO', 'ACO', 'REF-1', 'FAB-1', 'S', 'N', '00', '1'",
            "'000002', 'PORCA 50% OFF', NULL, 'O''BRIEN', 'FAB-2', 'S', 'N', NULL, NULL",
            "'000003', 'PARAFUSO INATIVO', NULL, 'REF-3', 'FAB-3', 'N', 'N', '00', NULL",
            "'P00004', 'PARAFUSO P', NULL, 'REF-4', 'FAB-4', 'S', 'N', '00', NULL",
            "'000005', 'ARRUELA', NULL, 'REF-5', 'FAB-5', 'S', 'S', '00', NULL",
            "'010006', 'PARAFUSO FILIAL', NULL, 'REF-6', 'FAB-6', 'S', 'N', '07', NULL",
        };
        // Each string is already a list of SQL literals, so it is spliced in as text, not bound. A
        // quote inside a value must be doubled, and NULL must stay unquoted.
        for (const char* p : produtos)
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, REFERENCIA, REFFABRICANTE, "
                                          "ATIVO, PRODBLOQUEADO, CODTIPOPRODUTO, CODCLASFIS) VALUES (%1)")
                               .arg(QLatin1String(p)));
        // Only 000001 carries CODCLASFIS '1', so the search for 7318 can reach no other product.
        banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, CODIGONCM) VALUES ('1', 'PARAFUSOS', '73181500')"));
        // Branch 01 holds 5 of 000001 in grade 0000 with 1 blocked, and -2 in grade 0101; branch
        // 02 holds 7 in grade 0000. Product 000002 has a row with zero, while 000005 and 010006
        // have no row at all and therefore drop out of the cases that filter on stock.
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('000001', '01', '0000', 5, 1)"));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('000001', '01', '0101', -2, 0)"));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('000001', '02', '0000', 7, 0)"));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('000002', '01', '0000', 0, 0)"));
        banco.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0101', 'AZUL P')"));
        banco.executar(QStringLiteral("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('OLD-1', 'REF-1')"));
        // The supplier's code is stored in lower case because the matching case searches for XYZ
        // and must still find it.
        banco.executar(QStringLiteral("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000001', '000010', '.', 'xyz-9')"));
        banco.executar(QStringLiteral("INSERT INTO PRODAPLIC (CODPROD, CODAPLIC) VALUES ('000002', '000007')"));
        // An order not yet closed, with 10 ordered and 4 delivered, which leaves the 6 expected
        // later in QUANTIDADECOMPRADA.
        banco.executar(QStringLiteral("INSERT INTO OCCABEC (NUMEROOC, CODEMPRESA, FECHADO) VALUES ('000100', '01', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, TIPOITEM, QUANTIDADE, QUANTENTREGUE) "
                                      "VALUES ('000100', '01', '000001', '0000', 'A', 10, 4)"));
        // Searches go through this connection while seeding goes through banco, so rows that a
        // test inserts later must be visible here too.
        cn = banco.novaConexao();
    }

    // Baseline for the tests: branch 01 and a date inside the May 2024 promotion that the price
    // test sets up. The other options keep their defaults.
    TOpcoesPesquisaProduto opcoes() const
    {
        TOpcoesPesquisaProduto o;
        o.Filial = QStringLiteral("01");
        o.DataMovimento = QDate(2024, 5, 10);
        return o;
    }

    // The rows the composed search lists: code, plus "/grade" when the
    // result carries grades.
    QStringList executar(const TOpcoesPesquisaProduto& o)
    {
        const TCondicaoSQL c = FComporPesquisaProduto(o, cn.get());
        TSQLQuery q(cn.get());
        q.SQL() << c.Texto;
        // Values must be bound before Open. Inside this loop the name valor hides the member of
        // the same name, which is assigned further down.
        for (const auto& [nome, valor] : c.Parametros)
            q.ParamByName(nome).Value = valor;
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next()) {
            QString l = q.FieldByName(QStringLiteral("CODPROD")).AsString();
            // The grade column is optional, so it is probed with FindField first. A row reads
            // 000001/0101 with it and 000001 without it.
            if (q.FindField(QStringLiteral("CODGRADE")))
                l += QLatin1Char('/') + q.FieldByName(QStringLiteral("CODGRADE")).AsString();
            linhas << l;
        }
        // Column names are collected even when no row came back. First() is needed because the
        // loop above left the cursor at the end, and valor must hold the first row.
        ultimaConsulta.clear();
        q.First();
        for (int i = 0; i < q.FieldCount(); ++i)
            ultimaConsulta << q.Fields(i).FieldName();
        // An empty result replaces the member with an empty hash, so values from an earlier run
        // can't satisfy a later assertion.
        valor = [&] {
            QHash<QString, QVariant> v;
            if (!q.IsEmpty())
                for (int i = 0; i < q.FieldCount(); ++i)
                    v.insert(q.Fields(i).FieldName(), q.Fields(i).Value());
            return v;
        }();
        return linhas;
    }

    // Owned by the fixture. The query in executar() borrows the raw pointer and is local, so it is
    // gone before the connection is.
    std::unique_ptr<TSQLConnection> cn;
    QStringList ultimaConsulta;
    QHash<QString, QVariant> valor;  // the first row's columns
};

TEST_F(ComposicaoPesquisaProduto, BuscasOrdensEFiltros)
{
    struct Caso {
        const char* nome;
        std::function<void(TOpcoesPesquisaProduto&)> ajuste;
        QStringList esperado;
    };
    // By default the inactive 000003 and the P code are left out, but the blocked 000005 is
    // listed. PARAFUS_ would match PARAFUSO if the underscore acted as a wildcard, hence the empty
    // list. Excluding zeros yields 000001 twice, once for the stock of 5 and once for -2, with no
    // grade shown because no grade column was requested. An empty Similares list returns nothing,
    // unlike one left unset, and similar products come back in code order, not in the order given.
    const QList<Caso> casos = {
        {"nome pelo inicio, na ordem do codigo", [](auto& o) { o.Texto = QStringLiteral("parafuso"); },
         {QStringLiteral("000001"), QStringLiteral("010006")}},
        {"texto vazio lista tudo que os filtros deixam; codigos P nunca", [](auto&) {},
         {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000005"), QStringLiteral("010006")}},
        {"ordem por descricao",
         [](auto& o) { o.OrdenarPor = 1; },
         {QStringLiteral("000005"), QStringLiteral("010006"), QStringLiteral("000001"), QStringLiteral("000002")}},
        {"contendo: o % digitado e dado, nao curinga",
         [](auto& o) { o.ProcurarPor = 3; o.Texto = QStringLiteral("50%"); }, {QStringLiteral("000002")}},
        {"contendo: um _ digitado nao casa qualquer letra",
         [](auto& o) { o.ProcurarPor = 3; o.Texto = QStringLiteral("PARAFUS_"); }, {}},
        {"nome com aspas fica dado",
         [](auto& o) { o.Texto = QStringLiteral("PORCA' OR '1'='1"); }, {}},
        {"referencia com aspas", [](auto& o) { o.ProcurarPor = 1; o.Texto = QStringLiteral("o'brien"); },
         {QStringLiteral("000002")}},
        {"referencia antiga acha o produto da atual",
         [](auto& o) { o.ProcurarPor = 1; o.Texto = QStringLiteral("OLD-1"); }, {QStringLiteral("000001")}},
        {"referencia antiga com estoque positivo e grade",
         [](auto& o) { o.ProcurarPor = 1; o.Texto = QStringLiteral("OLD-1"); o.Estoque = 1; o.Campos = QStringLiteral("CODGRADE#"); },
         {QStringLiteral("000001/0000")}},
        {"referencia resolvida pelo codigo de barras",
         [](auto& o) { o.ProcurarPor = 1; o.Texto = QStringLiteral("789"); o.CodProdPesquisado = QStringLiteral("000005"); },
         {QStringLiteral("000005")}},
        {"ref. fabricante", [](auto& o) { o.ProcurarPor = 2; o.Texto = QStringLiteral("fab-2 "); }, {QStringLiteral("000002")}},
        {"referencia do fornecedor sem caixa",
         [](auto& o) { o.ProcurarPor = 4; o.Texto = QStringLiteral("XYZ"); o.Campos = QStringLiteral("REFFORNEC#"); },
         {QStringLiteral("000001")}},
        {"descricao 2", [](auto& o) { o.ProcurarPor = 5; o.Texto = QStringLiteral("AC"); }, {QStringLiteral("000001")}},
        {"todas as descricoes, palavras em ordem",
         [](auto& o) { o.ProcurarPor = 7; o.Texto = QStringLiteral("sextavado aco"); }, {QStringLiteral("000001")}},
        {"todas as descricoes, ordem trocada nao casa",
         [](auto& o) { o.ProcurarPor = 7; o.Texto = QStringLiteral("aco sextavado"); }, {}},
        {"ncm", [](auto& o) { o.ProcurarPor = 8; o.Texto = QStringLiteral("7318"); o.OrdenarPor = 6; }, {QStringLiteral("000001")}},
        {"coluna de grade: uma linha por produto e grade da filial",
         [](auto& o) { o.Texto = QStringLiteral("PARAFUSO S"); o.Campos = QStringLiteral("CODPROD#DESCGRADE#"); },
         {QStringLiteral("000001/0000"), QStringLiteral("000001/0101")}},
        {"negativo e zerado junta o estoque mesmo sem coluna",
         [](auto& o) { o.Estoque = 3; }, {QStringLiteral("000001"), QStringLiteral("000002")}},
        {"exceto zerados", [](auto& o) { o.Estoque = 4; o.Decimais = 2; }, {QStringLiteral("000001"), QStringLiteral("000001")}},
        {"inativos pelos filtros visiveis",
         [](auto& o) { o.MostraInativos = true; o.ExibeProdBloqDesativado = 1; o.FiltrosVisiveis = true; o.Ativos = 1; },
         {QStringLiteral("000003")}},
        {"bloqueados e ativos",
         [](auto& o) { o.MostraInativos = true; o.ExibeProdBloqDesativado = 1; o.FiltrosVisiveis = true; o.Ativos = 0; o.Bloqueados = 0; },
         {QStringLiteral("000005")}},
        {"inativos sem filtros: todos",
         [](auto& o) { o.MostraInativos = true; o.Texto = QStringLiteral("PARAFUSO"); },
         {QStringLiteral("000001"), QStringLiteral("000003"), QStringLiteral("010006")}},
        {"oculta nao vendaveis: tipos 07/08 e bloqueados; sem tipo fica",
         [](auto& o) { o.OcultaNaoVendaveis = true; }, {QStringLiteral("000001"), QStringLiteral("000002")}},
        {"pdv mostra bloqueados quando o parametro manda",
         [](auto& o) { o.OcultaNaoVendaveisPDV = true; o.MostrarProdBloqueadoPDV = true; },
         {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000005")}},
        {"codigo amarrado a filial", [](auto& o) { o.VinculoCodigoFilial = 1; }, {QStringLiteral("010006")}},
        {"codigo amarrado ao segundo caractere da filial",
         [](auto& o) { o.VinculoCodigoFilial = 3; o.Filial = QStringLiteral("91"); }, {}},
        {"somente filial ativa", [](auto& o) { o.SomenteFilialAtiva = QStringLiteral("S"); }, {QStringLiteral("010006")}},
        {"aplicacao", [](auto& o) { o.Aplicacao = QStringLiteral("000007"); }, {QStringLiteral("000002")}},
        {"similares ignoram o texto",
         [](auto& o) { o.Texto = QStringLiteral("XYZ"); o.Similares = QStringList{QStringLiteral("000005"), QStringLiteral("000002")}; },
         {QStringLiteral("000002"), QStringLiteral("000005")}},
        {"sem similares nada", [](auto& o) { o.Similares = QStringList{}; }, {}},
    };
    // Options are rebuilt for each case so that one adjustment can't leak into the next. The
    // comparison covers order and repeated rows, and the trace names the failing case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TOpcoesPesquisaProduto o = opcoes();
        c.ajuste(o);
        EXPECT_EQ(executar(o), c.esperado);
    }
}

TEST_F(ComposicaoPesquisaProduto, ColunasSempreDevolvidasEColunasDeEstoque)
{
    TOpcoesPesquisaProduto o = opcoes();
    executar(o);
    // Campos is still unset here, so these columns must come back without being requested. Extra
    // columns are allowed.
    EXPECT_THAT(ultimaConsulta, IsSupersetOf({QStringLiteral("CODPROD"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO2"),
                                             QStringLiteral("UNIDADESAIDA"), QStringLiteral("REFERENCIA"), QStringLiteral("PRECO"),
                                             QStringLiteral("PR"), QStringLiteral("NCM"), QStringLiteral("ATIVO"),
                                             QStringLiteral("PRODBLOQUEADO")}));

    o.Campos = QStringLiteral("DESCRICAO2#");
    executar(o);
    // A repeated column name would make lookups by name ambiguous, so exactly one is required.
    EXPECT_EQ(ultimaConsulta.count(QStringLiteral("DESCRICAO")), 1) << "DESCRICAO comes from the list's DESCRICAO2";

    o.Campos = QStringLiteral("CODPROD#ESTOQUE#DISPONIVEL#QUANTIDADECOMPRADA#GRUPO#");
    o.Texto = QStringLiteral("PARAFUSO SEX");
    // Keeping only positive stock removes grade 0101 with its -2, which makes grade 0000 the first
    // row. Available stock is then 5 - 1 = 4.
    o.Estoque = 1;
    executar(o);
    EXPECT_EQ(valor.value(QStringLiteral("CODGRADE")).toString(), QStringLiteral("0000"));
    EXPECT_DOUBLE_EQ(valor.value(QStringLiteral("ESTOQUE")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(valor.value(QStringLiteral("DISPONIVEL")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(valor.value(QStringLiteral("QUANTIDADECOMPRADA")).toDouble(), 6);

    // The total adds 5 from branch 01 and 7 from branch 02; the -2 belongs to another grade and
    // stays out.
    o.EstoqueTotalFiliais = 1;
    executar(o);
    EXPECT_DOUBLE_EQ(valor.value(QStringLiteral("ESTOQUE")).toDouble(), 12) << "every branch of the same grade";
}

TEST_F(ComposicaoPesquisaProduto, PromocaoEPrecosDaFilial)
{
    // The product gets its own price and promotion dates, while the branch row below gets a
    // different price and no dates, so the result shows which table was read.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PRECO = 10, DATAINIPROMO = '2024-05-01', DATAFIMPROMO = '2024-05-31' WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("INSERT INTO PRECOFILIAL (CODPROD, CODEMPRESA, PRECO) VALUES ('000001', '01', 12)"));
    TOpcoesPesquisaProduto o = opcoes();
    o.Texto = QStringLiteral("PARAFUSO S");
    executar(o);
    EXPECT_EQ(valor.value(QStringLiteral("PR")).toString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(valor.value(QStringLiteral("PRECO")).toDouble(), 10);
    // The flag moves both the price and the promotion check to the branch row. Without a promotion
    // PR is a single space, not an empty string.
    o.PrecoPorFilial = true;
    executar(o);
    EXPECT_DOUBLE_EQ(valor.value(QStringLiteral("PRECO")).toDouble(), 12);
    EXPECT_EQ(valor.value(QStringLiteral("PR")).toString(), QStringLiteral(" ")) << "the branch has no promotion";
    // One day past the end of the promotion. Branch pricing is switched off again so that the
    // product's own dates decide the result, not the branch's missing ones.
    o.DataMovimento = QDate(2024, 6, 1);
    o.PrecoPorFilial = false;
    executar(o);
    EXPECT_EQ(valor.value(QStringLiteral("PR")).toString(), QStringLiteral(" "));
}

TEST_F(ComposicaoPesquisaProduto, CsosnDoPerfilDeImpostoDoEstadoDaFilial)
{
    // The product's default code is 0102. Profile 7 covers both the product and branch 01, but its
    // only tax row is for RJ while the branch is in SP.
    banco.executar(QStringLiteral("INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, PADRAO) VALUES ('000001', '0102', 1)"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (7, '000001')"));
    banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (7, '01')"));
    banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, UF, CSOSN) VALUES (7, 'RJ', '0500')"));
    TOpcoesPesquisaProduto o = opcoes();
    o.Texto = QStringLiteral("PARAFUSO S");
    o.Campos = QStringLiteral("CSOSN#");
    executar(o);
    EXPECT_EQ(valor.value(QStringLiteral("CSOSN")).toString(), QStringLiteral("0102"));
    // Turning the profile on is not enough by itself: with no row for the branch's state, the
    // product's default still applies.
    o.ConsiderarCSOSNPerfil = true;
    executar(o);
    EXPECT_EQ(valor.value(QStringLiteral("CSOSN")).toString(), QStringLiteral("0102")) << "no profile row for SP";
    // Only the data changes before the next run, so the switch to 0900 comes from the new SP row.
    banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, UF, CSOSN) VALUES (7, 'SP', '0900')"));
    executar(o);
    EXPECT_EQ(valor.value(QStringLiteral("CSOSN")).toString(), QStringLiteral("0900"));
}

TEST(TrocaCamposPrecoFilial, SoOsPrecosDaFilialMudamDeTabela)
{
    // Names match whatever their case and come out in a fixed spelling, so produto.datainipromo
    // becomes PrecoFilial.DataIniPromo. PrecoCusto begins with Preco but must stay on Produto,
    // which a plain prefix replacement would break.
    EXPECT_EQ(FTrocaCamposPrecoFilial(QStringLiteral("Produto.Preco, PRODUTO.PRECO2, Produto.PrecoCusto, Produto.LucroSubstrib, produto.datainipromo")),
              QStringLiteral("PrecoFilial.Preco, PrecoFilial.Preco2, Produto.PrecoCusto, Produto.LucroSubstrib, PrecoFilial.DataIniPromo"));
}

}  // namespace

}  // namespace teste_shell_pesquisa_composicao_pesquisa_produto_test
