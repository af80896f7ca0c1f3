// The contingency transmission screen driven headless over a scripted
// exchange that accepts every invoice: marking, the refusal without a mark,
// the controls after a pass, the "Status NF-e" button and the direct mode.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/electronic/screens/contingencia_nfe.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_electronic_screens_contingencia_nfe_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Lets the contingency screen run its whole transmission without a network: each step of the
// exchange succeeds, and the numbers handed over for sending are collected. The fixture registers
// this fake, prepares the branch and its XML folder, and inserts invoices that wait for
// transmission. In the tests with a window, aoAbrir must be called before Executar, because the
// action runs while Executar is showing the dialog. The direct mode is tested without such an
// action, by the numbers sent alone.
class ComunicacaoAceita : public IComunicacaoNFe {
public:
    // Grows over all passes of a test, so an invoice sent twice would appear twice.
    QStringList transmitidas;
    QString StatusServico(TSQLConnection*, const QString&, const QString&) override { return {}; }
    QString ProximoLote(TSQLConnection*) override { return u"7"_s; }
    QString GerarXMLNFe(TSQLConnection*, const QString&, const QString& Serie, const QString& NumNF, const QString&,
                        TNotasComunicacaoNFe& Notas) override
    {
        // Number and series are appended together, so the same position in both lists means the
        // same invoice.
        Notas.Numeros << NumNF;
        Notas.Series << Serie;
        return {};
    }
    void GravarINIAssinador(TSQLConnection*, const QString&) override {}
    void RemoveXmlnsVazio(const QString&) override {}
    void AssinaNFe(TSQLConnection*, const QString&, const QString& Entrada, const QString& Saida, bool) override
    {
        // Passes the unsigned document on as the signed one, so the steps that need the output
        // file find it. QFile::copy does not overwrite an existing target.
        QFile::copy(Entrada, Saida);
    }
    QString ValidarXML(TSQLConnection*, const QString&, const QString&) override { return {}; }
    QString GravarNFEAssinada(TSQLConnection*, const QString&, const QString&, const QString&, const QString&,
                              const QString&) override
    {
        return {};
    }
    QString CabecalhoLote(const QString&, const QString&, bool) override { return u"<enviNFe>"_s; }
    QString TransmitirXML(TSQLConnection*, const QString&, TNotasComunicacaoNFe& Notas) override
    {
        // Adds the whole batch at once, in the order in which the documents were generated.
        transmitidas << Notas.Numeros;
        return {};
    }
    QString AtualizaStatusNotas(TSQLConnection*, const QString&, const TNotasComunicacaoNFe&, const QString&) override
    {
        return {};
    }
    QString GerarArquivoDistribuicao(TSQLConnection*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString EnviaEmailNFe(TSQLConnection*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

class TelaContingenciaNFe : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    ComunicacaoAceita com;
    // Declared after com, so the substitution ends before the fake is destroyed.
    Registro<IComunicacaoNFe>::Substituicao registro{&com};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        // The certificate register keeps the connection of the test that made it.
        TCertificadoDigitalBO::destruirInstancia();
        TSessao::get()->DefineFilial(u"01"_s);
        const QString pasta = banco.pasta().arquivo(u"xml"_s);
        QDir().mkpath(pasta);
        // Gives the company an existing XML folder, whether or not its parameter row is already
        // there.
        banco.executar(u"UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, DIRETORIOXML) VALUES ('01', '2', "
                       "'%1') MATCHING (CODEMPRESA)"_s.arg(pasta));
    }
    void TearDown() override
    {
        // Clears the action of aoAbrir, which may refer to local variables of a test that has
        // ended.
        Registro<dialogoModal::Executor>::registrar({});
        TCertificadoDigitalBO::destruirInstancia();
    }
    // Status T together with a signed document in COMPLNFE is what makes the invoice appear on the
    // screen as Pendente.
    void nota(const QString& NumNF)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO) VALUES ('01', '%1', '1', "
                       "'2026-12-18')"_s.arg(NumNF));
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, NFEASSINADAXML) VALUES ('01', '%1', "
                       "'1', 'T', '<NFe/>')"_s.arg(NumNF));
    }
    // Replaces the modal loop: the dialog is shown, the action runs to its end and the result is
    // returned at once, so Executar does not wait for a user.
    void aoAbrir(std::function<void(TFContingenciaNFE&)> Acao)
    {
        Registro<dialogoModal::Executor>::registrar([Acao](QDialog& d) {
            mostrarAtiva(d);
            Acao(static_cast<TFContingenciaNFE&>(d));
            return d.result();
        });
    }
};

TEST_F(TelaContingenciaNFe, ListaVaziaDesabilitaTransmitir)
{
    // The expectations sit inside the action; without this flag the test would pass even if the
    // window did not open.
    bool aberta = false;
    aoAbrir([&](TFContingenciaNFE& t) {
        aberta = true;
        EXPECT_EQ(t.grdNFe->rowCount(), 0);
        EXPECT_FALSE(t.btnTransmitir->isEnabled());
        EXPECT_FALSE(t.chkSelecionaTodos->isEnabled());
        EXPECT_FALSE(t.btnStatusNfe->isVisible());
    });
    TFContingenciaNFE::Executar(1);
    EXPECT_TRUE(aberta);
}

TEST_F(TelaContingenciaNFe, MarcaTransmiteEDesabilitaQuandoNadaResta)
{
    nota(u"000100"_s);
    nota(u"000101"_s);
    aoAbrir([&](TFContingenciaNFE& t) {
        // Executar gets a check function in this test and the button is visible; the empty-list
        // test passes none and expects it hidden.
        EXPECT_TRUE(t.btnStatusNfe->isVisible());
        // Nothing marked: nothing goes.
        QTest::mouseClick(t.btnTransmitir, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Escolha uma nota fiscal para transmitir."_s));
        EXPECT_TRUE(com.transmitidas.isEmpty());
        // Clears the recorded messages, so the next check sees only those of the following pass.
        dialogos.limpar();
        // Space on the second row marks it.
        t.grdNFe->setFocus();
        // Rows count from 0, so this is 000101. Column 1 holds the status text checked below.
        t.grdNFe->setCurrentCell(1, 1);
        QTest::keyClick(t.grdNFe, Qt::Key_Space);
        QTest::mouseClick(t.btnTransmitir, Qt::LeftButton);
        EXPECT_THAT(com.transmitidas, ElementsAre(u"000101"_s));
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Transmissão realizada com sucesso."_s));
        EXPECT_EQ(t.grdNFe->item(1, 1)->text(), u"Transmitida"_s);
        EXPECT_EQ(t.grdNFe->item(0, 1)->text(), u"Pendente"_s);
        // 000100 in the first row is still pending, so there is something left to send.
        EXPECT_TRUE(t.btnTransmitir->isEnabled());
        // All marked: only the one still pending goes, without a question,
        // and nothing is left to send.
        dialogos.limpar();
        // This marks both rows, including the one already transmitted.
        t.chkSelecionaTodos->click();
        QTest::mouseClick(t.btnTransmitir, Qt::LeftButton);
        // The list keeps the first pass: 000101 from before and now 000100. Sending 000101 again
        // would give a third entry.
        EXPECT_THAT(com.transmitidas, ElementsAre(u"000101"_s, u"000100"_s));
        EXPECT_FALSE(t.btnTransmitir->isEnabled());
        EXPECT_FALSE(t.chkSelecionaTodos->isEnabled());
    });
    TFContingenciaNFE::Executar(1, [](bool Modal) { return !Modal; });
}

TEST_F(TelaContingenciaNFe, DiretaTransmiteTodasSemPerguntar)
{
    nota(u"000100"_s);
    nota(u"000101"_s);
    // No action is registered here, and both invoices go out without a mark or a message.
    TFContingenciaNFE::Executar(2);
    EXPECT_THAT(com.transmitidas, ElementsAre(u"000100"_s, u"000101"_s));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // Any other answer of the check opens nothing.
    TFContingenciaNFE::Executar(0);
    // Still the two numbers of the direct pass, so the call with 0 sent nothing.
    EXPECT_EQ(com.transmitidas.size(), 2);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_screens_contingencia_nfe_test
