/*
 * Runs the list printing of register screens end to end, from the destination dialog to the bytes
 * that reach the printer port. The fixture points LPT1 at a file, and a registered executor clicks
 * the chosen button of the dialog in place of a user. The list printer then lends the screen its
 * PFRel engine, the screen writes its lines through it, and the tests read the file back. A print
 * set-up row for the screen has to be in the database before printing starts.
 */
#include "printing/screens/lista_cadastro.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_cadastro_basico.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "printing/screens/dialogos_impressao.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "refdata/cadastros/screens/cad_cid.h"
#include "support/dialogos_roteirizados.h"
#include "support/configuracao_impressao_teste.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_printing_screens_lista_cadastro_test {

namespace {

// A register screen whose list is two lines.
class TFrmListaTeste : public TFrmCadastroBasico {
public:
    // The object name is the key of the print set-up row the tests add, and the title comes back
    // in capitals as the page heading.
    TFrmListaTeste()
    {
        setObjectName(QStringLiteral("FCadGrup"));
        setWindowTitle(QStringLiteral("Grupos de produtos"));
    }
    // PFRel is set for the length of a print run and is null again afterwards. The last argument,
    // true, ends the line.
    void ImprimeLista() override
    {
        ASSERT_NE(PFRel, nullptr);
        PFRel->ImprimeTexto(QString(), QStringLiteral("001 Bebidas"), 0, true);
        PFRel->ImprimeTexto(QString(), QStringLiteral("002 Limpeza"), 0, true);
        ++listas;
    }
    int listas = 0;
};

class ListaCadastro : public TesteConfigImpressao {
protected:
    void SetUp() override
    {
        TesteConfigImpressao::SetUp();
        ValoresLogin().Empresa = QStringLiteral("MERCADO MODELO");
        ValoresSistema().TituloSistema = QStringLiteral("Sistema de Pedidos - 1.0");
        saida = banco.pasta().arquivo(QStringLiteral("lista.prn"));
        TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"), QStringLiteral("arquivo:") + saida);
    }
    // The registries and session values are global, so they are emptied here lest the next test
    // inherit this one's dialog answer or title.
    void TearDown() override
    {
        TTelaImp::DestruirTelaImp();
        Registro<dialogoModal::Executor>::registrar({});
        ValoresSistema() = TValoresSistema{};
        TesteConfigImpressao::TearDown();
    }
    // Answers the destination dialog with the button given.
    void responder(const char* botao)
    {
        // The lambda keeps the bare pointer, which works because callers pass string literals.
        Registro<dialogoModal::Executor>::registrar([botao](QDialog& d) {
            d.show();
            QApplication::processEvents();
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(botao)), Qt::LeftButton);
            return d.result();
        });
    }
    QByteArray lido() const
    {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString saida;
    TFrmListaTeste form;
};

}  // namespace

TEST_F(ListaCadastro, ImprimeOCabecalhoDaTelaEAsLinhasDoCadastro)
{
    linha(QStringLiteral("FCadGrup"), QStringLiteral("*DEFAULT*"), 66, QStringLiteral("LPT1"));
    responder("BtImprimir");
    listaCadastro::imprimir(form);

    EXPECT_EQ(form.listas, 1);
    EXPECT_EQ(form.PFRel, nullptr);
    const QByteArray texto = lido();
    EXPECT_TRUE(texto.contains("GRUPOS DE PRODUTOS")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("MERCADO MODELO"));
    EXPECT_TRUE(texto.contains("Sistema de Pedidos - 1.0"));
    EXPECT_TRUE(texto.contains("001 Bebidas\r\n002 Limpeza\r\n"));
    EXPECT_TRUE(texto.endsWith('\x0C'));
}

TEST_F(ListaCadastro, CancelarNaoImprimeNada)
{
    linha(QStringLiteral("FCadGrup"), QStringLiteral("*DEFAULT*"), 66, QStringLiteral("LPT1"));
    responder("BtCancelar");
    listaCadastro::imprimir(form);
    // The screen is not even asked for its lines when the destination is cancelled.
    EXPECT_EQ(form.listas, 0);
    EXPECT_FALSE(QFile::exists(saida));
}

TEST_F(ListaCadastro, CidadesNaOrdemQueOUsuarioEscolhe)
{
    TDatabase bde;
    bde.DatabaseName = QStringLiteral("DbMovanta");
    bde.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
    bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
    // The registry holds a pointer to this local, so it is reset to null before the test returns.
    Registro<TDatabase>::registrar(&bde);
    // Code order and name order differ: 00001 is CONTAGEM and 00002 is BETIM, so the alphabetical
    // answer must put 00002 first.
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CONTAGEM', 'MG')"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'BETIM', 'MG')"));
    linha(QStringLiteral("CadCid"), QStringLiteral("*DEFAULT*"), 66, QStringLiteral("LPT1"));
    responder("BtImprimir");
    listaCadastro::registrar();
    DialogosRoteirizados dialogos;
    dialogos.responder(true);  // alphabetical
    {
        // The inner block destroys the screen while the database is still registered; the window
        // getter refers to the screen and is dropped before it.
        TCadCid cidades;
        // the destination dialog reads the print set-up of the screen the main window has active
        Registro<dialogosImpressao::JanelaAtiva>::registrar([&cidades] { return &cidades; });
        cidades.BtListaClick();
        Registro<dialogosImpressao::JanelaAtiva>::registrar({});
    }
    Registro<TDatabase>::registrar(nullptr);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Deseja emitir relatório em ordem alfabética?\rRespondendo "
                                                            "\"Não\" o mesmo saíra em ordem de código.")});
    const QByteArray texto = lido();
    EXPECT_TRUE(texto.contains("Relatorio Cidades")) << texto.toStdString();
    // Both rows align: 5 + 23 puts the name at column 28, and 28 + 5 + 38 and 28 + 8 + 35 both put
    // the state at column 71, counted from 0.
    const QByteArray betim = "00002" + QByteArray(23, ' ') + "BETIM" + QByteArray(38, ' ') + "MG\r\n";
    const QByteArray contagem = "00001" + QByteArray(23, ' ') + "CONTAGEM" + QByteArray(35, ' ') + "MG\r\n";
    EXPECT_TRUE(texto.contains(betim + contagem)) << texto.toStdString();
}

}  // namespace teste_printing_screens_lista_cadastro_test
