// The order import of the entry form on a real database: which orders it
// lists, which it refuses and why, and that only an order that passed
// every check is locked for the user.
#include "importacao_pedido_teste.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "support/estoque_itens_programa.h"
#include "support/lista_inconsistencias_gravada.h"
#include "support/pasta_temporaria.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_imports_importacao_pedido_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Confirma is the OK path: it completes the number, runs the checks and only then locks the order.
// The number is passed by reference, so typing 123 leaves 00000123 in the caller's variable as
// well as in the returned choice.
TEST_F(ImportacaoPedido, NumeroCompletadoEPedidoTravadoSoNoOk)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000123"));
    QString numero = QStringLiteral("123");
    const auto escolha = bo().Confirma(QStringLiteral("01"), QStringLiteral("51"), numero);
    // Stops the test before the empty result is dereferenced below, and prints the messages shown
    // so that the reason for a refusal appears in the log.
    ASSERT_TRUE(escolha) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(numero, QStringLiteral("00000123"));
    EXPECT_EQ(escolha->CodPedido, QStringLiteral("00000123"));
    EXPECT_EQ(escolha->TipoPedido, QStringLiteral("51"));
    EXPECT_EQ(escolha->CodEmpresa, QStringLiteral("01"));
    // The lock is one row in PEDIDOSSELNFVARPED, which was empty before the call.
    EXPECT_EQ(travas(), 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Runs each refusal through the same loop: prepare the rows, confirm order 51/123, then compare
// the single message and the number of locks. A new reason to refuse needs only another entry in
// the table.
TEST_F(ImportacaoPedido, RecusasNaoTravam)
{
    // prepara writes the rows that provoke the refusal, and nome identifies the case when an
    // expectation fails.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"inexistente", [] {}, QStringLiteral("Pedido não localizado!")},
        {"importado",
         [&] {
             pedido(QStringLiteral("51"), QStringLiteral("00000123"));
             // Order 00000900 points back to 51/00000123 through the three IMPORTADO columns. The
             // message quotes 00000900, the order that was generated, not the one being imported.
             banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                           "DATAPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) "
                                           "VALUES ('01', '51', '00000900', '00000001', '2026-12-19', '01', '51', "
                                           "'00000123')"));
         },
         QStringLiteral("Pedido já importado! Número do pedido gerado: 00000900")},
        {"de onde se fez um pedido de serviços",
         [&] {
             pedido(QStringLiteral("51"), QStringLiteral("00000123"));
             // The link runs through the SERVICOS columns here, and the refusal then has another
             // text, without the number of the generated order.
             banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                           "DATAPEDIDO, CODPEDIDOSERVICOS, TIPOPEDIDOSERVICOS, EMPRESAPEDIDOSERVICOS) "
                                           "VALUES ('01', '51', '00000901', '00000001', '2026-12-19', '00000123', "
                                           "'51', '01')"));
         },
         QStringLiteral("Este pedido já foi importado!")},
        {"em uso",
         [&] {
             // The extra columns and values are spliced into the INSERT of pedido() as they stand,
             // so both strings must start with a comma and match in count.
             pedido(QStringLiteral("51"), QStringLiteral("00000123"), QStringLiteral("2026-12-19"), QStringLiteral("S"),
                    QStringLiteral(", REGISTROEMUSO, USADOPOR, USUARIO"), QStringLiteral(", 'S', 'MARIA', 'MARIA'"));
         },
         QStringLiteral("O pedido não poderá ser importado pois está em uso pelo usuário MARIA.")},
        {"de outro usuário",
         [&] {
             pedido(QStringLiteral("51"), QStringLiteral("00000123"));
             // This case starts with one lock row, owned by MARIA, which is why the loop compares
             // counts before and after instead of expecting zero.
             travadoPorOutro(QStringLiteral("00000123"));
         },
         QStringLiteral("O pedido selecionado já foi importado por outro usuário.\rO pedido não poderá ser importado.")},
    };
    for (const Caso& c : casos) {
        // The cases share one database and reuse the same order number, so both tables are emptied
        // first; otherwise the order of one case would collide with or influence the next.
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOSSELNFVARPED"));
        // Drops the shared instance so that nothing it may hold from the previous case's order
        // reaches this one.
        TPedidoBO::destruirInstancia();
        c.prepara();
        // Counted after prepara, so that a lock the case itself inserts is not mistaken for one
        // made by Confirma.
        const int antes = travas();
        dialogos.limpar();
        QString numero = QStringLiteral("123");
        EXPECT_FALSE(bo().Confirma(QStringLiteral("01"), QStringLiteral("51"), numero)) << c.nome;
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem)) << c.nome;
        EXPECT_EQ(travas(), antes) << c.nome;
    }
}

// The last argument of ValidaPedido tells whether the user pressed OK. The same unbilled order of
// type 55 passes both times, and only the call with true adds the warning.
TEST_F(ImportacaoPedido, PedidoNaoFaturadoSoAvisadoNoOk)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000077"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    QString numero = QStringLiteral("77");
    // Leaving the number field: no warning.
    EXPECT_TRUE(bo().ValidaPedido(QStringLiteral("01"), QStringLiteral("55"), numero, false).Ok);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // On OK: warned, and accepted while PARATLM does not refuse.
    EXPECT_TRUE(bo().ValidaPedido(QStringLiteral("01"), QStringLiteral("55"), numero, true).Ok);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Atenção: Pedido não está faturado!")));
}

// Today is 19/12/2026. Of the type 51 orders, 1 is dated the 10th and drops out of the recent
// list, 2 is dated the 18th and stays, 3 was already imported and 4 is not billed. So the recent
// list holds 2, and the full list holds 1 and 2.
TEST_F(ImportacaoPedido, ListaDosDoisUltimosDiasSemImportados)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000001"), QStringLiteral("2026-12-10"));
    pedido(QStringLiteral("51"), QStringLiteral("00000002"), QStringLiteral("2026-12-18"));
    pedido(QStringLiteral("51"), QStringLiteral("00000003"), QStringLiteral("2026-12-19"));
    pedido(QStringLiteral("51"), QStringLiteral("00000004"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    // Also unbilled, like order 4, but of type 55, where that does not keep an order out of the
    // list.
    pedido(QStringLiteral("55"), QStringLiteral("00000005"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    // Marks order 3 as imported. The importing order is itself of type 55, but its date of 1
    // December keeps it out of the recent type 55 list read further down.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                                  "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '55', "
                                  "'00000900', '00000001', '2026-12-01', '01', '51', '00000003')"));
    // Reduces a list to its order numbers, so that a failed comparison prints them readably and
    // the order of the rows is checked too.
    auto codigos = [](const QList<TPedidoImportavel>& l) {
        QStringList c;
        for (const auto& p : l)
            c << p.Codpedido;
        return c;
    };
    auto b = bo();
    EXPECT_THAT(codigos(b.ListaPedidos(QStringLiteral("01"), QStringLiteral("51"), true)),
                ElementsAre(QStringLiteral("00000002")));
    EXPECT_THAT(codigos(b.ListaPedidos(QStringLiteral("01"), QStringLiteral("51"), false)),
                ElementsAre(QStringLiteral("00000001"), QStringLiteral("00000002")));
    const auto pdv = b.ListaPedidos(QStringLiteral("01"), QStringLiteral("55"), true);
    ASSERT_EQ(pdv.size(), 1);
    EXPECT_EQ(pdv.first().Codpedido, QStringLiteral("00000005"));
    EXPECT_EQ(pdv.first().Nome, QStringLiteral("CLIENTE UM"));
    // The flag S comes from operation 600, which pedido() writes on its orders, not from operation
    // 500 with which the import object was built.
    EXPECT_EQ(pdv.first().Atualest, QStringLiteral("S"));
    // Without a branch the list comes back empty and a message is shown. It is the only message
    // expected, so the three listings before it must have been silent.
    EXPECT_THAT(b.ListaPedidos(QString(), QStringLiteral("51"), true), IsEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Filial não pode ficar em branco!")));
}

// The import of services lists only the counter orders no order of
// services was made from, and refuses such an order typed by its number.
TEST_F(ImportacaoPedido, ServicosSoDePedidoDeOndeNenhumFoiFeito)
{
    // Both orders are alike, so the link written next to 00000006 is the only thing that can
    // separate them.
    pedido(QStringLiteral("55"), QStringLiteral("00000005"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    pedido(QStringLiteral("55"), QStringLiteral("00000006"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                                  "CODPEDIDOSERVICOS, TIPOPEDIDOSERVICOS, EMPRESAPEDIDOSERVICOS) VALUES ('01', '51', "
                                  "'00000900', '00000001', '2026-12-19', '00000006', '55', '01')"));
    // With true the object works in services mode, which applies to both the listing and the
    // validation below.
    auto b = bo(true);
    const auto lista = b.ListaPedidos(QStringLiteral("01"), QStringLiteral("55"), true);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.first().Codpedido, QStringLiteral("00000005"));
    // The list leaves order 6 out, but a user can still type its number, so ValidaPedido has to
    // refuse it by itself.
    QString numero = QStringLiteral("6");
    EXPECT_FALSE(b.ValidaPedido(QStringLiteral("01"), QStringLiteral("55"), numero, false).Ok);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Este pedido já foi importado!")));
    numero = QStringLiteral("5");
    EXPECT_TRUE(b.ValidaPedido(QStringLiteral("01"), QStringLiteral("55"), numero, false).Ok);
}

// The serial and stock checks of an order of the entry form that moved
// stock, for an invoice whose operation moves stock too: the serials are
// those of the order's own lines (branch, type and number), and the stock
// comparison can be switched off for the installation.
TEST_F(ImportacaoPedido, SeriesDoProprioPedidoEConferenciaDeEstoque)
{
    // Gives the test its own program folder, into which the installation's ini file is written
    // further down.
    PastaProgramaTemporaria pasta;
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000001', 'SERIADO', "
                                  "'S')"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000002', 'COMUM', "
                                  "'N')"));
    // Writes one line for number 00000123 under a chosen branch and type. The number stays the
    // same on purpose: a query that matched lines by number alone would find the foreign serial
    // product.
    auto linha = [&](const QString& Empresa, const QString& Tipo, const QString& Produto) {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT) VALUES ('%1', '%2', '00000123', "
                                      "'%3', '0000', 1, 1, 1, 10)")
                           .arg(Empresa, Tipo, Produto));
    };
    // pedido() puts operation 600 on the order, and that operation moves stock. This is what makes
    // both the serial check and the stock comparison apply.
    pedido(QStringLiteral("51"), QStringLiteral("00000123"));
    linha(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000002"));
    // Another branch's and another type's order of the same number hold the
    // serial product.
    linha(QStringLiteral("02"), QStringLiteral("51"), QStringLiteral("000001"));
    linha(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("000001"));
    const QString mesmaEmpresa = QStringLiteral(
        "Atenção!\rPara importar um pedido para NF da mesma empresa e baixando estoque,\rcertifique-se de que o Pedido "
        "em questão não esteja faturado ou que o mesmo\rnão tenha baixado estoque.");
    const QString series =
        QStringLiteral("Pedido não pode ser importado, pois o mesmo já atualizou o estoque de produtos com série!");
    // Builds a new import object with operation 600 on each call, unlike bo(), whose operation 500
    // moves no stock. Messages are cleared first, so each expectation sees only the latest
    // validation.
    auto valida = [&] {
        dialogos.limpar();
        QString numero = QStringLiteral("123");
        return TImportacaoPedidoBO(TConexao::get()->GetConexao(), QStringLiteral("600"), false)
            .ValidaPedido(QStringLiteral("01"), QStringLiteral("51"), numero, false)
            .Ok;
    };
    // The refusal must be the stock comparison. Had the serial lines of branch 02 or of type 55
    // been counted, the message about serial products would appear instead.
    EXPECT_FALSE(valida());
    EXPECT_THAT(dialogos.textos(), ElementsAre(mesmaEmpresa));
    // Switches the stock comparison off. The file stays in place for the rest of the test, so the
    // later refusal can come only from the serial check.
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                   QStringLiteral("[Instalacao]\nImpPedidoIgnoraConferenciaEstoque=S\n"));
    EXPECT_TRUE(valida());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Its own serial line refuses it, also while choosing it in the list.
    linha(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000001"));
    EXPECT_FALSE(valida());
    EXPECT_THAT(dialogos.textos(), ElementsAre(series));
    // The same refusal must come when the order is picked from the list, so the object is kept to
    // list the order and then to judge it. The order still appears in the list, as the refusal
    // happens on choosing.
    TImportacaoPedidoBO comEstoque(TConexao::get()->GetConexao(), QStringLiteral("600"), false);
    const auto lista = comEstoque.ListaPedidos(QStringLiteral("01"), QStringLiteral("51"), false);
    ASSERT_EQ(lista.size(), 1);
    dialogos.limpar();
    // True means refused. The second call uses operation 500, which moves no stock, so the same
    // order is accepted there, and the one message left comes from the first call.
    EXPECT_TRUE(comEstoque.RecusaSeriesNaEscolha(lista.first()));
    EXPECT_FALSE(bo().RecusaSeriesNaEscolha(lista.first()));
    EXPECT_THAT(dialogos.textos(), ElementsAre(series));
}

// Validates the same order twice, with the installation's switch off and then on, so the switch
// alone decides the outcome.
TEST_F(ImportacaoPedido, ReceberLiquidadoIgnoradoPelaInstalacao)
{
    PastaProgramaTemporaria pasta;
    // Operation 500 is created without receivables. It is changed to generate them so that the
    // check of the order's own receivables comes into play.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S' WHERE CODOPER = '500'"));
    pedido(QStringLiteral("51"), QStringLiteral("00000123"));
    // The receivable is tied to the order by its origin number, which joins type and number: 51
    // and 00000123 give 5100000123. CODDOCTO adds a final 1 to that.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "SITUACAO) VALUES ('01', '00000001', 'PD', '51000001231', '5100000123', '2')"));
    for (const bool ignora : {false, true}) {
        SCOPED_TRACE(ignora ? "ignored" : "checked");
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nImpPedidoIgnoraReceberLiquidado=%1\n")
                           .arg(ignora ? QStringLiteral("S") : QStringLiteral("N")));
        dialogos.limpar();
        QString numero = QStringLiteral("123");
        const auto v = bo().ValidaPedido(QStringLiteral("01"), QStringLiteral("51"), numero, false);
        // The order is accepted exactly when the switch is on, so the loop variable serves as the
        // expected result.
        EXPECT_EQ(v.Ok, ignora);
        if (!ignora) {
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre(QStringLiteral("Este pedido não pode ser importado.\r\nUm ou mais dos documentos do "
                                                   "contas a receber foi total ou parcialmente liquidado.")));
        }
    }
}

// A Bahia branch of the simple regime that prefers the tax profiles does
// not take an order of a consumer of its state whose product has no
// profile: the products are listed and the number and list emptied. With
// the preference off that check is not made.
TEST_F(ImportacaoPedido, BahiaSimplesNacionalExigePerfilDeImpostoDosItens)
{
    // Records the lists of inconsistencies the import would show, so the test can read them
    // without a window.
    ListaGravada lista;
    EstoqueItensDoPrograma itens;
    RegistrarDocumentosDav();
    // Removes the registered documents when the scope ends, including when a failed ASSERT returns
    // early; otherwise the registration would stay for the tests that follow.
    struct TFim {
        ~TFim() { RemoverDocumentosDav(); }
    } fim;
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('BA', 18) MATCHING (ESTADO)"));
    // From here on the rows build the conditions together: branch and customer both in BA, regime
    // S for the branch, and an operation that prints an invoice and is no return of a sale.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'BA', REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'BA', TIPOCLIENTE = '0', PESSOA_FJ = 'F'"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET IMPRIMENF = 'S', DEVVENDA = 'N'"));
    // A value of 1 turns on the preference for tax profiles; the second half of the test sets it
    // to 0.
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                                  "('01', 'PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL', 'I', 1)"));
    // No tax profile is written for this product, and that is what the check must report.
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000001', 'CANETA', 'R')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, CANCELADO) VALUES ('01', '51', "
                                  "'00000123', '00000001', '000001', '0000', 1, 1, 1, 10, 'N')"));
    pedido(QStringLiteral("51"), QStringLiteral("00000123"));
    // SetUp already chose this branch, but before its state and regime were changed; choosing it
    // again comes after those updates.
    TSessao::get()->DefineFilial(QStringLiteral("01"));

    TImportacaoPedidoBO importacao = bo();
    QString numero = QStringLiteral("123");
    EXPECT_FALSE(importacao.Confirma(QStringLiteral("01"), QStringLiteral("51"), numero));
    // UltimaLimpeza tells the screen which fields to empty after a refusal; here both the number
    // and the list.
    EXPECT_EQ(importacao.UltimaLimpeza(), TImportacaoPedidoBO::TLimpeza::NumeroELista);
    // These two assertions guard the indexing below, which would read past the end if no list had
    // been shown or the list were empty.
    ASSERT_EQ(lista.exibidas.size(), 1) << dialogos.textos().join(u'|').toStdString();
    ASSERT_FALSE(lista.exibidas[0].isEmpty());
    EXPECT_EQ(lista.exibidas[0][0].Codigo, QStringLiteral("000001"));
    EXPECT_EQ(travas(), 0);

    banco.executar(QStringLiteral("UPDATE PARADIVEMP SET CAMPOINTEGER = 0"));
    // Both shared instances have already worked with the value 1. Destroying them makes the next
    // call start from the parameter as it now stands in the table.
    TParametrosBO::destruirInstancia();
    TImpostoBO::destruirInstancia();
    lista.exibidas.clear();
    lista.linhas.clear();
    // Set again because the first call received the variable by reference and may have changed it.
    numero = QStringLiteral("123");
    // The result is left unchecked, since only the profile check is of interest: no list may be
    // shown, and the clearing must not be the one that check causes.
    importacao.Confirma(QStringLiteral("01"), QStringLiteral("51"), numero);
    EXPECT_TRUE(lista.exibidas.isEmpty());
    EXPECT_NE(importacao.UltimaLimpeza(), TImportacaoPedidoBO::TLimpeza::NumeroELista);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_importacao_pedido_bo_test
