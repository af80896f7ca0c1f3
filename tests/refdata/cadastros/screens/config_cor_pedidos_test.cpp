/*
 * Checks the conversion between colours and their stored text, and the dialog that picks the
 * colours for invoiced and not invoiced orders. The dialog tests run without a modal loop: a
 * registered executor receives each dialog and either answers a colour picker from the list cores
 * or hands the window to the function usuario, which plays the user. A test stores its starting
 * colours with guardar(), sets cores and usuario, and calls abrir(), which returns once the dialog
 * has been used and destroyed. guardadas() then shows what reached the database.
 */
#include "refdata/cadastros/screens/config_cor_pedidos.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/screens/cor_vcl.h"
#include "core/screens/dialogo_modal.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>

namespace teste_refdata_cadastros_screens_config_cor_pedidos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

TEST(CorVcl, NomesEValoresDasCores)
{
    struct Caso {
        quint32 valor;
        const char* texto;
    };
    // The number holds blue, green and red from high to low byte, the reverse of the usual order:
    // red 255, green 128, blue 0 becomes $000080FF. A colour that has a name is written by name,
    // any other as eight hexadecimal digits, and both forms must read back to the same number.
    const Caso casos[] = {
        {corVcl::DeQColor(QColor(255, 128, 0)), "$000080FF"},
        {corVcl::DeQColor(QColor(255, 0, 0)), "clRed"},
        {corVcl::clWindowText, "clWindowText"},
        {corVcl::clBtnFace, "clBtnFace"},
        {0x00123456, "$00123456"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(corVcl::ColorToString(c.valor), QLatin1String(c.texto));
        EXPECT_EQ(corVcl::StringToColor(QLatin1String(c.texto)), c.valor);
    }
    // Unknown text gives no value at all, so it cannot be mistaken for a colour.
    EXPECT_EQ(corVcl::StringToColor(QStringLiteral("azul")), std::nullopt);
    EXPECT_EQ(corVcl::ParaQColor(0x000080FF, QPalette()), QColor(255, 128, 0));
}

class ConfigCorPedidos : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        // The shared instance is dropped before and after each test, so parameters read in one
        // test do not reach the next.
        TParametrosBO::destruirInstancia();
        conexao = banco.novaConexao();
        // guardar() only updates, so the table needs a row for it to act on.
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARACAD")).toInt() == 0)
            banco.executar(QStringLiteral("INSERT INTO PARACAD (COR_PEDIDOFATURADO) VALUES (NULL)"));
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (auto* cor = qobject_cast<QColorDialog*>(&d)) {
                // Each picker that opens takes the first colour left and removes it. With none
                // left it is rejected, as if the user had cancelled.
                if (!cores.empty()) {
                    cor->setCurrentColor(cores.front());
                    cores.erase(cores.begin());
                    cor->accept();
                } else {
                    cor->reject();
                }
                return cor->result();
            }
            if (usuario)
                usuario(static_cast<TFConfigCorPedidos&>(d));
            // No loop waits for the user: the result is whatever the clicks made by usuario have
            // left in the dialog.
            return d.result();
        });
    }
    void TearDown() override
    {
        // The executor holds a pointer to this fixture and has to be removed before the fixture is
        // destroyed.
        Registro<dialogoModal::Executor>::registrar({});
        TParametrosBO::destruirInstancia();
    }

    void guardar(const char* faturado, const char* naoFaturado)
    {
        // The arguments are SQL expressions, quotes included, so that a test can pass NULL as well
        // as 'clRed'.
        banco.executar(QStringLiteral("UPDATE PARACAD SET COR_PEDIDOFATURADO = %1, COR_PEDIDONAOFATURADO = %2")
                           .arg(QLatin1String(faturado), QLatin1String(naoFaturado)));
    }
    QStringList guardadas()
    {
        return {banco.valor(QStringLiteral("SELECT MIN(COR_PEDIDOFATURADO) FROM PARACAD")).toString(),
                banco.valor(QStringLiteral("SELECT MIN(COR_PEDIDONAOFATURADO) FROM PARACAD")).toString()};
    }
    // The dialog as the order history opens it; it frees itself.
    void abrir()
    {
        // The QPointer turns null when the dialog is destroyed, which is how the last check knows
        // that it freed itself.
        QPointer<TFConfigCorPedidos> tela = new TFConfigCorPedidos(conexao.get());
        dialogoModal::executar(*tela);
        if (tela)
            tela->close();
        // The deletion waits for an event that no loop would deliver here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(tela);
    }
    static QLineEdit* amostra(QDialog& d, const char* nome) { return d.findChild<QLineEdit*>(QLatin1String(nome)); }
    static void clicar(QDialog& d, const char* nome)
    {
        QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(nome)), Qt::LeftButton);
    }

    std::unique_ptr<TSQLConnection> conexao;
    DialogosRoteirizados dialogos;
    std::vector<QColor> cores;  // the colour dialog's choices; none left: cancelled
    std::function<void(TFConfigCorPedidos&)> usuario;
};

TEST_F(ConfigCorPedidos, MostraAsCoresGuardadasSoQuandoAsDuasExistem)
{
    struct Caso {
        const char* faturado;
        const char* naoFaturado;
        quint32 corFaturado;
        quint32 corNaoFaturado;
    };
    // One colour without the other is not used: with clRed and an empty text, or NULL and clBlue,
    // both samples show the window text colour.
    const Caso casos[] = {
        {"'clRed'", "'$000080FF'", 0x0000FF, 0x000080FF},
        {"'clRed'", "''", corVcl::clWindowText, corVcl::clWindowText},
        {"NULL", "'clBlue'", corVcl::clWindowText, corVcl::clWindowText},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.naoFaturado);
        guardar(c.faturado, c.naoFaturado);
        // The references captured here stay valid because abrir() runs the function before this
        // turn of the loop ends.
        usuario = [&](TFConfigCorPedidos& t) {
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Configuração da Cor dos Pedidos"));
            EXPECT_EQ(TFConfigCorPedidos::Cor(amostra(t, "edtCorFaturado")), c.corFaturado);
            EXPECT_EQ(TFConfigCorPedidos::Cor(amostra(t, "edtCorNaoFaturado")), c.corNaoFaturado);
            // Up goes forward, as Enter does
            EXPECT_EQ(t.focusWidget()->objectName(), QStringLiteral("btCorFaturado"));
            QTest::keyClick(t.focusWidget(), Qt::Key_Up);
            EXPECT_EQ(t.focusWidget()->objectName(), QStringLiteral("btCorNaoFaturado"));
            QTest::keyClick(t.focusWidget(), Qt::Key_Escape);
        };
        abrir();
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ConfigCorPedidos, GravarGuardaAsCoresEscolhidas)
{
    guardar("'clRed'", "'clBlue'");
    // One colour for two clicks: the first picker gets it and the second is cancelled.
    cores = {QColor(255, 128, 0)};
    usuario = [](TFConfigCorPedidos& t) {
        clicar(t, "btCorFaturado");
        clicar(t, "btCorNaoFaturado");  // cancelled
        // Cancelling does not bring clBlue back: the sample becomes clBtnFace, and that is what
        // Gravar stores.
        EXPECT_EQ(TFConfigCorPedidos::Cor(amostra(t, "edtCorNaoFaturado")), corVcl::clBtnFace);
        clicar(t, "btGravar");
        EXPECT_FALSE(t.isVisible());
    };
    abrir();
    EXPECT_THAT(guardadas(), ElementsAre(QStringLiteral("$000080FF"), QStringLiteral("clBtnFace")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A alteração entrará em vigor na próxima vez que abrir o Cadastro de Clientes.")));
    // The connection belongs to the test and outlives the dialog, so a transaction left open would
    // show here.
    EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(ConfigCorPedidos, LimparGravaOPadraoNaHoraMesmoSaindoDepois)
{
    guardar("'clRed'", "'clBlue'");
    usuario = [](TFConfigCorPedidos& t) {
        clicar(t, "btLimpar");
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(TFConfigCorPedidos::Cor(amostra(t, "edtCorFaturado")), corVcl::clWindowText);
        // This turns the sample to clBtnFace. Finding clWindowText in the table afterwards proves
        // that btLimpar stored at once and that leaving with btSair stored nothing more.
        clicar(t, "btCorFaturado");  // cancelled: not stored without Gravar
        clicar(t, "btSair");
    };
    abrir();
    EXPECT_THAT(guardadas(), ElementsAre(QStringLiteral("clWindowText"), QStringLiteral("clWindowText")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ConfigCorPedidos, FalhaDoBancoAvisaEMantemAsCores)
{
    guardar("'clRed'", "'clBlue'");
    // A rival transaction holds the row: the update cannot take it.
    auto rival = banco.novaConexao();
    TSQLQuery trava(rival.get());
    // The value is the one already stored, so the update takes the row without changing what the
    // last check reads.
    trava.SQL() << QStringLiteral("UPDATE PARACAD SET COR_PEDIDOFATURADO = 'clRed'");
    rival->StartTransaction(TTransactionDesc{});
    trava.ExecSQL();
    cores = {QColor(0, 0, 255)};
    usuario = [](TFConfigCorPedidos& t) {
        clicar(t, "btCorFaturado");
        clicar(t, "btGravar");
        // The window closes even though storing failed; the message is what tells the user.
        EXPECT_FALSE(t.isVisible());
    };
    abrir();
    // Checked while the rival still holds the row: the dialog's own transaction must have been
    // ended by the failure itself.
    EXPECT_FALSE(conexao->InTransaction());
    // Frees the row before an ASSERT can leave the test and before the colours are read.
    rival->Rollback(TTransactionDesc{});
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), StartsWith("Problema ao gravar a configuração.\rMotivo: "));
    EXPECT_THAT(guardadas(), ElementsAre(QStringLiteral("clRed"), QStringLiteral("clBlue")));
}

}  // namespace

}  // namespace teste_refdata_cadastros_screens_config_cor_pedidos_test
