/*
 * Checks how a stored order, or a single item of it, is deleted through motor->Exclusao(), and
 * what is left in the database, in the engine and on the screen. The fixture keeps the same order
 * in three places: rows written through banco, copies held by motor, and field texts in visao. A
 * test queues its answers in dialogos before the call, because the deletion asks while it runs,
 * then compares row counts, dialog texts and recorded clicks. Item deletions also need mostraItem
 * first, since FExcluiItem works on the item shown.
 */
#include "invoicing/entryform/header/utilitarios_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/commands/exclusao_dig_em_nf.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/motor_teste.h"
#include "support/falha.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_commands_exclusao_dig_em_nf_test {

using ::testing::ElementsAre;

namespace {

// Holds order 00000151 of type 51 in branch 01, with three items. Lot and kit rows are added so
// that a deletion that forgets a dependent table shows up in the counts.
class ExclusaoDigEmNf : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        // The base goes first, because the statements below already use banco and motor.
        MotorDigEmNfTeste::SetUp();
        // The item reader completes each item's product for the logged
        // branch.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'LOJA') "
                                      "MATCHING (CODEMPRESA)"));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        Registro<ISessaoAtual>::registrar(&sessao);
        // The lambda captures this and hands out the fixture's own connection, so TearDown has to
        // replace it before the fixture is destroyed.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP) VALUES ('007', '2', "
                                      "'N', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "FATURADO, CODVENDEDOR) VALUES ('01', '51', '00000151', '000001', '007', 'N', "
                                      "'0012')"));
        // QString::arg fills both %1 marks with the same number, so id 2 gives product 000012 with
        // ID_ITEM 2. The tests rely on this pairing of product and item id.
        for (int id = 1; id <= 3; ++id) {
            banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                          "CODGRADE, ID_ITEM, QUANTIDADE) VALUES ('01', '51', '00000151', '000001', "
                                          "'00001%1', '0000', %1, 1)")
                               .arg(id));
        }
        // The only lot belongs to item 1. Deleting that item must bring MVLOTES to zero, and a
        // failed deletion must leave it at one.
        banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "QUANTIDADE, ID_ITEM) VALUES ('01', '51', '00000151', '000011', 'L1', 1, 1)"));
        banco.executar(QStringLiteral("INSERT INTO DOCUMENTOKIT (CODEMPRESA, TIPODOCTO, CODDOCTO, IDSEQKIT, ID_KIT) "
                                      "VALUES ('01', '51', '00000151', 1, 1)"));
        // The engine gets its own copy of the operation and the header, with the same keys as the
        // rows above. The two must be changed together, or a deletion would look for a document
        // that is not stored.
        TCdoperc op;
        op.SetCodoper(QStringLiteral("007"));
        op.SetTpoperacao(QStringLiteral("2"));
        op.SetDevvenda(QStringLiteral("N"));
        op.SetDevcmp(QStringLiteral("N"));
        motor->CdOperc() = op;
        TPedidoc cab;
        cab.SetCodempresa(QStringLiteral("01"));
        cab.SetTipopedido(QStringLiteral("51"));
        cab.SetCodpedido(QStringLiteral("00000151"));
        cab.SetCodcliente(QStringLiteral("000001"));
        cab.SetCodvendedor(QStringLiteral("0012"));
        motor->PedidoC() = cab;
        motor->Quadro().DefinirPedidoSelecionado(true);
        visao.DefinirTexto(QStringLiteral("CodPedido"), QStringLiteral("00000151"));
        visao.DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("000001"));
    }
    void TearDown() override
    {
        // The engine goes before the session and the connection source registered in SetUp are
        // taken away.
        motor.reset();
        TSessao::destruirInstancia();
        Registro<ISessaoAtual>::registrar(&sessao);
        // An empty source replaces the lambda that points to this fixture, so no later test can
        // call into a destroyed object.
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        MotorDigEmNfTeste::TearDown();
    }
    // The form shows item Id of the document, as the item display leaves it.
    void mostraItem(int Id)
    {
        // The list is rebuilt from nothing on each call, so showing an item twice in one test does
        // not double the rows.
        motor->PedidoI().clear();
        for (int id = 1; id <= 3; ++id) {
            // Items no longer stored are skipped. Once items 2 and 3 are deleted, the list holds
            // item 1 alone, which is what makes it the last item.
            if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE ID_ITEM = %1").arg(id)).toInt() == 0)
                continue;
            TPedidoi i;
            i.SetCodempresa(QStringLiteral("01"));
            i.SetTipopedido(QStringLiteral("51"));
            i.SetCodpedido(QStringLiteral("00000151"));
            i.SetCodcliente(QStringLiteral("000001"));
            i.SetCodprod(QStringLiteral("00001%1").arg(id));
            i.SetCodgrade(QStringLiteral("0000"));
            i.SetId_Item(id);
            i.SetQuantidade(1);
            motor->PedidoI().append(i);
        }
        motor->Quadro().DefinirEmItens(true);
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("E"));
        motor->Quadro().DefinirItemSelecionado(true);
        // The item to delete is marked by its id here and by its product code in the field below.
        // Both come from Id, so they name the same row.
        motor->Itens().DefinirIdItemAtual(Id);
        visao.DefinirTexto(QStringLiteral("CodProd"), QStringLiteral("00001%1").arg(Id));
        visao.DefinirTexto(QStringLiteral("ComboGrade"), QString());
    }
    int conta(const QString& Tabela)
    {
        // Counts the whole table with no filter, which is exact here because the fixture stores a
        // single document. A second document in SetUp would break the expected numbers.
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt();
    }
};

// The document, its items, lots and kit lines go; the audit keeps one row
// per item and one for the header; the form returns to consultation.
TEST_F(ExclusaoDigEmNf, ExcluiODocumentoComTudoQueGravou)
{
    // Delete and insert leave exactly one parameter row with logging on, whatever the table held
    // before.
    banco.executar(QStringLiteral("DELETE FROM PARACAD"));
    banco.executar(QStringLiteral("INSERT INTO PARACAD (USARLOG) VALUES ('S')"));
    dialogos.responder(true);
    // With false the deletion asks first and takes the answer queued above. The tests that pass
    // true queue no answer and expect no question.
    motor->Exclusao().PExcluiCab(false);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Confirma exclusão deste pedido e de todos os seus itens correspondentes?")));
    EXPECT_EQ(conta(QStringLiteral("PEDIDOC")), 0);
    EXPECT_EQ(conta(QStringLiteral("PEDIDOI")), 0);
    EXPECT_EQ(conta(QStringLiteral("MVLOTES")), 0);
    EXPECT_EQ(conta(QStringLiteral("DOCUMENTOKIT")), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PEDIDOI'")).toInt(), 3);
    // The key joins branch 01, type 51, order 00000151, customer 000001, the letter V and seller
    // 0012, with no separators.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CHAVE FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'")).toString(),
              QStringLiteral("015100000151000001V0012"));
    EXPECT_TRUE(visao.cliques.contains(QStringLiteral("BtCancelCab")));
}

// An order made from a quote gives the quote its reservation back when it
// is deleted, one row per item, unless quotes reserve nothing.
TEST_F(ExclusaoDigEmNf, PedidoDeOrcamentoDevolveAReserva)
{
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODORC = '000077'"));
    // Prices become 2.5, 5 and 7.5 with quantity 1 each, so a price given to the wrong item or a
    // lost row changes the total checked at the end.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET SEQUENCIA = ID_ITEM, PRECOUNIT = 2.5 * ID_ITEM"));
    visao.DefinirTexto(QStringLiteral("CodVendedor"), QStringLiteral("0012"));
    // The parameter object is destroyed after the row changes, so that the next use builds it
    // again and reads the new value instead of a kept one.
    const auto reserva = [this](int Gera) {
        banco.executar(QStringLiteral("DELETE FROM PARAORC"));
        banco.executar(QStringLiteral("INSERT INTO PARAORC (GERARESERVA) VALUES (%1)").arg(Gera));
        TParametrosBO::destruirInstancia();
    };
    reserva(0);
    // Called directly, not through a deletion, so the order is still there for the second half of
    // the test.
    TUtilitariosCabecalhoDigEmNf(*motor).PRetornaReservasOrcamento();
    EXPECT_EQ(conta(QStringLiteral("RESERVASC")), 0);

    reserva(2);
    motor->Exclusao().PExcluiCab(true);
    EXPECT_EQ(conta(QStringLiteral("PEDIDOC")), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODORC || '/' || CODEMPRESA || '/' || CODCLIENTE || '/' || "
                                         "CODVENDEDOR FROM RESERVASC"))
                  .toString(),
              QStringLiteral("000077/01/000001/0012"));
    // LIST promises no order of its own, so the inner SELECT sorts by SEQUENCIA to keep the
    // compared text stable.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPROD || ':' || SEQUENCIA || ':' || BAIXADO, ' ') FROM "
                                         "(SELECT * FROM RESERVASI ORDER BY SEQUENCIA)"))
                  .toString(),
              QStringLiteral("000011:1:N 000012:2:N 000013:3:N"));
    // 2.5 + 5 + 7.5 = 15, each times a quantity of 1.
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT SUM(PRECO * QUANTIDADE) FROM RESERVASI")).toDouble(), 15);
}

// "No" or exchanges pointing at the document leave everything in place.
TEST_F(ExclusaoDigEmNf, RecusaSemNadaMudar)
{
    dialogos.responder(false);
    motor->Exclusao().PExcluiCab(false);
    EXPECT_EQ(conta(QStringLiteral("PEDIDOI")), 3);

    banco.executar(QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODEMPRESADOCTOORIGEM, "
                                  "TIPODOCTOORIGEM, CODDOCTOORIGEM) VALUES ('1', 1, '01', '51', '00000151')"));
    // Drops the question answered with "No" above, so that the count below covers the second call
    // alone.
    dialogos.limpar();
    // Skipping the question does not skip the check for exchanges: even with true the deletion
    // stops and tells why.
    motor->Exclusao().PExcluiCab(true);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Esse pedido possui itens com trocas vinculadas")));
    EXPECT_EQ(conta(QStringLiteral("PEDIDOC")), 1);
    EXPECT_EQ(conta(QStringLiteral("PEDIDOI")), 3);
}

// A failure while deleting the second item leaves every row of the
// document, and the clerk reads the deletion's message.
TEST_F(ExclusaoDigEmNf, FalhaNoMeioDosItensNaoDeixaNada)
{
    banco.executar(QStringLiteral(
        "CREATE EXCEPTION FALHA_TESTE 'falha no item'"));
    // The trigger fails for item 2 alone, so the deletion can get past item 1 before it breaks.
    // Finding three items and the lot of item 1 afterwards shows that the work was undone as a
    // whole.
    banco.executar(QStringLiteral(
        "CREATE TRIGGER PEDIDOI_FALHA FOR PEDIDOI BEFORE DELETE AS BEGIN IF (OLD.ID_ITEM = 2) THEN EXCEPTION "
        "FALHA_TESTE; END"));
    try {
        motor->Exclusao().PExcluiCab(true);
        // Reached only when nothing was thrown. Without it the test would pass with no message
        // checked.
        FAIL() << "the deletion did not fail";
    } catch (const Exception& e) {
        // Only the start is compared, because the text goes on after the line break.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu um erro na exclusão.\r"))) << e.Message().toStdString();
    }
    EXPECT_EQ(conta(QStringLiteral("PEDIDOC")), 1);
    EXPECT_EQ(conta(QStringLiteral("PEDIDOI")), 3);
    EXPECT_EQ(conta(QStringLiteral("MVLOTES")), 1);
    EXPECT_EQ(conta(QStringLiteral("DOCUMENTOKIT")), 1);
}

// The item shown goes with its lots and its integration row; the other
// items and the header stay, and the form keeps the remaining rows.
TEST_F(ExclusaoDigEmNf, ExcluiOItemMostrado)
{
    // This is an UPDATE, so it depends on a PARACAD row being there already; on an empty table it
    // would change nothing.
    banco.executar(QStringLiteral("UPDATE PARACAD SET USARINTEG = 'S'"));
    banco.executar(QStringLiteral("CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))"));
    banco.executar(QStringLiteral("INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')"));
    mostraItem(1);
    // One entry for item 1 and one for item 2. The deletion must take out the entry of the item
    // shown and keep the other.
    motor->MedidasItens() = {{QStringLiteral("000011"), QStringLiteral("0000"), 1, 2, 1, 1, 1},
                           {QStringLiteral("000012"), QStringLiteral("0000"), 2, 3, 1, 1, 1}};
    dialogos.responder(true);
    EXPECT_TRUE(motor->Exclusao().FExcluiItem());
    ASSERT_EQ(motor->MedidasItens().size(), 1);
    EXPECT_EQ(motor->MedidasItens().first().IdItem, 2);
    EXPECT_EQ(dialogos.textos().value(0), QStringLiteral("Confirma exclusão?"));
    EXPECT_EQ(conta(QStringLiteral("PEDIDOI")), 2);
    EXPECT_EQ(conta(QStringLiteral("MVLOTES")), 0);
    EXPECT_EQ(conta(QStringLiteral("PEDIDOC")), 1);
    // The integration key has the parts of the item's key split by semicolons: branch, type,
    // order, customer, product, grade and item id.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CHAVE FROM MVINTEG WHERE TABELA = 'PEDIDOI' AND ACAO = 'E'"))
                  .toString(),
              QStringLiteral("01;51;00000151;000001;000011;0000;1"));
    ASSERT_EQ(motor->PedidoI().size(), 2);
    EXPECT_EQ(motor->PedidoI().first().GetId_Item(), 2);
}

// "No", or a failure inside the deletion, leaves the item in the database
// and on the form.
TEST_F(ExclusaoDigEmNf, ItemRecusadoOuComFalhaFica)
{
    mostraItem(2);
    dialogos.responder(false);
    EXPECT_FALSE(motor->Exclusao().FExcluiItem());
    EXPECT_EQ(conta(QStringLiteral("PEDIDOI")), 3);

    banco.executar(QStringLiteral("CREATE EXCEPTION FALHA_TESTE 'falha no item'"));
    // This trigger has no condition, so the deletion of any item fails.
    banco.executar(QStringLiteral("CREATE TRIGGER PEDIDOI_FALHA FOR PEDIDOI BEFORE DELETE AS BEGIN EXCEPTION "
                                  "FALHA_TESTE; END"));
    mostraItem(2);
    // Clears the first question, so that text 0 is the new question and text 1 the failure
    // message.
    dialogos.limpar();
    dialogos.responder(true);
    // Unlike PExcluiCab, which throws, the item deletion reports a failure in a dialog and returns
    // false.
    EXPECT_FALSE(motor->Exclusao().FExcluiItem());
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_TRUE(dialogos.textos().at(1).startsWith(
        QStringLiteral("Ocorreu um erro durante a exclusão do item 000012/0000:\r")))
        << dialogos.textos().at(1).toStdString();
    EXPECT_EQ(conta(QStringLiteral("PEDIDOI")), 3);
    EXPECT_EQ(motor->PedidoI().size(), 3);
}

// Deleting the last item: "No" to typing more deletes the header too and
// returns to the header; "Yes" opens a new item on the same header.
TEST_F(ExclusaoDigEmNf, UltimoItem)
{
    // Both answers run on the same database. The false pass deletes the header as well, so the two
    // checks below put back whatever the previous pass removed.
    for (const bool informarMais : {false, true}) {
        SCOPED_TRACE(informarMais);
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE ID_ITEM > 1"));
        if (conta(QStringLiteral("PEDIDOI")) == 0)
            banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                          "CODPROD, CODGRADE, ID_ITEM, QUANTIDADE) VALUES ('01', '51', '00000151', "
                                          "'000001', '000011', '0000', 1, 1)"));
        if (conta(QStringLiteral("PEDIDOC")) == 0)
            banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                          "CODOPER, FATURADO, CODVENDEDOR) VALUES ('01', '51', '00000151', "
                                          "'000001', '007', 'N', '0012')"));
        mostraItem(1);
        // Without this the BtCancelCab click of the first pass would still be found in the second,
        // where it must not appear.
        visao.cliques.clear();
        dialogos.limpar();
        // Answers are taken in the order queued: the first confirms the deletion, the second says
        // whether more items will be typed.
        dialogos.responder(true);
        dialogos.responder(informarMais);
        EXPECT_TRUE(motor->Exclusao().FExcluiItem());
        EXPECT_EQ(conta(QStringLiteral("PEDIDOI")), 0);
        EXPECT_EQ(conta(QStringLiteral("PEDIDOC")), informarMais ? 1 : 0);
        EXPECT_EQ(visao.cliques.contains(QStringLiteral("BtIncItem")), informarMais);
        EXPECT_EQ(visao.cliques.contains(QStringLiteral("BtCancelCab")), !informarMais);
    }
}

}  // namespace

}  // namespace teste_invoicing_entryform_commands_exclusao_dig_em_nf_test
