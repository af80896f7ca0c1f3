// The customer register's side buttons as a clerk works them, headless
// through the real widgets on a real database: "Cadastro de Fotos do
// Cliente" opened by the photo button for the customer shown (pictures
// added from a bitmap and a JPEG file, both shown, browsed and kept), the
// product groups chosen and saved with the customer, the printout's runner
// handed the customer's lines, and the labels that still wait for their
// screen.
#include "core/interface/relatorios/lista_texto.h"
#include "core/screens/dialogo_modal.h"
#include "registers/customers/controles_foto_cliente.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/customers/screens/cad_clie_foto.h"
#include "registers/customers/screens/janela_cad_clie_teste.h"
#include "shell/pesquisa/screens/dlg_lista_gru_prod.h"
#include "support/imagem_exibida_teste.h"
#include "support/imagens_teste.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_screens_cad_clie_foto_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

class TelaFotosCliente : public JanelaCadClieTeste {
protected:
    void prepararBanco() override
    {
        banco.executar(u"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, ESTADO, CIDADE, CODMUNICIPIO) "
                       "VALUES ('50308', 'SP', 'SAO PAULO', '3550308')"_s);
    }
    void prepararLogin() override { ValoresLogin().DataMovimento = u"05/03/2024"_s; }
    void TearDown() override
    {
        TFCadClieFoto::Liberar();
        TFCadClieFoto::SeletorArquivo() = {};
        JanelaCadClieTeste::TearDown();
    }

    static void clicar(QWidget* Tela, const QString& Botao)
    {
        auto* b = Tela->findChild<QAbstractButton*>(Botao);
        ASSERT_NE(b, nullptr) << Botao.toStdString();
        ASSERT_TRUE(b->isEnabled()) << Botao.toStdString();
        b->click();
        QApplication::processEvents();
    }
    // A customer every check accepts, typed and saved in inclusion, then
    // shown in alteration.
    TFCadClie* clienteEmAlteracao()
    {
        TFCadClie* tela = abrir();
        if (!tela)
            return nullptr;
        clicar(tela, u"BtInc"_s);
        const QPair<const char*, QString> campos[] = {
            {"CodTipoPes", u"F"_s},          {"CGCCPF", u"11144477735"_s},   {"Nome", u"MARIA DA SILVA"_s},
            {"Cep", u"01310100"_s},          {"Endereco", u"RUA DAS FLORES"_s}, {"edtNumero", u"12"_s},
            {"Bairro", u"CENTRO"_s},         {"Estado", u"SP"_s},            {"CodCidade", u"50308"_s},
            {"EMail", u"maria@loja.com.br"_s}, {"EnderecoNfe", u"RUA DAS FLORES"_s}, {"NumeroNfe", u"12"_s},
            {"edtBairroNfe", u"CENTRO"_s},   {"edtEstadoNfe", u"SP"_s},      {"edtCodCidadeNfe", u"50308"_s},
            {"edtCepNfe", u"01310100"_s},
        };
        for (const auto& [campo, valor] : campos)
            tela->DefinirTexto(QString::fromLatin1(campo), valor);
        clicar(tela, u"BtOk"_s);
        dialogos.responder(true);
        clicar(tela, u"BtCancelar"_s);
        clicar(tela, u"BtAlt"_s);
        tela->Focar(u"CodCliente"_s);
        QApplication::processEvents();
        tela->DefinirTexto(u"CodCliente"_s, u"1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        dialogos.limpar();
        return tela;
    }
    QString arquivo(const QString& Nome, const QByteArray& Bytes)
    {
        const QString caminho = banco.pasta().arquivo(Nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return caminho;
    }
    // Each modal dialog the register shows goes to Roteiro.
    void aoMostrar(std::function<void(QDialog&)> Roteiro)
    {
        Registro<dialogoModal::Executor>::registrar([this, Roteiro](QDialog& d) {
            modais << d.objectName();
            mostrarAtiva(d);
            const QRect livre(0, 0, 1366, 768);
            EXPECT_TRUE(livre.contains(QRect(QPoint(0, 0), d.frameGeometry().size())))
                << d.objectName().toStdString();
            Roteiro(d);
            return d.result();
        });
    }

    QStringList modais;
};

}  // namespace

// The photo button opens the window for the customer shown; a bitmap and
// a JPEG picture are added through Inclusão and OK, both shown, browsed,
// and stored under 1 and 2. The window is kept for the next opening.
TEST_F(TelaFotosCliente, FotosPeloBotaoDoCadastro)
{
    TFCadClie* tela = clienteEmAlteracao();
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(tela->Texto(u"CodCliente"_s), u"00000001"_s);
    QStringList arquivos{arquivo(u"vermelha.bmp"_s, imagemDeTeste(Qt::red, "BMP")),
                         arquivo(u"azul.jpg"_s, imagemDeTeste(Qt::blue, "JPEG"))};
    TFCadClieFoto::SeletorArquivo() = [&arquivos](QWidget*) {
        return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
    };
    aoMostrar([this](QDialog& d) {
        ASSERT_EQ(d.objectName(), u"FCadClieFoto"_s);
        auto& foto = static_cast<TFCadClieFoto&>(d);
        EXPECT_EQ(d.windowTitle(), u"Cadastro de Fotos do Cliente"_s);
        EXPECT_EQ(controlesAusentes(foto.ControlesNomeados(), controlesFotoCliente::Nomes), "");
        EXPECT_EQ(foto.Texto(u"edtCodCliente"_s), u"00000001"_s);
        EXPECT_EQ(foto.Texto(u"edtMostrarCliente"_s), u"MARIA DA SILVA"_s);
        EXPECT_FALSE(foto.Habilitado(u"edtCodCliente"_s));
        EXPECT_EQ(foto.Texto(u"pnlIndice"_s), u"0 / 0"_s);
        auto* imagem = d.findChild<QLabel*>(u"imgImagemCliente"_s);
        EXPECT_EQ(corExibida(*imagem), u"nada"_s);
        for (int i = 0; i < 2; ++i) {
            clicar(&d, u"btnIncluir"_s);
            EXPECT_FALSE(foto.Habilitado(u"btnSair"_s));
            clicar(&d, u"btnGravar"_s);
        }
        EXPECT_EQ(foto.Texto(u"pnlIndice"_s), u"1 / 2"_s);
        EXPECT_EQ(corExibida(*imagem), u"vermelho"_s);
        clicar(&d, u"btnProximo"_s);
        EXPECT_EQ(foto.Texto(u"pnlIndice"_s), u"2 / 2"_s);
        EXPECT_EQ(corExibida(*imagem), u"azul"_s);
        EXPECT_EQ(d.findChild<QAbstractButton*>(u"btnAnterior"_s)->toolTip(), u"Anterior"_s);
        clicar(&d, u"btnSair"_s);
    });
    clicar(tela, u"BtIncluirFoto"_s);
    EXPECT_THAT(modais, ElementsAre(u"FCadClieFoto"_s));
    EXPECT_EQ(banco.valor(u"SELECT LIST(SEQUENCIA) FROM FOTOCLIENTE WHERE CODCLIENTE = '00000001'"_s).toString(),
              u"1,2"_s);
    TFCadClieFoto* primeira = TFCadClieFoto::Instancia();
    ASSERT_NE(primeira, nullptr);
    EXPECT_FALSE(primeira->isVisible());

    // Opened again: the same window, the photos read anew. F2 chooses a
    // picture, Esc gives it up after the question, and Esc again closes.
    arquivos << arquivo(u"outra.bmp"_s, imagemDeTeste(Qt::green, "BMP"));
    aoMostrar([this](QDialog& d) {
        auto& foto = static_cast<TFCadClieFoto&>(d);
        EXPECT_EQ(foto.Texto(u"pnlIndice"_s), u"1 / 2"_s);
        // Keys go to the control with the focus, as the form previews them.
        const auto tecla = [&d](Qt::Key Tecla) {
            if (!d.focusWidget())
                d.findChild<QWidget*>(u"btnVisualizar"_s)->setFocus();
            QTest::keyClick(d.focusWidget(), Tecla);
            QApplication::processEvents();
        };
        tecla(Qt::Key_F2);
        EXPECT_TRUE(foto.Motor().NovaImagem());
        dialogos.responder(true);
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(foto.Motor().NovaImagem());
        EXPECT_TRUE(d.isVisible());
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    clicar(tela, u"BtIncluirFoto"_s);
    EXPECT_EQ(TFCadClieFoto::Instancia(), primeira);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Deseja cancelar o cadastro da imagem?"_s});
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM FOTOCLIENTE"_s).toInt(), 2);
}

// "G. Prod." runs the group selection with the groups chosen so far:
// Cancel keeps them, OK's choice replaces them and is saved with the
// customer.
TEST_F(TelaFotosCliente, GruposDeProdutoSalvosComOCliente)
{
    TFCadClie* tela = clienteEmAlteracao();
    ASSERT_NE(tela, nullptr);
    const auto escolher = [](const QStringList& Escolha) {
        return [Escolha](QDialog& d) {
            auto& grupos = static_cast<TFDlgListaGruProd&>(d);
            grupos.Escolhidos = Escolha;
            d.accept();
        };
    };
    aoMostrar(escolher({u"001"_s}));
    clicar(tela, u"btGruposProduto"_s);
    aoMostrar([](QDialog& d) {
        EXPECT_EQ(static_cast<TFDlgListaGruProd&>(d).Escolhidos, QStringList{u"001"_s});
        d.reject();
    });
    clicar(tela, u"btGruposProduto"_s);
    aoMostrar(escolher({u"004"_s, u"001"_s}));
    clicar(tela, u"btGruposProduto"_s);
    EXPECT_THAT(modais, ElementsAre(u"FDlgListaGruProd"_s, u"FDlgListaGruProd"_s, u"FDlgListaGruProd"_s));
    clicar(tela, u"BtOk"_s);
    EXPECT_EQ(banco.valor(u"SELECT GRUPOSPRODUTO FROM CLIENTE WHERE CODCLIENTE = '00000001'"_s).toString(),
              u"004/001"_s);
}

// "&Imprimir" hands the printing layer the report of the customer shown;
// "E&xportar" stays hidden without a secondary database; "E&tiquetas"
// says its screen is not there yet.
TEST_F(TelaFotosCliente, ImprimirExportarEEtiquetas)
{
    TFCadClie* tela = clienteEmAlteracao();
    ASSERT_NE(tela, nullptr);
    dialogos.responder(true);
    clicar(tela, u"BtCancelar"_s);
    clicar(tela, u"BtCons"_s);
    tela->Focar(u"CodCliente"_s);
    QApplication::processEvents();
    tela->DefinirTexto(u"CodCliente"_s, u"1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    dialogos.limpar();

    class TSaidaLinhas : public ISaidaListaTexto {
    public:
        void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
        {
            atual += QString(qMax(0, Coluna - int(atual.size())), u' ') + Texto;
            if (NovaLinha)
                linhas << std::exchange(atual, QString());
        }
        void NovaPagina() override {}
        QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }
        QString atual;
        QStringList linhas;
    } saida;
    TListaTexto pedida;
    auto antes = Registro<listaTexto::Impressor>::registrar([&](const TListaTexto& Lista) {
        pedida = Lista;
        Lista.Corpo(saida);
        return listaTexto::Resultado::Impressa;
    });
    clicar(tela, u"BtImprimir"_s);
    Registro<listaTexto::Impressor>::registrar(std::move(antes));
    EXPECT_EQ(pedida.Titulo, u"Relatório de Cliente"_s);
    EXPECT_EQ(pedida.Largura, 80);
    ASSERT_GE(saida.linhas.size(), 4);
    EXPECT_EQ(saida.linhas[0], u"  Código.....: 00000001"_s);
    EXPECT_EQ(saida.linhas[1], u"  Nome.......: MARIA DA SILVA"_s);
    EXPECT_EQ(saida.linhas[2], u"  Tipo Pessoa: FÍSICA"_s);
    EXPECT_TRUE(saida.linhas.contains(u"            CENTRO - SAO PAULO - SP"_s))
        << saida.linhas.join(u'\n').toStdString();

    EXPECT_FALSE(tela->findChild<QAbstractButton*>(u"btExportar"_s)->isVisible());
    EXPECT_EQ(tela->findChild<QAbstractButton*>(u"BtImprimir"_s)->toolTip(),
              u"Imprimir Dados do Cliente Selecionado"_s);
    clicar(tela, u"BtCancelar"_s);
    ASSERT_EQ(tela->Estado().Opcao, QString());
    dialogos.limpar();
    clicar(tela, u"BtEtiquetas"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Rotina não implementada!"_s});
}

}  // namespace teste_registers_customers_screens_cad_clie_foto_test
