// F9 on a shown order: the order prints on the order layout to the printer
// the clerk chose, and the page matches the stored one.
#include "invoicing/entryform/destino_impressao_falso.h"
#include "gravacao_cabecalho_fixture.h"

#include "core/funcoes/relogio.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/item_bo.h"
#include "support/impressao_texto_teste.h"
#include "support/tabulacao_teste.h"

#include <QFile>
#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_impressao_pedido_test {

using ::testing::ElementsAre;

namespace {

// Tests share one stored order, 00000150, which set-up gives two items, a total and a print
// layout. The base class has to supply the order's row, because set-up only updates it; the item
// rows added here carry the same number, so header and lines belong together.
class ImpressaoPedido : public GravacaoCabecalhoTeste {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the steps below already use its database, connection
        // and motor.
        GravacaoCabecalhoTeste::SetUp();
        // The shown order's sale reaches the stock as the program's does.
        TEstoqueBO::destruirInstancia();
        // The shared pointer gets a deleter that does nothing, because the instance belongs to
        // TEstoqueBO. With the default deleter, the last item to let go would delete it, and
        // destruirInstancia would then destroy it a second time.
        TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
            return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
        });
        banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)");
        banco.executar("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', "
                       "'SP') MATCHING (CODCIDADE)");
        // There is no WHERE, so whichever customer the order names ends up with a city and a
        // state.
        banco.executar("UPDATE CLIENTE SET CODCIDADE = '00001'");
        prepararImpressaoEmTexto(banco, cn.get());
        // The total must agree with the items inserted below: 10 x 1.5 = 15 and 80 x 0.25 = 20,
        // together 35.
        banco.executar("UPDATE PEDIDOC SET CODOPER = '007', CODVENDEDOR = '0012', TOTALPEDIDO = 35 "
                       "WHERE CODPEDIDO = '00000150'");
        produto("000001", "PARAFUSO SEXTAVADO 10MM");
        produto("000002", "ARRUELA LISA");
        item(1, "000001", 10, 1.5);
        item(2, "000002", 80, 0.25);
        // The counter numbers the fields in call order, from 1 for CAMPOLIVRE1 to 13 for Fim. A
        // field inserted between two others moves the later ones along by itself.
        int p = 0;
        campo({.posicao = ++p, .nome = "CAMPOLIVRE1", .coluna = 20, .rotulo = " PEDIDO DE VENDA "});
        campo({.posicao = ++p, .nome = "Pedido", .linha = 1, .tipo = "A", .rotulo = "Pedido:", .tabela = "PedidoC",
               .campo = "CODPEDIDO"});
        campo({.posicao = ++p, .nome = "Cliente", .coluna = 20, .tipo = "A", .rotulo = "Cliente:",
               .tabela = "Cliente", .campo = "NOME"});
        // The fields with produto "S" make up the item line, and only the first of them gives a
        // linha. Start plus size leaves two columns between neighbours: the description takes 8 +
        // 24 = 32 and the quantity starts at 34, which ends at 42 before the price at 44.
        campo({.posicao = ++p, .nome = "Codigo", .produto = "S", .linha = 2, .tipo = "A", .tabela = "PEDIDOI",
               .campo = "CODPROD"});
        campo({.posicao = ++p, .nome = "DESCRICAO AVULSA", .produto = "S", .coluna = 8, .tamanho = 24});
        campo({.posicao = ++p, .nome = "Quantidade", .produto = "S", .coluna = 34, .tamanho = 8, .decimais = 2,
               .tipo = "A", .tabela = "PedidoI", .campo = "QUANTIDADE"});
        campo({.posicao = ++p, .nome = "Valor Unitario", .produto = "S", .coluna = 44, .tamanho = 8,
               .decimais = 2});
        campo({.posicao = ++p, .nome = "Total Item", .produto = "S", .coluna = 54, .tamanho = 10, .decimais = 2});
        campo({.posicao = ++p, .nome = "Avanço Produtos"});
        campo({.posicao = ++p, .nome = "Total Pedido", .linha = 1, .coluna = 44, .tamanho = 10, .decimais = 2,
               .rotulo = "TOTAL:"});
        campo({.posicao = ++p, .nome = "Extenso 1", .linha = 1, .tamanho = 40});
        campo({.posicao = ++p, .nome = "CAMPOLIVRE FIM", .linha = 1});
        campo({.posicao = ++p, .nome = "Fim", .impresso = "N", .linha = 1});
        // This field stands apart from the counter, at position 90, so adding fields above does
        // not renumber it.
        campo({.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 5});
        motor->Quadro().DefinirNivelAcesso(QStringLiteral("3"));
    }
    void TearDown() override
    {
        relogio::fixar(QDateTime());
        GravacaoCabecalhoTeste::TearDown();
        // The pointers handed to the items never own the stock object, so it has to be destroyed
        // explicitly here.
        TEstoqueBO::destruirInstancia();
        // The stock provider is static and would outlive this test, so an empty one replaces it
        // for the tests that follow.
        TItemBO::DefinirEstoque({});
    }

    void produto(const char* Cod, const char* Descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, TIPOPROD, "
                                      "CODTRIBUT00) VALUES ('%1', '%2', 'UN', 0, 'R', '000')")
                           .arg(QLatin1String(Cod), QLatin1String(Descricao)));
        banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(QLatin1String(Cod)));
    }
    // The marker %2 stands twice in the statement, so Id becomes both SEQUENCIA and ID_ITEM.
    // QString::arg writes the doubles with a decimal point whatever the locale, which SQL needs:
    // 0.25 stays 0.25.
    void item(int Id, const char* Prod, double Quantidade, double Preco)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE, "
                                      "PRECOUNIT, DESCONTOVLR, CANCELADO, UNIDADESAIDA) VALUES ('01', '51', "
                                      "'00000150', '00000001', '%1', '0000', %2, '', '', %2, 0, %3, %4, 0, 'N', "
                                      "'UN')")
                           .arg(QLatin1String(Prod))
                           .arg(Id)
                           .arg(Quantidade)
                           .arg(Preco));
    }
    void campo(const CampoTabulacao& c) { inserirCampo(cn.get(), QStringLiteral("TABULAPD"), c); }

    // The clerk consults order 00000150: its header and items are shown.
    void mostrarPedido()
    {
        // ASSERT_TRUE leaves only this helper when it fails; the calling test still runs on, with
        // a failure already recorded.
        ASSERT_TRUE(gravacao().FMontaSqlPedidoC("01", "51", digEmNf::CodPedido(QStringLiteral("00000150"))));
        motor->Quadro().VoltaConsCab();
        ASSERT_TRUE(motor->Quadro().PedidoSelecionado());
    }
    // The page file of the run, in the program folder.
    std::string paginas()
    {
        // A file that cannot be opened gives an empty string, so a missing page and an empty one
        // look the same to the caller.
        QFile f(banco.pasta().arquivo(QStringLiteral("filepage1.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    // Declared before its registration, the fake is built first and destroyed last, so the
    // registry never points at a dead object.
    DestinoImpressaoFalso destino;
    Registro<IDialogosDigEmNf>::Substituicao registrado{&destino};
};

// Two items on one page: header, the item lines, the total and the amount in
// words; the form is back in the header, in consultation.
TEST_F(ImpressaoPedido, F9ImprimeOPedidoMostradoIgualAoArquivoGuardado)
{
    mostrarPedido();
    motor->Quadro().BtImpClick();

    EXPECT_THAT(destino.opcoes, ElementsAre("PEDIDO51"));
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    QFile esperado(QStringLiteral(MOVANTA_DADOS_TESTE "/invoicing/entryform/dados/pedido51_dois_itens.txt"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    // Both files are opened without the Text flag, so line ends and encoding are compared byte for
    // byte.
    EXPECT_EQ(paginas(), esperado.readAll().toStdString());
    QFile impressora(banco.pasta().arquivo(QStringLiteral("saida.prn")));
    EXPECT_TRUE(impressora.open(QIODevice::ReadOnly) && impressora.size() > 0);
    EXPECT_EQ(motor->Quadro().OpcaoCab(), QStringLiteral("C"));
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Consulta"));
    EXPECT_FALSE(motor->Quadro().EmItens());
    EXPECT_FALSE(visao.Habilitado("BtOkCab"));
}

// A cancelled destination prints nothing.
TEST_F(ImpressaoPedido, DestinoCanceladoNaoImprime)
{
    // The answer has to be in place before the click, which asks for the destination.
    destino.destino = QStringLiteral("C");
    mostrarPedido();
    motor->Quadro().BtImpClick();
    EXPECT_THAT(destino.opcoes, ElementsAre("PEDIDO51"));
    EXPECT_EQ(paginas(), std::string());
    // Here the file must not exist at all, a stricter check than the empty page above.
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(QStringLiteral("saida.prn"))));
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_impressao_pedido_test
