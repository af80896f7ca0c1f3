/*
 * Tests how an item of a return is tied to the one origin document named in the header. Against an
 * invoice covering several orders, product, quantity and price are checked with what that invoice
 * holds; against a single order, the right line is picked when the product appears more than once.
 * Fakes stand in for the store of outgoing invoices and for the line dialog, while orders and
 * incoming invoices are rows in the test database. The invoice has to be loaded into the engine
 * before the item checks run, and the chosen line is kept in the engine's items object.
 */
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_cenario.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "support/dialogos_roteirizados.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_devolucao_origem_unica_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A store that knows a single invoice, so the tests need no invoice rows for the case of several
// orders.
class NotasDeVariosPedidos : public INotasSaida {
public:
    // Matches on number and series and ignores the branch and the flag; any other invoice gives
    // null. The caller receives its own copy, so nothing it changes reaches the stored invoice.
    std::unique_ptr<TNotaSaida> Busca(const QString&, const QString& NumNF, bool, const QString& Serie) override
    {
        if (NumNF != nota.Numnf || Serie != nota.Serie)
            return nullptr;
        return std::make_unique<TNotaSaida>(nota);
    }
    // Answers with the same single order whatever invoice is asked for.
    QList<TPedidoNota> RetornaPedidosNota(const QString&, const QString&, const QString&) override
    {
        return {TPedidoNota{"01", "00000555", "01", "00000001", "55", "01"}};
    }
    // The limits used by the tests are here: product 000001 was sold 5 times at 10, and the
    // service S00001 once at 50.
    TNotaSaida nota{"01", "00000555", "01", {}, {}, {}, "N", {{"000001", "0000", 5, 10}, {"S00001", "0000", 1, 50}}};
};

// Records what the line dialog was offered and answers with Escolha; an empty Escolha plays the
// user cancelling.
class LinhaRepetidaFalsa : public IDialogosDigEmNf {
public:
    std::optional<int> Escolha;
    QList<int> Oferecidas;
    QString Aviso;
    std::optional<int> ProdutosRepetidosOrigem(const QString&, const QList<int>& Ids, const QString& A) override
    {
        Oferecidas = Ids;
        Aviso = A;
        return Escolha;
    }
    // Keeps the full line data, then hands over to the base version, which supplies the answer.
    // After one call the repeated line test can therefore check both the data in Itens and the ids
    // in Oferecidas.
    std::optional<int> SelecionaItemRepetido(const QString& CodProd, const QList<TItemRepetido>& I,
                                             const QString& A) override
    {
        Itens = I;
        return IDialogosDigEmNf::SelecionaItemRepetido(CodProd, I, A);
    }
    QList<TItemRepetido> Itens;
};

// A sales return whose origin the header names, on the entry scenario's
// order 000100.
class DevolucaoOrigemUnica : public CenarioGravacaoItem {
protected:
    void SetUp() override
    {
        CenarioGravacaoItem::SetUp();
        TCdoperc op;
        op.SetCodoper(QStringLiteral("001"));
        op.SetTpoperacao(QStringLiteral("A"));
        op.SetDevvenda(QStringLiteral("S"));
        op.SetDevcmp(QStringLiteral("N"));
        // Marks the operation as one that may return against an invoice of several orders.
        op.SetDevolucaovariospedidos(QStringLiteral("S"));
        motor->CdOperc() = op;
        // Registers the address of a fixture member for the whole program, so it has to be
        // withdrawn before this fixture is destroyed.
        Registro<IDialogosDigEmNf>::registrar(&repetidos);
    }
    void TearDown() override
    {
        // Withdrawn before the base is torn down, so that no later test reaches a dialog object
        // that is gone.
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        CenarioGravacaoItem::TearDown();
    }
    // A new object at each call; the line chosen by one call is still known to the next because it
    // is stored in motor->Itens().
    TDocumentosOrigemDigEmNf origens() { return TDocumentosOrigemDigEmNf(*motor); }

    DialogosRoteirizados dialogos;
    LinhaRepetidaFalsa repetidos;
};

// Against an invoice of several orders an item must be a product of those
// orders, not a service, within what they still hold; a refusal clears the
// product, except the quantity's, which only zeroes the quantity.
TEST_F(DevolucaoOrigemUnica, ItemContraNotaDeVariosPedidos)
{
    auto notas = std::make_shared<NotasDeVariosPedidos>();
    motor->Devolucao().DefinirDevolucaoVariosPedidos(std::make_shared<TDevolucaoBO>(cn.get(), notas));
    // The cases below are compared with the loaded invoice and mean nothing without it, so a
    // failed load ends the test here.
    ASSERT_TRUE(motor->Devolucao().DevolucaoVariosPedidos()->CarregarNotaVariosPedidos("01", "00000555", "01"));
    painel({{"CodPedidoDevol", "00000555"}});
    // The last two fields are the product and quantity expected in the view afterwards. Five of
    // the 5 sold pass; 6,00 is above them, so the quantity becomes 0,00 and the product stays.
    // Product 000002 is not in the invoice, and both fields are emptied. A null mensagem leaves
    // the wording open, but a refusal must still show some dialog.
    struct Caso {
        const char *codProd, *tipoProd, *quantidade;
        bool aceito;
        const char* mensagem;
        const char* codProdDepois;
        const char* quantidadeDepois;
    } casos[] = {
        {"000001", "P", "5,00", true, nullptr, "000001", "5,00"},
        {"000002", "P", "1,00", false,
         "Este produto não pode ser devolvido, pois não faz parte dos pedidos pertencentes à nota de vários pedidos.",
         "", ""},
        {"S00001", "S", "1,00", false, "Não é possível realizar a devolução de um serviço.", "", ""},
        {"000001", "P", "6,00", false, nullptr, "000001", "0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codProd);
        dialogos.limpar();
        // Typed again for each case, because a refusal changes these fields.
        painel({{"CodProd", c.codProd}, {"Quantidade", c.quantidade}, {"ComboGrade", "0000"}});
        // The kind of item comes from the product loaded for entry. S00001 is on the invoice and
        // within its quantity, yet is refused for being a service.
        motor->Itens().DefinirProduto({{QStringLiteral("TIPOPROD"), QLatin1String(c.tipoProd)}});
        EXPECT_EQ(origens().FValidaDevolucaoVariosPedidos(), c.aceito);
        EXPECT_EQ(visao.textos.value(QStringLiteral("CodProd")), QLatin1String(c.codProdDepois));
        EXPECT_EQ(visao.textos.value(QStringLiteral("Quantidade")), QLatin1String(c.quantidadeDepois));
        EXPECT_EQ(dialogos.textos().isEmpty(), c.aceito);
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        }
    }

    // Not a sales return: no check at all.
    motor->CdOperc()->SetDevvenda(QStringLiteral("N"));
    // The same product was refused above as foreign to the invoice; with the sales return flag off
    // it passes.
    painel({{"CodProd", "000002"}, {"Quantidade", "1,00"}, {"ComboGrade", "0000"}});
    EXPECT_TRUE(origens().FValidaDevolucaoVariosPedidos());
}

// Against an invoice of several orders the price may not go above the one
// the product was sold for there (10,00): a higher one is zeroed.
TEST_F(DevolucaoOrigemUnica, PrecoContraNotaDeVariosPedidos)
{
    auto notas = std::make_shared<NotasDeVariosPedidos>();
    motor->Devolucao().DefinirDevolucaoVariosPedidos(std::make_shared<TDevolucaoBO>(cn.get(), notas));
    ASSERT_TRUE(motor->Devolucao().DevolucaoVariosPedidos()->CarregarNotaVariosPedidos("01", "00000555", "01"));
    painel({{"CodPedidoDevol", "00000555"}, {"CodProd", "000001"}, {"ComboGrade", "0000"}});
    // A price equal to the sold one is the limit that still passes; one cent more is refused.
    for (const auto& [preco, aceito] : {std::pair{"10,00", true}, std::pair{"10,01", false}}) {
        SCOPED_TRACE(preco);
        dialogos.limpar();
        painel({{"PrecoNf", preco}});
        EXPECT_EQ(origens().FValidaPrecoVariosPedidos(), aceito);
        if (aceito) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            continue;
        }
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("O preço do produto que será devolvido, não pode ser maior do que o "
                                               "preço R$ 10,00 que o mesmo foi vendido nos pedidos pertencentes à "
                                               "nota de vários pedidos.")));
        // The price is zeroed and the focus goes back to it, so the user has to type it again.
        EXPECT_EQ(visao.textos.value(QStringLiteral("PrecoNf")), QStringLiteral("0,00"));
        EXPECT_EQ(visao.Focado(), QStringLiteral("PrecoNf"));
    }
}

// A product the origin order holds twice offers its lines once; a single
// line is taken as it is.
TEST_F(DevolucaoOrigemUnica, LinhaDoPedidoDeOrigem)
{
    banco.executar("UPDATE PARANF SET USADEVOLUCAOPORITEM = 0");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO) "
                   "VALUES ('01', '55', '00000777', '00000001', '001', 'S')");
    for (int id : {3, 7})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CFOP) VALUES ('01', '55', "
                                      "'00000777', '00000001', '000001', '0000', %1, %1, 10, %1 * 10, '5102')")
                           .arg(id));
    painel({{"TipoPedidoDevol", "55"}, {"CodPedidoDevol", "00000777"}, {"CodProd", "000001"}});
    repetidos.Escolha = 7;
    // Both lines are offered, and the answer 7 becomes the origin line of the item being typed.
    origens().PEscolheItemOrigemRepetido();
    EXPECT_EQ(motor->Itens().IdItemOrigem(), 7);
    EXPECT_THAT(repetidos.Oferecidas, ElementsAre(3, 7));
    // Each occurrence goes with the data of its line.
    ASSERT_EQ(repetidos.Itens.size(), 2);
    EXPECT_EQ(repetidos.Itens[1].IdItem, 7);
    EXPECT_EQ(repetidos.Itens[1].Quantidade, 7);
    EXPECT_EQ(repetidos.Itens[1].TotalItem, 70);
    EXPECT_EQ(repetidos.Itens[1].CFOP, QStringLiteral("5102"));
    // The order line carries codes alone; the names of grade and product have to be looked up for
    // the dialog.
    EXPECT_EQ(repetidos.Itens[0].Grade, QStringLiteral("GRADE PADRÃO"));
    EXPECT_EQ(repetidos.Itens[0].Descricao, QStringLiteral("CANETA AZUL"));
    EXPECT_EQ(repetidos.Aviso, QStringLiteral("ATENÇÃO: Há mais de uma ocorrência para o item digitado no pedido de "
                                              "origem."));
    repetidos.Oferecidas.clear();
    origens().PEscolheItemOrigemRepetido();
    EXPECT_TRUE(repetidos.Oferecidas.isEmpty());

    // Cancel clears the product.
    motor->Itens().DefinirIdItemOrigem(0);
    // With the origin line back at 0 the question comes up again, and the empty answer plays the
    // cancel.
    repetidos.Escolha.reset();
    origens().PEscolheItemOrigemRepetido();
    EXPECT_EQ(motor->Itens().IdItemOrigem(), 0);
    EXPECT_TRUE(visao.textos.value(QStringLiteral("CodProd")).isEmpty());

    banco.executar("DELETE FROM PEDIDOI WHERE CODPEDIDO = '00000777' AND ID_ITEM = 7");
    // The cancel emptied the product, so it has to be typed again before the next choice.
    painel({{"CodProd", "000001"}});
    repetidos.Oferecidas.clear();
    origens().PEscolheItemOrigemRepetido();
    // Escolha is still empty, so the 3 cannot come from the dialog: the single remaining line was
    // taken directly.
    EXPECT_EQ(motor->Itens().IdItemOrigem(), 3);
    EXPECT_TRUE(repetidos.Oferecidas.isEmpty());
}

// The price of a purchase return comes from the supplier's invoice: the
// first line, with a notice when the product is there twice; 0 without one.
TEST_F(DevolucaoOrigemUnica, PrecoDaNotaDeEntrada)
{
    // The supplier is reached from the customer through CODCLIENTE in this row.
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F1', 'F', '00000001')");
    // The same product twice on one invoice, at 7.5 and then at 8. The first price must win,
    // whatever the second is.
    for (const char* preco : {"7.5", "8"})
        banco.executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                                      "QUANTIDADE, PRECONF) VALUES ('01', '000321', 'F1', '000001', '0000', 1, %1)")
                           .arg(QLatin1String(preco)));
    EXPECT_EQ(origens().FPrecoNotaEntrada("01", "000321", "", "000001", "00000001"), 7.5);
    // The price is returned in spite of the notice, which merely tells the user that the product
    // appears more than once.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Atenção!\rFoi identificado mais de um item")));
    // No supplier is linked to customer 00000002 here, so there is no invoice to read and the
    // price is 0.
    EXPECT_EQ(origens().FPrecoNotaEntrada("01", "000321", "0000", "000001", "00000002"), 0);
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_devolucao_origem_unica_test
