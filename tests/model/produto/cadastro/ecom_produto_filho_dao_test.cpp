// The store integration's rows of a product over a real database: the
// parent row and its whole prices, the store products and SKUs derived from
// each grid kind with the stock of the store's branches, and the child rows
// replaced in the caller's one transaction.
#include "core/conexao/transacoes.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/comum.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/cadastro/ecom_produto_filho_dao.h"
#include "model/produto/cadastro/ecom_produto_pai_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_ecom_produto_filho_dao_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// One derived row as "CODPROD_ECOM|COD_SKU|DESCRICAO_SKU|DESCRICAO_COR|ESTOQUE_SKU|ESTOQUE_PROD".
QString linha(const TRegistroEcom_produto_filho& r)
{
    // Empty fields still leave their separators, so a product without grid, SKU or colour reads
    // "000123||||0|10".
    return QStringList{r.GetCodprod_ecom(), r.GetCod_sku(), r.GetDescricao_sku(), r.GetDescricao_cor(),
                       QString::number(r.GetEstoque_sku()), QString::number(r.GetEstoque_prod())}
        .join(u'|');
}

// Keeps the order of the list, so comparing the result checks the order of the derived rows as
// well.
QStringList linhas(const TColEcom_produto_filho& Lista)
{
    QStringList l;
    for (const TRegistroEcom_produto_filho* r : Lista.Itens())
        l << linha(*r);
    return l;
}

// Inserts the parent row on the caller's connection, and so inside its transaction if one is open.
// The function has to return void because ASSERT_TRUE leaves it with a plain return.
void gravaPai(TCustomConnection* Conexao, const QString& CodProd, int Equivalencia, int DivisaoCor)
{
    TRegistroEcom_produto_pai pai;
    pai.SetCodprod_kxe(CodProd);
    pai.SetDescricao(u"LOJA "_s + CodProd);
    pai.SetEquivalencia_gradecomum(Equivalencia);
    pai.SetTipo_div_gradecomposta_cor(DivisaoCor);
    // The divisions are 1 and 2 and the size takes the one the colour does not: 3 - 2 = 1 and 3 -
    // 1 = 2.
    pai.SetTipo_div_gradecomposta_sku(3 - DivisaoCor);
    ASSERT_TRUE(TEcom_produto_paiDao(Conexao).Inserir(pai));
}

// Product 000123 with grids of every kind: common grids 0001 and 0002,
// subgrids 01 "P" and 02 "M" (division 1) and 10 "Azul" (division 2), and
// branch 04 outside the store's list.
void produto123(const BancoDeTeste& b, int Tipo)
{
    // Tipo goes into GRADE and decides how the SKUs are derived: the cases use 0 for no grid, 1
    // for common, 2 for special, 3 for composite and 5 for an unknown kind.
    b.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000123', 'CAMISETA', %1)"_s.arg(Tipo));
    b.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'VERMELHO')"_s);
    b.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'PRETO')"_s);
    // A composite grid code joins a subgrid of division 1 and one of division 2: 0110 is 01 "P"
    // with 10 "Azul".
    b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)"_s);
    b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 1)"_s);
    b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'Azul', 2)"_s);
    // Being registered as a subgrid is not enough for Rosa to be listed: it shows up just in the
    // case that adds grid 0220.
    b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('20', 'Rosa', 2)"_s);
}

// The stock that counts is ESTOQUE less QUANTBLOQUEADA, so tests pass a blocked quantity to see it
// subtracted. The product is fixed at 000123, the one produto123 creates.
void estoque(const BancoDeTeste& b, const char* Grade, const char* Filial, double Estoque, double Bloqueada = 0)
{
    b.executar(u"INSERT INTO COMPPROD (CODPROD, CODGRADE, CODEMPRESA, ESTOQUE, QUANTBLOQUEADA) "
               "VALUES ('000123', '%1', '%2', %3, %4)"_s.arg(QLatin1String(Grade), QLatin1String(Filial))
                   .arg(Estoque)
                   .arg(Bloqueada));
}

// Ativa is 'S' or 'N'. Composite grids need an 'S' row for their stock to count, while the common
// grid cases below work without any PRODGRADE row.
void prodgrade(const BancoDeTeste& b, const char* Grade, const char* Ativa)
{
    b.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '%1', '%2')"_s.arg(
        QLatin1String(Grade), QLatin1String(Ativa)));
}

void listaFiliais(const BancoDeTeste& b, const QString& Lista)
{
    // Quotes in the list are doubled so that it can stand inside an SQL literal: '01' becomes
    // ''01''. The replacement works on a copy because QString::replace changes the string itself.
    b.executar(u"INSERT INTO ECOM_LISTAFILIAIS (LISTAFILIAIS) VALUES ('%1')"_s.arg(QString(Lista).replace(u"'"_s, u"''"_s)));
}

}  // namespace

// ListaSKU builds the rows from the kind of grid, the parent's settings and the store's branch
// list. Each case runs on a database of its own, and the expected rows are written in the format
// of linha.
TEST(EcomProdutoFilhoDao, CadaTipoDeGradeDaSuasLinhasComOEstoqueDasFiliaisDaLoja)
{
    struct Caso {
        const char* nome;
        int tipo;
        // Without a parent row the next two values are not used, and the colour falls back to
        // division 2.
        bool comPai;
        // Read for common grids: 1 makes the grid a size, so a SKU of the product itself; 0 makes
        // it a colour, so a store product of its own.
        int equivalencia;
        // The TIPODIVISAO whose subgrids are colours; it decides which half of a composite code
        // goes into the store product's code.
        int divisaoCor;
        // When false no list is stored: the rows are still derived, but their stock is 0.
        bool comFiliais;
        bool comRosa;  // grid 0220 too, so 0120 pairs colour and size unregistered
        QStringList esperado;
    };
    // With the colour in division 2, grid 0110 gives store product 000123 + 10 and SKU 000123 +
    // 0110. With division 1 the store product is 000123 + 01, and "P" and "Azul" trade places.
    // With 0220 added, the colours 10 and 20 are crossed with the sizes 01 and 02, which yields
    // 0120 although no such grid exists.
    const Caso casos[] = {
        // Composite grids: the colour's subgrid makes the store product, every
        // size a SKU of it; stock only where the composite grid is active.
        {"composta, cor na divisao 2", 3, true, 1, 2, true, false,
         {u"00012310|0001230110|P|Azul|4|0"_s, u"00012310|0001230210|M|Azul|0|0"_s}},
        {"composta, cor na divisao 1", 3, true, 1, 1, true, false,
         {u"00012301|0001230110|Azul|P|4|0"_s, u"00012302|0001230210|Azul|M|0|0"_s}},
        {"composta com um par nao cadastrado", 3, true, 1, 2, true, true,
         {u"00012310|0001230110|P|Azul|4|0"_s, u"00012310|0001230210|M|Azul|0|0"_s,
          u"00012320|0001230120|P|Rosa|0|0"_s, u"00012320|0001230220|M|Rosa|6|0"_s}},
        {"composta sem linha pai: cor na divisao 2", 3, false, 0, 0, true, false,
         {u"00012310|0001230110|P|Azul|4|0"_s, u"00012310|0001230210|M|Azul|0|0"_s}},
        {"composta sem filiais", 3, true, 1, 2, false, false,
         {u"00012310|0001230110|P|Azul|0|0"_s, u"00012310|0001230210|M|Azul|0|0"_s}},
        // A common grid as the size: SKUs of the product itself.
        {"comum como tamanho", 1, true, 1, 2, true, false,
         {u"000123|0001230001|VERMELHO||2|0"_s, u"000123|0001230002|PRETO||5|0"_s}},
        // As the colour: a store product per grid.
        {"comum como cor", 1, true, 0, 2, true, false,
         {u"0001230001|||VERMELHO|0|2"_s, u"0001230002|||PRETO|0|5"_s}},
        // Without branches every branch's grids are listed, none with stock; a
        // grid without GRADE row has no description.
        {"comum sem filiais", 1, true, 1, 2, false, false,
         {u"000123|0001230001|VERMELHO||0|0"_s, u"000123|0001230002|PRETO||0|0"_s,
          u"000123|0001230003|||0|0"_s}},
        // No grid: the product alone, with the stock of every listed branch.
        {"sem grade", 0, true, -1, 2, true, false, {u"000123||||0|10"_s}},
        {"especial", 2, true, 1, 2, true, false, {u"000123||||0|7"_s}},
        {"tipo desconhecido", 5, true, 1, 2, true, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new database per case, so that no grid, stock or branch list is carried over to the
        // next one.
        BancoDeTeste b;
        produto123(b, c.tipo);
        if (c.comFiliais)
            listaFiliais(b, u"01,02,03"_s);
        if (c.tipo == 3) {
            // 0110 active: 4.5 in the store's branches, 10 outside them.
            prodgrade(b, "0110", "S");
            // 5 less 0.5 blocked is 4.5, and the row shows the 4 whole units.
            estoque(b, "0110", "01", 5, 0.5);
            estoque(b, "0110", "04", 10);
            // 0210 inactive: its stock does not count.
            prodgrade(b, "0210", "N");
            // The grid is still listed as a SKU, but with stock 0 instead of 3.
            estoque(b, "0210", "01", 3);
            if (c.comRosa) {
                prodgrade(b, "0220", "S");
                // Branch 03 is the last of the list, so these 6 also show that the end of the list
                // is read.
                estoque(b, "0220", "03", 6);
            }
        } else if (c.tipo == 0) {
            // 7 + 3.5 gives 10.5, shown as 10; the 100 of branch 04 would be obvious if it were
            // added.
            estoque(b, "0000", "01", 7);
            estoque(b, "0000", "02", 3.5);
            estoque(b, "0000", "04", 100);
        } else {
            // 2.9 and 5 whole units; a branch outside the list adds nothing.
            estoque(b, "0001", "01", 2.9);
            // 6 less 1 blocked leaves 5. The special kind, which also uses these rows, adds the
            // grids together: 2.9 + 5 = 7.9, shown as 7.
            estoque(b, "0002", "02", 6, 1);
            estoque(b, "0002", "04", 50);
            // Grid 0003 has stock just outside the list: with the list it yields no row at all,
            // and without a list it appears with stock 0.
            estoque(b, "0003", "04", 50);
        }
        auto cn = b.novaConexao();
        if (c.comPai)
            gravaPai(cn.get(), u"000123"_s, c.equivalencia, c.divisaoCor);
        // The DAO is a temporary that is gone after this statement, so the list must not depend on
        // it.
        const auto lista = TEcom_produto_filhoDao(cn.get()).ListaSKU(u"000123"_s);
        EXPECT_EQ(linhas(*lista), c.esperado);
        for (const TRegistroEcom_produto_filho* r : lista->Itens()) {
            EXPECT_EQ(r->GetCodprod_kxe(), u"000123"_s);
            EXPECT_EQ(r->GetSincronizado(), u"N"_s);
            // CodigoGrade drops the six characters of the product code: SKU 0001230110 gives 0110.
            // Without a SKU it uses the store product's code, so 0001230001 gives 0001 and a plain
            // 000123 gives an empty code.
            EXPECT_EQ(r->CodigoGrade(), r->GetCod_sku().isEmpty() ? r->GetCodprod_ecom().mid(6) : r->GetCod_sku().mid(6));
        }
        // Nothing is written.
        EXPECT_EQ(b.valor(u"SELECT COUNT(*) FROM ECOM_PRODUTO_FILHO"_s).toInt(), 0);
    }
}

// The branch stocks are powers of two, so a total tells which branches were added: 7 is 01, 02 and
// 03, and 5 is 01 and 03.
TEST(EcomProdutoFilhoDao, ListaDeFiliaisEEstoqueDeUmaGrade)
{
    struct Caso {
        const char* nome;
        const char* lista;  // nullptr: no row
        // The list as the DAO returns it: spaces are removed, while quotes around the codes are
        // kept, and both forms select the same branches.
        QString devolvida;
        int estoque;
    };
    // Branch stocks: 01 1, 02 2, 03 4, 04 8.
    const Caso casos[] = {
        {"sem linha", nullptr, {}, 0},
        {"vazia", "", {}, 0},
        {"tres filiais", "01,02,03", u"01,02,03"_s, 7},
        {"com espacos e a ultima sem virgula", " 01 , 02 ,03 ", u"01,02,03"_s, 7},
        {"entre aspas", "'01', '03'", u"'01','03'"_s, 5},
        {"uma", "04", u"04"_s, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoDeTeste b;
        produto123(b, 3);
        prodgrade(b, "0110", "S");
        // Grid 0210 gets the same stocks as 0110 but is inactive, so the 0 expected of it can come
        // just from the ATIVA flag.
        prodgrade(b, "0210", "N");
        for (const auto& [filial, qtd] : {std::pair{"01", 1}, {"02", 2}, {"03", 4}, {"04", 8}}) {
            estoque(b, "0110", filial, qtd);
            estoque(b, "0210", filial, qtd);
        }
        // A null pointer leaves the table without a row and "" stores an empty one. The two must
        // behave alike: empty list, stock 0.
        if (c.lista)
            listaFiliais(b, QString::fromLatin1(c.lista));
        auto cn = b.novaConexao();
        EXPECT_EQ(TEcom_produto_filhoDao::RetornaListaFiliais(cn.get()), c.devolvida);
        EXPECT_EQ(TEcom_produto_filhoDao::RetornaEstoqueGrade(cn.get(), u"000123"_s, u"0110"_s), c.estoque);
        // An inactive grid and a grid without stock rows count nothing.
        EXPECT_EQ(TEcom_produto_filhoDao::RetornaEstoqueGrade(cn.get(), u"000123"_s, u"0210"_s), 0);
        EXPECT_EQ(TEcom_produto_filhoDao::RetornaEstoqueGrade(cn.get(), u"000123"_s, u"0220"_s), 0);
    }
}

// Prices become whole numbers with halves going to the even neighbour: 10.5 gives 10, 11.5 gives
// 12 and -2.5 gives -2. Past the half the nearest wins, so 10.51 gives 11.
TEST(EcomProdutoPai, PrecosInteirosComMetadesParaOPar)
{
    const std::pair<double, double> casos[] = {{10.49, 10}, {10.5, 10}, {11.5, 12}, {10.51, 11}, {-2.5, -2}, {0, 0}};
    for (const auto& [valor, inteiro] : casos) {
        SCOPED_TRACE(valor);
        EXPECT_EQ(TComum::Arredonda(valor), inteiro);
        TRegistroEcom_produto_pai pai;
        // The record rounds by itself, without a database, so a price with decimals never comes
        // back from its getters.
        pai.SetPreco(valor);
        pai.SetPreco_promocional(valor);
        EXPECT_EQ(pai.GetPreco(), inteiro);
        EXPECT_EQ(pai.GetPreco_promocional(), inteiro);
    }

    // A price another program stored with decimals is read whole too.
    BancoDeTeste b;
    // Written by SQL to get past the setters of the record, which would have rounded the values
    // before they were stored.
    b.executar(u"INSERT INTO ECOM_PRODUTO_PAI (CODPROD_KXE, PRECO, PRECO_PROMOCIONAL) VALUES ('000777', 11.5, 10.5)"_s);
    auto cn = b.novaConexao();
    const auto lido = TEcom_produto_paiDao::RetornaPai(cn.get(), u"000777"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetPreco(), 12);
    EXPECT_EQ(lido->GetPreco_promocional(), 10);
}

// Takes the parent row through insert, read, update and two failures. The fields are compared as
// one joined text, so a value saved in the wrong column shows beside its neighbours.
TEST(EcomProdutoPai, LeInsereAtualizaERelataAFalha)
{
    BancoDeTeste b;
    auto cn = b.novaConexao();
    TEcom_produto_paiDao dao(cn.get());
    // A product without a parent row gives null, unlike the child DAO, which returns an empty
    // record.
    EXPECT_EQ(dao.Retornar(u"000123"_s), nullptr);

    TRegistroEcom_produto_pai pai;
    pai.SetCodprod_kxe(u"000123"_s);
    pai.SetDescricao(u"Camiseta básica"_s);
    pai.SetTipo_div_gradecomposta_cor(2);
    pai.SetTipo_div_gradecomposta_sku(1);
    pai.SetEquivalencia_gradecomum(1);
    pai.SetPrazo_remaneja_prod_loja(99);
    // Read back as 60; the promotional 49.5 below becomes 50, the even neighbour.
    pai.SetPreco(59.9);
    pai.SetPreco_promocional(49.5);
    pai.SetPeso(350);
    pai.SetCod_fornec_ecom(u"F1"_s);
    pai.SetCod_familia_ecom(u"FA"_s);
    pai.SetCod_marca_ecom(u"M9"_s);
    pai.SetCod_grupo_ecom(u"G2"_s);
    pai.SetAtivo(1);
    EXPECT_TRUE(dao.Inserir(pai));
    const auto texto = [](const TRegistroEcom_produto_pai& p) {
        return QStringList{p.GetCodprod_kxe(), p.GetDescricao(), QString::number(p.GetTipo_div_gradecomposta_cor()),
                           QString::number(p.GetTipo_div_gradecomposta_sku()),
                           QString::number(p.GetEquivalencia_gradecomum()),
                           QString::number(p.GetPrazo_remaneja_prod_loja()), QString::number(p.GetPreco()),
                           QString::number(p.GetPreco_promocional()), QString::number(p.GetPeso()),
                           p.GetCod_fornec_ecom(), p.GetCod_familia_ecom(), p.GetCod_marca_ecom(),
                           p.GetCod_grupo_ecom(), QString::number(p.GetAtivo())}
            .join(u'|');
    };
    auto lido = dao.Retornar(u"000123"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(texto(*lido), u"000123|Camiseta básica|2|1|1|99|60|50|350|F1|FA|M9|G2|1"_s);
    // Reads the column itself: the price is stored whole, not just rounded when it is read.
    EXPECT_EQ(b.valor(u"SELECT PRECO FROM ECOM_PRODUTO_PAI"_s).toDouble(), 60);

    // Three fields change, and 10.5 is read back as 10. The others must keep their values, since
    // the update sends the whole record.
    pai.SetDescricao(u"Camiseta"_s);
    pai.SetEquivalencia_gradecomum(0);
    pai.SetPreco(10.5);
    EXPECT_TRUE(dao.Atualizar(pai));
    EXPECT_EQ(texto(*TEcom_produto_paiDao::RetornaPai(cn.get(), u"000123"_s)),
              u"000123|Camiseta|2|1|0|99|10|50|350|F1|FA|M9|G2|1"_s);

    // A second row of the code, and a description past the column's size.
    const auto falha = [&](const std::function<void()>& Passo, const QString& Inicio) {
        try {
            Passo();
            ADD_FAILURE() << "no failure";
        } catch (const db::EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(Inicio)) << e.Message().toStdString();
            // A code other than 0 shows that the DAO kept the database's own error code when it
            // put its text before the message.
            EXPECT_NE(e.GdsCode(), 0);
        }
    };
    // The record still has the code already inserted, so the second insert is refused. The message
    // names the key that failed.
    falha([&] { dao.Inserir(pai); },
          u"Ocorreu um erro ao tentar inserir os dados da TEcom_produto_paiDao.\rCodprod_kxe:  000123\rMotivo: "_s);
    pai.SetDescricao(QString(101, u'x'));
    falha([&] { dao.Atualizar(pai); },
          u"Ocorreu um erro ao tentar atualizar os dados da TEcom_produto_paiDao.\rCodprod_kxe:  000123\rMotivo: "_s);
}

// The lookup goes by store product and SKU, and ORDEM decides between rows that share both. A
// lookup that finds nothing gives a blank record and not null.
TEST(EcomProdutoFilhoDao, RetornarDaPrimeiraLinhaNaOrdemOuUmRegistroVazio)
{
    BancoDeTeste b;
    // The row with ORDEM 2 is inserted first, so returning "PRIMEIRA" proves that ORDEM counts and
    // not the order of insertion.
    b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, DESCRICAO_SKU, SKUATIVA, ORDEM) "
               "VALUES ('000123', '000123', '0001230001', 'SEGUNDA', 0, 2)"_s);
    b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, DESCRICAO_SKU, SKUATIVA, ORDEM) "
               "VALUES ('000123', '000123', '0001230001', 'PRIMEIRA', 1, 1)"_s);
    // A colour row the store's side wrote without a SKU code.
    b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, DESCRICAO_COR, SKUATIVA, ORDEM) "
               "VALUES ('000123', '0001230002', NULL, 'PRETO', 1, 3)"_s);
    auto cn = b.novaConexao();
    TEcom_produto_filhoDao dao(cn.get());
    const auto sku = dao.Retornar(u"000123"_s, u"0001230001"_s);
    EXPECT_EQ(sku->GetDescricao_sku(), u"PRIMEIRA"_s);
    EXPECT_EQ(sku->GetSkuativa(), 1);
    EXPECT_EQ(sku->CodigoGrade(), u"0001"_s);
    // An empty SKU argument has to find the row whose COD_SKU is NULL, which a plain SQL
    // comparison with = would not match.
    const auto cor = dao.Retornar(u"0001230002"_s, {});
    EXPECT_EQ(cor->GetDescricao_cor(), u"PRETO"_s);
    EXPECT_EQ(cor->CodigoGrade(), u"0002"_s);
    // The record exists but its fields are at their defaults, so callers recognise a miss by the
    // empty code and not by a null pointer.
    const auto nenhum = dao.Retornar(u"000123"_s, u"0001239999"_s);
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(nenhum->GetSkuativa(), 0);
    EXPECT_EQ(nenhum->GetCodprod_ecom(), QString());
    EXPECT_EQ(nenhum->GetOrdem(), 0);
}

// The store view's save: the parent row, the derived rows completed and put
// in place of the product's, all in one transaction; the catalogue's grid
// list then reads the store names and order back.
TEST(EcomProdutoFilhoDao, SubstituirListaNumaTransacaoDoChamador)
{
    BancoDeTeste b;
    produto123(b, 1);
    listaFiliais(b, u"01"_s);
    prodgrade(b, "0001", "S");
    prodgrade(b, "0002", "S");
    estoque(b, "0001", "01", 2.9);
    estoque(b, "0002", "01", 5);
    // An old row that is not among the derived ones: it has to survive the failed save and
    // disappear in the good one.
    b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, ORDEM) "
               "VALUES ('000123', '000123', '0001230009', 1)"_s);
    // A row of another product, which replacing the rows of 000123 must not touch.
    b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, ORDEM) "
               "VALUES ('000999', '000999', '0009990001', 1)"_s);
    auto cn = b.novaConexao();
    // The save as a caller does it: open the transaction, write the parent, derive and complete
    // the rows, replace them, commit. ListaSKU has to come after the parent is written, because it
    // reads the parent's settings on the same connection. On an exception everything is cancelled
    // and the error goes on to the test.
    const auto grava = [&](bool Falhar) {
        PIniciaTransacao(cn.get(), 1);
        try {
            gravaPai(cn.get(), u"000123"_s, 1, 2);
            TEcom_produto_filhoDao dao(cn.get());
            auto lista = dao.ListaSKU(u"000123"_s);
            for (int i = 0; i < lista->Count(); ++i) {
                // Numbers the rows backwards: of two rows the first gets 2 and the second 1, so an
                // order by grid code could not pass for the saved order.
                lista->Item(i)->SetOrdem(lista->Count() - i);
                lista->Item(i)->SetSkuativa(1);
                // Lower case makes the store's name differ from the one in GRADE, so the final
                // check can tell which of them was read.
                lista->Item(i)->SetDescricao_sku(lista->Item(i)->GetDescricao_sku().toLower());
            }
            if (Falhar)
                lista->Item(1)->SetCod_sku(QString(21, u'9'));
            EXPECT_TRUE(dao.SubstituirLista(u"000123"_s, *lista));
            // SubstituirLista leaves the commit to the caller; that is what lets the parent and
            // the children stand or fall together.
            PConfirmaTransacao(cn.get(), 1);
        } catch (...) {
            PCancelaTransacao(cn.get(), 1);
            // Rethrown after the cancel, so that the test can check the message.
            throw;
        }
    };
    // Joins the product's rows into one text, sorted by SKU. COALESCE is needed because
    // concatenating a NULL gives NULL, and LIST would then leave the row out.
    const auto skus = [&](const char* CodProd) {
        return b.valor(u"SELECT LIST(COD_SKU || ':' || COALESCE(DESCRICAO_SKU, '') || ':' || ESTOQUE_SKU || ':' || "
                       "COALESCE(SINCRONIZADO, '')) FROM (SELECT * FROM ECOM_PRODUTO_FILHO WHERE CODPROD_KXE = '%1' "
                       "ORDER BY COD_SKU)"_s.arg(QLatin1String(CodProd)))
            .toString();
    };

    // A failing row leaves the product's rows and its parent as they were.
    try {
        grava(true);
        ADD_FAILURE() << "no failure";
    } catch (const db::EDatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Ocorreu um erro ao tentar inserir os dados da TEcom_produto_filhoDao."
                                            "\rCodprod_ecom:  000123\rCod_sku:       999999999999999999999\rMotivo: "_s))
            << e.Message().toStdString();
    }
    // The old row is back, so its removal was undone together with the first insert.
    EXPECT_EQ(skus("000123"), u"0001230009::0:"_s);
    // The parent was inserted without an error before the children failed, and the cancelled
    // transaction takes it away as well.
    EXPECT_EQ(b.valor(u"SELECT COUNT(*) FROM ECOM_PRODUTO_PAI"_s).toInt(), 0);

    grava(false);
    // The old 0009 row is gone, and 2.9 in stock was saved as 2. The new rows carry 'N', set when
    // they were derived.
    EXPECT_EQ(skus("000123"), u"0001230001:vermelho:2:N,0001230002:preto:5:N"_s);
    EXPECT_EQ(skus("000999"), u"0009990001::0:"_s);
    // A second connection sees committed data, so what it reads does not depend on the state of
    // the one that saved.
    auto leitura = b.novaConexao();
    const auto grades = classproduto::TClassProdutoDAO(leitura.get()).ListaGrades(u"000123"_s, true);
    ASSERT_EQ(grades->Count(), 2);
    // 0002 comes first because the save gave it order 1, and the lower-case names come from the
    // store's rows and not from GRADE.
    EXPECT_EQ(grades->GetItem(0)->GetCodgrade(), u"0002"_s);
    EXPECT_EQ(grades->GetItem(0)->GetDescricao(), u"preto"_s);
    EXPECT_EQ(grades->GetItem(1)->GetDescricao(), u"vermelho"_s);
}

}  // namespace teste_model_produto_cadastro_ecom_produto_filho_dao_test
