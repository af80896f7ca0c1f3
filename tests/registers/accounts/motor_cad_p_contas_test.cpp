// The cash accounts register's engine on a fresh database: the code checks
// and the upper-level rules of an inclusion, the alteration, the deletion
// refusals and the chart links that go with a deletion from the
// consultation view, browsing round the table, the access levels, the
// chart-account check and the printed list.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/interface/relatorios/lista_texto.h"
#include "registers/accounts/controles_cad_p_contas.h"
#include "registers/accounts/motor_cad_p_contas.h"
#include "registers/accounts/visao_cad_p_contas.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_accounts_motor_cad_p_contas_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for the form: the engine writes through the interface and the tests read the plain
// fields. It raises no events of its own, so after setting a value a test must call the engine's
// handler for that change, as with DCClick or ContaReduChange.
class VisaoCadPContasFalsa : public VisaoControlesFalsa<IVisaoCadPContas> {
public:
    VisaoCadPContasFalsa() : VisaoControlesFalsa(controlesCadPContas::Nomes) {}

    QString Status() const override { return status; }
    void DefinirStatus(const QString& T) override { status = T; }
    // The comma runs Confere on the name first and then gives the value. A control whose index was
    // never set answers -1, meaning no choice.
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
    }
    void DefinirItens(const QString& Controle, const QStringList& I) override
    {
        Confere(Controle);
        itens[Controle] = I;
    }
    void DefinirLarguraLista(const QString& Controle, int L) override
    {
        Confere(Controle);
        largura = L;
    }
    void AbrirLista(const QString& Controle) override { listasAbertas << Controle; }
    void DefinirGrade(const QString& Grade, const QList<QStringList>& Linhas) override
    {
        Confere(Grade);
        grade = Linhas;
    }
    // The grid's name is ignored here and in the setter: one row number serves, so this fake fits
    // a view with a single grid.
    int LinhaGrade(const QString&) const override { return linha; }
    void DefinirLinhaGrade(const QString&, int L) override { linha = L; }
    void MostrarLancAvulso() override { ++lancAvulsoMostrado; }
    void Beep() override { ++beeps; }
    void Fechar() override { fechada = true; }
    QString NivelAcesso() const override { return nivel; }

    QString status;
    QHash<QString, int> indices;
    QList<QStringList> grade;
    int linha = -1;
    int largura = 0;
    QStringList listasAbertas;
    int lancAvulsoMostrado = 0;
    int beeps = 0;
    bool fechada = false;
    // Level "3" leaves every button of the access test enabled, so tests that don't set a level
    // aren't held back by it.
    QString nivel = u"3"_s;
};

// Turns the printed list into plain strings. Style codes are kept in angle brackets, so a test can
// see where a highlight starts and ends.
class SaidaListaContas : public ISaidaListaTexto {
public:
    void ImprimeTexto(const QString& Codigo, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        if (!Codigo.isEmpty())
            linha += u"<"_s + Codigo + u">"_s;
        // Pads the line up to the column before adding the text: "01.01.001" is 9 characters long,
        // so a text for column 28 gets 19 spaces. A line already past the column gets none, hence
        // the qMax. Style codes count as characters here, as they are part of the line.
        if (!Texto.isEmpty())
            linha += QString(qMax(0, Coluna - int(linha.size())), u' ') + Texto;
        // A line reaches linhas only when it is closed; text without a line end stays in linha and
        // is joined by the next call.
        if (NovaLinha) {
            linhas << linha;
            linha.clear();
        }
    }
    void NovaPagina() override {}
    // The style asked for is ignored: any style switched on prints as N and switched off as n.
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool Ligado) const override { return Ligado ? u"N"_s : u"n"_s; }

    QString linha;
    QStringList linhas;
};

// Holds one engine at a time over a fake view, scripted dialogs and a database connection. Tests
// put rows in with SQL, act through the engine's handlers, and then compare the view, the messages
// and the tables.
class CadPContas : public TesteComConexao {
protected:
    // Drops the engine while the view and the connection it was given still exist.
    void TearDown() override { motor.reset(); }

    // Each call builds a new engine and runs the three form events in order. The view isn't
    // renewed: texts, beeps and other state from an earlier engine are still in it unless the new
    // one overwrites them.
    TMotorCadPContas& abrir()
    {
        motor = std::make_unique<TMotorCadPContas>(visao, cn.get());
        motor->FormCreate();
        motor->FormShow();
        motor->FormActivate();
        return *motor;
    }
    // Writes straight to the table, past the engine's checks, so a test can set up any account,
    // with or without its upper level.
    void conta(const QString& Codigo, const QString& Dc, const QString& Descricao = u"CONTA"_s) const
    {
        banco.executar(
            u"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('%1', '%2', '%3')"_s.arg(Codigo, Descricao, Dc));
    }
    // Gives each account as code and nature, such as "01:D", in code order, so that one comparison
    // covers the whole table.
    QStringList contas() const
    {
        QStringList r;
        for (const QVariant& v :
             db::ValoresColuna(cn.get(), u"SELECT CONTACX || ':' || DC FROM PCONTAS ORDER BY CONTACX"_s))
            r << v.toString().trimmed();
        return r;
    }
    int vinculos(const QString& Conta) const
    {
        return banco.valor(u"SELECT COUNT(*) FROM PCONTAS_CONTACT WHERE CONTACXA = '%1'"_s.arg(Conta)).toInt();
    }
    // The code typed and left with Enter.
    void digitaCodigo(const QString& Codigo)
    {
        // The text has to be in the field before the exit handler runs. 13 is the Enter key,
        // recorded by hand because the fake view has no keyboard.
        visao.DefinirTexto(u"ContaCx"_s, Codigo);
        motor->Estado().UltimaTecla = 13;
        motor->ContaCxExit();
    }

    // Declared before the engine, which keeps working on it: members are destroyed in reverse
    // order, so the engine goes first.
    VisaoCadPContasFalsa visao;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TMotorCadPContas> motor;
};

}  // namespace

// One inclusion per case, on 01 (debit) and 0101 (debit): the code left
// with Enter and, when it passes, a description, the nature chosen, then
// "&Ok".
TEST_F(CadPContas, InclusaoConfereCodigoNivelSuperiorENatureza)
{
    struct Caso {
        const char* nome;
        QString codigo;
        int natureza;  // 0 Débito, 1 Crédito, -1 as proposed
        QStringList mensagens;
        QString gravada;  // "" nothing written
    };
    const QString natureza = u"A conta de nível superior foi cadastrada com a natureza débito, a subconta não pode "
                             "ser diferente."_s;
    // The length gives the level: 2 digits for a group, 4 for an account, 7 for an analytic
    // account. The upper level is the code cut to the next shorter length, so 0201 needs 02,
    // 0102001 needs 0102 and 0101001 needs 0101. Only 01 and 0101 exist when each case starts.
    const Caso casos[] = {
        {"three digits", u"011"_s, -1, {u"A conta caixa deve ter 2, 4 ou 7 dígitos."_s}, {}},
        {"six digits", u"010100"_s, -1, {u"A conta caixa deve ter 2, 4 ou 7 dígitos."_s}, {}},
        {"blank", u""_s, -1, {u"Conta não pode ficar em branco."_s}, {}},
        {"no group", u"0201"_s, -1, {u"Conta de nível superior não cadastrada."_s}, {}},
        {"no upper account", u"0102001"_s, -1, {u"Conta de nível superior não cadastrada."_s}, {}},
        {"already there", u"0101"_s, -1, {u"Conta já cadastrada."_s}, {}},
        {"new group of credit", u"02"_s, 1, {}, u"02:C"_s},
        {"sub-account takes the nature proposed", u"0102"_s, -1, {}, u"0102:D"_s},
        {"analytic account under 0101", u"0101001"_s, -1, {}, u"0101001:D"_s},
        {"analytic account of another nature", u"0101001"_s, 1, {natureza}, {}},
    };
    conta(u"01"_s, u"D"_s);
    conta(u"0101"_s, u"D"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.limpar();
        // A refused code leaves its inclusion half done, so each case starts on a new engine.
        abrir().BtIncClick();
        digitaCodigo(c.codigo);
        // A code refused on leaving the field stops the clerk there.
        if (dialogos.textos().isEmpty()) {
            // Typed in lower case and expected back as NOVA CONTA: the description is stored in
            // capitals.
            visao.DefinirTexto(u"Descricao"_s, u"nova conta"_s);
            // With -1 the index isn't touched, so what is stored is the nature the engine proposed
            // from the upper level.
            if (c.natureza >= 0)
                visao.DefinirIndice(u"DC"_s, c.natureza);
            motor->BtOkClick();
        }
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        if (c.gravada.isEmpty()) {
            // A refusal must leave the table with just the two accounts it began with.
            EXPECT_EQ(contas(), (QStringList{u"01:D"_s, u"0101:D"_s}));
        } else {
            EXPECT_TRUE(contas().contains(c.gravada));
            EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM PCONTAS WHERE CONTACX = '%1'"_s.arg(c.codigo.trimmed()))
                          .toString(),
                      u"NOVA CONTA"_s);
            // The next inclusion starts at once.
            EXPECT_EQ(visao.Status(), u"Inclusão"_s);
            // An empty code field shows that the form was cleared for the next account.
            EXPECT_EQ(visao.Texto(u"ContaCx"_s), QString());
            // Takes the new account out again. Otherwise the last case, which uses 0101001 a
            // second time, would be refused as already registered and never reach the check of the
            // nature.
            banco.executar(u"DELETE FROM PCONTAS WHERE CONTACX = '%1'"_s.arg(c.codigo));
        }
    }
}

TEST_F(CadPContas, SubcontaPropoeANaturezaDoNivelSuperiorEODivergenteAbandona)
{
    conta(u"01"_s, u"D"_s);
    conta(u"0101"_s, u"D"_s);
    abrir().BtIncClick();
    // An inclusion starts on credit (1). Typing a code under the debit account 0101 then moves it
    // to debit (0), so the change below comes from the upper level and not from the starting
    // value.
    EXPECT_EQ(visao.Indice(u"DC"_s), 1);
    digitaCodigo(u"0101001"_s);
    EXPECT_EQ(visao.Indice(u"DC"_s), 0);
    // The expense type is shown for this debit analytic account with its second option chosen, and
    // hidden once the nature is turned to credit.
    EXPECT_TRUE(visao.Visivel(u"rgTipoDespesa"_s));
    EXPECT_EQ(visao.Indice(u"rgTipoDespesa"_s), 1);
    visao.DefinirTexto(u"Descricao"_s, u"ALUGUEL"_s);
    visao.DefinirIndice(u"DC"_s, 1);
    // Setting the index only stores it in the fake view; the engine learns of the change through
    // this call.
    motor->DCClick();
    EXPECT_FALSE(visao.Visivel(u"rgTipoDespesa"_s));
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A conta de nível superior foi cadastrada com a natureza débito, a "
                                               "subconta não pode ser diferente."_s));
    // The whole inclusion is abandoned.
    EXPECT_EQ(motor->Estado().Opcao, QString());
    // A conflict of nature ends the operation: Opcao is empty and OK is off, so the clerk has to
    // start the inclusion again. A wrong chart account, by contrast, keeps the inclusion open.
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_EQ(contas(), (QStringList{u"01:D"_s, u"0101:D"_s}));
}

TEST_F(CadPContas, AlteracaoAbreAContaNoPrimeiroOkEGravaNoSegundo)
{
    conta(u"01"_s, u"D"_s, u"DESPESAS"_s);
    abrir().BtAltClick();
    EXPECT_EQ(visao.Status(), u"Alteração"_s);
    visao.DefinirTexto(u"ContaCx"_s, u"01"_s);
    // The code wasn't left with Enter, so OK itself looks the account up. This first OK only loads
    // the account and moves to the description; nothing is stored yet.
    motor->BtOkClick();
    EXPECT_EQ(visao.foco, u"Descricao"_s);
    // Code and nature can't be changed once the account is open, which keeps its sub-accounts in
    // line with it.
    EXPECT_FALSE(visao.Habilitado(u"ContaCx"_s));
    EXPECT_FALSE(visao.Habilitado(u"DC"_s));
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"DESPESAS"_s);
    visao.DefinirTexto(u"Descricao"_s, u"despesas gerais"_s);
    // The second option of ConfiguraRGSC is stored as "N" in CONFRELGERALSALDO.
    visao.DefinirIndice(u"ConfiguraRGSC"_s, 1);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Needs no WHERE: 01 is the only account in the table.
    const QVariantHash linha =
        db::PrimeiraLinha(cn.get(), u"SELECT DESCRICAO, DC, CONFRELGERALSALDO, FIXOVARIAVEL FROM PCONTAS"_s);
    EXPECT_EQ(linha.value(u"DESCRICAO"_s).toString(), u"DESPESAS GERAIS"_s);
    EXPECT_EQ(linha.value(u"DC"_s).toString(), u"D"_s);
    EXPECT_EQ(linha.value(u"CONFRELGERALSALDO"_s).toString(), u"N"_s);
    // The next alteration waits for its code.
    EXPECT_EQ(visao.Texto(u"ContaCx"_s), QString());
    EXPECT_TRUE(visao.Habilitado(u"ContaCx"_s));

    // 02 was never registered, so the same first OK answers with a message instead of opening the
    // account.
    visao.DefinirTexto(u"ContaCx"_s, u"02"_s);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não cadastrado."_s));
}

TEST_F(CadPContas, ExclusaoRecusadaEnquantoAContaEstaEmUso)
{
    struct Caso {
        const char* nome;
        QString conta;
        QString uso;  // SQL run before
        QString mensagem;
    };
    // The three movement tables share one text; the carriage return is part of the message and
    // must match exactly.
    const QString movimentos =
        u"Já existem movimentos utilizando esta conta caixa.\rA exclusão não será permitida."_s;
    // The first four cases put 0101001 to use in a different table each. The last two need no SQL,
    // because the accounts below 01 and 0101 are reason enough to refuse.
    const Caso casos[] = {
        {"payable", u"0101001"_s,
         u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, CONTACXA) VALUES ('01', "
         "'DP', '1', '000001', '2026-01-10', '0101001')"_s,
         movimentos},
        {"receivable", u"0101001"_s,
         u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CONTACXA) VALUES ('01', '00000001', "
         "'DP', '1', '0101001')"_s,
         movimentos},
        {"cash movement", u"0101001"_s,
         u"INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, DT_MOVIMENTO, CONTACX, VALORMOV, DC) VALUES "
         "('000000000001', '01', '2026-01-10', '0101001', 10, 'D')"_s, movimentos},
        {"supplier", u"0101001"_s, u"INSERT INTO FORNECE (CODFORNEC, CONTACX) VALUES ('000001', '0101001')"_s,
         u"Existe um ou mais fornecedores associado(s) a esta conta caixa.\rA exclusão não será permitida."_s},
        {"group with sub-accounts", u"01"_s, {},
         u"Esta conta não pode ser apagada pois existem outras contas vinculadas a ela."_s},
        {"account with sub-accounts", u"0101"_s, {},
         u"Esta conta não pode ser apagada pois existem outras contas vinculadas a ela."_s},
    };
    conta(u"01"_s, u"D"_s);
    conta(u"0101"_s, u"D"_s);
    conta(u"0101001"_s, u"D"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the row of the case before, so that each refusal comes from its own table and not
        // from a leftover.
        for (const char* t : {"DOCUPAG", "DOCUREC", "MOVIMEN", "FORNECE"})
            banco.executar(u"DELETE FROM "_s + QLatin1String(t));
        if (!c.uso.isEmpty())
            banco.executar(c.uso);
        dialogos.limpar();
        abrir().BtExcClick();
        // In a deletion, leaving the code with Enter already starts the checks; OK isn't pressed.
        digitaCodigo(c.conta);
        // The refusal is the only message: the confirmation question isn't reached when the
        // account is in use.
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(contas().size(), 3);
        // The next deletion waits for its code.
        EXPECT_EQ(visao.Status(), u"Exclusão"_s);
        EXPECT_TRUE(visao.Habilitado(u"ContaCx"_s));
    }
}

TEST_F(CadPContas, ExclusaoConfirmadaOuNao)
{
    conta(u"01"_s, u"D"_s);
    conta(u"0101"_s, u"D"_s);
    conta(u"0101001"_s, u"D"_s);
    banco.executar(u"INSERT INTO PCONTAS_CONTACT (CONTACXA, CONTAREDU) VALUES ('0101001', '5')"_s);
    abrir().BtExcClick();
    // The answer has to be queued before the code is typed, as the question comes up while the
    // field is being left.
    dialogos.responder(false);
    digitaCodigo(u"0101001"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão?"_s));
    EXPECT_EQ(contas().size(), 3);
    dialogos.responder(true);
    // After a "no" the deletion is still waiting for a code, so the button isn't pressed again.
    digitaCodigo(u"0101001"_s);
    EXPECT_EQ(contas(), (QStringList{u"01:D"_s, u"0101:D"_s}));
    // Started from the initial state, the deletion leaves the chart links.
    EXPECT_EQ(vinculos(u"0101001"_s), 1);
}

TEST_F(CadPContas, ExclusaoDaConsultaLevaOsVinculosContabeis)
{
    conta(u"01"_s, u"C"_s);
    conta(u"0101"_s, u"C"_s);
    conta(u"0102"_s, u"C"_s);
    // Both accounts get the same reduced codes, 5 and 7. A deletion that matched on the reduced
    // code alone would also take the links of 0102, and the count of 2 at the end would show it.
    for (const char* r : {"5", "7"}) {
        banco.executar(u"INSERT INTO PCONTAS_CONTACT (CONTACXA, CONTAREDU) VALUES ('0101', '%1')"_s.arg(
            QLatin1String(r)));
        banco.executar(u"INSERT INTO PCONTAS_CONTACT (CONTACXA, CONTAREDU) VALUES ('0102', '%1')"_s.arg(
            QLatin1String(r)));
    }
    abrir().BtConsClick();
    digitaCodigo(u"0101"_s);
    // Enter on an existing code opens the consultation view, where browsing is on and the deletion
    // acts on the account shown.
    EXPECT_TRUE(motor->Estado().Navegando);
    EXPECT_EQ(visao.foco, u"BtProximo"_s);
    EXPECT_TRUE(visao.Habilitado(u"BtExc"_s));

    // Refused: nothing goes.
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, CONTACX) VALUES ('000001', '0101')"_s);
    // No code is typed this time: the account on view, 0101, is the one checked. The supplier
    // blocks it, and the links must survive together with the account.
    motor->BtExcClick();
    EXPECT_EQ(contas().size(), 3);
    EXPECT_EQ(vinculos(u"0101"_s), 2);
    EXPECT_EQ(visao.Status(), u"Consulta"_s);
    // With the supplier gone, nothing else holds 0101 and the next attempt gets as far as the
    // question.
    banco.executar(u"DELETE FROM FORNECE"_s);

    dialogos.limpar();
    dialogos.responder(true);
    motor->BtExcClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão?"_s));
    // Account and links go together, while 0102 keeps its own two links. The list was 01, 0101,
    // 0102, so 0102 moves into the place of the deleted one.
    EXPECT_EQ(contas(), (QStringList{u"01:C"_s, u"0102:C"_s}));
    EXPECT_EQ(vinculos(u"0101"_s), 0);
    EXPECT_EQ(vinculos(u"0102"_s), 2);
    // Back to the consultation view, on the account now in its place.
    EXPECT_EQ(visao.Status(), u"Consulta"_s);
    EXPECT_EQ(visao.Texto(u"ContaCx"_s), u"0102"_s);
}

TEST_F(CadPContas, NavegacaoDaVoltaComBeepEPesquisaPosicionaNoCodigo)
{
    conta(u"01"_s, u"D"_s, u"DESPESAS"_s);
    conta(u"0101"_s, u"D"_s, u"FIXAS"_s);
    conta(u"02"_s, u"C"_s, u"RECEITAS"_s);
    abrir().BtPesqClick();
    EXPECT_EQ(visao.Status(), u"Pesquisa"_s);
    // The grid shows codes with dots after each level: 01 becomes "01..", 0101 becomes "01.01."
    // and a full code such as 0101001 becomes "01.01.001".
    EXPECT_EQ(visao.grade.value(0), (QStringList{u"01.."_s, u"DESPESAS"_s, u"D"_s}));
    EXPECT_EQ(visao.grade.value(1).value(0), u"01.01."_s);
    // Typed characters add up to one search text: "0" and "2" make "02", which is the third row,
    // index 2, after 01 and 0101.
    motor->GridContaCxKeyPress(u"0"_s);
    motor->GridContaCxKeyPress(u"2"_s);
    EXPECT_EQ(visao.linha, 2);
    motor->GridContaCxDblClick();
    EXPECT_EQ(visao.Status(), u"Consulta"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"RECEITAS"_s);
    // The view is for reading: the description is locked and no inclusion can start from it.
    EXPECT_FALSE(visao.Habilitado(u"Descricao"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtInc"_s));

    // 02 is the last account, so going forward wraps round to 01, and going back from there wraps
    // to 02. Each wrap beeps once.
    motor->BtProximoClick();
    EXPECT_EQ(visao.Texto(u"ContaCx"_s), u"01"_s);
    EXPECT_EQ(visao.beeps, 1);
    motor->BtAnteriorClick();
    EXPECT_EQ(visao.Texto(u"ContaCx"_s), u"02"_s);
    EXPECT_EQ(visao.beeps, 2);

    // An alteration from the view locks the code and the nature, and comes
    // back to the view.
    motor->BtAltClick();
    EXPECT_FALSE(visao.Habilitado(u"ContaCx"_s));
    EXPECT_FALSE(visao.Habilitado(u"DC"_s));
    EXPECT_EQ(visao.foco, u"Descricao"_s);
    visao.DefinirTexto(u"Descricao"_s, u"RECEITAS DE VENDAS"_s);
    // One OK is enough here, as the account was already open in the view; an alteration from the
    // initial state needs one to open it and one to store it.
    motor->BtOkClick();
    EXPECT_EQ(visao.Status(), u"Consulta"_s);
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM PCONTAS WHERE CONTACX = '02'"_s).toString(),
              u"RECEITAS DE VENDAS"_s);

    // Esc while browsing goes back to the initial state; Esc there closes.
    EXPECT_TRUE(motor->FormKeyDown(27));
    EXPECT_EQ(visao.Status(), QString());
    EXPECT_FALSE(visao.fechada);
    motor->FormKeyDown(27);
    EXPECT_TRUE(visao.fechada);
}

TEST_F(CadPContas, NiveisDeAcessoEMesaVazia)
{
    struct Caso {
        const char* nivel;
        bool inc, alt, exc, cons, pesq, lista;
    };
    // Level 2 loses only the deletion. Level 1 can consult and search but neither change anything
    // nor print the list.
    for (const Caso& c : {Caso{"3", true, true, true, true, true, true}, Caso{"2", true, true, false, true, true, true},
                          Caso{"1", false, false, false, true, true, false}}) {
        SCOPED_TRACE(c.nivel);
        // Set before the form is opened, so that the new engine's opening events already find this
        // level.
        visao.nivel = QString::fromLatin1(c.nivel);
        abrir();
        EXPECT_EQ(visao.Habilitado(u"BtInc"_s), c.inc);
        EXPECT_EQ(visao.Habilitado(u"BtAlt"_s), c.alt);
        EXPECT_EQ(visao.Habilitado(u"BtExc"_s), c.exc);
        EXPECT_EQ(visao.Habilitado(u"BtCons"_s), c.cons);
        EXPECT_EQ(visao.Habilitado(u"BtPesq"_s), c.pesq);
        EXPECT_EQ(visao.Habilitado(u"BtLista"_s), c.lista);
    }
    // Runs on the engine of the last case, whose level is 1. The handlers are called directly, so
    // a disabled button doesn't stop them, and each must report the empty table and start no
    // operation. This test must therefore not insert any account.
    for (auto passo : {&TMotorCadPContas::BtAltClick, &TMotorCadPContas::BtExcClick, &TMotorCadPContas::BtConsClick,
                       &TMotorCadPContas::BtPesqClick}) {
        dialogos.limpar();
        ((*motor).*passo)();
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existem contas caixa cadastradas."_s));
        EXPECT_EQ(motor->Estado().Opcao, QString());
    }
}

TEST_F(CadPContas, ContaContabilDaContaCaixa)
{
    // Only accounts marked 'A' are offered: of these two rows the list takes 12 and leaves out 3,
    // which is marked 'S'.
    banco.executar(u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, ANALSINT) VALUES "
                   "(12, '1.1.01.', '00', 'CAIXA GERAL', 'A')"_s);
    banco.executar(u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, ANALSINT) VALUES "
                   "(3, '1.1.##.', '00', 'DISPONIVEL', 'S')"_s);
    abrir().BtIncClick();
    EXPECT_EQ(visao.itens.value(u"MostraCContabil"_s).size(), 1);
    // 12A fails as a number. 3 is a number and has a row in CONTACT, but it counts as not
    // registered because it isn't an analytic account.
    for (const auto& [digitado, mensagem] : {std::pair{u"12A"_s, u"Conta contábil inválida."_s},
                                             std::pair{u"3"_s, u"Conta contábil não cadastrada."_s}}) {
        dialogos.limpar();
        digitaCodigo(u"02"_s);
        visao.DefinirTexto(u"Descricao"_s, u"RECEITAS"_s);
        visao.DefinirTexto(u"ContaRedu"_s, digitado);
        motor->BtOkClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(mensagem));
        // A refused chart account is emptied and focused, and the inclusion stays open.
        EXPECT_EQ(visao.Texto(u"ContaRedu"_s), QString());
        EXPECT_EQ(visao.foco, u"ContaRedu"_s);
    }
    // Only the chart account is typed again; the code 02 and the description are still in the view
    // from the last round.
    visao.DefinirTexto(u"ContaRedu"_s, u"12"_s);
    // Called by hand so that the list follows the typed code: 12 is its only item, at index 0.
    motor->ContaReduChange();
    EXPECT_EQ(visao.Indice(u"MostraCContabil"_s), 0);
    motor->BtOkClick();
    EXPECT_EQ(banco.valor(u"SELECT CONTAREDU FROM PCONTAS WHERE CONTACX = '02'"_s).toInt(), 12);
}

TEST_F(CadPContas, ListaDestacaOsGrupos)
{
    conta(u"01"_s, u"D"_s, u"DESPESAS"_s);
    conta(u"0101"_s, u"D"_s, u"FIXAS"_s);
    conta(u"0101001"_s, u"D"_s, u"ALUGUEL"_s);
    const TListaTexto lista = abrir().Lista();
    EXPECT_EQ(lista.Titulo, u"Relatorio Conta Caixa"_s);
    // Each heading carries its starting column, which the positions checked in the printed lines
    // are measured against.
    EXPECT_EQ(lista.Colunas, u"Conta do Caixa,000;Descricao,028;D/C,69"_s);
    EXPECT_EQ(lista.Largura, 77);
    SaidaListaContas saida;
    lista.Corpo(saida);
    // Three accounts take five lines: an empty one at 0, group 01 at 1, account 0101 at 3 and
    // analytic account 0101001 at 4.
    ASSERT_EQ(saida.linhas.size(), 5);
    EXPECT_EQ(saida.linhas[0], QString());
    // The upper two levels are printed between style codes, <N> at the start and <n> after the
    // nature; the analytic account has none.
    EXPECT_EQ(saida.linhas[1].left(9), u"<N>01..  "_s);
    EXPECT_TRUE(saida.linhas[1].endsWith(u"D<n>"_s));
    EXPECT_TRUE(saida.linhas[3].startsWith(u"<N>01.01."_s));
    EXPECT_EQ(saida.linhas[4].left(9), u"01.01.001"_s);
    EXPECT_EQ(saida.linhas[4].indexOf(u"ALUGUEL"_s), 28);
    // The search starts at 36, past ALUGUEL, which fills columns 28 to 34. The nature stands at
    // 70, under the middle of the "D/C" heading that starts at 69.
    EXPECT_EQ(saida.linhas[4].indexOf(u"D"_s, 36), 70);
}

}  // namespace teste_registers_accounts_motor_cad_p_contas_test
