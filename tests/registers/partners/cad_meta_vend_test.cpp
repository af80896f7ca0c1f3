// A seller's goals per month on a fresh database: the month and the values
// checked as typed, the base new rows start from, the save that rewrites
// the seller's months whole (and keeps the grid when it fails), and the
// deletion of the marked rows.
#include "registers/partners/cad_meta_vend.h"
#include "registers/partners/class_cad_meta_vend.h"
#include "registers/partners/class_cad_meta_vend_dao.h"
#include "registers/partners/controles_cad_meta_vend.h"
#include "registers/partners/visao_cad_meta_vend.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_partners_cad_meta_vend_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

class VisaoCadMetaVendFalsa : public VisaoControlesFalsa<IVisaoCadMetaVend> {
public:
    VisaoCadMetaVendFalsa() : VisaoControlesFalsa(controlesCadMetaVend::Nomes) {}
    void DefinirLinhas(const QList<TLinhaMetaVend>& L) override { linhas = L; }
    int LinhaAtual() const override { return linha; }
    // Keeps the row and drops the column, so tests cannot see which cell was given the focus.
    void DefinirCelula(int Linha, int) override { linha = Linha; }
    void Fechar() override { fechada = true; }
    QList<TLinhaMetaVend> linhas;
    int linha = -1;
    bool fechada = false;
};

class CadMetaVend : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')"_s);
    }
    void TearDown() override { motor.reset(); }

    // Left to each test instead of SetUp, so that months stored beforehand are in the grid when
    // the form shows. Returning the engine lets a test chain its first click.
    TMotorCadMetaVend& abrir()
    {
        motor = std::make_unique<TMotorCadMetaVend>(visao, cn.get());
        motor->FormCreate(u"0001"_s, u"JOAO"_s);
        motor->FormShow();
        return *motor;
    }
    void meta(const QString& Vendedor, const QString& MesAno, double Meta, double Base) const
    {
        // QString::number always writes a decimal point, as SQL needs. The row goes in past the
        // engine's checks, and for whichever seller is given.
        banco.executar(u"INSERT INTO METAPORVALOR (CODVENDEDOR, MESANO, META, BASE) VALUES ('%1', '%2', %3, %4)"_s.arg(
            Vendedor, MesAno, QString::number(Meta), QString::number(Base)));
    }
    // A new row typed whole.
    void linha(const QString& MesAno, const QString& Meta, const QString& Base = {})
    {
        motor->BtIncClick();
        // A new row goes to the end, so the last position is the one to type in: with one month
        // already stored it is 1.
        const int l = int(motor->Linhas().size()) - 1;
        motor->DefinirTexto(l, TMotorCadMetaVend::ColMesAno, MesAno);
        motor->DefinirTexto(l, TMotorCadMetaVend::ColMeta, Meta);
        // Without a base the row keeps the one it was created with, 100 unless the base option is
        // on.
        if (!Base.isEmpty())
            motor->DefinirTexto(l, TMotorCadMetaVend::ColBase, Base);
    }
    QStringList mesesGravados() const
    {
        QStringList r;
        // Read from the database through a DAO of its own, so rows that exist just in the grid do
        // not appear. Comparing this with mesesNaGrade tells saved rows from unsaved ones.
        for (const TClassCadMetaVend& m : TClassCadMetaVendDao(cn.get()).MetasDoVendedor(u"0001"_s))
            r << m.GetMesAno();
        return r;
    }
    QStringList mesesNaGrade() const
    {
        QStringList r;
        for (const TLinhaMetaVend& l : motor->Linhas())
            r << l.MesAno;
        return r;
    }

    VisaoCadMetaVendFalsa visao;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TMotorCadMetaVend> motor;
};

}  // namespace

TEST_F(CadMetaVend, MesDigitadoConferido)
{
    abrir().BtIncClick();
    struct Caso {
        QString texto;
        QString mensagem;
        QString guardado;
    };
    // Two kinds of refusal: month 13 is complete but invalid, so it is reported and stays in the
    // cell, while a text with mask blanks is reported and emptied. As "1_/2024" comes right after
    // the kept "13/2024", the empty result shows that the cell was really cleared.
    const Caso casos[] = {
        {u"03/2025"_s, {}, u"03/2025"_s},
        {u"13/2024"_s, u"O mês informado não é válido!"_s, u"13/2024"_s},
        {u"1_/2024"_s, u"Campo incompleto! Informe o mês e o ano no formato MM/AAAA."_s, QString()},
        {u"12/20__"_s, u"Campo incompleto! Informe o mês e o ano no formato MM/AAAA."_s, QString()},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        motor->DefinirTexto(0, TMotorCadMetaVend::ColMesAno, c.texto);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << c.texto.toStdString();
        EXPECT_EQ(motor->Linhas()[0].MesAno, c.guardado) << c.texto.toStdString();
    }
}

TEST_F(CadMetaVend, ValoresAcimaDoMaximoGuardamZero)
{
    abrir().BtIncClick();
    struct Caso {
        int coluna;
        QString texto;
        double guardado;
        bool recusado;
    };
    // Both limits are inclusive: 1000000 for the goal and 100 for the base. Past them the cell
    // becomes 0 instead of keeping its former value: 101 typed over a base of 100 leaves 0. A text
    // that is no number also gives 0, but without a message.
    const Caso casos[] = {
        {TMotorCadMetaVend::ColMeta, u"1000000"_s, 1000000, false},
        {TMotorCadMetaVend::ColMeta, u"1000000,01"_s, 0, true},
        {TMotorCadMetaVend::ColMeta, u"1234,5"_s, 1234.5, false},
        {TMotorCadMetaVend::ColMeta, u"abc"_s, 0, false},
        {TMotorCadMetaVend::ColBase, u"100"_s, 100, false},
        {TMotorCadMetaVend::ColBase, u"101"_s, 0, true},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        motor->DefinirTexto(0, c.coluna, c.texto);
        const TLinhaMetaVend& l = motor->Linhas()[0];
        EXPECT_DOUBLE_EQ(c.coluna == TMotorCadMetaVend::ColMeta ? l.Meta : l.Base, c.guardado) << c.texto.toStdString();
        EXPECT_EQ(dialogos.textos(), c.recusado ? QStringList{u"Valor superior ao permitido!"_s} : QStringList())
            << c.texto.toStdString();
    }
    // The last text typed in this column was "abc", hence the zero. Cells are shown with a decimal
    // comma and points between thousands.
    EXPECT_EQ(motor->TextoCelula(0, TMotorCadMetaVend::ColMeta), u"0,00"_s);
    motor->DefinirTexto(0, TMotorCadMetaVend::ColMeta, u"1000000"_s);
    EXPECT_EQ(motor->TextoCelula(0, TMotorCadMetaVend::ColMeta), u"1.000.000,00"_s);
    // One million is stored.
    motor->DefinirTexto(0, TMotorCadMetaVend::ColMesAno, u"01/2025"_s);
    // Needed before saving because the 101 above left the base at 0, and a zero base blocks the
    // save.
    motor->DefinirTexto(0, TMotorCadMetaVend::ColBase, u"100"_s);
    motor->BtOkClick();
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT META FROM METAPORVALOR WHERE CODVENDEDOR = '0001'"_s).toDouble(), 1000000);
}

TEST_F(CadMetaVend, BaseDasLinhasNovas)
{
    abrir().BtIncClick();
    EXPECT_DOUBLE_EQ(motor->Linhas().last().Base, 100);
    EXPECT_FALSE(visao.Habilitado(u"edtBaseMeta"_s));
    // The option's state is held as text, S for on and N for off, and the click handler reads it
    // from the view.
    visao.DefinirTexto(u"cbBaseMeta"_s, u"S"_s);
    motor->cbBaseMetaClick();
    // Turning the option on suggests 70, which new rows take until another base is typed.
    EXPECT_EQ(visao.Texto(u"edtBaseMeta"_s), u"70"_s);
    motor->BtIncClick();
    EXPECT_DOUBLE_EQ(motor->Linhas().last().Base, 70);
    // There is no click after this change: the field is read when the next row is created, so that
    // row starts at 85.
    visao.DefinirTexto(u"edtBaseMeta"_s, u"85"_s);
    motor->BtIncClick();
    EXPECT_DOUBLE_EQ(motor->Linhas().last().Base, 85);
    visao.DefinirTexto(u"cbBaseMeta"_s, u"N"_s);
    motor->cbBaseMetaClick();
    EXPECT_FALSE(visao.Habilitado(u"edtBaseMeta"_s));
    EXPECT_EQ(visao.Texto(u"edtBaseMeta"_s), QString());
    // With the option off the emptied field is ignored, and new rows go back to 100.
    motor->BtIncClick();
    EXPECT_DOUBLE_EQ(motor->Linhas().last().Base, 100);
}

TEST_F(CadMetaVend, GravacaoReescreveOsMesesEmOrdemDeTexto)
{
    meta(u"0001"_s, u"05/2023"_s, 10, 100);
    // The same month for another seller, to show that rewriting one seller's months does not reach
    // the others.
    meta(u"0002"_s, u"05/2023"_s, 20, 100);
    abrir();
    EXPECT_THAT(mesesNaGrade(), ElementsAre(u"05/2023"_s));
    linha(u"02/2024"_s, u"5000"_s);
    linha(u"01/2025"_s, u"7000"_s, u"90"_s);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Dados gravados com sucesso!"_s));
    // The order is that of the text, so the month counts before the year: 01/2025 comes before
    // 02/2024 and 05/2023. The rows were typed in another order, so the grid was arranged again by
    // the save.
    EXPECT_THAT(mesesNaGrade(), ElementsAre(u"01/2025"_s, u"02/2024"_s, u"05/2023"_s));
    EXPECT_THAT(mesesGravados(), ElementsAre(u"01/2025"_s, u"02/2024"_s, u"05/2023"_s));
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT BASE FROM METAPORVALOR WHERE MESANO = '01/2025'"_s).toDouble(), 90);
    // The other seller's month is untouched.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM METAPORVALOR WHERE CODVENDEDOR = '0002'"_s).toInt(), 1);
    // No row is marked after a save, so there is nothing to delete.
    EXPECT_FALSE(visao.Habilitado(u"BtExc"_s));
}

TEST_F(CadMetaVend, GravacaoRecusadaGuardaAGrade)
{
    meta(u"0001"_s, u"05/2023"_s, 10, 100);
    abrir();
    const QString obrigatorio = u"O campo Mes/Ano é obrigatório e os campos Meta e Base\rdevem ser maior que 0!"_s;
    // Meta 0 blocks the save.
    linha(u"02/2024"_s, u"0"_s);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(obrigatorio));
    EXPECT_THAT(mesesNaGrade(), ElementsAre(u"05/2023"_s, u"02/2024"_s));
    // A month refused while typed is not stored either.
    dialogos.limpar();
    // The goal is made valid first, so that the month is the one reason left for the next refusal.
    // The row typed above is at position 1, after the stored month.
    motor->DefinirTexto(1, TMotorCadMetaVend::ColMeta, u"50"_s);
    motor->DefinirTexto(1, TMotorCadMetaVend::ColMesAno, u"13/2024"_s);
    // Clears the warning given while typing, so the message found afterwards comes from the save
    // itself.
    dialogos.limpar();
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O mês informado não é válido!"_s));
    // A month twice fails on the key: nothing changes and the grid stays.
    dialogos.limpar();
    motor->DefinirTexto(1, TMotorCadMetaVend::ColMesAno, u"05/2023"_s);
    motor->BtOkClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Just the two ends are compared, because the text between them depends on the error.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Ocorreu um erro ao gravar os dados!"_s));
    EXPECT_TRUE(dialogos.textos()[0].endsWith(u"\rEntre em contato com o suporte."_s));
    EXPECT_THAT(mesesNaGrade(), ElementsAre(u"05/2023"_s, u"05/2023"_s));
    EXPECT_DOUBLE_EQ(motor->Linhas()[1].Meta, 50);
    // The save rewrites the seller's months whole, so the old row still there with its goal of 10
    // shows that the failed save was undone as a unit.
    EXPECT_THAT(mesesGravados(), ElementsAre(u"05/2023"_s));
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT META FROM METAPORVALOR"_s).toDouble(), 10);
}

TEST_F(CadMetaVend, ExclusaoDasLinhasMarcadas)
{
    meta(u"0001"_s, u"01/2024"_s, 10, 100);
    meta(u"0001"_s, u"02/2024"_s, 20, 100);
    abrir();
    // These two rows, at positions 2 and 3, exist just in the grid; the two before them are
    // stored.
    linha(u"03/2024"_s, u"30"_s);
    linha(u"04/2024"_s, u"40"_s);
    // Marking turns Exclusão on and OK off, and back.
    motor->PInverteMarcador(0);
    EXPECT_TRUE(visao.Habilitado(u"BtExc"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    motor->PInverteMarcador(0);
    EXPECT_FALSE(visao.Habilitado(u"BtExc"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtOk"_s));
    // No: nothing goes.
    motor->PInverteMarcador(1);
    dialogos.responder(false);
    motor->BtExcClick();
    EXPECT_EQ(motor->Linhas().size(), 4);
    // A saved row and one never saved marked: the saved one leaves the
    // database, both leave the grid, the rest stay unsaved.
    dialogos.limpar();
    motor->PInverteMarcador(2);
    dialogos.responder(true);
    motor->BtExcClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Deseja realmente excluir esses registros ?"_s, u"Alterações salvas com sucesso!"_s));
    EXPECT_THAT(mesesNaGrade(), ElementsAre(u"01/2024"_s, u"04/2024"_s));
    EXPECT_THAT(mesesGravados(), ElementsAre(u"01/2024"_s));
    // With the marks gone OK is available again, and 04/2024 is still waiting to be saved.
    EXPECT_TRUE(visao.Habilitado(u"BtOk"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtExc"_s));
    // The Delete key marks the row and asks at once.
    dialogos.limpar();
    dialogos.responder(true);
    // Positions moved up after the deletion, so 1 is now 04/2024. It was never stored, so it
    // leaves the grid and the database stays as it was.
    motor->TeclaDelete(1);
    EXPECT_THAT(mesesNaGrade(), ElementsAre(u"01/2024"_s));
    EXPECT_THAT(mesesGravados(), ElementsAre(u"01/2024"_s));
}

TEST_F(CadMetaVend, OperacoesDoDao)
{
    TClassCadMetaVendDao dao(cn.get());
    TClassCadMetaVend m;
    m.SetCodVendedor(u"0001"_s);
    m.SetMesAno(u"07/2024"_s);
    m.SetMeta(123.45);
    m.SetBase(80);
    dao.Executar(m, u"I"_s);
    // A letter that names no operation does nothing: the row from the insertion stays and no error
    // is raised.
    dao.Executar(m, u"X"_s);
    EXPECT_TRUE(dao.Existe(u"0001"_s, u"07/2024"_s));
    EXPECT_FALSE(dao.Existe(u"0001"_s, u"08/2024"_s));
    // value(0) gives a default object when the list is empty, so a missing row would fail the
    // comparison instead of reading out of bounds.
    EXPECT_DOUBLE_EQ(dao.MetasDoVendedor(u"0001"_s).value(0).GetMeta(), 123.45);
    dao.ExcluirMesAno(m);
    EXPECT_FALSE(dao.Existe(u"0001"_s, u"07/2024"_s));
    // Inserts directly, without the letter. The same object serves again because deleting the
    // month did not change its fields.
    dao.Inserir(m);
    dao.Executar(m, u"D"_s);
    EXPECT_THAT(dao.MetasDoVendedor(u"0001"_s), IsEmpty());
}

}  // namespace teste_registers_partners_cad_meta_vend_test
