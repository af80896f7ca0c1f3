#include "core/screens/rotinas_tela.h"

#include "core/conexao/conexao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/pesquisa.h"
#include "core/screens/dialogo_modal.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_screens_rotinas_tela_test {

using ::testing::ElementsAre;

namespace {

TEST(RotinasTela, CentralizaNoDesktopNoventaPixelsAcima)
{
    // x is (1920 - 600) / 2 = 660; y is (1080 - 400) / 2 = 340, less 90.
    EXPECT_EQ(PosicaoCentralizadaDesktop(QSize(1920, 1080), QSize(600, 400)), QPoint(660, 250));
}

// Centred across the main window; vertically, half the top band's height
// beyond the tool bar higher.
TEST(RotinasTela, PosicaoSobreAJanelaPrincipal)
{
    EXPECT_EQ(PosicaoSobrePrincipal(1000, 700, 1000, 40, 40, 400, 300), QPoint(300, 200));
    EXPECT_EQ(PosicaoSobrePrincipal(1000, 700, 1000, 40, 61, 401, 301), QPoint(299, 190));
    // A form larger than the window gives negative offsets, (300 - 400) / 2 = -50 across. The
    // calculation does not clamp them; PPosicionaSobrePrincipal does.
    EXPECT_EQ(PosicaoSobrePrincipal(300, 200, 300, 40, 40, 400, 300), QPoint(-50, -50));

    QMainWindow principal;
    principal.resize(1000, 700);
    principal.move(30, 20);
    principal.addToolBar(new QToolBar(&principal));
    auto* area = new QWidget;
    principal.setCentralWidget(area);
    principal.show();
    QDialog form(area);
    form.resize(400, 300);
    PPosicionaSobrePrincipal(&form, area);
    // Positions are global, so the window's client origin is taken off. Across, the frame width
    // counts and not just the 400 of the contents; down, only the sign is checked, because the
    // tool bar's height depends on the style.
    const QPoint dentro = form.pos() - principal.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(dentro.x(), (1000 - form.frameGeometry().width()) / 2);
    EXPECT_GT(dentro.y(), 0);
    // Bigger than the window: at its top-left corner.
    form.resize(1400, 900);
    PPosicionaSobrePrincipal(&form, area);
    EXPECT_EQ(form.pos(), principal.mapToGlobal(QPoint(0, 0)));
    // Not in a main window: left where it was.
    QWidget solto;
    form.move(5, 6);
    PPosicionaSobrePrincipal(&form, &solto);
    EXPECT_EQ(form.pos(), QPoint(5, 6));
}

TEST(RotinasTela, MensagemPorTipo)
{
    DialogosRoteirizados dialogos;
    // Types 4 and 5 show nothing, so six calls leave four messages; 2 and 3 give the same kind.
    for (int tipo = 0; tipo <= 5; ++tipo)
        PMensagem(QString::number(tipo), tipo);
    ASSERT_EQ(dialogos.mensagens().size(), 4);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Alerta);
    EXPECT_EQ(dialogos.mensagens().at(1).tipo, TipoMensagem::Erro);
    EXPECT_EQ(dialogos.mensagens().at(2).tipo, TipoMensagem::Informacao);
    EXPECT_EQ(dialogos.mensagens().at(3).tipo, TipoMensagem::Informacao);
    EXPECT_THAT(dialogos.textos(), ElementsAre("0", "1", "2", "3"));
}

// Returns the column's texts from top to bottom. The cells read must have items, since item()
// returns null for an empty one.
QStringList coluna(const QTableWidget& g, int c)
{
    QStringList l;
    for (int i = 0; i < g.rowCount(); ++i)
        l << g.item(i, c)->text();
    return l;
}

TEST(RotinasTela, OrdenaGradePorNumeroDataETexto)
{
    QTableWidget g(3, 3);
    const char* linhas[3][3] = {{"b", "1.500,00", "05/01/2024"}, {"A", "200,00", "31/12/2023"}, {"c", "30,00", "01/06/2024"}};
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 3; ++c)
            g.setItem(l, c, new QTableWidgetItem(QString::fromLatin1(linhas[l][c])));
    // The last argument picks the comparison: 1 for numbers in Brazilian notation, 2 for dates, 0
    // for text. As text, "1.500,00" would come before "200,00" and "30,00", and "31/12/2023" after
    // both 2024 dates.
    POrdenaGrade(&g, 1, 3, 1);
    EXPECT_THAT(coluna(g, 1), ElementsAre("30,00", "200,00", "1.500,00"));
    EXPECT_THAT(coluna(g, 0), ElementsAre("c", "A", "b"));  // whole rows move
    POrdenaGrade(&g, 2, 3, 2);
    EXPECT_THAT(coluna(g, 2), ElementsAre("31/12/2023", "05/01/2024", "01/06/2024"));
    POrdenaGrade(&g, 0, 3, 0);
    EXPECT_THAT(coluna(g, 0), ElementsAre("A", "b", "c"));
}

TEST(RotinasTela, SenhaDeLiberacao)
{
    QString valor = QStringLiteral("ANTIGA");
    // The executor takes the place of the dialog's own event loop: it runs inside FInputSenha,
    // finds the widgets by object name, presses a button and hands back the result.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Informe a Senha de Liberação"));
        auto* edit = d.findChild<QLineEdit*>(QStringLiteral("Senha"));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("ANTIGA"));
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Cancelar")), Qt::LeftButton);
        return d.result();
    });
    EXPECT_FALSE(FInputSenha(QStringLiteral("Informe a Senha de Liberação"), QStringLiteral("Senha:"), valor));
    EXPECT_EQ(valor, QStringLiteral("ANTIGA"));

    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto* edit = d.findChild<QLineEdit*>(QStringLiteral("Senha"));
        // The old value is still in the edit, so it is cleared before typing. Accepting returns
        // the text in capitals, "abc1" as "ABC1", while the cancel above left valor alone.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("abc1"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        return d.result();
    });
    EXPECT_TRUE(FInputSenha(QStringLiteral("Informe a Senha de Liberação"), QStringLiteral("Senha:"), valor));
    EXPECT_EQ(valor, QStringLiteral("ABC1"));
    // The registration outlives this test, so without this line later dialogs in the same run
    // would meet this script.
    Registro<dialogoModal::Executor>::registrar({});
}

TEST(RotinasTela, DestaqueSoEmCamposDePreencher)
{
    QLineEdit edit;
    QPushButton botao;
    const QColor antes = botao.palette().color(QPalette::Window);
    // The edit changes colour through Base and the button keeps its Window colour. The result is
    // false for both, so it does not tell whether a control was highlighted.
    EXPECT_FALSE(FDestacaControle(&edit, false));
    EXPECT_FALSE(FDestacaControle(&botao, false));
    EXPECT_NE(edit.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(botao.palette().color(QPalette::Window), antes);
    PRestauraCorControle(&edit);
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(FIndiceImpressora(QStringLiteral("Impressora que nao existe")), -1);
}

// --- Grids over an in-memory data set ------------------------------------------

// A selection grid: MARCADOR, NOME and VALOR, shown in a grid tied to the data set.
class GradeSelecao : public ::testing::Test {
protected:
    // The field order matters: preencher fills the values by position, the grid's columns follow
    // it, and PInverteMarcador works on the first field.
    void SetUp() override
    {
        dados.AddField(QStringLiteral("MARCADOR"));
        dados.AddField(QStringLiteral("NOME"));
        dados.AddField(QStringLiteral("VALOR"));
        dados.CreateDataSet();
        PLigaGradeDataSet(&grade, &dados);
    }

    void preencher(const QStringList& marcas)
    {
        // There are four names, so a test can pass at most four marks. VALOR runs 10, 20, 30, 40
        // down the rows.
        const QStringList nomes = {QStringLiteral("carla"), QStringLiteral("ana"), QStringLiteral("bruno"),
                                   QStringLiteral("dora")};
        for (int i = 0; i < marcas.size(); ++i)
            dados.AppendRecord({marcas.at(i), nomes.at(i), 10.0 * (i + 1)});
    }

    // Reads one field over the rows in the data set's current order without moving the current
    // record, so a RecNo check placed after it still sees what the routine left.
    QStringList campo(const QString& nome)
    {
        QStringList l;
        for (int r = 0; r < dados.RecordCount(); ++r)
            l << dados.ValorNaLinha(r, dados.FieldByName(nome).Index()).toString();
        return l;
    }

    // Selecting a cell moves the data set along: grid row 1, counted from 0, is RecNo 2, counted
    // from 1.
    void clicarLinha(int linha) { grade.setCurrentIndex(grade.model()->index(linha, 1)); }

    TClientDataSet dados;
    QTableView grade;
    QCheckBox todos;
};

TEST_F(GradeSelecao, AlternaMarcadorEACaixaDeTodos)
{
    preencher({QStringLiteral("S"), QStringLiteral("N"), QString()});
    clicarLinha(1);
    ASSERT_EQ(dados.RecNo(), 2);
    PAlternaMarcador(&grade, &dados, &todos);  // the last "N": an empty mark counts as marked
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("S", "S", ""));
    EXPECT_TRUE(todos.isChecked());
    // The routine ends on the record it changed, with the edit posted and the controls enabled
    // again.
    EXPECT_EQ(dados.RecNo(), 2);
    EXPECT_EQ(dados.State(), TClientDataSet::dsBrowse);
    EXPECT_FALSE(dados.ControlsDisabled());

    clicarLinha(0);
    PAlternaMarcador(&grade, &dados, &todos);
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("N", "S", ""));
    EXPECT_FALSE(todos.isChecked());

    clicarLinha(2);  // "" becomes "S", but row 1 still has "N"
    // Checked by hand, so that the test sees the routine clear the box rather than leave it.
    todos.setChecked(true);
    PAlternaMarcador(&grade, &dados, &todos);
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("N", "S", "S"));
    EXPECT_FALSE(todos.isChecked());
    EXPECT_EQ(dados.RecNo(), 3);
}

TEST_F(GradeSelecao, MarcadorEmConjuntoFechadoOuVazioNaoFazNada)
{
    todos.setChecked(true);
    // With no record there is nothing to toggle: the checkbox keeps its state and no record is
    // appended. After Close the routines do not reopen the set either.
    PAlternaMarcador(&grade, &dados, &todos);
    PInverteMarcador(&grade, &dados);
    PDefineMarcadorTodos(&dados, QStringLiteral("S"));
    EXPECT_TRUE(todos.isChecked());
    EXPECT_TRUE(dados.IsEmpty());
    dados.Close();
    PAtualizaMarcaTodos(&dados, &todos);
    PAlternaMarcador(&grade, &dados, &todos);
    EXPECT_FALSE(dados.Active());
}

TEST_F(GradeSelecao, InverteOPrimeiroCampoEVoltaAoRegistro)
{
    preencher({QStringLiteral("S"), QStringLiteral("X"), QStringLiteral("N")});
    dados.SetIndexFieldNames(QStringLiteral("MARCADOR"));  // N, S, X: the change moves the row
    clicarLinha(2);
    // The field being changed is also the sort key, so the routine has to find its record again
    // after the post. It is still third here, behind "N" and the other "S".
    PInverteMarcador(&grade, &dados);  // X -> S
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("N", "S", "S"));
    EXPECT_EQ(dados.RecNo(), 3);
    clicarLinha(1);
    PInverteMarcador(&grade, &dados);  // S -> N
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("N", "N", "S"));
    EXPECT_FALSE(dados.ControlsDisabled());
}

TEST_F(GradeSelecao, MarcaTodos)
{
    preencher({QStringLiteral("S"), QStringLiteral("N"), QString()});
    clicarLinha(2);
    todos.setChecked(true);
    // The checkbox is the input here: checked writes "S" to the records, unchecked "N". The set
    // ends on its first record, unlike the single toggles, which return to theirs.
    PAtualizaMarcaTodos(&dados, &todos);
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("S", "S", "S"));
    EXPECT_EQ(dados.RecNo(), 1);
    todos.setChecked(false);
    PAtualizaMarcaTodos(&dados, &todos);
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("N", "N", "N"));

    dados.DisableControls();  // suspended: nothing changes
    PDefineMarcadorTodos(&dados, QStringLiteral("S"));
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("N", "N", "N"));
    dados.EnableControls();
    clicarLinha(1);
    PDefineMarcadorTodos(&dados, QStringLiteral("S"));
    EXPECT_THAT(campo(QStringLiteral("MARCADOR")), ElementsAre("S", "S", "S"));
    EXPECT_EQ(dados.RecNo(), 1);
    // An override cursor covers the whole application until it is restored, so none may stay
    // behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(dados.ControlsDisabled());
}

TEST_F(GradeSelecao, OrdenaPeloTituloAlternandoAscendenteEDescendente)
{
    preencher({QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S")});
    clicarLinha(2);
    POrdenaColunaGrid(&grade, 1, &dados);
    EXPECT_THAT(campo(QStringLiteral("NOME")), ElementsAre("ana", "bruno", "carla"));
    EXPECT_EQ(dados.RecNo(), 1);
    POrdenaColunaGrid(&grade, 1, &dados);
    EXPECT_THAT(campo(QStringLiteral("NOME")), ElementsAre("carla", "bruno", "ana"));
    // Descending order uses an index named after the field plus "_INV", while the next call goes
    // back to ascending.
    EXPECT_EQ(dados.IndexName(), QStringLiteral("NOME_INV"));
    POrdenaColunaGrid(&grade, 1, &dados);
    EXPECT_THAT(campo(QStringLiteral("NOME")), ElementsAre("ana", "bruno", "carla"));
    POrdenaColunaGrid(&grade, 1, &dados);  // the index already exists
    EXPECT_THAT(campo(QStringLiteral("NOME")), ElementsAre("carla", "bruno", "ana"));
    // The grid shows the data set's order.
    EXPECT_EQ(grade.model()->index(0, 1).data().toString(), QStringLiteral("carla"));

    dados.Close();
    // A closed set ignores the request, so the index of NOME stays current although column 2 is
    // VALOR.
    POrdenaColunaGrid(&grade, 2, &dados);
    EXPECT_EQ(dados.IndexName(), QStringLiteral("NOME_INV"));
}

TEST_F(GradeSelecao, CamposNumericosDaPesquisaComAMascara)
{
    preencher({QStringLiteral("S"), QStringLiteral("N")});
    dados.AppendRecord({QStringLiteral("N"), QStringLiteral("eva"), 1234.5});
    TCampoMemoria& valor = dados.FieldByName(QStringLiteral("VALOR"));
    // The mask writes thousands with a comma and decimals with a dot, but the output uses the
    // Brazilian signs: 1234.5 becomes "1.234,50". Without the comma in the mask the thousands are
    // not grouped.
    valor.EditMask = QStringLiteral("#,##0.00");
    valor.OnGetText = [](TCampoMemoria& c, QString& t, bool d) { TPesquisa::Instancia()->FormataCampo(c, t, d); };
    EXPECT_EQ(grade.model()->index(2, 2).data().toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(grade.model()->index(0, 2).data().toString(), QStringLiteral("10,00"));
    valor.EditMask = QStringLiteral("##0.00");
    QString texto;
    // FormataCampo is given no row and reads the current record, so the set must stand on the one
    // with 1234.5.
    dados.Last();
    TPesquisa::Instancia()->FormataCampo(valor, texto, false);
    EXPECT_EQ(texto, QStringLiteral("1234,50"));
}

QImage tela(int l, int a)
{
    // Magenta is not an expected colour in these tests, so a background pixel left unpainted makes
    // the check fail.
    QImage img(l, a, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    return img;
}

QPixmap quadrado(const QColor& cor)
{
    QPixmap p(8, 8);
    p.fill(cor);
    return p;
}

TEST_F(GradeSelecao, DesenhaMarcadorComAImagemDaMarca)
{
    preencher({QStringLiteral("S"), QStringLiteral("N")});
    // Index 0 is the picture for "N", red, and index 1 the one for "S", green.
    const QList<QPixmap> imagens = {quadrado(Qt::red), quadrado(Qt::green)};
    const QRect celula(0, 0, 40, 20);
    struct Caso {
        int linha, coluna;
        QStyle::State estado;
        QColor imagem;  // at (left + 1, top + 1); invalid: no image
        QColor fundo;   // at the right end of the cell
    };
    const QColor azulCeu(0xA6, 0xCA, 0xF0);
    const Caso casos[] = {
        {0, 0, QStyle::State_None, Qt::green, Qt::white},
        {1, 0, QStyle::State_None, Qt::red, Qt::white},
        {0, 0, QStyle::State_Selected, Qt::green, azulCeu},
        {0, 1, QStyle::State_Selected, QColor(), azulCeu},
    };
    for (const Caso& c : casos) {
        QImage img = tela(40, 20);
        {
            // The painter gets its own block so that it has finished before the image's pixels are
            // read.
            QPainter p(&img);
            PDesenhaMarcadorGrid(&p, &grade, celula, grade.model()->index(c.linha, c.coluna), imagens, c.estado);
        }
        SCOPED_TRACE(c.linha * 10 + c.coluna);
        // The 8 x 8 picture starts at (1, 1), so (2, 2) lies inside it, while (38, 18) is clear of
        // it and shows the background.
        if (c.imagem.isValid())
            EXPECT_EQ(img.pixelColor(2, 2), c.imagem);
        else
            EXPECT_NE(img.pixelColor(1, 1), QColor(Qt::red));
        EXPECT_EQ(img.pixelColor(38, 18), c.fundo);
    }
}

TEST_F(GradeSelecao, CelulaZebrada)
{
    preencher({QStringLiteral("S"), QStringLiteral("N")});
    struct Caso {
        int linha;
        QStyle::State estado;
        bool destacar;
        QColor fundo;
    };
    const QColor impar(Qt::yellow), par(Qt::cyan), marinho(0, 0, 0x80);
    // Striping counts records from 1, so grid row 0 is odd and yellow, row 1 even and cyan.
    // destacar gives an even row the odd colour, and selection replaces the stripe with navy.
    const Caso casos[] = {
        {0, QStyle::State_None, false, impar},  // record 1
        {1, QStyle::State_None, false, par},
        {1, QStyle::State_None, true, impar},
        {1, QStyle::State_Selected, false, marinho},
    };
    for (const Caso& c : casos) {
        QImage img = tela(60, 20);
        {
            QPainter p(&img);
            PDesenhaCelulaZebrada(&p, &grade, QRect(0, 0, 60, 20), grade.model()->index(c.linha, 1), c.estado, impar,
                                  par, c.destacar);
        }
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(img.pixelColor(58, 18), c.fundo);
    }
}

TEST_F(GradeSelecao, CursorDeMaoSobreOsTitulos)
{
    preencher({QStringLiteral("S")});
    grade.resize(300, 200);
    grade.show();
    const QRect titulos = grade.horizontalHeader()->geometry();
    ASSERT_TRUE(titulos.isValid());
    PCursorTituloGrid(&grade, titulos.center().x(), titulos.center().y());
    EXPECT_EQ(grade.cursor().shape(), Qt::PointingHandCursor);
    PCursorTituloGrid(&grade, titulos.center().x(), titulos.bottom() + 10);
    EXPECT_NE(grade.cursor().shape(), Qt::PointingHandCursor);
}

TEST(RotinasTela, AlinhaADireitaSoAColunaPedida)
{
    QTableWidget g(1, 2);
    g.setItem(0, 1, new QTableWidgetItem(QStringLiteral("1.500,00")));
    g.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1.500,00")));
    const QRect celula(0, 0, 200, 20);
    // The last argument of the call, 1, is the column to align. Both cells hold the same text, so
    // the two images differ only by the column drawn.
    auto desenhar = [&](int coluna) {
        QImage img(200, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setBrush(Qt::yellow);
        p.setPen(Qt::black);
        PAlinhaDireitaCelulaGrid(&p, &g, coluna, 0, celula, 1);
        return img;
    };
    // Counts dark pixels with x in [x0, x1). The yellow fill has a gray value of 215, well over
    // 100, so the fill is not counted and the black text is.
    auto escuros = [](const QImage& img, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < img.height(); ++y)
                n += qGray(img.pixel(x, y)) < 100;
        return n;
    };
    const QImage direita = desenhar(1);
    EXPECT_EQ(direita.pixelColor(5, 10), QColor(Qt::yellow));
    EXPECT_EQ(escuros(direita, 0, 100), 0);
    EXPECT_GT(escuros(direita, 100, 197), 0);
    EXPECT_EQ(escuros(direita, 198, 200), 0);  // 3 pixels kept on the right
    const QImage outra = desenhar(0);
    EXPECT_EQ(outra.pixelColor(5, 10), QColor(Qt::white));
    EXPECT_EQ(escuros(outra, 0, 200), 0);
}

TEST(RotinasTela, InicioFixaADataBrasileira)
{
    // A default-constructed QLocale copies the current default, which PIniciaRotinas replaces. It
    // is put back so that later tests format as before.
    const QLocale anterior;
    PIniciaRotinas();
    EXPECT_EQ(QLocale().toString(QDate(2024, 1, 5), QLocale::ShortFormat), QStringLiteral("05/01/2024"));
    QLocale::setDefault(anterior);
}

class RotinasTelaBanco : public TesteComBanco {};

TEST_F(RotinasTelaBanco, VideoDeTreinamentoDaTela)
{
    banco.executar(QStringLiteral("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) "
                                  "VALUES ('FCADCLIE', 'https://videos.example/clientes')"));
    // The starting text shows that url is overwritten in both cases, with an empty string when the
    // form has no row.
    QString url = QStringLiteral("lixo");
    PRetornaVideoTreinamento(TConexao::getInstancia()->GetConexao(), QStringLiteral("FCADCLIE"), url);
    EXPECT_EQ(url, QStringLiteral("https://videos.example/clientes"));
    PRetornaVideoTreinamento(TConexao::getInstancia()->GetConexao(), QStringLiteral("FOUTRA"), url);
    EXPECT_TRUE(url.isEmpty());
}

}  // namespace

}  // namespace teste_core_screens_rotinas_tela_test
