// Binding a certificate over a scripted signer program: the program folder
// gets a stand-in that writes the settings file the configuration mode
// writes (or none, as an aborted run). The CNPJ root decides whether the
// settings are stored for the branch and this workstation.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/electronic/amarra_certificado_bo.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_electronic_amarra_certificado_bo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class AmarraCertificado : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TCertificadoDigitalBO::destruirInstancia();
        banco.executar(u"UPDATE FILIAIS SET CGC = '12345678000195' WHERE CODEMPRESA = '01'"_s);
        TSessao::get()->DefineFilial(u"01"_s);
        // The signer stand-in copies the scripted answer, when there is one.
        const QString assinador = TAmarraCertificadoBO::ArquivoAssinador();
        QFile f(assinador);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n[ \"$1\" = config ] || exit 2\nd=$(dirname \"$0\")\n"
                "[ -f \"$d/resposta.ini\" ] && cp \"$d/resposta.ini\" \"$d/QVD_NFe.ini\"\nexit 0\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override { TCertificadoDigitalBO::destruirInstancia(); }
    void resposta(const QByteArray& Texto)
    {
        QFile f(banco.pasta().arquivo(u"resposta.ini"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Texto);
    }
    bool associa(bool A3 = false) { return TAmarraCertificadoBO(TConexao::get()->GetConexao()).AssociaCertificado(A3); }
    int certificados() { return banco.valor(u"SELECT COUNT(*) FROM NFECERT"_s).toInt(); }
};

TEST_F(AmarraCertificado, MesmaRaizDeCnpjGravaSemSenhas)
{
    resposta("[NFe]\r\nnomeCertificado=LOJA TESTE LTDA:12345678000195\r\nsenhaCertificado=segredo\r\n"
             "prazoCertificado=31/12/2027 10:00:00");
    ASSERT_TRUE(associa(true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O certificado foi associado com sucesso ao sistema.\rAgora, "
                                               "prossiga com o faturamento da nota."_s));
    const QString texto = banco.valor(u"SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = '01' AND "
                                      "SERIALHD = '%1'"_s.arg(TSessao::get()->RetornaSerialHD()))
                              .toString();
    EXPECT_TRUE(texto.contains(u"nomeCertificado=LOJA TESTE LTDA:12345678000195"_s));
    EXPECT_TRUE(texto.endsWith(u"prazoCertificado=31/12/2027 10:00:00"_s));
    EXPECT_FALSE(texto.contains(u"segredo"_s));
    EXPECT_EQ(banco.valor(u"SELECT CERTIFICADOA3 FROM NFECERT"_s).toString(), u"S"_s);
    // The settings file does not stay behind.
    EXPECT_FALSE(QFile::exists(TAmarraCertificadoBO::ArquivoConfiguracao()));
}

TEST_F(AmarraCertificado, OutraEmpresaOuSemArquivoNaoGrava)
{
    struct Caso {
        QByteArray resposta;  // empty: the signer writes nothing
        QStringList mensagens;
    };
    const QString alerta = u"O certificado que está sendo configurado possui um CNPJ diferente do CNPJ da filial "
                           "logada.\rPara concluir a operação, cadastre um certificado com o mesmo CNPJ da filial "
                           "logada."_s;
    const QList<Caso> casos = {
        {"[NFe]\r\nnomeCertificado=OUTRA LTDA:99999999000100\r\n", {alerta}},
        {"[NFe]\r\nnomeCertificado=sem cnpj\r\n", {alerta}},
        {{}, {}},
    };
    for (const Caso& c : casos) {
        QFile::remove(banco.pasta().arquivo(u"resposta.ini"_s));
        if (!c.resposta.isEmpty())
            resposta(c.resposta);
        dialogos.limpar();
        EXPECT_FALSE(associa());
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(certificados(), 0);
    }
}

TEST_F(AmarraCertificado, ArquivoDeExecucaoAnteriorNaoEGravado)
{
    // A run aborted earlier left a settings file of the right company; this
    // run writes none, so nothing is stored.
    QFile f(TAmarraCertificadoBO::ArquivoConfiguracao());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NFe]\r\nnomeCertificado=LOJA TESTE LTDA:12345678000195\r\n");
    f.close();
    EXPECT_FALSE(associa());
    EXPECT_EQ(certificados(), 0);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_amarra_certificado_bo_test
