// The stock an item may take: free stock, the stock of the product whose
// stock it moves, what the document already took, the check of counter
// orders and of kit components as PARATLM.AcaoNFSemEstoque says.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/items/kits_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_estoque_item_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Exercises the stock rules of an invoice item against database rows: the free quantity shown, the
// quantity check that records shortages, what a document already took, and the stock of kits. Each
// test starts from product 000200 with 5 in stock and 1 blocked, then changes parameters, the
// operation or the document and asks the rules again. Settings, typed fields, messages and
// recorded shortages are shared by the steps of a test, so the order of its calls matters.
// EstoqueKit builds on this fixture and adds a kit that needs more of 000200 than there is.
class EstoqueItem : public TesteRegrasItem {
protected:
    // The base set-up runs first because the product and stock rows, and the typed code, go into
    // the database and form it prepares. 5 in stock less 1 blocked gives the free stock of 4 that
    // many of the tests below start from.
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        produto(QStringLiteral("000200"), 10);
        estoque(QStringLiteral("000200"), 5, 1);
        visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000200");
    }
    // The shortages recorded, as "product/grade/quantity".
    QStringList emFalta()
    {
        // A dataset that is not open counts as no shortages, so a test can ask before anything was
        // recorded. The loop walks from the first row and leaves the dataset's cursor at the end.
        QStringList linhas;
        TClientDataSet& d = motor->ProdutosSemEst();
        if (!d.Active())
            return linhas;
        for (d.First(); !d.Eof(); d.Next())
            linhas << QStringLiteral("%1/%2/%3")
                          .arg(d.FieldByName(QStringLiteral("CodProd")).AsString(),
                               d.FieldByName(QStringLiteral("CodGrade")).AsString())
                          .arg(d.FieldByName(QStringLiteral("Quantidade")).AsFloat());
        return linhas;
    }
    // An item of the document (order 00000010 of the customer).
    void item(const QString& produto, double quantidade, int idItem)
    {
        // The marker %2 stands twice, so idItem fills both SEQUENCIA and ID_ITEM. The row belongs
        // to company 01, type 51, order 00000010.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, CANCELADO) VALUES ('01', '51', "
                                      "'00000010', '00000001', '%1', '0000', %2, %2, %3, 'N')")
                           .arg(produto)
                           .arg(idItem)
                           .arg(quantidade));
    }
};

TEST_F(EstoqueItem, EstoqueLivreDescontaBloqueadoEOsOutrosItensDoDocumento)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO) "
                   "VALUES ('01', '51', '00000010', '00000001', '001', 'N')");
    // With this item the free stock becomes 5 - 1 blocked - 1.5 = 2.5. The item row is in the
    // database before the item option is set to "I" and the rules are asked.
    item(QStringLiteral("000200"), 1.5, 1);
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));

    paratlm(QStringLiteral("DECIMAISQTDEDIGNF = 2"));
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(false), 2.5);
    EXPECT_EQ(visao.Texto(QStringLiteral("EstoqueAtual")), QStringLiteral("2,50"));
    // Stock in transit counts: the blocked quantity stays.
    paratlm(QStringLiteral("ESTOQUEEMTRANSITO = 'S'"));
    // The blocked unit is no longer taken off, but the document's own item still is: 5 - 1.5 =
    // 3.5.
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(false), 3.5);
    EXPECT_EQ(visao.Texto(QStringLiteral("EstoqueAtual")), QStringLiteral("3,50"));
    // Ignoring the product it moves, the document's items are not looked at.
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(true), 5);
}

// A product that moves the stock of another shows that other product's free stock converted by the
// factor: 'D' multiplies the stock by the factor, 'M' divides it.
TEST_F(EstoqueItem, ProdutoQueBaixaOutroMostraOEstoqueDesteEmSuaUnidade)
{
    // Three decimals are set so that the rounding of 4 / 12 below can be seen: 0.3333... comes
    // back as 0.333.
    paratlm(QStringLiteral("DECIMAISQTDEDIGNF = 3"));
    // A unit of 000200 sold by the twelfth: 12 times its free stock of 4.
    produto(QStringLiteral("000201"), 1, 0, 0, 0, QStringLiteral("CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA"),
            QStringLiteral("'000200', 12, 'D'"));
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000201");

    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(false), 48);
    // Multiplied by 12 the other way round.
    banco.executar("UPDATE PRODUTO SET MULTDIVBAIXA = 'M' WHERE CODPROD = '000201'");
    // The stock shown counts to the quantity decimals.
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(false), 0.333);
    // The product it moves has no stock row: nothing.
    banco.executar("DELETE FROM COMPPROD");
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(false), 0);
}

// Stock reserved for the order being imported is given back to the document that imports it, since
// that reservation was made for the same goods.
TEST_F(EstoqueItem, DocumentoImportadoRecebeAReservaDoPedido)
{
    // CODORC ties the reservation to order 00000077, the same number the document carries below as
    // its imported order. The header and its item row together make the reservation.
    banco.executar("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC) VALUES ('000001', '01', '00000077')");
    banco.executar("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
                   "VALUES ('000001', '000200', '0000', 1, 2)");
    TPedidoc c;
    c.SetCodempresa(QStringLiteral("01"));
    c.SetCodpedido(QStringLiteral("00000010"));
    // The inserts alone raised the blocked quantity from 1 to 3, so the database keeps it in step
    // with the reservations. The assert stops the test here if that does not hold, as the sums
    // below rest on it.
    c.SetCodpedidoimportado(QStringLiteral("00000077"));
    // The reservation holds 2 of the 3 now blocked.
    ASSERT_DOUBLE_EQ(banco.valor("SELECT QUANTBLOQUEADA FROM COMPPROD WHERE CODPROD = '000200'").toDouble(), 3);
    // The document does not yet point to the imported order, so the reservation counts as any
    // other: 5 - 3 = 2.
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(true), 2);

    motor->PedidoC() = c;

    // Now the 2 reserved for order 00000077 are added back: 5 - 3 + 2 = 4. The 1 blocked for other
    // reasons stays off.
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(true), 4);
    // In transit neither the blocked nor the reserved quantity counts.
    paratlm(QStringLiteral("ESTOQUEEMTRANSITO = 'S'"));
    // The result is the whole stock of 5. Adding the reservation back here as well would give 7,
    // more than exists.
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(true), 5);
}

TEST_F(EstoqueItem, ProdutoComLoteDescontaOsLotesDosOutrosItens)
{
    banco.executar("UPDATE PARAFAT SET CONTROLELOTE = 'S', BAIXARLOTENAVENDA = 'S'");
    banco.executar("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000200'");
    // The parameters are held in a shared instance, so it is dropped after the direct UPDATE to
    // have the lot settings read again.
    TParametrosBO::destruirInstancia();
    // Three lots of the same document, one for each of items 1 to 3. Each string fills the lot
    // code, the item id and the quantity in one go.
    for (const char* linha : {"'L1', 1, 1.5", "'L2', 2, 0.5", "'L3', 3, 1"})
        banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "ID_ITEM, QUANTIDADE) VALUES ('01', '51', '00000010', '000200', %1)")
                           .arg(QLatin1String(linha)));
    TPedidoc c;
    c.SetCodempresa(QStringLiteral("01"));
    c.SetCodpedido(QStringLiteral("00000010"));
    motor->PedidoC() = c;
    // Item 3 is the current one, so its own lot of 1 must not be taken off. Counting it too would
    // leave 1 instead of 2.
    motor->Itens().DefinirIdItemAtual(3);

    // 4 free, less the 2 in lots of items 1 and 2.
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(false), 2);
    // An operation that does not move stock leaves the lots out.
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'N' WHERE CODOPER = '001'");
    operacao(QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(regras().FEstoqueDisponivel(true), 4);
}

// One row of the table below: the value of ACAONFSEMESTOQUE, the quantity asked, the answer
// expected and the shortages that must be recorded, in the form emFalta() gives.
struct CasoAcao {
    const char* acao;
    double quantidade;
    bool esperado;
    QStringList emFalta;
};

// With action "I" a quantity above the stock passes and nothing is recorded. "A", "B" and "S" all
// refuse it and record the whole quantity asked, 8, not the 3 that are missing.
TEST_F(EstoqueItem, PedidoDoBalcaoComparaAQuantidadeComOEstoque)
{
    const CasoAcao casos[] = {
        {"I", 8, true, {}},
        {"A", 8, false, {QStringLiteral("000200/0000/8")}},
        {"B", 8, false, {QStringLiteral("000200/0000/8")}},
        {"S", 8, false, {QStringLiteral("000200/0000/8")}},
        {"S", 5, true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.acao)).arg(c.quantidade).toStdString());
        paratlm(QStringLiteral("ACAONFSEMESTOQUE = '%1'").arg(QLatin1String(c.acao)));
        // Shortages pile up in the dataset from call to call. Closing it drops those of the
        // previous case, which would otherwise show up in this one.
        motor->ProdutosSemEst().Close();
        EXPECT_EQ(regras().FVerificaEst(QStringLiteral("000200"), QStringLiteral("0000"), c.quantidade), c.esperado);
        EXPECT_EQ(emFalta(), c.emFalta);
    }
}

TEST_F(EstoqueItem, DevolucaoCodigoGenericoEServicoNaoFaltam)
{
    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'B'"));
    // The generic code and the service are given stock rows of 0 on purpose: a missing row would
    // be a shortage of its own, as the end of this test shows.
    produto(QStringLiteral("P00001"), 1);
    estoque(QStringLiteral("P00001"), 0);
    produto(QStringLiteral("000300"), 1);
    banco.executar("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000300'");
    estoque(QStringLiteral("000300"), 0);

    EXPECT_TRUE(regras().FVerificaEst(QStringLiteral("P00001"), QStringLiteral("0000"), 3));
    EXPECT_TRUE(regras().FVerificaEst(QStringLiteral("000300"), QStringLiteral("0000"), 3));
    // With operation type "A" goods come back, so even 99 against a stock of 5 is no shortage.
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("A"));
    EXPECT_TRUE(regras().FVerificaEst(QStringLiteral("000200"), QStringLiteral("0000"), 99));
    EXPECT_THAT(emFalta(), IsEmpty());
    // No stock row at all is a shortage, whatever the operation.
    EXPECT_FALSE(regras().FVerificaEst(QStringLiteral("000200"), QStringLiteral("0001"), 1));
    // A single entry also proves that the three accepted checks before it left nothing behind.
    EXPECT_THAT(emFalta(), ElementsAre(QStringLiteral("000200/0001/1")));
}

// The quantity asked is converted to the unit of the product whose stock moves before it is
// compared, so a shortage is recorded under that product's code and in its unit.
TEST_F(EstoqueItem, PedidoDoBalcaoDeProdutoQueBaixaOutro)
{
    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'B'"));
    produto(QStringLiteral("000201"), 1, 0, 0, 0, QStringLiteral("CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA"),
            QStringLiteral("'000200', 12, 'D'"));

    // 48 twelfths are the 4 units of 000200; 60 are 5, still there.
    EXPECT_TRUE(regras().FVerificaEst(QStringLiteral("000201"), QStringLiteral("0000"), 60));
    // 72 / 12 = 6 units against 5 in stock, hence the entry of 6 under 000200 rather than 72 under
    // 000201.
    EXPECT_FALSE(regras().FVerificaEst(QStringLiteral("000201"), QStringLiteral("0000"), 72));
    EXPECT_THAT(emFalta(), ElementsAre(QStringLiteral("000200/0000/6")));

    // Without a factor the product itself is tested, after the warning.
    banco.executar("UPDATE PRODUTO SET FATORCONVBAIXA = 0 WHERE CODPROD = '000201'");
    // A factor of 0 cannot convert anything, so the check falls back to 000201, which was given no
    // stock here, and even 1 is refused.
    EXPECT_FALSE(regras().FVerificaEst(QStringLiteral("000201"), QStringLiteral("0000"), 1));
    EXPECT_THAT(mensagens.textos(TipoMensagem::Erro),
                ElementsAre(QStringLiteral("ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão "
                                           "informou o fator de conversão. O sistema dará a baixa no produto "
                                           "PRINCIPAL.")));
}

// What the document already took is read from the stock movements, and the kind of operation
// decides which movement type is summed.
TEST_F(EstoqueItem, QuantidadeJaBaixadaPeloDocumento)
{
    // Operation 002 is a sales return. The two movements below share product, grade and document
    // and differ in type, 51 with quantity 3 and 06 with quantity 2, so each result tells which
    // type was read.
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA) VALUES ('002', 'A', 'S')");
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, TIPOAGENTE, "
                   "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', '000200', '0000', '2026-03-10', 1, "
                   "'C', '00000001', '51', '00000010', 3)");
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, TIPOAGENTE, "
                   "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', '000200', '0000', '2026-03-10', 2, "
                   "'C', '00000001', '06', '00000010', 2)");

    // A product without grades is looked up on "0000".
    EXPECT_DOUBLE_EQ(regras().FQuantidadeJaBaixada(QStringLiteral("000200"), QStringLiteral("0003")), 3);
    operacao(QStringLiteral("002"));
    EXPECT_DOUBLE_EQ(regras().FQuantidadeJaBaixada(QStringLiteral("000200"), QStringLiteral("0000")), 2);
    // Another document number matches no movement, and the answer is 0 rather than an error.
    visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000011");
    EXPECT_DOUBLE_EQ(regras().FQuantidadeJaBaixada(QStringLiteral("000200"), QStringLiteral("0000")), 0);
}

// Adds a document with 2 kits 000400 to the stock fixture. Its component rows agree with the
// register: 2 x 3 = 6 of 000200 and 2 x 1 = 2 of the service 000401.
class EstoqueKit : public EstoqueItem {
protected:
    void SetUp() override
    {
        EstoqueItem::SetUp();
        // Kit 000400 of this document takes 6 of 000200 (5 in stock) and 2
        // of a service without stock.
        produto(QStringLiteral("000400"), 50);
        produto(QStringLiteral("000401"), 5);
        banco.executar("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000401'");
        banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000400', '000200', 3)");
        banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000400', '000401', 1)");
        banco.executar("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) "
                       "VALUES ('01', '51', '00000010', '000400', '000401', 2)");
        banco.executar("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) "
                       "VALUES ('01', '51', '00000010', '000400', '000200', 6)");
        item(QStringLiteral("000400"), 2, 1);
    }
    // Checks all the kits of the document set up above. The four values must match the keys used
    // by item() and by the BAIXANF rows, or no kit would be found.
    bool verificaPedido()
    {
        return regras().FVerificaEstoqueKitsPedido(QStringLiteral("01"), QStringLiteral("51"),
                                                   QStringLiteral("00000010"), QStringLiteral("00000001"));
    }
    // The part shared by the shortage messages. Blocking and asking for a password each add a
    // sentence of their own to it.
    const QString curto = QStringLiteral("O estoque do componente 000200 - PRODUTO 000200 do KIT não é suficiente "
                                         "para compor todo o KIT. ");
};

// One shortage, 6 needed and 5 in stock, is run through the four actions: "I" passes in silence,
// "A" informs and passes, "B" refuses, and "S" passes if the password is given. The service has no
// stock but never appears in a message.
TEST_F(EstoqueKit, ComponenteEmFaltaSegueAAcaoSemEstoque)
{
    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'I'"));
    EXPECT_TRUE(verificaPedido());
    EXPECT_THAT(mensagens.textos(), IsEmpty());

    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'A'"));
    EXPECT_TRUE(verificaPedido());
    EXPECT_THAT(mensagens.textos(TipoMensagem::Informacao), ElementsAre(curto));

    // Messages gather over the whole test, so they are cleared before each action whose exact list
    // is compared.
    mensagens.limpar();
    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'B'"));
    EXPECT_FALSE(verificaPedido());
    EXPECT_THAT(mensagens.textos(), ElementsAre(curto + QStringLiteral("O KIT não poderá ser informado.")));

    mensagens.limpar();
    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'S'"));
    // One answer is queued for two checks: the first uses it up, and the second finds none, which
    // stands for a cancelled prompt.
    senhas.senhas << QStringLiteral("Lib3r@");
    EXPECT_TRUE(verificaPedido());
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(curto + QStringLiteral("Informe a senha para que o KIT possa ser utilizado.")));
    // Cancelling the password refuses the kit.
    EXPECT_FALSE(verificaPedido());
    // Both checks asked, so a password accepted once is not remembered for the next check.
    EXPECT_EQ(senhas.vezes, 2);
}

// A kit of the pre-sale being imported is checked through the components
// that pre-sale gave it: each short one is recorded, and the kit goes on.
TEST_F(EstoqueKit, KitDaPreVendaImportadaRegistraOsComponentesCurtos)
{
    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'B'"));
    produto(QStringLiteral("000402"), 1);
    estoque(QStringLiteral("000402"), 4);
    // Order 00000077 needs 6 of 000200, with 5 in stock, and 4 of 000402, with exactly 4. The row
    // of order 00000078 asks for 9 of 000402 and would add a second shortage if the order number
    // were not respected.
    for (const char* linha : {"'00000077', '000200', 6", "'00000077', '000402', 4", "'00000078', '000402', 9"})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "QUANTIDADE, CODKIT) VALUES ('01', '55', %1, '000400')")
                           .arg(QLatin1String(linha)));
    // The origin and the order number together select the pre-sale. The type comes from the import
    // object itself, and the rows above are stored under type 55 to match it.
    motor->Importacao().DefinirOrigemPendente(QStringLiteral("01"), motor->Importacao().TipoPedidoImp());
    motor->Importacao().DefinirCodPedidoImp(QStringLiteral("00000077"));

    // The kit passes even though the action is "B". The recorded 6 is the quantity stored with the
    // pre-sale, not multiplied again by the 2 asked here.
    EXPECT_TRUE(regras().FVerificaEst(QStringLiteral("000400"), QStringLiteral("0000"), 2));
    EXPECT_THAT(emFalta(), ElementsAre(QStringLiteral("000200/0000/6")));
}

TEST_F(EstoqueKit, KitComEstoqueDeTodosOsComponentesPassa)
{
    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'B'"));
    // The stock now equals the 6 needed, the lowest value that passes. 1 unit is still blocked, so
    // the component check, too, looks at the whole stock.
    banco.executar("UPDATE COMPPROD SET ESTOQUE = 6 WHERE CODPROD = '000200'");

    EXPECT_TRUE(verificaPedido());
    EXPECT_THAT(mensagens.textos(), IsEmpty());
}

}  // namespace

namespace {

// Components with 10 in stock for 2 a kit and 9 for 3 a kit make 3 kits; a
// component of quantity 0, a service or a generic code never limits.
TEST_F(EstoqueKit, EstoqueDoKitPeloComponenteMaisCurto)
{
    produto(QStringLiteral("000500"), 1);
    produto(QStringLiteral("000501"), 1);
    produto(QStringLiteral("000502"), 1);
    estoque(QStringLiteral("000501"), 10);
    estoque(QStringLiteral("000502"), 9);
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000501', 2)");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000502', 3)");
    TKitsItemDigEmNf& kits = regras().Kits();
    // 10 / 2 = 5 and 9 / 3 = 3, and the smaller one decides.
    EXPECT_DOUBLE_EQ(kits.FEstoqueKit(QStringLiteral("000500")), 3);
    banco.executar("UPDATE KITPADRAO SET QUANTIDADE = 0 WHERE CODKIT = '000500' AND CODPROD = '000502'");
    // The component with quantity 0 is left out instead of being divided by, so 10 / 2 = 5
    // remains.
    EXPECT_DOUBLE_EQ(kits.FEstoqueKit(QStringLiteral("000500")), 5);
    // Kit 000400: one goods component (5 in stock, 3 a kit) and a service.
    EXPECT_NEAR(kits.FEstoqueKit(QStringLiteral("000400")), 5.0 / 3, 1e-12);
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000600', 'P00001', 1)");
    // With a generic code as its sole component nothing limits the kit, and the constant for "no
    // limit" comes back instead of 0, which would read as out of stock.
    EXPECT_DOUBLE_EQ(kits.FEstoqueKit(QStringLiteral("000600")), TKitsItemDigEmNf::kSemLimiteKit);
}

// The kit components dialog of a test: what it was shown, and the
// quantity it gives the last component.
class ComponentesKitRoteirizados : public IDialogosDigEmNf {
public:
    std::optional<QList<TComponenteKit>> AlteraKit(const QString&, const QList<TComponenteKit>& Componentes,
                                                   bool Editavel) override
    {
        QStringList l;
        for (const auto& c : Componentes)
            l << c.CodProd + QLatin1Char(':') + QString::number(c.Quantidade) + QLatin1Char(':') +
                     QString::number(c.PrecoUnit);
        vistos << l.join(QLatin1Char(' ')) + (Editavel ? QStringLiteral(" E") : QString());
        QList<TComponenteKit> editados = Componentes;
        // last() needs a list that is not empty, so this dialog can serve only kits that have
        // components.
        editados.last().Quantidade = ultima;
        return editados;
    }
    QStringList vistos;
    double ultima = 1;
};

// "&Kit" does nothing unless the billing uses kits; then the register's
// components (editable while an item is typed and the parameters allow
// it) are kept for the form as edited, and the kit's stock counts with
// them: 10 / 2 and 9 / 1 make 5 kits. A kit opened again starts from the
// register's quantities.
TEST_F(EstoqueKit, BotaoKitGuardaOsComponentesEditados)
{
    produto(QStringLiteral("000500"), 1);
    produto(QStringLiteral("000501"), 4);
    produto(QStringLiteral("000502"), 6);
    estoque(QStringLiteral("000501"), 10);
    estoque(QStringLiteral("000502"), 9);
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000501', 2)");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000502', 3)");
    ComponentesKitRoteirizados dialogo;
    // The dialog is declared before its registration, so it is destroyed after it and the registry
    // does not keep pointing to a dead object.
    Registro<IDialogosDigEmNf>::Substituicao registrado(&dialogo);
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000500");
    // The kit parameter is not yet on: the click must neither open the dialog nor keep any
    // components.
    regras().Kits().btKitClick();
    EXPECT_TRUE(dialogo.vistos.isEmpty());
    EXPECT_TRUE(motor->RegrasItem().Kits().ColecaoKits().isEmpty());

    // The INSERT adds a row if the table is empty, RDB$DATABASE being Firebird's one-row system
    // table. The UPDATE further down covers a row that was already there, so the setting holds in
    // both cases.
    banco.executar("INSERT INTO PARAFAT (USAKIT) SELECT 'S' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
    banco.executar("INSERT INTO PARANF (ALTERACOMPONENTESKIT) SELECT 'S' FROM RDB$DATABASE "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARANF)");
    banco.executar("UPDATE PARAFAT SET USAKIT = 'S'");
    banco.executar("UPDATE PARANF SET ALTERACOMPONENTESKIT = 'S'");
    TParametrosBO::destruirInstancia();
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    regras().Kits().btKitClick();
    ASSERT_EQ(motor->RegrasItem().Kits().ColecaoKits().size(), 1);
    // The dialog cut 000502 from 3 a kit to 1, so the limits are 10 / 2 = 5 and 9 / 1 = 9. The
    // register's own quantities would still give 3.
    EXPECT_DOUBLE_EQ(regras().Kits().FEstoqueKit(QStringLiteral("000500")), 5);
    EXPECT_EQ(visao.textos.value(QStringLiteral("EstoqueAtual")), QStringLiteral("5,00"));
    // With item option "C" the dialog opens again but not for editing, which is why the second
    // line noted below lacks the " E".
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("C"));
    regras().Kits().btKitClick();
    // The second line shows 000502 with 3 again, not the edited 1. The prices 4 and 6 are those
    // given to the products above.
    EXPECT_THAT(dialogo.vistos, ElementsAre(QStringLiteral("000501:2:4 000502:3:6 E"),
                                            QStringLiteral("000501:2:4 000502:3:6")));
    // Opening the same kit twice must leave one entry, not a duplicate.
    EXPECT_EQ(motor->RegrasItem().Kits().ColecaoKits().size(), 1);
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_estoque_item_test
