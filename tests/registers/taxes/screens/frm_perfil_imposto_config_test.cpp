// The tax-profile selection settings as the tax-profile screen opens them:
// the priority list as loaded, kinds that profiles still use kept on, the
// save of the settings and both priorities in one transaction, and the
// shared parameters reading the new settings once the dialog closes.
#include "registers/taxes/screens/frm_perfil_imposto_config.h"

#include "params/faturamento/perfilimposto_config.h"
#include "params/parametros_bo.h"
#include "registers/screens/janela_registros_teste.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_perfil_imposto_config_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using Dialogo = TfrmPerfilImpostoConfig;

// Fixture whose tests write settings into the tables, open the dialog through abrir and compare
// what was stored by means of gravado. The window and the collected messages come from the base
// class.
class ConfigPerfil : public JanelaRegistrosTeste {
protected:
    ConfigPerfil() : JanelaRegistrosTeste({}) {}

    // Puts one known settings row in place. The profile is set as required and the CSOSN switch as
    // off, so a test that flips the switch sees 0 become 1. By the convention checked below, a
    // kind that is off has priority -1 and the first one has 0.
    void configuracao(bool Classificacao, bool Segmento, int OrdemClas, int OrdemSeg)
    {
        // Tests call this repeatedly, and gravado reads the table in a scalar subquery, which
        // fails on more than one row.
        banco.executar("DELETE FROM PERFILIMPOSTO_CONFIG");
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO, USACLASSIFICACAOFISCAL, "
                                      "USASEGMENTO, CONSIDERARCSOSNPERFIL) VALUES (1, %1, %2, 0)")
                           .arg(int(Classificacao))
                           .arg(int(Segmento)));
        ordem("ORDEM_CLASFISCAL_PERFIL", OrdemClas);
        ordem("ORDEM_SEGMENTO_PERFIL", OrdemSeg);
    }
    // Writes one priority under its key, replacing the value from an earlier call instead of
    // adding a second row.
    void ordem(const char* Chave, int Valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('%1', "
                                      "'I', %2) MATCHING (ID_DESCRICAO)")
                           .arg(QLatin1String(Chave))
                           .arg(Valor));
    }
    // Packs the stored state into one string: required, classification, segment and CSOSN
    // switches, then the two priorities. "1/1/0/0 0 -1" means classification alone is on, in first
    // place. If a row were missing, the null would swallow the whole concatenation and the string
    // would be empty.
    QString gravado() const
    {
        return banco
            .valor("SELECT (SELECT OBRIGAPERFILIMPOSTO || '/' || USACLASSIFICACAOFISCAL || '/' || USASEGMENTO || '/' || "
                   "CONSIDERARCSOSNPERFIL FROM PERFILIMPOSTO_CONFIG) || ' ' || (SELECT CAST(CAMPOINTEGER AS INTEGER) FROM PARADIV WHERE "
                   "ID_DESCRICAO = 'ORDEM_CLASFISCAL_PERFIL') || ' ' || (SELECT CAST(CAMPOINTEGER AS INTEGER) FROM PARADIV WHERE "
                   "ID_DESCRICAO = 'ORDEM_SEGMENTO_PERFIL') FROM RDB$DATABASE")
            .toString();
    }
    // Opens the dialog as the host does and lets Passos drive it; true when saved.
    bool abrir(const std::function<void(Dialogo&)>& Passos)
    {
        // Passos is captured by value because the executor stays registered after this method
        // returns, when the reference would no longer be valid.
        Registro<dialogoModal::Executor>::registrar([Passos](QDialog& d) {
            auto& dialogo = dynamic_cast<Dialogo&>(d);
            // The executor stands in for the modal loop, so the dialog must be shown here, and
            // pending events handled, before the steps click on it or check its visibility.
            dialogo.show();
            QApplication::processEvents();
            Passos(dialogo);
            // Steps that leave the dialog open are ended as a rejection, which makes abrir return
            // false.
            if (dialogo.isVisible())
                dialogo.reject();
            return dialogo.result();
        });
        return Dialogo::Executar(janela.get());
    }
    static QStringList lista(const Dialogo& d)
    {
        QStringList l;
        for (int i = 0; i < d.lstOrdemPrioridade->count(); ++i)
            l << d.lstOrdemPrioridade->item(i)->text();
        return l;
    }
};

}  // namespace

TEST_F(ConfigPerfil, ListaDePrioridadeComoCarregada)
{
    const QString clas = QStringLiteral("Classificação fiscal");
    const QString seg = QStringLiteral("Segmento de mercado");
    // The switches and priorities to store, and the list they should produce. A priority is a
    // position counted from 0.
    struct Caso {
        bool Clas, Seg;
        int OrdemClas, OrdemSeg;
        QStringList Lista;
    };
    // In the first case classification has position 1 and segment 0, so the segment is listed
    // first. In the last, position 5 does not exist in a list of two, and classification keeps its
    // place at the top.
    const Caso casos[] = {
        {true, true, 1, 0, {seg, clas}},
        {true, true, 0, 1, {clas, seg}},
        {true, false, -1, 0, {clas}},
        {false, true, -1, 0, {seg}},
        {false, false, -1, -1, {}},
        {true, true, 5, 0, {clas, seg}},  // a position past the list moves nothing
    };
    for (const Caso& c : casos) {
        configuracao(c.Clas, c.Seg, c.OrdemClas, c.OrdemSeg);
        abrir([&](Dialogo& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Configuração do Perfil de Imposto"));
            EXPECT_LE(d.frameGeometry().width(), kLarguraTela);
            EXPECT_LE(d.frameGeometry().height(), kAlturaUtil);
            EXPECT_EQ(lista(d), c.Lista) << c.Clas << c.Seg << c.OrdemClas << c.OrdemSeg;
            // One kind is enough to open the group, even though there is nothing to reorder yet.
            EXPECT_EQ(d.grbOrdemPrioridade->isEnabled(), c.Clas || c.Seg);
            EXPECT_EQ(d.chkClassificacaoFiscal->isChecked(), c.Clas);
            EXPECT_EQ(d.chkSegmentoMercado->isChecked(), c.Seg);
        });
    }

    // A kind checked here goes to the end of the list; the group stays off
    // until the dialog is opened again. Up and Down move the selected entry.
    configuracao(false, false, -1, -1);
    abrir([&](Dialogo& d) {
        // The segment is clicked first so that the resulting order, segment before classification,
        // differs from the order in which the dialog lists both by default.
        QTest::mouseClick(d.chkSegmentoMercado, Qt::LeftButton);
        QTest::mouseClick(d.chkClassificacaoFiscal, Qt::LeftButton);
        EXPECT_EQ(lista(d), (QStringList{seg, clas}));
        EXPECT_FALSE(d.grbOrdemPrioridade->isEnabled());
        d.lstOrdemPrioridade->setCurrentRow(1);
        // The handlers are called as methods instead of clicking the buttons, so that the moves
        // can be tried while the group is disabled.
        d.btnOrdemPrioridadeUpClick();
        EXPECT_EQ(lista(d), (QStringList{clas, seg}));
        d.btnOrdemPrioridadeUpClick();  // already first
        d.btnOrdemPrioridadeDownClick();
        EXPECT_EQ(lista(d), (QStringList{seg, clas}));
        d.btnOrdemPrioridadeDownClick();  // already last
        EXPECT_EQ(lista(d), (QStringList{seg, clas}));
        // The selection travels with the entry: up to row 0, unchanged by the second Up, down to
        // row 1, unchanged by the second Down. Were it to stay behind, the next press would move
        // the other entry.
        EXPECT_EQ(d.lstOrdemPrioridade->currentRow(), 1);
    });
}

TEST_F(ConfigPerfil, TipoEmUsoNaoPodeSerDesmarcado)
{
    configuracao(true, true, 0, 1);
    banco.executar("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (7, 1, 'PERFIL VAREJO')");
    // This taxation row has a fiscal classification and no segment, so one kind is in use and the
    // other is free.
    banco.executar("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, CODCLASSIFICACAOFISCAL) "
                   "VALUES (1, 7, 0, '0001')");
    abrir([&](Dialogo& d) {
        QTest::mouseClick(d.chkClassificacaoFiscal, Qt::LeftButton);
        // The click did clear the box for a moment; the refusal has to set it back, and the list
        // must keep both entries as well.
        EXPECT_TRUE(d.chkClassificacaoFiscal->isChecked());
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("Não será permitido desmarcar a opção \"Classificação Fiscal\" pois o(s) "
                                               "Perfil(is) de Imposto(s) \rlistado(s) abaixo utilizam está "
                                               "configuração.\r\r7 - PERFIL VAREJO")));
        EXPECT_EQ(lista(d).size(), 2);
        // No profile holds a segment's taxation: the box clears.
        dialogos.limpar();
        // The free kind is cleared without a message, and its entry leaves the priority list at
        // once.
        QTest::mouseClick(d.chkSegmentoMercado, Qt::LeftButton);
        EXPECT_FALSE(d.chkSegmentoMercado->isChecked());
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_EQ(lista(d), QStringList{QStringLiteral("Classificação fiscal")});
    });
}

TEST_F(ConfigPerfil, OkGravaConfiguracaoEPrioridadesJuntas)
{
    configuracao(true, false, 0, -1);
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    // Taken before the changes, to find out later whether a settings object already handed out is
    // altered by a save.
    const auto antes = parametros->RetornaPerfilImpostoConfig();
    EXPECT_TRUE(antes->GetUsaclassificacaofiscal());

    // Sair after changes stores nothing.
    EXPECT_FALSE(abrir([&](Dialogo& d) {
        // Two boxes are changed, yet "Sair" asks for no confirmation; the check for no messages
        // near the end covers this too.
        QTest::mouseClick(d.chkSegmentoMercado, Qt::LeftButton);
        QTest::mouseClick(d.chkConsiderarCSOSNPerfilImposto, Qt::LeftButton);
        QTest::mouseClick(d.btnSair, Qt::LeftButton);
    }));
    EXPECT_EQ(gravado(), QStringLiteral("1/1/0/0 0 -1"));

    // Only segments on: classification -1, segment 0; the unedited switch kept.
    EXPECT_TRUE(abrir([&](Dialogo& d) {
        // The dialog opens from the stored state again, not from the abandoned one: classification
        // on, the other two off. Three clicks invert them, giving 1/0/1/1, with the leading 1
        // carried over from a setting that was not touched.
        QTest::mouseClick(d.chkClassificacaoFiscal, Qt::LeftButton);
        QTest::mouseClick(d.chkSegmentoMercado, Qt::LeftButton);
        QTest::mouseClick(d.chkConsiderarCSOSNPerfilImposto, Qt::LeftButton);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(gravado(), QStringLiteral("1/0/1/1 -1 0"));
    // The same shared parameters, now with the saved settings; what was
    // handed out before stays as it was.
    EXPECT_EQ(TParametrosBO::getInstancia(), parametros);
    // The object is the same as before, so code that holds this pointer sees the new settings
    // without fetching it again.
    EXPECT_TRUE(parametros->RetornaPerfilImpostoConfig()->GetUsasegmento());
    EXPECT_TRUE(antes->GetUsaclassificacaofiscal());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Closing without saving also makes the shared parameters read afresh.
    banco.executar("UPDATE PERFILIMPOSTO_CONFIG SET USASEGMENTO = 0");
    EXPECT_TRUE(parametros->RetornaPerfilImpostoConfig()->GetUsasegmento());  // kept until then
    // Esc leaves without saving, and the direct update above becomes visible afterwards, so the
    // refresh depends on closing and not on a successful OK.
    abrir([](Dialogo& d) { QTest::keyClick(d.chkSegmentoMercado, Qt::Key_Escape); });
    EXPECT_EQ(TParametrosBO::getInstancia(), parametros);
    EXPECT_FALSE(parametros->RetornaPerfilImpostoConfig()->GetUsasegmento());
}

TEST_F(ConfigPerfil, FalhaNaSegundaPrioridadeNaoGravaNada)
{
    // Must come before the trigger exists, since it writes the segment priority itself and would
    // be refused.
    configuracao(true, false, 0, -1);
    banco.executar("CREATE EXCEPTION E_PARADIV_TESTE 'prioridade recusada'");
    // Fails for the segment key alone. The settings row and the classification priority can still
    // be written, which leaves something for the rollback to undo.
    banco.executar("CREATE TRIGGER T_PARADIV_TESTE FOR PARADIV BEFORE INSERT OR UPDATE AS BEGIN IF "
                   "(NEW.ID_DESCRICAO = 'ORDEM_SEGMENTO_PERFIL') THEN EXCEPTION E_PARADIV_TESTE; END");
    EXPECT_FALSE(abrir([&](Dialogo& d) {
        QTest::mouseClick(d.chkSegmentoMercado, Qt::LeftButton);
        d.lstOrdemPrioridade->setCurrentRow(1);
        // Putting the segment first changes the classification from 0 to 1. Without this move its
        // priority would be 0 before and after, and a partial save of it would go unnoticed in
        // gravado.
        QTest::mouseClick(d.btnOrdemPrioridadeUp, Qt::LeftButton);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        // A failed save keeps the dialog open with the user's choices; abrir then rejects it,
        // hence the false.
        EXPECT_TRUE(d.isVisible());
    }));
    // Asserted rather than expected, because first() on an empty list is not valid.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(),
                HasSubstr("Falha ao gravar os dados da Configuração do Perfil de Imposto: "));
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("prioridade recusada"));
    EXPECT_EQ(gravado(), QStringLiteral("1/1/0/0 0 -1"));
    // The shared parameters must show the stored state too, not the segment choice that failed to
    // be saved.
    EXPECT_FALSE(TParametrosBO::getInstancia()->RetornaPerfilImpostoConfig()->GetUsasegmento());
}

TEST_F(ConfigPerfil, BotoesInformativos)
{
    configuracao(false, false, -1, -1);
    abrir([&](Dialogo& d) {
        QTest::mouseClick(d.btnInfoCSOSN, Qt::LeftButton);
        QTest::mouseClick(d.btnInformativo, Qt::LeftButton);
    });
    const QStringList textos = dialogos.textos();
    // Stops the test here if a button gave no text, since the indexes below would be out of range.
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], QStringLiteral("Ao marcar essa opção, o sistema passará a considerar nas emissões de \r"
                                        "NF-e/NFC-e o CSOSN do Perfil de Imposto ao invés do CSOSN do \r"
                                        "cadastro de produto."));
    // The second text is long, so it is checked by its number of lines, one line holding a single
    // blank, and its ending.
    const QStringList linhas = textos[1].split(QLatin1Char('\r'));
    ASSERT_EQ(linhas.size(), 24);
    EXPECT_EQ(linhas[4], QStringLiteral(" "));
    EXPECT_EQ(linhas[23], QStringLiteral("de imposto."));
}

}  // namespace teste_registers_taxes_screens_frm_perfil_imposto_config_test
