/*
 * Drives the NFS-e component path from end to end against a test database, with a scripted
 * component standing in for the city hall. An issue starts from a sale's invoice key, passes
 * through TNFSEACBRController and the component, and ends in rows of LOTENFSE and COMPLNFSE and in
 * the number and ISS figures of NFSAIDC. Tests set the scripted answers before calling, then
 * compare the message, the rows, the dialogs shown and what the component received. Cancellation,
 * consultation and the billing services run over the same data.
 */
#include "nfse/engine/component/nfse_acbr_controller.h"

#include "access/sessao/sessao.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "nfse/engine/component/enviar_nfse.h"
#include "nfse/engine/registrar_nfse.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/nfse_componente_roteirizado.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The component path: each issue attempt recorded with its batch, the ISS
// figures taken from the city hall's answer, cancellation and consultation.

namespace teste_nfse_engine_component_nfse_acbr_controller_test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives each test one branch in Uberaba with a certificate, one company as customer and one
// invoice, 00000123 series A, worth 250 with two service items. Tests change single columns of
// these rows to reach their case.
class ControladorNFSe : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The certificate object is shared by the process, so it is dropped before and after each
        // test; a test that changes NFECERT must not meet one loaded earlier.
        TCertificadoDigitalBO::destruirInstancia();
        banco.executar("CREATE SEQUENCE G_NUMERORPS01");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', 'UBERABA', "
                       "'MG', '3170107')");
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '998877', RAZAOSOCIAL = "
                       "'PRESTADORA LTDA', ESTADO = 'MG', CODCIDADE = '00010' WHERE CODEMPRESA = '01'");
        // The series NF and type 1 given here are the ones that come back in the expected batch,
        // cancellation and consultation strings.
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, SERIERPS, TIPORPS, TIPOAMBIENTE) VALUES "
                       "('01', 6, 'NF', '1', '2')");
        banco.executar("INSERT INTO PARAFAT (CLIENTEAV) VALUES ('99999999')");
        banco.executar("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, SERIECERTIFICADO) VALUES ('01', 'OUTRA', "
                       "'5A3F')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF, ESTADO, RETEMISS) VALUES "
                       "('00000007', 'TOMADORA SA', 'J', '11222333000181', 'MG', 'N')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'CONSERTO')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000011', 'INSTALACAO')");
        banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO, "
                       "ALIQUOTAISS) VALUES ('3170107', '0107-01', '01.07', 5)");
        // Only product 000010 is tied to an activity code; 000011 has none, and the invoice is
        // still issued with both.
        banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE, CODMUNICIPIO, "
                       "CODIGOLISTASERVICO) VALUES ('000010', '0107-01', '3170107', '01.07')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TOTALNF, "
                       "TOTALISS, BASEISS, ALIQUOTASISS) VALUES ('01', '00000123', 'A', '00000007', 'VP', "
                       "'00000055', 250, 12.5, 250, '5,00')");
        banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, QUANTIDADE, "
                       "PRECOUNIT, DESCONTOVLR, ALIQISS, CODPEDIDO, TIPOPEDIDO) VALUES ('01', '00000123', 'A', "
                       "'000010', 1, '0000', 2, 100, 0, 5, '00000055', 'VP')");
        // The price has three decimals on purpose: 2 x 100 + 50.004 is 250.004, while the invoice
        // total is stored as 250, so the tests see the rounding.
        banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, QUANTIDADE, "
                       "PRECOUNIT, DESCONTOVLR, ALIQISS, CODPEDIDO, TIPOPEDIDO) VALUES ('01', '00000123', 'A', "
                       "'000011', 2, '0000', 1, 50.004, 0, 5, '00000055', 'VP')");
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        // The sale carries just the invoice's key: branch, number and series. Items, customer and
        // totals reach the component from the tables filled above.
        venda.vCabecalho = std::make_shared<TPedidoc>();
        venda.vCabecalho->SetCodempresa(QStringLiteral("01"));
        venda.Numnf = QStringLiteral("00000123");
        venda.Serie = QStringLiteral("A");
    }
    void TearDown() override
    {
        TCertificadoDigitalBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // Runs one issue attempt with a new controller and returns its message, where empty means the
    // NFS-e was issued. The number is copied out only when the caller passes a pointer.
    QString transmitir(QString* Numero = nullptr)
    {
        QString numero;
        QString mensagem;
        TNFSEACBRController(cn.get()).TransmiteNFSeACBR(venda, numero, mensagem);
        if (Numero)
            *Numero = numero;
        return mensagem;
    }
    // Sums up each recorded attempt in batch order as status, RPS number, RPS series, NFS-e number
    // and count of complement rows. For example, 5|1|NF|2026000042|1 is an issued one and
    // 0|1|NF||1 a failed one.
    QStringList lotes()
    {
        QStringList l;
        for (int lote = 1; lote < 50; ++lote) {
            // COALESCE is needed because joining a null makes the whole SQL text null, and a
            // failed attempt, which has no NFS-e number, would then be skipped like a batch that
            // does not exist.
            const QVariant status = banco.valor(
                QStringLiteral("SELECT STATUS || '|' || NUMERORPS || '|' || SERIERPS || '|' || COALESCE(NUMERONFSE, "
                               "'') || '|' || (SELECT COUNT(*) FROM COMPLNFSE C WHERE C.LOTE = L.LOTE) FROM LOTENFSE "
                               "L WHERE LOTE = %1")
                    .arg(lote));
            if (!status.isNull())
                l << status.toString();
        }
        return l;
    }
    // No filter is needed, since the fixture has a single invoice; a null number reads as an empty
    // string.
    QString numeroNFSe() { return banco.valor("SELECT COALESCE(NUMERONFSE, '') FROM NFSAIDC").toString(); }

    TVendaNF venda;
    DialogosRoteirizados dialogos;
};

TEST_F(ControladorNFSe, SemCertificadoOuSemComponenteFicaUmaTentativaFalha)
{
    // A certificate serial of 0 counts as not configured, so the attempt stops before the
    // component is called.
    banco.executar("UPDATE NFECERT SET SERIECERTIFICADO = '0'");
    {
        // The inner block matters: the scripted component is registered only while this object
        // lives, and the second attempt below needs it gone.
        NfseComponenteRoteirizado componente;
        EXPECT_EQ(transmitir(), QStringLiteral("Ocorreu o seguinte problema na transmissão da NFS-e:\r\nO ambiente "
                                               "de emissão de NFS-e não está configurado para essa filial.\rNão "
                                               "será possível prosseguir com a emissão."));
        EXPECT_TRUE(componente.emitidas.empty());
    }
    // With a certificate but no component registered nothing is issued.
    banco.executar("UPDATE NFECERT SET SERIECERTIFICADO = '5A3F'");
    EXPECT_EQ(transmitir(),
              QStringLiteral("Ocorreu o seguinte problema na transmissão da NFS-e:\r\nRotina não implementada!"));
    EXPECT_EQ(numeroNFSe(), QString());
    // One failed row per attempt, each under a batch and RPS number of its own.
    EXPECT_THAT(lotes(), ElementsAre("0|1|NF||1", "0|2|NF||1"));
}

TEST_F(ControladorNFSe, EmissaoGravaONumeroEOsValoresDoISSDaResposta)
{
    // The component must exist before transmitir is called, and its answer is filled in first
    // because the issue reads it within the same call.
    NfseComponenteRoteirizado componente;
    componente.resposta.NumeroNFSe = QStringLiteral("2026000042");
    componente.resposta.CodigoVerificacao = QStringLiteral("AB12");
    componente.resposta.Protocolo = QStringLiteral("PROT9");
    componente.resposta.XmlEnvio = QStringLiteral("<EnviarLoteRpsEnvio/>");
    // The answer carries the rate and ISS value; base and total stay.
    componente.resposta.XmlRetorno = QStringLiteral(
        "<r><ListaNfse><CompNfse><Nfse><InfNfse><ValoresNfse><Aliquota>4.5</Aliquota><ValorIss>11.25</ValorIss>"
        "</ValoresNfse></InfNfse></Nfse></CompNfse></ListaNfse></r>");
    QString numero;
    EXPECT_EQ(transmitir(&numero), QString());
    EXPECT_EQ(numero, QStringLiteral("2026000042"));
    EXPECT_EQ(numeroNFSe(), QStringLiteral("2026000042"));
    // Status 5 marks the issued batch, against 0 for a failed one.
    EXPECT_THAT(lotes(), ElementsAre("5|1|NF|2026000042|1"));
    EXPECT_EQ(banco.valor("SELECT PROTOCOLO || LOTERPSASSINADO FROM COMPLNFSE").toString(),
              QStringLiteral("PROT9<EnviarLoteRpsEnvio/>"));
    // The rate is stored as text with a decimal comma and two places, unlike the numeric totals.
    // The figures agree with each other: 4.5% of 250 is 11.25, replacing the 12.5 that came from
    // the invoice's own 5%.
    EXPECT_EQ(banco.valor("SELECT ALIQUOTASISS FROM NFSAIDC").toString(), QStringLiteral("4,50"));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALISS FROM NFSAIDC").toDouble(), 11.25);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT BASEISS FROM NFSAIDC").toDouble(), 250);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALNF FROM NFSAIDC").toDouble(), 250);

    // What the component was given.
    ASSERT_EQ(componente.emitidas.size(), 1u);
    const TNfseComponente& n = componente.emitidas[0];
    // Each item gives its quantity, description and line total, joined by slashes: 2 x 100 is
    // 200,00 and 1 x 50.004 is rounded to 50,00.
    EXPECT_EQ(n.Discriminacao, QStringLiteral("2 CONSERTO  - R$200,00 /// 1 INSTALACAO  - R$50,00"));
    EXPECT_DOUBLE_EQ(n.ValorServicos, 250);
    EXPECT_EQ(n.ItemListaServico, QStringLiteral("0107"));
    EXPECT_EQ(n.TomadorTipo, TTomadorNfseComponente::JuridicaDoMunicipio);
    EXPECT_EQ(n.TomadorCpfCnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(n.NumeroLote, QStringLiteral("1"));
    ASSERT_EQ(componente.configuracoes.size(), 1u);
    EXPECT_EQ(componente.configuracoes[0].NumeroSerieCertificado, QStringLiteral("5A3F"));
    // The municipality comes from the branch's city row, 00010 in CIDADES, and not from the
    // customer, which has no city here.
    EXPECT_EQ(componente.configuracoes[0].CodigoMunicipio, 3170107);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(ControladorNFSe, NumeroComAlertaEmitidoEErroSemNumeroFalha)
{
    NfseComponenteRoteirizado componente;
    componente.resposta.Alertas << NfseComponenteRoteirizado::mensagem(QStringLiteral("A1"), QStringLiteral("Aviso"));
    // Alerts alone, outside São Paulo, fail the attempt.
    EXPECT_THAT(transmitir().toStdString(), HasSubstr("Código  : A1\nMensagem: Aviso\nCorreção: Corrija\n---------"));
    // The alert is still set in the answer; only the number is new. With a number the attempt
    // counts as issued and the alert no longer fails it.
    componente.resposta.NumeroNFSe = QStringLiteral("77");
    EXPECT_EQ(transmitir(), QString());
    EXPECT_EQ(numeroNFSe(), QStringLiteral("77"));
    EXPECT_THAT(lotes(), ElementsAre("0|1|NF||1", "5|2|NF|77|1"));
    // One dialog for two attempts: the first returned its alert in the message, and only the
    // issued one showed it on screen.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos()[0].toStdString(), HasSubstr("Mensagem: Aviso"));
    // The invoice's ISS figures are kept without an answer to read.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALISS FROM NFSAIDC").toDouble(), 12.5);
}

TEST_F(ControladorNFSe, FalhaAoGravarATentativaNadaDeixaPelaMetade)
{
    NfseComponenteRoteirizado componente;
    componente.resposta.NumeroNFSe = QStringLiteral("2026000042");
    banco.executar("CREATE EXCEPTION E_LOTE_TESTE 'recusado'");
    // The trigger refuses the batch row after the component has already answered with a number, so
    // the failure falls in the middle of the recording.
    banco.executar("CREATE TRIGGER LOTE_TESTE FOR LOTENFSE BEFORE INSERT AS BEGIN EXCEPTION E_LOTE_TESTE; END");
    // A database failure leaves as an exception and not as a message. Neither the complement row
    // nor the invoice's number may survive without the batch row.
    EXPECT_THROW(transmitir(), std::exception);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPLNFSE").toInt(), 0);
    EXPECT_EQ(numeroNFSe(), QString());
}

TEST_F(ControladorNFSe, CancelamentoEConsulta)
{
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS, "
                   "NUMERONFSE, CODIGOVERIFICACAO) VALUES ('01', 40, '15', 'NF', '1', '00000123', 'A', 5, '77', "
                   "'AB12')");
    banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, PROTOCOLO, DT_CRIACAO) VALUES ('01', 40, 'P40', "
                   "'2026-03-10')");
    banco.executar("UPDATE NFSAIDC SET NUMERONFSE = '77'");
    TNFSEACBRController c(cn.get());
    QString mensagem;
    // The batch still has status 5 here, so only the plain sentence comes back; the full summary
    // checked further down needs status 6.
    c.RetornarMensagemCancelamento(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(mensagem, QStringLiteral("NFS-e cancelada com sucesso."));

    NfseComponenteRoteirizado componente;
    componente.respostaCancelamento.Erros << NfseComponenteRoteirizado::mensagem("E1", "Fora do prazo");
    // A refusal is reported in the message and leaves the batch as issued, so the cancellation can
    // be tried again.
    c.CancelarNFSe(QStringLiteral("00000123"), QStringLiteral("A"), mensagem);
    EXPECT_THAT(mensagem.toStdString(), HasSubstr("Ocorreu o seguinte problema no cancelamento da NFS-e: \r\n"));
    EXPECT_EQ(banco.valor("SELECT STATUS FROM LOTENFSE").toInt(), 5);

    // Without this the scripted refusal would be repeated on the next call. The accepted
    // cancellation also empties the message left by the refused one.
    componente.respostaCancelamento.Erros.clear();
    c.CancelarNFSe(QStringLiteral("00000123"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(mensagem, QString());
    EXPECT_EQ(banco.valor("SELECT STATUS FROM LOTENFSE").toInt(), 6);
    // PREFEITURA 6: the component's default cancellation code.
    EXPECT_THAT(componente.cancelamentos, ElementsAre("77|NF|1", "77|NF|1"));
    c.RetornarMensagemCancelamento(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("A"), mensagem);
    // The summary is put together from both rows: date and protocol from COMPLNFSE, the
    // verification code from LOTENFSE. Its lines are parted by a bare carriage return, which has
    // to be kept for the text to match.
    EXPECT_EQ(mensagem, QStringLiteral("    Cancelamento da nota fiscal de serviços eletrônica\r\rData: 10/03/2026\r"
                                       "Protocolo: P40\rMensagem: NFS-e cancelada com sucesso.\rCod. Verificação: "
                                       "AB12"));

    c.ConsultarNFSe(QStringLiteral("00000123"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(mensagem, QString());
    // The consultation goes by the RPS number, series and type of the recorded batch, not by the
    // NFS-e number 77.
    EXPECT_THAT(componente.consultas, ElementsAre("15|NF|1"));
    // An invoice that does not exist raises an exception, unlike a refusal by the city hall, which
    // comes back in the message.
    EXPECT_THROW(c.ConsultarNFSe(QStringLiteral("00000999"), QStringLiteral("A"), mensagem), Exception);
    EXPECT_THROW(c.CancelarNFSe(QStringLiteral("00000999"), QStringLiteral("A"), mensagem), Exception);
}

// One case pairs what the scripted component answers to the cancellation and to the consultation
// with what the user must get: a failure text, a dialog, or neither.
struct CasoCancelamentoFaturamento {
    bool cancelamentoRecusado;
    bool consultaComErro;
    const char* falha;  // empty: the cancellation goes on
    const char* aviso;  // empty: nothing shown
};

class CancelamentoDoFaturamento : public ControladorNFSe,
                                  public ::testing::WithParamInterface<CasoCancelamentoFaturamento> {};

// The billing cancellation reaches the component through the registered
// services: a refusal stops it only when the consultation also reports an
// error; a cancellation done shows its summary.
TEST_P(CancelamentoDoFaturamento, PeloComponente)
{
    const CasoCancelamentoFaturamento& c = GetParam();
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS, "
                   "NUMERONFSE, CODIGOVERIFICACAO) VALUES ('01', 40, '15', 'NF', '1', '00000123', 'A', 5, '77', "
                   "'AB12')");
    banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, PROTOCOLO, DT_CRIACAO) VALUES ('01', 40, 'P40', "
                   "'2026-03-10')");
    banco.executar("UPDATE NFSAIDC SET NUMERONFSE = '77'");
    // The registration has to come before the services are requested below, since the generator is
    // obtained from that registry and not from the controller directly.
    registrarNFSe();
    NfseComponenteRoteirizado componente;
    if (c.cancelamentoRecusado)
        componente.respostaCancelamento.Erros << NfseComponenteRoteirizado::mensagem("E1", "Fora do prazo");
    if (c.consultaComErro)
        componente.respostaConsulta.Erros << NfseComponenteRoteirizado::mensagem("E2", "RPS cancelado? nao");
    const auto gerador = Registro<IServicosNFSe>::exigido().GeradorNFSe(cn.get(), QStringLiteral("01"));
    QString falha;
    try {
        gerador->GerarXMLCancelamentoNFSe(QStringLiteral("77"), QStringLiteral("00000123"), QStringLiteral("A"), {});
    } catch (const EMovanta& e) {
        // The text is kept instead of asserting inside the handler, so a case that expects no
        // failure can compare it with an empty string.
        falha = e.Message();
    }
    if (*c.falha) {
        EXPECT_TRUE(falha.startsWith(QString::fromUtf8(c.falha))) << falha.toStdString();
        // The failure has to carry the reason given for the cancellation itself, not only the one
        // from the consultation that followed.
        EXPECT_THAT(falha.toStdString(), HasSubstr("Fora do prazo"));
    } else {
        EXPECT_EQ(falha, QString());
    }
    if (*c.aviso) {
        ASSERT_EQ(dialogos.textos().size(), 1);
        const QString aviso = dialogos.textos().first();
        EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.aviso))) << aviso.toStdString();
    } else
        EXPECT_TRUE(dialogos.textos().isEmpty());
    // The status depends on the cancellation alone: a refused one leaves 5 even when the
    // consultation was clean and no failure was raised.
    EXPECT_EQ(banco.valor("SELECT STATUS FROM LOTENFSE").toInt(), c.cancelamentoRecusado ? 5 : 6);
}

// Accepted: no failure, a summary with the verification code, status 6. Refused with an error in
// the consultation: the failure is raised and no dialog appears. Refused with a clean
// consultation: neither failure nor dialog, and the batch stays at 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, CancelamentoDoFaturamento,
    ::testing::Values(CasoCancelamentoFaturamento{false, false, "", "Cod. Verificação: AB12"},
                      CasoCancelamentoFaturamento{true, true, "Houve um erro ao cancelar a NFS-e:\r", ""},
                      CasoCancelamentoFaturamento{true, false, "", ""}));

TEST_F(ControladorNFSe, DadosDoISSPorConsultaDeRpsEmModoAssincrono)
{
    banco.executar("UPDATE PARANFSE SET PREFEITURA = 0, USAMODOASSINCRONO = 'S'");
    TNFSEACBRController c(cn.get());
    // The starting values differ from every expected one, so a figure that the reading did not
    // fill in would show up.
    double aliquota = 9, base = 9, liquido = 9, iss = 9;
    bool retido = false;
    c.RetornarDadosISSXml(QStringLiteral("<r><CompNfse><Nfse><InfNfse><Servico><Valores><Aliquota>0.05</Aliquota>"
                                         "<ValorIss>10</ValorIss><BaseCalculo>200</BaseCalculo><ValorLiquidoNfse>190"
                                         "</ValorLiquidoNfse><IssRetido>1</IssRetido></Valores></Servico></InfNfse>"
                                         "</Nfse></CompNfse></r>"),
                          aliquota, retido, base, liquido, iss);
    // The rate arrives as a fraction and is returned as a percentage, 0.05 becoming 5. It fits the
    // other figures: 5% of 200 is 10, which leaves 190 net.
    EXPECT_DOUBLE_EQ(aliquota, 5);
    EXPECT_DOUBLE_EQ(iss, 10);
    EXPECT_DOUBLE_EQ(base, 200);
    EXPECT_DOUBLE_EQ(liquido, 190);
    EXPECT_TRUE(retido);
    // The inner tag is never closed, so the text is not valid XML and the reading raises; the
    // issue path below has to cope with this same answer.
    EXPECT_THROW(c.RetornarDadosISSXml(QStringLiteral("<r><a></r>"), aliquota, retido, base, liquido, iss), Exception);
}

TEST_F(ControladorNFSe, EmModoAssincronoOsValoresDoISSVemDaConsultaDoRpsDestaEmissao)
{
    banco.executar("UPDATE PARANFSE SET PREFEITURA = 0, USAMODOASSINCRONO = 'S', ALIQISSPREFEITURA = 1");
    NfseComponenteRoteirizado componente;
    // A first attempt fails: its batch row names RPS 1.
    componente.resposta.Erros << NfseComponenteRoteirizado::mensagem(QStringLiteral("E1"), QStringLiteral("Recusado"));
    // This failure uses up RPS 1 and leaves a row behind, so the next issue has a different RPS
    // number and a lookup through the recorded batches would pick the wrong one.
    EXPECT_NE(transmitir(), QString());
    // The whole answer is replaced, because the error scripted for the first attempt would
    // otherwise remain next to the new number.
    componente.resposta = {};
    componente.resposta.NumeroNFSe = QStringLiteral("2026000042");
    // The figures are scripted in the consultation only; the issue's own answer carries none, so
    // whatever reaches the invoice came from the consultation.
    componente.respostaConsulta.XmlRetorno = QStringLiteral(
        "<r><CompNfse><Nfse><InfNfse><Servico><Valores><Aliquota>0.04</Aliquota><ValorIss>10</ValorIss><BaseCalculo>"
        "250</BaseCalculo><ValorLiquidoNfse>240</ValorLiquidoNfse><IssRetido>2</IssRetido></Valores></Servico>"
        "</InfNfse></Nfse></CompNfse></r>");
    EXPECT_EQ(transmitir(), QString());
    // The RPS of this issue is consulted, before its batch row exists.
    EXPECT_THAT(componente.consultas, ElementsAre("2|NF|1"));
    EXPECT_EQ(banco.valor("SELECT ALIQUOTASISS FROM NFSAIDC").toString(), QStringLiteral("4,00"));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALISS FROM NFSAIDC").toDouble(), 10);
    // The net value becomes the invoice total: 4% of 250 is 10, and 250 less 10 is 240.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALNF FROM NFSAIDC").toDouble(), 240);
    EXPECT_THAT(lotes(), ElementsAre("0|1|NF||1", "5|2|NF|2026000042|1"));

    // An answer that cannot be read keeps the invoice's figures; the NFS-e
    // the city issued is stored all the same.
    componente.resposta.NumeroNFSe = QStringLiteral("2026000043");
    componente.respostaConsulta.XmlRetorno = QStringLiteral("<r><a></r>");
    EXPECT_EQ(transmitir(), QString());
    EXPECT_EQ(numeroNFSe(), QStringLiteral("2026000043"));
    // The 10 was stored by the previous issue; the unreadable answer neither clears it nor brings
    // back the original 12.5.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALISS FROM NFSAIDC").toDouble(), 10);
    EXPECT_THAT(lotes(), ElementsAre("0|1|NF||1", "5|2|NF|2026000042|1", "5|3|NF|2026000043|1"));
    // The user is told by a dialog that the figures were not updated, while the message stays
    // empty because the issue itself succeeded.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos()[0].toStdString(), HasSubstr("foi emitida, mas os valores do ISS"));
}

TEST_F(ControladorNFSe, TomadorAvulsoEAlertasEmSaoPaulo)
{
    // The invoice now belongs to the walk-in customer, whose code has to equal ClienteAvulso below
    // for the complement to supply the customer's data.
    banco.executar("UPDATE NFSAIDC SET CODCLIENTE = '99999999'");
    const auto nota = TNfsaidcDao(cn.get()).Busca(QStringLiteral("01"), QStringLiteral("00000123"),
                                                  QStringLiteral("A"), true);
    ASSERT_TRUE(nota);
    TEnviarNFSe envio(cn.get(), 0);
    envio.ClienteAvulso = QStringLiteral("99999999");
    TComplnf complemento;
    // The complement is still empty, so there is no document to name and the customer goes as
    // unidentified. Once it holds a CPF and the person type F, the same invoice gives an
    // individual with that document.
    EXPECT_EQ(envio.PreencherNFSe(*nota, &complemento, nullptr, 3, 9).TomadorTipo,
              TTomadorNfseComponente::NaoIdentificado);
    complemento.SetCgccpf(QStringLiteral("12345678909"));
    complemento.SetPessoa_fj(QStringLiteral("F"));
    const TNfseComponente n = envio.PreencherNFSe(*nota, &complemento, nullptr, 3, 9);
    EXPECT_EQ(n.TomadorTipo, TTomadorNfseComponente::PessoaFisica);
    EXPECT_EQ(n.TomadorCpfCnpj, QStringLiteral("12345678909"));

    // In São Paulo the city hall's alerts are only logged.
    NfseComponenteRoteirizado componente;
    componente.resposta.Alertas << NfseComponenteRoteirizado::mensagem("A1", "Aviso");
    // The branch is still in Uberaba, where an alert without a number fails the issue and the
    // result carries text.
    EXPECT_FALSE(envio.EnviarNFSe(*nota, &complemento, nullptr, 9, 3).isEmpty());
    // Changing the code of the branch's city row is enough to switch the rule, and the same envio
    // object follows it on the next call, so the municipality is not kept from the first one.
    banco.executar("UPDATE CIDADES SET CODMUNICIPIO = '3550308'");
    EXPECT_EQ(envio.EnviarNFSe(*nota, &complemento, nullptr, 9, 3), QString());
}

}  // namespace

}  // namespace teste_nfse_engine_component_nfse_acbr_controller_test
