#include "core/sessao/valores_login.h"
#include "gravacao_cabecalho_fixture.h"

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_gravacao_cabecalho_servicos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using digEmNf::CodPedido;

class ServicosCabecalho : public GravacaoCabecalhoTeste {
protected:
    int cidades() const { return banco.valor("SELECT COUNT(*) FROM MUNICIPIONFSE").toInt(); }
    void cidadeGravada()
    {
        banco.executar("INSERT INTO MUNICIPIONFSE (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, UF, CODCIDADE) "
                       "VALUES ('01', '51', '00000150', 'GO', '5208707')");
    }
};

// The place where the services are rendered: kept only for services
// outside the branch's city; an alteration or a deletion removes the
// earlier one.
TEST_F(ServicosCabecalho, MunicipioDoServicoConformeOsCheckboxes)
{
    emBrasilia();
    motor->GravacaoCab().DefinirCodCidadeFilial(QStringLiteral("5300108"));
    struct Caso {
        const char* modo;
        const char* todosNoMunicipio;
        const char* foraMunicipio;
        bool antes;  // a row stored before
        int depois;
    };
    const Caso casos[] = {
        {"I", "S", "N", false, 0},  // all in the branch's own city: nothing stored
        {"I", "S", "S", false, 1},
        {"A", "S", "N", true, 0},  // alteration: the earlier row is removed
        {"A", "S", "S", true, 1},
        {"E", "S", "S", true, 0},
        {"A", "N", "N", true, 0},
        {"I", "N", "N", true, 1},  // inclusion without the check leaves rows alone
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + c.todosNoMunicipio + c.foraMunicipio);
        banco.executar("DELETE FROM MUNICIPIONFSE");
        if (c.antes)
            cidadeGravada();
        motor->GravacaoCab().DefinirMunicipioNFSeCab(nullptr);
        motor->Quadro().DefinirOpcaoCab(QLatin1String(c.modo));
        visao.textos["chkTodosServMesmoMunic"] = QLatin1String(c.todosNoMunicipio);
        visao.textos["cbxForaMunicipio"] = QLatin1String(c.foraMunicipio);
        gravacao().PGravaMunicipioServico("01", CodPedido(QStringLiteral("00000150")), "51");
        EXPECT_EQ(cidades(), c.depois);
    }
    EXPECT_EQ(banco.valor("SELECT CODCIDADE FROM MUNICIPIONFSE").toString(), QStringLiteral("5208707"));
}

// A payment term is disabled only when its register says so.
TEST_F(ServicosCabecalho, CondicaoDePagamentoDesativada)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESATIVADO) VALUES ('001', 'S')");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESATIVADO) VALUES ('002', 'N')");
    EXPECT_TRUE(gravacao().FCondicaoPagamentoDesativada(" 001 "));
    EXPECT_FALSE(gravacao().FCondicaoPagamentoDesativada("002"));
    EXPECT_FALSE(gravacao().FCondicaoPagamentoDesativada("009"));
    EXPECT_FALSE(gravacao().FCondicaoPagamentoDesativada(" "));
}

// A disabled term of a shown order is not shown.
TEST_F(ServicosCabecalho, PrazoDesativadoNaoEMostrado)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESATIVADO) VALUES ('001', 'S')");
    banco.executar("UPDATE PEDIDOC SET CODPRAZO = '001'");
    ASSERT_TRUE(gravacao().FMontaSqlPedidoC("01", "51", CodPedido(QStringLiteral("00000150"))));
    gravacao().PMostraDadosCab();
    EXPECT_EQ(visao.Texto("CodPrazo"), QString());
}

// An order comes from a SAT coupon when it names a coupon of type "56"
// that the branch has.
TEST_F(ServicosCabecalho, ImportadoDeCupomSat)
{
    banco.executar("INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO) VALUES ('01', '900000001', '00000777')");
    ASSERT_TRUE(gravacao().FMontaSqlPedidoC("01", "51", CodPedido(QStringLiteral("00000150"))));
    EXPECT_FALSE(gravacao().FImportadoDeCupomSat());
    const std::tuple<const char*, const char*, bool> casos[] = {
        {"56", "00000777", true}, {"56", "00000778", false}, {"55", "00000777", false}};
    for (const auto& [tipo, codigo, esperado] : casos) {
        motor->PedidoC()->SetTipopedidoimportado(QLatin1String(tipo));
        motor->PedidoC()->SetCodpedidoimportado(QLatin1String(codigo));
        EXPECT_EQ(gravacao().FImportadoDeCupomSat(), esperado) << tipo << codigo;
    }
}

// An imported pre-sale not yet checked blocks billing only while the blind
// check is in use.
TEST_F(ServicosCabecalho, PreVendaNaoConferidaBloqueiaFaturamento)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, STATUSPEDIDO, CONFERIDO) "
                   "VALUES ('01', '55', '00000033', '01', 'N')");
    banco.executar("UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '55', CODPEDIDOIMPORTADO = '00000033' "
                   "WHERE CODPEDIDO = '00000150'");
    ASSERT_TRUE(gravacao().FMontaSqlPedidoC("01", "51", CodPedido(QStringLiteral("00000150"))));
    banco.executar("UPDATE PARAPDV SET USACONFCEGAPDV = 'N'");
    EXPECT_TRUE(gravacao().FValidaConferenciaPreVenda());

    TParametrosBO::destruirInstancia();
    banco.executar("UPDATE PARAPDV SET USACONFCEGAPDV = 'S'");
    EXPECT_FALSE(gravacao().FValidaConferenciaPreVenda());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Pedido não pode ser faturado pois o mesmo não passou "
                                                              "pelo controle de entregas ou não foi conferido.")));
    banco.executar("UPDATE PEDIDOC SET CONFERIDO = 'S' WHERE TIPOPEDIDO = '55'");
    EXPECT_TRUE(gravacao().FValidaConferenciaPreVenda());
    banco.executar("UPDATE PEDIDOC SET CONFERIDO = 'N', STATUSPEDIDO = '09' WHERE TIPOPEDIDO = '55'");
    EXPECT_TRUE(gravacao().FValidaConferenciaPreVenda());
}

// The producer-note dialog of a test: fills the note it is given.
class DialogoNotaProdutor : public IDialogosDigEmNf {
public:
    DialogoNotaProdutor() { Registro<IDialogosDigEmNf>::registrar(this); }
    ~DialogoNotaProdutor() override { Registro<IDialogosDigEmNf>::registrar(nullptr); }
    bool EditarNotaProdutorRural(TNotaProdutoRural& Nota, const QString& Estado) override
    {
        estado = Estado;
        Nota.SetNumNfProdutor(QStringLiteral("4455"));
        Nota.SetSerieNfProdutor(QStringLiteral("1"));
        return true;
    }
    QString estado;
};

// Without a client the producer's note is not opened; with one it is
// edited for the client's state and stored with the header.
TEST_F(ServicosCabecalho, NotaDoProdutorRuralGravadaComOCabecalho)
{
    DialogoNotaProdutor dialogo;
    gravacao().btnContraNotaProdRuralClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Informe o cliente antes de acessar a rotina de \"Contra nota Produto Rural\".")));
    EXPECT_EQ(visao.foco, QStringLiteral("CodCliente"));
    EXPECT_FALSE(motor->GravacaoCab().NotaProdutorRural());

    banco.executar("UPDATE CLIENTE SET ESTADO = 'PR'");
    digitarCabecalhoNovo();
    dialogos.limpar();
    gravacao().btnContraNotaProdRuralClick();
    EXPECT_EQ(dialogo.estado, QStringLiteral("PR"));
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(banco.valor("SELECT NUMNFPRODUTOR FROM CONTRANOTAPRODUTOR WHERE CODEMPRESA = '01' "
                          "AND CODPEDIDO = '00000151' AND TIPOPEDIDO = '51'")
                  .toString(),
              QStringLiteral("4455"));
    EXPECT_FALSE(motor->GravacaoCab().NotaProdutorRural());
    EXPECT_FALSE(visao.Habilitado("btnContraNotaProdRural"));
}

// A counter-note operation cannot save a new header without the
// producer's note: the clerk is told, the note's entry opens at once when
// its button can be used, and the header written after it carries it.
TEST_F(ServicosCabecalho, ContraNotaSemNotaDoProdutorRecusada)
{
    DialogoNotaProdutor dialogo;
    banco.executar("UPDATE CDOPERC SET CONTRANOTAPRODUTOR = 'S' WHERE CODOPER = '007'");
    digitarCabecalhoNovo();
    visao.Habilitar(QStringLiteral("btnContraNotaProdRural"), false);
    gravacao().BtOkCabClick();
    const QString aviso = QStringLiteral(
        "Para emissão de NF-e com tipo de operação configurado para \"Contra nota Produtor Rural\" \rserá necessário "
        "informar os dados da nota do Produto Rural.");
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
    EXPECT_TRUE(dialogo.estado.isNull());  // a disabled button opens nothing
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000151'"), 0);

    // A note with a series but no number is no note.
    motor->GravacaoCab().DefinirNotaProdutorRural(std::make_shared<TNotaProdutoRural>());
    motor->GravacaoCab().NotaProdutorRural()->SetSerieNfProdutor(QStringLiteral("1"));
    visao.Habilitar(QStringLiteral("btnContraNotaProdRural"), true);
    dialogos.limpar();
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
    EXPECT_EQ(motor->GravacaoCab().NotaProdutorRural()->GetNumNfProdutor(), QStringLiteral("4455"));

    dialogos.limpar();
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONTRANOTAPRODUTOR WHERE CODPEDIDO = '00000151'"), 1);
}

// Showing the form offers the sale-type and project fields, the import
// menu of a branch without pre-sales, and exchanges by the user's access.
TEST_F(ServicosCabecalho, MostrarFormulario)
{
    visao.Mostrar(QStringLiteral("TipoVenda"), false);
    gravacao().FormShow();
    EXPECT_TRUE(visao.Visivel("TipoVenda"));
    EXPECT_TRUE(visao.Visivel("BtPesqCodProj"));
    EXPECT_EQ(visao.Texto("ImportarPedidosTipos1"), QStringLiteral("Importar Pedidos (Tipos 51 e 55)"));
    EXPECT_TRUE(visao.Visivel("ImportarOramento1"));
    EXPECT_FALSE(visao.Visivel("ImportarDAVPrvenda1"));
    EXPECT_FALSE(visao.Habilitado("btnTrocas"));  // the test's user has level 0 everywhere

    // ADMIN has every screen, the exchanges' too, without a row of access.
    const QString antes = ValoresLogin().UsuarioLogado;
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    gravacao().FormShow();
    EXPECT_TRUE(visao.Habilitado("btnTrocas"));
    ValoresLogin().UsuarioLogado = antes;
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_gravacao_cabecalho_servicos_test
