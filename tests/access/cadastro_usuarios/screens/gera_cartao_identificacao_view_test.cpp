/*
 * Checks the identification card from its text and code to the drawn barcode, the page settings
 * and the issuing screen. The first two tests call the functions directly. The others go through a
 * fixture that replaces the modal dialog executor, so that GeraCartao shows its screen, runs the
 * script held in aoMostrar and returns without waiting for a person. The script must therefore be
 * set before the call. A print preview opened from the script passes through the same executor,
 * which records its page and accepts it.
 */
#include "access/cadastro_usuarios/cartao_identificacao.h"
#include "access/cadastro_usuarios/screens/gera_cartao_identificacao_view.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/texto/codigo_barras_128.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_cadastro_usuarios_screens_gera_cartao_identificacao_view_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(CartaoIdentificacao, TextoECodigoNovo)
{
    // two digits, "$" and the login, in Base64
    EXPECT_EQ(cartaoIdentificacao::TextoCartao(5, QStringLiteral("JOAO")), QStringLiteral("MDUkSk9BTw=="));
    // Eight bytes, "42$MARIA", leave one "=" of padding; the seven of "05$JOAO" leave two.
    EXPECT_EQ(cartaoIdentificacao::TextoCartao(42, QStringLiteral("MARIA")), QStringLiteral("NDIkTUFSSUE="));

    struct Caso {
        int atual;
        std::deque<int> sorteados;
        int esperado;
    };
    const Caso casos[] = {
        {7, {7, 7, 0}, 0},     // never the code the user had; 0 is a code like any other
        {0, {0, 0, 42}, 42},   // a first card never gets 0
        {99, {3}, 3},
    };
    // Copied, not referenced: the draw removes numbers from the list, and casos is const.
    for (Caso caso : casos) {
        // With atual 7, the draws 7 and 7 are refused and 0 is taken.
        const int novo = cartaoIdentificacao::NovoCodigo(caso.atual, [&] {
            const int n = caso.sorteados.front();
            caso.sorteados.pop_front();
            return n;
        });
        EXPECT_EQ(novo, caso.esperado);
        // A number left over would mean that a draw was accepted too early.
        EXPECT_TRUE(caso.sorteados.empty());
    }
    // Without a supplied draw the result is random, so only the range and the exclusion of the
    // current code can be checked.
    for (int i = 0; i < 200; ++i) {
        const int novo = cartaoIdentificacao::NovoCodigo(50);
        ASSERT_TRUE(novo >= 0 && novo <= 99 && novo != 50) << novo;
    }
}

TEST(CartaoIdentificacao, DesenhaOCodigoDeBarrasDoTexto)
{
    // At 96 dots per inch a module is one dot.
    const QString texto = cartaoIdentificacao::TextoCartao(5, QStringLiteral("JOAO"));
    const QString modulos = codigoBarras128::ModulosB(texto);
    // Ten spare columns on the right show that nothing is painted past the last module.
    QImage imagem(int(modulos.size()) + 10, 100, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        // The inner block destroys the painter, which ends the painting before the pixels are
        // read.
        QPainter pintor(&imagem);
        TfrmGeraCartaoIdentificacao::DesenhaCartao(pintor, 96 / 25.4, texto);
    }
    QString lidos;
    // Row 40 is about 10.6 mm down, well inside the bars. A dark dot reads as 1 and a light one as
    // 0, which gives a string comparable with modulos.
    for (int x = 0; x < imagem.width(); ++x)
        lidos += qGray(imagem.pixel(x, 40)) < 128 ? u'1' : u'0';
    EXPECT_EQ(lidos, modulos + QString(10, u'0'));
    // 20 mm high
    EXPECT_LT(qGray(imagem.pixel(0, 74)), 128);
    // 20 mm at 96 / 25.4 dots per mm is 75.6 dots, so row 74 is still bar and row 77 is already
    // paper.
    EXPECT_GT(qGray(imagem.pixel(0, 77)), 128);
}

class GeraCartao : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        // Runs again, nested, when the script makes the screen open a preview. The preview branch
        // returns before tela is assigned, so tela keeps pointing to the screen. Any other dialog
        // is taken to be that screen, since the cast is not checked.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&d)) {
                ++previews;
                const QPageLayout pagina = preview->printer()->pageLayout();
                tamanhoPagina = pagina.pageSize().size(QPageSize::Millimeter);
                margens = pagina.margins(QPageLayout::Millimeter);
                return int(QDialog::Accepted);
            }
            tela = static_cast<TfrmGeraCartaoIdentificacao*>(&d);
            // A fixed draw makes the issued code predictable.
            tela->Sorteio = [] { return 7; };
            QApplication::setActiveWindow(&d);
            if (aoMostrar)
                aoMostrar();
            // A script may leave the screen open; rejecting it here lets the static call return. A
            // screen the script has already closed keeps its own result.
            if (d.isVisible())
                d.reject();
            return d.result();
        });
    }
    // The registered lambda captures this, so it must not outlive the fixture.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    double chave(const char* nome) const
    {
        return banco.valor(QStringLiteral("SELECT CAMPOFLOAT FROM PARADIV WHERE ID_DESCRICAO = '%1' AND TIPO = 'F'")
                               .arg(QLatin1String(nome)))
            .toDouble();
    }
    // Replaces the whole content of the field and leaves it with Enter, which sets off the field's
    // own check.
    void digitar(TNumEdit* campo, const QString& texto)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
    }

    DialogosRoteirizados dialogos;
    // Steps to run while the screen is shown; empty means show and close.
    std::function<void()> aoMostrar;
    TfrmGeraCartaoIdentificacao* tela = nullptr;
    int previews = 0;
    QSizeF tamanhoPagina;
    QMarginsF margens;
};

TEST_F(GeraCartao, ConfiguracaoNuncaGravadaRecusaLarguraEAltura)
{
    aoMostrar = [&] {
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Gerar Cartão Identificação"));
        EXPECT_TRUE(tela->pnlOpcoes->isVisible());
        QTest::mouseClick(tela->btnConfigurarImpressao, Qt::LeftButton);
        EXPECT_TRUE(tela->pnlConfiguracao->isVisible());
        // Width is checked before height and the first failure ends the attempt. The refused field
        // is raised to its minimum, so the next OK gets past the width and stops at the height.
        QTest::mouseClick(tela->btnOK, Qt::LeftButton);
        EXPECT_EQ(tela->edtLargura->Value(), 8.0);
        EXPECT_EQ(tela->focusWidget(), tela->edtLargura);
        QTest::mouseClick(tela->btnOK, Qt::LeftButton);
        EXPECT_EQ(tela->edtAltura->Value(), 3.0);
        // a field left with Enter is checked at once
        digitar(tela->edtLargura, QStringLiteral("7,5"));
        EXPECT_EQ(tela->edtLargura->Value(), 8.0);
        EXPECT_EQ(tela->focusWidget(), tela->edtLargura);
        digitar(tela->edtMargemEsq, QStringLiteral("-1"));
        EXPECT_EQ(tela->edtMargemEsq->Value(), 0.0);
        // An accepted value lets Enter move the focus on, while the refused 7,5 kept it in the
        // field.
        digitar(tela->edtLargura, QStringLiteral("8,5"));
        EXPECT_EQ(tela->focusWidget(), tela->edtAltura);
        digitar(tela->edtAltura, QStringLiteral("6"));
        digitar(tela->edtMargemSup, QStringLiteral("0,1"));
        digitar(tela->edtMargemEsq, QStringLiteral("0,3"));
        // All values are now valid, so this OK saves and goes back to the options panel.
        QTest::mouseClick(tela->btnOK, Qt::LeftButton);
        EXPECT_TRUE(tela->pnlOpcoes->isVisible());
        QTest::keyClick(tela->btnConfigurarImpressao, Qt::Key_Escape);
        EXPECT_FALSE(tela->isVisible());
    };
    int codigo = 12;
    TfrmGeraCartaoIdentificacao::GeraCartao(QStringLiteral("JOAO"), codigo);
    EXPECT_EQ(codigo, 12);
    // In order: two refused OK clicks, the typed 7,5, the margin of -1, and the save.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("A largura não pode ser menor que 8 centímetros."),
                                               QStringLiteral("A altura não pode ser menor que 3 centímetros."),
                                               QStringLiteral("A largura não pode ser menor que 8 centímetros."),
                                               QStringLiteral("A margem esquerda não pode ser menor que zero."),
                                               QStringLiteral("Dados gravados com sucesso.")));
    EXPECT_DOUBLE_EQ(chave("CONFIGCARTAOIDENT_LARGURA"), 8.5);
    EXPECT_DOUBLE_EQ(chave("CONFIGCARTAOIDENT_ALTURA"), 6);
    EXPECT_DOUBLE_EQ(chave("CONFIGCARTAOIDENT_MARGEMSUP"), 0.1);
    // The bottom and right margins were never typed and are stored as 0.
    EXPECT_DOUBLE_EQ(chave("CONFIGCARTAOIDENT_MARGEMINF"), 0);
    EXPECT_DOUBLE_EQ(chave("CONFIGCARTAOIDENT_MARGEMESQ"), 0.3);
    EXPECT_DOUBLE_EQ(chave("CONFIGCARTAOIDENT_MARGEMDIR"), 0);
}

TEST_F(GeraCartao, CartaoGeradoDevolveONovoCodigo)
{
    // Centimetres: width, height, then the margins. Only the fifth, the left one, is 0.3, so
    // swapping it with another margin would show up below.
    cartaoIdentificacao::Grava({8, 6, 0.1, 0.1, 0.3, 0.1});
    const QString pergunta = QStringLiteral(
        "Atenção! O sistema irá gerar o código de identificação para o usuário JOAO.\rPara que seja realizada a "
        "impressão é recomendada a utilização de impressora a laser ou térmica.\r\rDeseja continuar?");
    aoMostrar = [&] { QTest::mouseClick(tela->btnGerarCodigoCartao, Qt::LeftButton); };

    // Answering No leaves the caller's code alone and opens no preview.
    dialogos.responder(false);
    int codigo = 12;
    TfrmGeraCartaoIdentificacao::GeraCartao(QStringLiteral("JOAO"), codigo);
    EXPECT_EQ(codigo, 12);
    EXPECT_EQ(previews, 0);

    // Drops the texts of the refused run, so that the list checked below holds the second run
    // only.
    dialogos.limpar();
    dialogos.responder(true);
    TfrmGeraCartaoIdentificacao::GeraCartao(QStringLiteral("JOAO"), codigo);
    // The fixed draw gives 7, which differs from the current 12 and is taken at once.
    EXPECT_EQ(codigo, 7);
    EXPECT_EQ(previews, 1);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(pergunta, QStringLiteral("O código de identificação foi gerado com sucesso. \rPor favor, "
                                                     "clique no botão \"OK\" no cadastro de usuários para salvar as "
                                                     "alterações.")));
    // the page and its margins from the settings, centimetres to millimetres
    EXPECT_NEAR(tamanhoPagina.width(), 80, 0.1);
    // The tolerance covers rounding to whole points: 60 mm is 170.08 points, and 170 points read
    // back as 59.97 mm.
    EXPECT_NEAR(tamanhoPagina.height(), 60, 0.1);
    EXPECT_NEAR(margens.left(), 3, 0.1);
    EXPECT_NEAR(margens.top(), 1, 0.1);
    EXPECT_NEAR(margens.right(), 1, 0.1);
    EXPECT_NEAR(margens.bottom(), 1, 0.1);
}

}  // namespace

}  // namespace teste_access_cadastro_usuarios_screens_gera_cartao_identificacao_view_test
