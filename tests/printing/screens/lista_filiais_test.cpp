/*
 * Prints the branch register's list from the button on its own screen and compares the resulting
 * page byte for byte with a stored one. Setup fills the branches, the print set-up and the port
 * file, logs into branch 01 and then opens the screen. Listing runs inside the button click, since
 * the registered executor answers the destination dialog there and then, so the page file can be
 * read as soon as the click returns.
 */
#include "access/filiais/screens/cad_fili.h"
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_cadastro_basico.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_sistema.h"
#include "platform/ini_file.h"
#include "printing/screens/lista_cadastro.h"
#include "printing/screens/tela_imp.h"
#include "support/ambiente_lista_teste.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_printing_screens_lista_filiais_test {

namespace {

// The branch register open on a fresh database, its list sent to a file
// through the destination dialog's button given.
class ListaFiliais : public TesteComDbMovanta, protected ComandosTela<TCadFili> {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        preparaAmbienteLista();
        // Branch 01 is updated, not inserted, which counts on the fresh database already holding
        // it.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA MATRIZ', CGC = '11222333000181', "
                                      "INSCEST = '110042490114', ESTADO = 'SP', CODCIDADE = '00001', ENDERECO = "
                                      "'AV PAULISTA 1000', BAIRRO = 'BELA VISTA', CEP = '01310100' WHERE CODEMPRESA = '01'"));
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, INSCEST, ESTADO, CODCIDADE, "
                                      "ENDERECO, BAIRRO, CEP) VALUES ('05', 'LOJA NITEROI', '52998224725', 'ISENTO', "
                                      "'RJ', '00002', 'RUA DA PRAIA 5', 'ICARAI', '24220000')"));
        // The three documents have 14, 11 and 13 digits: a CNPJ, a CPF and a number of neither
        // length. This row also leaves the address columns unset, so the page has to cope with
        // missing values.
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC) VALUES ('06', 'DEPOSITO', "
                                      "'1234567890123')"));
        // The port LPT1 named here is looked up in the ini file below, where the prefix arquivo:
        // turns it into a file.
        banco.executar(QStringLiteral(
            "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, LINHASCABECALHO, "
            "LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, PAISAGEM) VALUES "
            "('KWF', 'CadFili', '*DEFAULT*', 0, 66, 2, 3, 'LPT1', 'pCompr175', 'F', 'F', 'F', 'pfRima', 'F', 'F')"));
        TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                         QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("lista.prn")));
        // The logged branch names the report.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // Opened last, when the rows and the session it works with are in place.
        abrir();
    }
    void TearDown() override
    {
        // The screen goes before the database and session it was opened on; deleting a null
        // pointer does nothing if it is already gone.
        delete tela.data();
        TTelaImp::DestruirTelaImp();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TCadFili::ImpressorLista>::registrar({});
        Registro<TFrmCadastroBasico::ImpressorLista>::registrar({});
        TabelaAcessos().Limpar();
        ValoresSistema() = TValoresSistema{};
        ValoresImpressao() = TValoresImpressao{};
        relogio::fixar({});
        TSessao::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }
    // Clicks "&Lista" and answers the destination dialog with the button given.
    QByteArray listar(const char* Botao)
    {
        Registro<dialogoModal::Executor>::registrar([Botao](QDialog& d) {
            d.show();
            QApplication::processEvents();
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(Botao)), Qt::LeftButton);
            return d.result();
        });
        clicar(tela->BtLista);
        QFile f(banco.pasta().arquivo(QStringLiteral("lista.prn")));
        // An unreadable file and an empty one both give an empty array, so the cancel test also
        // checks that the file does not exist.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ConexaoDosParametros parametros;
};

TEST_F(ListaFiliais, ListaCadaFilialEmDuasLinhasComOCnpjOuCpfPontuado)
{
    const QByteArray pagina = listar("BtImprimir");
    QFile esperado(QStringLiteral(MOVANTA_DADOS_TESTE "/printing/screens/dados/lista_filiais.txt"));
    // Without this stop, an unreadable expected file would be compared as if it were an empty
    // page.
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(pagina, esperado.readAll());
    EXPECT_TRUE(tela->isVisible());
}

TEST_F(ListaFiliais, CancelarNaoImprimeNada)
{
    EXPECT_TRUE(listar("BtCancelar").isEmpty());
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(QStringLiteral("lista.prn"))));
    EXPECT_TRUE(tela->isVisible());
}

}  // namespace

}  // namespace teste_printing_screens_lista_filiais_test
