// The copies box of the order print, driven headless: a number typed prints
// that many copies; a text that is no number prints one after a notice.
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "model/screens/registro_telas_modelo.h"
#include "platform/ini_file.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabulacao_teste.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_dlg_vias_pedido_test {

namespace {

// Fixture that prints an order to a file and counts the copies in it. SetUp provides the port, the
// print layout and the registered box; imprimirRespondendo answers the box and reads the file
// back.
class ViasPedido : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        // The ini entry points port LPT1 at saida.prn in the test's own folder, so the print can
        // be read back without a printer.
        TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                         QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("saida.prn")));
        // The label "VIA" is the marker that gets counted: the layout prints it once per copy, so
        // three copies leave three of them in the file.
        inserirCampo(conexao.get(), QStringLiteral("TABULAPD"),
                     {.posicao = 1, .nome = "CAMPOLIVRE", .linha = 1, .tipo = "M", .rotulo = "VIA"});
        inserirCampo(conexao.get(), QStringLiteral("TABULAPD"),
                     {.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 0});
        // The box as the program's start-up registers it.
        registrarTelasModelo();
    }
    // Both registrations are static and would otherwise still answer in later tests.
    void TearDown() override
    {
        Registro<TPerguntaVias>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
    }

    // Prints with the answer typed into the box; the lines printed.
    int imprimirRespondendo(const QString& resposta)
    {
        QString titulo;
        // The answer is put straight into EdVias and Accepted is returned without a button being
        // pressed. The title is kept for the check after printing: if no box opened it stays empty
        // and that check fails.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            titulo = d.windowTitle();
            d.findChild<QLineEdit*>(QStringLiteral("EdVias"))->setText(resposta);
            return int(QDialog::Accepted);
        });
        TDmImprimePedido dm(conexao.get());
        dm.CodEmpresa = QStringLiteral("01");
        dm.CodCliente = QStringLiteral("1");
        dm.TipoPedido = QStringLiteral("51");
        dm.CodPedido = QStringLiteral("1");
        dm.ViasPadrao = 0;
        dm.ImprimirPedido();
        EXPECT_EQ(titulo, QStringLiteral("Informe o número de vias do pedido"));
        QFile f(banco.pasta().arquivo(QStringLiteral("saida.prn")));
        // A file that cannot be opened gives -1, which is distinct from 0, a print without any
        // copy.
        return f.open(QIODevice::ReadOnly) ? static_cast<int>(f.readAll().count("VIA")) : -1;
    }

    std::unique_ptr<TSQLConnection> conexao;
    DialogosRoteirizados dialogos;
};

TEST_F(ViasPedido, NumeroDigitadoOuUmaViaComAviso)
{
    EXPECT_EQ(imprimirRespondendo(QStringLiteral("3")), 3);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // "três" is no number, so the notice is shown and one copy is printed. The count is 1 and not
    // 4, so the second print replaces the three copies of the first instead of following them in
    // the file.
    EXPECT_EQ(imprimirRespondendo(QStringLiteral("três")), 1);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Número de vias informado incorretamente! Assumindo uma via!")});
}

}  // namespace

}  // namespace teste_model_estoque_screens_dlg_vias_pedido_test
