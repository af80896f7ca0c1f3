// The operation-type listing through the real destination dialog and text
// report engine on a fresh database: three lines and a blank one per type
// in code order against its page file (kinds, books and integrations
// without a name left blank), the header page alone for no type, and a
// cancelled dialog printing nothing.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "printing/screens/tela_imp.h"
#include "registers/operations/listagem_tipos_operacao.h"
#include "support/ambiente_lista_teste.h"
#include "support/banco_dbmovanta.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_registers_operations_screens_listagem_tipos_operacao_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Nine characters long, while the printer configuration below is stored under the first eight,
// "CadTipoO".
const QString kRegistroTipos = u"CadTipoOP"_s;

// Runs the listing down to the printer port and reads the result back from a file. The database
// row, the port entry and the dialog's executor must all be in place before imprimir is called.
class ListagemTiposOperacao : public TesteComDbMovanta {
protected:
    // The base's set-up comes first because the statements after it need its database and folder.
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        ValoresLogin().NomeFilial = u"MATRIZ"_s;
        // Destroyed so that an instance left by an earlier test can't bring that test's parameters
        // along.
        TParametrosBO::destruirInstancia();
        preparaAmbienteLista();
        // Printer settings of this menu option. The port named here, LPT1, must be the one entered
        // in Impressoras.ini below, or the pages wouldn't end up in the file that imprimir reads.
        banco.executar(QStringLiteral(
            "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, LINHASCABECALHO, "
            "LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, PAISAGEM) VALUES "
            "('KWF', '%1', '*DEFAULT*', 0, 66, 2, 3, 'LPT1', 'pCompr175', 'F', 'F', 'F', 'pfRima', 'F', 'F')")
                           .arg(kRegistroTipos.left(8)));
        // Sends the LPT1 port to lista.prn in the test's own folder, so the printed bytes can be
        // compared.
        TIniFile(banco.pasta().arquivo(u"Impressoras.ini"_s))
            .WriteString(u"Portas"_s, u"LPT1"_s, u"arquivo:"_s + banco.pasta().arquivo(u"lista.prn"_s));
    }
    // Session values, print values, clock, executor and singletons belong to the whole process.
    // They are put back before the base tears down the database that the test ran on.
    void TearDown() override
    {
        TTelaImp::DestruirTelaImp();
        Registro<dialogoModal::Executor>::registrar({});
        TParametrosBO::destruirInstancia();
        ValoresSistema() = TValoresSistema{};
        ValoresImpressao() = TValoresImpressao{};
        relogio::fixar({});
        TesteComDbMovanta::TearDown();
    }
    // Runs the listing with the destination dialog answered by the button
    // named; the pages the printer was sent.
    QByteArray imprimir(const char* Botao, listaTexto::Resultado& Resultado)
    {
        // Botao must be the object name of a push button in the destination dialog. The click
        // stands for the user's answer and decides the result that the listing receives.
        Registro<dialogoModal::Executor>::registrar([Botao](QDialog& d) {
            d.show();
            // Lets the pending show events run, so that the click meets a dialog that is already
            // laid out.
            QApplication::processEvents();
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(Botao)), Qt::LeftButton);
            return d.result();
        });
        Resultado = TListagemTiposOperacao(TConexao::getInstancia()->GetConexao()).Imprime(kRegistroTipos);
        QFile f(banco.pasta().arquivo(u"lista.prn"_s));
        // A file that doesn't exist reads as empty, which is how the cancelled listing is
        // recognised. Resultado tells the two outcomes apart independently of the file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A missing page file gives a text that no print produces. If it gave an empty array, a
    // listing that printed nothing would match it.
    static QByteArray pagina(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/registers/operations/screens/dados/") + QLatin1String(Arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
};

}  // namespace

TEST_F(ListagemTiposOperacao, TresLinhasPorTipoNaLarguraDe159)
{
    // Inserted ahead of 002 and 003 so that code order has to come from the listing. The
    // percentage 1234567.891 has thousands and three decimals, which puts its formatting to the
    // test.
    banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, GERAREC, GERACTB, GERAPAGAR, "
                   "INFCONTACXA, GERALIVROS, ATUALEST, BASEICM, ENTCONSIG, BAIXAORC, IPI, DEVCONSIG, MAPAVENDA, "
                   "DEVVENDA, SAIDCONSIG, COMISSAO, DEVCMP, DEVCONSIGNAOVEND, ICMS, PERCENTUAL, INTBAN, INTCXA, "
                   "INTPREDATA, CODBANCO, CODAGEN, CONTA, EMITECHEQUE) VALUES ('005', '5102/6102', "
                   "'VENDA DE MERCADORIA', '2', 'S', 'N', 'N', 'S', '1', 'S', 'S', 'N', 'N', 'S', 'N', 'S', 'N', "
                   "'N', 'S', 'N', 'N', 'S', 1234567.891, '1', '2', '3', '0001', '00012', '123456', 'N')");
    // Kind "D", book "3" and integration "9" have no name.
    banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, GERALIVROS, INTBAN, PERCENTUAL) "
                   "VALUES ('002', '1202', 'DEVOLUCAO DE VENDA', 'D', '3', '9', 0)");
    // Most columns are left out here, the CFOP among them, so the lines have to cope with missing
    // values.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERALIVROS) VALUES ('003', 'COMPRA', "
                   "'A', '2')");
    listaTexto::Resultado resultado{};
    // Compared byte by byte, control codes and spacing included, so any shift of a column shows
    // up.
    EXPECT_EQ(imprimir("BtImprimir", resultado), pagina("lista_tipos_operacao.txt"));
    EXPECT_EQ(resultado, listaTexto::Resultado::Impressa);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

// Checks two outcomes on the same fixture: an empty table still prints its header page and counts
// as printed, whereas a cancelled dialog leaves no file at all.
TEST_F(ListagemTiposOperacao, SemTiposSoACabecalhoECanceladaNadaImprime)
{
    listaTexto::Resultado resultado{};
    EXPECT_EQ(imprimir("BtImprimir", resultado), pagina("lista_tipos_operacao_vazia.txt"));
    EXPECT_EQ(resultado, listaTexto::Resultado::Impressa);

    // The first print left its pages here. Without removing them the cancelled run would read the
    // old file and look as if it had printed.
    QFile::remove(banco.pasta().arquivo(u"lista.prn"_s));
    // With a type to list, an empty output can only come from the cancelling and not from an empty
    // table.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('005', 'VENDA')");
    EXPECT_TRUE(imprimir("BtCancelar", resultado).isEmpty());
    EXPECT_EQ(resultado, listaTexto::Resultado::Cancelada);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_operations_screens_listagem_tipos_operacao_test
