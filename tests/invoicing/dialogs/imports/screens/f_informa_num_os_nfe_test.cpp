// "Importar OS" driven headless through its widgets on a real database, the
// insurer's services on a fake HTTP server.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/imports/screens/f_informa_num_os_nfe.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_http_falso.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_imports_screens_f_informa_num_os_nfe_test {

using ::testing::ElementsAre;

namespace {

// Each test registers an executor that stands in for the modal loop, so TFInformaNumOsNFe's
// FBuscarOS runs with a lambda typing into its widgets and returning the dialog's result. SetUp
// points both service addresses in the database, the search and the token, at the fake server.
// What the dialog said is read afterwards from dialogos, and what it sent from servidor. Executor
// and HTTP answers must be in place before FBuscarOS is called.
class TelaInformaNumOs : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    ServidorHttpFalso servidor;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Dropping the parameter singleton here makes the tests read the rows written below and
        // not values held from an earlier test.
        TParametrosBO::destruirInstancia();
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCAPS = 321, CLIENT_ID_CAPS = 'CLI', "
                                      "EMPRESA_EMISSAO_FISCAL_CAPS = 7 WHERE CODEMPRESA = '01'"));
        // The branch is set on the session only after its row was updated, so whatever is read
        // from it here already has the CAPS columns.
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        banco.pasta().escrever(QStringLiteral("MovantaECF.Ini"), QStringLiteral("[IMPORTACAO]\nIGNORAWSDL=S\n"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, BUSCARDAVWS) VALUES ('01', '%1') "
                                      "MATCHING (CODEMPRESA)")
                           .arg(servidor.endereco() + QStringLiteral("/dav")));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                                      "('WEBSERVICE_TOKEN_CAPS', 'S', '%1') MATCHING (ID_DESCRICAO)")
                           .arg(servidor.endereco() + QStringLiteral("/token")));
    }
    void TearDown() override
    {
        // The executor captures locals of the test by reference, so it must not stay registered
        // once the test has ended.
        Registro<dialogoModal::Executor>::registrar({});
        TParametrosBO::destruirInstancia();
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
};

TEST_F(TelaInformaNumOs, BlankNumberStaysAndEscCancelsWithoutACall)
{
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFInformaNumOsNFe&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Importar OS"));
        // F4 on the empty field must leave the window open; the warning it raises is checked after
        // the dialog has closed.
        QTest::keyClick(&d, Qt::Key_F4);
        EXPECT_TRUE(d.isVisible());
        // Of the 13 characters typed, the letter and the dash are dropped and 11 digits remain;
        // the field takes ten, so the final 1 is lost.
        QTest::keyClicks(f.EdtNumOs, QStringLiteral("12a3-45678901"));
        EXPECT_EQ(f.EdtNumOs->text(), QStringLiteral("1234567890"));
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    TFInformaNumOsNFe tela(cn.get());
    EXPECT_FALSE(tela.FBuscarOS().has_value());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Informe o número da ordem de serviço.")));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(TelaInformaNumOs, InsurersRefusalIsShownAndNothingReturned)
{
    // Answers are queued in the order of the calls: the token first, then the search.
    servidor.responder(200,
                       "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><R><Token>tk</Token>"
                       "</R></S:Body></S:Envelope>",
                       "text/xml");
    // The refusal arrives with HTTP status 200; it is the cErro of 1 in the body that makes it
    // one, and xErro is the text shown.
    servidor.responder(200,
                       "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><R><Buscardav>"
                       "<DAV>55</DAV><erro><cErro>1</cErro><xErro>OS inexistente</xErro></erro></Buscardav></R>"
                       "</S:Body></S:Envelope>",
                       "text/xml");
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFInformaNumOsNFe&>(d);
        QTest::keyClicks(f.EdtNumOs, QStringLiteral("55"));
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        return d.result();
    });
    TFInformaNumOsNFe tela(cn.get());
    EXPECT_FALSE(tela.FBuscarOS().has_value());
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ElementsAre(QStringLiteral("OS inexistente")));
    // ASSERT stops the test here if a call is absent, because last() needs a list that is not
    // empty.
    ASSERT_EQ(servidor.requisicoes().size(), 2);
    EXPECT_TRUE(servidor.requisicoes().last().corpo.contains("<Dav>55</Dav>"));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_screens_f_informa_num_os_nfe_test
