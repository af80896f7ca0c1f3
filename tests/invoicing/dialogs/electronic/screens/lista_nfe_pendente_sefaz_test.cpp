// The pending NF-e list driven headless: the question answers whether there
// is something to show, a consultation needs a mark and clears every mark.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/electronic/screens/lista_nfe_pendente_sefaz.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_electronic_screens_lista_nfe_pendente_sefaz_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every consultation with rejection 217 without touching the network, and keeps the access
// keys it was asked about so that a test can tell which notes were sent.
class SituacaoRejeitada : public IComunicacaoNFe {
public:
    QStringList chaves;
    TSituacaoNFe ConsultaSituacao(TSQLConnection*, const QString&, const QString& Chave) override
    {
        chaves << Chave;
        TSituacaoNFe s;
        s.CStat = u"217"_s;
        s.Mensagem = u"Rejeição: NF-e não consta na base"_s;
        s.Retorno = u"Concluído."_s;
        return s;
    }
};

class TelaListaNfePendente : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    SituacaoRejeitada com;
    // Declared after com because it takes its address. Members are destroyed in reverse order, so
    // the registration goes before the object it points to.
    Registro<IComunicacaoNFe>::Substituicao registro{&com};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime()));
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ESTADO) VALUES ('00000007', 'MARIA', "
                       "'F', 'SP')"_s);
    }
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // A note needs a row in both tables under the same branch, number and series. The access key
    // is K followed by the number, so note 000001 has key K000001. Status lands in COMPLNFE, the
    // client is the one inserted by SetUp.
    void nota(const QString& NumNF, const QString& Status)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, TOTALNF) VALUES ('01', "
                       "'%1', '1', '00000007', '2026-12-18', 10)"_s.arg(NumNF));
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, CHAVEACESSO) VALUES ('01', '%1', "
                       "'1', '%2', 'K%1')"_s.arg(NumNF, Status));
    }
};

TEST_F(TelaListaNfePendente, SemPendentesNadaAparece)
{
    int abertas = 0;
    // The comma expression counts the opening and then yields 0 as the dialog's result.
    Registro<dialogoModal::Executor>::registrar([&](QDialog&) { return ++abertas, 0; });
    EXPECT_FALSE(TFrmListaNfePendenteSefaz::ExibeNotasPendentes(false));
    EXPECT_FALSE(TFrmListaNfePendenteSefaz::ExibeNotasPendentes(true));
    EXPECT_EQ(abertas, 0);
    nota(u"000001"_s, u"P"_s);
    // Called with false, the method just answers whether something is pending, so the count of
    // opened dialogs stays at 0 even with a note to show.
    EXPECT_TRUE(TFrmListaNfePendenteSefaz::ExibeNotasPendentes(false));
    EXPECT_EQ(abertas, 0);
}

TEST_F(TelaListaNfePendente, ConsultaPedeMarcaEDesmarcaTudo)
{
    nota(u"000001"_s, u"P"_s);
    // Status E counts as pending next to P, which is why the grid is expected to hold two rows.
    nota(u"000002"_s, u"E"_s);
    bool aberta = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        aberta = true;
        auto& t = static_cast<TFrmListaNfePendenteSefaz&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(t.GridNotas->rowCount(), 2);
        EXPECT_FALSE(t.btConsulta->isEnabled());
        t.GridNotas->setFocus();
        // The space key marks the row of the current cell, so focus and cell are set before the
        // key is sent. Row 0 is note 000001.
        t.GridNotas->setCurrentCell(0, 1);
        QTest::keyClick(t.GridNotas, Qt::Key_Space);
        EXPECT_TRUE(t.btConsulta->isEnabled());
        EXPECT_EQ(t.GridNotas->item(0, 5)->text(), u"Pendente"_s);
        QTest::mouseClick(t.btConsulta, Qt::LeftButton);
        // Just the marked note is consulted: one key recorded out of two rows, and one message
        // shown for it.
        EXPECT_EQ(com.chaves, QStringList{u"K000001"_s});
        EXPECT_EQ(dialogos.textos().size(), 1);
        // Reloaded: the "P" became "R", nothing is marked.
        EXPECT_EQ(t.GridNotas->item(0, 5)->text(), u"Rejeitada"_s);
        // The consultation reloads the grid and drops the marks. With nothing marked the button is
        // disabled again, as it was on opening.
        EXPECT_TRUE(t.Marcadas().isEmpty());
        EXPECT_FALSE(t.btConsulta->isEnabled());
        // Marking every row checks nothing twice: the box unmarks them all.
        t.Marcar->click();
        EXPECT_EQ(t.Marcadas().size(), 2);
        t.Marcar->click();
        EXPECT_TRUE(t.Marcadas().isEmpty());
        return 0;
    });
    // Called with true, the method answers false here although two notes were listed, so this
    // result must not be read as "nothing pending". The flag aberta proves that the list did open.
    EXPECT_FALSE(TFrmListaNfePendenteSefaz::ExibeNotasPendentes(true));
    EXPECT_TRUE(aberta);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_screens_lista_nfe_pendente_sefaz_test
