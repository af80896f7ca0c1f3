// "Selecione a entrada a ser devolvida" from the entry form's dialog port:
// the incoming invoices of the logged branch from the supplier, the one
// picked answered by its internal number.
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/screens/dialogos_invoicing_dig_em_nf.h"
#include "shell/pesquisa/screens/dlg_pesq.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_screens_nota_entrada_devolvida_test {

namespace {

// Drives the chooser of incoming invoices against a test database without a user. SetUp stores
// four invoices, and the test registers an executor that receives the modal dialog, reads its
// title and dataset and clicks OK or Cancel, so SelecionaNotaEntrada answers according to that
// click. The executor and the test body share titulo, numeros and confirma by reference: the flag
// has to be set before a call, and the lists are read after it.
class NotaEntradaDevolvida : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Each string is a whole VALUES list in the column order of the INSERT below. The first
        // two match branch 01 and supplier 0001; the third differs in the supplier and the fourth
        // in the branch, so both filters have a row to leave out.
        const char* notas[] = {
            "'01', '00000011', '0001', '901', '2026-03-01', '2026-03-02', 100",
            "'01', '00000012', '0001', '902', '2026-03-03', '2026-03-04', 200",
            "'01', '00000013', '0002', '903', '2026-03-03', '2026-03-04', 300",
            "'02', '00000014', '0001', '904', '2026-03-03', '2026-03-04', 400",
        };
        for (const char* n : notas)
            banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, "
                                          "DT_EMISSAO, DT_ENTRADA, TOTALNF) VALUES (%1)")
                               .arg(QLatin1String(n)));
    }
    void TearDown() override
    {
        // The registered lambda refers to locals of the test body, which are gone by now; an empty
        // executor takes its place so that no later dialog calls it.
        Registro<dialogoModal::Executor>::registrar({});
    }

    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    TDialogosInvoicingDigEmNf janelas;
};

TEST_F(NotaEntradaDevolvida, EscolhidaEntreAsDoFornecedor)
{
    QString titulo;
    QStringList numeros;
    bool confirma = true;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& pesquisa = static_cast<TFDlgPesq&>(d);
        titulo = d.windowTitle();
        numeros.clear();
        TClientDataSet& dados = *pesquisa.Dados();
        for (dados.First(); !dados.Eof(); dados.Next())
            numeros << dados.FieldByName(QStringLiteral("NUMERONF")).AsString().trimmed();
        // The loop has left the cursor at the end, so it is put on the second row before the
        // click; the answer then shows that the current row is taken, not the first.
        dados.Locate(QStringLiteral("NUMERONF"), {QStringLiteral("00000012")});
        QTest::mouseClick(confirma ? pesquisa.BtOk : pesquisa.BtCancelar, Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(janelas.SelecionaNotaEntrada(QStringLiteral("0001")), QStringLiteral("00000012"));
    EXPECT_EQ(titulo, QStringLiteral("Selecione a entrada a ser devolvida"));
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("00000011"), QStringLiteral("00000012")}));

    confirma = false;
    EXPECT_EQ(janelas.SelecionaNotaEntrada(QStringLiteral("0001")), QString());
    // A customer linked to no supplier finds none.
    confirma = true;
    // Since OK is clicked again here, the empty answer comes from the empty list and not from a
    // cancel.
    EXPECT_EQ(janelas.SelecionaNotaEntrada(QString()), QString());
    EXPECT_TRUE(numeros.isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_screens_nota_entrada_devolvida_test
