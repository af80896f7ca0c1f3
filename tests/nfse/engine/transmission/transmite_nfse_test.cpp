/*
 * Checks three things around sending a batch: the settings file written for the signer, the choice
 * of address and environment, and the storing of the answer. The first fixture seeds PARANFSE and
 * NFECERT, constructs TClassTransmiteNFSe and reads the resulting ini file back from a temporary
 * program folder. The second fixture goes the other way, from an ini file on disk to the NFECERT
 * row, through PGravaCertificadoIni. In both directions the passwords must be left out.
 */
#include "nfse/engine/transmission/transmite_nfse.h"

#include "nfse/engine/common/funcoes_nfse.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "platform/ini_file.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/pasta_temporaria.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

// The signer's settings file, the environment and address of a batch, and
// the answer stored with its batch.

namespace teste_nfse_engine_transmission_transmite_nfse_test {

namespace {

class TransmiteNFSe : public TesteComConexao {
protected:
    // The branch is logged in before the program folder moves to one of the
    // test's own.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        pasta_.emplace();
    }

    // A missing key and an empty one both compare equal to QString(), so an empty result alone
    // does not prove that the key is absent from the file.
    QString chave(const char* Nome) const
    {
        return TIniFile(pasta_->arquivo(QStringLiteral("QVD_NFSe.ini"))).ReadString(QStringLiteral("NFe"),
                                                                                 QString::fromLatin1(Nome));
    }

    // The row is stored under the serial OUTRA, and the first test still expects its text to reach
    // the settings file.
    void certificado(const QString& Texto)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO) VALUES ('01', 'OUTRA', "
                                  ":T)");
        q.ParamByName(QStringLiteral("T")).SetAsMemo(Texto);
        q.ExecSQL();
    }

    // Optional so that SetUp decides when the folder changes; a plain member would already switch
    // it while the fixture is being constructed.
    std::optional<PastaProgramaTemporaria> pasta_;
};

TEST_F(TransmiteNFSe, ArquivoDoAssinador)
{
    // The values are picked to be converted: city 1 becomes SP, environment 1 becomes PRD, and the
    // negative timeout -5 is replaced by 30000.
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, TIMEOUT) VALUES ('01', 1, '1', -5)");
    certificado(QStringLiteral("nomeCertificado=EMPRESA\r\nsenhaCertificado=segredo\r\nnomeCSP=CSP\r\n"
                               "proxyURL=http://proxy\r\nproxySenha=segredo-proxy\r\noutra=fica"));
    // Construction alone writes the ini file; the test calls no other method before reading it.
    TClassTransmiteNFSe t(cn.get(), QStringLiteral("01"));
    EXPECT_EQ(chave("nomeCertificado"), QStringLiteral("EMPRESA"));
    // The password never reaches the file.
    EXPECT_EQ(chave("senhaCertificado"), QString());
    EXPECT_EQ(chave("nomeCSP"), QStringLiteral("CSP"));
    EXPECT_EQ(chave("proxyURL"), QStringLiteral("http://proxy"));
    EXPECT_EQ(chave("proxySenha"), QString());
    // Keys the test invents are copied through as well, so the text is filtered by what must be
    // left out and not by a list of known names.
    EXPECT_EQ(chave("outra"), QStringLiteral("fica"));
    EXPECT_EQ(chave("tipoNota"), QStringLiteral("SP"));
    EXPECT_EQ(chave("tipoAmb"), QStringLiteral("PRD"));
    EXPECT_EQ(chave("timeOut"), QStringLiteral("30000"));
    EXPECT_EQ(chave("pastaXSD"), pasta_->arquivo(QStringLiteral("nfse_xsd")));
    EXPECT_EQ(chave("arquivosXSD.lote"),
              QStringLiteral("xmldsig-core-schema_v01.xsd;TiposNFe_v01.xsd;PedidoEnvioLoteRPS_v01.xsd"));
    QFile arquivo(pasta_->arquivo(QStringLiteral("QVD_NFSe.ini")));
    // Masks the group and other read bits and expects neither to be set, since the file holds
    // certificate settings.
    EXPECT_EQ(arquivo.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Searches the whole file, which also covers the proxy password because segredo-proxy begins
    // with the same word.
    EXPECT_FALSE(arquivo.readAll().contains("segredo"));
}

TEST_F(TransmiteNFSe, TextoSemSenhaECidadeNL)
{
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, TIMEOUT) VALUES ('01', 5, '2', 45000)");
    // This text already carries its own section header and has no password line; its nomeCSP is
    // expected not to arrive, while the keys taken from PARANFSE still do.
    certificado(QStringLiteral("[NFe]\r\nnomeCertificado=EMPRESA\r\nnomeCSP=CSP"));
    TClassTransmiteNFSe t(cn.get(), QStringLiteral("01"));
    EXPECT_EQ(chave("nomeCSP"), QString());
    EXPECT_EQ(chave("tipoNota"), QStringLiteral("NL"));
    EXPECT_EQ(chave("tipoAmb"), QStringLiteral("HOM"));
    // A positive timeout is kept as given, in contrast to the -5 of the previous test.
    EXPECT_EQ(chave("timeOut"), QStringLiteral("45000"));
    EXPECT_EQ(chave("arquivosXSD.rps"), QString());
}

TEST_F(TransmiteNFSe, EnderecoAmbienteERetorno)
{
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, URLWSPRODUCAO, URLWSHOMOLOGACAO) VALUES ('01', 0, "
                   "'https://prd', 'https://hom')");
    // Web service type 2 gets a production address of its own but an empty test address, which
    // separates the two failure cases below.
    banco.executar("INSERT INTO PARANFSEWS (ID, ID_PREFEITURA, TIPOWEBSERVICE, URLWSPRODUCAO, URLWSHOMOLOGACAO) "
                   "VALUES (1, 0, 2, 'https://ws2', '')");
    TClassTransmiteNFSe t(cn.get(), QStringLiteral("01"));
    // Type 0 uses the addresses of PARANFSE, with environment 2 choosing the test one and 1 the
    // production one.
    EXPECT_EQ(t.URLWebService(QStringLiteral("2"), 0), QStringLiteral("https://hom"));
    EXPECT_EQ(t.URLWebService(QStringLiteral("1"), 0), QStringLiteral("https://prd"));
    EXPECT_EQ(t.URLWebService(QStringLiteral("1"), 2), QStringLiteral("https://ws2"));
    // An empty address for type 2 throws, and so does type 3, which has no row; neither falls back
    // to the general address of PARANFSE.
    EXPECT_THROW(t.URLWebService(QStringLiteral("2"), 2), Exception);
    EXPECT_THROW(t.URLWebService(QStringLiteral("1"), 3), Exception);

    // Batch 9 does not exist yet, so the lookup throws instead of assuming an environment.
    EXPECT_THROW(t.TipoAmbienteLote(9), Exception);
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, TIPOAMBIENTE, "
                   "NUMERONFSE, NUMNF, SERIENF) VALUES ('01', 9, '1', 'A', '1', 5, '2', '77', '123', 'A')");
    EXPECT_EQ(t.TipoAmbienteLote(9), QStringLiteral("2"));
    EXPECT_EQ(t.TipoAmbienteNFSe(QStringLiteral("77"), QStringLiteral("123"), QStringLiteral("A")), QStringLiteral("2"));
    // Only the invoice number differs from the stored row (124 against 123), so matching the NFS-e
    // number alone is not enough.
    EXPECT_THROW(t.TipoAmbienteNFSe(QStringLiteral("77"), QStringLiteral("124"), QStringLiteral("A")), Exception);

    banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 9)");
    try {
        t.GravaRetornoXML(9, pasta_->arquivo(QStringLiteral("nenhum.xml")), QString());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("O arquivo de RETORNO não foi localizado.\rEste erro")));
    }
    QFile retorno(pasta_->arquivo(QStringLiteral("retorno.xml")));
    retorno.open(QIODevice::WriteOnly);
    retorno.write("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"/>");
    // Closing flushes the buffered text; the method opens the file by name and could otherwise
    // read it incomplete.
    retorno.close();
    t.GravaRetornoXML(9, retorno.fileName(), QString());
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT RETORNOXML FROM COMPLNFSE WHERE LOTE = 9");
    q.Open();
    // The stored answer is not a byte copy: the ABRASF/arquivos part of the namespace is gone,
    // while the rest of the element is unchanged.
    EXPECT_EQ(q.Fields(0).AsString(),
              QStringLiteral("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>"));
}

}  // namespace

namespace {

class CertificadoIniNFSe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        // Read before the program folder moves, so the expected serial comes from the same state
        // as the login.
        serial = TSessao::get()->RetornaSerialHD();
        pasta_.emplace();
    }

    void gravarIni(const QByteArray& Conteudo)
    {
        // WriteOnly truncates the previous text, and the QFile destructor closes the file before
        // the caller goes on to import it. The spelling QVD_NFse.ini differs in case from the name
        // the other fixture reads, which matters on a case-sensitive file system.
        QFile f(pasta_->arquivo(QStringLiteral("QVD_NFse.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(Conteudo);
    }

    QStringList certificados()
    {
        return consultaTeste::coluna(cn.get(), QStringLiteral("SELECT SERIALHD || '=' || TEXTOCERTIFICADO FROM NFECERT "
                                                              "WHERE CODEMPRESA = '01' ORDER BY SERIALHD"));
    }

    QString serial;
    std::optional<PastaProgramaTemporaria> pasta_;
};

TEST_F(CertificadoIniNFSe, GuardaOTextoDoAssinadorSemASenha)
{
    // No file exists at this point, and then an empty one does; both leave NFECERT without a row.
    PGravaCertificadoIni(cn.get(), QStringLiteral("01"));
    EXPECT_TRUE(certificados().isEmpty());
    gravarIni("");
    PGravaCertificadoIni(cn.get(), QStringLiteral("01"));
    EXPECT_TRUE(certificados().isEmpty());

    gravarIni("[NFe]\r\nnomeCertificado=EMPRESA\r\nsenhaCertificado=segredo\r\nproxySenha=segredo\r\n");
    PGravaCertificadoIni(cn.get(), QStringLiteral("01"));
    ASSERT_EQ(certificados().size(), 1);
    // Both password lines and the final line break are dropped before the text is stored under
    // this machine's serial.
    EXPECT_EQ(certificados()[0], serial + QStringLiteral("=[NFe]\r\nnomeCertificado=EMPRESA"));
    gravarIni("[NFe]\r\nnomeCertificado=OUTRA\r\n");
    PGravaCertificadoIni(cn.get(), QStringLiteral("01"));
    // A different text replaces the row of the same serial, so the list still has one entry.
    EXPECT_EQ(certificados(), QStringList{serial + QStringLiteral("=[NFe]\r\nnomeCertificado=OUTRA")});

    // The same text again writes nothing: the row refuses any change now.
    banco.executar("CREATE EXCEPTION E_NFECERT_TESTE 'gravado de novo'");
    // Created only after the two writes above, since it makes every later update of NFECERT fail.
    banco.executar("CREATE TRIGGER T_NFECERT_TESTE FOR NFECERT BEFORE UPDATE AS BEGIN EXCEPTION E_NFECERT_TESTE; END");
    EXPECT_NO_THROW(PGravaCertificadoIni(cn.get(), QStringLiteral("01")));
    gravarIni("[NFe]\r\nnomeCertificado=TERCEIRA\r\n");
    // Proves that the trigger really fires, without which the check for the unchanged text would
    // mean nothing.
    EXPECT_THROW(PGravaCertificadoIni(cn.get(), QStringLiteral("01")), std::exception);
}

}  // namespace

}  // namespace teste_nfse_engine_transmission_transmite_nfse_test
