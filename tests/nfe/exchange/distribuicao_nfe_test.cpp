/*
 * Runs a note's file generation and its mailing on a test database that holds one branch, one
 * customer and one authorised note. The fixture writes those rows and points the mail account at a
 * local fake server; its helpers then call TClassGerarXmlNfe for that note. A test changes rows
 * first and calls the helpers afterwards, because the outcome depends on what the database holds
 * at the time of the call. What counts is the text of the files, the messages the fake server
 * accepted, the dialog texts and the ENVIOEMAIL column.
 */
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/rede/config_mail.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/registro_nfe.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "nfe/troca_teste.h"
#include "params/parametros_bo.h"
#include "rotinas/email_sender.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_smtp_falso.h"
#include "support/sessao_teste.h"

#include <QFile>

#include <gtest/gtest.h>
#include <optional>

// The files an authorised note is handed out as, and its e-mail to the
// customer through a fake mail server.

namespace teste_nfe_exchange_distribuicao_nfe_test {

namespace {

using G = TClassGerarXmlNfe;

// The 44 digits carry the branch's CNPJ 12345678000195, series 001 and number 000000123, in line
// with the NUMNF 00000123 stored by SetUp.
const QString kChaveDist = QStringLiteral("35240512345678000195550010000001231000012340");
// The key fills %1, so the protocol names the same note as COMPLNFE. The first test looks for this
// nProt value in the generated file.
const QString kProtNFe = QStringLiteral(
    "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>%1</chNFe><dhRecbto>"
    "2024-05-10T10:21:00-03:00</dhRecbto><nProt>135240000000001</nProt><digVal>q83xIt3CdVZzJ4ulZ3LM0iLw5xs=</digVal>"
    "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
                                 .arg(kChaveDist);

// The note is stored signed, but with neither a process text nor an authority's answer, so a test
// that needs one of them writes it first.
class DistribuicaoNFe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The parameters are a shared instance. Dropping it makes the next use build it again,
        // with nothing kept from an earlier test.
        TParametrosBO::destruirInstancia();
        sessao_.emplace(QStringLiteral("01"));
        banco.executar("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA TESTE', ESTADO = 'SP' WHERE CODEMPRESA = '01'");
        // Needs the connection opened by the base SetUp, hence an optional filled here and not a
        // plain member.
        troca_.emplace(cn.get());
        ASSERT_TRUE(troca_->valido());
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CONTATO, EMAIL) VALUES ('00000001', 'CLIENTE', '', "
                       "'cliente@exemplo.com')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE) VALUES ('01', '00000123', '1', "
                       "'00000001')");
        // COMPLNFE keeps the series as '01' while NFSAIDC and the calls below say '1'. The tests
        // pass only if the lookup treats both as the same series.
        banco.executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, CHAVEACESSO, "
                                      "NFEASSINADAXML) VALUES ('01', '00000123', '01', 'A', '%1', '<NFe>assinada</NFe>')")
                           .arg(kChaveDist));
        // The fake server's port goes straight into PARACAD; the account saved below sets no port
        // of its own.
        banco.executar(QStringLiteral("UPDATE PARACAD SET PORTACOMUNICACAO = %1").arg(correio.porta()));
        TConfigEmail conta;
        conta.NomeEmpresa = QStringLiteral("Loja");
        conta.De = QStringLiteral("loja@exemplo.com.br");
        conta.Servidor = QStringLiteral("127.0.0.1");
        conta.Autenticado = false;
        conta.SSL = false;
        ASSERT_TRUE(configMail::gravar(conta));
    }
    // The parameters and exchange values belong to the process, not to the fixture, so they are
    // cleared here or the next test would start with them.
    void TearDown() override
    {
        troca_.reset();
        TParametrosBO::destruirInstancia();
        trocaNFe::valores() = {};
    }

    // The distribution file is an argument, so it is written from the current COMPLNFE row before
    // the sending starts.
    bool enviar() { return G::FEnviarEmailNFe(cn.get(), QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("1"),
                                              distribuicao(), false, false); }
    // The path used is the function's return value; what it leaves in arquivo is dropped.
    QString distribuicao()
    {
        QString arquivo;
        return G::FGerarArquivoDistribuicao(cn.get(), QStringLiteral("01"), QStringLiteral("00000123"),
                                            QStringLiteral("1"), arquivo);
    }
    // Has no WHERE clause and so relies on COMPLNFE holding a single row. A column not yet written
    // reads as an empty string.
    QString envioEmail()
    {
        return banco.valor(QStringLiteral("SELECT ENVIOEMAIL FROM COMPLNFE")).toString();
    }

    ServidorSmtpFalso correio;
    DialogosRoteirizados dialogos;
    std::optional<SessaoDeTeste> sessao_;
    std::optional<nfeteste::AmbienteTroca> troca_;
};

// Covers the choice of source: a stored process text is handed out as it is; without one the file
// is put together from the signed note, plus the protocol if the authority's answer holds one.
TEST_F(DistribuicaoNFe, DistributionFileIsTheStoredProcessOrTheNoteWithItsProtocol)
{
    const QString resposta = QStringLiteral("<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                            "<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>104</cStat><xMotivo>Lote "
                                            "processado</xMotivo><cUF>35</cUF><dhRecbto>2024-05-10T10:21:00-03:00"
                                            "</dhRecbto>")
                             + kProtNFe + QStringLiteral("</retEnviNFe>");
    const struct {
        const char* caso;
        QString proc, retorno;
        bool comNota, comProtocolo;
    } casos[] = {
        {"stored process", QStringLiteral("<nfeProc>guardado</nfeProc>"), QString(), false, false},
        {"synchronous answer", QString(), resposta, true, true},
        {"no answer", QString(), QString(), true, false},
    };
    // All cases rewrite the same row. In the second, for example, P is empty and R holds the
    // answer, so the file must contain both the signed note and protocol 135240000000001.
    for (const auto& c : casos) {
        TSQLQuery u(cn.get());
        u.SQL() << QStringLiteral("UPDATE COMPLNFE SET PROTNFEASSINADAXML = :P, RETORNOENVIOXML = :R");
        u.ParamByName(QStringLiteral("P")).SetAsMemo(c.proc);
        u.ParamByName(QStringLiteral("R")).SetAsMemo(c.retorno);
        u.ExecSQL();
        // Local to the pass, so the file is closed before the next pass writes the same name
        // again.
        QFile f(distribuicao());
        EXPECT_TRUE(f.fileName().endsWith(QStringLiteral("/NFE_00000123.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.caso;
        const QString texto = QString::fromUtf8(f.readAll());
        // Compared whole, since a stored process must come back with nothing added, not even an
        // XML declaration.
        if (!c.proc.isEmpty()) {
            EXPECT_EQ(texto, c.proc);
        }
        EXPECT_EQ(texto.contains(QStringLiteral("<NFe>assinada</NFe>")), c.comNota) << c.caso;
        EXPECT_EQ(texto.contains(QStringLiteral("<nProt>135240000000001</nProt>")), c.comProtocolo) << c.caso;
        EXPECT_FALSE(QFile::exists(troca_->arquivoXml(QStringLiteral("NFE_00000123_r.xml"))));
    }
    // The dialogs reach the same file through the exchange's interface.
    const auto antes = Registro<IComunicacaoNFe>::registrar(nullptr);
    // The slot was emptied just above, so the comparison below can succeed only through the
    // implementation registered here.
    registrarComunicacaoNFe();
    // The interface takes the series before the number, the reverse of FGerarArquivoDistribuicao;
    // both are strings, so a swap would compile.
    EXPECT_EQ(Registro<IComunicacaoNFe>::atual()->GerarArquivoDistribuicao(cn.get(), QStringLiteral("01"),
                                                                           QStringLiteral("1"), QStringLiteral("00000123")),
              distribuicao());
    // The registry outlives the test, so the earlier entry is put back.
    Registro<IComunicacaoNFe>::registrar(antes);
    QString danfe;
    G::FGerarArquivoDanfe(cn.get(), QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("1"), danfe);
    QFile d(danfe);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    // This file holds the signed note without a protocol, after a declaration that ends in CR LF.
    // Bytes are compared so that a changed line end shows.
    EXPECT_EQ(d.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<NFe>assinada</NFe>"));
}

TEST_F(DistribuicaoNFe, EachAddressGetsTheNoteOnceAndTheLastOutcomeIsRecorded)
{
    // The register stores the switch as "S"/"N".
    banco.executar("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, EMAIL, ENVIAREMAILNFE) VALUES "
                   "(1, '00000001', 'cliente@exemplo.com', 'S')");
    // With the switch at 'N' this contact must get nothing, while contact 1 repeats the customer's
    // own address. Three addresses thus come down to one message.
    banco.executar("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, EMAIL, ENVIAREMAILNFE) VALUES "
                   "(2, '00000001', 'semnfe@exemplo.com', 'N')");
    ASSERT_TRUE(enviar());
    ASSERT_EQ(correio.mensagens().size(), 1);
    const auto m = correio.mensagens().first();
    EXPECT_FALSE(m.dados.contains("semnfe@exemplo.com"));
    EXPECT_EQ(m.assunto(), QStringLiteral("Nota Fiscal Eletrônica - Número: 00000123"));
    EXPECT_TRUE(m.dados.contains("cliente@exemplo.com"));
    EXPECT_EQ(envioEmail(), QStringLiteral("S"));
    bool homologacao = false;
    for (const auto& p : m.partes())
        homologacao |= QString::fromUtf8(p.conteudo).contains(QStringLiteral("Nota Fiscal Eletrônica em fase de homologação."));
    EXPECT_TRUE(homologacao);

    // The invoice's own recipient goes first; a contact fails after it.
    banco.executar("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, NOME, EMAIL) VALUES ('01', '00000123', '1', "
                   "'DESTINO AVULSO', 'avulso@exemplo.com')");
    // Counts the calls of the replaced sender. The post-increment compares 0 on the first call,
    // which is accepted, and 1 on the second, which is refused.
    int enviados = 0;
    // Takes the place of the registered sender for the rest of the test but still mails through
    // TEmailSender, so the refusal comes from the server.
    const Registro<TEnvioEmailNFe>::Substituicao segundoFalha{
        [&](TSQLConnection* Conexao, const QString& Para, const QString& Assunto, const QString& Corpo,
            const QStringList& Anexos) {
            correio.recusarMensagens(enviados++ > 0);
            const auto remetente = TEmailSender::Create(Conexao);
            remetente->DefinirAssunto(Assunto);
            remetente->DefinirCorpo(Corpo);
            remetente->DefinirAnexos(Anexos);
            return remetente->Enviar(Para, true);
        }};
    EXPECT_FALSE(enviar());
    EXPECT_EQ(enviados, 2);
    // The first sending had recorded "S"; the failure of the last address overwrites it although
    // the first address was served.
    EXPECT_EQ(envioEmail(), QStringLiteral("N"));
    // One message from the first sending and one to the invoice's own recipient; the refused one
    // is not counted.
    ASSERT_EQ(correio.mensagens().size(), 2);
    EXPECT_TRUE(correio.mensagens().last().dados.contains("avulso@exemplo.com"));
    bool nome = false;
    for (const auto& p : correio.mensagens().last().partes())
        nome |= QString::fromUtf8(p.conteudo).contains(QStringLiteral("Sr(a) DESTINO AVULSO"));
    EXPECT_TRUE(nome);
}

TEST_F(DistribuicaoNFe, CustomerWithoutAddressIsWarnedAndNothingIsRecorded)
{
    // No contact and no COMPLNF row exist in this test, so this removes the last address the note
    // could go to.
    banco.executar("UPDATE CLIENTE SET EMAIL = NULL");
    EXPECT_FALSE(enviar());
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("E-mail não pode ser enviado pois o campo não foi informado no cadastro do "
                                         "cliente.")});
    EXPECT_TRUE(correio.mensagens().isEmpty());
    // Still unset, and not "N": an attempt that had no address differs from one that failed.
    EXPECT_EQ(envioEmail(), QString());
}

}  // namespace

}  // namespace teste_nfe_exchange_distribuicao_nfe_test
