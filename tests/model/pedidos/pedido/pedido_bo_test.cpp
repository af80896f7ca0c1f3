// The order business object the screens reach orders through, and the
// city lookups, on the program's shared connection.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pedidos/parceiros/cidades_bo.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "refdata/localidades/cidades.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_pedido_pedido_bo_test {

namespace {

// Drives TPedidoBO and TCidadesBO, reached through their singletons, against a real database.
// Every test starts from one product and one order of type 56 with a single item of quantity 5, of
// which a return row takes back 2. Rows are planted through banco, the business object is called,
// and the outcome is checked either on the objects it returns or by reading the in-use columns
// back. The singletons are destroyed after each test, so the next one starts without their state.
class PedidoBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Branch 01 is the CODEMPRESA of the order rows below and of the keys the tests pass.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFÉ', 'R')");
        // The order starts free, with REGISTROEMUSO 'N' and USADOPOR blank. USUARIO 'ANA' matters
        // to the in-use test, which expects her not to be held up by a mark.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, USUARIO, REGISTROEMUSO, USADOPOR) "
                       "VALUES ('01', '56', '01000123', 'ANA', 'N', '')");
        banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                       "NUMSERIE, CONTRATO, QUANTIDADE) VALUES ('01', '56', '01000123', '000123', '0000', 1, 1, '', '', 5)");
        // Links back to the order through DOCTOORIGEM with TIPODOCTOORIGEM 'ST': 2 of the original
        // 5 were returned, so 3 remain.
        banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                       "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, "
                       "QUANTIDADE, QUANTIDADEORIGEM) VALUES ('01', '51', '00000001', '000123', '0000', 1, 1, '0000', "
                       "'G', '01000123', '', 'ST', 0, 2, 5)");
    }
    void TearDown() override
    {
        // These instances are static and would otherwise survive into the next test, together with
        // whatever they kept from this one.
        TPedidoBO::destruirInstancia();
        TCidadesBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // The in-use columns as the shared connection sees them.
    QStringList uso(const char* Codpedido)
    {
        // Reading on the same connection shows its writes even before a commit, which a second
        // connection might not.
        TSQLQuery q(TConexao::getInstancia()->GetConexao());
        q.SQL() << QStringLiteral("SELECT USADOPOR, REGISTROEMUSO, USUARIOWINDOWS, NOMEMAQUINA, HASHMAQUINA, "
                                  "APLICATIVOUSANDOREGISTRO FROM PEDIDOC WHERE CODPEDIDO = :C");
        q.ParamByName(QStringLiteral("C")).Value = QString::fromLatin1(Codpedido);
        q.Open();
        QStringList r;
        // The bound must match the six selected columns, and the expected lists below follow the
        // order of the SELECT.
        for (int i = 0; i < 6; ++i)
            r << q.Fields(i).AsString();
        q.Close();
        return r;
    }

    // As a fixture member it is constructed before SetUp and destroyed after TearDown, so it
    // outlives the singletons used in between.
    ConexaoDosParametros conexaoParametros;
};

}  // namespace

TEST_F(PedidoBO, LoadsAnOrderWithTheItemsOfTheModeAsked)
{
    TPedidoBO* bo = TPedidoBO::getInstancia();
    EXPECT_EQ(bo, TPedidoBO::get());
    // A code made only of spaces finds no order, and neither does a code that is not in the table;
    // both come back as null.
    EXPECT_FALSE(bo->RetornaPedido(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("   "), {}, 0));
    EXPECT_FALSE(bo->BuscaPedido(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("99999999")));

    const auto completo = bo->BuscaPedido(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"));
    // Stops the test here if the order or its items are missing, since the next line dereferences
    // both.
    ASSERT_TRUE(completo && completo->GetItens());
    EXPECT_DOUBLE_EQ(completo->GetItens()->GetItem(0)->GetQuantidade(), 5);

    // As a SAT coupon brought into another document: what is left of it.
    const auto sat = bo->RetornaPedido(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"), {}, 3);
    ASSERT_TRUE(sat && sat->GetItens());
    // 5 sold less the 2 in PEDIDOIDEVOLUCAO leaves 3, while the plain search above still shows the
    // full 5.
    EXPECT_DOUBLE_EQ(sat->GetItens()->GetItem(0)->GetQuantidade(), 3);
}

TEST_F(PedidoBO, InUseMarkIsSetTrimmedAndCleared)
{
    TSessao* sessao = TSessao::getInstancia();
    TPedidoBO* bo = TPedidoBO::getInstancia();
    // The padding around the name is deliberate: the column must end up holding 'JOAO' alone.
    bo->setaUsadoPor(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"), QStringLiteral("  JOAO "),
                     QStringLiteral("PREVENDA"));
    // The expected machine values are taken from the session itself, so the test does not depend
    // on where it runs. User and computer names are compared in upper case, the session id
    // trimmed.
    EXPECT_EQ(uso("01000123"), (QStringList{QStringLiteral("JOAO"), QStringLiteral("S"),
                                            sessao->RetornaUsuarioWindows().toUpper(),
                                            sessao->RetornaNomeComputador().toUpper(),
                                            sessao->RetornaIdSessao().trimmed(), QStringLiteral("PREVENDA")}));
    // Asking under the name that is in the mark does not exempt the caller here: JOAO still finds
    // the order in use.
    EXPECT_TRUE(bo->PedidoEmUso(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"),
                                QStringLiteral("JOAO")));
    EXPECT_EQ(bo->RetornaUsuarioEmUso(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"),
                                      QStringLiteral("JOAO")),
              QStringLiteral("JOAO"));
    // The user who entered the order never finds it held.
    EXPECT_FALSE(bo->PedidoEmUso(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"),
                                 QStringLiteral("ANA")));

    // Marks an order that is already marked. A blank application name is stored as empty, not as
    // spaces.
    bo->setaUsadoPor(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"), QStringLiteral("JOAO"),
                     QStringLiteral("  "));
    EXPECT_EQ(uso("01000123").last(), QString());

    // A blank user is what releases the order. The application name passed with it is ignored, and
    // its column is cleared with the others.
    bo->setaUsadoPor(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"), QStringLiteral(" "),
                     QStringLiteral("PREVENDA"));
    // Qt treats a null QString and an empty one as equal, so this proves the columns are blank
    // without telling NULL from ''.
    EXPECT_EQ(uso("01000123"), (QStringList{QString(), QStringLiteral("N"), QString(), QString(), QString(), QString()}));
    EXPECT_FALSE(bo->PedidoEmUso(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"),
                                 QStringLiteral("JOAO")));

    // An order that does not exist: nothing written, nothing raised.
    EXPECT_NO_THROW(bo->setaUsadoPor(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("99999999"),
                                     QStringLiteral("JOAO"), {}));
}

TEST_F(PedidoBO, DocumentKindTextsAndKeyChecks)
{
    EXPECT_EQ(TPedidoBO::RetornaDescricaoTipoDocumento(tiposPedido::tdDAVNaoFiscal), QStringLiteral("Pré-Venda"));
    EXPECT_EQ(TPedidoBO::RetornaDescricaoTipoDocumento(tiposPedido::tdNFCe), QStringLiteral("NFCE"));
    // A kind without a text gives an empty string rather than an error, so callers must be ready
    // to show nothing.
    EXPECT_EQ(TPedidoBO::RetornaDescricaoTipoDocumento(tiposPedido::tdSAT), QString());
    EXPECT_EQ(TPedidoBO::RetornaDescricaoTipoDocumentoImportador(3), QStringLiteral("NF"));
    EXPECT_EQ(TPedidoBO::RetornaDescricaoTipoDocumentoImportador(7), QStringLiteral("Pré-Venda"));
    // The importer has its own numbering, in which 0 and 8 have no text and also give an empty
    // string.
    EXPECT_EQ(TPedidoBO::RetornaDescricaoTipoDocumentoImportador(0), QString());
    EXPECT_EQ(TPedidoBO::RetornaDescricaoTipoDocumentoImportador(8), QString());

    TPedidoBO* bo = TPedidoBO::getInstancia();
    // With a blank third key part the answer is false.
    EXPECT_FALSE(bo->NotaProvenienteDeOS(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral(" ")));
    EXPECT_FALSE(bo->PossuiItemAvulso(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123")));
    // No order in the fixture names this one as its import source, so the importer's code is
    // empty.
    EXPECT_EQ(bo->RetornaCodigoPedidoImportador(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123")),
              QString());
}

TEST_F(PedidoBO, RewritesEveryItemOfTheOrder)
{
    TPedidoBO* bo = TPedidoBO::getInstancia();
    auto pedido = bo->BuscaPedido(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"));
    ASSERT_TRUE(pedido);
    // Changes only the object in memory; the table still holds 5 until the items are written.
    pedido->GetItens()->GetItem(0)->SetQuantidade(7);
    bo->AtualizaItensPedido(*pedido);
    // Loads a new object, because the one in hand would show 7 even if nothing had been written.
    const auto relido = bo->BuscaPedido(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"));
    EXPECT_DOUBLE_EQ(relido->GetItens()->GetItem(0)->GetQuantidade(), 7);
}

TEST_F(PedidoBO, CityLookups)
{
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CURITIBA', 'PR')");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'LONDRINA', 'PR')");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00003', 'BLUMENAU', 'SC')");
    TCidadesBO* bo = TCidadesBO::getInstancia();
    EXPECT_EQ(bo->RetornaCidadeEstado(QStringLiteral("00002"), QStringLiteral(" - ")), QStringLiteral("LONDRINA - PR"));
    // An unknown city gives an empty string, not a lone separator.
    EXPECT_EQ(bo->RetornaCidadeEstado(QStringLiteral("99999"), QStringLiteral(" - ")), QString());
    EXPECT_EQ(bo->RetornaCidadesEstado(QStringLiteral("PR"))->Count(), 2);
    // A state without cities gives null instead of an empty list, so the result has to be tested
    // before Count is called.
    EXPECT_FALSE(bo->RetornaCidadesEstado(QStringLiteral("AM")));
    const auto todas = bo->RetornaCidades();
    ASSERT_EQ(todas->Count(), 3);
    // CURITIBA comes first although BLUMENAU precedes it by name, so the full list is not sorted
    // by city name alone.
    EXPECT_EQ(todas->GetItem(0)->GetCidade(), QStringLiteral("CURITIBA"));
    EXPECT_EQ(todas->GetItem(2)->GetEstado(), QStringLiteral("SC"));
}

}  // namespace teste_model_pedidos_pedido_pedido_bo_test
