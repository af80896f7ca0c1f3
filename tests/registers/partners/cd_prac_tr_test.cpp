// The territory register's engine on a fresh database: the next code, the
// code check, the cities panel and its refusals, the save of a territory
// with its cities in one go, Cancelar, the alteration of the description,
// the deletion refused while a seller works in the territory, the search
// grid and the listing.
#include "core/interface/relatorios/lista_texto.h"
#include "core/sessao/valores_login.h"
#include "registers/partners/controles_cd_prac_tr.h"
#include "registers/partners/motor_cd_prac_tr.h"
#include "registers/partners/visao_cd_prac_tr.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_partners_cd_prac_tr_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Setters keep what the engine pushes in public members and getters hand the same members back, so
// a test plays the user and reads the screen through one object. Storing a value fires no event of
// the form: after setting an index or a row, the test calls the matching handler itself.
class VisaoCdPracTrFalsa : public VisaoControlesFalsa<IVisaoCdPracTr> {
public:
    VisaoCdPracTrFalsa() : VisaoControlesFalsa(controlesCdPracTr::Nomes) {}

    void DefinirTitulo(const QString& T) override { titulo = T; }
    QString Status() const override { return status; }
    void DefinirStatus(const QString& T) override { status = T; }
    void DefinirItens(const QString& Controle, const QStringList& Itens) override
    {
        Confere(Controle);
        itens[Controle] = Itens;
    }
    // The comma operator runs Confere first and then returns the lookup. A control whose index was
    // never set reads as -1, nothing chosen, and not as 0, which would be the first item.
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
    }
    void AbrirLista(const QString& Controle) override { listasAbertas << Controle; }
    void DefinirGrade(const QString& Grade, const QList<QStringList>& Linhas) override
    {
        Confere(Grade);
        grades[Grade] = Linhas;
    }
    // A grid whose row was never set answers -1. DefinirGrade leaves this map alone, so refilling
    // a grid keeps the row chosen before.
    int LinhaGrade(const QString& Grade) const override { return linhas.value(Grade, -1); }
    void DefinirLinhaGrade(const QString& Grade, int Linha) override { linhas[Grade] = Linha; }
    void Beep() override { ++beeps; }
    void Fechar() override { fechada = true; }
    QString NivelAcesso() const override { return nivel; }

    QString titulo;
    QString status;
    QHash<QString, int> indices;
    QHash<QString, QList<QStringList>> grades;
    QHash<QString, int> linhas;
    QStringList listasAbertas;
    int beeps = 0;
    bool fechada = false;
    // The tests work under this level unless they change it; the engine asks for it through
    // NivelAcesso, so a test that wants another sets it before abrir or calls HabilitaOpcao
    // afterwards.
    QString nivel = u"3"_s;
};

class CdPracTr : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Just these four cities exist afterwards. Their order by name (AMERICANA 00200, CAMPINAS
        // 00123) differs from their order by code, which lets the tests see how the panel sorts
        // them, and 04557 is the one city outside SP.
        banco.executar(u"DELETE FROM CIDADES"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00123', 'CAMPINAS', 'SP')"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('50308', 'SAO PAULO', 'SP')"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00200', 'AMERICANA', 'SP')"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('04557', 'RIO DE JANEIRO', 'RJ')"_s);
    }
    void TearDown() override { motor.reset(); }

    // Runs the three opening events in the order of a form and returns the engine, so a test can
    // chain its first click. The engine also stays in motor for the later steps, and a second call
    // would replace it.
    TMotorCdPracTr& abrir()
    {
        motor = std::make_unique<TMotorCdPracTr>(visao, cn.get());
        motor->FormCreate();
        motor->FormShow();
        motor->FormActivate();
        return *motor;
    }
    // A territory has no row of its own: it is one PRACTRA row per city, with code and description
    // repeated. Three cities make three rows, and an empty list would insert nothing.
    void praca(const QString& Cod, const QString& Descricao, const QStringList& Cidades) const
    {
        for (const QString& c : Cidades)
            banco.executar(u"INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('%1', '%2', '%3')"_s.arg(
                Cod, Descricao, c));
    }
    // A city added through the panel: the state chosen, the code typed.
    void incluiCidade(const QString& Uf, const QString& Codigo)
    {
        // The state must be set and its exit event run before the code is typed, because a city is
        // checked against the chosen state. A state missing from Estados() gives -1, the same as
        // none chosen.
        visao.DefinirIndice(u"cbEstados"_s, int(TMotorCdPracTr::Estados().indexOf(Uf)));
        motor->cbEstadosExit();
        visao.DefinirTexto(u"CodCidade"_s, Codigo);
        motor->CodCidadeChange();
        motor->BtIncCidadeClick();
    }
    // Counts pairs of territory and city, not territories: a single territory with two cities
    // gives 2. Onde is a raw SQL condition, and leaving it empty counts the whole table.
    int linhas(const QString& Onde = {}) const
    {
        return banco.valor(u"SELECT COUNT(*) FROM PRACTRA"_s + (Onde.isEmpty() ? QString() : u" WHERE "_s + Onde))
            .toInt();
    }
    QStringList cidadesNaGrade() const
    {
        QStringList r;
        // Column 0 holds the city code, and the order of the grid is kept because the tests
        // compare it. value(0) gives an empty string for a row without columns instead of failing
        // an assertion.
        for (const QStringList& l : visao.grades.value(u"GridCidades"_s))
            r << l.value(0);
        return r;
    }

    // The view and the dialogs are declared before the engine, so they are destroyed after it; the
    // engine is built on the view.
    VisaoCdPracTrFalsa visao;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TMotorCdPracTr> motor;
};

}  // namespace

TEST_F(CdPracTr, ProximoCodigoDaInclusao)
{
    abrir().BtIncClick();
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), u"0001"_s);
    EXPECT_EQ(visao.Status(), u"Inclusão"_s);
    EXPECT_EQ(visao.foco, u"Descricao"_s);
    EXPECT_FALSE(visao.Habilitado(u"CodPraca"_s));
    // Cancelar ends the first inclusion, so the next BtIncClick works out the code again. With
    // 0009 as the single row the result is 0010: one past the highest code, not the number of rows
    // plus one, and still four digits wide.
    motor->BtCancelarClick();
    praca(u"0009"_s, u"NOVE"_s, {u"00123"_s});
    motor->BtIncClick();
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), u"0010"_s);
}

TEST_F(CdPracTr, CodigoDigitadoConferido)
{
    praca(u"0012"_s, u"DOZE"_s, {u"00123"_s, u"50308"_s});
    abrir();
    struct Caso {
        QString digitado;
        QString mensagem;
    };
    const Caso casos[] = {
        {u""_s, u"Código não pode ficar em branco!"_s},
        {u"1A"_s, u"Código inválido!"_s},
        {u"7"_s, u"Código não cadastrado!"_s},
    };
    for (const Caso& c : casos) {
        // Each round enters consultation anew and leaves it with Cancelar, so a refusal cannot
        // carry over into the next case. The dialogs are emptied after the click, which leaves the
        // messages of the code check alone.
        motor->BtConsClick();
        dialogos.limpar();
        visao.DefinirTexto(u"CodPraca"_s, c.digitado);
        EXPECT_FALSE(motor->CodPracaExit2()) << c.digitado.toStdString();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(visao.Texto(u"CodPraca"_s), QString());
        EXPECT_EQ(visao.foco, u"CodPraca"_s);
        motor->BtCancelarClick();
    }
    // "12" left with Enter finds 0012 and shows it with its cities.
    motor->BtConsClick();
    dialogos.limpar();
    visao.DefinirTexto(u"CodPraca"_s, u"12"_s);
    // The key is recorded first and the exit event comes after it, the order in which Enter leaves
    // a field. The loop above calls CodPracaExit2 directly, because it returns the verdict.
    motor->FormKeyDown(13, {});
    motor->CodPracaExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), u"0012"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"DOZE"_s);
    EXPECT_EQ(cidadesNaGrade(), (QStringList{u"00123"_s, u"50308"_s}));
    EXPECT_EQ(visao.Status(), u"Consulta"_s);
    EXPECT_TRUE(motor->Estado().RegistroNaTela);
    // In consultation the panel can be opened to look at the cities, but adding one stays
    // disabled.
    EXPECT_TRUE(visao.Habilitado(u"BtCidades"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtIncCidade"_s));
}

TEST_F(CdPracTr, InclusaoComCidadesDoPainelGravadaDeUmaVez)
{
    abrir().BtIncClick();
    visao.DefinirTexto(u"Descricao"_s, u"ZONA LESTE"_s);
    // No city yet: OK refuses.
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Nenhuma cidade cadastrada para esta praça!"_s));
    EXPECT_EQ(visao.foco, u"BtCidades"_s);
    dialogos.limpar();

    motor->BtCidadesClick();
    EXPECT_EQ(visao.titulo, u"Inclusão de Cidades por Praça de Trabalho"_s);
    EXPECT_EQ(visao.foco, u"cbEstados"_s);
    motor->BtIncCidadeClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Estado não pode ficar em branco!"_s));
    dialogos.limpar();
    // "123" is completed to 00123, so the third call, with the full code, is a duplicate. Of the
    // five calls the two accepted ones show no message and the other three give one refusal each,
    // in call order.
    incluiCidade(u"SP"_s, u"123"_s);
    incluiCidade(u"SP"_s, u"50308"_s);
    incluiCidade(u"SP"_s, u"00123"_s);
    // The city of another state than the one chosen.
    incluiCidade(u"SP"_s, u"04557"_s);
    incluiCidade(u"SP"_s, QString());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Cidade já cadastrada para esta praça!"_s, u"Cidade informada não cadastrada!"_s,
                            u"Código da cidade não pode ficar em branco!"_s));
    EXPECT_EQ(cidadesNaGrade(), (QStringList{u"00123"_s, u"50308"_s}));
    // Nothing is written while the panel is worked.
    EXPECT_EQ(linhas(), 0);
    motor->BtVoltarCidClick();
    EXPECT_EQ(visao.titulo, u"Cadastro de Praça de Trabalho"_s);
    EXPECT_EQ(visao.foco, u"BtOk"_s);

    dialogos.limpar();
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Praça de trabalho gravada com sucesso!"_s));
    // The two cities of the panel become two rows that share the code and the description typed
    // once.
    EXPECT_EQ(linhas(u"CODPRACA = '0001' AND DESCRICAO = 'ZONA LESTE'"_s), 2);
    EXPECT_EQ(linhas(u"CODCIDADE = '00123'"_s), 1);
    // Still in inclusion, for the next territory.
    EXPECT_EQ(motor->Estado().Opcao, u"I"_s);
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), u"0002"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), QString());
    EXPECT_THAT(cidadesNaGrade(), IsEmpty());
}

TEST_F(CdPracTr, CancelarNaoGravaAsCidadesMexidas)
{
    praca(u"0001"_s, u"CENTRO"_s, {u"00123"_s, u"50308"_s});
    abrir().BtAltClick();
    visao.DefinirTexto(u"CodPraca"_s, u"1"_s);
    ASSERT_TRUE(motor->CodPracaExit2());
    motor->BtCidadesClick();
    incluiCidade(u"SP"_s, u"200"_s);
    // After 00200 is added the grid reads 00200, 00123, 50308, sorted by city name, so row 2 is
    // SAO PAULO. Adding first matters: with two cities there would be no row 2.
    motor->GridCidadesClick(2);
    motor->BtExcCidadeClick();
    EXPECT_EQ(cidadesNaGrade(), (QStringList{u"00200"_s, u"00123"_s}));
    motor->BtVoltarCidClick();
    motor->BtCancelarClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The count of 2 together with 50308 still present shows that neither the addition nor the
    // removal reached the table. Cancelar drops them without asking, as the empty dialog list
    // shows.
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(linhas(u"CODCIDADE = '50308'"_s), 1);
    EXPECT_EQ(motor->Estado().Opcao, QString());
}

TEST_F(CdPracTr, AlteracaoReescreveADescricaoEAsCidades)
{
    praca(u"0001"_s, u"CENTRO"_s, {u"00123"_s, u"50308"_s, u"00200"_s});
    praca(u"0002"_s, u"OUTRA"_s, {u"00123"_s});
    abrir().BtPesqClick();
    visao.DefinirLinhaGrade(u"GridPracTra"_s, 0);
    motor->GridPracTraEnter();
    motor->BtAltClick();
    // With a territory already on screen the alteration goes straight to the description instead
    // of asking for a code.
    EXPECT_EQ(visao.foco, u"Descricao"_s);
    visao.DefinirTexto(u"Descricao"_s, u"CENTRO EXPANDIDO"_s);
    motor->BtCidadesClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    motor->GridCidadesClick(0);  // AMERICANA, first by name
    motor->BtExcCidadeClick();
    // The first click removed the chosen row and the choice went with it, so the second is
    // refused. Otherwise it would take 00123, which has moved up to row 0.
    motor->BtExcCidadeClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Nenhuma cidade selecionada para exclusão!"_s));
    dialogos.limpar();
    motor->BtVoltarCidClick();
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Alteração gravada com sucesso!"_s));
    // Three cities less the one removed leaves two rows, and both must carry the new description.
    // Territory 0002 shares city 00123 and has to stay as it was.
    EXPECT_EQ(linhas(u"CODPRACA = '0001'"_s), 2);
    EXPECT_EQ(linhas(u"CODPRACA = '0001' AND DESCRICAO = 'CENTRO EXPANDIDO'"_s), 2);
    EXPECT_EQ(linhas(u"CODPRACA = '0002' AND DESCRICAO = 'OUTRA'"_s), 1);
    // Back in consultation of the territory.
    EXPECT_EQ(visao.Status(), u"Consulta"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"CENTRO EXPANDIDO"_s);
}

TEST_F(CdPracTr, ExclusaoRecusadaComVendedorNosDoisCaminhos)
{
    praca(u"0001"_s, u"CENTRO"_s, {u"00123"_s});
    banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, CODPRACA) VALUES ('0001', 'JOAO', '0001')"_s);
    const QString recusa =
        u"Não é permitido a exclusão, pois existe(m) vendedor(es) vinculado(s) a esta Praça de Trabalho."_s;
    // From Exclusão with the territory shown.
    abrir().BtConsClick();
    visao.DefinirTexto(u"CodPraca"_s, u"1"_s);
    ASSERT_TRUE(motor->CodPracaExit2());
    // The refusal is the only message: the link to the seller is looked at before any confirmation
    // is asked.
    motor->BtExcClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(recusa));
    // Through OK.
    dialogos.limpar();
    motor->BtCancelarClick();
    // Nothing is on screen after Cancelar, so this click only enters deletion, and OK makes the
    // check with the code typed. The refusal leaves the engine in deletion mode.
    motor->BtExcClick();
    visao.DefinirTexto(u"CodPraca"_s, u"0001"_s);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(recusa));
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(motor->Estado().Opcao, u"E"_s);
}

TEST_F(CdPracTr, ExclusaoDasTresCidadesComUmaMensagem)
{
    praca(u"0001"_s, u"CENTRO"_s, {u"00123"_s, u"50308"_s, u"00200"_s});
    praca(u"0002"_s, u"OUTRA"_s, {u"00123"_s});
    abrir().BtExcClick();
    visao.DefinirTexto(u"CodPraca"_s, u"1"_s);
    ASSERT_TRUE(motor->CodPracaExit2());
    EXPECT_EQ(visao.foco, u"BtOk"_s);
    // No first: nothing goes.
    dialogos.responder(false);
    // The answer is scripted beforehand because the question comes up inside this click. No keeps
    // all four rows but empties the code, so it must be typed again for the second try.
    motor->BtOkClick();
    EXPECT_EQ(linhas(), 4);
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), QString());
    dialogos.limpar();
    visao.DefinirTexto(u"CodPraca"_s, u"0001"_s);
    dialogos.responder(true);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Você deseja excluir esta praça com todas as cidades relacionadas a ela?"_s,
                                               u"Praça de trabalho excluída com sucesso!"_s));
    EXPECT_EQ(linhas(u"CODPRACA = '0001'"_s), 0);
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(motor->Estado().Opcao, u"E"_s);
    EXPECT_FALSE(motor->Estado().RegistroNaTela);
    EXPECT_EQ(visao.foco, u"CodPraca"_s);
}

TEST_F(CdPracTr, GravacaoQueFalhaGuardaOQueFoiDigitado)
{
    abrir().BtIncClick();
    // Longer than the column: the database refuses the save.
    visao.DefinirTexto(u"Descricao"_s, QString(41, u'A'));
    motor->BtCidadesClick();
    incluiCidade(u"SP"_s, u"123"_s);
    motor->BtVoltarCidClick();
    motor->BtOkClick();
    // The failure reaches the user as one error message and not as an exception. Mode, description
    // and city list all stay, which is why below only the description is typed again before OK.
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(motor->Estado().Opcao, u"I"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), QString(41, u'A'));
    EXPECT_EQ(cidadesNaGrade(), QStringList{u"00123"_s});
    // Mended, it goes.
    dialogos.limpar();
    visao.DefinirTexto(u"Descricao"_s, u"CURTA"_s);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Praça de trabalho gravada com sucesso!"_s));
    EXPECT_EQ(linhas(u"DESCRICAO = 'CURTA'"_s), 1);
}

TEST_F(CdPracTr, ExclusaoDaPracaNaTelaPerguntaEVoltaAPedirCodigo)
{
    praca(u"0001"_s, u"CENTRO"_s, {u"00123"_s, u"50308"_s});
    abrir().BtConsClick();
    visao.DefinirTexto(u"CodPraca"_s, u"1"_s);
    ASSERT_TRUE(motor->CodPracaExit2());
    dialogos.responder(false);
    motor->BtExcClick();
    // No: the territory stays on screen.
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), u"0001"_s);
    EXPECT_TRUE(motor->Estado().RegistroNaTela);
    dialogos.limpar();
    dialogos.responder(true);
    // After No the territory is still loaded, so the same button can ask again. The question here
    // differs from the one OK asks in deletion mode.
    motor->BtExcClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão desta praça de trabalho?"_s,
                                               u"Praça de trabalho excluída com sucesso!"_s));
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(visao.Status(), u"Exclusão"_s);
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), QString());
    EXPECT_TRUE(visao.Habilitado(u"CodPraca"_s));
}

TEST_F(CdPracTr, GradeDePesquisaEPassoAPasso)
{
    abrir().BtPesqClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existe nenhuma praça de trabalho cadastrada!"_s));
    dialogos.limpar();
    praca(u"0001"_s, u"UM"_s, {u"00123"_s});
    praca(u"0005"_s, u"CINCO"_s, {u"00123"_s});
    praca(u"0009"_s, u"NOVE"_s, {u"00123"_s});
    motor->BtPesqClick();
    EXPECT_EQ(visao.Status(), u"Pesquisa"_s);
    EXPECT_FALSE(visao.Visivel(u"BtSair"_s));
    EXPECT_EQ(visao.grades[u"GridPracTra"_s].size(), 3);
    // The keys add up to "0004", with the middle call bringing two characters at once. No such
    // code exists, and the grid stops at row 1, 0005, the first code not below it. Choosing the
    // row empties the search text.
    motor->GridPracTraKeyPress(u"0"_s);
    motor->GridPracTraKeyPress(u"00"_s);
    motor->GridPracTraKeyPress(u"4"_s);
    EXPECT_EQ(visao.LinhaGrade(u"GridPracTra"_s), 1);
    motor->GridPracTraEnter();
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"CINCO"_s);
    EXPECT_TRUE(motor->Estado().TextoPesquisa.isEmpty());
    motor->BtProximoClick();
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), u"0009"_s);
    // 0009 is the last territory, so going forward wraps round to 0001 with a beep; going back
    // from 0001 wraps to 0009 with the second. The step from 0005 to 0009 was silent.
    motor->BtProximoClick();
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), u"0001"_s);
    EXPECT_EQ(visao.beeps, 1);
    motor->BtAnteriorClick();
    EXPECT_EQ(visao.Texto(u"CodPraca"_s), u"0009"_s);
    EXPECT_EQ(visao.beeps, 2);
}

TEST_F(CdPracTr, NiveisDeAcesso)
{
    visao.nivel = u"1"_s;
    abrir();
    EXPECT_FALSE(visao.Habilitado(u"BtInc"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtLista"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtCons"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtPesq"_s));
    visao.nivel = u"2"_s;
    // Applies the level again without reopening the form. Level 1 leaves consultation and search,
    // and level 2 adds inclusion and the listing but not deletion.
    motor->HabilitaOpcao();
    EXPECT_TRUE(visao.Habilitado(u"BtInc"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtExc"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtLista"_s));
}

namespace {

// The listing's lines, each text at its column.
class SaidaListaPracas : public ISaidaListaTexto {
public:
    void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        // Pads up to the column, then cuts whatever already lies beyond it before adding the text.
        // "0001" at column 1 gives five characters, and "CENTRO" at 10 first gets five spaces. The
        // finished line is trimmed, so its leading offset is lost.
        if (linha.size() < Coluna)
            linha += QString(Coluna - linha.size(), u' ');
        linha = linha.left(Coluna) + Texto;
        if (NovaLinha) {
            linhas << linha.trimmed();
            linha.clear();
        }
    }
    void NovaPagina() override {}
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }
    QString linha;
    QStringList linhas;
};

}  // namespace

TEST_F(CdPracTr, ListagemComAsCidadesDeCadaPraca)
{
    praca(u"0001"_s, u"CENTRO"_s, {u"00123"_s, u"50308"_s});
    ValoresLogin().UsuarioLogado = u"ANA"_s;
    abrir();
    const TListaTexto lista = motor->Lista();
    // The login values are shared by the whole program, so they are reset before the first
    // expectation; a failing check then cannot leave this user behind for other tests.
    ValoresLogin() = TValoresLogin();
    EXPECT_EQ(lista.Titulo, u"Listagem de Praças de Trabalho"_s);
    EXPECT_EQ(lista.Direita, u"Usuario: ANA"_s);
    EXPECT_EQ(lista.Largura, 100);
    SaidaListaPracas saida;
    lista.Corpo(saida);
    // Builds an expected line from pairs of column and text. leftJustified pads but does not cut,
    // so the pairs must come in rising column order without overlapping.
    const auto emColunas = [](const QList<QPair<int, QString>>& Partes) {
        QString l;
        for (const auto& [coluna, texto] : Partes)
            l = l.leftJustified(coluna, u' ') + texto;
        return l;
    };
    // Code and description appear only on the line of the first city. An empty line and a rule as
    // wide as Largura close the territory.
    EXPECT_THAT(saida.linhas,
                ElementsAre(emColunas({{1, u"0001"_s}, {10, u"CENTRO"_s}, {52, u"00123"_s}, {60, u"CAMPINAS"_s},
                                       {93, u"SP"_s}})
                                .trimmed(),
                            emColunas({{52, u"50308"_s}, {60, u"SAO PAULO"_s}, {93, u"SP"_s}}).trimmed(), QString(),
                            QString(100, u'-')));
}

}  // namespace teste_registers_partners_cd_prac_tr_test
