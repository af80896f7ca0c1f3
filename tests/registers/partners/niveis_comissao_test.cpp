// The commission levels of a network seller without the dialog, on a real
// database: the stored levels loaded up to the number of levels, typing one
// value clearing the other, and the levels rewritten together or not at all.
#include "registers/partners/comissaonivel_dao.h"
#include "registers/partners/controles_niveis_comissao.h"
#include "registers/partners/niveis_comissao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_niveis_comissao_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the numeric edits in a table by control name and fails the test when the engine touches an
// edit that was not built for the requested number of levels.
class VisaoNiveisComissaoFalsa : public VisaoControlesFalsa<IVisaoNiveisComissao> {
public:
    VisaoNiveisComissaoFalsa() : VisaoControlesFalsa(controlesNiveisComissao::Nomes) {}
    // Starts from an empty table, so edits of an earlier, larger number of levels cannot linger
    // and hide a wrong access. Levels count from one, and each gets a value and a percentage.
    void MontarNiveis(int Niveis) override
    {
        montados = Niveis;
        numeros.clear();
        for (int i = 1; i <= Niveis; ++i) {
            numeros[TNiveisComissao::NomeNivel(u"Valor"_s, i)] = 0;
            numeros[TNiveisComissao::NomeNivel(u"Percentual"_s, i)] = 0;
        }
    }
    double Numero(const QString& Controle) const override
    {
        Confere(Controle);
        EXPECT_TRUE(numeros.contains(Controle)) << Controle.toStdString();
        return numeros.value(Controle);
    }
    // Stores the number without calling any change handler, so loading a level here cannot clear
    // its partner edit.
    void DefinirNumero(const QString& Controle, double Valor) override
    {
        Confere(Controle);
        EXPECT_TRUE(numeros.contains(Controle)) << "no edit " << Controle.toStdString();
        numeros[Controle] = Valor;
    }
    void Fechar() override { fechada = true; }

    // Starts at -1 to tell a view never built from one built with zero levels.
    int montados = -1;
    QHash<QString, double> numeros;
    bool fechada = false;
};

class NiveisComissao : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Created after the base SetUp, which provides the connection the engine is given.
        motor = std::make_unique<TNiveisComissao>(visao, cn.get());
    }
    void guardar(const QString& Vendedor, int Nivel, double Valor, double Percentual)
    {
        banco.executar(u"INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL, COMISSAOVALOR, COMISSAOPERCENTUAL) "
                       "VALUES ('%1', %2, %3, %4)"_s.arg(Vendedor).arg(Nivel).arg(Valor).arg(Percentual));
    }
    // "level value percentage" of the seller's stored rows, by level.
    QStringList gravados(const QString& Vendedor)
    {
        QStringList r;
        const auto niveis = TComissaonivelDao(cn.get()).NiveisDoVendedor(Vendedor);
        for (const TComissaonivel* n : niveis->Itens())
            r << u"%1 %2 %3"_s.arg(n->GetNivel()).arg(n->GetComissaovalor()).arg(n->GetComissaopercentual());
        return r;
    }
    // What the user types: the edit focused, then its value changed.
    void digitar(const QString& Controle, double Valor)
    {
        visao.Focar(Controle);
        visao.numeros[Controle] = Valor;
        if (Controle.startsWith(u"Valor"_s))
            motor->ValorChange(Controle);
        else
            motor->PercentualChange(Controle);
    }

    VisaoNiveisComissaoFalsa visao;
    DialogosRoteirizados dialogos;
    // Declared after the view it was given, so it is destroyed before it.
    std::unique_ptr<TNiveisComissao> motor;
};

}  // namespace

TEST_F(NiveisComissao, TresNiveisComCincoGravadosMostramEGravamSoOsTres)
{
    // Level i holds the value 10i and the percentage i, so a mixed-up level or column shows at
    // once: level 3 must give 30 and 3.
    for (int i = 1; i <= 5; ++i)
        guardar(u"0007"_s, i, i * 10, i);
    guardar(u"0008"_s, 1, 99, 0);
    motor->Executa(3, u"0007"_s);
    EXPECT_EQ(visao.montados, 3);
    EXPECT_EQ(visao.numeros.value(u"Valor03"_s), 30);
    EXPECT_EQ(visao.numeros.value(u"Percentual02"_s), 2);
    EXPECT_FALSE(visao.numeros.contains(u"Valor04"_s));

    // The save replaces all the seller's rows with the levels on the screen. Levels 4 and 5 were
    // never shown and therefore disappear from the table.
    motor->btnOkClick();
    EXPECT_TRUE(visao.fechada);
    EXPECT_THAT(gravados(u"0007"_s), ElementsAre(u"1 10 1"_s, u"2 20 2"_s, u"3 30 3"_s));
    EXPECT_THAT(gravados(u"0008"_s), ElementsAre(u"1 99 0"_s)) << "another seller's levels are kept";
}

TEST_F(NiveisComissao, DigitarUmValorZeraOOutroDoMesmoNivel)
{
    guardar(u"0007"_s, 1, 0, 3);
    guardar(u"0007"_s, 2, 0, 4);
    motor->Executa(2, u"0007"_s);
    // Typing 5 in level 2 turns its stored percentage of 4 into 0; level 1 keeps its 3.
    digitar(u"Valor02"_s, 5);
    EXPECT_EQ(visao.numeros.value(u"Percentual02"_s), 0);
    EXPECT_EQ(visao.numeros.value(u"Percentual01"_s), 3) << "the other level is untouched";
    digitar(u"Percentual01"_s, 7);
    EXPECT_EQ(visao.numeros.value(u"Valor01"_s), 0);
    // A change made while another control has the focus clears nothing.
    visao.Focar(u"btnOk"_s);
    visao.numeros[u"Valor01"_s] = 1;
    motor->ValorChange(u"Valor01"_s);
    EXPECT_EQ(visao.numeros.value(u"Percentual01"_s), 7);

    motor->btnOkClick();
    // The save takes the edits as they stand. Level 1 is stored with both 1 and 7, because
    // clearing the partner belongs to the change handlers and not to the save.
    EXPECT_THAT(gravados(u"0007"_s), ElementsAre(u"1 1 7"_s, u"2 5 0"_s));
}

TEST_F(NiveisComissao, VendedorSemLinhasGravaZerosEVendedorEmBrancoNada)
{
    motor->Executa(4, u"0009"_s);
    for (auto v = visao.numeros.cbegin(); v != visao.numeros.cend(); ++v)
        EXPECT_EQ(v.value(), 0) << v.key().toStdString();
    motor->btnOkClick();
    // A level left at zero is still written, so the seller ends with one row for each of the four
    // levels requested.
    EXPECT_THAT(gravados(u"0009"_s), ElementsAre(u"1 0 0"_s, u"2 0 0"_s, u"3 0 0"_s, u"4 0 0"_s));

    // A blank seller writes nothing and closes as after a save.
    VisaoNiveisComissaoFalsa outra;
    TNiveisComissao semVendedor(outra, cn.get());
    semVendedor.Executa(2, u"  "_s);
    semVendedor.btnOkClick();
    EXPECT_TRUE(outra.fechada);
    // The four rows are those of seller 0009 saved above; the blank seller added none.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM COMISSAONIVEL"_s).toInt(), 4);
}

TEST_F(NiveisComissao, CancelarNaoGravaEFalhaDesfazTudoEMantemODialogo)
{
    guardar(u"0007"_s, 1, 10, 0);
    guardar(u"0007"_s, 2, 20, 0);
    motor->Executa(3, u"0007"_s);
    digitar(u"Valor01"_s, 11);
    motor->btnCancelarClick();
    EXPECT_TRUE(visao.fechada);
    EXPECT_THAT(gravados(u"0007"_s), ElementsAre(u"1 10 0"_s, u"2 20 0"_s));

    // Level 3 refused by the database: the deletion goes back with it.
    banco.executar(u"CREATE EXCEPTION E_NIVEIS_TESTE 'recusado'"_s);
    // Levels 1 and 2 go in before the trigger stops level 3, so the rollback has to undo those
    // insertions as well as the deletion of the old rows.
    banco.executar(u"CREATE TRIGGER NIVEIS_TESTE FOR COMISSAONIVEL BEFORE INSERT AS BEGIN "
                   "IF (NEW.NIVEL = 3) THEN EXCEPTION E_NIVEIS_TESTE; END"_s);
    // The cancel above set this flag; without the reset, the check that a failed save keeps the
    // dialog open could not pass.
    visao.fechada = false;
    motor->btnOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Ocorreu um erro ao gravar as comissões!"_s));
    EXPECT_EQ(dialogos.mensagens().front().tipo, TipoMensagem::Erro);
    EXPECT_FALSE(visao.fechada);
    // This 11 was typed before the cancel and is still in the view, which the test keeps using.
    // The table below goes on showing the stored 10.
    EXPECT_EQ(visao.numeros.value(u"Valor01"_s), 11) << "the values typed stay";
    EXPECT_THAT(gravados(u"0007"_s), ElementsAre(u"1 10 0"_s, u"2 20 0"_s));
}

}  // namespace teste_registers_partners_niveis_comissao_test
