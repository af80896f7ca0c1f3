// Wallet kinds and the branches' wallet configurations: which integration
// serves a wallet, the NorvaBank token, and the provider's secrets, which
// never rest in the clear.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/pagamentos/digital/carteira_digital_controller.h"
#include "model/pagamentos/digital/carteiradigital.h"
#include "model/pagamentos/digital/carteiradigital_dao.h"
#include "model/pagamentos/digital/configcarteiradigital.h"
#include "model/pagamentos/digital/configcarteiradigital_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_digital_carteira_digital_test {

namespace {

using Segredo = TConfigcarteiradigital::TipoSegredo;

// Stores wallets and branch configurations in a test database and reads them back through the DAOs
// and the controller. SetUp writes the installation key to the ini file, since secrets are
// scrambled with it, and adds one wallet for each integration plus a token for branch 01 alone. A
// configuration read back gets its token from the branch and the wallet kind together, while its
// secrets stay scrambled in the object and in the table until Segredo is asked for them. TearDown
// must drop the two singletons, or a later test could meet instances made for an earlier database.
class Carteiras : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nChaveCredenciais=4321\n"));
        cn = banco.novaConexao();
        banco.executar(QStringLiteral("INSERT INTO CARTEIRADIGITAL (ID, DESCRICAO, ZEVIRARID, ACBR) VALUES (1, 'NORVA', 1, 0)"));
        banco.executar(QStringLiteral("INSERT INTO CARTEIRADIGITAL (ID, DESCRICAO, ZEVIRARID, ACBR) VALUES (2, 'PIX ACBR', 2, 1)"));
        banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOBLOB) "
                                      "VALUES ('01', 'TOKEN_ZEVIRARID', 'B', 'tok-01')"));
    }
    void TearDown() override
    {
        TCarteiraDigitalController::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // The account text also serves as the id, so it has to be numeric: "3" gives id 3 and account
    // "3". Tests can then look a row up by CONTA and know which configuration it is. The caller
    // owns the object; the DAO calls only borrow it through get().
    std::unique_ptr<TConfigcarteiradigital> configuracao(const char* Filial, int Carteira, const char* Conta)
    {
        auto c = std::make_unique<TConfigcarteiradigital>();
        c->SetId(QString::fromLatin1(Conta).toInt());
        c->SetCodempresa(QLatin1String(Filial));
        c->SetBanco(QStringLiteral("0001"));
        c->SetAgencia(QStringLiteral("1234"));
        c->SetConta(QLatin1String(Conta));
        c->SetIdcarteiradigital(Carteira);
        c->SetChavePix(QStringLiteral("loja@exemplo.com.br"));
        c->SetTaxaDescontoPix(2.5);
        c->SetTimeOut(90000);
        return c;
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

// A flag counts only when it equals 1. Wallet 2 has ZEVIRARID = 2 and so does not use that
// integration, although the value is not zero. Ids without a row, 3, 0 and -1, answer false for
// both questions instead of failing.
TEST_F(Carteiras, IntegracaoDaCarteiraSoComOValorUm)
{
    TCarteiradigitalDAO dao(cn.get());
    const struct {
        int id;
        bool norva;
        bool acbr;
    } casos[] = {{1, true, false}, {2, false, true}, {3, false, false}, {0, false, false}, {-1, false, false}};
    for (const auto& caso : casos) {
        EXPECT_EQ(dao.UsaZevirArid(caso.id), caso.norva) << caso.id;
        EXPECT_EQ(dao.UsaACBr(caso.id), caso.acbr) << caso.id;
    }
    auto lida = dao.Retornar<TCarteiradigital>(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), 1}}));
    ASSERT_TRUE(lida);
    EXPECT_TRUE(lida->GetNorvaBank());
    EXPECT_EQ(lida->GetDescricao(), QStringLiteral("NORVA"));
    // The controller is reached as a singleton and gets no connection from the test, yet must
    // agree with the DAO.
    EXPECT_TRUE(TCarteiraDigitalController::get()->UsaZevirArid(1));
    EXPECT_FALSE(TCarteiraDigitalController::get()->UsaZevirArid(2));
}

TEST_F(Carteiras, TokenNorvaBankSoParaCarteiraNorvaBank)
{
    TConfigcarteiradigitalDAO dao(cn.get());
    ASSERT_TRUE(dao.Inserir(configuracao("01", 1, "1").get()));
    ASSERT_TRUE(dao.Inserir(configuracao("02", 1, "2").get()));  // a branch without a token
    ASSERT_TRUE(dao.Inserir(configuracao("01", 2, "3").get()));
    // Wallet 0 stands for a configuration without a wallet kind. The condition "> 0" below leaves
    // it out, so three of the four rows come back.
    ASSERT_TRUE(dao.Inserir(configuracao("01", 0, "4").get()));

    auto lista = dao.RetornarConfiguracoes(TCondicaoSQL(QStringLiteral("IDCARTEIRADIGITAL > :Z"), {{QStringLiteral("Z"), 0}}));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 3);
    for (const TConfigcarteiradigital* c : lista->Itens()) {
        // Both halves are needed: configuration 2 has the right wallet but its branch has no
        // token, and configuration 3 has the right branch but another wallet. Only configuration 1
        // gets tok-01.
        const bool comToken = c->GetCodempresa() == QLatin1String("01") && c->GetIdcarteiradigital() == 1;
        EXPECT_EQ(c->TokenZevirArid, comToken ? QStringLiteral("tok-01") : QString()) << c->GetConta().toStdString();
        EXPECT_DOUBLE_EQ(c->GetTaxaDescontoPix(), 2.5);
    }

    // A configuration without a wallet kind asks nothing of the wallets.
    const int antes = leiturasDaTabela(cn.get(), QStringLiteral("CARTEIRADIGITAL"));
    auto semCarteira = dao.RetornarConfiguracao(TCondicaoSQL(QStringLiteral("CONTA = :C"), {{QStringLiteral("C"), QStringLiteral("4")}}));
    ASSERT_TRUE(semCarteira);
    EXPECT_TRUE(semCarteira->TokenZevirArid.isEmpty());
    // The read count of the wallet table has not moved, which shows that the lookup was skipped
    // and not merely that it found nothing.
    EXPECT_EQ(leiturasDaTabela(cn.get(), QStringLiteral("CARTEIRADIGITAL")), antes);
    // No matching row gives null.
    EXPECT_FALSE(dao.RetornarConfiguracao(TCondicaoSQL(QStringLiteral("CONTA = :C"), {{QStringLiteral("C"), QStringLiteral("9")}})));

    // The token is an output parameter. It starts with an old value to prove that a branch without
    // a token clears it; otherwise a caller reusing the variable would keep another branch's
    // token.
    QString token = QStringLiteral("velho");
    dao.RetornarTokenZevirArid(QStringLiteral("03"), token);
    EXPECT_TRUE(token.isEmpty());
}

TEST_F(Carteiras, SegredosGuardadosCifradosELidosDeVolta)
{
    const QString segredo = QStringLiteral("s3cr3t-do-cliente");
    auto c = configuracao("01", 2, "1");
    c->DefinirSegredo(Segredo::ClientSecret, segredo);
    c->DefinirSegredo(Segredo::AccessToken, QStringLiteral("tk-abc"));
    c->DefinirSegredo(Segredo::SenhaCertificado, QStringLiteral("senha-pfx"));
    c->DefinirSegredo(Segredo::SenhaProxy, QStringLiteral("proxy#1"));
    // Scrambling happens in the setter, before any write, so the plain getter already returns the
    // scrambled text.
    EXPECT_NE(c->GetClient_Secret(), segredo);
    TConfigcarteiradigitalDAO dao(cn.get());
    ASSERT_TRUE(dao.Inserir(c.get()));

    // What rests in the table is no plain text and does not tell the length.
    const QString guardado = banco.valor(QStringLiteral("SELECT CLIENT_SECRET FROM CONFIGCARTEIRADIGITAL")).toString();
    // The 17 characters of the secret are stored as 500. The certificate password goes from 9 to
    // 50 in the same way, so the size is set by the column and not by the value.
    EXPECT_EQ(guardado.size(), 500);
    EXPECT_FALSE(guardado.contains(segredo));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CHAR_LENGTH(SENHA_CERTIFICADO) FROM CONFIGCARTEIRADIGITAL")).toInt(), 50);
    // Each column is searched for all three plain texts, so a secret written to the wrong column
    // would be noticed too.
    for (const char* coluna : {"ACCESS_TOKEN_KEY", "SENHA_CERTIFICADO", "PROXY_PASSWORD"}) {
        const QString texto = banco.valor(QStringLiteral("SELECT %1 FROM CONFIGCARTEIRADIGITAL").arg(QLatin1String(coluna))).toString();
        EXPECT_FALSE(texto.contains(QStringLiteral("tk-abc")) || texto.contains(QStringLiteral("senha-pfx"))
                     || texto.contains(QStringLiteral("proxy#1")))
            << coluna;
    }

    auto lida = dao.RetornarConfiguracao(TCondicaoSQL(QStringLiteral("CONTA = :C"), {{QStringLiteral("C"), QStringLiteral("1")}}));
    ASSERT_TRUE(lida);
    // GetClient_Secret returns what the table holds, and Segredo turns it back into the original
    // text. Code that needs the real value has to use Segredo.
    EXPECT_EQ(lida->GetClient_Secret(), guardado);
    EXPECT_EQ(lida->Segredo(Segredo::ClientSecret), segredo);
    EXPECT_EQ(lida->Segredo(Segredo::AccessToken), QStringLiteral("tk-abc"));
    EXPECT_EQ(lida->Segredo(Segredo::SenhaCertificado), QStringLiteral("senha-pfx"));
    EXPECT_EQ(lida->Segredo(Segredo::SenhaProxy), QStringLiteral("proxy#1"));

    // Written back unchanged, it stays what it was.
    ASSERT_TRUE(dao.Atualizar(lida.get(), TCondicaoSQL(QStringLiteral("ID = :ID"))));
    // The update writes the stored form as it was read. Scrambling it a second time would change
    // the column, and one reading would no longer give the secret back.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CLIENT_SECRET FROM CONFIGCARTEIRADIGITAL")).toString(), guardado);

    // A value an older program kept in the clear reads as it is; an empty one is empty.
    banco.executar(QStringLiteral("UPDATE CONFIGCARTEIRADIGITAL SET PROXY_PASSWORD = 'antiga', ACCESS_TOKEN_KEY = NULL"));
    lida = dao.RetornarConfiguracao(TCondicaoSQL(QStringLiteral("CONTA = :C"), {{QStringLiteral("C"), QStringLiteral("1")}}));
    EXPECT_EQ(lida->Segredo(Segredo::SenhaProxy), QStringLiteral("antiga"));
    EXPECT_TRUE(lida->Segredo(Segredo::AccessToken).isEmpty());
    // Setting an empty secret leaves the field empty instead of storing a scrambled blank, so "no
    // secret" can still be recognised.
    lida->DefinirSegredo(Segredo::AccessToken, {});
    EXPECT_TRUE(lida->GetAccess_Token_Key().isEmpty());
}

TEST_F(Carteiras, SegredoRecusadoSemDizerOSegredo)
{
    TConfigcarteiradigital c;
    // One character over the limit of 25, which is half of the 50 characters the stored form
    // takes.
    const QString longa(26, QLatin1Char('k'));
    try {
        c.DefinirSegredo(Segredo::SenhaCertificado, longa);
        // FAIL returns from the test and does not throw, so the catch below does not swallow it.
        FAIL();
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        EXPECT_EQ(msg, QStringLiteral("O campo Senha_Certificado da configuração da carteira digital aceita até 25 caracteres."));
    }
    // The refusal comes before the field is touched, so no part of the value is left behind.
    EXPECT_TRUE(c.GetSenha_Certificado().isEmpty());

    // Without the installation's key nothing is scrambled, and the secret is not in the refusal.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\n"));
    try {
        c.DefinirSegredo(Segredo::ClientSecret, QStringLiteral("segredo-visivel"));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("segredo-visivel")));
    }
    // A missing key must not lead to the plain text being kept instead: the field stays empty
    // after the refusal.
    EXPECT_TRUE(c.GetClient_Secret().isEmpty());
}

}  // namespace teste_model_pagamentos_digital_carteira_digital_test
