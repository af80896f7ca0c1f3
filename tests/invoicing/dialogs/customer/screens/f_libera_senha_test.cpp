// "Liberação com Senha" and the generic question driven headless through
// their widgets, the release password on a real database and a scripted
// manager release.
#include "core/conexao/conexao.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/customer/screens/f_libera_senha.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_customer_screens_f_libera_senha_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class GerenteRoteirizado : public ILiberacaoGerente {
public:
    bool liberar = false;
    bool pediuGerente = false;
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        pediuGerente = SomenteGerente;
        TResultadoLiberacaoGerente r;
        // Both conditions are needed: a request not limited to managers stays refused even with
        // liberar set.
        r.Liberado = liberar && SomenteGerente;
        return r;
    }
};

class TelaLiberaSenha : public TesteComBanco {
protected:
    DialogosRoteirizados dialogos;
    GerenteRoteirizado gerente;
    // Declared after gerente because it holds its address; members are destroyed in reverse order,
    // so the registration goes first.
    Registro<ILiberacaoGerente>::Substituicao registroGerente{&gerente};

    void SetUp() override
    {
        // A function rather than a connection, so the connection is looked up when the parameters
        // ask for it.
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        // Stored in capitals, which the field also produces from lower-case typing.
        banco.executar(QStringLiteral("UPDATE PARACAD SET SENHALIB = 'ABC123'"));
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        // The parameters instance is dropped before its connection source, so the next test builds
        // a new one on its own database.
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
};

TEST_F(TelaLiberaSenha, SenhaDigitadaEmMinusculasLibera)
{
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFLiberaSenha&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Liberação com Senha"));
        QTest::mouseClick(f.BtOk, Qt::LeftButton);  // empty: nothing
        EXPECT_TRUE(d.isVisible());
        // Differs from the stored password in the last character only.
        QTest::keyClicks(f.EdSenha, QStringLiteral("abc124"));
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        EXPECT_TRUE(f.EdSenha->text().isEmpty());
        EXPECT_TRUE(d.isVisible());
        // Relies on the field having been emptied by the failed try; otherwise it would hold both
        // texts one after the other.
        QTest::keyClicks(f.EdSenha, QStringLiteral("abc123"));
        EXPECT_EQ(f.EdSenha->text(), QStringLiteral("ABC123"));
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        return d.result();
    });
    EXPECT_TRUE(TFLiberaSenha::Liberar());
    // OK was clicked three times but only the wrong password gave a message: the empty click is
    // silent.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Senha de Liberação Inválida.")));
}

TEST_F(TelaLiberaSenha, SenhaAlcadaSoDeGerente)
{
    // A refused release leaves the form open, so the lambda rejects it itself to give Liberar() a
    // result.
    auto alcada = [&](QDialog& d) {
        auto& f = static_cast<TFLiberaSenha&>(d);
        QTest::mouseClick(f.BtSenhaAlcada, Qt::LeftButton);
        if (d.result() != QDialog::Accepted)
            d.reject();
        return d.result();
    };
    // One registration serves both calls to Liberar(); only the manager's answer changes between
    // them.
    aoAbrir(alcada);
    EXPECT_FALSE(TFLiberaSenha::Liberar());
    EXPECT_TRUE(gerente.pediuGerente);
    gerente.liberar = true;
    EXPECT_TRUE(TFLiberaSenha::Liberar());
    // The manager's refusal adds no message from the form.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(TelaLiberaSenha, PerguntaGenericaMontadaPeloChamador)
{
    // Built and shown directly, so no executor is needed and the test goes on while it is open.
    TfrmModalPerguntaGenerica pergunta;
    pergunta.DefineLargura(390);
    pergunta.DefineAltura(170);
    pergunta.DefineTitulo(QStringLiteral("Atenção."));
    pergunta.DefineTextoCiente(QStringLiteral("Não exibir essa mensagem novamente."));
    mostrarAtiva(pergunta);
    EXPECT_EQ(pergunta.width(), 390);
    EXPECT_EQ(pergunta.LblTitulo->text(), QStringLiteral("Atenção."));
    EXPECT_EQ(pergunta.ChkCiente->text(), QStringLiteral("Não exibir essa mensagem novamente."));
    pergunta.ChkCiente->setChecked(true);
    QTest::keyClick(&pergunta, Qt::Key_Escape);  // as "&Não"
    EXPECT_EQ(pergunta.result(), QDialog::Rejected);
    // The tick is kept even when the answer is No, so the caller can read it after closing.
    EXPECT_TRUE(pergunta.Ciente());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_customer_screens_f_libera_senha_test
