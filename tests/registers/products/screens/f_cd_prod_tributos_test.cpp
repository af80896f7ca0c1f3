// The product register's tax dialogs as the running program opens them: the
// CSOSN per product on the product's rows (read-only in consultation, its
// edited list kept by the register in an alteration), the revenue nature
// search and the tax-profile search filling their fields.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "params/parametros_bo.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/taxes/screens/f_pesq_nat_receita.h"
#include "registers/taxes/screens/frm_codigo_beneficio.h"
#include "registers/taxes/screens/frm_csosn_por_produto.h"
#include "registers/taxes/parceiro/json_retorno_parceiro.h"
#include "registers/taxes/screens/frm_perfil_imposto.h"
#include "registers/taxes/screens/frm_perfil_imposto_pesq.h"
#include "registers/taxes/screens/parceiro/frm_exibe_tributacoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_screens_f_cd_prod_tributos_test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Each test drives the product register through controls looked up by name, with the database rows
// it needs inserted first through banco. Call abre() before the other helpers that work on the
// register, since they use tela without checking it. Modal dialogs are handled by a function put
// in Registro<dialogoModal::Executor>: it receives the dialog, clicks and checks inside it, and
// returns its result to the code that opened it. That function must therefore be registered before
// the click or key that opens the dialog.
class CadProdTributos : public JanelaRegistrosTeste {
protected:
    CadProdTributos() : JanelaRegistrosTeste({u"CadPrd"_s}) {}
    // The user goes into both the login values and the session. Branch 01 is the one the tests'
    // rows name in CODEMPRESA, so a different branch here would part the session from those rows.
    void prepararLogin() override
    {
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
    }

    // The window is looked up after the menu item runs, and tela is replaced on each call, so a
    // test may close the register and open it again. The result is null when no register is open,
    // which is why the tests assert on it first.
    TFCdProd* abre()
    {
        janela->ExecutaItem(u"CadPrd"_s);
        tela = aberta<TFCdProd>();
        return tela;
    }
    // The control named must be a button, as the cast is unchecked. QTest does not deliver a click
    // to a disabled widget, so the assertion turns a click that would do nothing into a failure
    // naming the button. A failed ASSERT leaves only this helper; the calling test goes on.
    void clica(const QString& Botao)
    {
        auto* b = static_cast<QAbstractButton*>(tela->Controles().Controle(Botao));
        ASSERT_TRUE(b->isEnabled()) << Botao.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void digita(const QString& Campo, const QString& Texto)
    {
        auto* campo = static_cast<QLineEdit*>(tela->Controles().Controle(Campo));
        campo->setFocus();
        // Selecting the old text makes the typed keys replace it instead of adding to it. Typing
        // also sends real key events, which setText would not.
        campo->selectAll();
        QTest::keyClicks(campo, Texto);
    }
    // Enter in a field of a page of the tax tab, the page in front.
    void enterEm(const QString& Pagina, const QString& Campo)
    {
        // The outer tab comes first, then the page inside it, so that the field is in front when
        // it takes the focus and the Enter.
        tela->MostrarAba(u"DadosTributarios"_s);
        tela->MostrarAba(Pagina);
        QWidget* campo = tela->Controles().Controle(Campo);
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Return);
    }
    // The product 000123 with two CSOSN rows, shown in consultation.
    void consultaProdutoComCsosns()
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CANETA', 'T')"_s);
        // Each string supplies the last four columns: the first one completes the statement as
        // VALUES ('000123', '0101', 0, 0, 1), a default row, and the second gives 0500 with PADRAO
        // 0.
        for (const char* linha : {"'0101', 0, 0, 1", "'0500', 1, 1, 0"})
            banco.executar(u"INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, OPERACAO, TIPOPESSOA, PADRAO) "
                           u"VALUES ('000123', %1)"_s.arg(QLatin1String(linha)));
        // Consultation mode is entered before the code is typed, and Enter on the code is what
        // loads the product. The description is then checked because it can only come from the
        // stored row.
        clica(u"BtCons"_s);
        digita(u"CodProd"_s, u"000123"_s);
        QTest::keyClick(tela->Controles().Controle(u"CodProd"_s), Qt::Key_Return);
        ASSERT_EQ(tela->Texto(u"Descricao"_s), u"CANETA"_s) << dialogos.textos().join(u" | "_s).toStdString();
    }
    static QStringList codigosNaGrade(const TFrmCSOSNPorProduto& D)
    {
        QStringList r;
        // Column 1 of the grid holds the CSOSN code. The codes are sorted before they are
        // returned, so comparisons do not depend on the order of the rows.
        for (int i = 0; i < D.grdCsosn->rowCount(); ++i)
            r << D.grdCsosn->item(i, 1)->text();
        r.sort();
        return r;
    }
    // A null list gives an empty result, so a register that kept nothing fails the comparison
    // instead of crashing the test. Sorting matches codigosNaGrade, so both can be compared with
    // the same expected codes.
    static QStringList codigos(const TColCSOSNPorProduto* Lista)
    {
        QStringList r;
        if (Lista)
            for (const TCSOSNPorProduto* l : Lista->Itens())
                r << l->GetCodcsosn();
        r.sort();
        return r;
    }

    // Counts the windows in the MDI area instead of asking Instancia(), which could return one
    // screen even if a second were open. A subwindow holding another kind of widget, or none, adds
    // 0.
    int telasDePerfil() const
    {
        int n = 0;
        for (QMdiSubWindow* sub : janela->AreaMdi()->subWindowList())
            n += qobject_cast<TfrmPerfilImposto*>(sub->widget()) ? 1 : 0;
        return n;
    }
    // The windows closed are gone.
    static void descarta()
    {
        QApplication::processEvents();
        // processEvents() does not by itself carry out pending deleteLater() calls, so the
        // deferred deletions are sent explicitly. The pass before lets the close finish, and the
        // one after handles what the destructors posted.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // Set by abre() and not owned here. After tela->close() and descarta() it no longer points to
    // a live window, so it must not be used until abre() runs again.
    TFCdProd* tela = nullptr;
};

}  // namespace

// Consulting a product, the CSOSN dialog shows its stored rows read-only;
// altering it, the rows are edited and the register keeps the list the
// dialog hands back on OK.
TEST_F(CadProdTributos, CsosnDoProdutoSoLeituraNaConsultaEditadoNaAlteracao)
{
    ASSERT_NE(abre(), nullptr);
    consultaProdutoComCsosns();

    int aberturas = 0;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* csosn = qobject_cast<TFrmCSOSNPorProduto*>(&d);
        // A dialog of another type is passed over with the result it already has, which is 0
        // (Rejected) for a QDialog that was never finished. The counter then counts CSOSN dialogs
        // only.
        if (!csosn)
            return d.result();
        ++aberturas;
        EXPECT_EQ(csosn->windowTitle(), u"CSOSN por Produto"_s);
        EXPECT_EQ(codigosNaGrade(*csosn), (QStringList{u"0101"_s, u"0500"_s}));
        EXPECT_EQ(csosn->Modo(), u"C"_s);
        // The three states are joined with ||, so a single enabled control is enough to fail the
        // check.
        EXPECT_FALSE(csosn->btnIncluir->isEnabled() || csosn->btnOk->isEnabled() || csosn->edtCsosn->isEnabled());
        // The cast is needed because the lambda's return type is deduced: d.result() is an int,
        // and returning the enumerator as it is would give two different types.
        return static_cast<int>(QDialog::Rejected);
    });
    // The register locks its fields in consultation, the button too: the
    // read-only dialog is what its handler opens outside an edit.
    EXPECT_FALSE(tela->Controles().Controle(u"btnCSOSN"_s)->isEnabled());
    tela->Motor().Federais().BtnCSOSNClick();
    EXPECT_EQ(aberturas, 1);
    // A rejected dialog hands nothing back, so the register still has no list of its own.
    EXPECT_EQ(tela->Motor().Federais().ListaCSOSN(), nullptr);

    clica(u"BtAlt"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"A"_s);
    // This executor takes over from the consultation one, whose check for mode C would fail during
    // an alteration. The counter is shared, so it must reach 2.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* csosn = qobject_cast<TFrmCSOSNPorProduto*>(&d);
        if (!csosn)
            return d.result();
        ++aberturas;
        EXPECT_EQ(codigosNaGrade(*csosn), (QStringList{u"0101"_s, u"0500"_s}));
        EXPECT_NE(csosn->Modo(), u"C"_s);
        // A third row: legal entity, another state.
        csosn->edtCsosn->setFocus();
        // The code is entered with three digits and Enter completes it: 102 appears in the grid as
        // 0102.
        csosn->edtCsosn->setText(u"102"_s);
        QTest::keyClick(csosn->edtCsosn, Qt::Key_Return);
        csosn->rbJuridica->setChecked(true);
        csosn->rbEstadual->setChecked(true);
        csosn->chkPadrao->setChecked(false);
        // The row is added from the fields as they stand at this call, so the code, person, state
        // and default choices must all be set before it.
        csosn->btnIncluirClick();
        EXPECT_EQ(codigosNaGrade(*csosn), (QStringList{u"0101"_s, u"0102"_s, u"0500"_s}));
        csosn->btnOkClick();
        // The result is read after the OK handler has run, so the register receives the outcome
        // that handler set.
        return csosn->result();
    });
    tela->MostrarAba(u"DadosTributarios"_s);
    tela->MostrarAba(u"DadosPrinc"_s);
    clica(u"btnCSOSN"_s);
    EXPECT_EQ(aberturas, 2);
    // The register's list holds the whole edited set, the two stored rows and the new one, not
    // just the addition.
    EXPECT_EQ(codigos(tela->Motor().Federais().ListaCSOSN()), (QStringList{u"0101"_s, u"0102"_s, u"0500"_s}))
        << dialogos.textos().join(u" | "_s).toStdString();
    // Nothing is written before the product is saved.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM CSOSN_PROD WHERE CODPROD = '000123'"_s).toInt(), 2);
}

// Enter on an empty revenue nature opens its search; the nature picked
// fills the code (three digits) and the lookup.
TEST_F(CadProdTributos, PesquisaDaNaturezaDaReceitaPreencheOCampo)
{
    // The code is stored as a single digit, '5', so the 005 expected in the field shows that the
    // register pads it.
    banco.executar(u"INSERT INTO NATRECEITA (ID, CODRECEITA, DESCRECEITA, TABELA) VALUES (7, '5', 'AGUA MINERAL', "
                   u"'4.3.10')"_s);
    ASSERT_NE(abre(), nullptr);
    clica(u"BtInc"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    bool pesquisou = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* p = qobject_cast<TFPesqNatReceita*>(&d);
        if (!p)
            return d.result();
        pesquisou = true;
        EXPECT_EQ(p->windowTitle(), u"Pesquisa de Natureza da Receita "_s);
        // BtOk runs the search here and does not close the dialog: the list has its one row only
        // after this click. Enter on the list then picks that row.
        QTest::mouseClick(p->BtOk, Qt::LeftButton);
        EXPECT_EQ(p->Lista->rowCount(), 1);
        p->Lista->setFocus();
        QTest::keyClick(p->Lista, Qt::Key_Return);
        return d.result();
    });
    enterEm(u"DadosPrinc"_s, u"CodNat"_s);
    EXPECT_TRUE(pesquisou);
    EXPECT_EQ(tela->Texto(u"CodNat"_s), u"005"_s) << dialogos.textos().join(u" | "_s).toStdString();
    // Going through the search must leave the inclusion open, not switch the register to another
    // mode.
    EXPECT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
}

// Enter on an empty profile code opens the profile search; the profile
// chosen fills the code and its description.
TEST_F(CadProdTributos, PesquisaDoPerfilDeImpostoPreencheOPerfil)
{
    // Profile 4 is built with the rows that hang on it: branch 01, the session's branch, operation
    // 001 and a default taxation, 40. The operation itself is added to CDOPERC.
    banco.executar(u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (4, 1, 'PERFIL VAREJO')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (4, '01')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (4, '001')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (40, 4, 1)"_s);
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', '5102', "
                   u"'VENDA', '2', 'S')"_s);
    ASSERT_NE(abre(), nullptr);
    clica(u"BtInc"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    bool pesquisou = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* p = qobject_cast<TfrmPerfilImpostoPesq*>(&d);
        if (!p)
            return d.result();
        pesquisou = true;
        // The filter fills the grid, so it has to run before the row is counted and selected. OK
        // then takes the selected row, and its ID 4 reaches the field as text.
        QTest::mouseClick(p->btnFiltrar, Qt::LeftButton);
        EXPECT_EQ(p->dbgPerfilImposto->rowCount(), 1);
        p->dbgPerfilImposto->selectRow(0);
        QTest::mouseClick(p->btnOK, Qt::LeftButton);
        return d.result();
    });
    enterEm(u"tabPerfilImposto"_s, u"edtCodPerfilImposto"_s);
    EXPECT_TRUE(pesquisou);
    EXPECT_EQ(tela->Texto(u"edtCodPerfilImposto"_s), u"4"_s) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(tela->Texto(u"edtPerfilImposto"_s), u"PERFIL VAREJO"_s);
}

// The profile screen the register opens is the program's one instance:
// made by the register, it goes when the register closes; opened from the
// menu first, it is only brought up and stays.
TEST_F(CadProdTributos, UmaSoTelaDePerfilDeImposto)
{
    // The order of the two passes matters. The profile window opened from the menu outlives the
    // register, so running that pass first would leave a window behind and spoil the count of 0
    // expected in the other.
    for (const bool doMenu : {false, true}) {
        SCOPED_TRACE(doMenu ? "opened from the menu first" : "opened by the register");
        if (doMenu) {
            janela->ExecutaItem(u"PerfImpo"_s);
            ASSERT_EQ(telasDePerfil(), 1);
        }
        ASSERT_NE(abre(), nullptr);
        clica(u"BtInc"_s);
        tela->MostrarAba(u"DadosTributarios"_s);
        tela->MostrarAba(u"tabPerfilImposto"_s);
        clica(u"btnCadPerfilImposto"_s);
        // The second click is the point of the check: it must reuse the window opened by the
        // first, keeping the count at 1.
        clica(u"btnCadPerfilImposto"_s);
        EXPECT_EQ(telasDePerfil(), 1);
        ASSERT_NE(TfrmPerfilImposto::Instancia(), nullptr);
        // The answer is set before close(), so it is ready if closing with an inclusion in
        // progress raises a question.
        dialogos.responder(true);
        tela->close();
        // The counts below hold only once the closed windows are really destroyed, so the deferred
        // deletions are flushed first.
        descarta();
        ASSERT_EQ(aberta<TFCdProd>(), nullptr);
        EXPECT_EQ(telasDePerfil(), doMenu ? 1 : 0);
    }
}

// The tax pages' captions and hints, as the register lays them out.
TEST_F(CadProdTributos, LegendasEDicasDasPaginasTributarias)
{
    ASSERT_NE(abre(), nullptr);
    enum Propriedade { Texto, Dica };
    // Control names are plain ASCII and go through QLatin1String, while the expected texts are
    // UTF-16 because they carry accents.
    struct Caso {
        const char* controle;
        Propriedade propriedade;
        const char16_t* esperado;
    };
    const Caso casos[] = {
        {"SubsTribSaidaReg1", Texto, u"ICMS ST Saída Reg. 01"},
        {"SubsTribSaidaReg2", Texto, u"ICMS ST Saída Reg. 02"},
        {"SubsTribSaidaPF", Texto, u"ICMS ST Saída (PF)"},
        {"SubsTribSaidaPFFora", Texto, u"ICMS ST Saída (PF)"},
        {"LbAliqInternaIcmLucro", Texto, u"Aliq Interna (ICMS s/lucro):"},
        {"GbTipoRedBaseDifal", Texto, u"Tipo de produto para redução da base ICMS conforme convênio ICMS 52/91"},
        {"ckIncidenciaMp", Texto, u"Produto sob a incidência da MP do bem"},
        {"chkTributacaoMonofasica", Texto, u"Produto sujeito à tributação monofásica"},
        {"CkConsRedBsICMSFrete", Texto, u"Considerar redução em 20% na base de cálculo do ICMS sobre o frete."},
        {"CodGeneroItem", Dica, u"Este campo será preenchido automaticamente após selecionar um NCM válido"},
        {"MostraNBSCodigo", Dica, u"Nomenclatura Brasileira de Serviços"},
        {"MostraNBSDescricao", Dica, u"Nomenclatura Brasileira de Serviços"},
        {"BtOutrasTribut", Dica, u"Outras Tributações para seguimento específico"},
        {"btnCadCodBeneficio", Dica,
         u"Rotina para realizar o cadastro dos códigos de benefícios vinculando os \r\nprodutos ao estado (UF), CST e "
         u"aos códigos de benefício."},
    };
    for (const Caso& c : casos) {
        const QString nome = QLatin1String(c.controle);
        SCOPED_TRACE(c.controle);
        QWidget* w = tela->Controles().Controle(nome);
        ASSERT_NE(w, nullptr);
        // Starts empty and stays so for a widget that is not a button, label or group box, so a
        // caption case on such a control fails the comparison instead of passing unnoticed.
        QString visto;
        if (c.propriedade == Dica)
            visto = w->toolTip();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            visto = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            visto = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            visto = g->title();
        EXPECT_EQ(visto, QString::fromUtf16(c.esperado));
    }
    tela->close();
    descarta();
}

// Where the branch's state asks for benefit codes, the button opens
// "Cadastro de Código de Benefício" on the product being included and the
// register's list: a copied product's code, edited there, is the one the
// save writes for the new product. The screen, kept between uses, goes with
// the register.
TEST_F(CadProdTributos, CodigosDeBeneficioDoProdutoEmInclusao)
{
    // UPDATE OR INSERT with MATCHING works whether or not the database already has the row, and
    // leaves one row for the key with the values given here.
    banco.executar(u"UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) VALUES ('01', '2', '3') "
                   u"MATCHING (CODEMPRESA)"_s);
    banco.executar(u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('UF_OBRIGA_CBENEF', 'S', "
                   u"'SP') MATCHING (ID_DESCRICAO)"_s);
    // Enabling tributary code 20 for SP is what gives the dialog its CST20 column, looked up
    // below.
    banco.executar(u"INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, HABILITADO) "
                   u"VALUES ('SP', '20', 0, 1)"_s);
    banco.executar(u"INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, CODIGOBENEFICIO) "
                   u"VALUES ('SP', '000123', '20', 0, 'SP000001')"_s);
    // The parameter rows were written straight to the database, so the parameters are reloaded
    // before the register opens and reads them.
    TParametrosBO::getInstancia()->RecarregaTodos();
    ASSERT_NE(abre(), nullptr);
    clica(u"BtInc"_s);
    // Brings the taxes of 000123 into the product being included, with its benefit code SP000001.
    // No new product code exists yet, so the dialog shows the product as "-".
    tela->Motor().Federais().PCarregaTributosCopia(u"000123"_s);
    // Collects in order what the dialog shows: title, mode, product codes and the CST20 cell. One
    // comparison after the click then checks them all, and an empty list means the dialog never
    // opened.
    QStringList vistos;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* b = qobject_cast<TfrmCodigoBeneficio*>(&d);
        if (!b)
            return d.result();
        vistos << b->windowTitle() << (b->SomenteLeitura() ? u"leitura"_s : u"edição"_s);
        for (const auto& linha : b->Edicao().Produtos())
            vistos << linha.CodProd;
        const int cst20 = b->ColunaDe(u"CST20"_s);
        // Leaves before touching a cell that may not exist. The code is then missing from vistos,
        // so the comparison after the click still fails.
        if (cst20 < 0 || b->grdProdutos->rowCount() != 1)
            return static_cast<int>(QDialog::Rejected);
        vistos << b->grdProdutos->item(0, cst20)->text();
        b->grdProdutos->item(0, cst20)->setText(u"SP000002"_s);
        QTest::mouseClick(b->btnGravar, Qt::LeftButton);
        return d.result();
    });
    tela->MostrarAba(u"DadosTributarios"_s);
    tela->MostrarAba(u"DadosPrinc"_s);
    clica(u"btnCadCodBeneficio"_s);
    EXPECT_EQ(vistos, (QStringList{u"Cadastro de Código de Benefício"_s, u"edição"_s, u"-"_s, u"SP000001"_s}))
        << dialogos.textos().join(u" | "_s).toStdString();
    ASSERT_NE(tela->Motor().Federais().CodigosBeneficio(), nullptr);
    EXPECT_NE(TfrmCodigoBeneficio::Instancia(), nullptr);

    // The save step is called directly, inside a transaction as it writes to the database, with
    // 000124 as the code the new product receives.
    TConexao::getInstancia()->GetConexao()->ExecutarEmTransacao(
        [&] { tela->Motor().Federais().PGravaCodigosBeneficio(u"000124"_s); });
    // LIST joins every row of the product into one value, so an extra or missing code would show
    // up as well as a wrong one.
    EXPECT_EQ(banco.valor(u"SELECT LIST(CODIGOTRIBUTARIO || ' ' || CODIGOBENEFICIO) FROM CODIGOBENEFICIO "
                          u"WHERE CODPROD = '000124'"_s)
                  .toString(),
              u"20 SP000002"_s);
    // The product copied from keeps its own code: the edit to SP000002 belongs to the new product
    // only.
    EXPECT_EQ(banco.valor(u"SELECT CODIGOBENEFICIO FROM CODIGOBENEFICIO WHERE CODPROD = '000123'"_s).toString(),
              u"SP000001"_s);

    dialogos.responder(true);
    tela->close();
    descarta();
    ASSERT_EQ(aberta<TFCdProd>(), nullptr);
    EXPECT_EQ(TfrmCodigoBeneficio::Instancia(), nullptr);
}

// A double click on a profile linked to the product shows the profile
// screen on that profile.
TEST_F(CadProdTributos, DuploCliqueNoPerfilVinculadoMostraOPerfil)
{
    // The row in PERFILIMPOSTO_ITENS is the one that ties profile 4 to product 000123. All of
    // these rows must exist before the product is consulted.
    banco.executar(u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (4, 1, 'PERFIL VAREJO')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (4, '01')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (4, '001')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (4, '000123')"_s);
    ASSERT_NE(abre(), nullptr);
    consultaProdutoComCsosns();
    tela->MostrarAba(u"DadosTributarios"_s);
    tela->MostrarAba(u"tabPerfilImposto"_s);
    auto* grade = static_cast<QTableWidget*>(tela->Controles().Controle(u"dbgPerfilImposto"_s));
    ASSERT_EQ(grade->rowCount(), 1) << dialogos.textos().join(u" | "_s).toStdString();
    // Emitting the signal does not move the grid's current cell as a real double click would, so
    // the cell is set first for a handler that reads the current row.
    grade->setCurrentCell(0, 0);
    emit grade->cellDoubleClicked(0, 0);
    ASSERT_NE(TfrmPerfilImposto::Instancia(), nullptr);
    EXPECT_EQ(telasDePerfil(), 1);
    auto* codigo = qobject_cast<QLineEdit*>(TfrmPerfilImposto::Instancia()->Controles().Controle(u"edtCodigo"_s));
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->text(), u"4"_s) << dialogos.textos().join(u" | "_s).toStdString();
}

// The partner's product picked in "Pesquisa de produtos" is told by its
// place in the answer; abandoning the choice gives none.
TEST_F(CadProdTributos, ProdutoDoParceiroEscolhido)
{
    ASSERT_NE(abre(), nullptr);
    // The adjacent raw strings join into one JSON array of three products, so the positions run
    // from 0 to 2 and position 1 is PORCA, code 000124.
    const TJSONRetornoPesquisa resposta(
        uR"([{"codParceiro":"000123","descricao":"PARAFUSO","ncm":"73181500"},)"
        uR"({"codParceiro":"000124","descricao":"PORCA","ncm":"73181600"},)"
        uR"({"codParceiro":"000125","descricao":"ARRUELA","ncm":"73182200"}])"_s);
    // Row 1 is picked and must come back as 1. The value -1 is not a row: it tells the executor to
    // cancel, and an empty optional is expected.
    for (const auto& [linha, esperado] : {std::pair{1, std::optional<int>(1)}, std::pair{-1, std::optional<int>()}}) {
        // The row is captured as linha = linha because a plain capture of a structured binding is
        // not allowed in C++17. The others are captured by reference, which is fine since the
        // dialog runs within this pass of the loop.
        Registro<dialogoModal::Executor>::registrar([&, linha = linha](QDialog& d) {
            auto* p = qobject_cast<TfrmExibeTributacoes*>(&d);
            if (!p)
                return d.result();
            EXPECT_EQ(p->grdProdutos->rowCount(), 3);
            if (linha >= 0) {
                p->grdProdutos->setCurrentCell(linha, 0);
                QTest::mouseClick(p->btnOk, Qt::LeftButton);
            } else {
                // Set before the cancel click, so that a confirmation asked by the dialog is
                // answered yes and the choice is really abandoned.
                dialogos.responder(true);
                QTest::mouseClick(p->btnCancelar, Qt::LeftButton);
            }
            return d.result();
        });
        EXPECT_EQ(tela->EscolherProdutoParceiro(resposta), esperado) << linha;
    }
}

}  // namespace teste_registers_products_screens_f_cd_prod_tributos_test
