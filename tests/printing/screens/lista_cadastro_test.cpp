#include "printing/screens/lista_cadastro.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_cadastro_basico.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "support/configuracao_impressao_teste.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A register screen whose list is two lines.
class TFrmListaTeste : public TFrmCadastroBasico {
public:
    TFrmListaTeste()
    {
        setObjectName(QStringLiteral("FCadGrup"));
        setWindowTitle(QStringLiteral("Grupos de produtos"));
    }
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
    void TearDown() override
    {
        TTelaImp::DestruirTelaImp();
        dialogoModal::definirExecutor({});
        ValoresSistema() = TValoresSistema{};
        TesteConfigImpressao::TearDown();
    }
    // Answers the destination dialog with the button given.
    void responder(const char* botao)
    {
        dialogoModal::definirExecutor([botao](QDialog& d) {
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
    EXPECT_EQ(form.listas, 0);
    EXPECT_FALSE(QFile::exists(saida));
}
