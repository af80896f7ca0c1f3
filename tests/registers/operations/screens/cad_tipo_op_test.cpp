// The operation-type register as the running program opens it: from its
// menu item, one window whose widgets carry the names its engine uses, each
// of the kind the engine reads it as, fitting a 1366×768 desktop on every
// tab; a choice set through the view runs its handler as the user's does.
#include "core/funcoes/excecao.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "registers/operations/controles_cad_tipo_op.h"
#include "registers/operations/screens/cad_hist_ctb.h"
#include "registers/operations/screens/cad_tipo_op.h"
#include "registers/operations/screens/f_cd_cfop.h"
#include "registers/operations/screens/painel_contas_contabeis.h"
#include "registers/operations/screens/painel_lancamentos_contabeis.h"
#include "registers/screens/janela_registros_teste.h"
#include "support/tabela_controles_tela.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace teste_registers_operations_screens_cad_tipo_op_test {

namespace {

using namespace Qt::Literals::StringLiterals;

class CadTipoOpPeloMenu : public JanelaRegistrosTeste {
protected:
    CadTipoOpPeloMenu() : JanelaRegistrosTeste({u"CadOper"_s}) {}
    void prepararLogin() override { ValoresLogin().UsuarioLogado = u"ADMIN"_s; }

    // The window as the main menu's action opens it.
    TCadTipoOP* abre()
    {
        janela->ExecutaItem(u"CadOper"_s);
        return aberta<TCadTipoOP>();
    }
    // A key pressed where the focus is, as the user presses it.
    static void tecla(TCadTipoOP* Tela, Qt::Key Tecla)
    {
        QWidget* foco = Tela->focusWidget();
        QTest::keyClick(foco ? foco : Tela, Tecla);
    }
    // Inclusão from its button: the data controls open.
    static void inclui(TCadTipoOP* Tela)
    {
        QTest::mouseClick(static_cast<QPushButton*>(Tela->Controles().Controle(u"BtInc"_s)), Qt::LeftButton);
    }
};

// The kind of widget each control of the engine's table is read as.
const char* const kCaixas[] = {
    "ANTECIPAICMSARROZ", "AtualEst", "BaixaOrc", "BaseICM", "CbAbateOutrasDespesasDevCompra", "CbFreteIncideICMSST",
    "cbGeraPISCOFINS", "CbOutrasDespesasIncideICMSST", "CbTransferenciaFiliais", "chkClienteEmpresaNFe",
    "chkContraNotaProdutorRural", "chkDevVariosPedidos", "chkEntradaAbateICMSDesonerado",
    "chkEntradaCalculaImpostoPorValor", "chkEntradaDeduzIcms", "chkEntradaDescAbateICMS",
    "chkEntradaDescCalcICMSItem", "chkEntradaDescParteBaseICMSST", "chkEntradaEncargosIncidemICMS",
    "chkEntradaFaturamentoDiretoVeiculos", "chkEntradaNaoAproveitaST", "chkGeraCredDebIpi",
    "chkGerarIcmsStNaoContribuinte", "chkIcmsDeson", "chkInformarDeducaoBaseISS", "chkPisCofinsIncideDescontos",
    "chkPisCofinsIncideEncargos", "chkPisCofinsIncideFrete", "chkPisCofinsIncideICMS", "chkPisCofinsIncideIcmsst",
    "chkPisCofinsIncideImpImportacao", "chkPisCofinsIncideIpi", "chkPisCofinsIncideOutrasDespesas",
    "chkPisCofinsIncideSeguro", "chkSeguroIncideICMS", "chkSeguroIncideICMSST", "chkTruncaVlrDevCompra", "chTpAtivo",
    "chUsaFormaDePagamento", "ckAdmCart", "ckbDevSimbolica", "ckFinanceira", "ckFreteIncideICMS", "ckINSSNfs",
    "ckIpiBaseIcms", "ckIpiIncideFrete", "ckIpiNFNaoDestaca", "ckOutrasDespesasTributadas", "CkStDadosAdicNaoDestaca",
    "ckSTNFNaoDestaca", "Comissao", "DescontoBaseRedICMS", "DescontoReduzBaseIPI", "DevCmp", "DevVenda", "GravaCusto",
    "ICMS", "IPI", "IPIBaseST", "IsencaoISS", "MapaVenda", "NfVenda", "ObsLivFisc", "SomenteImportacao",
    "SubsTribManual", "SugestaoCompra", "UsaSus"};
const char* const kGrupos[] = {
    "ConsigNaoVd", "DevolConsig", "EmiteCheque", "EntConsig", "FatConsig", "FatMercConsig", "GeraCtb", "GeraLivIPI",
    "GeraLivros", "GeraPagar", "GeraRec", "ImprimeNf", "InfContaCxa", "IntBan", "IntCxa", "IntPreData",
    "OpcaoIntegracaoFinanceiraAdmCart", "rdgExportacao", "rdgFaturamentoEntregaFutura", "rdgNFAjusteIcmsStEst",
    "rdNfeApuracaoICMSST", "rdNfeComp", "RgAbFinDevNF", "rgpParceiroTributario", "SaidaConsig", "TpOperacao"};
const char* const kListas[] = {"cmbNotasEspecificas", "cmbRegE316",     "MostraAgencia",
                               "MostraBanco",         "MostraConta",    "MostraContaCxa",
                               "MostraEntradaTipoFiscal", "MostraFinanceiraAdmCart"};
const char* const kCampos[] = {"CodAgen",       "CodBanco",     "CodFinanceiraAdmCart", "CodOper", "Conta",
                               "ContaContabil", "ContaCxa",     "ContaRevenda",         "ContaServico",
                               "Descricao",     "NOP",          "NOP2",                 "Percentual", "PercPC"};
const char* const kBotoes[] = {"BtAlt",  "BtAnterior", "BtCancelar", "BtCons",      "BtExc",        "btExportar",
                               "BtInc",  "BtLista",    "btnConvCfopTpProduto", "btnVideoTrei", "BtOk",        "BtPesq",
                               "BtProximo", "BtSair",  "BtVoltar",   "IncCfop"};
// The tabs in their order, with their captions.
const std::pair<const char*, const char*> kAbas[] = {
    {"TabDadInic", "Dados Iniciais"}, {"TabComp", "Complementos"}, {"TabIcmsStIpi", "ICMS/ST/IPI"},
    {"TabIntegracao", "Integração"},        {"TabLancContabeis", "Lanc. Contábeis"}, {"TabNFe", "NF-e"},
    {"TabPisCofins", "PIS/COFINS"},          {"TabSped", "SPED"}};

template <class W, std::size_t N>
QStringList foraDoTipo(const TControlesNomeados& Controles, const char* const (&Nomes)[N])
{
    QStringList errados;
    for (const char* nome : Nomes) {
        const QString n = QString::fromLatin1(nome);
        if (!Controles.Tem(n) || !qobject_cast<W*>(Controles.Controle(n)))
            errados << n;
    }
    return errados;
}

// The manager release as the test scripts it; records that it was asked.
class LiberacaoRoteirizada : public ILiberacaoGerente {
public:
    explicit LiberacaoRoteirizada(bool Libera) : libera_(Libera) {}
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        pedidos << SomenteGerente;
        return {libera_, libera_ ? u"GERENTE"_s : QString()};
    }
    QList<bool> pedidos;

private:
    bool libera_;
};

}  // namespace

TEST_F(CadTipoOpPeloMenu, CadaControleDaTabelaEUmWidgetDoTipoCerto)
{
    TCadTipoOP* tela = abre();
    ASSERT_NE(tela, nullptr);
    const TControlesNomeados& c = tela->Controles();
    EXPECT_EQ(controlesAusentes(c, controlesCadTipoOP::Nomes), "");
    // A grid column named as a control is shown and hidden as one.
    IVisaoCadTipoOP& visao = *tela;
    visao.Mostrar(u"grdCtaCtbFilialTipo"_s, false);
    EXPECT_FALSE(visao.Visivel(u"grdCtaCtbFilialTipo"_s));
    EXPECT_TRUE(static_cast<QTableWidget*>(c.Controle(u"grdCtaCtbFilial"_s))->isColumnHidden(3));
    visao.Mostrar(u"grdCtaCtbFilialTipo"_s, true);
    EXPECT_TRUE(visao.Visivel(u"grdCtaCtbFilialTipo"_s));

    EXPECT_EQ(foraDoTipo<QCheckBox>(c, kCaixas), QStringList());
    EXPECT_EQ(foraDoTipo<TRadioGroup>(c, kGrupos), QStringList());
    EXPECT_EQ(foraDoTipo<QComboBox>(c, kListas), QStringList());
    EXPECT_EQ(foraDoTipo<QLineEdit>(c, kCampos), QStringList());
    EXPECT_EQ(foraDoTipo<QAbstractButton>(c, kBotoes), QStringList());
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(c.Controle(u"Observacao"_s)));
    EXPECT_TRUE(qobject_cast<QTableWidget*>(c.Controle(u"DBGrid1"_s)));
    auto* paginas = qobject_cast<QTabWidget*>(c.Controle(u"PageControl1"_s));
    ASSERT_NE(paginas, nullptr);
    ASSERT_EQ(paginas->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(paginas->widget(i), c.Controle(QString::fromLatin1(kAbas[i].first))) << kAbas[i].first;
        EXPECT_EQ(paginas->tabText(i), QString::fromUtf8(kAbas[i].second));
    }
    // Each item of the adjustment note can be enabled alone.
    auto* ajuste = static_cast<TRadioGroup*>(c.Controle(u"rdgNFAjusteIcmsStEst"_s));
    ASSERT_EQ(ajuste->Count(), 9);
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(c.Controle(u"rdgNFAjusteIcmsStEstItem%1"_s.arg(i)), ajuste->Botao(i)) << i;
    // The kinds in the order of their stored codes.
    auto* tipo = static_cast<TRadioGroup*>(c.Controle(u"TpOperacao"_s));
    ASSERT_EQ(tipo->Count(), 14);
    QString codigos;
    for (int i = 0; i < 14; ++i)
        codigos += tipo->Botao(i)->text().mid(1, 1);
    EXPECT_EQ(codigos, u"123456789ABCDE"_s);
    // The search grid's captions, the column name where a column has none.
    auto* grade = static_cast<QTableWidget*>(c.Controle(u"DBGrid1"_s));
    ASSERT_EQ(grade->columnCount(), 24);
    EXPECT_EQ(grade->horizontalHeaderItem(1)->text(), u"Nat. Imprimir"_s);
    EXPECT_EQ(grade->horizontalHeaderItem(23)->text(), u"CONTA"_s);
    EXPECT_FALSE(grade->isVisibleTo(tela));
}

TEST_F(CadTipoOpPeloMenu, UmaJanelaQueCabeNaTelaEmCadaAbaELiberadaAoFechar)
{
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    const TItemMenu* item = ItemMenu(u"CadOper"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, u"Tipo de &Operações"_s);
    auto* acao = janela->findChild<QAction*>(u"CadOper"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->text(), u"Tipo de &Operações"_s);

    TCadTipoOP* tela = abre();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Tipos de Operação "_s);
    EXPECT_EQ(TCadTipoOP::Instancia(), tela);
    EXPECT_EQ(janela->TelaAberta(u"CadOper"_s), tela);
    auto* paginas = static_cast<QTabWidget*>(tela->Controles().Controle(u"PageControl1"_s));
    for (int i = 0; i < paginas->count(); ++i) {
        paginas->setCurrentIndex(i);
        EXPECT_TRUE(cabe(*tela, areaMdi)) << paginas->tabText(i).toStdString() << " " << tela->minimumSizeHint().width()
                                          << "x" << tela->minimumSizeHint().height() << " in " << areaMdi;
    }
    // The same item brings the same window forward.
    EXPECT_EQ(abre(), tela);

    QPointer<TCadTipoOP> guarda(tela);
    tela->Fechar();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
    EXPECT_EQ(TCadTipoOP::Instancia(), nullptr);
    EXPECT_EQ(janela->TelaAberta(u"CadOper"_s), nullptr);
}

TEST_F(CadTipoOpPeloMenu, EscolhaPelaVisaoRodaOTratadorComoACliqueDoUsuario)
{
    TCadTipoOP* tela = abre();
    ASSERT_NE(tela, nullptr);
    IVisaoCadTipoOP& visao = *tela;
    inclui(tela);
    QStringList rodados;
    for (const QString& nome : {u"TpOperacao"_s, u"rdNfeComp"_s, u"cmbNotasEspecificas"_s})
        tela->LigarEscolha(nome, [&rodados, &visao, nome] {
            rodados << nome + u"="_s + QString::number(visao.Indice(nome));
        });

    visao.DefinirIndice(u"TpOperacao"_s, 8);
    visao.DefinirIndice(u"TpOperacao"_s, 8);  // the same choice: no change, no handler
    visao.DefinirIndice(u"rdNfeComp"_s, 1);
    // A combo set in code runs nothing; the user's choice does (the
    // inclusion left the list with none but "(Nenhum)").
    visao.DefinirItens(u"cmbNotasEspecificas"_s, {u"(Nenhum)"_s, u"Nota de Complemento de Valor"_s,
                                                   u"Nota de anulação de frete"_s});
    visao.DefinirIndice(u"cmbNotasEspecificas"_s, 2);
    auto* notas = static_cast<QComboBox*>(tela->Controles().Controle(u"cmbNotasEspecificas"_s));
    emit notas->activated(notas->currentIndex());
    // The user's click runs the same handler.
    auto* tipo = static_cast<TRadioGroup*>(tela->Controles().Controle(u"TpOperacao"_s));
    tela->MostrarAba(u"TabDadInic"_s);
    QTest::mouseClick(tipo->Botao(1), Qt::LeftButton);
    EXPECT_EQ(rodados, (QStringList{u"TpOperacao=8"_s, u"rdNfeComp=1"_s, u"cmbNotasEspecificas=2"_s,
                                    u"TpOperacao=1"_s}));

    // "Gera Contabilidade" set in code brings the entry templates' tab, as
    // the user's choice does.
    visao.DefinirIndice(u"GeraCtb"_s, 0);
    EXPECT_TRUE(visao.Visivel(u"TabLancContabeis"_s));
    visao.DefinirIndice(u"GeraCtb"_s, 1);
    EXPECT_FALSE(visao.Visivel(u"TabLancContabeis"_s));

    // Replacing a combo's entries is no choice.
    rodados.clear();
    tela->DefinirItens(u"cmbNotasEspecificas"_s, {u"(Nenhum)"_s, u"Nota de crédito de ICMS"_s});
    EXPECT_EQ(visao.Itens(u"cmbNotasEspecificas"_s), (QStringList{u"(Nenhum)"_s, u"Nota de crédito de ICMS"_s}));
    EXPECT_EQ(visao.Indice(u"cmbNotasEspecificas"_s), -1);
    EXPECT_TRUE(rodados.isEmpty());

    // A name the form lacks is a fault, not a silent no-op.
    EXPECT_THROW(visao.Habilitar(u"BtInexistente"_s, true), EMovanta);
    EXPECT_THROW(visao.DefinirIndice(u"RgInexistente"_s, 0), EMovanta);
}

TEST_F(CadTipoOpPeloMenu, CamposComMascaraLidosComoMostradosEContasDoSpedPeloNome)
{
    TCadTipoOP* tela = abre();
    ASSERT_NE(tela, nullptr);
    IVisaoCadTipoOP& visao = *tela;
    inclui(tela);
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"    /    "_s);
    visao.DefinirTexto(u"NOP"_s, u"5102/6102"_s);
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"5102/6102"_s);
    visao.DefinirTexto(u"NOP2"_s, u"5405/    "_s);
    EXPECT_EQ(visao.Texto(u"NOP2"_s), u"5405/    "_s);
    visao.DefinirTexto(u"ContaCxa"_s, u"1234567"_s);
    EXPECT_EQ(visao.Texto(u"ContaCxa"_s), u"12.34.567"_s);

    // The accounts of the SPED tab are the accounts panel's edits.
    visao.DefinirTexto(u"ContaContabil"_s, u"1.1"_s);
    visao.DefinirTexto(u"ContaRevenda"_s, u"3.1"_s);
    visao.DefinirTexto(u"ContaServico"_s, u"3.2"_s);
    EXPECT_EQ(tela->PainelContas().ContaAnal(), u"1.1"_s);
    // The resale/service pair is shown for the kind "4".
    tela->PainelContas().AplicaTipo(u"4"_s, true);
    tela->MostrarAba(u"TabSped"_s);
    visao.Focar(u"ContaServico"_s);
    EXPECT_EQ(visao.Focado(), u"ContaServico"_s);

    // A tab by its name: focusing it brings it forward; an inner page its
    // outer tab too.
    visao.Focar(u"TabIntegracao"_s);
    EXPECT_EQ(visao.AbaAtual(), u"TabIntegracao"_s);
    visao.MostrarAba(u"TabSpedOutros"_s);
    EXPECT_EQ(visao.AbaAtual(), u"TabSped"_s);

    // The code takes three digits only.
    auto* codigo = static_cast<QLineEdit*>(tela->Controles().Controle(u"CodOper"_s));
    tela->MostrarAba(u"TabDadInic"_s);
    codigo->clear();
    codigo->setFocus();
    QTest::keyClicks(codigo, u"7a12"_s);
    EXPECT_EQ(codigo->text(), u"712"_s);
}

// The CFOP register, the history register and the entry CFOP choices open
// from the window's own buttons during an inclusion.
TEST_F(CadTipoOpPeloMenu, CadastrosDeCfopHistoricoEConversoesAbremDosBotoes)
{
    for (const char* c : {"1102", "2102"})
        banco.executar(u"INSERT INTO CFOP (CFOP, DESCRICAO, ENTRADASAIDA, PROCEDENCIA) VALUES ('%1', 'CFOP %1', 0, 0)"_s
                           .arg(QLatin1String(c)));
    TCadTipoOP* tela = abre();
    ASSERT_NE(tela, nullptr);
    const TControlesNomeados& c = tela->Controles();
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    inclui(tela);

    // "Inclui Cfop´s", for the user ADMIN.
    QTest::mouseClick(static_cast<QToolButton*>(c.Controle(u"IncCfop"_s)), Qt::LeftButton);
    auto* cfop = aberta<TFCdCFOP>();
    ASSERT_NE(cfop, nullptr);
    EXPECT_TRUE(cabe(*cfop, areaMdi));

    // The history register from the entry templates' button.
    tela->DefinirIndice(u"GeraCtb"_s, 0);
    tela->MostrarAba(u"TabLancContabeis"_s);
    QTest::mouseClick(tela->PainelLancamentos().BtHistoricoContabil, Qt::LeftButton);
    auto* historico = aberta<TCadHistCtb>();
    ASSERT_NE(historico, nullptr);
    EXPECT_TRUE(cabe(*historico, areaMdi));

    // The entry CFOP choices of a goods entry, modal.
    QStringList abertos;
    Registro<dialogoModal::Executor>::registrar([&abertos](QDialog& d) {
        abertos << QString::fromLatin1(d.metaObject()->className());
        return 0;
    });
    tela->DefinirIndice(u"TpOperacao"_s, 8);
    tela->DefinirTexto(u"NOP"_s, u"1102/2102"_s);
    tela->MostrarAba(u"TabDadInic"_s);
    auto* conversoes = static_cast<QPushButton*>(c.Controle(u"btnConvCfopTpProduto"_s));
    ASSERT_TRUE(conversoes->isEnabled());
    QTest::mouseClick(conversoes, Qt::LeftButton);
    EXPECT_EQ(abertos, QStringList{u"TFrmCFOPTpOperacaoTpProdutoView"_s});
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

TEST_F(CadTipoOpPeloMenu, ModosPelosBotoesETeclasDaJanela)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP) VALUES ('099', 'VENDA', '2', "
                   "'5102/6102')");
    TCadTipoOP* tela = abre();
    ASSERT_NE(tela, nullptr);
    const TControlesNomeados& c = tela->Controles();
    auto* inclusao = static_cast<QPushButton*>(c.Controle(u"BtInc"_s));
    ASSERT_TRUE(inclusao->isEnabled());

    // Inclusão from its button proposes the next code and focuses it.
    QTest::mouseClick(inclusao, Qt::LeftButton);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
    EXPECT_EQ(tela->Status(), u"Inclusão"_s);
    EXPECT_EQ(tela->Texto(u"CodOper"_s), u"100"_s);
    EXPECT_EQ(tela->Focado(), u"CodOper"_s);
    EXPECT_FALSE(inclusao->isEnabled());
    QTest::mouseClick(static_cast<QPushButton*>(c.Controle(u"BtCancelar"_s)), Qt::LeftButton);
    EXPECT_TRUE(tela->Status().isEmpty());
    EXPECT_TRUE(inclusao->isEnabled());

    // F5 starts the consult; the code typed and left with Enter shows the row.
    tecla(tela, Qt::Key_F5);
    EXPECT_EQ(tela->Status(), u"Consulta"_s);
    ASSERT_EQ(tela->Focado(), u"CodOper"_s);
    QTest::keyClicks(tela->focusWidget(), u"99"_s);
    QTest::keyClick(tela->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(tela->Texto(u"Descricao"_s), u"VENDA"_s);
    EXPECT_EQ(tela->Texto(u"NOP"_s), u"5102/6102"_s);
    EXPECT_EQ(tela->Focado(), u"BtProximo"_s);

    // Esc leaves the mode; Esc when idle closes the window.
    QPointer<TCadTipoOP> guarda(tela);
    tecla(tela, Qt::Key_Escape);
    EXPECT_TRUE(tela->Status().isEmpty());
    ASSERT_FALSE(guarda.isNull());
    tecla(tela, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

// An inclusion typed into the window and confirmed with OK is saved and
// leaves the window idle.
TEST_F(CadTipoOpPeloMenu, InclusaoDigitadaEGravadaPeloOk)
{
    banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO, ENTRADASAIDA, PROCEDENCIA) VALUES ('5102', 'VENDA', 1, 0)");
    TCadTipoOP* tela = abre();
    ASSERT_NE(tela, nullptr);
    const TControlesNomeados& c = tela->Controles();
    inclui(tela);
    ASSERT_EQ(tela->Texto(u"CodOper"_s), u"001"_s);
    tela->DefinirIndice(u"TpOperacao"_s, 1);
    auto* descricao = static_cast<QLineEdit*>(c.Controle(u"Descricao"_s));
    // A branch without NF-e and NFS-e takes 25 characters.
    EXPECT_EQ(descricao->maxLength(), 25);
    descricao->setFocus();
    QTest::keyClicks(descricao, u"VENDA A VISTA"_s);
    auto* nop = static_cast<QLineEdit*>(c.Controle(u"NOP"_s));
    nop->setFocus();
    nop->home(false);
    QTest::keyClicks(nop, u"5102"_s);
    QTest::mouseClick(static_cast<QPushButton*>(c.Controle(u"BtOk"_s)), Qt::LeftButton);

    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM CDOPERC WHERE CODOPER = '001'"_s).toString(), u"VENDA A VISTA"_s);
    EXPECT_EQ(banco.valor(u"SELECT TPOPERACAO FROM CDOPERC WHERE CODOPER = '001'"_s).toString(), u"2"_s);
    EXPECT_TRUE(tela->Status().isEmpty());
    EXPECT_TRUE(c.Controle(u"BtInc"_s)->isEnabled());
}

// The search grid takes the place of the tabs; Enter on a row shows that
// row with the tabs back.
TEST_F(CadTipoOpPeloMenu, PesquisaCobreAsAbasEEnterMostraALinha)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP) VALUES ('001', 'VENDA', '2', "
                   "'5102/6102')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP) VALUES ('002', 'COMPRA', '9', "
                   "'1102/2102')");
    TCadTipoOP* tela = abre();
    ASSERT_NE(tela, nullptr);
    const TControlesNomeados& c = tela->Controles();
    auto* grade = static_cast<QTableWidget*>(c.Controle(u"DBGrid1"_s));
    tecla(tela, Qt::Key_F8);
    EXPECT_EQ(tela->Status(), u"Pesquisa"_s);
    ASSERT_TRUE(grade->isVisible());
    EXPECT_FALSE(c.Controle(u"PageControl1"_s)->isVisible());
    ASSERT_EQ(grade->rowCount(), 2);
    // In the order of the first CFOP.
    EXPECT_EQ(grade->item(0, 0)->text(), u"002"_s);
    EXPECT_EQ(grade->focusWidget(), grade);

    QTest::keyClick(grade, Qt::Key_Down);
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_FALSE(grade->isVisible());
    EXPECT_TRUE(c.Controle(u"PageControl1"_s)->isVisible());
    EXPECT_EQ(tela->Texto(u"CodOper"_s), u"001"_s);
    EXPECT_EQ(tela->Texto(u"Descricao"_s), u"VENDA"_s);
    // The row is consulted on its first tab, which stays in view whatever
    // its kind, its fields closed; the next row too.
    auto* abas = static_cast<QTabWidget*>(c.Controle(u"PageControl1"_s));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_EQ(tela->AbaAtual(), u"TabDadInic"_s);
        EXPECT_TRUE(abas->isTabEnabled(abas->indexOf(c.Controle(u"TabDadInic"_s))));
        for (const char* campo : {"Descricao", "NOP", "TpOperacao", "ICMS", "IPI", "AtualEst", "GeraRec"})
            EXPECT_FALSE(tela->Habilitado(QString::fromLatin1(campo))) << campo;
        QTest::mouseClick(static_cast<QPushButton*>(c.Controle(u"BtProximo"_s)), Qt::LeftButton);
    }
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();

    // Altered from there without the release, the description can be typed
    // in on its tab while the kind stays locked.
    dialogos.responder(false);
    QTest::mouseClick(static_cast<QPushButton*>(c.Controle(u"BtAlt"_s)), Qt::LeftButton);
    EXPECT_EQ(tela->Status(), u"Alteração"_s);
    EXPECT_TRUE(c.Controle(u"Descricao"_s)->isEnabled());
    EXPECT_FALSE(c.Controle(u"TpOperacao"_s)->isEnabled());
}

// Exclusão from the consult state asks the manager's release of the
// registered dialog: granted, the row goes after the confirmation; refused,
// the mode is left and the row stays.
TEST_F(CadTipoOpPeloMenu, ExclusaoPedeALiberacaoDoGerente)
{
    for (const bool libera : {true, false}) {
        SCOPED_TRACE(libera);
        banco.executar("DELETE FROM CDOPERC");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('007', 'REMESSA', 'B')");
        LiberacaoRoteirizada liberacao(libera);
        Registro<ILiberacaoGerente>::Substituicao registrada(&liberacao);
        TCadTipoOP* tela = abre();
        ASSERT_NE(tela, nullptr);
        const TControlesNomeados& c = tela->Controles();
        tecla(tela, Qt::Key_F5);
        QTest::keyClicks(tela->focusWidget(), u"7"_s);
        tecla(tela, Qt::Key_Return);
        ASSERT_EQ(tela->Texto(u"Descricao"_s), u"REMESSA"_s);

        // "Sim" to the release question, and to the confirmation once released.
        dialogos.responder(true);
        if (libera)
            dialogos.responder(true);
        QTest::mouseClick(static_cast<QPushButton*>(c.Controle(u"BtExc"_s)), Qt::LeftButton);
        EXPECT_EQ(liberacao.pedidos, QList<bool>{true});
        EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM CDOPERC WHERE CODOPER = '007'"_s).toInt(), libera ? 0 : 1);
        if (!libera) {
            EXPECT_TRUE(tela->Status().isEmpty());
        }
        tela->Fechar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogos.limpar();
    }
}

}  // namespace teste_registers_operations_screens_cad_tipo_op_test
