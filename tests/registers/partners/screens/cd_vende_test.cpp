// The seller register's window through its real widgets: its table of
// controls held against the form, the kinds and limits of its fields, a
// size that fits the smallest screen, what its view port does to the
// widgets (masks, radio items, columns, bold labels, the status bar, the
// grid, the open list) and what it opens, on a real database.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "registers/partners/controles_cad_vende.h"
#include "registers/partners/screens/cd_vende.h"
#include "registers/partners/screens/filtra_vendedor.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/pesquisa/screens/pesq_fornece.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_cd_vende_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

class TelaCdVende : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            mostrarAtiva(d);
            if (roteiro)
                roteiro(d);
            return d.result();
        });
        tela = new TFCdVende;
        // The widgets' own behaviour, whatever mode the register left them
        // in when it opened.
        for (QWidget* w : tela->findChildren<QWidget*>())
            if (!qobject_cast<QPushButton*>(w))
                w->setEnabled(true);
    }
    void TearDown() override
    {
        delete tela.data();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ResultadoPesqFornece() = {};
        ValoresLogin() = TValoresLogin{};
    }
    template <class W>
    W* controle(const char* Nome) const
    {
        auto* w = qobject_cast<W*>(tela->ControlesNomeados().Controle(QString::fromLatin1(Nome)));
        EXPECT_NE(w, nullptr) << Nome;
        return w;
    }
    TRadioGroup* grupo(const char* Nome) const { return controle<TRadioGroup>(Nome); }
    // The row and column of each item of a radio group's grid.
    static QList<QPair<int, int>> posicoes(TRadioGroup* Grupo)
    {
        Grupo->layout()->activate();
        auto* g = static_cast<QGridLayout*>(Grupo->layout());
        QList<QPair<int, int>> r;
        for (int i = 0; i < Grupo->Count(); ++i) {
            int linha = -1, coluna = -1, a = 0, l = 0;
            const int indice = g->indexOf(Grupo->Botao(i));
            if (indice >= 0)
                g->getItemPosition(indice, &linha, &coluna, &a, &l);
            r << qMakePair(linha, coluna);
        }
        return r;
    }

    ConexaoDosParametros conexaoDosParametros;
    DialogosRoteirizados dialogos;
    std::function<void(QDialog&)> roteiro;
    QPointer<TFCdVende> tela;
};

TEST_F(TelaCdVende, TemOsControlesDoMotorComSeusTiposELimites)
{
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Vendedores"_s);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCadVende::Nomes), "");

    // The edits' lengths and the case they are typed in.
    struct Campo {
        const char* nome;
        int maximo;
        const char* digitado;
        const char* fica;
    };
    const Campo campos[] = {
        {"CodVendedor", 4, "12", "12"},          {"Nome", 40, "jose", "JOSE"},
        {"Endereco", 50, "rua a", "RUA A"},      {"Bairro", 30, "centro", "CENTRO"},
        {"Estado", 2, "sp", "SP"},               {"CodCidade", 5, "", ""},
        {"Telefone", 14, "", ""},                {"EMail", 60, "Ana@X.COM", "ana@x.com"},
        {"CodPraca", 4, "", ""},                 {"CodTipoPes", 1, "f", "F"},
        {"InscEst", 15, "isento", "ISENTO"},     {"RG", 15, "ab-12.c", "AB12C"},
        {"CodSupervisor", 4, "", ""},            {"CodEmpresa", 2, "", ""},
        {"CodFornec", 6, "", ""},                {"CodBarras", 13, "", ""},
        {"CodVendedorResponsavel", 4, "", ""},   {"LinksForcaVendaPrepostos", 4, "", ""},
        {"CodPracaPesq", 4, "", ""},             {"Vendedor", 40, "jo", "JO"},
        {"Senha", 8, "", ""},                    {"SenhaFarmPop", 8, "", ""},
    };
    for (const Campo& c : campos) {
        auto* e = controle<QLineEdit>(c.nome);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->maxLength(), c.maximo) << c.nome;
        if (*c.digitado) {
            QTest::keyClicks(e, QString::fromUtf8(c.digitado));
            EXPECT_EQ(e->text(), QString::fromUtf8(c.fica)) << c.nome;
        }
    }
    for (int i = 0; i < 10; ++i) {
        const QString sufixo = i == 0 ? QString() : i == 9 ? u"0"_s : QString::number(i + 1);
        auto* rota = controle<QLineEdit>(qPrintable(u"CodRota"_s + sufixo));
        EXPECT_EQ(rota->maxLength(), 5) << i;
        EXPECT_NE(controle<QComboBox>(qPrintable(u"MostraRota"_s + sufixo)), nullptr);
    }
    // The passwords never show what was typed.
    EXPECT_EQ(controle<QLineEdit>("Senha")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(controle<QLineEdit>("SenhaFarmPop")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(controle<QLineEdit>("MostraFornec")->isReadOnly());
    auto* comissao = controle<TNumEdit>("Comissao");
    ASSERT_NE(comissao, nullptr);
    EXPECT_EQ(comissao->Decimals(), 2);
    auto* nivel = controle<QSpinBox>("Nivel");
    ASSERT_NE(nivel, nullptr);
    EXPECT_EQ(nivel->minimum(), 1);
    EXPECT_EQ(nivel->maximum(), 10);
    EXPECT_EQ(controle<QComboBox>("CBPrecoVendedor")->count(), 6);
    EXPECT_EQ(controle<QComboBox>("CBPrecoVendedor")->itemText(4), u"Preço Médio"_s);
    EXPECT_THAT(tela->Itens(u"MostraTipoPes"_s), ElementsAre(u"Física"_s, u"Jurídica"_s));
    EXPECT_THAT(tela->Itens(u"TipoVendedor"_s),
                ElementsAre(u"Vendedor"_s, u"Atendente"_s, u"Colaboradores"_s, u"Supervisor"_s, u"Preposto"_s));
    EXPECT_THAT(tela->Itens(u"rgrTipoVend"_s), ElementsAre(u"Todos"_s, u"Vendedor"_s, u"Atendente"_s,
                                                           u"Colaboradores"_s, u"Supervisor"_s, u"Preposto"_s));
    EXPECT_EQ(tela->Indice(u"rgrTipoVend"_s), 0);
    EXPECT_EQ(tela->Indice(u"TipoVendedor"_s), -1);

    // The routes group and its ten captions; the search grid's columns.
    auto* rotas = controle<QGroupBox>("GbRotas");
    EXPECT_EQ(rotas->title(), u"Rotas"_s);
    QStringList legendas;
    for (auto* l : rotas->findChildren<QLabel*>())
        legendas << l->text();
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(legendas.contains(u"Rota "_s + QString::number(i))) << i;
    auto* grade = controle<QTableWidget>("GridVendedor");
    QStringList titulos;
    for (int c = 0; c < grade->columnCount(); ++c)
        titulos << grade->horizontalHeaderItem(c)->text();
    EXPECT_THAT(titulos, ElementsAre(u"NOME"_s, u"Código"_s, u"CGCCPF"_s, u"Endereço"_s, u"BAIRRO"_s,
                                     u"Cód. Cidade"_s, u"ESTADO"_s, u"CEP"_s, u"TELEFONE"_s, u"Comissão"_s));
    EXPECT_EQ(tela->Texto(u"btMeta"_s), u"Metas"_s);
    EXPECT_EQ(tela->Texto(u"btnPesquisar"_s), u"&Pesquisa"_s);

    // At start the search panel and Voltar are hidden, OK off.
    EXPECT_FALSE(tela->Visivel(u"PainelPesquisa"_s));
    EXPECT_TRUE(tela->Visivel(u"PainelDados"_s));
    EXPECT_FALSE(tela->Visivel(u"BtVoltar"_s));
    EXPECT_FALSE(tela->Habilitado(u"BtOk"_s));
}

TEST_F(TelaCdVende, CabeNaMenorTelaSemCortarControles)
{
    mostrarAtiva(*tela);
    EXPECT_LE(tela->frameGeometry().width(), 1366);
    EXPECT_LE(tela->frameGeometry().height(), 768 - 30);
    EXPECT_LE(tela->minimumSizeHint().width(), 1366);
    // Every control of the data panel shown whole inside the window.
    const QRect area = tela->rect();
    for (const std::string_view n : controlesCadVende::Nomes) {
        QWidget* w = tela->ControlesNomeados().Controle(QString::fromLatin1(n.data(), qsizetype(n.size())));
        if (!w->isVisible() || w->width() == 0)
            continue;
        const QRect r(w->mapTo(tela.data(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(area.contains(r)) << n;
        if (w->minimumWidth() != w->maximumWidth()) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << n;
        }
    }
    // The search panel fills the window in the data panel's place.
    tela->Mostrar(u"PainelDados"_s, false);
    tela->Mostrar(u"PainelPesquisa"_s, true);
    QApplication::processEvents();
    tela->layout()->activate();
    auto* pesquisa = controle<QWidget>("PainelPesquisa");
    EXPECT_GT(pesquisa->height(), tela->height() / 2);
    for (const char* n : {"Vendedor", "rgrTipoVend", "CodPracaPesq", "MostraPracaPesq", "btnPesquisar",
                          "GridVendedor"}) {
        QWidget* w = controle<QWidget>(n);
        EXPECT_TRUE(w->isVisible()) << n;
        EXPECT_TRUE(area.contains(QRect(w->mapTo(tela.data(), QPoint(0, 0)), w->size()))) << n;
    }
}

TEST_F(TelaCdVende, OFocoPercorreOsCamposLinhaALinha)
{
    // The named controls in the order of the focus chain from the code on.
    QStringList cadeia;
    QWidget* w = controle<QWidget>("CodVendedor");
    for (int i = 0; i < 2000 && w; ++i, w = w->nextInFocusChain()) {
        const QString nome = tela->ControlesNomeados().NomeDe(w, tela.data());
        if (!nome.isEmpty() && !cadeia.contains(nome))
            cadeia << nome;
    }
    const char* const ordem[] = {
        "CodVendedor", "TipoVendedor", "Nome", "CodTipoPes", "MostraTipoPes", "CGCCPF", "InscEst", "RG",
        "Endereco", "Bairro", "Estado", "Cep", "CodCidade", "MostraCidade", "Telefone", "EMail", "CodPraca",
        "MostraPraca", "Comissao", "HoraIni", "HoraFim", "CodEmpresa", "CodSupervisor", "CodVendedorResponsavel",
        "Senha", "SenhaFarmPop", "LinksForcaVendaPrepostos", "CodBarras", "CBPrecoVendedor", "CodFornec",
        "MostraFornec", "btnImportar", "Nivel", "CodRota", "MostraRota", "CodRota2", "CodRota9", "CodRota0",
        "MostraRota0",
    };
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        EXPECT_LT(cadeia.indexOf(QString::fromLatin1(ordem[i - 1])), cadeia.indexOf(QString::fromLatin1(ordem[i])))
            << ordem[i - 1] << " before " << ordem[i];
}

TEST_F(TelaCdVende, MascarasDoDocumentoDoCepEDosHorarios)
{
    // The document's mask follows the person type: literals kept or not.
    tela->DefinirMascara(u"CGCCPF"_s, u"999.999.999-99;1;_"_s, 11);
    tela->DefinirTexto(u"CGCCPF"_s, u"11144477735"_s);
    EXPECT_EQ(tela->Texto(u"CGCCPF"_s), u"111.444.777-35"_s);
    tela->DefinirMascara(u"CGCCPF"_s, u"99.999.999/9999-99;0;_"_s, 14);
    tela->DefinirTexto(u"CGCCPF"_s, u"11222333000181"_s);
    EXPECT_EQ(controle<QLineEdit>("CGCCPF")->text(), u"11.222.333/0001-81"_s);
    EXPECT_EQ(tela->Texto(u"CGCCPF"_s), u"11222333000181"_s);
    // No type: no mask, the digits kept, 14 characters.
    tela->DefinirMascara(u"CGCCPF"_s, QString(), 14);
    EXPECT_TRUE(controle<QLineEdit>("CGCCPF")->inputMask().isEmpty());
    EXPECT_EQ(tela->Texto(u"CGCCPF"_s), u"11222333000181"_s);
    EXPECT_EQ(controle<QLineEdit>("CGCCPF")->maxLength(), 14);
    tela->DefinirTexto(u"CGCCPF"_s, QString());
    tela->DefinirMascara(u"CGCCPF"_s, u"999.999.999-99;1;_"_s, 11);
    EXPECT_EQ(tela->Texto(u"CGCCPF"_s), QString());
    // An empty document loses the mask without its literals staying behind.
    tela->DefinirMascara(u"CGCCPF"_s, QString(), 14);
    EXPECT_EQ(controle<QLineEdit>("CGCCPF")->text(), QString());

    // The postal code reads as its digits, empty when nothing was typed.
    EXPECT_EQ(tela->Texto(u"Cep"_s), QString());
    tela->DefinirTexto(u"Cep"_s, u"01310100"_s);
    EXPECT_EQ(controle<QLineEdit>("Cep")->text(), u"01310-100"_s);
    EXPECT_EQ(tela->Texto(u"Cep"_s), u"01310100"_s);

    // A lunch time keeps its blanks and separators; a stored HHMMSS shows
    // as HH:MM:SS once the mask is back.
    EXPECT_EQ(tela->Texto(u"HoraIni"_s), u"  :  :  "_s);
    controle<QLineEdit>("HoraIni")->setCursorPosition(0);
    QTest::keyClicks(controle<QLineEdit>("HoraIni"), u"12"_s);
    EXPECT_EQ(tela->Texto(u"HoraIni"_s), u"12:  :  "_s);
    tela->DefinirMascara(u"HoraFim"_s, QString(), 0);
    tela->DefinirTexto(u"HoraFim"_s, u"123000"_s);
    tela->DefinirMascara(u"HoraFim"_s, u"99:99:99"_s, 8);
    EXPECT_EQ(tela->Texto(u"HoraFim"_s), u"12:30:00"_s);
}

TEST_F(TelaCdVende, GruposDeOpcoesItensColunasEIndices)
{
    // Five types in one row; network marketing adds the sixth in a sixth
    // column.
    TRadioGroup* tipo = grupo("TipoVendedor");
    EXPECT_THAT(posicoes(tipo), ElementsAre(qMakePair(0, 0), qMakePair(0, 1), qMakePair(0, 2), qMakePair(0, 3),
                                            qMakePair(0, 4)));
    tela->DefinirItens(u"TipoVendedor"_s, {u"Vendedor"_s, u"Atendente"_s, u"Colaboradores"_s, u"Supervisor"_s,
                                           u"Preposto"_s, u"Rede"_s});
    tela->DefinirColunas(u"TipoVendedor"_s, 6);
    EXPECT_EQ(tela->Itens(u"TipoVendedor"_s).size(), 6);
    EXPECT_EQ(tela->Itens(u"TipoVendedor"_s).last(), u"Rede"_s);
    EXPECT_EQ(posicoes(tipo).last(), qMakePair(0, 5));
    tela->DefinirIndice(u"TipoVendedor"_s, 5);
    EXPECT_TRUE(tipo->Botao(5)->isChecked());
    EXPECT_EQ(tela->Indice(u"TipoVendedor"_s), 5);
    tela->DefinirIndice(u"TipoVendedor"_s, -1);
    EXPECT_EQ(tela->Indice(u"TipoVendedor"_s), -1);

    // The search filter: three columns of two rows.
    TRadioGroup* filtro = grupo("rgrTipoVend");
    EXPECT_THAT(posicoes(filtro), ElementsAre(qMakePair(0, 0), qMakePair(1, 0), qMakePair(0, 1), qMakePair(1, 1),
                                              qMakePair(0, 2), qMakePair(1, 2)));

    // One item switched off and on again: it cannot be clicked meanwhile.
    tela->HabilitarItem(u"rgrTipoVend"_s, 5, false);
    tela->HabilitarItem(u"TipoVendedor"_s, 4, false);
    EXPECT_FALSE(filtro->Botao(5)->isEnabled());
    EXPECT_TRUE(filtro->Botao(4)->isEnabled());
    EXPECT_FALSE(tipo->Botao(4)->isEnabled());
    mostrarAtiva(*tela);
    // Shown idle, the register disables its data controls.
    tipo->setEnabled(true);
    QTest::mouseClick(tipo->Botao(4), Qt::LeftButton);
    EXPECT_EQ(tela->Indice(u"TipoVendedor"_s), -1);
    tela->HabilitarItem(u"TipoVendedor"_s, 4, true);
    QTest::mouseClick(tipo->Botao(4), Qt::LeftButton);
    EXPECT_EQ(tela->Indice(u"TipoVendedor"_s), 4);
    EXPECT_THROW(tela->HabilitarItem(u"Nome"_s, 0, false), EMovanta);
}

TEST_F(TelaCdVende, RotulosStatusGradeListasENiveis)
{
    // Bold labels at the screen's own font size, and back.
    auto* nome = controle<QLabel>("lblNome");
    tela->DestacarRotulo(u"lblNome"_s, true);
    EXPECT_TRUE(nome->font().bold());
    EXPECT_EQ(nome->font().pointSizeF(), tela->font().pointSizeF());
    tela->DestacarRotulo(u"lblNome"_s, false);
    EXPECT_FALSE(nome->font().bold());
    EXPECT_FALSE(controle<QLabel>("lblInscEst")->font().bold());

    // The two status panels, the hint in bold.
    tela->DefinirStatus(0, u"Inclusão"_s);
    tela->DefinirStatus(1, u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s, true);
    EXPECT_EQ(tela->Status(0), u"Inclusão"_s);
    EXPECT_EQ(tela->Status(1), u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s);
    EXPECT_FALSE(tela->findChild<QLabel*>(u"BarraStatus"_s)->font().bold());
    EXPECT_TRUE(tela->findChild<QLabel*>(u"BarraStatusDica"_s)->font().bold());
    tela->DefinirStatus(1, QString());
    EXPECT_FALSE(tela->findChild<QLabel*>(u"BarraStatusDica"_s)->font().bold());

    // The grid's rows: each cell in its column, a row chosen; a new search
    // with fewer rows leaves none of the old ones.
    tela->DefinirGrade({{u"ANA"_s, u"0001"_s, u"11144477735"_s}, {u"JOSE"_s, u"0002"_s}});
    auto* grade = controle<QTableWidget>("GridVendedor");
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(1, 1)->text(), u"0002"_s);
    EXPECT_EQ(grade->item(1, 2)->text(), QString());
    tela->DefinirLinhaGrade(1);
    EXPECT_EQ(tela->LinhaGrade(), 1);
    tela->DefinirGrade({{u"ZECA"_s, u"0009"_s}});
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 0)->text(), u"ZECA"_s);

    // The list that is open, by name.
    mostrarAtiva(*tela);
    tela->DefinirItens(u"MostraCidade"_s, {u"SAO PAULO"_s, u"SANTOS"_s});
    EXPECT_EQ(tela->ListaAberta(), QString());
    tela->AbrirLista(u"MostraCidade"_s);
    QApplication::processEvents();
    EXPECT_EQ(tela->ListaAberta(), u"MostraCidade"_s);
    controle<QComboBox>("MostraCidade")->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(tela->ListaAberta(), QString());

    // The number of levels reads and is set as text, within 1 to 10.
    EXPECT_EQ(tela->Texto(u"Nivel"_s), u"1"_s);
    tela->DefinirTexto(u"Nivel"_s, u"4"_s);
    EXPECT_EQ(tela->Texto(u"Nivel"_s), u"4"_s);
    tela->DefinirTexto(u"Nivel"_s, u"12"_s);
    EXPECT_EQ(tela->Texto(u"Nivel"_s), u"10"_s);
}

TEST_F(TelaCdVende, AbreCidadesPracasEtiquetasEFiltro)
{
    QStringList menus, forms;
    Registro<AbridorTelaMenu>::Substituicao menu([&menus](const QString& N) { menus << N; });
    Registro<AbridorTelaForm>::Substituicao form([&forms](const QString& N) { forms << N; });
    tela->AbrirCadastroCidades();
    tela->AbrirCadastroPracas();
    EXPECT_THAT(menus, ElementsAre(u"Cidades1"_s));
    EXPECT_THAT(forms, ElementsAre(u"CdPracTr"_s));

    // The labels go through their slot; with nobody in it the user is told.
    tela->AbrirEtiquetas();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Rotina não implementada!"_s));
    int etiquetas = 0;
    {
        Registro<TFCdVende::AbridorEtiquetasVendedor>::Substituicao s([&etiquetas] { ++etiquetas; });
        tela->AbrirEtiquetas();
    }
    EXPECT_EQ(etiquetas, 1);

    // The route filter, cancelled.
    roteiro = [](QDialog& D) { D.findChild<QPushButton*>(u"BtCancelar"_s)->click(); };
    EXPECT_EQ(tela->FiltrarVendedores(), TFiltraVendedor::Cancela);
}

TEST_F(TelaCdVende, PesquisaDeFornecedorDevolveOCodigoEscolhido)
{
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, ATIVO) VALUES ('000002', 'DISTRIBUIDORA "
                   "CENTRAL', '98765432000110', 'S')"_s);
    roteiro = [](QDialog& D) {
        auto& f = static_cast<TFPesqFornece&>(D);
        f.cbCampo->setCurrentIndex(pesqFornece::cpfNome);
        f.edtPesquisa->setFocus();
        f.edtPesquisa->setText(u"DIST"_s);
        QTest::keyClick(f.edtPesquisa, Qt::Key_Return);
        QTest::keyClick(f.DbGridFornece, Qt::Key_Return);
    };
    QString codigo;
    EXPECT_TRUE(tela->PesquisarFornecedor(codigo));
    EXPECT_EQ(codigo, u"000002"_s);
    // Closed without a choice: no code, not the one of the last search.
    roteiro = [](QDialog& D) { QTest::keyClick(static_cast<TFPesqFornece&>(D).edtPesquisa, Qt::Key_Escape); };
    EXPECT_FALSE(tela->PesquisarFornecedor(codigo));
    EXPECT_EQ(codigo, QString());
}

}  // namespace

}  // namespace teste_registers_partners_screens_cd_vende_test
