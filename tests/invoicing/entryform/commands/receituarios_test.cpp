// The prescriptions of a document: every product sold on prescription must
// have its number before billing; the numbers are stored one row per
// product.
#include "invoicing/entryform/items/regras_item_teste.h"
#include "invoicing/entryform/commands/receituarios_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_commands_receituarios_test {

using ::testing::ElementsAre;

namespace {

// The prescription box of a test: records what it was shown and answers
// as the real one does with the numbers the test typed.
class ReceituarioRoteirizado : public IDialogosDigEmNf {
public:
    // Lista is both input and output: a confirmed box replaces it with the rows that have a
    // number, while a cancel returns false and leaves it untouched.
    bool ControleReceituario(QList<TReceituarioItem>& Lista) override
    {
        ++vezes;
        // Cleared on each call, so mostrados describes the latest showing only, while vezes keeps
        // adding up over the test.
        mostrados.clear();
        for (const auto& r : Lista)
            mostrados << r.CodProd + QLatin1Char('|') + r.Descricao + QLatin1Char('|') + r.NumReceituario;
        if (!ok)
            return false;
        bool completo = true;
        QList<TReceituarioItem> informados;
        for (auto r : Lista) {
            // A typed number wins; without one, the number the row arrived with stays. That is how
            // 000010 keeps R-1 in the second call, where only 000020 is typed.
            r.NumReceituario = numeros.value(r.CodProd, r.NumReceituario);
            if (r.NumReceituario.trimmed().isEmpty())
                completo = false;
            else
                informados << r;
        }
        // The filled rows go back even when the result is false: after the first call Lista holds
        // just 000010 with R-1, and the next showing must offer it again.
        Lista = informados;
        return completo;
    }
    bool ok = true;
    QHash<QString, QString> numeros;
    QStringList mostrados;
    int vezes = 0;
};

class Receituarios : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        // Inserts only into an empty PARAFAT, so that the UPDATE below has a row to change and no
        // second row appears.
        banco.executar("INSERT INTO PARAFAT (CONTROLERECEITUARIO) SELECT 'S' FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        banco.executar("UPDATE PARAFAT SET CONTROLERECEITUARIO = 'S'");
        // The parameters are dropped after the table changes, so the next read sees 'S' and not
        // values loaded earlier.
        TParametrosBO::destruirInstancia();
        for (const char* p : {"000010", "000020", "000030"})
            produto(QString::fromLatin1(p), 5);
        // Only 000010 and 000020 are under control; 000030 has no row here and must stay out of
        // the box.
        banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000010', 'S')");
        banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000020', 'S')");
        // Product 000010 comes twice, as items 1 and 3, to show that it is asked once. 000020 is
        // last because the first test removes it with removeLast.
        item("000010", 1);
        item("000030", 2);
        item("000010", 3);
        item("000020", 4);
    }
    void item(const QString& produto, int id)
    {
        TPedidoi i;
        i.SetCodempresa(QStringLiteral("01"));
        i.SetTipopedido(QStringLiteral("51"));
        i.SetCodpedido(QStringLiteral("00000010"));
        i.SetCodprod(produto);
        i.SetCodgrade(QStringLiteral("0000"));
        i.SetId_Item(id);
        motor->PedidoI() << i;
    }
    // Joins the stored rows in product order into one text, such as "000010:R-1 000020:R-2". The
    // number is not trimmed, so stray blanks in it would show.
    QString gravados()
    {
        return banco
            .valor("SELECT LIST(TRIM(CODPROD) || ':' || NUMRECEITUARIO, ' ') FROM (SELECT * FROM PEDIDOIRECEITUARIO "
                   "ORDER BY CODPROD)")
            .toString();
    }
    ReceituarioRoteirizado caixa;
    // Declared after caixa, so it is destroyed first and the registration never outlives the box
    // it points to.
    Registro<IDialogosDigEmNf>::Substituicao registro{&caixa};
    // Builds a new object at each call, so whatever lasts from one call to the next is kept in the
    // engine or the database.
    TReceituariosDigEmNf receituarios() { return TReceituariosDigEmNf(*motor); }
};

// A blank number refuses billing; once every product has its number the
// rows are stored, one per product, and offered again next time.
TEST_F(Receituarios, NumeroEmBrancoRecusaECompletoGrava)
{
    caixa.numeros = {{"000010", "R-1"}};
    EXPECT_FALSE(receituarios().FInformaReceituarios());
    EXPECT_THAT(caixa.mostrados, ElementsAre("000010|PRODUTO 000010|", "000020|PRODUTO 000020|"));

    // Typed with blanks around it; the box passes them on as they are, yet the stored number must
    // be R-2.
    caixa.numeros = {{"000020", " R-2 "}};
    EXPECT_TRUE(receituarios().FInformaReceituarios());
    EXPECT_THAT(caixa.mostrados, ElementsAre("000010|PRODUTO 000010|R-1", "000020|PRODUTO 000020|"));
    receituarios().PGravaReceituarios();
    EXPECT_EQ(gravados(), QStringLiteral("000010:R-1 000020:R-2"));

    // Another form on the document finds the stored numbers.
    TMotorDigEmNf outro(visao, TConexao::getInstancia()->GetConexao());
    // Only the items are copied. With the typed numbers cleared as well, R-1 and R-2 can reach
    // this engine only through the database.
    outro.PedidoI() = motor->PedidoI();
    caixa.numeros.clear();
    EXPECT_TRUE(TReceituariosDigEmNf(outro).FInformaReceituarios());
    EXPECT_THAT(caixa.mostrados, ElementsAre("000010|PRODUTO 000010|R-1", "000020|PRODUTO 000020|R-2"));

    // A product that left the document leaves the list and its row.
    motor->PedidoI().removeLast();
    EXPECT_TRUE(receituarios().FInformaReceituarios());
    // Saving must also delete: the row of 000020 was stored earlier and its product is no longer
    // in the document.
    receituarios().PGravaReceituarios();
    EXPECT_EQ(gravados(), QStringLiteral("000010:R-1"));
}

TEST_F(Receituarios, SemControleDevolucaoOuSemProdutoNaoPergunta)
{
    operacao(QStringLiteral("001"));
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP) VALUES ('002', '2', 'S', 'N')");
    operacao(QStringLiteral("002"));
    EXPECT_TRUE(receituarios().FInformaReceituarios());
    operacao(QStringLiteral("001"));
    banco.executar("UPDATE PARAFAT SET CONTROLERECEITUARIO = 'N'");
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(receituarios().FInformaReceituarios());
    banco.executar("UPDATE PARAFAT SET CONTROLERECEITUARIO = 'S'");
    TParametrosBO::destruirInstancia();
    // Leaves item 2 alone, whose product has no control row, so there is nothing to ask although
    // the control is on again.
    motor->PedidoI().removeIf([](const TPedidoi& I) { return I.GetCodprod() != QLatin1String("000030"); });
    EXPECT_TRUE(receituarios().FInformaReceituarios());
    // The count is what proves the three passes: with no numbers typed, the box would have
    // answered false.
    EXPECT_EQ(caixa.vezes, 0);
    // Cancel refuses.
    banco.executar("UPDATE PRODUTODETALHE SET CONTROLERECEITUARIO = 'S'");
    // Puts the one remaining product under control, so that the box does open and its cancel can
    // be seen.
    banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000030', 'S')");
    caixa.ok = false;
    EXPECT_FALSE(receituarios().FInformaReceituarios());
    EXPECT_EQ(caixa.vezes, 1);
}

}  // namespace

}  // namespace teste_invoicing_entryform_commands_receituarios_test
