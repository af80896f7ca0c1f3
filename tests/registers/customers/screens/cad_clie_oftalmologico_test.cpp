// The customer register's tab "Dados Oftalmológicos" through its widgets: a
// consultation typed during an inclusion stored with the new customer's code
// at OK; the fingerprints, the logo and the prescriptions buttons.
#include "core/interface/cadastro_digitais.h"
#include "core/screens/dialogo_arquivo.h"
#include "registers/customers/impressao_oftalmologica.h"
#include "registers/customers/receitas_oftalmologicas.h"
#include "registers/customers/screens/janela_cad_clie_teste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfWriter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_screens_cad_clie_oftalmologico_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the eye-examination tab of the real customer window against a test database, with fakes
// in place of the fingerprint reader and the prescriptions screen. The fakes record what the
// window hands them and give fixed answers; a scoped registry substitution puts them in place for
// part of a test. The fixture supplies the setting that shows the tab and the state and city that
// the typed customer refers to. Tests press buttons by name, then compare the grid, the dialog
// texts and the table rows. The last test needs no window and draws straight into a PDF held in
// memory.
class DigitaisFalsas : public ICadastroDigitais {
public:
    bool LeitorDisponivel() const override { return true; }
    // Keeps the arguments for the test to inspect and returns three distinct marks, so that the
    // saved columns, read joined as D1D2D3, also prove their order.
    TDigitais Cadastra(QWidget*, const QString& Chave, bool ModoCliente, const TDigitais& Atuais) override
    {
        chave = Chave;
        modoCliente = ModoCliente;
        atuais = Atuais;
        return {u"D1"_s, u"D2"_s, u"D3"_s};
    }
    QString chave;
    bool modoCliente = false;
    TDigitais atuais;
};

class ReceitasFalsas : public IReceitasOftalmologicas {
public:
    // Answering false leads the window down its warning path; the code asked about is kept, and
    // the counter in Mostrar shows whether the form was opened all the same.
    bool FClientePossuiReceitas(TCustomConnection*, const QString& CodCliente) override
    {
        perguntado = CodCliente;
        return false;
    }
    void Mostrar(QWidget*, TCustomConnection*, const QString&) override { ++mostradas; }
    QString perguntado;
    int mostradas = 0;
};

class CadClieOftalmologico : public JanelaCadClieTeste {
protected:
    void prepararBanco() override
    {
        // The 'S' is what makes the first test find the tab visible. Without a WHERE clause the
        // update reaches every row of PARACAD.
        banco.executar(u"UPDATE PARACAD SET DADOSOFTALMOLOGICOSCLI = 'S', GRAVARRECEITAS = 'C'"_s);
        // MATCHING turns this into an update when SP already exists. SP and 50308 are the codes
        // preencher types.
        banco.executar(u"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, ESTADO, CIDADE, CODMUNICIPIO) "
                       u"VALUES ('50308', 'SP', 'SAO PAULO', '3550308')"_s);
    }
    void prepararLogin() override { ValoresLogin().DataMovimento = u"05/03/2024"_s; }

    static void clicar(TFCadClie* Tela, const char* Botao)
    {
        // A failed ASSERT leaves only this helper: the test is marked failed but its next line
        // still runs. The enabled check matters because click() on a disabled button does nothing,
        // which would otherwise show up later as a puzzling mismatch.
        auto* b = Tela->findChild<QAbstractButton*>(QString::fromLatin1(Botao));
        ASSERT_NE(b, nullptr) << Botao;
        ASSERT_TRUE(b->isEnabled()) << Botao;
        b->click();
        QApplication::processEvents();
    }
    static void preencher(TFCadClie* Tela, const QString& Nome)
    {
        // The CPF has valid check digits. Its first nine digits weighted 10 down to 2 sum to 162,
        // remainder 8 by 11, and 11 - 8 = 3; with that 3 included and weights 11 down to 2 the sum
        // is 204, remainder 6, giving 5.
        const QPair<const char*, QString> campos[] = {
            {"CodTipoPes", u"F"_s},          {"CGCCPF", u"11144477735"_s},     {"Nome", Nome},
            {"Cep", u"01310100"_s},          {"Endereco", u"RUA DAS FLORES"_s}, {"edtNumero", u"12A"_s},
            {"Bairro", u"CENTRO"_s},         {"Estado", u"SP"_s},              {"CodCidade", u"50308"_s},
            {"EnderecoNfe", u"RUA DAS FLORES"_s}, {"NumeroNfe", u"12"_s},      {"edtBairroNfe", u"CENTRO"_s},
            {"edtEstadoNfe", u"SP"_s},       {"edtCodCidadeNfe", u"50308"_s},  {"edtCepNfe", u"01310100"_s},
            {"EMail", u"cliente@loja.com.br"_s},
        };
        for (const auto& [campo, valor] : campos)
            Tela->DefinirTexto(QString::fromLatin1(campo), valor);
    }
    static QLineEdit* edit(TFCadClie* Tela, const char* Nome)
    {
        return Tela->findChild<QLineEdit*>(QString::fromLatin1(Nome));
    }
    static QStringList linhaDaGrade(TFCadClie* Tela, int Linha)
    {
        auto* g = Tela->findChild<QTableWidget*>(u"GridConsultas"_s);
        QStringList celulas;
        // A cell that was never filled has no item, so it reads as an empty text; an empty row
        // therefore compares equal to three empty strings.
        for (int c = 0; c < g->columnCount(); ++c)
            celulas << (g->item(Linha, c) ? g->item(Linha, c)->text() : QString());
        return celulas;
    }
    QString valor(const QString& Sql) { return banco.valor(Sql).toString(); }
};

}  // namespace

// Follows one consultation from the typed fields to the grid, from the grid to the table at the
// customer's OK, and back to the grid when the customer is loaded again.
TEST_F(CadClieOftalmologico, ConsultaDigitadaNaInclusaoFicaComOCodigoNovo)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(tela->Visivel(u"DadosOftalmologicos"_s));
    auto* grade = tela->findChild<QTableWidget*>(u"GridConsultas"_s);
    ASSERT_NE(grade, nullptr);
    QStringList titulos;
    for (int c = 0; c < grade->columnCount(); ++c)
        titulos << grade->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos, (QStringList{u"Dt. Consulta"_s, u"Médico"_s, u"Paciente"_s}));

    // The tab fits the maximised window of a 1366×768 desktop.
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    tela->MostrarAba(u"Dados Oftalmológicos"_s);
    QApplication::processEvents();
    // The subwindow's size less its content's is the frame. Taken off the viewport it leaves the
    // room for the screen: a viewport 700 high with a 30 high frame leaves 670.
    const QSize disponivel = janela->AreaMdi()->viewport()->size() - (sub->size() - tela->size());
    const QSize preciso = tela->minimumSizeHint().expandedTo(tela->minimumSize());
    EXPECT_LE(preciso.width(), disponivel.width());
    EXPECT_LE(preciso.height(), disponivel.height());

    clicar(tela, "BtInc");
    preencher(tela, u"MARIA DA SILVA"_s);
    tela->MostrarAba(u"Dados Oftalmológicos"_s);
    // An inclusion of the customer does not open the consultation fields; BtIncOft does, and it
    // starts the patient with the customer's name.
    EXPECT_FALSE(edit(tela, "Paciente")->isEnabled());
    clicar(tela, "BtIncOft");
    EXPECT_EQ(tela->Focado(), u"DataConsulta"_s);
    EXPECT_EQ(edit(tela, "Paciente")->text(), u"MARIA DA SILVA"_s);
    EXPECT_FALSE(tela->Habilitado(u"GridConsultas"_s));
    // Real key presses are used so that the field's own formatting runs: the eight digits come out
    // with their slashes.
    QTest::keyClicks(edit(tela, "DataConsulta"), u"03042024"_s);
    EXPECT_EQ(edit(tela, "DataConsulta")->text(), u"03/04/2024"_s);
    edit(tela, "Medico")->setText(u"DR BRUNO"_s);
    edit(tela, "LongeODEsf")->setText(u"-1,75"_s);
    // The prism type waits for a prism above zero.
    EXPECT_FALSE(tela->Habilitado(u"TipoPrisma"_s));
    edit(tela, "Prisma")->setText(u"0,50"_s);
    EXPECT_TRUE(tela->Habilitado(u"TipoPrisma"_s));
    tela->DefinirTipoPrisma(1);
    // This step fills the grid only. The table still counts zero rows afterwards, because the
    // customer receives a code at BtOk.
    clicar(tela, "GravarOft");
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(linhaDaGrade(tela, 0), (QStringList{u"03/04/2024"_s, u"DR BRUNO"_s, u"MARIA DA SILVA"_s}));
    EXPECT_FALSE(edit(tela, "Medico")->isEnabled());
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CLIENTEOFTALMOLOGICO"_s), u"0"_s);

    clicar(tela, "BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código deste cliente é 00000001"_s));
    EXPECT_EQ(valor(u"SELECT CODCLIENTE || '/' || PACIENTE || '/' || TIPOPRISMA FROM CLIENTEOFTALMOLOGICO"_s),
              u"00000001/MARIA DA SILVA/1"_s);
    // The comma typed in "-1,75" has to arrive as a decimal number; -1.75 has an exact binary
    // form, so the comparison is not disturbed by rounding.
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT LONGEODESF FROM CLIENTEOFTALMOLOGICO"_s).toDouble(), -1.75);
    // The next inclusion starts with an empty grid.
    EXPECT_EQ(linhaDaGrade(tela, 0), (QStringList{QString(), QString(), QString()}));

    // Shown again in an alteration, the consultation is back in the grid.
    dialogos.responder(true);
    clicar(tela, "BtCancelar");
    clicar(tela, "BtAlt");
    tela->Focar(u"CodCliente"_s);
    QApplication::processEvents();
    // The short code is enough: "1" and Enter bring up customer 00000001. The key goes to whatever
    // has the focus, hence the focus and the event processing first.
    tela->DefinirTexto(u"CodCliente"_s, u"1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(linhaDaGrade(tela, 0), (QStringList{u"03/04/2024"_s, u"DR BRUNO"_s, u"MARIA DA SILVA"_s}));

    // Esc while a new consultation is typed drops only what was typed: the
    // stored one and the customer's alteration stay.
    tela->MostrarAba(u"Dados Oftalmológicos"_s);
    clicar(tela, "BtIncOft");
    edit(tela, "Medico")->setText(u"DR NOVO"_s);
    dialogos.limpar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // Two modes are kept apart: the customer's stays "A" while the consultation's goes back to
    // empty, so Esc has ended the inner one alone.
    EXPECT_EQ(tela->Estado().Opcao, u"A"_s);
    EXPECT_EQ(tela->Oftalmologicos().OpcaoConsulta, QString());
    EXPECT_EQ(edit(tela, "Medico")->text(), QString());
    EXPECT_FALSE(edit(tela, "Medico")->isEnabled());
    ASSERT_EQ(tela->Oftalmologicos().Consultas().size(), 1);
    EXPECT_EQ(linhaDaGrade(tela, 0), (QStringList{u"03/04/2024"_s, u"DR BRUNO"_s, u"MARIA DA SILVA"_s}));
}

TEST_F(CadClieOftalmologico, DigitaisSemLeitorSoInformamEComLeitorFicamParaOOk)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    // A null entry hides any reader for the rest of the test, until the second substitution covers
    // it.
    Registro<ICadastroDigitais>::Substituicao semLeitor(nullptr);
    clicar(tela, "BtInc");
    preencher(tela, u"JOSE"_s);
    tela->Mostrar(u"btCadastroDigitais"_s, true);
    tela->Habilitar(u"btCadastroDigitais"_s, true);
    clicar(tela, "btCadastroDigitais");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Não foi identificado um leitor digital instalado.\rPara maiores informações entre em "
                            u"contato com o suporte."_s));

    // Declared before its substitution, so that it is destroyed after it and the registry is not
    // left holding a dead object.
    DigitaisFalsas digitais;
    Registro<ICadastroDigitais>::Substituicao comLeitor(&digitais);
    dialogos.limpar();
    clicar(tela, "btCadastroDigitais");
    EXPECT_TRUE(digitais.modoCliente);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // The marks returned by the reader wait in the window until this OK writes them with the new
    // customer's row.
    clicar(tela, "BtOk");
    EXPECT_EQ(valor(u"SELECT DIGITAL1 || DIGITAL2 || DIGITAL3 FROM CLIENTE WHERE CODCLIENTE = '00000001'"_s),
              u"D1D2D3"_s);
}

TEST_F(CadClieOftalmologico, LogoPngDeixaOAntigoEReceitasSemNenhuma)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    QTemporaryDir pasta;
    const QString png = pasta.filePath(u"logo.png"_s);
    QImage imagem(4, 4, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(png, "PNG"));
    // The value already there is what brings up the question about replacing the image.
    banco.executar(u"UPDATE FILIAIS SET LOGOFILIAL = 'ANTIGO' WHERE CODEMPRESA = '01'"_s);
    // Answers the file choice without a dialog. It is cleared right after the click so that no
    // later choice receives this path.
    Registro<dialogoArquivo::Abridor>::registrar([png](const dialogoArquivo::PedidoAbrir&) { return png; });
    dialogos.responder(true);
    clicar(tela, "btConfigurarLogo");
    Registro<dialogoArquivo::Abridor>::registrar({});
    // Even with the question answered yes, the PNG ends in the error message and the column keeps
    // its former value.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe uma imagem salva, deseja altera-la?"_s,
                                               u"Erro ao gravar a imagem no banco de dados."_s));
    EXPECT_EQ(valor(u"SELECT LOGOFILIAL FROM FILIAIS WHERE CODEMPRESA = '01'"_s), u"ANTIGO"_s);

    // The prescriptions: unbuilt here they say so; a customer without any
    // gets the warning and no form.
    tela->Mostrar(u"btReceitas"_s, true);
    tela->Habilitar(u"btReceitas"_s, true);
    dialogos.limpar();
    clicar(tela, "btReceitas");
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Rotina não implementada!"_s));
    ReceitasFalsas receitas;
    Registro<IReceitasOftalmologicas>::Substituicao registradas(&receitas);
    tela->DefinirTexto(u"CodCliente"_s, u"00000007"_s);
    dialogos.limpar();
    clicar(tela, "btReceitas");
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este cliente não possui receitas."_s));
    // The code asked about is the text on screen; no customer 00000007 was loaded.
    EXPECT_EQ(receitas.perguntado, u"00000007"_s);
    EXPECT_EQ(receitas.mostradas, 0);
}

TEST(ImpressaoOftalmologica, DesenhaAConsultaComOuSemLogoEFabricantes)
{
    QImage logo(16, 8, QImage::Format_RGB32);
    logo.fill(Qt::green);
    QByteArray bmp;
    QBuffer saidaLogo(&bmp);
    saidaLogo.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&saidaLogo, "BMP"));
    const QVariantMap consulta = {{u"DATACONS"_s, QDate(2024, 4, 3)}, {u"PACIENTE"_s, u"JOANA"_s},
                                  {u"LONGEODESF"_s, -1.75},           {u"TIPOPRISMA"_s, 1}};
    // Three kinds of logo: a readable BMP, none, and bytes that are no image. The drawing must
    // return 1 for each of them, with most of the consultation's fields absent as well.
    for (const QByteArray& imagem : {bmp, QByteArray(), QByteArray("nada")}) {
        TDadosAdicionaisOftalmologicos dados;
        dados.Imagem = imagem;
        dados.Empresa = u"MATRIZ"_s;
        QBuffer saida;
        // The buffer is declared before the writer so that it outlives it, and a new pair is made
        // in each round so that the size measured belongs to one drawing.
        saida.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&saida);
        EXPECT_EQ(TImpressaoOftalmologica::Desenhar(pdf, consulta, dados), 1);
        EXPECT_GT(saida.size(), 0);
    }
}

}  // namespace teste_registers_customers_screens_cad_clie_oftalmologico_test
