// The goals register without its window, on a real database: codes given by
// the screen, the maximum value checked (positive, no other goal's), a goal
// in use kept, the browse buttons wrapping round the list, and the search.
#include "core/db/sql_direto.h"
#include "registers/partners/cad_meta.h"
#include "registers/partners/controles_cad_meta.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_cad_meta_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Texts, focus, enabling and clicks come from the shared base; this adds the numeric field, the
// status, the grid and the closing. Tests type a number by writing numeros directly, which skips
// the name check made by Numero and DefinirNumero.
class VisaoCadMetaFalsa : public VisaoControlesFalsa<IVisaoCadMeta> {
public:
    VisaoCadMetaFalsa() : VisaoControlesFalsa(controlesCadMeta::Nomes) {}
    // The comma operator runs the name check first and returns the second part. A control with no
    // number yet reads as 0.
    double Numero(const QString& Controle) const override { return Confere(Controle), numeros.value(Controle); }
    void DefinirNumero(const QString& Controle, double Valor) override
    {
        Confere(Controle);
        numeros[Controle] = Valor;
    }
    QString Status() const override { return status; }
    void DefinirStatus(const QString& Texto) override { status = Texto; }
    void DefinirGrade(const QList<QStringList>& Linhas) override { grade = Linhas; }
    int LinhaGrade() const override { return linha; }
    void DefinirLinhaGrade(int Linha) override { linha = Linha; }
    void Fechar() override { fechada = true; }

    QHash<QString, double> numeros;
    QString status;
    QList<QStringList> grade;
    // No row is selected at first, so a test sets this before it picks a goal in the grid.
    int linha = -1;
    bool fechada = false;
};

class CadMeta : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The engine is built but not started: tests store their goals first and then call
        // Executa, which shows the first one.
        motor = std::make_unique<TCadMeta>(visao, cn.get());
    }
    void meta(int Codigo, double Valor)
    {
        // Writes past the engine's checks. The arg call formats the number with a point whatever
        // the locale, as SQL needs.
        banco.executar(u"INSERT INTO META (CODMETA, VALORMAX) VALUES (%1, %2)"_s.arg(Codigo).arg(Valor));
    }
    // Reads the table and not the screen, so it shows what was really saved. Two fixed decimals
    // make 1000 read as "1=1000.00".
    QStringList metas()
    {
        QStringList r;
        for (const QVariantHash& l : db::TodasLinhas(cn.get(), u"SELECT CODMETA, VALORMAX FROM META ORDER BY CODMETA"_s))
            r << db::TextoDaLinha(l, u"CODMETA"_s) + u"="_s + QString::number(db::RealDaLinha(l, u"VALORMAX"_s), 'f', 2);
        return r;
    }
    void incluir(double Valor)
    {
        motor->BtIncClick();
        // Typed between the two clicks, as a user would. When the value is refused the screen
        // stays in inclusion, and some tests go on from there.
        visao.numeros[u"ValorMaximo"_s] = Valor;
        motor->BtOkClick();
    }
    QString campos() const
    {
        // The short number format drops empty decimals, so goal 2 at 200 reads "2=200".
        return visao.textos.value(u"CodMeta"_s) + u"="_s + QString::number(visao.numeros.value(u"ValorMaximo"_s));
    }

    VisaoCadMetaFalsa visao;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TCadMeta> motor;
};

}  // namespace

TEST_F(CadMeta, PrimeiraMetaTemCodigoUmEASeguinteOMaiorMaisUm)
{
    motor->Executa();
    motor->BtIncClick();
    EXPECT_EQ(visao.textos.value(u"CodMeta"_s), u"1"_s);
    EXPECT_EQ(visao.status, u"Inclusão"_s);
    EXPECT_EQ(visao.foco, u"ValorMaximo"_s);
    EXPECT_TRUE(visao.Habilitado(u"BtOk"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtInc"_s));
    visao.numeros[u"ValorMaximo"_s] = 1000;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << "no message after a save";
    EXPECT_EQ(motor->Modo(), QString());
    EXPECT_FALSE(visao.Habilitado(u"ValorMaximo"_s));

    // Stored behind the engine's back, after the list was read. The next code is still 8, so it
    // follows the greatest code in the table, 7, and neither the number of goals nor the list
    // already on screen.
    meta(7, 5000);
    incluir(2000);
    EXPECT_THAT(metas(), ElementsAre(u"1=1000.00"_s, u"7=5000.00"_s, u"8=2000.00"_s));
}

TEST_F(CadMeta, ValorRepetidoOuNaoPositivoRecusadoEOProprioValorAceitoNaAlteracao)
{
    meta(1, 1000);
    meta(2, 2000);
    motor->Executa();
    incluir(2000);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe a meta 2 cadastrada com o Valor Máximo informado."_s));
    EXPECT_EQ(motor->Modo(), u"I"_s) << "the inclusion goes on";
    EXPECT_EQ(visao.foco, u"ValorMaximo"_s);
    // 0.004 is above zero but is refused too: at two decimals it would be 0.00. The dialogs are
    // cleared on each turn because ElementsAre compares the whole list.
    for (double valor : {0.0, -5.0, 0.004}) {
        dialogos.limpar();
        visao.numeros[u"ValorMaximo"_s] = valor;
        motor->BtOkClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor máximo não pode ser menor ou igual a zero."_s)) << valor;
    }
    motor->BtCancelClick();

    // Goal 2 altered to its own value, then to goal 1's.
    dialogos.limpar();
    motor->BtAltClick();
    EXPECT_TRUE(visao.Habilitado(u"CodMeta"_s));
    visao.textos[u"CodMeta"_s] = u"2"_s;
    // 13 is the Enter key. It loads the goal typed and locks the code, so the value altered next
    // belongs to that goal.
    motor->CodMetaExit(13);
    EXPECT_EQ(visao.numeros.value(u"ValorMaximo"_s), 2000);
    EXPECT_FALSE(visao.Habilitado(u"CodMeta"_s));
    // A repeated value is refused in alteration as well. The goal itself is left out of the
    // comparison, since its own 2000 is accepted further down.
    visao.numeros[u"ValorMaximo"_s] = 1000;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe a meta 1 cadastrada com o Valor Máximo informado."_s));
    visao.numeros[u"ValorMaximo"_s] = 0;
    dialogos.limpar();
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor máximo não pode ser menor ou igual a zero."_s));
    dialogos.limpar();
    visao.numeros[u"ValorMaximo"_s] = 2000;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    visao.numeros[u"ValorMaximo"_s] = 2500;
    motor->BtAltClick();
    visao.textos[u"CodMeta"_s] = u"2"_s;
    motor->CodMetaExit(13);
    // Typed again because Enter on the code has just loaded the stored 2000 over the 2500 set
    // before.
    visao.numeros[u"ValorMaximo"_s] = 2500;
    motor->BtOkClick();
    EXPECT_THAT(metas(), ElementsAre(u"1=1000.00"_s, u"2=2500.00"_s));

    // An unknown code in alteration is emptied.
    motor->BtAltClick();
    visao.textos[u"CodMeta"_s] = u"9"_s;
    motor->CodMetaExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não cadastrado."_s));
    EXPECT_EQ(visao.textos.value(u"CodMeta"_s), QString());
}

TEST_F(CadMeta, ExclusaoPerguntaEMetaUsadaPorTabelaDeComissaoFica)
{
    meta(1, 1000);
    meta(2, 2000);
    // This commission row points to goal 2, which is enough to keep that goal from being deleted.
    banco.executar(u"INSERT INTO METACOMISSAO (CODIGOCOMISSAO, CODVENDEDOR, CODMETA, COMISSAO) "
                   "VALUES (1, '0001', 2, 5)"_s);
    motor->Executa();
    motor->BtExcClick();
    visao.textos[u"CodMeta"_s] = u"2"_s;
    motor->CodMetaExit(13);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Não é possível excluir pois este registro está sendo utilizado por outras tabelas."_s))
        << "refused before the question";
    EXPECT_EQ(visao.textos.value(u"CodMeta"_s), QString());

    dialogos.limpar();
    visao.textos[u"CodMeta"_s] = u"1"_s;
    // The answer is set before Enter because leaving the code asks the question at once.
    dialogos.responder(false);
    motor->CodMetaExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão desta meta?"_s));
    EXPECT_EQ(visao.numeros.value(u"ValorMaximo"_s), 1000) << "the goal shown before the question";
    EXPECT_EQ(motor->Modo(), u"E"_s);
    // After the No the goal stays loaded in exclusion mode, so OK can ask again without the code
    // being typed anew.
    dialogos.responder(true);
    motor->BtOkClick();
    EXPECT_THAT(metas(), ElementsAre(u"2=2000.00"_s));
    EXPECT_EQ(motor->Modo(), QString());
    EXPECT_EQ(visao.grade.size(), 1) << "the list read again";

    dialogos.limpar();
    motor->BtExcClick();
    visao.textos[u"CodMeta"_s] = QString();
    // OK with an empty code stops before the question, which would otherwise be a second text in
    // the list.
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código da meta não pode ficar em branco."_s));
}

TEST_F(CadMeta, NavegacaoDaVoltaNaListaEConsultaDesabilitaANavegacao)
{
    meta(1, 100);
    meta(2, 200);
    meta(3, 300);
    motor->Executa();
    EXPECT_EQ(campos(), u"1=100"_s);
    QStringList vistos;
    for (int i = 0; i < 4; ++i) {
        motor->BtProxClick();
        vistos << campos();
    }
    // The press on the last row stays there, the next one wraps to the
    // first, which stands at the beginning: back from there wraps at once.
    EXPECT_THAT(vistos, ElementsAre(u"2=200"_s, u"3=300"_s, u"3=300"_s, u"1=100"_s));
    vistos.clear();
    // The first press wraps from 1 to 3. Stepping down to 1 is not yet passing the beginning, so
    // the fourth press stays on 1, as the forward one stayed on 3.
    for (int i = 0; i < 4; ++i) {
        motor->BtAntClick();
        vistos << campos();
    }
    EXPECT_THAT(vistos, ElementsAre(u"3=300"_s, u"2=200"_s, u"1=100"_s, u"1=100"_s));

    motor->BtConsClick();
    EXPECT_EQ(visao.status, u"Consulta"_s);
    EXPECT_FALSE(visao.Habilitado(u"BtProx"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtAnt"_s));
    // Consultation switches off the browse buttons but leaves alteration within reach.
    EXPECT_TRUE(visao.Habilitado(u"BtAlt"_s));
    visao.textos[u"CodMeta"_s] = u"2"_s;
    motor->CodMetaExit(13);
    EXPECT_EQ(campos(), u"2=200"_s);
    EXPECT_FALSE(visao.Habilitado(u"CodMeta"_s));
    visao.textos[u"CodMeta"_s] = u"5"_s;
    // Enabled by hand because finding goal 2 has just locked the code.
    visao.Habilitar(u"CodMeta"_s, true);
    // 9 is the Tab key: goal 5 does not exist, yet leaving the field this way gives no message.
    motor->CodMetaExit(9);
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << "only Enter checks the code";
    motor->CodMetaExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não cadastrado."_s));

    // The search: the goal picked in the grid is altered directly.
    motor->BtCancelClick();
    motor->BtPesqClick();
    EXPECT_TRUE(visao.Visivel(u"dbgMetas"_s));
    EXPECT_THAT(visao.grade, ElementsAre(QStringList{u"1"_s, u"100,00"_s}, QStringList{u"2"_s, u"200,00"_s},
                                         QStringList{u"3"_s, u"300,00"_s}));
    // Rows count from zero, so 2 is the third row, goal 3.
    visao.linha = 2;
    motor->GradeEscolha();
    EXPECT_FALSE(visao.Visivel(u"dbgMetas"_s));
    EXPECT_EQ(campos(), u"3=300"_s);
    // With a goal already picked, alteration skips the code step: the code stays locked and the
    // focus goes straight to the value.
    motor->BtAltClick();
    EXPECT_EQ(visao.foco, u"ValorMaximo"_s);
    EXPECT_FALSE(visao.Habilitado(u"CodMeta"_s));
    visao.numeros[u"ValorMaximo"_s] = 350;
    motor->BtOkClick();
    EXPECT_THAT(metas(), ElementsAre(u"1=100.00"_s, u"2=200.00"_s, u"3=350.00"_s));
}

TEST_F(CadMeta, FalhaAoGravarAvisaEMantemATela)
{
    meta(1, 100);
    // The trigger makes the database itself refuse the insert, a failure that the checks on the
    // value cannot produce. The exception is created first because the trigger's body names it.
    banco.executar(u"CREATE EXCEPTION E_META_TESTE 'recusada'"_s);
    banco.executar(u"CREATE TRIGGER META_TESTE FOR META BEFORE INSERT AS BEGIN EXCEPTION E_META_TESTE; END"_s);
    motor->Executa();
    incluir(500);
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().front().startsWith(u"Ocorreu um erro durante o cadastro da meta:\r"_s));
    EXPECT_EQ(motor->Modo(), u"I"_s);
    // The code and the value stay on screen in inclusion mode, so the user can try again without
    // typing.
    EXPECT_EQ(campos(), u"2=500"_s);
    EXPECT_THAT(metas(), ElementsAre(u"1=100.00"_s));
}

TEST_F(CadMeta, TeclasDeFuncaoEEsc)
{
    meta(1, 100);
    motor->Executa();
    int cancelar = 0;
    // The cancel click is just counted and does not reach the engine, so the test calls
    // BtCancelClick itself further down to leave the inclusion.
    visao.Cliques[u"BtCancel"_s] = [&] { ++cancelar; };
    visao.Cliques[u"BtInc"_s] = [&] { motor->BtIncClick(); };
    EXPECT_TRUE(motor->TeclaFuncao(113));
    EXPECT_EQ(motor->Modo(), u"I"_s);
    // The key is reported as handled although the disabled button gets no second click. 120, F9,
    // is not handled and returns false.
    EXPECT_TRUE(motor->TeclaFuncao(113));
    EXPECT_THAT(visao.cliques, ElementsAre(u"BtInc"_s)) << "F2 with Incluir disabled does nothing";
    EXPECT_FALSE(motor->TeclaFuncao(120));
    motor->TeclaEsc();
    EXPECT_EQ(cancelar, 1);
    motor->BtCancelClick();
    motor->BtPesqClick();
    // Esc depends on the state: during an inclusion it clicks Cancel, with the search grid open it
    // hides the grid and picks nothing, and with nothing under way it closes the window.
    motor->TeclaEsc();
    EXPECT_FALSE(visao.Visivel(u"dbgMetas"_s));
    EXPECT_FALSE(motor->Escolhida());
    EXPECT_FALSE(visao.fechada);
    motor->BtCancelClick();
    motor->TeclaEsc();
    EXPECT_TRUE(visao.fechada);
}

}  // namespace teste_registers_partners_cad_meta_test
