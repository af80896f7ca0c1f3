/*
 * Prints the lists of the states, countries and mobile operators registers and of the agenda, and
 * compares the page files with stored ones. A fixture sets up one print row per screen and a file
 * as the port; a test then inserts data, opens a screen, chooses the answer of the destination
 * dialog and starts the list by click or by F6. The agenda adds a panel for period and hours
 * between the key and the dialog. Where several lists run in one test, the page file is removed
 * between them so that a stale page cannot pass for a new one.
 */
#include "access/filiais/screens/cad_est.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_cadastro_basico.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_sistema.h"
#include "platform/ini_file.h"
#include "printing/screens/tela_imp.h"
#include "refdata/cadastros/screens/cad_paises.h"
#include "refdata/agenda/screens/calend_agenda.h"
#include "refdata/cadastros/screens/cd_op_cel.h"
#include "support/ambiente_lista_teste.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_printing_screens_listas_registros_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The list reports of the small registers and the agenda, sent to a page
// file through the destination dialog, on the print set-up of each one.
class ListasRegistros : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        preparaAmbienteLista();
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        ValoresLogin().NomeFilial = QStringLiteral("LOJA MATRIZ");
        // These are print set-up names, which differ from the access names given to abrir: the
        // operators screen has its rights under FCADCLIE and its set-up under FCdOpCel.
        for (const char* opcao : {"CadEst", "FCADPAIS", "FCdOpCel", "FCalendA"})
            banco.executar(QStringLiteral(
                               "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, "
                               "LINHASCABECALHO, LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, "
                               "ESTILOWINDOWS, PAISAGEM) VALUES ('KWF', '%1', '*DEFAULT*', 0, 66, 2, 3, 'LPT1', "
                               "'pCompr175', 'F', 'F', 'F', 'pfEpson9pinos', 'F', 'F')")
                               .arg(QLatin1String(opcao)));
        TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"), QStringLiteral("arquivo:") + saida());
    }
    void TearDown() override
    {
        if (tela)
            tela->close();
        // No event loop runs here, so a screen waiting for deleteLater would outlive the test;
        // sending the pending events destroys it while the database is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TTelaImp::DestruirTelaImp();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<listaTexto::Impressor>::registrar({});
        Registro<TFrmCadastroBasico::ImpressorLista>::registrar({});
        TabelaAcessos().Limpar();
        ValoresSistema() = TValoresSistema{};
        ValoresImpressao() = TValoresImpressao{};
        relogio::fixar({});
        TesteComDbMovanta::TearDown();
    }
    QString saida() { return banco.pasta().arquivo(QStringLiteral("lista.prn")); }
    // Opens the screen as the active window with every right on it.
    template <class Tela>
    Tela* abrir(const QString& Nome)
    {
        // The table is cleared first so that rights given to an earlier screen of the same test do
        // not remain, and filled before the screen is built.
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(Nome, QStringLiteral("3"));
        auto* t = new Tela;
        tela = t;
        mostrarAtiva(*t);
        return t;
    }
    // The destination dialog answers with the button given.
    void destino(const char* Botao)
    {
        Registro<dialogoModal::Executor>::registrar([Botao](QDialog& d) {
            d.show();
            QApplication::processEvents();
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(Botao)), Qt::LeftButton);
            return d.result();
        });
    }
    QByteArray pagina()
    {
        QFile f(saida());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray esperada(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/printing/screens/dados/") + QLatin1String(Arquivo));
        // The fallback is not empty, unlike that of pagina, so that two missing files do not
        // compare equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
    void clicar(QWidget* Onde, const char* Nome)
    {
        QTest::mouseClick(Onde->findChild<QPushButton*>(QLatin1String(Nome)), Qt::LeftButton);
    }

    QPointer<QWidget> tela;
};

TEST_F(ListasRegistros, EstadosComSuasAliquotas)
{
    // Emptied so that the page holds just the two states below; 17.5 checks a rate with a decimal
    // part beside the whole 18.
    banco.executar(QStringLiteral("DELETE FROM ESTADOS"));
    banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"));
    banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('MG', 17.5)"));
    auto* estados = abrir<TCadEst>(QStringLiteral("CADEST"));
    destino("BtImprimir");
    QTest::keyClick(estados->focusWidget(), Qt::Key_F6);
    EXPECT_EQ(pagina(), esperada("lista_estados.txt"));
    EXPECT_TRUE(estados->isVisible());
    EXPECT_TRUE(estados->Opcao.isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ListasRegistros, PaisesEOperadorasDeCelular)
{
    banco.executar(QStringLiteral("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('1058', 'BRASIL')"));
    banco.executar(QStringLiteral("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('0639', 'ARGENTINA')"));
    auto* paises = abrir<TFCadPaises>(QStringLiteral("FCADPAISES"));
    destino("BtImprimir");
    clicar(paises, "BtLista");
    EXPECT_EQ(pagina(), esperada("lista_paises.txt"));
    EXPECT_TRUE(paises->Opcao.isEmpty());
    paises->close();
    QFile::remove(saida());

    // The code 7 goes in before 002, so insertion order and code order differ, and so do the
    // widths of the codes.
    banco.executar(QStringLiteral("INSERT INTO OPERADORASCEL (CODOPCEL, NOME, EXTENSAOENDERECO, PREFIXO, PREFIXOFIM) "
                                  "VALUES ('7', 'OPERADORA SETE', '@sms.sete.com.br', '11', '19')"));
    banco.executar(QStringLiteral("INSERT INTO OPERADORASCEL (CODOPCEL, NOME, EXTENSAOENDERECO, PREFIXO, PREFIXOFIM) "
                                  "VALUES ('002', 'OPERADORA DOIS', '@torpedo.dois.com.br', '21', '28')"));
    auto* operadoras = abrir<TFCdOpCel>(QStringLiteral("FCADCLIE"));
    destino("BtImprimir");
    clicar(operadoras, "BtLista");
    EXPECT_EQ(pagina(), esperada("lista_operadoras.txt"));
    // Cancelar prints nothing
    QFile::remove(saida());
    destino("BtCancelar");
    clicar(operadoras, "BtLista");
    EXPECT_FALSE(QFile::exists(saida()));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Agenda notes around the period 10 to 12 March 2026. Hour 99 marks a reminder, a note with no
// time of day. The notes of 13 March and of MARIA are there to be left out, since the logged user
// is JOAO.
class ListaAgenda : public ListasRegistros {
protected:
    void SetUp() override
    {
        ListasRegistros::SetUp();
        nota("2026-03-10", 99, "LEVAR DOCUMENTOS");
        nota("2026-03-10", 9, "REUNIAO COM O CONTADOR");
        // The array made by toLatin1 lives until the end of the full statement, so the pointer
        // stays good during the call. The 230 characters hold no space, so the list gets a text
        // with no word break to split at.
        nota("2026-03-10", 14, QString(230, QLatin1Char('X')).toLatin1().constData());
        nota("2026-03-11", 8, "DENTISTA");
        nota("2026-03-12", 99, "PAGAR FORNECEDOR");
        nota("2026-03-13", 10, "FORA DO PERIODO");
        nota("2026-03-10", 10, "OUTRO USUARIO", "MARIA");
        agenda = abrir<TFCalendAgenda>(QStringLiteral("FCALENDAGENDA"));
    }
    void nota(const char* Data, int Hora, const char* Texto, const char* Usuario = "JOAO")
    {
        // The first arg fills %1 and %2 together; the later ones then fill the lowest marker left,
        // %3 for the hour and %4 for the text, so the order of the calls is the order of the
        // columns.
        banco.executar(QStringLiteral("INSERT INTO AGENDA (USUARIO, DATAAGEN, HORA, OBRIGACAO) VALUES ('%1', '%2', %3, '%4')")
                           .arg(QLatin1String(Usuario), QLatin1String(Data))
                           .arg(Hora)
                           .arg(QLatin1String(Texto)));
    }
    QLineEdit* data(const char* Nome) { return agenda->findChild<QLineEdit*>(QLatin1String(Nome)); }
    QCheckBox* caixa(const char* Nome) { return agenda->findChild<QCheckBox*>(QLatin1String(Nome)); }
    QGroupBox* painel() { return agenda->findChild<QGroupBox*>(QStringLiteral("PnlImpressao")); }
    // The print panel with the period typed.
    void periodo(const QString& Inicio, const QString& Fim)
    {
        // The panel closes when a print is dropped, so F6 has to bring it back before new dates
        // are typed. A failed assertion leaves this helper but not the test.
        QTest::keyClick(agenda->focusWidget(), Qt::Key_F6);
        ASSERT_TRUE(painel()->isVisible());
        data("edtDataIni")->setText(Inicio);
        data("edtDataFim")->setText(Fim);
    }

    TFCalendAgenda* agenda = nullptr;
};

TEST_F(ListaAgenda, PeriodoComAsHorasMarcadasEUmDiaPorPagina)
{
    QTest::keyClick(agenda->focusWidget(), Qt::Key_F6);
    ASSERT_TRUE(painel()->isVisible());
    EXPECT_EQ(data("edtDataIni")->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(data("edtDataFim")->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(agenda->focusWidget(), data("edtDataIni"));
    EXPECT_TRUE(caixa("chkHora14")->isChecked());
    // a period out of order is refused from the date left with Enter
    data("edtDataFim")->setFocus();
    data("edtDataFim")->setText(QStringLiteral("09/03/2026"));
    QTest::keyClick(data("edtDataFim"), Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Data final não pode ser menor que data inicial.")));
    data("edtDataFim")->setText(QStringLiteral("12/03/2026"));
    // Clearing the box for all hours unticks 14 as well, so that afterwards just 9 and 14 are
    // chosen. The note at 8 on 11 March falls out, while the reminders at 99 of 10 and 12 March
    // stay.
    caixa("chkMarcarTodos")->setChecked(false);
    EXPECT_FALSE(caixa("chkHora14")->isChecked());
    for (const char* h : {"chkHora09", "chkHora14"})
        caixa(h)->setChecked(true);
    caixa("chkUmDiaPorPagina")->setChecked(true);
    destino("BtImprimir");
    clicar(agenda, "btnImprimirAgenda");
    // 08:00 is not asked for; the reminders always print
    EXPECT_EQ(pagina(), esperada("agenda_periodo.txt"));
    EXPECT_EQ(dialogos.textos().size(), 1);
}

TEST_F(ListaAgenda, SoLembretesSemDadosECancelar)
{
    // 12 March holds one note, at hour 99, so the page is made of a reminder alone.
    periodo(QStringLiteral("12/03/2026"), QStringLiteral("12/03/2026"));
    destino("BtImprimir");
    clicar(agenda, "btnImprimirAgenda");
    EXPECT_EQ(pagina(), esperada("agenda_lembretes.txt"));

    // no rows: told, and the calendar comes back
    QFile::remove(saida());
    periodo(QStringLiteral("01/01/2026"), QStringLiteral("02/01/2026"));
    // The destination still answers BtImprimir, so it is the lack of rows that keeps the file from
    // being written.
    clicar(agenda, "btnImprimirAgenda");
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existe dado para este relatório")));
    EXPECT_FALSE(painel()->isVisible());
    EXPECT_FALSE(QFile::exists(saida()));

    // Cancelar of the destination, and Esc on the panel, bring the calendar back too
    periodo(QStringLiteral("10/03/2026"), QStringLiteral("10/03/2026"));
    // 10 March has rows to print, so here the missing file is due to the cancelled dialog.
    destino("BtCancelar");
    clicar(agenda, "btnImprimirAgenda");
    EXPECT_FALSE(painel()->isVisible());
    periodo(QStringLiteral("10/03/2026"), QStringLiteral("10/03/2026"));
    QTest::keyClick(agenda->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(painel()->isVisible());
    EXPECT_TRUE(agenda->isVisible());
    // The file was removed before the empty period, so this covers the three attempts since then.
    EXPECT_FALSE(QFile::exists(saida()));
}

}  // namespace

}  // namespace teste_printing_screens_listas_registros_test
