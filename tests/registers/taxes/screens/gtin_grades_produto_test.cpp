// The barcodes typed in the product's grade dialog, where the branch's NF-e
// parameters ask for it, go through the GTIN check the program registers at
// start-up: a refused code is kept on Yes and emptied on No.
#include "core/funcoes/registro.h"
#include "model/produto/comum/validacao_gtin.h"
#include "model/produto/grades/screens/grades_produto_teste.h"
#include "model/produto/grades/screens/prod_grade.h"
#include "model/produto/screens/sessao_produto_teste.h"
#include "registers/screens/registro_telas_registers.h"
#include "registers/taxes/gtin_controller.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_gtin_grades_produto_test {

using ::testing::ElementsAre;

namespace {

// Shirt 000001 with the stored common grade 0001 P; branch 01 issues NF-e in
// layout 4.00 without GTIN and uses grade barcodes as references.
class GtinNasGrades : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The product and the grade go in before the PRODGRADE row, which names both by code.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'CAMISA', 1)");
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO, CODGRUPO, CODSUBGRUPO) VALUES ('0001', 'P', '001', "
                       "'001')");
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE, ATIVA) VALUES ('000001', '0001', 10, "
                       "'S')");
        banco.executar("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, VERSAOLAYOUT, USARREFGRADE) "
                       "VALUES ('01', '2', '4.00', 'S')");
        banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                       "VALUES ('01', 'ENVIARSEMGTIN', 'I', 1)");
        // The instance goes only after the parameter rows are in, so parameters read before this
        // point cannot answer for the branch set up above.
        TParametrosBO::destruirInstancia();
        cadastro.marcarTipo(1);
    }
    void TearDown() override
    {
        // The controller is a shared instance, so it is dropped here, while the base class still
        // has the test's database up.
        TGTINController::destruirInstancia();
        TesteComBanco::TearDown();
    }
    // Plays the user at the first row: writes the code into its cell, runs the dialog's Enter
    // handling and reads the cell again. The answer is thus the code when it was kept and an empty
    // string when it was refused and given up.
    QString digitar(TFProdGrade& t, const char* Barra)
    {
        // GridEnter takes no argument, so the cell has to be the current one before it runs.
        t.GridSelec->setCurrentCell(0, TFProdGrade::ColCodBarra);
        t.GridSelec->item(0, TFProdGrade::ColCodBarra)->setText(QString::fromLatin1(Barra));
        t.GridEnter();
        return t.GridSelec->item(0, TFProdGrade::ColCodBarra)->text();
    }

    ConexaoDosParametros conexaoParametros;
    SessaoProdutoTeste sessao;
    DialogosRoteirizados dialogos;
    CadastroGradeFalso cadastro;
    // Starts from an empty validator, so a question seen in the test can only come from the check
    // that the test itself registers.
    Registro<validacaoGtin::Validador>::Substituicao semChecagem{{}};
};

}  // namespace

TEST_F(GtinNasGrades, OCodigoDigitadoPassaPelaChecagemRegistrada)
{
    // Has to run before the first code is typed, as it puts the real check in place of the empty
    // one.
    registrarTelasRegisters();
    TFProdGrade t(&cadastro);
    t.Preparar();

    // Begins with 789 and its last digit is right: the weighted sum of the first twelve is 135,
    // and 5 brings it to 140. No answer is queued because no question is due.
    EXPECT_EQ(digitar(t, "7891234567895"), QStringLiteral("7891234567895"));
    // Queued before the typing, as the question comes up inside GridEnter.
    dialogos.responder(true);
    EXPECT_EQ(digitar(t, "5601234567892"), QStringLiteral("5601234567892"));
    dialogos.responder(false);
    // Eleven digits, answered with No, so the cell comes back empty.
    EXPECT_EQ(digitar(t, "78912345678"), QString());
    const QString aviso = QStringLiteral("\rAtenção: A SEFAZ pode rejeitar a emissão da sua NFe/NFCe por conta das "
                                         "validações do GTIN(código de barras).\rDeseja manter essa referência?");
    // Two texts for three codes: the first passed in silence, and the other two follow in the
    // order they were typed.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Referência com prefixo diferente do Brasil (iniciado em 789 ou 790).")
                                + aviso,
                            QStringLiteral("O prefixo da referência do produto é inválida de acordo com a GS1.")
                                + aviso));
}

}  // namespace teste_registers_taxes_screens_gtin_grades_produto_test
