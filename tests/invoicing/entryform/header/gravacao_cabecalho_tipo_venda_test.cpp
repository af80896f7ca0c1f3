#include "gravacao_cabecalho_fixture.h"

#include "core/funcoes/excecao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_gravacao_cabecalho_tipo_venda_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TipoVendaCabecalho : public GravacaoCabecalhoTeste {
protected:
    void SetUp() override
    {
        GravacaoCabecalhoTeste::SetUp();
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESATIVADO) VALUES ('000', 'N')");
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO, DESCPERC, VENDAAVISTA) "
                       "VALUES ('0001', 'BALCAO', 1, 0, 'N')");
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO, DESCPERC, VENDAAVISTA) "
                       "VALUES ('0002', 'ATACADO', 1, 5, 'S')");
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO, DESCPERC, VENDAAVISTA) "
                       "VALUES ('0003', 'ANTIGO', 0, 0, 'N')");
    }
};

// The document's movement type follows the operation: "06" for kind "A",
// "51" for every other kind and for no operation at all.
TEST_F(TipoVendaCabecalho, TipoMovSerieOperacaoSegueOTipoDaOperacao)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('008', 'ENTRADA', 'A')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('009', 'OUTRAS', 'B')");
    const std::pair<const char*, const char*> casos[] = {{"008", "06"}, {"007", "51"}, {"009", "51"}, {"", "51"}};
    for (const auto& [operacao, tipo] : casos) {
        SCOPED_TRACE(operacao);
        motor->GravacaoCab().DefinirTipoMovSerieOperacao(QStringLiteral("xx"));
        gravacao().DsCdOpercDataChange(QLatin1String(operacao));
        EXPECT_EQ(motor->GravacaoCab().TipoMovSerieOperacao(), QLatin1String(tipo));
    }
}

// Choosing in the operation lookup fills the code and both CFOPs.
TEST_F(TipoVendaCabecalho, EscolhaNaListaDeOperacoesPreencheOsCampos)
{
    visao.Focar(QStringLiteral("MostraOperacao"));
    gravacao().DsCdOpercDataChange(QStringLiteral("007"));
    EXPECT_EQ(visao.Texto("CodOper"), QStringLiteral("007"));
    EXPECT_EQ(visao.Texto("CFOPCabec"), QStringLiteral("5102"));
    EXPECT_EQ(motor->Cabecalho().TpOperacaoAtual(), QStringLiteral("2"));
}

// A sale type is padded and must be active; a cash-only one accepts only
// the term "000"; a new one proposes its discount.
TEST_F(TipoVendaCabecalho, TipoDeVendaDigitado)
{
    struct Caso {
        const char* tipo;
        const char* prazo;
        bool aceito;
        const char* mensagem;  // nullptr: none
        const char* foco;
    };
    const Caso casos[] = {
        {"1", "001", true, nullptr, ""},
        {"3", "001", false, "Tipo de venda não cadastrado ou desativado.", "TipoVenda"},
        {"2", "001", false, "O tipo de venda do pedido só aceita pagamento à vista. (Prazo \"000\").", "CodPrazo"},
        {"2", "000", true, nullptr, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        visao.textos.clear();
        visao.foco.clear();
        dialogos.limpar();
        visao.textos["TipoVenda"] = QLatin1String(c.tipo);
        visao.textos["CodPrazo"] = QLatin1String(c.prazo);
        EXPECT_EQ(gravacao().TipoVendaExit2(false), c.aceito);
        if (c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_EQ(visao.foco, QLatin1String(c.foco));
    }
    EXPECT_EQ(visao.Texto("TipoVenda"), QStringLiteral("0002"));
    EXPECT_EQ(visao.Texto("MostraTipoVenda"), QStringLiteral("ATACADO"));
    EXPECT_EQ(visao.Texto("DescontoPerc"), QStringLiteral("5,00"));
}

// The second seller is padded, must exist and be active; left with Enter
// it brings its commission.
TEST_F(TipoVendaCabecalho, SegundoVendedor)
{
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0013', 'ANTIGO', 'N', 2)");
    visao.textos["CodVendedor2"] = QStringLiteral("12");
    EXPECT_TRUE(gravacao().CodVendedor2Exit2(false));
    EXPECT_EQ(visao.Texto("CodVendedor2"), QStringLiteral("0012"));
    EXPECT_EQ(visao.Texto("Comissao2"), QStringLiteral("3,00"));
    EXPECT_EQ(visao.Texto("MostraVendedor2"), QStringLiteral("CARLOS"));
    EXPECT_EQ(visao.foco, QStringLiteral("Comissao2"));

    visao.textos["CodVendedor2"] = QStringLiteral("0013");
    EXPECT_FALSE(gravacao().CodVendedor2Exit2(true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Vendedor inativo!")));
    EXPECT_EQ(visao.Texto("CodVendedor2"), QString());

    visao.Habilitar(QStringLiteral("CodVendedor2"), false);
    visao.textos["CodVendedor2"] = QStringLiteral("9999");
    EXPECT_TRUE(gravacao().CodVendedor2Exit2(true));
}

// A seller chosen in either lookup becomes the code with its commission;
// an inactive one is refused and its code emptied; one not found has no
// commission.
TEST_F(TipoVendaCabecalho, VendedorEscolhidoNaLista)
{
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0013', 'ANTIGO', 'N', 2)");
    struct Caso {
        const char* lookup;
        const char* codigo;
        const char* comissao;
    };
    for (const Caso& c : {Caso{"MostraVendedor", "CodVendedor", "Comissao"},
                          Caso{"MostraVendedor2", "CodVendedor2", "Comissao2"}}) {
        SCOPED_TRACE(c.lookup);
        const bool primeiro = QLatin1String(c.lookup) == QLatin1String("MostraVendedor");
        const auto escolher = [&] {
            if (primeiro)
                gravacao().MostraVendedorClick();
            else
                gravacao().MostraVendedor2Click();
        };
        dialogos.limpar();
        visao.textos[c.lookup] = QStringLiteral("0012");
        escolher();
        EXPECT_EQ(visao.Texto(c.codigo), QStringLiteral("0012"));
        EXPECT_EQ(visao.Texto(c.comissao), QStringLiteral("3,00"));

        visao.textos[c.lookup] = QStringLiteral("0013");
        escolher();
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Vendedor desativado.")));
        EXPECT_EQ(visao.Texto(c.codigo), QString());

        visao.textos[c.lookup] = QStringLiteral("0099");
        escolher();
        EXPECT_EQ(visao.Texto(c.codigo), QStringLiteral("0099"));
        EXPECT_EQ(visao.Texto(c.comissao), QStringLiteral("0,00"));
    }
}

// Changing the sale type of a saved order and confirming the header
// reprices its items in the save's run; an item that cannot be priced keeps
// its price and is told to the clerk after the save.
TEST_F(TipoVendaCabecalho, TrocaDoTipoDeVendaRepreciaOsItensEAvisaAsFalhas)
{
    banco.executar("UPDATE PEDIDOC SET CODOPER = '007', CODVENDEDOR = '0012', CODTVENDA = '0001'");
    for (int id : {1, 2})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "CODCLIENTE, ID_ITEM, PRECOUNIT) VALUES ('01', '51', '00000150', '0000%1', "
                                      "'0000', '00000001', %1, 10)")
                           .arg(id));
    gravacao().DefinirPrecoDoItem([](const TPedidoi& Item) {
        if (Item.GetId_Item() == 2)
            throw Exception(QStringLiteral("Sem preço de atacado."));
        return 8.5;
    });
    ASSERT_TRUE(gravacao().FMontaSqlPedidoC("01", "51", digEmNf::CodPedido(QStringLiteral("00000150"))));
    gravacao().PMostraDadosCab();
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("A"));
    visao.desabilitados = {QStringLiteral("CodOper"), QStringLiteral("CodPedido")};  // as alteration leaves them
    visao.textos["DataPedido"] = QStringLiteral("19/12/2026");
    visao.textos["CodPrazo"] = QStringLiteral("000");
    visao.textos["TipoVenda"] = QStringLiteral("0002");

    gravacao().BtOkCabClick();

    EXPECT_EQ(banco.valor("SELECT PRECOUNIT FROM PEDIDOI WHERE ID_ITEM = 1").toDouble(), 8.5);
    EXPECT_EQ(banco.valor("SELECT PRECOUNIT FROM PEDIDOI WHERE ID_ITEM = 2").toDouble(), 10.0);
    EXPECT_EQ(banco.valor("SELECT CODTVENDA FROM PEDIDOC").toString(), QStringLiteral("0002"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não foi possível atualizar o preço dos itens abaixo para o tipo de venda:\r"
                                           "00002 - Sem preço de atacado.")));
}

// Only digits stay in the client code; an empty code empties the name.
TEST_F(TipoVendaCabecalho, CodigoDoClienteSoComDigitos)
{
    visao.textos["CodCliente"] = QStringLiteral("12-a3");
    gravacao().CodClienteChange();
    EXPECT_EQ(visao.Texto("CodCliente"), QStringLiteral("123"));
    visao.textos["MostraCliente"] = QStringLiteral("MARIA");
    visao.textos["CodCliente"] = QStringLiteral("x");
    gravacao().CodClienteChange();
    EXPECT_EQ(visao.Texto("MostraCliente"), QString());
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_gravacao_cabecalho_tipo_venda_test
