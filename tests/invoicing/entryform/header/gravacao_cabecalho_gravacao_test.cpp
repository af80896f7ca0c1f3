#include "gravacao_cabecalho_fixture.h"

#include "core/db/sql_query.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_gravacao_cabecalho_gravacao_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class GravacaoCabecalho : public GravacaoCabecalhoTeste {
protected:
    // The city the clerk chose for services rendered outside the branch's.
    static std::shared_ptr<TMunicipionfse> cidadeEscolhida()
    {
        auto cidade = std::make_shared<TMunicipionfse>();
        cidade->SetUf(QStringLiteral("GO"));
        cidade->SetCodcidade(QStringLiteral("5208707"));
        return cidade;
    }
};

// A new header gets the next generator value above the branch's greatest
// order, is saved not billed with its audit row, and the clerk moves on to
// its items with the new order shown.
TEST_F(GravacaoCabecalho, NovoCabecalhoGanhaNumeroAcimaDoMaiorDaFilial)
{
    digitarCabecalhoNovo();
    gravacao().BtOkCabClick();

    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '51' "
                     "AND CODPEDIDO = '00000151' AND FATURADO = 'N' AND CODOPER = '007' "
                     "AND CODVENDEDOR = '0012' AND CODCLIENTE = '00000001' AND USUARIO = 'JOAO'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 2);
    EXPECT_EQ(banco.valor("SELECT CHAVE FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'").toString(),
              QStringLiteral("015100000151000000 01V0012").remove(QLatin1Char(' ')));
    EXPECT_EQ(visao.Texto("CodPedido"), QStringLiteral("00000151"));
    EXPECT_EQ(motor->Quadro().OpcaoCab(), QStringLiteral("C"));
    EXPECT_TRUE(motor->Quadro().PedidoSelecionado());
    ASSERT_TRUE(motor->PedidoC().has_value());
    EXPECT_EQ(motor->PedidoC()->GetCodpedido(), QStringLiteral("00000151"));
    EXPECT_THAT(visao.cliques, ElementsAre("BtDown"));
}

// A purchase return whose taxes are typed by hand is warned about, and the
// header is saved all the same.
TEST_F(GravacaoCabecalho, DevolucaoDeCompraComImpostosManuaisAvisaEGrava)
{
    banco.executar("UPDATE PARANF SET INFORMAIMPOSTOSDEVOLUCAO = 'S'");
    banco.executar("UPDATE CDOPERC SET DEVCMP = 'S' WHERE CODOPER = '007'");
    // The client returns goods to the supplier it stands for.
    banco.executar("UPDATE CLIENTE SET CODFORNEC = 'F1' WHERE CODCLIENTE = '00000001'");
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F1', 'F', '00000001')");
    digitarCabecalhoNovo();
    gravacao().BtOkCabClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(),
                HasSubstr("Você está informando uma operação de devolução de compra e os seus impostos"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000151'"), 1);
}

// Without automatic numbering the typed number is saved as it is.
TEST_F(GravacaoCabecalho, SemNumeracaoAutomaticaGravaONumeroDigitado)
{
    banco.executar("UPDATE PARAFAT SET NUMERARPEDAUTO = 'N'");
    digitarCabecalhoNovo();
    visao.textos["CodPedido"] = QStringLiteral("00000077");
    gravacao().BtOkCabClick();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000077'"), 1);
    EXPECT_EQ(banco.valor("SELECT GEN_ID(G_CODPEDIDO, 0) FROM RDB$DATABASE").toInt(), 120);
}

// A failure at any companion row of the header undoes the header too: no
// order, no audit row, no service city; the clerk finds the header as typed.
TEST_F(GravacaoCabecalho, FalhaNumaLinhaCompanheiraNaoDeixaNada)
{
    // Each companion table refuses its row when the session names it.
    banco.executar("CREATE EXCEPTION E_FALHA_INJETADA 'falha injetada'");
    for (const char* tabela : {"MOVLOG", "MUNICIPIONFSE"})
        banco.executar(QStringLiteral("CREATE TRIGGER FALHA_%1 FOR %1 BEFORE INSERT AS BEGIN "
                                      "IF (RDB$GET_CONTEXT('USER_SESSION', 'FALHA') = '%1') THEN "
                                      "EXCEPTION E_FALHA_INJETADA; END")
                           .arg(QLatin1String(tabela)));
    for (const char* tabela : {"MOVLOG", "MUNICIPIONFSE"}) {
        SCOPED_TRACE(tabela);
        TSQLQuery falha(cn.get());
        falha.SQL() << QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA', '%1') FROM RDB$DATABASE")
                           .arg(QLatin1String(tabela));
        falha.Open();
        falha.Close();
        visao.textos.clear();
        emBrasilia();
        visao.textos["chkTodosServMesmoMunic"] = QStringLiteral("S");
        visao.textos["cbxForaMunicipio"] = QStringLiteral("S");
        motor->GravacaoCab().DefinirMunicipioNFSeCab(cidadeEscolhida());
        digitarCabecalhoNovo();
        dialogos.limpar();

        gravacao().BtOkCabClick();

        ASSERT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_THAT(dialogos.textos().first().toStdString(),
                    HasSubstr("Ocorreu um erro durante a gravação do cabeçalho:\r"));
        EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("falha injetada"));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVLOG"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM MUNICIPIONFSE"), 0);
        EXPECT_EQ(motor->Quadro().OpcaoCab(), QStringLiteral("I"));
        EXPECT_EQ(visao.Texto("CodPedido"), QString());
        EXPECT_FALSE(cn->InTransaction());
    }
}

// The city chosen for services rendered outside the branch's city is kept
// with the header, in the same run; none chosen, the header is refused.
TEST_F(GravacaoCabecalho, CidadeDoServicoForaDoMunicipioGravadaComOCabecalho)
{
    emBrasilia();
    motor->GravacaoCab().DefinirCodCidadeFilial(QStringLiteral("5300108"));
    visao.textos["chkTodosServMesmoMunic"] = QStringLiteral("S");
    visao.textos["cbxForaMunicipio"] = QStringLiteral("S");
    digitarCabecalhoNovo();
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Habilitada a tributação fora do município.\rPorém não "
                                                              "foi informada a cidade onde o serviço foi prestado.")));
    EXPECT_EQ(visao.foco, QStringLiteral("btnMunicipio"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);

    motor->GravacaoCab().DefinirMunicipioNFSeCab(cidadeEscolhida());
    gravacao().BtOkCabClick();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MUNICIPIONFSE WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '51' "
                     "AND CODPEDIDO = '00000151' AND UF = 'GO' AND CODCIDADE = '5208707'"),
              1);
}

// A service order of a branch in "DF" whose services are all in its own
// city asks before the place is fixed; No leaves it unsaved.
TEST_F(GravacaoCabecalho, ServicoNoProprioMunicipioPerguntaAntesDeGravar)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO) "
                   "VALUES ('070', 'SERVICO', '1', '5933', 'S')");
    emBrasilia();
    visao.textos["chkTodosServMesmoMunic"] = QStringLiteral("S");
    visao.textos["cbxForaMunicipio"] = QStringLiteral("N");
    banco.executar("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00007', 'BRASILIA', 'DF') "
                   "MATCHING (CODCIDADE)");
    motor->GravacaoCab().DefinirCodCidadeFilial(QStringLiteral("00007")); // the question names the branch's own city
    digitarCabecalhoNovo();
    visao.textos["CodOper"] = QStringLiteral("070");
    dialogos.responder(false);
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Atenção!\r\rAo gravar o cabeçalho do pedido, o município de prestação do "
                                           "serviço não poderá mais ser alterado!\rMunicípio: BRASILIA / DF\r\r"
                                           "O campo 'Alíq ISS' do serviço será zerado, pois a alíquota será "
                                           "determinada pela prefeitura.\r\rDeseja continuar?")));
    EXPECT_EQ(visao.foco, QStringLiteral("cbxForaMunicipio"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);

    dialogos.responder(true);
    gravacao().BtOkCabClick();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MUNICIPIONFSE"), 0);
}

// The supervisor window, closed without a release.
class SupervisorAusente : public IDialogosDigEmNf {
public:
    SupervisorAusente() { Registro<IDialogosDigEmNf>::registrar(this); }
    ~SupervisorAusente() override { Registro<IDialogosDigEmNf>::registrar(nullptr); }
    bool SenhaAlcada() override { return false; }
};

// Return fields left empty in inclusion are asked about: Yes goes back to
// them; No, with the sales-return release on and no supervisor release,
// leaves the header unsaved.
TEST_F(GravacaoCabecalho, DevolucaoNaoInformadaPergunta)
{
    banco.executar("UPDATE PARANF SET SENHADEVVENDA = 'S'");
    banco.executar("UPDATE PARATLM SET CODOPERPRONTAENTREDEV = (SELECT FIRST 1 CODOPER FROM CDOPERC)");  // its return fields are open
    digitarCabecalhoNovo();
    visao.Mostrar(QStringLiteral("TipoPedidoDevol"), true);
    visao.Mostrar(QStringLiteral("CodPedidoDevol"), true);
    visao.textos["CodPedidoDevol"] = QStringLiteral("00000099");
    dialogos.responder(true);
    gravacao().BtOkCabClick();
    EXPECT_EQ(visao.foco, QStringLiteral("TipoPedidoDevol"));

    SupervisorAusente supervisor;
    dialogos.limpar();
    dialogos.responder(false);
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Tipo de pedido de devolução ou o código do pedido de "
                                                              "devolução não foram informados.\rDeseja informá-los?"),
                                               QStringLiteral("Usuário ou senha não informados.")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);
}

// Each refusal of the save shows its message, focuses its field and writes
// nothing.
TEST_F(GravacaoCabecalho, RecusasNaoGravam)
{
    struct Caso {
        const char* campo;
        const char* valor;
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {"CodOper", "999", "Operação não cadastrada ou inválida.\rVerifique o tipo de operação ou as permissões do usuário.",
         "CodOper"},
        {"CodCliente", "", "Código do cliente não pode ficar em branco.", "CodCliente"},
        {"CodVendedor", "0099", "Vendedor não cadastrado!", "CodVendedor"},
        {"DescontoVlr", "-1,00", "O desconto em valor não pode ser negativo.", "DescontoVlr"},
        {"CodVendedor2", "0098", "Vendedor não cadastrado!", "CodVendedor2"},
        {"TipoVenda", "0005", "Tipo de venda não cadastrado ou desativado.", "TipoVenda"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        visao.textos.clear();
        digitarCabecalhoNovo();
        visao.textos[QLatin1String(c.campo)] = QString::fromUtf8(c.valor);
        dialogos.limpar();
        gravacao().BtOkCabClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(visao.foco, QLatin1String(c.foco));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);
    }
}

// Changing the client in alteration rewrites the client of every item of
// the order.
TEST_F(GravacaoCabecalho, TrocaDoClienteNaAlteracaoReescreveOsItens)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO, ESTADOENT, TIPOCLIENTE, "
                   "PESSOA_FJ, CGCCPF, INSCEST) VALUES ('00000002', 'JOSE', 'S', 'N', 'SP', 'SP', '1', 'F', "
                   "'11144477735', '')");
    banco.executar("UPDATE PEDIDOC SET CODCLIENTE = '00000001', CODOPER = '007', CODVENDEDOR = '0012'");
    for (int id : {1, 2})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "CODCLIENTE, ID_ITEM) VALUES ('01', '51', '00000150', '00001', '0000', "
                                      "'00000001', %1)")
                           .arg(id));
    ASSERT_TRUE(gravacao().FMontaSqlPedidoC("1", "51", digEmNf::CodPedido(QStringLiteral("00000150"))));
    gravacao().PMostraDadosCab();
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("A"));
    visao.desabilitados = {QStringLiteral("CodOper"), QStringLiteral("CodPedido")};  // as alteration leaves them
    visao.textos["CodCliente"] = QStringLiteral("00000002");
    visao.textos["DataPedido"] = QStringLiteral("19/12/2026");

    gravacao().BtOkCabClick();

    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000150' AND CODCLIENTE = '00000002'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE CODCLIENTE = '00000002'"), 2);
    EXPECT_EQ(banco.valor("SELECT ACAO FROM MOVLOG").toString(), QStringLiteral("Alteração"));
    EXPECT_THAT(visao.cliques, ElementsAre());
}

}  // namespace

namespace {

// A value complement keeps its original invoice; a complement of ICMS only
// keeps none and goes straight to billing after its header is saved.
TEST_F(GravacaoCabecalho, ComplementoGuardaANotaOriginalConformeOTipo)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, NOTACOMPLEMENTOVALOR) "
                   "VALUES ('030', 'COMPLEMENTO VALOR', 'C', '5102', 'S', 1)");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, NOTACOMPLEMENTOVALOR) "
                   "VALUES ('031', 'COMPLEMENTO ICMS', 'C', '5102', 'S', 0)");
    const std::tuple<const char*, const char*, const char*, const char*> casos[] = {
        {"030", "00000151", "000123", "BtDown"}, {"031", "00000152", "", "BtFatCab"}};
    for (const auto& [operacao, pedido, nota, botao] : casos) {
        SCOPED_TRACE(operacao);
        visao.textos.clear();
        visao.cliques.clear();
        digitarCabecalhoNovo();
        visao.textos["CodOper"] = QLatin1String(operacao);
        visao.textos["EdtNotaComplemento"] = QStringLiteral("000123");
        visao.textos["edSerieNfOrigem"] = QStringLiteral("1");
        gravacao().BtOkCabClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre());
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(NUMNFORIGCOMPL, '') FROM PEDIDOC WHERE CODPEDIDO = '%1'")
                                  .arg(QLatin1String(pedido)))
                      .toString(),
                  QLatin1String(nota));
        EXPECT_THAT(visao.cliques, ElementsAre(QLatin1String(botao)));
    }
    EXPECT_EQ(banco.valor("SELECT SERIENFORIGEM FROM PEDIDOC WHERE CODPEDIDO = '00000151'").toString(),
              QStringLiteral("1"));
}

// The return order named by the header, by the operation's kind of return.
TEST_F(GravacaoCabecalho, DadosDaDevolucao)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, DEVOLUCAOVARIOSPEDIDOS, DEVVENDA) "
                   "VALUES ('040', 'DEVOLUCAO VARIOS', '4', '1202', 'S', 'S', 'S')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, DEVCMP) "
                   "VALUES ('041', 'DEVOLUCAO COMPRA', '2', '5202', 'S', 'S')");
    struct Caso {
        const char* operacao;
        const char* tipo;
        const char* numero;
        const char* tipoGravado;
        const char* numeroGravado;
    };
    const Caso casos[] = {
        {"007", "51", "00000099", "51", "00000099"},
        {"007", "", "00000099", "", ""},
        {"040", "", "00000099", "VP", "00000099"},
        {"041", "", "00000088", "01", "00000088"},
    };
    int pedido = 151;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao + std::string(" ") + c.tipo);
        visao.textos.clear();
        visao.desabilitados.clear();
        motor->GravacaoCab().DefinirCodPedidoDevolucao({});
        digitarCabecalhoNovo();
        visao.textos["CodOper"] = QLatin1String(c.operacao);
        visao.textos["TipoPedidoDevol"] = QLatin1String(c.tipo);
        visao.textos["CodPedidoDevol"] = QLatin1String(c.numero);
        visao.textos["edSerieNfOrigem"] = QStringLiteral("2");
        // Several-orders and purchase returns have no return type field.
        const bool semTipo = QLatin1String(c.operacao) != QLatin1String("007");
        visao.Mostrar(QStringLiteral("TipoPedidoDevol"), !semTipo);
        visao.Mostrar(QStringLiteral("CodPedidoDevol"), true);
        visao.textos["CodPedido"] = QStringLiteral("%1").arg(pedido, 8, 10, QLatin1Char('0'));
        cn->ExecutarEmTransacao([&] { gravacao().PGravaCamposPedidoC(QStringLiteral("I")); });
        const QString onde = QStringLiteral(" FROM PEDIDOC WHERE CODPEDIDO = '%1'").arg(pedido++, 8, 10, QLatin1Char('0'));
        EXPECT_EQ(banco.valor("SELECT COALESCE(TIPOPEDIDODEVOLUCAO, '')" + onde).toString(), QLatin1String(c.tipoGravado));
        EXPECT_EQ(banco.valor("SELECT COALESCE(CODPEDIDODEVOLUCAO, '')" + onde).toString(),
                  QLatin1String(c.numeroGravado));
    }
    EXPECT_EQ(banco.valor("SELECT SERIENFORIGEM FROM PEDIDOC WHERE CODPEDIDO = '00000153'").toString(),
              QStringLiteral("2"));
}

}  // namespace

namespace {

// Another station saves the number this one drew before its insert: the
// header takes the next free number and is saved without the clerk doing
// anything.
TEST_F(GravacaoCabecalho, NumeroTomadoPorOutraEstacaoPassaAoProximo)
{
    banco.executar("CREATE TRIGGER OUTRA_ESTACAO FOR PEDIDOC BEFORE INSERT AS BEGIN "
                   "IF (NEW.CODPEDIDO = '00000151' AND NEW.USUARIO = 'JOAO') THEN "
                   "IN AUTONOMOUS TRANSACTION DO "
                   "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, USUARIO) "
                   "VALUES ('01', '51', '00000151', 'ANA'); END");
    digitarCabecalhoNovo();
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(visao.Texto("CodPedido"), QStringLiteral("00000152"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000152' AND USUARIO = 'JOAO'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000151' AND USUARIO = 'ANA'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVLOG"), 1);
}

// Without automatic numbering a number already saved is replaced by the
// next free one before the save.
TEST_F(GravacaoCabecalho, NumeroRepetidoSemNumeracaoAutomaticaPassaAoProximoLivre)
{
    banco.executar("UPDATE PARAFAT SET NUMERARPEDAUTO = 'N'");
    digitarCabecalhoNovo();
    visao.textos["CodPedido"] = QStringLiteral("00000150");
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Pedido já cadastrado.")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000151'"), 1);
}

}  // namespace

namespace {

// The branch "01" with its taxpayer number.
class SessaoComCnpj : public SessaoDeTeste {
public:
    SessaoComCnpj() : SessaoDeTeste(QStringLiteral("01")) {}
    QString CnpjFilial() override { return QStringLiteral("11222333000181"); }
};

// A sales return, with item-by-item returns, to a client that carries the
// branch's own taxpayer number is told about once saved.
TEST_F(GravacaoCabecalho, DevolucaoParaOCnpjDaFilialAvisa)
{
    SessaoComCnpj filialComCnpj;
    banco.executar("UPDATE PARANF SET USADEVOLUCAOPORITEM = 1");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, DEVVENDA) "
                   "VALUES ('080', 'DEVOLUCAO VENDA', '4', '1202', 'S', 'S')");
    banco.executar("UPDATE CLIENTE SET PESSOA_FJ = 'J', CGCCPF = '11.222.333/0001-81', INSCEST = 'ISENTO'");
    digitarCabecalhoNovo();
    visao.textos["CodOper"] = QStringLiteral("080");
    gravacao().BtOkCabClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O cliente da devolução está configurado com o CNPJ/CPF da filial!  \rNesta "
                                           "condição, serão apresentados pedidos de ECF, NFC-e e CF-e/SAT\rde todos os "
                                           "cliente e não gerará crédito.")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODOPER = '080'"), 1);
    Registro<ISessaoAtual>::registrar(&sessao);
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_gravacao_cabecalho_gravacao_test
