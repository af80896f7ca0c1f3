// Exchanges meeting the delivery control on a real database: the lines of
// what comes back per origin document and product, the delivery items an
// exchange took over and gives back, and the in-use mark of a delivery.
#include "access/sessao.h"
#include "core/conexao/conexao.h"
#include "core/datas/relogio.h"
#include "core/db/sql_connection.h"
#include "model/estoque/entregac.h"
#include "model/estoque/entregai.h"
#include "model/pedidos/controle_entregas_controller.h"
#include "model/pedidos/troca_cab.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace {

class ControleEntregas : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The clock is fixed so that results do not depend on the day of the run. TearDown passes
        // an empty date to release it, or later tests would inherit this one.
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(15, 30)));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // The in-use mark stores this user, so the name here must agree with the "ADMIN" expected
        // in the last test.
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        // Order 55/00000777 is delivered under header 5: product 000010 in
        // two pending items (2 + 3) and product 000011 in one (4).
        banco.executar("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (5, '01', '00000777', '55')");
        item(51, "000010", 2, "01");
        item(52, "000010", 3, "02");
        item(53, "000011", 4, "02");
    }
    void TearDown() override
    {
        TSessao::destruirInstancia();
        relogio::fixar({});
    }
    // All items hang on header 5. Idtroca and TipoOriginal are filled for items an exchange has
    // taken over, and TipoOriginal keeps the delivery type needed to give them back.
    void item(int Id, const char* Prod, double Qtde, const char* Status, const char* Idtroca = "",
              const char* TipoOriginal = "")
    {
        banco.executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, "
                                      "STATUS, IDTROCA, TIPOENTREGAORIGINAL, IDITEM) VALUES (%1, '01', 5, '%2', %3, "
                                      "'%4', '%5', '%6', 7)")
                           .arg(Id)
                           .arg(QLatin1String(Prod))
                           .arg(Qtde)
                           .arg(QLatin1String(Status), QLatin1String(Idtroca), QLatin1String(TipoOriginal)));
    }
    // Builds an item that the callers hand straight to the exchange's item list. The origin
    // document is fixed, so two items with the same product fall on the same line when merged.
    // Original is the quantity this item had in the order.
    static TTroca_item* trocado(int Numero, const char* Prod, double Qtde, double Original)
    {
        auto* i = new TTroca_item;
        i->SetIdtroca("2600000001");
        i->SetIditemtroca(Numero);
        i->SetCodprod(QLatin1String(Prod));
        i->SetQuantidade(Qtde);
        i->SetQuantNoPedidoOriginal(Original);
        i->SetCodempresadoctoorigem("01");
        i->SetTipodoctoorigem("55");
        i->SetCoddoctoorigem("00000777");
        return i;
    }
    // Filtro is raw SQL placed after WHERE, so "1 = 1" counts the whole table.
    int linhas(const QString& Filtro)
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ENTREGAI WHERE ") + Filtro).toInt();
    }
    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(ControleEntregas, OriginKindsAndStatusTexts)
{
    // Different origins can share a type, such as NE and NP. An unknown origin gives an empty
    // text, while 65 passes through unchanged.
    const std::pair<const char*, const char*> tipos[] = {{"NE", "51"}, {"NP", "51"}, {"ST", "56"}, {"CF", "56"},
                                                         {"PD", "55"}, {"65", "65"}, {"XX", ""},  {"", ""}};
    for (auto [origem, tipo] : tipos)
        EXPECT_EQ(TControleEntregasController::ConverteTipoDocumentoOrigem(QLatin1String(origem)), QLatin1String(tipo))
            << origem;
    // Codes just outside the list, 00 and 16, give an empty text just as an empty code does.
    const std::pair<const char*, const char*> status[] = {{"01", "Aguardando retirada pelo cliente"},
                                                          {"13", "Item de troca não devolvido"},
                                                          {"15", "Aguardando baixa automática"},
                                                          {"", ""}, {"00", ""}, {"16", ""}};
    for (auto [codigo, texto] : status)
        EXPECT_EQ(TControleEntregasController::RetornaDescricaoStatus(QLatin1String(codigo)), QString::fromUtf8(texto))
            << codigo;
}

TEST_F(ControleEntregas, LinesOfAnExchangeMergedAndMarked)
{
    TTroca_cab troca;
    troca.SetIdtroca("2600000001");
    troca.SetCodempresa("01");
    // Two items of product 000010 (2 + 3 of the 5 sold) and a partial one
    // of product 000011 (3 of 5, against 4 pending).
    troca.GetItens()->Add(trocado(1, "000010", 2, 2));
    troca.GetItens()->Add(trocado(2, "000010", 3, 3));
    troca.GetItens()->Add(trocado(3, "000011", 3, 5));
    // MontaDadosTroca works on the deliveries already loaded into the exchange, so before
    // CarregaEntregasTroca it returns null.
    EXPECT_FALSE(TControleEntregasController::MontaDadosTroca(&troca)) << "no delivery loaded yet";

    TControleEntregasController::CarregaEntregasTroca(&troca, false);
    EXPECT_TRUE(troca.GetPossuiControleEntrega());
    auto linhasTroca = TControleEntregasController::MontaDadosTroca(&troca);
    ASSERT_TRUE(linhasTroca);
    ASSERT_EQ(linhasTroca->Count(), 2);
    // The two items of product 000010 became one line: returned 2 + 3 = 5, sold 2 + 3 = 5, and
    // pending in delivery 2 + 3 = 5 from items 51 and 52.
    const TDadosTrocaControleEntrega* camisa = linhasTroca->GetItem(0);
    EXPECT_DOUBLE_EQ(camisa->Quantidade, 5);
    EXPECT_DOUBLE_EQ(camisa->QuantidadeOriginal, 5);
    EXPECT_DOUBLE_EQ(camisa->QuantidadeEntrega(), 5);
    EXPECT_EQ(camisa->Identregac, 5);
    EXPECT_TRUE(camisa->AbateAutomatico) << "the whole product against 5 pending";
    // Here 3 of the 5 sold come back while item 53 has 4 pending, so the exchange does not cover
    // the delivery.
    EXPECT_FALSE(linhasTroca->GetItem(1)->AbateAutomatico) << "partial, and the settings do not allow it";

    // Against 6 pending the whole product is not taken over.
    item(54, "000010", 1, "01");
    // The exchange keeps what it loaded earlier, so it must be loaded again to see item 54.
    // Pending is now 2 + 3 + 1 = 6, more than the 5 returned.
    TControleEntregasController::CarregaEntregasTroca(&troca, false);
    EXPECT_FALSE(TControleEntregasController::MontaDadosTroca(&troca)->GetItem(0)->AbateAutomatico);

    // A partial exchange (3 of 5) against 2 pending: only when the delivery
    // settings let a partly exchanged product take its items over.
    banco.executar("DELETE FROM ENTREGAI WHERE IDENTREGAI = 53");
    // Item 53 returns with 2 pending, below the 3 exchanged, so the quantity no longer stands in
    // the way and the setting alone decides.
    item(53, "000011", 2, "02");
    for (auto [regra, marcado] : {std::pair{1, false}, std::pair{2, true}}) {
        banco.executar(QStringLiteral("UPDATE PARAMENTREGA SET REGRAQTDINFORMADAMENORTROCADA = %1").arg(regra));
        // Without dropping the settings instance, the second round would still work with rule 1.
        TParametrosBO::destruirInstancia();
        TControleEntregasController::CarregaEntregasTroca(&troca, false);
        EXPECT_EQ(TControleEntregasController::MontaDadosTroca(&troca)->GetItem(1)->AbateAutomatico, marcado) << regra;
    }
}

TEST_F(ControleEntregas, ItemsTakenByAnExchangeGiveBackAndInUseMark)
{
    // Both items were taken over by the exchange, status 13, but had different delivery types, R
    // and E. The type decides the status they return to.
    item(60, "000010", 2, "13", "2600000001", "R");
    item(61, "000010", 1, "13", "2600000001", "E");
    ASSERT_TRUE(TControleEntregasController::EstornaItensTroca("01", "2600000001", true));
    EXPECT_EQ(linhas("STATUS = '13'"), 0);
    // The three fixture items are left out because item 51 also has status 01 and quantity 2. R
    // comes back as status 01 and E as 02, each with its own quantity.
    EXPECT_EQ(linhas("IDENTREGAI NOT IN (51, 52, 53) AND STATUS = '01' AND TIPOENTREGA = 'R' AND QUANTIDADE = 2"), 1);
    EXPECT_EQ(linhas("IDENTREGAI NOT IN (51, 52, 53) AND STATUS = '02' AND TIPOENTREGA = 'E' AND QUANTIDADE = 1"), 1);
    item(62, "000010", 1, "13", "2600000002", "R");
    ASSERT_TRUE(TControleEntregasController::EstornaItensTroca("01", "2600000002", false));
    // Five rows remain: the three of the fixture and the two recreated for the first exchange.
    // Item 62 is gone and nothing replaced it.
    EXPECT_EQ(linhas("1 = 1"), 5) << "without recreating, the item only goes";

    // The in-use mark is written in the caller's transaction and leaves it running.
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // The controller receives no connection, so the transaction is opened on the shared one. If
    // the marking committed by itself, InTransaction would be false afterwards and the caller
    // could no longer undo its own work.
    cn->StartTransaction({});
    EXPECT_TRUE(TControleEntregasController::MarcaEntregaEmUso("01", 5, true));
    EXPECT_TRUE(cn->InTransaction());
    cn->Commit({});
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSOPOR FROM ENTREGAC").toString(), "ADMIN");
    EXPECT_TRUE(TControleEntregasController::MarcaEntregaEmUso("01", 5, false));
    // COALESCE accepts either NULL or an empty text as a released mark.
    EXPECT_EQ(banco.valor("SELECT COALESCE(REGISTROEMUSOPOR, '') FROM ENTREGAC").toString(), "");
    // There is no header 99, so no row can be marked and the call reports false.
    EXPECT_FALSE(TControleEntregasController::MarcaEntregaEmUso("01", 99, true));
}
