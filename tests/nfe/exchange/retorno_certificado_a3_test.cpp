#include "nfe/exchange/retorno_certificado_a3.h"

#include "support/banco_teste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The signer's console output read for the failures of a smart-card
// certificate: only for branches that sign with one, only the line after
// "Erro Fatal".

namespace teste_nfe_exchange_retorno_certificado_a3_test {

namespace {

class RetornoCertificadoA3 : public TesteComConexao {
protected:
    QTemporaryDir pasta;
    // The run the answers belong to.
    TEstadoAssinaturaA3 estado;

    QString mensagem(const QByteArray& Saida, const char* A3 = "S")
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CERTIFICADOA3) VALUES ('01', '%1') "
                                      "MATCHING (CODEMPRESA)")
                           .arg(QLatin1String(A3)));
        const QString resposta = pasta.filePath(QStringLiteral("temp_retorno_loterps_9.xml"));
        QFile f(resposta + QStringLiteral(".txt"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(Saida);
        f.close();
        return TTrataRetornoCertificadoA3(cn.get(), resposta, QStringLiteral("01")).RetornaMensagem(&estado);
    }
};

TEST_F(RetornoCertificadoA3, FalhasConhecidasDoCartao)
{
    struct Caso {
        const char* saida;
        int codigo;
    };
    for (const Caso& c : {Caso{"Erro Fatal\r\nThe operation was canceled by the user.\r\n", 1},
                          Caso{"inicio\nErro Fatal\nCertificado digital não encontrado\n", 2},
                          Caso{"Erro Fatal\nKeyset not found\n", 2},
                          Caso{"Erro Fatal\nFalha na etapa de assinatura do XML\n", 3},
                          Caso{"Erro Fatal\nErro de SSL na conexão\n", 3},
                          Caso{"Erro Fatal\nTempo esgotado\n", 0},
                          Caso{"The operation was canceled by the user.\n", 0}}) {
        SCOPED_TRACE(c.saida);
        EXPECT_EQ(mensagem(c.saida), TTrataRetornoCertificadoA3::MensagemPorCodigo(c.codigo));
    }
    EXPECT_TRUE(estado.FalhaAssinaturaA3);
    // Only a failed signature is recorded: a missing card is not.
    estado = {};
    EXPECT_EQ(mensagem("Erro Fatal\nKeyset not found\n"), TTrataRetornoCertificadoA3::MensagemPorCodigo(2));
    EXPECT_FALSE(estado.FalhaAssinaturaA3);
    // A branch without an A3 certificate never gets one of these messages.
    EXPECT_EQ(mensagem("Erro Fatal\nThe operation was canceled by the user.\n", "N"), QString());
    EXPECT_EQ(TTrataRetornoCertificadoA3::CodigoMensagem(TTrataRetornoCertificadoA3::MensagemPorCodigo(2)), 2);
    EXPECT_EQ(TTrataRetornoCertificadoA3::CodigoMensagem(QStringLiteral("outra")), 0);
}

}  // namespace

}  // namespace teste_nfe_exchange_retorno_certificado_a3_test
