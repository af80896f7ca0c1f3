/*
 * Covers TClassGeraXMLNFSeNL from the signed batch to the stored numbers, and the three ways those
 * numbers can arrive: the batch consultation after an accepted send, the consultation of a single
 * RPS, and a saved answer file. The consultation after the send is reached through a registry,
 * which the fixture fills with a function that looks up the company's generator. Tests script the
 * city, call emite and compare its error text, the requests, the waits, the dialogs and the rows.
 * EmissaoInternaNL switches on the per-branch installation, where a failed send is followed by
 * questions about each RPS instead of the removal of the batch.
 */
#include "nfse/engine/generator/gera_xml_nfse_nl.h"
#include "nfse/engine/generator/despacho_nfse.h"
#include "nfse/engine/processing/processa_nfse_nl.h"
#include "nfse/engine/transmission/transmite_nfse_nl.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "support/esquemas_nfse.h"
#include "emissao_nfse_teste.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The ABRASF 2.04 city's issue end to end: the batch signed through the
// signer stand-in and carried to the fake 2.04 city, its consultation, the
// rounds of a batch the city is still working on, and the cancellation.

namespace teste_nfse_engine_generator_emissao_nfse_nl_test {

namespace {

using ::testing::HasSubstr;

class EmissaoNFSeNL : public TesteEmissaoNFSe {
protected:
    // The status consult that follows an accepted send, as the program
    // registers it.
    Registro<TConsultaSituacaoNFSeNL>::Substituicao consultaSituacao{
        [](TSQLConnection* Conexao, const QString& CodEmpresa, int Lote) {
            // Receives only the company and the batch number, so the consultation works from the
            // stored batch and not from the generator that sent it.
            FRetornaClasseGeraXMLNFSe(Conexao, CodEmpresa)->GerarXMLConsultaSituacao(Lote);
        }};

    void configuraCidade() override
    {
        esquemasNFSe::instalaEsquemasV204(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
        banco.executar("UPDATE FILIAIS SET INDEXIGIBILIDADEISS = '1' WHERE CODEMPRESA = '01'");
        // No address is given in this row, unlike the Campinas one; the addresses are stored by
        // kind of service in PARANFSEWS below.
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, SERIERPS, TIPORPS, OPTANTESIMPLES, "
                       "EXIBIRJANELACERTIFICADO, NATUREZAOPERACAO, REGIMEESPECIALTRIBUTACAO) VALUES ('01', 5, '2', "
                       "'NF', '1', '2', 'N', '50', '6')");
        // The city's addresses: batch send, cancellation, consultation of a
        // batch and of one RPS.
        for (int tipo : {2, 5, 6, 7}) {
            // All four kinds point to the same fake address. The kind also serves as ID, which
            // keeps the four rows distinct.
            TSQLQuery w(cn.get());
            w.SQL() << QStringLiteral("INSERT INTO PARANFSEWS (ID, ID_PREFEITURA, TIPOWEBSERVICE, URLWSHOMOLOGACAO) "
                                      "VALUES (:ID, 5, :TIPO, :URL)");
            w.ParamByName(QStringLiteral("ID")).SetAsInteger(tipo);
            w.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
            w.ParamByName(QStringLiteral("URL")).SetAsString(cidade->urlNFSe204());
            w.ExecSQL();
        }
    }
    // Returns the schema's complaints about a 2.04 document, empty when it is valid, which is why
    // callers compare the result with "".
    static QString errosV204(const QString& Xml)
    {
        auto& e = esquemasNFSe::TEsquemas::instancia();
        return e.erros(Xml.toUtf8(), e.versao2());
    }
    QString emite(int Quantidade) { return TesteEmissaoNFSe::emite<TClassGeraXMLNFSeNL>(Quantidade); }
};

TEST_F(EmissaoNFSeNL, LoteAssinadoEValidoEmitidoNaConsultaQueSegueOEnvio)
{
    ASSERT_EQ(emite(2), QString());

    const QStringList envios = cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps"));
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(errosV204(envios[0]).toStdString(), "");
    // The rate is written as a percentage, 5, and not as the fraction 0.05.
    EXPECT_THAT(envios[0].toStdString(), HasSubstr("<Aliquota>5</Aliquota>"));
    int total = 0;
    // One signature for two RPS: here only the batch is signed, where BH would sign each RPS as
    // well and reach three.
    EXPECT_EQ(assinaturasQueConferem(envios[0].toUtf8(), cidade->clienteCertificado(), total), 1);
    EXPECT_EQ(total, 1);
    const QStringList consultas = cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps"));
    ASSERT_EQ(consultas.size(), 1);
    EXPECT_EQ(errosV204(consultas[0]).toStdString(), "");

    EXPECT_EQ(status(), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = '01' ORDER BY NUMNF"),
              cidade->nfseDoRps(QStringLiteral("1")) + QLatin1Char(',') + cidade->nfseDoRps(QStringLiteral("2")));
    EXPECT_EQ(sincronizacao.fila.size(), 2);
    // The accepted batch is consulted at once; waits begin only when the city answers that it is
    // still processing.
    EXPECT_TRUE(esperas.isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(EmissaoNFSeNL, LoteAindaEmProcessamentoEConsultadoDuasVezesMais)
{
    // In the first case one 3 s wait leads to a second consultation that brings the NFS-e. In the
    // second the city never finishes: three consultations with two waits between them, then status
    // 2 and a notice, but no error.
    const struct {
        QStringList consultas;
        QList<int> esperas;
        QString status;
        bool aviso;
    } casos[] = {
        {{QStringLiteral("processando"), QStringLiteral("ok")}, {3000}, QStringLiteral("5"), false},
        {{QStringLiteral("processando")}, {3000, 3000}, QStringLiteral("2"), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.status.toStdString());
        // Both cases issue the same invoice and RPS, so the rows of the case before have to go.
        // The waits and dialogs accumulate in the fixture and are cleared for the same reason.
        banco.executar("DELETE FROM LOTENFSE");
        banco.executar("DELETE FROM COMPLNFSE");
        banco.executar("DELETE FROM NFSAIDC");
        esperas.clear();
        dialogos.limpar();
        cidade->definirCidade(QStringLiteral("ConsultarLoteRps"), caso.consultas);
        ASSERT_EQ(emite(1), QString());
        EXPECT_EQ(esperas, caso.esperas);
        EXPECT_EQ(status(), caso.status);
        // The notice names the batch the user should consult later, so the expected text is
        // completed with the number found in COMPLNFSE.
        if (caso.aviso)
            EXPECT_THAT(dialogos.textos(),
                        ::testing::ElementsAre(QStringLiteral("Foram efetuadas várias tentativas de consulta do lote.\r"
                                                              "Dentro de alguns minutos, consulte o lote ")
                                               + coluna("SELECT MAX(LOTE) FROM COMPLNFSE")
                                               + QStringLiteral(", através da opção status NFS-e.")));
        else
            EXPECT_TRUE(dialogos.textos().isEmpty());
    }
}

TEST_F(EmissaoNFSeNL, CidadeEmSilencioTresVezesAvisaQueNaoHouveComunicacao)
{
    cidade->definirCidade(QStringLiteral("RecepcionarLoteRps"), {QStringLiteral("silencio")});
    EXPECT_THAT(emite(1).toStdString(),
                HasSubstr("Ao transmitir o lote, o seguinte erro foi encontrado: Não houve comunicação com a "
                          "prefeitura.\rPossibilidades de correção, avaliar:\r1. Se a internet"));
    // Three sends with one 15 s wait for each, where BH makes ten.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).size(), 3);
    EXPECT_EQ(esperas, QList<int>(3, 15000));
    // The batch left, so its RPS can be issued again.
    EXPECT_EQ(status(), QStringLiteral("7"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
}

TEST_F(EmissaoNFSeNL, RecusaDaCidadeGuardaOsErrosEExcluiOLote)
{
    cidade->definirCidade(QStringLiteral("RecepcionarLoteRps"), {QStringLiteral("E160")});
    EXPECT_THAT(emite(1).toStdString(),
                HasSubstr("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi encontrado: "));
    EXPECT_THAT(coluna("SELECT LISTAERROS FROM COMPLNFSE").toStdString(), HasSubstr("Recusa E160 da prefeitura"));
    EXPECT_EQ(status(), QStringLiteral("7"));
    // The consultation follows only an accepted send; after a refusal there is no batch at the
    // city to ask about.
    EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps")).isEmpty());
}

TEST_F(EmissaoNFSeNL, CancelamentoAssinadoCancelaONFSeTambemJaCancelado)
{
    // Two NFS-e are issued so that one can be cancelled normally and the other can meet the
    // "already cancelled" answer.
    ASSERT_EQ(emite(2), QString());
    TClassGeraXMLNFSeNL gerador(cn.get(), QStringLiteral("01"));
    ASSERT_NO_THROW(gerador.GerarXMLCancelamentoNFSe(cidade->nfseDoRps(QStringLiteral("1")), QStringLiteral("00000011"),
                                                     QStringLiteral("A"), QStringLiteral("Erro de digitação")));
    const QStringList pedidos = cidade->documentosNFSe(QStringLiteral("CancelarNfse"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(errosV204(pedidos[0]).toStdString(), "");
    int total = 0;
    EXPECT_EQ(assinaturasQueConferem(pedidos[0].toUtf8(), cidade->clienteCertificado(), total), 1);
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE WHERE NUMERORPS = '1'"), QStringLiteral("6"));
    EXPECT_THAT(coluna("SELECT CANCELXML FROM LOTENFSE WHERE NUMERORPS = '1'").toStdString(), HasSubstr("<DataHora>"));

    // The city answers that the second is cancelled already: " E79 ".
    cidade->definirCidade(QStringLiteral("CancelarNfse"), {QStringLiteral("E79")});
    // The second RPS belongs to invoice 00000012, as the numbering starts at 11. E79 must not
    // surface as an error: the NFS-e is cancelled at the city either way, and the row has to say
    // so.
    ASSERT_NO_THROW(gerador.GerarXMLCancelamentoNFSe(cidade->nfseDoRps(QStringLiteral("2")), QStringLiteral("00000012"),
                                                     QStringLiteral("A"), {}));
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE WHERE NUMERORPS = '2'"), QStringLiteral("6"));
    // A cancelled NFS-e is not sent again.
    gerador.GerarXMLCancelamentoNFSe(cidade->nfseDoRps(QStringLiteral("1")), QStringLiteral("00000011"),
                                     QStringLiteral("A"), {});
    // Three calls but two requests: one for each NFS-e, and none for the repeated cancellation of
    // the first.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("CancelarNfse")).size(), 2);
}

TEST_F(EmissaoNFSeNL, ConsultaDeUmRpsEmiteOLoteQueAindaEsperava)
{
    // Leaves the batch sent but without numbers, status 2, which is the state this consultation is
    // meant to resolve.
    cidade->definirCidade(QStringLiteral("ConsultarLoteRps"), {QStringLiteral("processando")});
    ASSERT_EQ(emite(1), QString());
    ASSERT_EQ(status(), QStringLiteral("2"));
    const int lote = coluna("SELECT MAX(LOTE) FROM COMPLNFSE").toInt();
    // Number, series and type are all that is filled in, as together they identify the RPS to the
    // city; the batch number is passed separately to find the stored rows.
    TObjRPS rps;
    rps.SetNumeroRPS(QStringLiteral("1"));
    rps.SetSerieRPS(QStringLiteral("NF"));
    rps.SetTipoRPS(QStringLiteral("1"));
    TClassGeraXMLNFSeNL gerador(cn.get(), QStringLiteral("01"));
    {
        SCOPED_TRACE("the city does not know it yet: its message is the batch's error");
        cidade->definirCidade(QStringLiteral("ConsultarNfsePorRps"), {QStringLiteral("E10")});
        try {
            gerador.GerarXMLConsultaNfseRps(rps, lote);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_THAT(e.Message().toStdString(), HasSubstr("Recusa E10 da prefeitura"));
        }
        // The failed question moves the batch from 2 to 3, but that is not final: the same
        // question answered "ok" below takes it on to 5.
        EXPECT_EQ(status(), QStringLiteral("3"));
    }
    cidade->definirCidade(QStringLiteral("ConsultarNfsePorRps"), {QStringLiteral("ok")});
    ASSERT_NO_THROW(gerador.GerarXMLConsultaNfseRps(rps, lote));
    const QStringList pedidos = cidade->documentosNFSe(QStringLiteral("ConsultarNfsePorRps"));
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(errosV204(pedidos[0]).toStdString(), "");
    EXPECT_EQ(status(), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = '01'"), cidade->nfseDoRps(QStringLiteral("1")));
    // Only the successful answer queues the invoice, so the two consultations leave one entry.
    EXPECT_EQ(sincronizacao.fila.size(), 1);
}

// Needs no database or city, because the function tested is static and works on text alone.
TEST(RetornoConsultaRpsNL, ListaDoAssinadorViraARespostaDoLayout)
{
    // The signer may return a list where the layout has a single NFS-e. The list element is
    // dropped and only its first CompNfse is kept: from NFS-e 1 and 2, the result holds 1. The
    // namespace of the root stays.
    const QString normal = TclassTransmiteNFSeNL::NormalizaRetornoConsultaRps(
        QStringLiteral("<ConsultarNfseRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse><CompNfse>"
                       "<Nfse>1</Nfse></CompNfse><CompNfse><Nfse>2</Nfse></CompNfse></ListaNfse>"
                       "</ConsultarNfseRpsResposta>"));
    EXPECT_THAT(normal.toStdString(), HasSubstr("<ConsultarNfseRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                                "<CompNfse><Nfse>1</Nfse></CompNfse></ConsultarNfseRpsResposta>"));
    // A console that is no document leaves the signer's answer file alone.
    EXPECT_EQ(TclassTransmiteNFSeNL::NormalizaRetornoConsultaRps(QStringLiteral("Retorno gravado: x.xml")), QString());
}

// Rebuilds a batch from an answer saved on disk, without another send. The file supplies the
// city's side and the generator's own RPS the other, so the invoice has to be added again before
// the file is read.
TEST_F(EmissaoNFSeNL, LoteRefeitoDoArquivoDeConsultaGuardaONFSeDoRps)
{
    ASSERT_EQ(emite(1), QString());
    // The city's batch answer, kept by the user, and the batch's rows lost.
    const QString arquivo = FDiretorioExecutavel() + QStringLiteral("consulta_lote.xml");
    {
        // The inner block ends the file's life, which closes it and writes out its contents before
        // the generator opens the same path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The last answer is the batch consultation, the one that carries the NFS-e; the receipt
        // of the send came before it.
        f.write(cidade->respostasNFSe().last().toUtf8());
    }
    const QString numero = cidade->nfseDoRps(QStringLiteral("1"));
    banco.executar("DELETE FROM LOTENFSE");
    banco.executar("DELETE FROM COMPLNFSE");
    banco.executar("DELETE FROM NFSAIDC");
    TClassGeraXMLNFSeNL gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 1);
    QString numeroNFSe;
    // The number comes back through the second argument, while the return value tells whether the
    // rebuild succeeded; both are checked, along with the absence of an exception.
    ASSERT_NO_THROW(EXPECT_TRUE(gerador.RegerarNFSEdeXML(arquivo, numeroNFSe)));
    EXPECT_EQ(numeroNFSe, numero);
    EXPECT_EQ(status(), QStringLiteral("5"));
    // The three columns are joined into one text: RPS 1, series NF and type 1 give "1NF1".
    EXPECT_EQ(coluna("SELECT NUMERORPS || SERIERPS || TIPORPS FROM LOTENFSE"), QStringLiteral("1NF1"));
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = '01'"), numero);
    // Nothing went to the city again.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).size(), 1);

    // A well-formed answer with no NFS-e in it is rejected like an invalid file, with an exception
    // and not a false return value.
    QFile vazio(FDiretorioExecutavel() + QStringLiteral("vazio.xml"));
    ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
    vazio.write("<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>");
    // Closed by hand, because the object is still alive when its path is read below.
    vazio.close();
    TClassGeraXMLNFSeNL outro(cn.get(), QStringLiteral("01"));
    try {
        outro.RegerarNFSEdeXML(vazio.fileName(), numeroNFSe);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Falha ao regerar RPS: \rO XML informado é inválido."));
    }
}

// The per-branch installation: a batch whose send or consultation failed is
// asked for RPS by RPS at the city, and stays as those answers leave it.
class EmissaoInternaNL : public EmissaoNFSeNL {
protected:
    void SetUp() override
    {
        // Runs first because the steps below build on it: the UPDATE needs the PARANFSE row that
        // configuraCidade inserts.
        EmissaoNFSeNL::SetUp();
        // Turns on the per-branch installation. It is written before FDiretorioXSDNFSe() is asked
        // for its path, since the schema folder depends on this setting.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nInstalacaoInterna=S\n"));
        // This installation keeps its schemas in a folder per branch.
        esquemasNFSe::instalaEsquemasV204(FDiretorioXSDNFSe());
        // The consultation of one RPS goes to the branch's own address.
        TSQLQuery p(cn.get());
        p.SQL() << QStringLiteral("UPDATE PARANFSE SET URLWSHOMOLOGACAO = :URL WHERE CODEMPRESA = '01'");
        p.ParamByName(QStringLiteral("URL")).SetAsString(cidade->urlNFSe204());
        p.ExecSQL();
    }
};

// With "perdido" the city issues the batch but its answer to the send is lost. The questions by
// RPS find both NFS-e, so the issue must end as a success, with no error text and no dialog,
// although the send itself failed.
TEST_F(EmissaoInternaNL, EnvioSemRespostaMasEmitidoTerminaSemErro)
{
    cidade->definirCidade(QStringLiteral("RecepcionarLoteRps"), {QStringLiteral("perdido")});
    EXPECT_EQ(emite(2).toStdString(), "");
    // Three rounds over both RPS, with no early end.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarNfsePorRps")).size(), 6);
    EXPECT_EQ(status(), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = '01' ORDER BY NUMNF"),
              cidade->nfseDoRps(QStringLiteral("1")) + QLatin1Char(',') + cidade->nfseDoRps(QStringLiteral("2")));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// When the questions by RPS do not settle the batch, the user sees the send's error again. An RPS
// the city does not know adds nothing to it; a consultation that breaks adds its own reason after
// a carriage return.
TEST_F(EmissaoInternaNL, RpsNaoEncontradoOuConsultaQueFalhaDevolveOErroDoLote)
{
    const QString erroDoLote = QStringLiteral("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro "
                                              "foi encontrado: ")
                               + QString::fromUtf8(kSemComunicacaoNFSe);
    const struct {
        const char* caso;
        QString consulta;
        bool falhaAoGravar;
        QString depois;
    } casos[] = {
        {"not found", QStringLiteral("E92"), false, QString()},
        {"the consultation fails", QStringLiteral("ok"), true, QStringLiteral("\rErro ao atualizar a nfsaidc!")},
    };
    // Created once, outside the loop, because a second creation under the same name would fail; it
    // has to exist before the trigger that raises it.
    banco.executar("CREATE EXCEPTION E_FALHA_TESTE 'nota recusada'");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        banco.executar("DELETE FROM LOTENFSE");
        banco.executar("DELETE FROM COMPLNFSE");
        banco.executar("DELETE FROM NFSAIDC");
        // The trigger fires on updates alone, so the invoice can still be inserted and only the
        // storing of its number fails. It stays in the database afterwards, which is why this case
        // comes last.
        if (caso.falhaAoGravar)
            banco.executar("CREATE TRIGGER T_FALHA_TESTE FOR NFSAIDC BEFORE UPDATE AS BEGIN EXCEPTION E_FALHA_TESTE; "
                           "END");
        cidade->definirCidade(QStringLiteral("RecepcionarLoteRps"), {QStringLiteral("perdido")});
        cidade->definirCidade(QStringLiteral("ConsultarNfsePorRps"), {caso.consulta});
        // The batch's message once, then the consultation's own reason.
        EXPECT_EQ(emite(1), erroDoLote + caso.depois);
        // The batch is not removed.
        EXPECT_NE(status(), QStringLiteral("7"));
        // Even where the city answered "ok", the refused update must leave the invoice without a
        // number.
        EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
    }
}

// The same rhythm as in the ordinary installation, three consultations with two 3 s waits, and the
// same status 2; the difference is that no notice is shown.
TEST_F(EmissaoInternaNL, LoteEmProcessamentoNaoAvisaOUsuario)
{
    cidade->definirCidade(QStringLiteral("ConsultarLoteRps"), {QStringLiteral("processando")});
    EXPECT_EQ(emite(1), QString());
    EXPECT_EQ(esperas, QList<int>({3000, 3000}));
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps")).size(), 3);
    EXPECT_EQ(status(), QStringLiteral("2"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_nfse_engine_generator_emissao_nfse_nl_test
